// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/coureur.h"

#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/menustotal.h"
#include "core/programme.h"
#include "learner/banquelecons.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/messages.h"

#include <algorithm>

namespace norva {
namespace {

// Status characters from this code on hold a score of 90 % or more: such a lesson is not worth
// doing again.
constexpr unsigned char codereussi = 48 + 90;

// Value of `formeactive` that tells leconsuivante the identification screen called it.
constexpr int codeidentification = 1;

// Screens of a lesson besides the activities: results report, lesson chooser, end of lesson.
constexpr NomEcran ecranslecons[] = {ecrans::resultat, ecrans::choixlecons, ecrans::felicite};

// A number inserted into a message carries one leading space when not negative.
std::string nombre(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Reads a character as a code from 0 to 255. Where char is signed, lesson 40, stored as code 140,
// would otherwise come out as -116. The position is not checked here, so callers test it first.
unsigned char caractere(const std::string& texte, std::size_t position)
{
    return static_cast<unsigned char>(texte[position]);
}

// The run is over: the learner's results are kept, the learner told so (unless he came from the
// identification screen without a sequence), and the identification screen comes back.
void finirparcours(Programme& programme, int appelant)
{
    Module11& g = programme.g;
    if (!g.fichiereleve.empty() && g.enregistrer) {
        programme.enregistrereleve();
        // With a sequence set, the flag drops after this save, so reaching the end again does not
        // save again unless the flag has been raised anew.
        if (g.numsequence != 0)
            g.enregistrer = 0;
    }
    if (appelant != codeidentification || g.numsequence != 0)
        boitemessage(versqstring(cp1252(u8"Tu as terminé les leçons choisies.")), versqstring(g.titremessage),
                     Icone::aucune, Boutons::ok);
    programme.ouvrirecran(ecrans::identification);
    if (appelant == codeidentification)
        g.codeerreur = -97;
}

}

bool leconsautee(Module11& g)
{
    if (!activitevalide(g.activite))
        return true;
    const FicheActivite& activite = fiche(g.activite);
    const int numlecon = g.numlecon;
    // The asked number is not yet checked, so the lesson is placed as number 1; the asked number
    // is put back before the range test.
    g.numlecon = 1;
    placerlecon(g, false);
    g.numlecon = numlecon;
    if (g.numlecon < 1 || g.numlecon > g.nblecons)
        return true;
    const std::size_t emplacement = emplacementlecon(activite, g.numlecon);
    // A score of 90 is stored as code 138 and passes the lesson over; '#', code 35, stays far
    // below. A slot beyond the end of the string counts as not finished.
    if (emplacement < g.etatlecons.size() && caractere(g.etatlecons, emplacement) >= codereussi)
        return true;
    if (activite.facultative && !g.avecquilles)
        return true;
    lirelecon(g);
    if (g.codeerreur != 0)
        return true;
    // Items are numbered from 1: entries 1 to 5 are examined, entry 0 is ignored, and a single
    // empty one is enough to pass the lesson over.
    return std::any_of(g.itemslecon.begin() + 1, g.itemslecon.begin() + 6,
                       [](const std::string& item) { return item.empty(); });
}

std::string titrelecon(const Module11& g)
{
    const std::string prenom = g.prenomeleve.size() < 2 ? "NORVA" : g.prenomeleve;
    return prenom + " -- " + fiche(g.activite).titre + cp1252(u8" -- Leçon") + nombre(g.numlecon);
}

void leconsuivante(Programme& programme)
{
    Module11& g = programme.g;
    MDI1& fenetre = programme.fenetre();
    Hasard::instance().semerhorloge();
    g.compteurs.fill(0);
    fenetre.fermerecran(ecrans::identification);
    fermerecrans(programme);
    fenetre.activerredemarrer(true);
    const int appelant = g.formeactive;
    // A damaged file may hold a negative rank: the run then starts over, finished lessons
    // being passed over anyway.
    if (g.rangliste < 0)
        g.rangliste = 0;

    // Each turn ends the run, opens a screen, or moves `rangliste` on by one and tries again.
    for (;;) {
        g.codeerreur = 0;
        const std::size_t position = 2 * static_cast<std::size_t>(g.rangliste);
        // Rank 3 reads characters 6 and 7. A lone last character is not a lesson: with 7
        // characters, rank 3 ends the run.
        if (position + 1 >= g.listelecons.size()) {
            finirparcours(programme, appelant);
            return;
        }
        const FicheActivite* activite = ficheparlettre(g.listelecons[position]);
        // An unknown letter gives -1, which leconsautee must refuse, because the pointer is
        // dereferenced after it.
        g.activite = activite ? activite->index : -1;
        g.numlecon = caractere(g.listelecons, position + 1) - 100;
        if (leconsautee(g)) {
            etatleconfrais(g);
            ++g.rangliste;
            continue;
        }
        const NomEcran ecran = ecranactivite(*activite);
        fenetre.definirtitre(versqstring(titrelecon(g)));
        totallecons(programme);
        g.formeactive = aucunecode;
        // The rank still names the lesson being played; finirlecon or passerlecon moves it on.
        programme.ouvrirecran(ecran);
        return;
    }
}

void passerlecon(Programme& programme, const std::string& raison)
{
    Module11& g = programme.g;
    if (activitevalide(g.activite)) {
        const std::string note = cp1252(u8"La leçon") + nombre(g.numlecon) + cp1252(u8" de «") + fiche(g.activite).titre
            + cp1252(u8"» n'a pas pu être jouée : ") + raison + ".";
        // The whole text is compared, so a lesson met twice with the same reason is noted once,
        // while another reason adds a note.
        if (std::find(g.leconspassees.begin(), g.leconspassees.end(), note) == g.leconspassees.end())
            g.leconspassees.push_back(note);
    }
    etatleconfrais(g);
    // Without this step leconsuivante would take up the same unplayable lesson again.
    ++programme.g.rangliste;
    leconsuivante(programme);
}

std::string leconinutilisable() { return cp1252(u8"elle ne contient aucun élément utilisable"); }

FinLecon finirlecon(Programme& programme)
{
    Module11& g = programme.g;
    // The result is taken before etatleconfrais renews the counters. Call this once per lesson,
    // since a second call would move the rank past one not played.
    const FinLecon fin = terminerlecon(g);
    etatleconfrais(g);
    totallecons(programme);
    ++g.rangliste;
    return fin;
}

// The identification screen is not among those closed; leconsuivante closes it itself.
void fermerecrans(Programme& programme)
{
    MDI1& fenetre = programme.fenetre();
    for (NomEcran ecran : ecranslecons)
        fenetre.fermerecran(ecran);
    for (const FicheActivite& activite : catalogue)
        fenetre.fermerecran(ecranactivite(activite));
}

void totallecons(Programme& programme)
{
    programme.fenetre().definirtotal(versqstring(textetotal(programme.g.etatlecons)));
}

void activerbilan(Programme& programme)
{
    const std::string& etat = programme.g.etatlecons;
    // An empty status string leaves the menu disabled.
    programme.fenetre().activerbilan(std::any_of(etat.begin(), etat.end(), [](char c) { return c != '#'; }));
}

}
