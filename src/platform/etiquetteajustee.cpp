// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/etiquetteajustee.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace norva {
namespace {

// Measures the label's text line by line in a trial font and shrinks that font until the widest
// line fits between the margins. The label itself is changed once, at the end.
int lignelapluslarge(const QLabel* etiquette, const QFont& police)
{
    const QFontMetrics mesure(police);
    int largeur = 0;
    for (const QString& ligne : etiquette->text().split(QRegularExpression("\r\n|\n")))
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne.trimmed()));
    return largeur;
}

}

void ajusterpolice(QLabel* etiquette)
{
    QFont police = etiquette->font();
    // A font sized in pixels reports -1 points: there is no point size to reduce, so the label is
    // left alone.
    if (police.pointSizeF() <= 0)
        return;
    const double minimum = police.pointSizeF() * 0.7;
    const int place = etiquette->contentsRect().width() - 2 * etiquette->margin();
    while (lignelapluslarge(etiquette, police) > place && police.pointSizeF() - 0.1 >= minimum)
        police.setPointSizeF(police.pointSizeF() - 0.1);
    etiquette->setFont(police);
}

}
