// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The checks of the questionnaire editor, and how an item slot is shown in its boxes and made
// again from them. Texts are Windows-1252 bytes.
namespace norva {

// A school level as typed: blank gives 0; a text that does not start with a digit, or whose
// value rounded exceeds 12, gives none.
std::optional<int> niveausaisi(std::string_view texte);

// The texts of an item slot for the question box and the four answer boxes: the segments
// between backslashes, trimmed, empty ones skipped, at most five.
std::vector<std::string> champsitem(std::string_view slot);

// What the question box and the four answer boxes give.
struct ItemSaisi {
    enum class Issue {
        pret,      // `item` is the slot's text
        sansquestion, // empty question: the slot keeps what it held
        reponsemanquante, // `boite` (5 to 7) is the first empty one of the three first answers
        troplong,  // longer than a slot
    };
    Issue issue = Issue::pret;
    int boite = 0;
    std::string item;
};
// Boxes 4 (question) to 8 (answers). Line breaks become spaces and a backslash, which would
// split the item, becomes "/".
ItemSaisi itemsaisi(const std::array<std::string, 5>& boites);

}
