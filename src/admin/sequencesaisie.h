// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// What the sequence editor accepts while a teacher types a list of lessons ("A10 B20 C18"), and
// what it shows about it. Texts are Windows-1252 bytes.
namespace norva {

inline constexpr int maxleconssequence = 400;
// The highest lesson number of every activity has three digits; a longer number can only be a
// slip, and is refused while typing rather than dropped on saving.
inline constexpr int maxchiffreslecon = 3;

// Lesson codes in the text: the places where a character at or above "A" is directly followed
// by a digit.
int compterlecons(const std::string& texte);

// The count label: empty below two codes, else "Cette séquence compte 2 leçons.".
std::string etiquettecompte(int nombre);

enum class Verdict {
    acceptee,
    refusee,
    tropdechiffres, // refused, and the teacher is told why
};

struct Frappe {
    Verdict verdict;
    char caractere; // the character typed, in upper case
};

// A character typed at `position` of the lesson text (Backspace, Enter and the moving keys are
// not characters). In upper case only a blank, a digit or a letter from "A" to the one after the
// last activity passes; nothing passes once the text holds 400 codes; the text starts with a
// letter; no digit right after a blank, no letter right after a letter; no digit that would give
// its lesson number more than three digits.
Frappe frappelecon(const std::string& texte, std::size_t position, char touche);

// The message shown for a number of too many digits.
std::string messagetropdechiffres(const std::string& finligne);

// The help panel: its heading, then lines of two columns (each activity's letter and name, and
// an example of a list).
struct LigneAide {
    std::string gauche;
    std::string droite;
};
std::string enteteaide();
std::vector<LigneAide> lignesaide();

}
