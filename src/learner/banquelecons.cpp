// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/banquelecons.h"

#include "core/catalogue.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>

#include <string>

namespace norva {
namespace {

constexpr int itemslong = 20;
constexpr const char* nombanque = "LECONS.LEC";

// Where a lesson lies: the start of its area, the item width there, and the lesson's index in
// the area. A lesson of 20 items takes 20 x width bytes, and a run of lessons goes straight on
// through the following blocks of the same width.
struct Emplacement {
    long debut;
    int largeur;
    int index;
};

Emplacement bloc(int numero, int index) { return {debutsblocs[numero], largeurs[numero], index}; }

Emplacement forteresse(int n)
{
    if (n <= 10)
        return {debutzonede, 40, n - 1};
    if (n <= 20)
        return bloc(2, n - 11);
    if (n <= 35)
        return bloc(4, n - 21);
    if (n <= 40)
        return bloc(8, n - 36);
    if (n <= 45)
        return bloc(10, n - 41);
    return bloc(12, n - 46);
}

Emplacement quilles(int n)
{
    if (n <= 10)
        return {debutzonede, 40, n - 1};
    if (n <= 15)
        return bloc(1, n - 11);
    if (n <= 25)
        return bloc(2, n - 16);
    if (n <= 40)
        return bloc(4, n - 26);
    if (n <= 55)
        return bloc(7, n - 41);
    if (n <= 70)
        return bloc(10, n - 56);
    return bloc(14 + 2 * ((n - 71) / 5), (n - 71) % 5);
}

// F and H: the blocks 7, 9, 11 ... 31; G: the blocks of width 24, 14, 16 ... 30.
Emplacement pecheur(int n) { return bloc(7 + 2 * ((n - 1) / 5), (n - 1) % 5); }
Emplacement tableau(int n) { return bloc(14 + 2 * ((n - 1) / 5), (n - 1) % 5); }

Emplacement emplacement(Disposition disposition, int n)
{
    switch (disposition) {
    case Disposition::forteresse:
        return forteresse(n);
    case Disposition::quilles:
        return quilles(n);
    case Disposition::tableau:
        return tableau(n);
    default:
        return pecheur(n);
    }
}

double tempsdebase(Disposition disposition, int n)
{
    switch (disposition) {
    case Disposition::forteresse:
        return 1.5 - 0.007 * n;
    case Disposition::quilles:
        return (1.5 - 0.007 * n) * 2.2;
    case Disposition::tableau:
        return 1 - 0.01 * n;
    default:
        return 1.1 - 0.01 * n;
    }
}

bool leconcourante(const LeconCourante& lecon)
{
    return activitevalide(lecon.activite) && lecon.numlecon >= 1 && lecon.numlecon <= fiche(lecon.activite).nblecons;
}

// The current location fits in the bank; a lesson never placed has none.
bool emplacementvalide(const Module11& g)
{
    return (g.nbitems == 5 || g.nbitems == itemslong) && g.largeuritem > 0 && g.positionlecon >= 1
           && g.positionlecon - 1 + static_cast<long>(g.nbitems) * g.largeuritem <= taillebanquelecons;
}

// The items of a lesson's bytes as ecrirelecon would write them again.
std::string normalisee(const std::string& octets, int nbitems, int largeuritem)
{
    const auto largeur = static_cast<std::size_t>(largeuritem);
    std::string lecon;
    for (int i = 0; i < nbitems; ++i) {
        std::string item = sansespaces(octets.substr(std::min(octets.size(), static_cast<std::size_t>(i) * largeur), largeur));
        item.resize(largeur, ' ');
        lecon += item;
    }
    return lecon;
}

// Other computers save other lessons into the same bank: it is read as the disk holds it now and
// written back under its lock, so that what they saved meanwhile stays.
EcritureFichier ecrire(Module11& g, const std::string* ouverte)
{
    if (!emplacementvalide(g))
        return EcritureFichier::echec;
    const std::string enregistrement = enregistrementlecon(g);
    return changerfichierpartage(g, nombanque, [&](std::string& banque) {
        // A bank cut short grows with spaces.
        const auto debut = static_cast<std::size_t>(g.positionlecon - 1);
        if (banque.size() < debut + enregistrement.size())
            banque.resize(debut + enregistrement.size(), ' ');
        if (ouverte && normalisee(banque.substr(debut, enregistrement.size()), g.nbitems, g.largeuritem) != *ouverte)
            return false;
        banque.replace(debut, enregistrement.size(), enregistrement);
        return true;
    });
}

}

void placerlecon(Module11& g, bool drapeau)
{
    if (!activitevalide(g.activite))
        return;
    const FicheActivite& activite = fiche(g.activite);
    g.nblecons = activite.nblecons;
    if (!leconcourante(g))
        return;
    const int n = g.numlecon;
    if (activite.disposition == Disposition::zone) {
        g.largeuritem = 20;
        g.nbitems = activite.nbitems;
        g.positionlecon = activite.debutzone + 100L * (n - 1);
        return;
    }
    const Emplacement e = emplacement(activite.disposition, n);
    g.largeuritem = e.largeur;
    g.nbitems = activite.nbitems;
    g.positionlecon = e.debut + static_cast<long>(e.index) * itemslong * e.largeur;
    g.tempsbase = tempsdebase(activite.disposition, n);
    double& temps = activite.rythme == Rythme::quilles ? g.tempsquilles : g.tempsaffichage;
    if (drapeau && temps == 0)
        temps = g.tempsbase;
    g.pasvitesse = temps / 10;
}

void lirelecon(Module11& g)
{
    g.codeerreur = 0;
    placerlecon(g, true);
    for (auto& item : g.itemslecon)
        item.clear();
    // A lesson number outside the activity would leave the previous lesson's location in place:
    // refuse it rather than read another lesson.
    std::string octets;
    const auto chemin = fichiers::trouvernom(g.dossierlogiciel, nombanque);
    if (!leconcourante(g) || !emplacementvalide(g) || !chemin
        || !fichiers::lireoctets(*chemin, g.positionlecon,
                                 static_cast<std::size_t>(g.nbitems) * g.largeuritem, octets)) {
        g.codeerreur = 1;
        return;
    }
    const auto largeur = static_cast<std::size_t>(g.largeuritem);
    for (int i = 1; i <= g.nbitems; ++i)
        g.itemslecon[i] = sansespaces(octets.substr((i - 1) * largeur, largeur));
}

std::string enregistrementlecon(const Module11& g)
{
    const auto largeur = static_cast<std::size_t>(std::max(g.largeuritem, 0));
    std::string enregistrement;
    for (int i = 1; i <= g.nbitems && i < static_cast<int>(g.itemslecon.size()); ++i) {
        std::string item = sansespaces(g.itemslecon[i]);
        item.resize(largeur, ' ');
        enregistrement += item;
    }
    return enregistrement;
}

void ecrirelecon(Module11& g) { g.codeerreur = ecrire(g, nullptr) == EcritureFichier::ecrite ? 0 : 1; }

EcritureFichier ecrireleconouverte(Module11& g, const std::string& ouverte, bool pardessus)
{
    const EcritureFichier resultat = ecrire(g, pardessus ? nullptr : &ouverte);
    g.codeerreur = resultat == EcritureFichier::ecrite ? 0 : 1;
    return resultat;
}

}
