// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norva {

class Programme;
class Minuterie;

// The passwords screen: who may open each of the nine management menus ("Tous", "Enseignant",
// "Gestionnaire") and the teacher's and manager's passwords. Saving rewrites the password file
// and leads to the identification screen; the new rights hold at once.
class motpasse : public QWidget {
    Q_OBJECT
public:
    motpasse(Programme& programme, QWidget* zone);

    // Layout and caption, then the filling on the timer's tick.
    void charger();

    // Fills the rows and the boxes from the rights and passwords in force.
    void afficherdroits();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void enregistrer();
    // Digits 1 to 9 from the rows, 10 to 15 as they are now.
    std::string droitschoisis() const;
    // Rank of the chosen option of a row (0 Tous, 1 Enseignant, 2 Gestionnaire), -1 when none.
    int choixrangee(int rang) const;
    void rangeesuivante(int rang);

    Programme& programme_;
    std::array<QRadioButton*, 27> option1_{};
    std::array<QLineEdit*, 2> texte1_{};
    QLabel* etiquette4_;
    std::array<QPushButton*, 2> commande1_{};
    Minuterie* minuterie1_;
};

}
