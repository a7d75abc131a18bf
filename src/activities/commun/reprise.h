// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <cstddef>
#include <optional>

// The saved state of an interrupted lesson comes back from the learner file, which may be
// damaged or written by hand: any 16-bit number, any text. Before an activity screen plays it,
// the frame brings it within what the activity itself could have saved, so that every index
// drawn from it stays inside the screen's pictures and items and the lesson can still end.
namespace norva {

// What an activity's lesson can have reached when it is left unfinished. A counter the activity
// does not use has no bound and is left as it was read (files of other versions may hold
// anything there).
struct BornesReprise {
    std::optional<int> itemcourant;           // highest value in use (0 = none yet)
    std::optional<int> progreslecon;          // progress of a complete lesson
    std::optional<std::size_t> historiqueitems; // longest history the draws keep
    std::optional<std::size_t> imagesplacees; // longest text of pictures placed or items used
};

// The draws of A and B keep 14 codes and add one.
inline constexpr std::size_t historiquetirages = 15;

// Brings the bounded counters within 0 and their bound and the texts to their length, and the
// counters every lesson's score is made of within their range: points 0 to 10, answers,
// questions, characters and reading time not negative.
void bornerreprise(ProgresLecon& progres, const BornesReprise& bornes);

}
