// SPDX-License-Identifier: GPL-3.0-or-later
#include "tousecrans.h"

#include "support/ecrans.h"

#include <QImage>

namespace norva::tests {
namespace {

// Compares two pictures of the window, one with the quit button and one without it, on six screens
// and under two colours. Each screen is reached through its named entry in etats() and visiter().
// The pixels near the corners must be the same in both pictures, and the one at the centre must
// differ.
class Quitter : public TousEcrans {};

// The quit picture is a rounded door: around its corners shows what lies under the button (the
// identification scenery, the earth of "Le pêcheur", the screen's colour), never a square of
// another colour.
TEST_F(Quitter, TheCornersOfTheQuitPictureShowWhatLiesUnderIt)
{
    struct Cas {
        const char* etat;
        const char* bouton;
    };
    const Cas cas[] = {{"feuille1-choix", "Image5(9)"}, {"feuille1-fiche", "Image5(9)"}, {"jumeaux", "Image5(0)"},
                       {"pecheur", "Image5(0)"},        {"avion", "Image5(0)"},          {"felicite", "Image5(0)"}};
    // A corner painted in one fixed colour could not match both of these where the screen's colour
    // lies beneath.
    for (std::uint32_t fond : {0xC0C000u, 0x808080u}) {
        couleur = fond;
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.etat) + " " + std::to_string(fond));
            const auto etat = std::find_if(etats().begin(), etats().end(),
                                           [&c](const Etat& e) { return std::string(e.nom) == c.etat; });
            ASSERT_NE(etat, etats().end());
            QWidget* ecran = visiter(*etat);
            ASSERT_NE(ecran, nullptr);
            QWidget* bouton = ecran->findChild<QWidget*>(c.bouton);
            ASSERT_NE(bouton, nullptr);
            ASSERT_TRUE(visible(bouton));
            QWidget& fenetre = programme->fenetre();
            const QImage avec = fenetre.grab().toImage();
            // Hiding the button uncovers what it was drawn over, at the same place in the same
            // window.
            bouton->hide();
            const QImage sans = fenetre.grab().toImage();
            bouton->show();
            const QRect place(bouton->mapTo(&fenetre, QPoint(0, 0)), bouton->size());
            for (const QPoint coin : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
                // One pixel inwards on both axes: for a button at (10, 20) of 50x40, the top left
                // is read at (11, 21) and the bottom right, (59, 59), at (58, 58).
                const QPoint dedans = coin + QPoint(coin.x() == place.left() ? 1 : -1, coin.y() == place.top() ? 1 : -1);
                // Grabbed pictures are in device pixels: at a ratio of 2, (11, 21) is read at (22,
                // 42).
                EXPECT_EQ(avec.pixelColor(dedans * avec.devicePixelRatio()), sans.pixelColor(dedans * sans.devicePixelRatio()))
                    << dedans.x() << "," << dedans.y();
            }
            // A button that draws nothing would pass the corner checks.
            EXPECT_NE(avec.pixelColor(place.center() * avec.devicePixelRatio()),
                      sans.pixelColor(place.center() * sans.devicePixelRatio()))
                << "the picture itself is drawn";
            if (fond == 0xC0C000u)
                sauverecran(&fenetre, QString("quitter-%1").arg(c.etat));
        }
    }
}

}
}
