// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/inscriptionregles.h"

#include "learner/nomfiche.h"
#include "learner/verroueleve.h"
#include "learner/sequences.h"
#include "learner/trierliste.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>
#include <cstdio>

namespace norva {
namespace {

// An empty title counts as blank, since `all_of` holds on an empty range. NUL bytes count like
// spaces, so a record padded with either one is blank.
bool blanc(const std::string& titre)
{
    return std::all_of(titre.begin(), titre.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// Pads to three characters so that the numbers line up with the fixed "  0 : " line of the panel:
// 7 gives "  7" and 12 gives " 12".
std::string numeroligne(int n)
{
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "%3d", n);
    return tampon;
}

}

// Accepts one to four digits and nothing else, so `stoi` can neither throw nor overflow. "12"
// gives 12 and "007" gives 7, while "", "-1", " 5" and "12345" give no number.
std::optional<int> nombretape(const std::string& texte)
{
    if (texte.empty() || texte.size() > 4 || !std::all_of(texte.begin(), texte.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    return std::stoi(texte);
}

// The space before a positive number or zero is part of the result, so callers join it straight to
// a word: "Le groupe" and 5 make "Le groupe 5".
std::string nombremessage(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The arguments come first name first, but the text shown puts the last name first.
std::string nomaffiche(const std::string& prenom, const std::string& nom)
{
    return sansespaces(nom) + " " + sansespaces(prenom);
}

// `titres` is a run of records of `largeurtitre` characters, sequence k starting at `largeurtitre
// * (k - 1)`. `lignes` and `valides` grow together, so the same index gives a line and its number;
// 0 is accepted even when there are no titles.
PanneauSequences panneausequences(const std::string& titres)
{
    PanneauSequences panneau;
    panneau.entete = cp1252(u8"Choisir le numéro d'une des séquences de leçons ci-dessous.");
    panneau.lignes.push_back("  0 : NORVA-LIVRES seulement");
    panneau.valides.push_back(0);
    for (int k = 1; k <= nombresequences; ++k) {
        const std::size_t debut = static_cast<std::size_t>(largeurtitre) * (k - 1);
        // An incomplete record ends the list: the records after it would start further still past
        // the end.
        if (debut + largeurtitre > titres.size())
            break;
        const std::string titre = titres.substr(debut, largeurtitre);
        // A blank title leaves a gap and the others keep their numbers: with the second one blank,
        // the panel offers 0, 1, 3 and `caseremplie` refuses 2.
        if (blanc(titre))
            continue;
        panneau.lignes.push_back(numeroligne(k) + " : " + sansespaces(titre));
        panneau.valides.push_back(k);
    }
    return panneau;
}

// This query also changes the disk: a folder that `supprimerdossier` manages to remove is gone and
// its group left out. A group is listed when its folder exists and resists removal.
std::vector<int> groupescrees(const std::string& dossiereleves)
{
    std::vector<int> groupes;
    for (int groupe = 0; groupe <= maximumgroupe; ++groupe) {
        const std::string dossier = *dossierdugroupe(dossiereleves, groupe);
        if (fichiers::dossierexiste(dossier) && !fichiers::supprimerdossier(dossier))
            groupes.push_back(groupe);
    }
    return groupes;
}

// Fills two parallel lists, where index i is the same learner in both; whatever changes one must
// change the other. The names held in `g` are overwritten by those of the files read.
void liregroupe(Module11& g)
{
    g.listenoms.clear();
    g.listefichiers.clear();
    int lus = 0;
    for (const std::string& nom : fichiers::lister(g.dossiergroupe, "*")) {
        // Names starting with a dot, such as the ".verrou" file, are not learners and do not count
        // towards `maximumlus`.
        if (nom.front() == '.')
            continue;
        // Counts the files tried, not the learners kept: a file that yields no name still uses up
        // one place.
        if (++lus > maximumlus)
            break;
        const std::string chemin = g.dossiergroupe + nom;
        // A file that cannot be opened must not show the names of the one before.
        g.prenomeleve.clear();
        g.nomeleve.clear();
        lirefiche(g, chemin, true);
        if (g.prenomeleve.empty() && g.nomeleve.empty())
            continue;
        g.listenoms.push_back(nomaffiche(g.prenomeleve, g.nomeleve));
        g.listefichiers.push_back(chemin);
    }
}

// `valides` matters for the sequence box alone. The group box is checked for being a number, not
// for its range.
bool caseremplie(Case quelle, const std::string& texte, const std::vector<int>& valides)
{
    switch (quelle) {
    case Case::groupe: return nombretape(texte).has_value();
    case Case::prenom:
    case Case::nom: return sansespaces(texte).size() >= 2;
    case Case::sequence: {
        const auto n = nombretape(texte);
        return n && std::find(valides.begin(), valides.end(), *n) != valides.end();
    }
    }
    return false;
}

std::string messagecase(Case quelle, const std::string& texte, const std::string& finligne)
{
    const std::string ecrire = cp1252(u8"Écrire ");
    switch (quelle) {
    case Case::groupe: return ecrire + cp1252(u8"le numéro du groupe.");
    case Case::prenom: return ecrire + cp1252(u8"le prénom de l'élève.");
    case Case::nom: return ecrire + cp1252(u8"le nom de l'élève.");
    case Case::sequence: break;
    }
    // Two failures are told apart here: text that is no number asks for one, while a number
    // outside the panel, say 12, is quoted back as "La séquence 12 n'existe pas."
    const auto n = nombretape(texte);
    if (!n)
        return ecrire + cp1252(u8" le numéro d'une séquence de leçons.");
    return ecrire + cp1252(u8"un des numéros ci-dessus.") + finligne + cp1252(u8"La séquence") + nombremessage(*n)
        + " n'existe pas.";
}

// `g` takes the card's names before the duplicate test, so it holds them even when nothing is
// written. The lists gain the learner at their end, unsorted, and only once the file is written.
Issue inscrire(Module11& g, const Carte& carte, const DemandeReessai& demander)
{
    g.prenomeleve = carte.prenom;
    g.nomeleve = carte.nom;
    nouvelinscrit(g, carte.numsequence, carte.motsrestent, carte.avecquilles);
    nomfiche(g);
    if (fichiers::trouvernom(g.dossiergroupe, nomfichiereleve(carte.prenom, carte.nom)))
        return Issue::doublon;
    // Reset because the test below must see the outcome of this write, not an earlier error.
    g.codeerreur = 0;
    ecrirefiche(g, g.fichiereleve, demander);
    if (g.codeerreur != 0)
        return Issue::abandon;
    g.listenoms.push_back(nomaffiche(g.prenomeleve, g.nomeleve));
    g.listefichiers.push_back(g.fichiereleve);
    return Issue::ecrite;
}

// Clears these fields first so that values of the previous learner do not linger. `g.fichiereleve`
// is already changed when the reading fails, so a caller wanting the former state must keep a
// copy, as `modifier` does.
bool lireinscrit(Module11& g, const std::string& chemin)
{
    g.fichiereleve = chemin;
    g.nomeleve.clear();
    g.listelecons.clear();
    g.rangliste = 0;
    g.tempsaffichage = 0;
    g.tempsquilles = 0;
    lirefiche(g, chemin, false);
    return g.codeerreur == 0;
}

// On entry `g` must hold the learner as read when the card was opened, since the card is compared
// with it to find what changed. With no change, it returns before taking the lock or writing.
Issue modifier(Module11& g, const Carte& carte, int sequencelue, const DemandeReessai& demander)
{
    const std::string ancien = g.fichiereleve;
    std::string chemin = ancien;
    const bool renomme = carte.prenom != g.prenomeleve || carte.nom != g.nomeleve;
    if (renomme) {
        // The learner's own file may bear his new name (only accents changed): it is no other's.
        const auto trouve = fichiers::trouvernom(g.dossiergroupe, nomfichiereleve(carte.prenom, carte.nom));
        if (trouve && *trouve != ancien)
            return Issue::doublon;
        // When the name found is the learner's own file, `chemin` equals `ancien`: the new names
        // are written inside it and the rename below is skipped.
        chemin = trouve ? *trouve : g.dossiergroupe + nomfichiereleve(carte.prenom, carte.nom);
    }
    const bool options = carte.motsrestent != g.motsrestent || carte.avecquilles != g.avecquilles;
    const bool sequence = carte.numsequence != sequencelue;
    if (!renomme && !options && !sequence)
        return Issue::inchangee;

    // The learner may be at work on another computer: his file is waited for, and read again so
    // that what he did since the card was opened is kept under the card's changes.
    // Without the lock a computer where he plays would write his file over the change.
    const Verrou verrou = verrouillereleve(ancien, demander);
    if (!verrou.tenu())
        return verrou.impossible() ? Issue::sansverrou : Issue::abandon;
    // Reading again overwrites `g`; if it fails, this copy is restored and the change is applied
    // to the learner as the card knew him.
    const Module11 carteouverte = g;
    if (!lireinscrit(g, ancien))
        g = carteouverte;
    const Module11 lu = g;
    g.prenomeleve = carte.prenom;
    g.nomeleve = carte.nom;
    g.motsrestent = carte.motsrestent;
    g.avecquilles = carte.avecquilles;
    // The sequence is loaded again only if the card changed it. If the card opened on 3 and still
    // says 3, the number found by the second reading stays, even if it is now 4.
    if (sequence) {
        g.numsequence = carte.numsequence;
        chargersequence(g);
    }
    // A new name is given by one rename of the file once it holds the change: a program stopped
    // at any moment leaves the learner in one file, under his old name or his new one.
    g.codeerreur = 0;
    ecrirefiche(g, ancien, demander);
    // The rename is tried only after a successful write. If it fails, the content from before the
    // change is put back under the old name, and the error is set afterwards so that a successful
    // restoration is still reported as a failure.
    if (g.codeerreur == 0 && chemin != ancien && !renommerfiche(ancien, chemin)) {
        Module11 avant = lu;
        ecrirefiche(avant, ancien, demander);
        g.codeerreur = 1;
    }
    if (g.codeerreur != 0) {
        // The learner as his file still holds him, so that a second try compares with it.
        lireinscrit(g, ancien);
        return Issue::abandon;
    }
    g.fichiereleve = chemin;
    const auto entree = std::find(g.listefichiers.begin(), g.listefichiers.end(), ancien);
    // Reached only when the disk holds the change. Both lists are updated at the same index, then
    // sorted, because a new name can move the learner.
    if (entree != g.listefichiers.end()) {
        const auto i = entree - g.listefichiers.begin();
        g.listefichiers[i] = chemin;
        g.listenoms[i] = nomaffiche(g.prenomeleve, g.nomeleve);
        trierliste(g, static_cast<int>(g.listenoms.size()));
    }
    return Issue::ecrite;
}

// `choisis` holds indices into the lists, in ascending order and without duplicates; those out of
// range are skipped. The first failed deletion stops the work, but the learners already deleted
// still leave the lists.
bool supprimerchoisis(Module11& g, const std::vector<int>& choisis)
{
    std::vector<int> supprimes;
    bool complet = true;
    for (int i : choisis) {
        if (i < 0 || i >= static_cast<int>(g.listefichiers.size()))
            continue;
        supprimerfichier(g, g.listefichiers[i]);
        if (g.codeerreur != 0) {
            complet = false;
            break;
        }
        supprimes.push_back(i);
    }
    // Erasing from the end keeps the remaining indices right: for 1 and 3, erasing 1 first would
    // move the learner at 3 to 2.
    for (auto i = supprimes.rbegin(); i != supprimes.rend(); ++i) {
        g.listenoms.erase(g.listenoms.begin() + *i);
        g.listefichiers.erase(g.listefichiers.begin() + *i);
    }
    return complet;
}

// Stops at the first file that resists, leaving the others and the folder. True means that every
// file listed was deleted; the folder's own removal is not checked.
bool supprimergroupe(const std::string& dossiergroupe)
{
    for (const std::string& nom : fichiers::lister(dossiergroupe, "*"))
        if (!fichiers::supprimer(dossiergroupe + nom))
            return false;
    fichiers::supprimerdossier(dossiergroupe);
    return true;
}

// A group that fails does not stop the following ones, and the caller is not told of it.
void supprimertouslesgroupes(const std::string& dossiereleves)
{
    for (int groupe = 0; groupe <= maximumgroupe; ++groupe)
        supprimergroupe(*dossierdugroupe(dossiereleves, groupe));
}

std::string messagesansverrou(const std::string& fl)
{
    return cp1252(u8"Impossible de modifier cette inscription : le fichier «.verrou» du dossier du groupe "
                  u8"ne peut pas être ouvert.")
        + fl + fl
        + cp1252(u8"Vérifiez que ce dossier n'est pas protégé en écriture et que «.verrou» y est un fichier.");
}

std::string messagedoublon(const std::string& fl)
{
    return cp1252(u8"Dans ce groupe, un autre élève") + fl + cp1252(u8"a le même prénom et le même nom.") + fl + fl
        + cp1252(u8"Ajouter un nombre au prénom ou au nom") + fl + cp1252(u8"pour distinguer ces deux élèves.");
}

std::string messagecomplet(int groupe, const std::string& fl)
{
    return "Le groupe" + nombremessage(groupe) + " contient 40 utilisateurs." + fl + "Choisir un autre groupe.";
}

std::string messagevide(int groupe, const std::string& fl)
{
    return "Le groupe" + nombremessage(groupe) + " est vide." + fl + fl + "Choisir un autre groupe.";
}

// `quoi` follows "un" directly, so it brings its own space, or an "e" first for a feminine word;
// `accord` likewise completes "choisi". The arguments are joined unconverted and must already be
// in CP1252.
std::string aidechoix(const std::string& quoi, const std::string& article, const std::string& accord,
                      const std::string& extra, const std::string& fl)
{
    std::string texte = "Pour choisir un" + quoi + ", " + article + " pointer avec la souris" + " ou " + article
        + cp1252(u8" placer dans la fenêtre et") + " appuyer sur la barre d'espacement." + fl + fl
        + "Pour annuler un" + quoi + cp1252(u8" déjà choisi") + accord + ", " + article
        + cp1252(u8" sélectionner une seconde fois.");
    if (!extra.empty())
        texte += fl + fl + extra;
    return texte;
}

// The count appears from two learners up: 12 gives "Noms des 12 élèves", while 0 and 1 give the
// plain heading.
std::string enteteliste(int inscrits)
{
    return inscrits > 1 ? "Noms des" + nombremessage(inscrits) + cp1252(u8" élèves") : cp1252(u8"Noms des élèves");
}

}
