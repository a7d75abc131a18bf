// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

// The lesson editor's checks of a typed item, one rule set per activity. A refusal is the text
// the editor shows (Windows-1252, lines separated by CR LF), beginning with the item's
// designation: "L'item 3 " for A, B and C, "La phrase 3 " for D, F and G. E and H accept any text.
namespace norva {

// Refusal of item `numero` (1 to 20) typed for a lesson of activity `activite` (0 = A .. 7 = H),
// or nothing when the item is accepted.
std::optional<std::string> verifieritem(int activite, const std::string& item, int numero);

// An accepted statement of G as the editor writes it back: every "/" and "*" removed, no
// surrounding spaces, the letter after the first "." in lower case.
std::string itemtableau(const std::string& item);

}
