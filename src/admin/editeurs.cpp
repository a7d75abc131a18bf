// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/editeurs.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "platform/polices.h"

#include <QLabel>
#include <QPushButton>

namespace norva {

// Gives the editor screens a common opening and common controls. ouvrirediteur records the
// screen's code, scales and places it, then turns off the window's menus and its quit command;
// nothing here turns them on again. The label and button makers take their font from
// policeediteur, so a change there reaches both kinds. What they create belongs to the screen
// passed as parent, which deletes it with itself.
void ouvrirediteur(Programme& programme, QWidget* ecran, int formeactive, const QString& titre)
{
    constexpr std::uint32_t fondediteurs = 0x808000;
    Module11& g = programme.g;
    g.formeactive = formeactive;
    mettreaechelle(ecran, g.echelle);
    peindrefond(ecran, fondediteurs);
    placerecran(ecran);

    MDI1& fenetre = programme.fenetre();
    fenetre.activermenus(false);
    fenetre.activerquitte(false);
    fenetre.definirtitre(titre);
}

QFont policeediteur(double points, bool gras) { return police("MS Sans Serif", points, gras); }

QLabel* etiquetteediteur(QWidget* ecran, const QString& nom, const QRect& place, double points, bool gras)
{
    auto* e = new QLabel(ecran);
    e->setObjectName(nom);
    e->setGeometry(place);
    e->setFont(policeediteur(points, gras));
    e->setStyleSheet("color: white;");
    return e;
}

QPushButton* boutonediteur(QWidget* ecran, const QString& nom, const QString& legende, const QRect& place,
                           double points)
{
    auto* b = new QPushButton(legende, ecran);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(policeediteur(points));
    b->setAutoDefault(true);
    return b;
}

}
