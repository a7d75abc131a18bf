// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

namespace norva {

class Programme;
struct Menus;

// The six colours of the menu "&Couleurs", &HBBGGRR.
inline constexpr std::array<int, 6> couleursmenu{0xC0C000, 0xC0C0C0, 0x808080, 0xFFFFFF, 0x800080, 0x808000};

// Connects every entry of the menu bar to what it does.
void brancherentrees(Programme& programme, const Menus& menus);

// "&Quitter le logiciel": saves the learner, then the orderly end.
void quitterlogiciel(Programme& programme);
// Entry activité(i) of "&Leçons": the lesson chooser for activity i, without a learner.
void ouvrirlecons(Programme& programme, int activite);
// "&Bilan": the learner's results report, opened afresh.
void ouvrirbilan(Programme& programme);
// Entry scouleur(i): the new background colour. An open screen that follows the colour at once
// offers an invokable `recolorer()`; the others take `couleurfond` when they next load.
void choisircouleur(Programme& programme, int couleur);
// "É&diteur": where to learn about the publisher's programs.
void afficherediteur(Programme& programme);

}
