// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "admin/classeregles.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace norva {

class Programme;

// The class overview: the learners chosen on the registration screen (all of its list when none
// is chosen) in one table sortable by any column, each with a small chart of his reading speed
// from the start to now, and the table exported as a CSV file to a folder the teacher chooses.
// It only reads the learners' files.
class classe : public QWidget {
    Q_OBJECT
public:
    classe(Programme& programme, QWidget* zone);

    void charger();

private:
    void remplir();
    void exporter();
    void fermer();

    Programme& programme_;
    std::vector<LigneClasse> lignes_;
    std::string groupe_;
    QLabel* titre_;
    QLabel* legende_;
    QTableWidget* tableau_;
    QPushButton* exporter_;
    QPushButton* fermer_;
};

}
