// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "learner/fichiereleve.h"

#include <optional>
#include <string>
#include <vector>

// The rules of the registration screen: groups and their folders, the list of a group's learners
// (listenoms / listefichiers), the checks of the registration card, registering, modifying and
// deleting learner files, and the texts of its messages. Texts are Windows-1252.
namespace norva {

inline constexpr int maximuminscrits = 40; // learners of a group
inline constexpr int maximumlus = 51;      // files read from a group folder
inline constexpr int maximumgroupe = 99;
inline constexpr int lignespanneau = 11;   // lines of a column of the sequence panel

// The value of a box of digits; nothing when it holds no digit or anything else.
std::optional<int> nombretape(const std::string& texte);

// A number put into a message: one leading space when not negative (" 7", "-1").
std::string nombremessage(int n);

// "DUPONT MARIE": the last name, a space and the first name, both without surrounding spaces.
std::string nomaffiche(const std::string& prenom, const std::string& nom);

// The sequence panel from the title table (the first 800 characters of the sequence file, empty
// when it could not be read): its lines, and the sequence numbers a learner may be given (0, then
// each sequence whose title is not blank).
struct PanneauSequences {
    std::string entete;
    std::vector<std::string> lignes;
    std::vector<int> valides;
};
PanneauSequences panneausequences(const std::string& titres);

// The groups created under the learners' folder, in order. A group folder found empty is removed
// and not listed, so a group emptied of its learners disappears.
std::vector<int> groupescrees(const std::string& dossiereleves);

// Fills listenoms / listefichiers with the learners of g.dossiergroupe, in folder order: each file
// whose name does not begin with "." (at most 51) whose two names can be read and are not both
// empty. `prenomeleve` and `nomeleve` are left as the last file read them.
void liregroupe(Module11& g);

// The boxes of the group choice and the registration card.
enum class Case { groupe, prenom, nom, sequence };
// The box passes its check: digits for the group, two characters at least (spaces around them
// not counted) for a name, a number among `valides` for the sequence.
bool caseremplie(Case quelle, const std::string& texte, const std::vector<int>& valides);
// The message for a box that does not pass: "Écrire le prénom de l'élève." ...
std::string messagecase(Case quelle, const std::string& texte, const std::string& finligne);

// What the teacher typed on a registration card, names already without surrounding spaces.
struct Carte {
    std::string prenom;
    std::string nom;
    int numsequence = 0;
    int motsrestent = 0;
    int avecquilles = 0;
};

enum class Issue {
    ecrite,   // the learner file was written
    inchangee, // nothing changed, nothing written
    doublon,  // another learner of the group has that file name: nothing written
    abandon,  // writing failed and the teacher gave up: nothing written
    sansverrou, // the group's lock file cannot be opened: nothing written
};

// Registers a new learner of g.dossiergroupe: a fresh learner with the card's names, options
// and sequence (his run loaded from it, empty for 0), written to the file of his names unless a
// learner of the group already has it. The learner is added at the end of the lists.
Issue inscrire(Module11& g, const Carte& carte, const DemandeReessai& demander);

// Reads the whole learner file at `chemin` into the globals as the card shows it (the run and the
// display times cleared first); false when the file is missing or damaged.
bool lireinscrit(Module11& g, const std::string& chemin);

// Modifies the learner read from g.fichiereleve (whose sequence number, as shown on the card, was
// `sequencelue`): changed options are taken; a changed sequence resets the run and the display
// times; changed names rename the file, unless another learner of the group has the new name
// (the old names and path come back). The list entry follows a renamed file, kept sorted.
Issue modifier(Module11& g, const Carte& carte, int sequencelue, const DemandeReessai& demander);

// Deletes the learner files of the list entries `choisis` (indices in ascending order) one by
// one, stopping at the first that cannot be deleted; the entries deleted leave the lists.
// false when one could not be deleted.
bool supprimerchoisis(Module11& g, const std::vector<int>& choisis);

// Deletes every file of a group folder, then the folder; false when a file stays.
bool supprimergroupe(const std::string& dossiergroupe);

// Deletes every group of the learners' folder; a folder that resists is passed over.
void supprimertouslesgroupes(const std::string& dossiereleves);

// Texts of the messages.
// Why a registration change was refused when the group's lock file cannot be opened.
std::string messagesansverrou(const std::string& finligne);
std::string messagedoublon(const std::string& finligne);
std::string messagecomplet(int groupe, const std::string& finligne);
std::string messagevide(int groupe, const std::string& finligne);
// The help given when nothing is chosen in a list.
std::string aidechoix(const std::string& quoi, const std::string& article, const std::string& accord,
                      const std::string& extra, const std::string& finligne);
// "Noms des 12 élèves", "Noms des élèves" for one learner or none.
std::string enteteliste(int inscrits);

}
