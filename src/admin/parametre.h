// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norva {

class Programme;
class Minuterie;

// The parameters screen: one frame per parameter, each mirroring its global, and the learners'
// folder. Saving writes "defaut" then "defaut1" and leads to the identification screen. At first
// use (modegestion -99) it is the only way on: the menus stay disabled until it has been saved.
class parametre : public QWidget {
    Q_OBJECT
public:
    parametre(Programme& programme, QWidget* zone);

    // Layout, caption and menus of the main window, then the filling on the timer's tick.
    void charger();

    // Fills the controls from the parameter globals.
    void afficherparametres();
    // Takes the folder and the options into the globals and writes both parameter files;
    // false when the folder could not be created (nothing is saved then).
    bool enregistrerparametres();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    bool premiereutilisation() const;
    bool prendredossier();
    void ecrirefichiers();
    void enregistrer();
    void cadresuivant(int groupe);
    // Rank of the chosen option inside a frame of options, -1 when none is chosen.
    int rangchoisi(int groupe) const;
    // The chosen option of a frame, or its first when none is.
    QRadioButton* optionchoisie(int groupe) const;

    Programme& programme_;
    QLabel* etiquette2_;
    std::array<QGroupBox*, 9> cadres_{};
    std::array<QRadioButton*, 22> option1_{};
    QLineEdit* texte1_;
    std::array<QPushButton*, 2> commande1_{};
    Minuterie* minuterie1_;
};

}
