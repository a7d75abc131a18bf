// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lecteurtexte.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace norva {

// Walks a text held whole in memory with one cursor, position_, shared by all the reads, so fields
// and lines are asked for in file order. The const helpers turn one position into another without
// moving the cursor. A read works on local indexes and stores the cursor only on success, so after
// a failure the same place can be read as another kind.
LecteurTexte::LecteurTexte(std::string octets) : octets_(std::move(octets)) {}

bool LecteurTexte::fin() const { return position_ >= octets_.size(); }

// Indexes octets_ unchecked: callers first test the position against the size.
bool LecteurTexte::delimiteur(std::size_t position) const
{
    const char c = octets_[position];
    return c == ',' || c == '\r' || c == '\n';
}

std::size_t LecteurTexte::apresespaces(std::size_t position) const
{
    while (position < octets_.size() && octets_[position] == ' ')
        ++position;
    return position;
}

std::size_t LecteurTexte::apresdelimiteur(std::size_t position) const
{
    if (position >= octets_.size() || !delimiteur(position))
        return position;
    // Without this pair step, the LF left behind would read as an extra empty field or line.
    if (octets_[position] == '\r' && position + 1 < octets_.size() && octets_[position + 1] == '\n')
        return position + 2;
    return position + 1;
}

bool LecteurTexte::champtexte(std::string& texte)
{
    const std::size_t debut = apresespaces(position_);
    if (debut >= octets_.size())
        return false;
    std::size_t premier = debut;
    std::size_t dernier;
    std::size_t suite;
    if (octets_[debut] == '"') {
        premier = debut + 1;
        // With no closing quote, find gives npos, which min brings back to the end of the text.
        dernier = std::min(octets_.find('"', premier), octets_.size());
        suite = std::min(dernier + 1, octets_.size());
        while (suite < octets_.size() && !delimiteur(suite))
            ++suite;
    } else {
        dernier = debut;
        while (dernier < octets_.size() && !delimiteur(dernier))
            ++dernier;
        suite = dernier;
    }
    texte = octets_.substr(premier, dernier - premier);
    position_ = apresdelimiteur(suite);
    return true;
}

bool LecteurTexte::champnombre(long long minimum, long long maximum, long long& valeur)
{
    const std::size_t debut = apresespaces(position_);
    std::size_t p = debut;
    const bool negatif = p < octets_.size() && octets_[p] == '-';
    if (p < octets_.size() && (octets_[p] == '-' || octets_[p] == '+'))
        ++p;
    const std::size_t chiffres = p;
    long long lu = 0;
    while (p < octets_.size() && octets_[p] >= '0' && octets_[p] <= '9') {
        lu = lu * 10 + (octets_[p] - '0');
        // Stops long digit runs before lu overflows, yet lets -32768 through: 32768 is 32767 + 1,
        // and is negated before the range test.
        if (lu > maximum + 1)
            return false;
        ++p;
    }
    if (p == chiffres)
        return false;
    if (p < octets_.size() && octets_[p] != ' ' && !delimiteur(p))
        return false;
    if (negatif)
        lu = -lu;
    if (lu < minimum || lu > maximum)
        return false;
    valeur = lu;
    // After "12 , 7" the cursor is past the comma; after "12 34" it is on the 3.
    position_ = apresdelimiteur(apresespaces(p));
    return true;
}

bool LecteurTexte::champentier(int& valeur)
{
    long long lu;
    if (!champnombre(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), lu))
        return false;
    valeur = static_cast<int>(lu);
    return true;
}

bool LecteurTexte::champentier32(std::int32_t& valeur)
{
    long long lu;
    if (!champnombre(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), lu))
        return false;
    valeur = static_cast<std::int32_t>(lu);
    return true;
}

bool LecteurTexte::ligne(std::string& texte)
{
    if (fin())
        return false;
    std::size_t finligne = position_;
    while (finligne < octets_.size() && octets_[finligne] != '\r' && octets_[finligne] != '\n')
        ++finligne;
    // A break right at the cursor gives an empty text and still succeeds.
    texte = octets_.substr(position_, finligne - position_);
    position_ = apresdelimiteur(finligne);
    return true;
}

std::string texteentier(long long valeur)
{
    // champnombre skips both spaces, so a value within its bounds reads back unchanged.
    return (valeur < 0 ? "" : " ") + std::to_string(valeur) + " ";
}

}
