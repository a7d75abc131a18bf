// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/listelivres.h"

#include "livres/banqueformat.h"
#include "platform/fichiers.h"

#include <algorithm>

namespace norva {

// Builds and searches the fixed-size records of the title list. The constructor indexes each code
// by its byte offset, and chercher pads or cuts the code it is given in the same way before
// looking it up, then returns a copy of the record.
std::string enregistrementliste(std::string_view code, std::string_view titre)
{
    return ajuster(code, taillecode) + ajuster(titre, tailletitre);
}

ListeLivres::ListeLivres(std::string octets) : octets_(std::move(octets))
{
    // 110 bytes keep 106, two records; thus every indexed offset has a full record behind it.
    octets_.resize(octets_.size() - octets_.size() % tailleliste);
    // Only a code at a record start counts, and the first record of a code wins.
    for (std::size_t debut = 0; debut < octets_.size(); debut += tailleliste)
        premiers_.try_emplace(octets_.substr(debut, taillecode), debut);
}

std::optional<ListeLivres> ListeLivres::charger(const std::string& chemin)
{
    auto octets = fichiers::lire(chemin, maxliste * tailleliste);
    if (!octets)
        return std::nullopt;
    octets->resize(std::min(octets->size(), maxliste * tailleliste));
    return ListeLivres(std::move(*octets));
}

std::optional<std::string> ListeLivres::chercher(std::string_view code) const
{
    const auto trouve = premiers_.find(ajuster(code, taillecode));
    if (trouve == premiers_.end())
        return std::nullopt;
    return octets_.substr(trouve->second, tailleliste);
}

}
