// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace norva {

class Programme;

// Makes a text box a password box: at most 12 characters shown as "*", each typed or pasted
// character turned to upper case and kept only when it is a digit, "A" to "Z", ":" or "\".
void filtrermotpasse(QLineEdit* boite);

// The password prompt, laid over the main window's screen area (which it shields from the mouse
// while open) with its box at x 2265, y 1620 twips, scaled. Either button sets `niveauacces` from
// what was typed ("&OK") or to 0 ("&Annuler", Escape), closes the prompt, then runs accesgestion.
class motpasrep : public QWidget {
    Q_OBJECT
public:
    motpasrep(Programme& programme, int niveau);

protected:
    bool focusNextPrevChild(bool suivant) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void repondre(bool ok);

    Programme& programme_;
    int niveau_;
    bool repondu_ = false;
    QLineEdit* texte1_;
    QPushButton* commande1_[2];
};

// Opens the prompt for an entry that needs `niveau`, the focus in its text box.
void ouvrirmotpasrep(Programme& programme, int niveau);

}
