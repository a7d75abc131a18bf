// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Bringing a new version's lessons and sequences into a school's banks. Each bank is cut into
// units (a lesson, a sequence); a unit the school left as it was delivered takes the new
// version's bytes, a unit the school changed keeps the school's. Whether a unit was changed is
// told by the copy of the bank the folder was last made from (empty when there is none: then
// every unit holding anything counts as the school's).
namespace norva::installation {

// A run of bytes, offset from 0.
struct Plage {
    long debut;
    long longueur;
};
// The bytes of one unit: one run for a lesson, a title slot and a record for a sequence.
using Unite = std::vector<Plage>;

// The new version's bank with every unit the school changed taken from the school's bank.
std::string fusionner(const std::string& origine, const std::string& ecole, const std::string& nouvelle,
                      const std::vector<Unite>& unites);

// Every stored lesson of LECONS.LEC once (lessons shared by several activities are one unit).
const std::vector<Unite>& uniteslecons();
// Sequences 1 to 32 of SEQUENCE.LEC: title slot and record together.
const std::vector<Unite>& unitessequences();

}
