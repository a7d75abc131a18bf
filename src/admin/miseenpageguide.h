// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How the guide is laid out on paper, in twips: lines broken at the width, "_" lines closing a
// page, blank lines kept off the bottom and the top of pages, tab stops, page numbers from the
// second page on. Texts are Windows-1252 bytes with CR LF line ends.
namespace norva {

inline constexpr double margeguide = 1500;     // left edge of every line
inline constexpr double hautguide = 900;       // first line of every page
inline constexpr double pasguide = 240;        // from one line to the next
inline constexpr double premiertaquet = 1200;  // tab stops at 1500 + 1200 (k + 1)

// One text to print: on page `page` (from 1) with its top-left corner at (x, y).
struct Morceau {
    int page;
    double x;
    double y;
    std::string texte;
};

// The printed width of a text with the printer's font, in twips.
using Mesure = std::function<double(const std::string& texte)>;

struct Guideimprime {
    std::vector<Morceau> morceaux; // in printing order, page after page
    int pages = 1;                 // pages of the document, blank ones included
};

// Lays out the whole text on pages of the given printable size. A word or a line wider than the
// line on its own is printed whole; a text ending without CR LF prints its last line as it is.
// Page numbers (" 2", " 3"...) are pieces of their own, centred near the bottom.
Guideimprime mettreenpage(const std::string& texte, double largeurpage, double hauteurpage,
                          const Mesure& mesure);

}
