// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmecomplet.h"

#include "core/mdi1.h"

#include "support/ecrans.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

namespace norva::tests {
namespace {

// Every named entry of the menu bar with whether it can be chosen.
std::map<std::string, bool> etatmenus(const Programme& programme)
{
    std::map<std::string, bool> etats;
    for (QAction* a : programme.fenetre().menuBar()->findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            etats[a->objectName().toStdString()] = a->isEnabled();
    return etats;
}

using MotPasseInexact = ProgrammeComplet;

// A refused password leaves every menu as it was, on the identification screen where the
// prompt was asked for.
TEST_F(MotPasseInexact, LeavesTheMenusExactlyAsTheyWere)
{
    droits("111111111000000", "MAITRE");
    demarrer();
    ASSERT_NE(ecran("Feuille1"), nullptr);
    const auto avant = etatmenus(*programme);
    EXPECT_FALSE(avant.at("Leçons"));
    EXPECT_FALSE(avant.at("couleur"));

    declencher("gestion(5)");
    QWidget* invite = ecran("motpasrep");
    ASSERT_NE(invite, nullptr);
    frapper(invite->findChild<QLineEdit*>("Texte1"), "FAUX");
    RepondeurScripte repondeur{Reponse::ok};
    QTest::mouseClick(invite->findChild<QPushButton*>("Commande1(0)"), Qt::LeftButton);
    nettoyer();

    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].texte, "Mot de passe inexact");
    EXPECT_EQ(etatmenus(*programme), avant);
    EXPECT_NE(ecran("Feuille1"), nullptr);
    EXPECT_EQ(ecran("parametre"), nullptr);
    tests::sauverecran(&programme->fenetre(), "motpasse-inexact-feuille1");
}

// On a menu kept for the manager, the teacher's own password is told apart from a typing slip.
TEST_F(MotPasseInexact, TheTeachersPasswordOnAManagersMenuIsToldWhatItAsksFor)
{
    const std::pair<const char*, const char*> cas[] = {
        {"MAITRE", "Ce menu demande le mot de passe du gestionnaire."},
        {"FAUX", "Mot de passe inexact"},
    };
    for (const auto& [tape, message] : cas) {
        SCOPED_TRACE(tape);
        droits("000020000000000", "MAITRE");
        demarrer();
        declencher("gestion(5)");
        QWidget* invite = ecran("motpasrep");
        ASSERT_NE(invite, nullptr);
        frapper(invite->findChild<QLineEdit*>("Texte1"), tape);
        RepondeurScripte repondeur{Reponse::ok};
        QTest::mouseClick(invite->findChild<QPushButton*>("Commande1(0)"), Qt::LeftButton);
        nettoyer();
        ASSERT_EQ(repondeur.boites().size(), 1u);
        EXPECT_EQ(repondeur.boites()[0].texte, QString::fromUtf8(message));
        EXPECT_EQ(ecran("parametre"), nullptr);
    }
}

}
}
