// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The rules of a learner's questionnaire: which items can be asked, the drawing of the
// questions and of the order of their answers, the points of two choices, the result out of 25
// and what it does to the learner's book record. Texts are Windows-1252 bytes.
namespace norva {

// A random fraction in [0, 1): the program's generator, or a fixed series in tests.
using Fraction = std::function<double()>;
Fraction fractionprogramme();

// Questions asked of one book, at most.
inline constexpr int maxquestions = 5;
// Answers shown under a question besides "Aucune de ces réponses": the screen has room for
// four, so further ones (which no editor writes) are left out; the right one is always kept.
inline constexpr int maxreponses = 4;
inline constexpr int pointsparquestion = 5;

// The usable items of a 7160-byte questionnaire record, in slot order, each trimmed and ended
// by a backslash: those whose question and first three answers are not empty.
std::vector<std::string> itemsutilisables(std::string_view fiche);

// The drawing of the questions among n usable items: min(n, 5) different item numbers (1 to n),
// in the order they are asked.
std::vector<int> tirerquestions(int nbitems, const Fraction& fraction);

// A question as it is shown: its text, then its answers in the drawn order with
// "Aucune de ces réponses" always last.
struct QuestionMelangee {
    std::string question;
    std::vector<std::string> choix;
    int bonneposition = 1; // 1-based position of the right answer among `choix`
};
QuestionMelangee melangerquestion(std::string_view item, const Fraction& fraction);

// Points of a question for the first and second choices (1-based positions, 0 for none):
// 5 when both are right, 3 for the first alone, 1 for the second alone.
int pointsquestion(int premier, int second, int bonneposition);

// (points x 25) div maximum, at most 25.
int resultatsur25(int pointsobtenus, int pointsmaximum);

// The lowest result that places a book in the learner's library for the parameter
// `criterelivre` (-1 to 3): 0, 8, 10, 13, 15.
int seuillivre(int criterelivre);

// The code as the bank and the learner's record hold it: cut or padded with spaces to 8.
std::string codelivre(std::string_view code);
// Whether `codeslus` holds the code at a code boundary.
bool dejalu(const std::string& codeslus, std::string_view code);

// `livrechoisi` for index record `enregistrement` of questionnaire n: code and title (53
// bytes), then n with a leading space.
std::string livrechoisi(std::string_view enregistrement, int numero);
// The questionnaire number written after the 53 bytes of `livrechoisi` or `reprise`; -1 when
// there is none to read.
int numerolivre(std::string_view livre);
// The title held at bytes 9 to 53 of `livrechoisi`, `reprise` or an entry of `dernierslivres`,
// without its trailing spaces.
std::string titrelivre(std::string_view livre);

// What the end of a questionnaire did to the learner's record.
struct Conclusion {
    bool inclus = false; // the book joins the learner's library
    int seuil = 0;
    std::string message; // the result as the learner reads it
};
// Records a completed questionnaire of `livrechoisi` with its result in the learner's globals:
// the code joins `codeslus`, then the book is placed in the library or, on failure, kept as
// the pending retry (`reprise`) when one is allowed. The bank's statistics are the caller's.
Conclusion conclurequestionnaire(Module11& g, const std::string& livrechoisi, int resultat);

// The greeting of the screen: the learner's last results, or the welcome of a new reader.
std::string textebienvenue(const Module11& g);

// The question that offers a second series of questions on the book of `reprise`; with
// `annuler`, the text also tells that the button "Annuler" keeps it for later.
std::string questionreprise(const Module11& g, bool annuler);
// The question that offers to print the reading certificate.
std::string questioncertificat(const Module11& g);

}
