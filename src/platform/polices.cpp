// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polices.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace norva {
namespace {

struct Jumelle {
    const char* nom;
    const char* famille;
    QFont::Weight poids;
};

// "Md" is the medium AvantGarde, heavier than the book face: URW Gothic's Demi stands for it.
const Jumelle jumelles[] = {
    {"AvantGarde Md Bt", "URW Gothic", QFont::DemiBold},
    {"AvantGarde Bk Bt", "URW Gothic", QFont::Normal},
    {"Arial", "Liberation Sans", QFont::Normal},
    {"MS Sans Serif", "Liberation Sans", QFont::Normal},
    {"Times New Roman", "Liberation Serif", QFont::Normal},
};

const Jumelle* jumelle(const QString& nom)
{
    for (const auto& j : jumelles)
        if (nom.compare(QLatin1String(j.nom), Qt::CaseInsensitive) == 0)
            return &j;
    return nullptr;
}

// The twin must also have a face as heavy as the one it replaces, or the text would change look.
bool jumelleinstallee(const Jumelle& j)
{
    const QString famille = QLatin1String(j.famille);
    if (!QFontDatabase::hasFamily(famille))
        return false;
    const auto styles = QFontDatabase::styles(famille);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& style) { return QFontDatabase::weight(famille, style) >= j.poids; });
}

}

bool policedisponible(const QString& nom)
{
    if (QFontDatabase::hasFamily(nom))
        return true;
    const Jumelle* j = jumelle(nom);
    return j && jumelleinstallee(*j);
}

QFont police(const QString& nom, double points, bool gras)
{
    QFont resultat(nom);
    QFont::Weight poids = QFont::Normal;
    if (const Jumelle* j = jumelle(nom); j && !QFontDatabase::hasFamily(nom) && jumelleinstallee(*j)) {
        resultat.setFamily(QLatin1String(j->famille));
        poids = j->poids;
    }
    resultat.setWeight(gras ? std::max(poids, QFont::Bold) : poids);
    resultat.setPointSizeF(points);
    return resultat;
}

}
