#include "programmecomplet.h"

#include "platform/cp1252.h"
#include "platform/polices.h"

#include "support/ecrans.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace norva::tests {
namespace {

using Boites = ProgrammeComplet;

// The day summary a class sees at the end of the day, in the program's look: the learner's
// colour, the screens' font at the size of their texts on this screen.
TEST_F(Boites, TheDaySummaryTakesTheProgramsLook)
{
    demarrer({1024, 768});
    g().couleurfond = 0x800080;
    g().leconsjour = 3;
    g().pointsjour = 46;
    BoitesReelles reelles;
    QString titre, texte, famille;
    double points = 0;
    QColor fond;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        QApplication::processEvents();
        titre = boite->windowTitle();
        texte = boite->text();
        famille = boite->font().family();
        points = boite->font().pointSizeF();
        const QImage vue = boite->grab().toImage();
        fond = vue.pixelColor(2, vue.height() / 2);
        sauverecran(boite, "boite-bilan-violet-1024x768");
        QTest::keyClick(boite, Qt::Key_Return);
    });
    programme->bilanjour(g());
    EXPECT_EQ(titre, "BILAN");
    EXPECT_EQ(texte, QString::fromUtf8("Aujourd'hui, tu as terminé 3 leçons.\n\nTu as obtenu 76 sur 100."));
    EXPECT_EQ(famille, police(versqstring(g().policeactivites), 12).family());
    EXPECT_DOUBLE_EQ(points, 12 * 1.6);
    EXPECT_EQ(fond, QColor(0x80, 0x00, 0x80));
}

}
}
