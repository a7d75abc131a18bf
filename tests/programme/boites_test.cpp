// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmecomplet.h"

#include "core/mdi1.h"

#include "platform/contraste.h"
#include "platform/messages.h"
#include "platform/cp1252.h"
#include "platform/surface.h"
#include "platform/polices.h"

#include "support/ecrans.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QLabel>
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
    // The values are &HBBGGRR, so 0xC0C000 is blue and green without red. They run from a dark
    // violet through mid-grey to white, to try the box on dark and light grounds alike.
    for (std::uint32_t couleur : {0x800080u, 0xC0C000u, 0xFFFFFFu, 0x808080u}) {
        SCOPED_TRACE(couleur);
        g().couleurfond = static_cast<int>(couleur);
        g().leconsjour = 3;
        g().pointsjour = 46;
        BoitesReelles reelles;
        QString titre, texte, famille;
        double points = 0;
        QColor bord, fond;
        // The call that opens the box blocks until the box closes, so the timer is set first and
        // fires inside the box's own event loop. It copies what the checks need into the locals
        // outside, then presses Return; without that key the test would hang.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            // Pending layout and paint events must run before the box is measured and grabbed.
            QApplication::processEvents();
            titre = boite->windowTitle();
            texte = boite->text();
            famille = boite->font().family();
            points = boite->font().pointSizeF();
            const QImage vue = boite->grab().toImage();
            // Pixels are read in the grabbed image, not in widget coordinates. One pixel in from
            // the left, at mid-height, lies on the border; the ground is taken near the top at
            // mid-width, with the offset of 8 scaled by the device pixel ratio.
            bord = vue.pixelColor(1, vue.height() / 2);
            fond = vue.pixelColor(vue.width() / 2, 8 * vue.devicePixelRatio());
            sauverecran(boite, QString("boite-bilan-%1-1024x768").arg(couleur, 6, 16, QChar('0')));
            QTest::keyClick(boite, Qt::Key_Return);
        });
        programme->bilanjour(g());
        EXPECT_EQ(titre, "BILAN");
        EXPECT_EQ(texte, QString::fromUtf8("Aujourd'hui, tu as terminé 3 leçons.\n\nTu as obtenu 76 sur 100."));
        EXPECT_EQ(famille, police(versqstring(g().policeactivites), 12).family());
        // 1024 by 768 is 1.6 times 640 by 480, so a 12-point text is expected at 19.2 points.
        EXPECT_DOUBLE_EQ(points, 12 * 1.6);
        const std::uint32_t ecran = couleur;
        // One of the two is enough: a border close to the screen's colour is accepted if the
        // ground inside it stands out, and the reverse.
        EXPECT_GE(std::max(rapportcontraste(depuisqcolor(bord), ecran), rapportcontraste(depuisqcolor(fond), ecran)), 3.0)
            << "the box's edge shows on the screen";
        EXPECT_GE(rapportcontraste(depuisqcolor(bord), depuisqcolor(fond)), 3.0) << "the border shows on the ground";
        EXPECT_NE(depuisqcolor(fond), ecran) << "the box has a ground of its own";
    }
}

// A long help text wraps inside its box, and the box lies inside the window, on the school's
// small screen as on a large one.
TEST_F(Boites, ALongTextWrapsInsideABoxInsideTheWindow)
{
    // The first text has several paragraphs split by hard line breaks, the second is one short
    // sentence, so both tall and small boxes are tried.
    const char* const textes[] = {
        "Pour choisir une inscription, la pointer avec la souris ou la placer dans la fenêtre et appuyer sur la "
        "barre d'espacement.\r\n\r\nPour annuler une inscription déjà choisie, la sélectionner une seconde "
        "fois.\r\n\r\nOn peut effectuer plusieurs choix.",
        "Placer le plus petit des deux nombres à gauche."};
    for (QSize taille : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)})
    for (const char* utf8 : textes) {
        const QString texte = QString::fromUtf8(utf8);
        SCOPED_TRACE(std::to_string(taille.width()) + " " + utf8);
        demarrer(taille);
        BoitesReelles reelles;
        QRect place, fenetre;
        // Starts false so that a box or label that is not found fails the check after the box has
        // closed.
        bool tient = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            QApplication::processEvents();
            place = boite->frameGeometry();
            fenetre = programme->fenetre().frameGeometry();
            // This is the object name Qt itself gives the text label of a message box.
            auto* etiquette = boite->findChild<QLabel*>("qt_msgbox_label");
            // heightForWidth gives the height the text needs once wrapped at the label's present
            // width; more than the label has means lines are cut off.
            tient = etiquette && etiquette->heightForWidth(etiquette->contentsRect().width())
                                     <= etiquette->contentsRect().height();
            // The text's length in the file name keeps the pictures of the two texts apart.
            sauverecran(boite, QString("boite-%1-%2x%3").arg(texte.size()).arg(taille.width()).arg(taille.height()));
            QTest::keyClick(boite, Qt::Key_Return);
        });
        boitemessage(texte, "Message", Icone::information);
        EXPECT_LE(place.width(), fenetre.width());
        EXPECT_TRUE(tient) << "the text wraps inside its label";
    }
}

}
}
