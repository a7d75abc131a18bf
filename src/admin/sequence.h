// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace norva {

class Programme;
class Minuterie;

// The sequence editor: the teacher chooses one of the 32 sequences of SEQUENCE.LEC, types its
// title and its lessons ("A10 B20 C18"), and moves from one to the next, each saved on the way.
// Sequences 1 to 20, delivered with the program, cannot be deleted. Leaving leads to the
// identification screen.
class sequence : public QWidget {
    Q_OBJECT
public:
    sequence(Programme& programme, QWidget* zone);

    // Layout, caption and menus; the chooser shows on the timer's first tick.
    void charger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void montrerchoix();
    void afficherchoisie();
    void ouvrirsequence();
    void montrerlecons();
    void enregistrersequence();
    void voisine(int pas);
    void supprimer();
    void quitter(bool enregistrer);
    void compter();

    Programme& programme_;
    std::string titres_;
    // The open sequence as read or last saved: a save finding another on the disk asks first.
    std::string ouverte_;
    int numero_ = 1;
    QLabel* etiquette6_;
    QComboBox* liste1_;
    QPushButton* commande1_;
    std::array<QLabel*, 3> etiquette2_{};
    QLabel* etiquette1_;
    QLineEdit* titre_;
    QPlainTextEdit* lecons_;
    QWidget* image1_;
    std::array<QPushButton*, 7> commande3_{};
    Minuterie* minuterie1_;
};

}
