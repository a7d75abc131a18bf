// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace norva {

class BoiteImage;
class Minuterie;
class Programme;

// The end-of-lesson screen: it records the lesson's score in the learner's status string,
// measures the reading speed, counts the lesson for the day, congratulates the learner with a
// picture that grows with the score and a badge carrying the score, then, after 21 seconds or a
// click, hands over to the runner for the next lesson. It does not write the learner file.
class felicite : public QWidget {
    Q_OBJECT
public:
    felicite(Programme& programme, QWidget* zone);

    // The screen's load: score, record, speed, day counters, picture, badge, timer.
    void charger();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void placerimage(int facteur, int image);
    void continuer();
    void battre();
    int pixels(double design) const;

    Programme& programme_;
    QLabel* etiquette1_;
    QLabel* etiquette2_;
    QFrame* forme1_;
    QLabel* dessin1_;
    BoiteImage* quitter_;
    BoiteImage* continuer_;
    QPushButton* commande1_;
    Minuterie* minuterie1_;
    bool fini_ = false;
};

// Builds and loads the screen (the program's factory for "felicite").
QWidget* ouvrirfelicite(Programme& programme, QWidget* zone);

}
