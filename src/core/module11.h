// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/colonneindex.h"
#include "platform/verrou.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace norva {

// The program's shared state is made of named parts, so that a rule or a screen takes the part
// it works on (the lesson it is given, the progress it hands back) rather than the whole state.
// The member initialisers are the only defaults: the resets copy them from a fresh part.
// Texts are Windows-1252 bytes. Integers follow the program's 16-bit range unless a comment says
// otherwise; flags are 0 / -1.

// The parameter file `defaut`.
struct Parametres {
    std::string dossiereleves;
    int menulecons = -1;
    int inscriptionimmediate = -1;
    int criterelivre = 1;
    int motsrestentdefaut = 0;
    int criterereussite = 1;
    int certificatfrequence = 0;
    int quillesdefaut = -1;
    int anneemiseajour = 0;
    int reprisepermise = 0;
};

// The password file `motpasse` and the access granted.
struct Acces {
    std::string droitsmenus = std::string(15, '0');
    std::string motpasseenseignant;
    std::string motpassegestionnaire;
    int niveauacces = 0;
    int modegestion = 0;
};

// The current learner, as his learner file holds him.
struct Eleve {
    int choixmotslivres = -1;      // -1 nothing chosen, 0 MOTS, 1 LIVRES
    std::string prenomeleve;
    std::string nomeleve;
    int numsequence = -1;
    std::string fichiereleve;
    int enregistrer = 0;
    std::string etatlecons = std::string(550, '#');
    int motsrestent = 0;
    int vitesselecture = 0;
    int vitesseinitiale = 0;
    std::string dossiergroupe;     // folder of the current group, ending with the separator
    int avecquilles = 0;           // activity E is part of the learner's programme
    int nblivres = 0;
    int imagefelicite = 0;
    int certificatdu = 0;
    std::string dernierslivres;
    std::string codeslus;
    std::string reprise;
    int imagejumeaux = 0;
    int seriecourante = 0;
    int nbquestionnaires = 0;
    // Held while the learner is at work, so that no other computer uses his file meanwhile.
    std::shared_ptr<Verrou> verroueleve;
};

// The run of lessons, the learner's display times and the day's results.
// The results report over the current screen: closed, shown, or closed by its own button over a
// screen that still clears it at the next move of the pointer or repaint (the lesson chooser,
// the activity whose catalogue entry says so).
enum class EtatBilan { ferme, ouvert, fermeparbouton };

struct Parcours {
    int rangliste = 0;
    std::string listelecons;
    double tempsaffichage = 0.0;   // seconds, activities whose pace is `Rythme::affichage`
    double tempsquilles = 0.0;     // seconds, activities whose pace is `Rythme::quilles`
    std::array<int, 5> compteurs{}; // compteur1 .. compteur5
    int modebilan = 1;
    EtatBilan bilanouvert = EtatBilan::ferme;
    int leconsjour = 0;
    int pointsjour = 0;
    std::vector<std::string> leconspassees; // today's lessons that could not be played, and why
    int pourcentage = 0;           // the percent the lesson just finished obtained
};

// The lesson the runner hands to an activity screen: which it is, where it lies in the lesson
// bank, its items, its base time and its pace step.
struct LeconCourante {
    int activite = 0;              // index in the catalogue
    int numlecon = 0;
    int largeuritem = 0;
    int nbitems = 0;
    long positionlecon = 0;        // first byte, counted from 1
    int nblecons = 0;
    double tempsbase = 0.0;
    double pasvitesse = 0.0;
    std::array<std::string, 41> itemslecon{}; // items in slots 1 .. nbitems
};

// What an activity screen hands back: the per-lesson counters, saved with the learner so that
// an interrupted lesson resumes.
struct ProgresLecon {
    int pointslecon = 10;
    int bonnesreponses = 0;
    int questionsposees = 0;
    int caractereslus = 0;
    double tempslecture = 0.0;
    int itemcourant = 0;
    int progreslecon = 0;
    std::string historiqueitems;
    std::string imagesplacees;
};

// The questionnaire manager's tables of index.liv, indexed by questionnaire number, and the
// questionnaire it shows (livres/banquelivres.h).
struct BanqueQuestionnaires {
    ColonneIndex<8> indexcodes;            // positions 1-8 (8 NUL bytes loaded as 8 backslashes)
    ColonneIndex<45> indextitres;          // positions 9-53
    ColonneIndex<7> indexsuites;           // positions 54-60: levels, readers, points
    int dernierindex = -1;                 // highest number loaded, -1 for none
    int numquestionnaire = -1;             // -1 for none
    std::string fichequestionnaire;        // its 7160-byte record
    std::string fichierquestion;           // path of its QUESTION file
    long positionquestion = 0;             // byte position of its record, counted from 1
};

// The whole shared state: one instance for the program (a fresh one per test). Screens read and
// write it directly; nothing else passes between screens.
struct Module11 : Parametres, Acces, Eleve, Parcours, LeconCourante, ProgresLecon, BanqueQuestionnaires {
    // Folders, files and messages.
    std::string dossierlogiciel;   // program folder, ending with the separator
    std::string finligne = "\r\n";
    std::string titremessage = "Message";
    std::string fichiermotpasse;   // dossierlogiciel + "motpasse"
    int codeerreur = 0;            // status word of the file procedures
    // Asked, with a message naming the file, when another computer has kept a shared file locked
    // too long: true to wait again. The program shows Retry / Cancel; without it, a file
    // procedure gives up after one wait.
    std::function<bool(const std::string& message)> reessaiverrou;

    // Look and scale.
    int couleurfond = 0xC0C000;    // &HBBGGRR
    std::string policeactivites;
    std::array<double, 6> taillespolice{};
    double echelle = 1.0;
    double rapportpoints = 1.0;
    int largeurecran = 0;
    int hauteurecran = 0;
    int ecranmodifie = 0;
    int formeactive = 0;

    // A group's learners, as parallel lists: display names and file paths.
    std::vector<std::string> listenoms;
    std::vector<std::string> listefichiers;

    Parametres& parametres() { return *this; }
    Eleve& eleve() { return *this; }
    Parcours& parcours() { return *this; }
    LeconCourante& lecon() { return *this; }
    const LeconCourante& lecon() const { return *this; }
    ProgresLecon& progres() { return *this; }
    const ProgresLecon& progres() const { return *this; }
};

// Sets every global to its initial value (the parts of the program's initialisation that are
// pure state: the menu refresh and the font choice belong to the main window).
void initialiser(Module11& g);

// The per-lesson counters back to the values a new lesson starts from.
void etatleconfrais(Module11& g);

// Forgets the run of lessons and, when the learner has a sequence, the learner.
void reinitialiser(Module11& g);

// Sets the parameter globals to their defaults, before the parameter file is read.
void parametrespardefaut(Module11& g);

}
