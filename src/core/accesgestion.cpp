// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accesgestion.h"

#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/motpasrep.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace norva {
namespace {

// Turns a choice in the management menu into an open management screen, with a password prompt in
// between when the level already granted falls short. An entry function stores its number in
// g.modegestion, works out the level needed, then goes on to ouvrirmotpasrep or straight to
// accesgestion. accesgestion tests the level again, maps modegestion to a screen and replaces it
// with that screen's mode. This state travels in Module11, so modegestion must be set before
// either call.
constexpr int modeguide = 99;
constexpr int modeexercice = 19; // modegestion of exercice(i) is 19 + i

// The screen that a value of modegestion opens, and the mode that screen is given.
struct Destination {
    NomEcran ecran;
    int mode;
};

// The mode is not always the entry number: entry 1 opens inscription in mode 2 and entry 2 opens
// it in mode 1. Exercise values, 19 to 26, fall to the default.
Destination destination(int modegestion)
{
    switch (modegestion) {
    case 0: return {ecrans::inscription, 0};
    case 1: return {ecrans::inscription, 2};
    case 2: return {ecrans::inscription, 1};
    case 3: return {ecrans::inscription, 3};
    case 5: return {ecrans::parametre, 0};
    case 7: return {ecrans::sequence, 0};
    case 8: return {ecrans::motpasse, 0};
    case 10: return {ecrans::gestionlivres, 1};
    case 11: return {ecrans::gestionlivres, 0};
    case modeguide: return {ecrans::document, modeguide};
    default: return {ecrans::creerexercice, 0};
    }
}

void avertir(Programme& programme, const std::string& texte)
{
    boitemessage(versqstring(texte), versqstring(programme.g.titremessage), Icone::avertissement);
}

std::string noticeimport(const std::string& fl)
{
    return cp1252(u8"Pour ajouter des questionnaires, vous devez fermer NORVA, copier les fichiers à importer "
                  u8"dans le dossier où vous avez installé NORVA et redémarrer le logiciel.")
           + fl + fl
           + cp1252(u8"Si vous désirez importer des questionnaires de PAGINOTE, copiez, dans le dossier de NORVA, "
                    u8"tous les fichiers se terminant par l'extension .TXT ou .QST ainsi que ceux commençant "
                    u8"par LIVRES.")
           + fl + fl
           + cp1252(u8"Si vous importez les fichiers d'un autre utilisateur de NORVA-LIVRES, vous copiez, dans "
                    u8"le dossier de NORVA, les fichiers commençant par ROVIVIZA.");
}

std::string noticequilles(const std::string& fl)
{
    return cp1252(u8"Les 115 leçons de l'activité «LES QUILLES» utilisent le dernier mot des phrases des "
                  u8"activités «LA FORTERESSE» et «LE PÊCHEUR» ainsi que les affirmations de l'activité "
                  u8"«LE TABLEAU».")
           + fl + fl
           + cp1252(u8"Les changements apportés à ces dernières activités modifieront les mots et les phrases "
                    u8"présentés dans «LES QUILLES». ");
}

void demanderacces(Programme& programme, int niveau)
{
    if (motpasserequis(programme.g, niveau))
        ouvrirmotpasrep(programme, niveau);
    else
        accesgestion(programme, niveau);
}

void fermermenus(MDI1& fenetre)
{
    fenetre.activercouleurs(false);
    fenetre.activerbilan(false);
    fenetre.activerlecons(false);
    fenetre.activerquitte(false);
    fenetre.activergestionnaire(false);
    fenetre.activeraide(false);
    fenetre.activerguide(false);
}

}

int chiffredroit(const Module11& g, int chiffre)
{
    // Digits count from 1: in "0120" digit 3 reads index 2 and gives 2, while digit 5 is past the
    // end.
    if (chiffre < 1 || chiffre > static_cast<int>(g.droitsmenus.size()))
        return 0;
    const char c = g.droitsmenus[chiffre - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int niveaumotpasse(const Module11& g)
{
    if (!g.motpassegestionnaire.empty())
        return 2;
    return g.motpasseenseignant.empty() ? 0 : 1;
}

int niveaugestion(const Module11& g, int entree)
{
    // Entry numbers have gaps, so they drift from the digits: entry 3 reads digit 4, entry 5 digit
    // 5 and entry 10 digit 8.
    switch (entree) {
    case 0: case 1: case 2: case 3: return chiffredroit(g, entree + 1);
    case 5: return chiffredroit(g, 5);
    case 6: return chiffredroit(g, 6);
    case 7: return chiffredroit(g, 7);
    case 8: return niveaumotpasse(g);
    case 10: return chiffredroit(g, 8);
    case 11: return chiffredroit(g, 9);
    default: return 0;
    }
}

bool motpasserequis(const Module11& g, int niveau)
{
    // A manager, level 2, is not asked again; a teacher, level 1, is asked for an entry of level 2
    // but not for one of level 1.
    return niveau != 0 && niveau != g.niveauacces && g.niveauacces != 2;
}

int niveauaccorde(const Module11& g, const std::string& texte)
{
    // A password that does not exist is an empty string, so without this test an empty answer
    // would equal it and be granted a level.
    if (texte.empty())
        return 0;
    if (texte == g.motpassegestionnaire)
        return 2;
    return texte == g.motpasseenseignant ? 1 : 0;
}

void entreegestion(Programme& programme, int entree)
{
    Module11& g = programme.g;
    programme.fenetre().fermerecran(ecrans::resultat);
    // Entry 12 only shows a notice, so it leaves before the learner is saved and the state reset.
    if (entree == 12) {
        avertir(programme, noticeimport(g.finligne));
        return;
    }
    programme.enregistrereleve();
    reinitialiser(g);
    programme.initialiser();
    // Set after both resets above, so that neither can overwrite these values.
    g.choixmotslivres = -1;
    g.modegestion = entree;
    const int niveau = niveaugestion(g, entree);
    g.codeerreur = niveau;
    demanderacces(programme, niveau);
}

void entreeexercice(Programme& programme, int activite)
{
    Module11& g = programme.g;
    // Activity 3 becomes 22, which accesgestion turns back into 3. Unlike entreegestion, nothing
    // is saved or reset here.
    g.modegestion = modeexercice + activite;
    const int niveau = niveaugestion(g, 6);
    g.codeerreur = niveau;
    demanderacces(programme, niveau);
}

void entreeguide(Programme& programme)
{
    Module11& g = programme.g;
    programme.enregistrereleve();
    reinitialiser(g);
    const int niveau = niveaumotpasse(g);
    g.modegestion = modeguide;
    g.codeerreur = niveau;
    // motpasserequis would ask a teacher again when niveau is 2; here any level but 0 is enough,
    // matching the exception in accesgestion.
    if (g.niveauacces == 0 && niveau != 0)
        ouvrirmotpasrep(programme, niveau);
    else
        accesgestion(programme, niveau);
}

void accesgestion(Programme& programme, int niveau)
{
    Module11& g = programme.g;
    MDI1& fenetre = programme.fenetre();
    // The guide asks for a password but any granted level opens it.
    const bool suffisant = !motpasserequis(g, niveau) || (g.modegestion == modeguide && g.niveauacces != 0);
    if (!suffisant) {
        // The teacher's own password on a menu kept for the manager is no typing slip.
        const bool enseignant = niveau == 2 && g.niveauacces == 1;
        avertir(programme, enseignant ? cp1252(u8"Ce menu demande le mot de passe du gestionnaire.") : "Mot de passe inexact");
        return;
    }
    const Destination cible = destination(g.modegestion);
    // Worked out before modegestion is overwritten below. 22 gives activity 3; 0 gives -19 and 99
    // gives 80, which activitevalide refuses.
    const int activite = g.modegestion - modeexercice;
    const bool exercice = activitevalide(activite);
    const bool notice = exercice && fiche(activite).sansediteur;
    // Leaves before the menus or the learner's state change. A notice opens no editor, so it skips
    // the test.
    if (!notice && !programme.possede(cible.ecran))
        return;

    g.rangliste = 0;
    fermermenus(fenetre);
    g.enregistrer = 0;
    g.fichiereleve.clear();
    g.verroueleve.reset();

    if (notice) {
        // Activity E draws its words from D, F and G: it has no lessons of its own to edit.
        fenetre.fermerecran(ecrans::identification);
        avertir(programme, noticequilles(g.finligne));
        programme.ouvrirecran(ecrans::identification);
        return;
    }
    if (exercice)
        g.activite = activite;
    // From here modegestion holds the screen's mode, no longer the menu entry; it is set before
    // the screen opens.
    g.modegestion = cible.mode;
    programme.ouvrirecran(cible.ecran);
    fenetre.fermerecran(ecrans::identification);
}

}
