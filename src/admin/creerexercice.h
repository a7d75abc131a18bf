// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "admin/creerexerciceregles.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace norva {

class BoiteItem;
class Minuterie;
class Programme;

// The lesson editor: the teacher chooses a lesson of the activity in `activite`, rewrites its
// items five at a time, and each page is checked item by item before the whole lesson is written
// back into the lesson bank. A failed write is offered again until it succeeds or the teacher
// gives up; the typed items then stay on screen. Leaving leads to the identification screen.
class creerexercice : public QWidget {
    Q_OBJECT
public:
    creerexercice(Programme& programme, QWidget* zone);

    // Layout, caption and menus; the lesson choice shows on the timer's first tick.
    void charger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void montrerchoix();
    void afficherchoisie();
    void choisir();
    void montrerpage(int premier);
    void toucheitem(int i, int touche);
    bool examineritem(int i);
    bool enregistrerpage();
    bool enregistrerlecon();
    void paginer(int pas);
    void enregistreretquitter();
    void quitter();
    void montrerconsignes();
    void montrerrefus(const std::string& refus);
    Page page() const;

    Programme& programme_;
    int premier_ = 1;
    // The lesson's bytes as read or last saved: a save finding others on the disk asks first.
    std::string ouverte_;
    std::array<QLabel*, 3> etiquette2_{};
    QLabel* etiquette6_;
    QComboBox* liste1_;
    QPushButton* commande1_;
    std::array<QGroupBox*, itemsparpage> cadre1_{};
    std::array<BoiteItem*, itemsparpage> texte2_{};
    QLabel* etiquette7_;
    std::array<QPushButton*, 6> commande3_{};
    Minuterie* minuterie1_;
};

}
