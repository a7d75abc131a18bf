// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/echelle.h"
#include "core/module11.h"
#include "core/programme.h"
#include "platform/messages.h"
#include "platform/tache.h"

#include "support/dossiertemp.h"

#include <QString>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace norva::tests {

// A screen of that many pixels, 15 twips each.
MesureEcran ecranpixels(int largeur, int hauteur);

// A run written as the teacher reads it: parcours('A', {1, 4}) gives "Ae" "Ah".
std::string parcours(char lettre, std::initializer_list<int> lecons);

// Lines of the learner file as stored: a text, and an integer with its leading space when not
// negative and its trailing space (" 5 ", "-1 "), each ended by CR LF.
std::string enfiche(const std::string& texte);
std::string enfiche(long valeur);

// Types text into a box key by key, as a user would.
void frapper(QWidget* champ, const QString& texte);

// The program started as at school, for screen tests: a fresh program folder holding the shipped
// banks and a parameter file whose learners' folder is `dossiereleves`, the virtual clock, the
// real screens of the learner and of the activities, every message box answered by `filet` (a
// box nobody scripted fails the test) and every failure of a screen recorded in `echecs` (the
// test fails when one occurred). MARIE DUPONT of group 7 is the learner.
class ProgrammeTest : public ::testing::Test {
protected:
    ProgrammeTest();
    ~ProgrammeTest() override;

    // The learner's file as the registration screen leaves it, with a run and, when given, the
    // state of a lesson left before its end.
    void eleve(const std::string& listelecons, const std::function<void(Module11&)>& etat = {});
    std::string chemineleve() const;
    // The learner file as it is on disk.
    Module11 fichelue() const;
    // Its lines `premiere` to `derniere` (counted from 1), each with its CR LF, as stored; empty
    // when the file holds fewer.
    std::string lignesfiche(int premiere, int derniere) const;

    // Writes lesson n of an activity (its index in the catalogue) into the program folder's bank.
    void lecon(int activite, int n, const std::vector<std::string>& items) const;

    // Start, title, identification with MOTS as MARIE DUPONT of group 7: the runner opens the
    // learner's next lesson. A program already running is ended first (a second visit).
    void identifier(const MesureEcran& mesure = ecranpixels(640, 480));

    // The virtual clock moves on; screens closed meanwhile go away.
    static void avancer(int ms);
    // Lets time run in steps of 10 ms until the condition holds.
    static bool avancerjusqua(const std::function<bool()>& condition, int limitems = 120000);
    // Screens closed by the last action go away, as they would once the event loop turns.
    static void nettoyer();

    Module11& g() const { return programme->g; }
    // The open screen of that name, or null.
    QWidget* ecran(const char* nom) const;
    // Whether "&Redémarrer le logiciel" can be chosen (it is off during timed pauses).
    bool redemarreractif() const;

    RepondeurScripte filet;
    DossierTemp dossier;
    std::string dossiereleves = dossier.chemin("eleves/");
    std::unique_ptr<Programme> programme;
    std::vector<std::string> echecs;
    int fins = 0;

private:
    QString anciendossier_;
    GestionnaireEchec ancien_;
};

}
