// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/echangelivretit.h"

#include "livres/banqueformat.h"
#include "livres/codepage.h"

#include <algorithm>

namespace norva {
namespace {

// Builds 150-byte book list records from questionnaire records, cuts a list file back into such
// records, and turns each one into an index record. Both directions rely on the same offsets: code
// and title in the first 46 bytes, then the readers and the points. Text is converted to DOS bytes
// on the way out, and only the title is converted back on the way in.
constexpr std::size_t finlivre = 46;      // code and the 38 title characters the list keeps
constexpr std::size_t finpoints = 51;     // through the 24-bit sum of points
constexpr std::size_t decalagelecteurs = 46;
constexpr std::size_t decalagepoints = 48;
// A title cut for the list ends at its last space between these positions (1-based), or at
// the last one when it has none there.
constexpr std::size_t coupuremin = 10;
constexpr std::size_t coupuremax = 44;
constexpr int maxchiffre = 220;

unsigned long octet(std::string_view texte, std::size_t i) { return static_cast<unsigned char>(texte[i]); }

// Digits are written from byte 33 (0) up to 253 (220). Remainders never pass 219, so the limit
// acts only on the leading digits: 65535 readers give 297, lowered to 220.
char chiffre(unsigned long valeur) { return static_cast<char>(33 + std::min<unsigned long>(valeur, maxchiffre)); }

}

std::string enregistrementlivretit(std::string_view fiche)
{
    // One byte more than the list keeps is taken, because byte 47 tells whether the title runs on.
    std::string livre = versdos(ajuster(fiche.substr(0, std::min(fiche.size(), finlivre + 1)), finlivre + 1));
    if (livre[finlivre] != ' ') {
        std::size_t coupure = coupuremax;
        // The search goes backwards to keep as much title as possible. A cut at 44 is the last
        // that lets the three dots end at position 46.
        for (std::size_t p = coupuremax; p >= coupuremin; --p)
            if (livre[p - 1] == ' ') {
                coupure = p;
                break;
            }
        livre.replace(coupure - 1, std::string::npos, "...");
        // With a cut at position 30 the dots fill 30 to 32, and NUL bytes the rest.
        livre.resize(finlivre + 1, '\0');
    }
    livre.resize(finlivre);
    livre.resize(taillelivretit, '\0');
    return livre;
}

std::vector<std::string> enregistrementslivretit(std::string_view octets)
{
    std::vector<std::string> livres;
    for (std::size_t debut = 0; debut + finpoints <= octets.size(); debut += taillelivretit) {
        std::string livre(octets.substr(debut, taillelivretit));
        livre.resize(taillelivretit, '\0');
        livres.push_back(std::move(livre));
    }
    return livres;
}

std::string indexdepuislivretit(std::string_view enregistrement)
{
    std::string livre(enregistrement.substr(0, std::min(enregistrement.size(), finpoints)));
    livre.resize(finpoints, '\0');
    const unsigned long lecteurs = octet(livre, decalagelecteurs) + 256 * octet(livre, decalagelecteurs + 1);
    const unsigned long points = octet(livre, decalagepoints) + 256 * octet(livre, decalagepoints + 1) +
                                 65536 * octet(livre, decalagepoints + 2);

    std::string index = livre.substr(0, taillecode) + depuisdos(livre.substr(taillecode, finlivre - taillecode));
    index.resize(debutlecteurs, ' ');
    // 500 readers give the digits 2 and 60; 100 000 points give 2, 14 and 120.
    index += chiffre(lecteurs / 220);
    index += chiffre(lecteurs % 220);
    index += chiffre(points / 48400);
    index += chiffre(points % 48400 / 220);
    index += chiffre(points % 220);
    return index;
}

}
