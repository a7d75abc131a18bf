// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "learner/feuille3regles.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace norva {

class BoiteImage;
class Programme;

// The lesson chooser: anyone may pick lessons of one activity (`activite`, set by whoever opens
// it) on a grid of lesson numbers coloured by the results in `etatlecons`, then run them at once.
// The run is a free one: the chooser empties `nomeleve`, so its results stay in memory and no
// learner file is written.
class Feuille3 : public QWidget {
    Q_OBJECT
public:
    Feuille3(Programme& programme, QWidget* zone);

    // The screen's load; it stays empty while an activity screen is open.
    void charger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    void preparerparcours();
    void construiregrille();
    void construireboutons();
    void construirelegende();
    void colorer(int lecon);
    void continuer();
    void annuler();
    void quitter();

    Programme& programme_;
    std::optional<ChoixLecons> choix_;
    // Label of each lesson, lesson 1 first, and the picture in front of it (tall labels only).
    std::vector<QLabel*> etiquettes_;
    std::vector<BoiteImage*> dessins_;
};

// Builds and loads the screen (the program's factory for the lesson chooser).
QWidget* ouvrirfeuille3(Programme& programme, QWidget* zone);

}
