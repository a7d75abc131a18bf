// SPDX-License-Identifier: GPL-3.0-or-later
#include "tousecrans.h"

#include "core/mdi1.h"
#include "platform/contraste.h"
#include "platform/surface.h"

#include "support/ecrans.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleOptionGroupBox>

#include <map>
#include <string>
#include <vector>

namespace norva::tests {
namespace {

// The six colours of "&Couleurs" with their names, &HBBGGRR.
const std::pair<const char*, std::uint32_t> couleurs[] = {{"bleu", 0xC0C000},  {"gris", 0xC0C0C0},
                                                          {"grisfonce", 0x808080}, {"blanc", 0xFFFFFF},
                                                          {"violet", 0x800080}, {"turquoise", 0x808000}};

// Where the text of a control lies, in the control's own coordinates: a group box's caption,
// a label's whole box.
QRect zonetexte(QWidget* w)
{
    if (auto* cadre = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(cadre);
        option.text = cadre->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return cadre->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, cadre);
    }
    return w->rect();
}

// The colour most of the box shows, and among the others the one that stands out most from it:
// the background behind a text and the text itself.
std::pair<std::uint32_t, std::uint32_t> fondettexte(const QImage& image)
{
    std::map<std::uint32_t, int> compte;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++compte[depuisqcolor(image.pixelColor(x, y))];
    std::uint32_t fond = 0;
    int plus = -1;
    for (const auto& [couleur, n] : compte)
        if (n > plus) {
            plus = n;
            fond = couleur;
        }
    std::uint32_t texte = fond;
    for (const auto& [couleur, n] : compte)
        if (rapportcontraste(couleur, fond) > rapportcontraste(texte, fond))
            texte = couleur;
    return {fond, texte};
}

class Couleurs : public TousEcrans, public ::testing::WithParamInterface<std::pair<const char*, std::uint32_t>> {};

// Every text stays readable on each colour of "&Couleurs": a contrast of 4.5 : 1 at the least
// between its letters and what lies behind them.
TEST_P(Couleurs, EveryTextStandsOutFromItsBackground)
{
    couleur = GetParam().second;
    for (const Etat& etat : etats()) {
        SCOPED_TRACE(etat.nom);
        QWidget* ecran = visiter(etat);
        ASSERT_NE(ecran, nullptr);
        const QImage vue = programme->fenetre().grab().toImage();
        const qreal ratio = vue.devicePixelRatio();
        for (QWidget* w : textes(ecran)) {
            const QRect zone(w->mapTo(&programme->fenetre(), zonetexte(w).topLeft()), zonetexte(w).size());
            const auto [fond, texte] = fondettexte(vue.copy(QRect(zone.topLeft() * ratio, zone.size() * ratio)));
            EXPECT_GE(rapportcontraste(fond, texte), contrasteminimal)
                << nom(w) << " « " << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                               : qobject_cast<QGroupBox*>(w)->title())
                                          .toStdString()
                << " » " << std::hex << texte << " on " << fond;
        }
        // The "Continue" caption printed over the picture of an activity's button.
        QWidget* continuer = ecran->findChild<QWidget*>("Image5(1)");
        if (continuer && visible(continuer) && ecran->inherits("norva::CadreActivite")) {
            const double e = g().echelle;
            const QRect legende(continuer->mapTo(&programme->fenetre(), QPoint(continuer->width() / 4, qRound(44 * e))),
                                QSize(continuer->width() / 2, qRound(12 * e)));
            const auto [fond, texte] = fondettexte(vue.copy(QRect(legende.topLeft() * ratio, legende.size() * ratio)));
            EXPECT_GE(rapportcontraste(fond, texte), contrasteminimal) << "Continue " << std::hex << texte << " on " << fond;
        }
        sauverecran(&programme->fenetre(), QString("couleur-%1-%2").arg(etat.nom, GetParam().first));
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, Couleurs, ::testing::ValuesIn(couleurs),
                         [](const auto& info) { return std::string(info.param.first); });

}
}
