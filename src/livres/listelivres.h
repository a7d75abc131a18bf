// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The title list liste.liv supplied with the program: 53-byte records, the code (8) and the
// title (45), both padded with spaces. The import takes titles from it; the program never
// writes it (the data builder does).
namespace norva {

inline constexpr std::string_view nomliste = "liste.liv";
inline constexpr std::size_t tailleliste = 53;
// The titles a list can give: ten for each questionnaire the bank can hold. Only that many are
// read from a longer file.
inline constexpr std::size_t maxliste = 200000;

// A list record: code and title cut or padded with spaces.
std::string enregistrementliste(std::string_view code, std::string_view titre);

class ListeLivres {
public:
    // The list's bytes; only whole records count.
    explicit ListeLivres(std::string octets);
    // The list of the file at `chemin` (its first `maxliste` records), nothing when it is missing
    // or cannot be read.
    static std::optional<ListeLivres> charger(const std::string& chemin);

    // The 53-byte record whose code is `code` (padded or cut to 8), the first one when the
    // list holds it twice; letter case matters.
    std::optional<std::string> chercher(std::string_view code) const;
    std::size_t taille() const { return octets_.size() / tailleliste; }

private:
    std::string octets_;
    std::unordered_map<std::string, std::size_t> premiers_; // code -> first record
};

}
