// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"

#include <QWidget>

#include <array>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace norva {

class BoiteImage;
class Minuterie;
class Programme;

// The identification screen, home of the program: the learner chooses MOTS (lessons) or LIVRES
// (book questionnaires), then fills the card with a group number, a first name and a last
// name. A known learner goes on with his run of lessons or to the questionnaire; an unknown one
// may register at once with a sequence of lessons. With the parameter `menulecons`, eight
// activity pictures open the lesson chooser without identifying.
class Feuille1 : public QWidget {
    Q_OBJECT
public:
    Feuille1(Programme& programme, QWidget* zone);

    // Steps run when the screen loads.
    void charger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    enum Champ { groupe, prenom, nom };

    void construirepanneau();
    void construirefiche();
    void construirecadres();
    void construireimages();

    void choisir(int choix);
    // Gives a field the focus with what entering it does, so that it holds even before the
    // window is active.
    void focaliser(int champ);
    void entrerchamp(int champ);
    bool touchechamp(int champ, QKeyEvent* touche);
    bool verifierchamp(int champ);
    void valider();
    void corriger();
    // Keeps the learner's file from other computers while he works; false when the user gave up
    // waiting for the computer that has it.
    bool verrouiller();
    bool creerdossiergroupe(const std::string& dossier);
    void inconnu();
    void repondre(bool oui);
    void montrerinscription();
    void entrertexte1();
    bool touchetexte1(QKeyEvent* touche);
    void inscrire();
    void annulerinscription();
    void commencerlecons();
    void ouvrirquestionnaire();
    void ouvrirchoixlecons(int activite);

    // The red hint: its text framed by line breaks, as wide as the text plus a margin and
    // centred on the hints' column, or at the given place.
    void montrerindice(const std::string& texte);
    void montrerindice(const std::string& texte, int gauche, int largeur);
    // Design pixels to screen pixels.
    int echelonner(int valeur) const;
    std::string texteeleve(int champ) const;
    void titre();

    Programme& programme_;
    std::string groupe_;

    BoiteImage* image2_;
    QLabel* dessin1_;
    QFrame* image1_;
    std::array<BoiteImage*, 2> dessin2_;
    std::array<QPushButton*, 2> commande3_;

    QFrame* forme1_;
    std::array<QLabel*, 4> etiquette2_;
    std::array<QLineEdit*, 3> eleve_;
    QPushButton* commande1_;
    QPushButton* commande2_;
    QLabel* etiquette4_;

    QGroupBox* cadre2_;
    QLabel* etiquette3_;
    std::array<QPushButton*, 2> commande5_;
    QGroupBox* cadre1_;
    QLineEdit* texte1_;
    std::array<QPushButton*, 2> commande4_;

    std::array<BoiteImage*, nbactivites> activites_;
    BoiteImage* quitter_;
    Minuterie* minuterie1_;
};

}
