// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filtresaisie.h"

#include <QLineEdit>

namespace norva {

// Applies a per-character rule through a validator that rewrites the text it is given instead of
// refusing it.
FiltreSaisie::FiltreSaisie(Regle garder, QObject* parent) : QValidator(parent), garder_(std::move(garder)) {}

QValidator::State FiltreSaisie::validate(QString& texte, int& curseur) const
{
    QString garde;
    int curseurgarde = 0;
    for (int i = 0; i < texte.size(); ++i) {
        const QChar c = garder_(texte[i], static_cast<int>(garde.size()));
        if (c.isNull())
            continue;
        garde += c;
        // Only kept characters before the cursor count: "a1b2" with the cursor at 3 becomes "12"
        // with it at 1.
        if (i < curseur)
            ++curseurgarde;
    }
    texte = garde;
    curseur = curseurgarde;
    return Acceptable;
}

void filtrersaisie(QLineEdit* boite, FiltreSaisie::Regle garder)
{
    // setValidator does not take ownership, so the box is made the parent.
    boite->setValidator(new FiltreSaisie(std::move(garder), boite));
}

QChar chiffreseul(QChar c, int) { return c >= '0' && c <= '9' ? c : QChar(); }

}
