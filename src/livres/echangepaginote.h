// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Questionnaire files of the Paginote reading program: one text file per book, named after the
// book code with the extension ".TXT" (also ".QST"), in the DOS code page with CR LF line ends.
// The first line holds Q and C, the number of questions and of answer lines per question; then
// each question line is followed by its C answer lines, the right answer ending with "*".
// School levels are not part of the format.
namespace norva {

class SourceHasard;

// The book code of a Paginote file: its name without the last four characters, padded with
// spaces or cut to 8.
std::string codepaginote(std::string_view nomfichier);

// What reading a Paginote file gives.
struct LecturePaginote {
    enum class Issue {
        convertie, // `fiche` holds the questionnaire
        ignoree,   // not a questionnaire (Q x C below 9): neither converted nor named
        rejetee,   // a questionnaire that cannot be used: named to the manager
    };
    Issue issue = Issue::rejetee;
    std::string fiche; // 7160 bytes: the code in positions 1-8, items from slot 1
};

// Converts a Paginote file's bytes into a questionnaire record with the code `code`: each
// question with its right answer first (the last starred one, without its star) and its other
// answers after, four answers at most; a question without a starred answer or longer than a
// slot is left out, at most 20 items are kept. Lines are trimmed once converted. An empty file, a
// file cut short, an empty question, a question with fewer than three answers or an empty right
// answer (a lone star), or fewer than three items reject the file. A
// backslash in the text, which would split an item, becomes "/".
LecturePaginote lirepaginote(std::string_view octets, std::string_view code);

// The Paginote file of a questionnaire record (Windows-1252, converted here to the DOS code
// page): the items with at least three answers, each with A answers where A is the smallest
// number of answers among them (3 or 4); the right answer gets its star and exchanges places with
// a random one of the A answers. An item whose question or right answer is blank is left out,
// since dropping the blank text would star a wrong answer. A line break inside a text is written as a space, so that it
// cannot shift the lines of the file.
std::string ecrirepaginote(std::string_view fiche, SourceHasard& hasard);

}
