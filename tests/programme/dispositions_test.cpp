// SPDX-License-Identifier: GPL-3.0-or-later
#include "tousecrans.h"

#include "core/mdi1.h"

#include "support/ecrans.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace norva::tests {
namespace {

const QSize tailles[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}};

bool interieurdefilement(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p))
            return true;
    return false;
}

class Dispositions : public TousEcrans, public ::testing::WithParamInterface<QSize> {};

// Every control lies wholly in the area under the menu bar, every label holds its text, and the
// band under a screen shorter than the window is in the screen's own background.
TEST_P(Dispositions, EveryControlIsInsideTheWindowAndEveryTextInsideItsLabel)
{
    taille = GetParam();
    const QString dimensions = QString("%1x%2").arg(taille.width()).arg(taille.height());
    for (const Etat& etat : etats()) {
        if (!etat.immobile)
            continue;
        SCOPED_TRACE(etat.nom);
        QWidget* ecran = visiter(etat);
        ASSERT_NE(ecran, nullptr);
        QWidget* zone = programme->fenetre().zoneecrans();
        ASSERT_EQ(zone->size(), taille - QSize(0, programme->fenetre().menuWidget()->height()));
        for (QWidget* w : ecran->findChildren<QWidget*>()) {
            // Inside a scroll area, what lies beyond its edge is scrolled to, never cut; the
            // unnamed parts Qt builds inside a control (a list's popup) follow their control.
            if (!visible(w) || w->size().isEmpty() || interieurdefilement(w) || w->objectName().isEmpty())
                continue;
            const QRect place(w->mapTo(zone, QPoint(0, 0)), w->size());
            // A control kept wholly out of sight on purpose (a focus holder) shows nothing.
            if (!zone->rect().intersects(place))
                continue;
            EXPECT_TRUE(zone->rect().contains(place)) << nom(w) << " " << place.x() << "," << place.y() << " "
                                                      << place.width() << "x" << place.height();
        }
        for (QWidget* w : textes(ecran)) {
            auto* etiquette = qobject_cast<QLabel*>(w);
            if (!etiquette)
                continue;
            const QRect interieur = etiquette->contentsRect();
            if (etiquette->wordWrap()) {
                EXPECT_LE(etiquette->heightForWidth(interieur.width()), interieur.height() + etiquette->margin() * 2)
                    << nom(w) << " « " << etiquette->text().toStdString() << " »";
            } else {
                for (const QString& ligne : etiquette->text().split(QRegularExpression("\r\n|\n")))
                    EXPECT_LE(etiquette->fontMetrics().horizontalAdvance(ligne), interieur.width())
                        << nom(w) << " « " << ligne.toStdString() << " »";
            }
        }
        const QRect place(ecran->mapTo(zone, QPoint(0, 0)), ecran->size());
        if (place.bottom() + 2 < zone->height() && ecran->objectName() != "motpasrep") {
            const QImage vue = programme->fenetre().grab().toImage();
            const QPoint dessous = zone->mapTo(&programme->fenetre(), QPoint(place.center().x(), place.bottom() + 2));
            EXPECT_EQ(vue.pixelColor(dessous), ecran->palette().color(QPalette::Window))
                << "the band under the screen " << place.y() << "+" << place.height() << " in " << zone->height();
        }
        if (taille == QSize(1024, 768) || taille == QSize(640, 480))
            sauverecran(&programme->fenetre(), QString("ecran-%1-%2").arg(etat.nom, dimensions));
    }
}

INSTANTIATE_TEST_SUITE_P(Tailles, Dispositions, ::testing::ValuesIn(tailles),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence 640x480.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}
}
