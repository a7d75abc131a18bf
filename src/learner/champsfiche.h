// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>

namespace norva {

class LecteurTexte;

// The 39 lines of the learner file, in order: how each is written and read, and the values a
// program can have written there. The writer, the reader, the bounds applied after reading and
// the fuzz target's write-then-read check all walk this one table.
struct ChampFiche {
    enum class Forme {
        texte,        // a field up to the line break
        guillemets,   // a line between double quotes, quotes inside kept
        etat,         // the lesson status string, filled with '#' up to its length
        entier,       // a 16-bit integer (" 3 ")
        entier32,     // a 32-bit integer
        centiemes,    // seconds stored as a 16-bit number of hundredths
        centiemes32,  // seconds stored as a 32-bit number of hundredths
        reservetexte, // an empty line kept for later versions
        reserveentier // " 0 ", kept for later versions
    };

    // A number below the minimum is brought up to it.
    struct Minimum {
        int valeur;
    };
    // A number the program cannot have written is taken as 0.
    struct Valide {
        bool (*accepte)(int);
    };
    // Seconds are brought within the range.
    struct Plage {
        double minimum;
        double maximum;
    };
    // A text beyond the length is cut there.
    struct Longueur {
        std::size_t maximum;
    };
    using Membre = std::variant<std::monostate, std::string Module11::*, int Module11::*, double Module11::*>;
    using Borne = std::variant<std::monostate, Minimum, Valide, Plage, Longueur>;

    Forme forme;
    Membre membre;
    Borne borne;
};

inline constexpr std::size_t longueuretat = 550;
inline constexpr std::size_t nombrechamps = 39;
// The two names come first; identification reads only them.
inline constexpr std::size_t champsentete = 2;

const std::array<ChampFiche, nombrechamps>& champsfiche();

// The field's line, without its CR LF.
std::string textechamp(const ChampFiche& champ, const Module11& g);
// Reads the field into its global; false, with the global untouched, when it is missing or
// damaged.
bool lirechamp(const ChampFiche& champ, LecteurTexte& lecteur, Module11& g);
void bornerchamp(const ChampFiche& champ, Module11& g);
// Whether the field's global holds the same value in both states.
bool memechamp(const ChampFiche& champ, const Module11& a, const Module11& b);

}
