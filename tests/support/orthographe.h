// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <string>
#include <vector>

namespace tests {

// A text and where it comes from (file:line).
struct Texte {
    std::string lieu;
    QString contenu;
};

// Fails the calling test once for each word of the texts that the French spell checker
// (hunspell, fr_FR) does not know, naming the place, the word and the text; the program's own
// words of tests/support/motsnorva.dic are accepted. A missing hunspell or dictionary fails it too.
void sansfautes(const std::vector<Texte>& textes);

}
