#pragma once
#include <QString>
#include <QStringList>

#include <vector>

namespace tests {

// The words of each text that the French spell checker (hunspell, fr_FR) does not know, the
// program's own words of tests/support/motsnorva.dic accepted: one list per text, in order, empty
// for a text spelt right. A missing hunspell or dictionary fails the test calling it.
std::vector<QStringList> motsinconnus(const QStringList& textes);

}
