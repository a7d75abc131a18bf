// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmecomplet.h"

#include "core/mdi1.h"
#include "platform/cp1252.h"

#include "support/ecrans.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

namespace norva::tests {
namespace {


void parcourir(const QList<QAction*>& entrees, std::vector<std::string>& accessibles)
{
    for (QAction* a : entrees) {
        if (!a->isEnabled() || !a->isVisible() || a->isSeparator())
            continue;
        accessibles.push_back(a->objectName().toStdString());
        if (a->menu())
            parcourir(a->menu()->actions(), accessibles);
    }
}

// The entries a user can reach: enabled, under menus that are enabled too.
std::vector<std::string> accessibles(const Programme& programme)
{
    std::vector<std::string> liste;
    parcourir(programme.fenetre().menuBar()->actions(), liste);
    std::sort(liste.begin(), liste.end());
    return liste;
}

using PremiereUtilisation = ProgrammeComplet;

// Before the parameters are saved, the title and the first-use notice offer nothing but the
// way out and the publisher's notice: a management screen opened over them would skip the
// parameters and leave the program without a learners' folder.
TEST_F(PremiereUtilisation, NothingButTheParametersOpensUntilTheyAreSaved)
{
    premiereutilisation();
    demarrer({1024, 768}, false);
    const std::vector<std::string> permises{"info", "infor(0)", "quitte", "quitter(1)"};
    avancer(1);
    EXPECT_EQ(accessibles(*programme), permises) << "during the title";

    avancer(4000);
    ASSERT_TRUE(controle<QPushButton>("depart", "Commande1")->isVisible());
    EXPECT_EQ(accessibles(*programme), permises) << "on the first-use notice";

    QTest::mouseClick(controle<QPushButton>("depart", "Commande1"), Qt::LeftButton);
    nettoyer();
    ASSERT_NE(ecran("parametre"), nullptr);
    EXPECT_EQ(accessibles(*programme), permises) << "on the parameters of the first use";
    controle<QLineEdit>("parametre", "Texte1")->setText(versqstring(dossiereleves));
    QTest::mouseClick(controle<QPushButton>("parametre", "Commande1(0)"), Qt::LeftButton);
    nettoyer();

    ASSERT_NE(ecran("Feuille1"), nullptr);
    EXPECT_TRUE(dossier.existe("defaut"));
    EXPECT_EQ(programme->g.dossiereleves, dossiereleves);
    EXPECT_TRUE(entree("gestion(8)")->isEnabled());
    EXPECT_TRUE(entree("quitter(0)")->isEnabled());
}

TEST_F(PremiereUtilisation, NoLearnerFileIsWrittenWithoutALearnersFolder)
{
    demarrer();
    ASSERT_NE(ecran("Feuille1"), nullptr);
    programme->fenetre().fermerecran(ecrans::identification);
    nettoyer();
    programme->g.dossiereleves.clear();
    programme->ouvrirecran(ecrans::identification);
    nettoyer();
    QTest::mouseClick(controle<QPushButton>("Feuille1", "Commande3(0)"), Qt::LeftButton);
    for (auto [champ, texte] : {std::pair{0, "3"}, {1, "LOIC"}, {2, "MARTIN"}}) {
        QLineEdit* boite = controle<QLineEdit>("Feuille1", QString("élève(%1)").arg(champ));
        frapper(boite, texte);
        QTest::keyClick(boite, Qt::Key_Return);
    }
    QTest::mouseClick(controle<QPushButton>("Feuille1", "Commande1"), Qt::LeftButton);
    nettoyer();

    EXPECT_EQ(ecran("Feuille1"), nullptr) << "the identification needs a learners' folder";
    ASSERT_NE(ecran("parametre"), nullptr);
    EXPECT_EQ(programme->g.modegestion, -99);

    // A learner registered meanwhile would have had his file written in the program folder.
    EXPECT_TRUE(programme->g.fichiereleve.empty());
    EXPECT_FALSE(dossier.existe("NORV#03"));
}

}
}
