// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QFrame;

namespace norva {

class Programme;
class Minuterie;

// The learners' folder proposed at first use: a folder of its own beside the program folder
// (which ends with "/"), named after it with "-eleves".
std::string dossierelevespropose(const std::string& dossierlogiciel);

// The start screen: the title picture for four seconds, the checks of the data files, the import
// of waiting questionnaires with its progress panel, the parameters, then the identification screen, or on first use a notice that leads to the
// parameters screen.
class depart : public QWidget {
    Q_OBJECT
public:
    depart(Programme& programme, QWidget* zone);

    // Steps run when the screen loads; false when the program had to end.
    bool charger();

private:
    bool verifierfichier(const std::string& nom);
    void importer();
    void progression(const std::string& ligne);
    void tic();
    void premiereutilisation();
    void continuer();

    Programme& programme_;
    QLabel* titre_;
    QFrame* forme2_;
    QLabel* etiquette5_;
    QLabel* image1_;
    QLabel* noms_[3];
    QFrame* cadre_;
    QLabel* etiquette1_;
    QPushButton* commande1_;
    Minuterie* minuterie1_;
};

}
