// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QValidator>

#include <functional>

class QLineEdit;

namespace norva {

// What a box keeps of each character, whatever way the text arrives: typed, pasted with the keys
// or the middle button, dropped. `garder` gives the character to keep (possibly changed, e.g.
// upper-cased) or a null QChar to drop it; `position` is where it lands in the kept text.
class FiltreSaisie : public QValidator {
public:
    using Regle = std::function<QChar(QChar c, int position)>;

    FiltreSaisie(Regle garder, QObject* parent);

    State validate(QString& texte, int& curseur) const override;

private:
    Regle garder_;
};

void filtrersaisie(QLineEdit* boite, FiltreSaisie::Regle garder);

// The rule of the boxes that take a number: digits only.
QChar chiffreseul(QChar c, int position);

}
