#include "programmecomplet.h"

#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/surface.h"
#include "platform/polices.h"

#include "support/ecrans.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace norva::tests {
namespace {

using Boites = ProgrammeComplet;

// The day summary a class sees at the end of the day, in the program's look: the screens' font
// at the size of their texts on this screen, on a ground of its own ringed with a border that
// both stand out from the learner's colour behind it, whatever that colour.
TEST_F(Boites, TheDaySummaryTakesTheProgramsLookAndStandsOutFromTheScreen)
{
    demarrer({1024, 768});
    for (std::uint32_t couleur : {0x800080u, 0xC0C000u, 0xFFFFFFu, 0x808080u}) {
        SCOPED_TRACE(couleur);
        g().couleurfond = static_cast<int>(couleur);
        g().leconsjour = 3;
        g().pointsjour = 46;
        BoitesReelles reelles;
        QString titre, texte, famille;
        double points = 0;
        QColor bord, fond;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            QApplication::processEvents();
            titre = boite->windowTitle();
            texte = boite->text();
            famille = boite->font().family();
            points = boite->font().pointSizeF();
            const QImage vue = boite->grab().toImage();
            bord = vue.pixelColor(1, vue.height() / 2);
            fond = vue.pixelColor(vue.width() / 2, 8 * vue.devicePixelRatio());
            sauverecran(boite, QString("boite-bilan-%1-1024x768").arg(couleur, 6, 16, QChar('0')));
            QTest::keyClick(boite, Qt::Key_Return);
        });
        programme->bilanjour(g());
        EXPECT_EQ(titre, "BILAN");
        EXPECT_EQ(texte, QString::fromUtf8("Aujourd'hui, tu as terminé 3 leçons.\n\nTu as obtenu 76 sur 100."));
        EXPECT_EQ(famille, police(versqstring(g().policeactivites), 12).family());
        EXPECT_DOUBLE_EQ(points, 12 * 1.6);
        const std::uint32_t ecran = couleur;
        EXPECT_GE(std::max(rapportcontraste(depuisqcolor(bord), ecran), rapportcontraste(depuisqcolor(fond), ecran)), 3.0)
            << "the box's edge shows on the screen";
        EXPECT_GE(rapportcontraste(depuisqcolor(bord), depuisqcolor(fond)), 3.0) << "the border shows on the ground";
        EXPECT_NE(depuisqcolor(fond), ecran) << "the box has a ground of its own";
    }
}

}
}
