// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The readable source of a questionnaire, one UTF-8 file per book, from which the starter bank
// is built (and which a teacher can write with any text editor):
//
//   Code : CHAPERON
//   Titre : Le Petit Chaperon rouge
//   Niveaux : 1 à 3
//
//   Question : Que porte la petite fille à sa mère-grand ?
//   + Une galette et un petit pot de beurre
//   - Un panier de pommes
//   - Une soupe aux légumes
//
// The right answer is marked "+", the wrong ones "-"; the right one is stored first whatever its
// place. Lines beginning with "#" are comments, blank lines are ignored, spaces at either end of
// a line do not count.
namespace norva {

// A questionnaire read from its source, texts in Windows-1252.
struct LivreSource {
    std::string code;
    std::string titre;
    int niveaubas = 0;
    int niveauhaut = 0;
    std::vector<std::string> items; // question, right answer, wrong answers, joined by backslashes
};

// The outcome of reading a source: the book, or the reason it is refused, in French and in
// UTF-8, naming the file and the line.
struct LectureSource {
    LivreSource livre;
    std::string erreur;
};

// Reads and checks one source: a code of 1 to 8 capitals or digits, a title of at most 45
// characters, levels 0 to 12 with the lowest first, 3 to 20 questions, each with one right and
// two or three wrong answers, fitting its 350-byte slot, every text in Windows-1252 and without
// a backslash (the separator of the stored items).
LectureSource lirelivresource(std::string_view utf8, const std::string& nomfichier);

// The 7160-byte questionnaire record of a book (no readers yet).
std::string fichelivre(const LivreSource& livre);

// The bank files of a list of books, numbered from 0 in order: index.liv, the QUESTION files
// from QUESTION.000 on (200 records each), and the title list liste.liv.
struct BanqueConstruite {
    std::string index;
    std::vector<std::string> fichiersquestion;
    std::string liste;
};
// Refuses (in `erreur`) two books with the same code or more than 20 000 books.
struct ConstructionBanque {
    BanqueConstruite banque;
    std::string erreur;
};
ConstructionBanque construirebanque(const std::vector<LivreSource>& livres);

}
