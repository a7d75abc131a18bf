// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texte.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace norva {

// Trims, splits and reads numbers from text; the three public functions are independent, share no
// state and return values that own their data. Trimming and splitting treat only the space as
// blank, while number reading also drops tabs and newlines.
std::string sansespaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(' ') - debut + 1));
}

std::vector<std::string> termes(std::string_view item, std::size_t maximum)
{
    std::vector<std::string> liste;
    std::size_t i = 0;
    while (liste.size() < maximum) {
        i = item.find_first_not_of(' ', i);
        if (i == std::string_view::npos)
            break;
        // For the last term find gives npos; capping it at the size lets the next search start at
        // the end and stop the loop.
        const std::size_t fin = std::min(item.find(' ', i), item.size());
        liste.emplace_back(item.substr(i, fin - i));
        i = fin;
    }
    return liste;
}

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

}

double valeurnumerique(std::string_view texte)
{
    std::string t;
    // Blanks go even between digits, so "1 000" reads as 1000.
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(t),
                 [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t debutchiffres = i;
    while (i < t.size() && chiffre(t[i]))
        ++i;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && chiffre(t[i]);)
            ++i;
    // Without a digit, as in "-", "." or "+.", the value is 0.
    if (i == debutchiffres || (i == debutchiffres + 1 && t[debutchiffres] == '.'))
        return 0;
    std::string lu = t.substr(0, i);
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        // An exponent letter without digits is dropped: "12e+" gives 12.
        if (j < t.size() && chiffre(t[j])) {
            while (j < t.size() && chiffre(t[j]))
                ++j;
            // strtod does not know D, so "1.5D2" is rebuilt as "1.5e2", giving 150.
            lu += 'e' + t.substr(i + 1, j - i - 1);
        }
    }
    return std::strtod(lu.c_str(), nullptr);
}

}
