// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

#include <array>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace norva {

class Programme;

// The guide viewer: the teacher's guide Norva.txx of the program folder in a text box, printed
// with the guide's own layout. Edits in the box are printed but never saved. "Quitter" leads to
// the identification screen.
class document : public QWidget {
    Q_OBJECT
public:
    document(Programme& programme, QWidget* zone);

    // Layout, the box's font, then the guide read into the box.
    void charger();

private:
    void lireguide();
    void imprimer();
    void quitter();

    Programme& programme_;
    QString nompolice_;
    QPlainTextEdit* texte1_;
    std::array<QPushButton*, 2> commande1_{};
};

// The guide's file name in the program folder.
inline constexpr const char* nomguide = "Norva.txx";

}
