// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation/fusionquestionnaires.h"
#include "livres/banqueformat.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace norva::installation {
namespace {

// Tests the three-way merge of the questionnaires on banks built in memory. banque turns a short
// list of books into the index and the question files that go with it, and fusionnerquestionnaires
// joins the delivered, the school's and the new bank. The helpers then read the first question of
// a number back, or find the number free. The cases fix which book keeps its number, which arrives
// and which stays deleted.
struct Livre {
    // Counts from 0 and decides the place in the index as well as the question file and the place
    // inside it.
    int numero;
    std::string code;
    std::string question;
};

// A bank of the given books in QUESTION.000 and .001, the other numbers up to the last one free.
FichiersQuestionnaires banque(const std::vector<Livre>& livres)
{
    FichiersQuestionnaires b;
    for (const Livre& livre : livres) {
        // Adds free records until the number has one of its own: for number 3 in an empty bank,
        // the index grows to four records, 0 to 3.
        while (b.index.size() <= livre.numero * tailleindex)
            b.index += indexlibre();
        const std::string index = enregistrementindex(livre.code, "Titre de " + livre.code, 2, 5);
        b.index.replace(livre.numero * tailleindex, tailleindex, index);
        std::string texte = fichevide();
        // The record in the question file opens with the same index record, so both places name
        // the same book.
        texte.replace(0, tailleindex, index);
        placeritem(texte, 1, composeritem(livre.question, {"oui", "non", "peut-être"}));
        // The first book of a file creates its entry, empty.
        std::string& fichier = b.questions[nomfichierquestion(livre.numero)];
        // Places start again at 0 in each file: number 250 lies at place 50 of QUESTION.001.
        const std::size_t debut = (livre.numero % fichesparfichier) * taillefiche;
        // Taking the larger size keeps books already placed further on when a list is not in order
        // of number.
        fichier.resize(std::max(fichier.size(), debut + taillefiche), ' ');
        fichier.replace(debut, taillefiche, texte);
    }
    return b;
}

std::string index(const FichiersQuestionnaires& b, int n) { return b.index.substr(n * tailleindex, tailleindex); }

// The first question of number n, or nothing when n is free.
std::optional<std::string> question(const FichiersQuestionnaires& b, int n)
{
    // A number beyond the end of the index counts as free, like one whose record carries the free
    // code. This lets a case check a number that the merge did not create.
    if (static_cast<std::size_t>(n) * tailleindex >= b.index.size() || codeestlibre(index(b, n).substr(0, taillecode)))
        return std::nullopt;
    const std::string texte =
        b.questions.at(nomfichierquestion(n)).substr((n % fichesparfichier) * taillefiche, taillefiche);
    const std::string item = itemfiche(texte, 1);
    // The question ends at the first backslash and the answers follow it; an item without a
    // backslash is returned whole.
    return item.substr(0, item.find('\\'));
}

// Writes the readers and points over their 5 bytes in the index, as if learners had used the book.
// The question text is left alone.
void lus(FichiersQuestionnaires& b, int n, int lecteurs, long points)
{
    b.index.replace(n * tailleindex + debutlecteurs, 5, ecrirelecteurs(lecteurs) + ecrirepoints(points));
}

TEST(FusionQuestionnaires, LivreLaisseTelQuelPrendLeNouveauTexteEtGardeSesLecteurs)
{
    const auto origine = banque({{0, "LOUP", "Qui mange ?"}});
    auto ecole = origine;
    // Readers and points alone must not count as a change by the school; otherwise a book that was
    // used would no longer get new text.
    lus(ecole, 0, 7, 30);
    const auto resultat = fusionnerquestionnaires(origine, ecole, banque({{0, "LOUP", "Qui a faim ?"}}));
    EXPECT_EQ(question(resultat, 0), "Qui a faim ?");
    const Entete entete = lireentete(index(resultat, 0));
    EXPECT_EQ(entete.lecteurs, 7);
    EXPECT_EQ(entete.points, 30);
    // The book is found again at its own number: a second entry would make the index longer than
    // one record.
    EXPECT_EQ(resultat.index.size(), tailleindex);
}

// What the school did with the delivered books, and what each delivered book becomes.
TEST(FusionQuestionnaires, CeQueLEcoleAFaitResteEtLesNouveauxLivresArrivent)
{
    struct Cas {
        const char* nom;
        std::vector<Livre> origine, ecole, nouvelle;
        // Pairs a number with the question expected there, or with nullopt when the number must be
        // free.
        std::vector<std::pair<int, std::optional<std::string>>> attendu;
    };
    // Books are matched by code, not by number. OURS, once deleted, stays away even when delivered
    // at 3, and CHAT, which the school already has at 1, is not added at 4. A new book whose
    // number is taken goes to the next free one: with MAISON at 1 and PONT at 3, CHAT lands at 2.
    // Without a delivered bank the school's books stay, and a book it lacks counts as new.
    const std::vector<Cas> cas = {
        {"changed by the school", {{0, "LOUP", "Qui mange ?"}}, {{0, "LOUP", "Qui court ?"}},
         {{0, "LOUP", "Qui a faim ?"}}, {{0, "Qui court ?"}}},
        {"deleted by the school", {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}},
         {{1, "OURS", "Qui dort ?"}}, {{0, "LOUP", "Qui a faim ?"}, {1, "OURS", "Qui dort ?"}},
         {{0, std::nullopt}, {1, "Qui dort ?"}}},
        {"deleted by the school, the same in the new version",
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}}, {{1, "OURS", "Qui dort ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}}, {{0, std::nullopt}, {1, "Qui dort ?"}}},
        {"deleted by the school at the end of its bank, the index cut short",
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}}, {{0, "LOUP", "Qui mange ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui ronfle ?"}}, {{0, "Qui mange ?"}, {1, std::nullopt}}},
        {"deleted by the school, delivered again at another number",
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}}, {{0, "LOUP", "Qui mange ?"}},
         {{0, "LOUP", "Qui mange ?"}, {3, "OURS", "Qui dort ?"}},
         {{0, "Qui mange ?"}, {1, std::nullopt}, {3, std::nullopt}}},
        {"deleted by the school, its number given to another book",
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui dort ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "CHAT", "Notre question"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "OURS", "Qui ronfle ?"}},
         {{0, "Qui mange ?"}, {1, "Notre question"}, {2, std::nullopt}}},
        {"new book at its free number", {{0, "LOUP", "Qui mange ?"}}, {{0, "LOUP", "Qui mange ?"}},
         {{0, "LOUP", "Qui mange ?"}, {2, "CHAT", "Qui miaule ?"}},
         {{0, "Qui mange ?"}, {1, std::nullopt}, {2, "Qui miaule ?"}}},
        {"new book whose number the school took", {{0, "LOUP", "Qui mange ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "MAISON", "Qui habite ?"}, {3, "PONT", "Qui passe ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "CHAT", "Qui miaule ?"}},
         {{1, "Qui habite ?"}, {2, "Qui miaule ?"}, {3, "Qui passe ?"}}},
        {"book the school brought in before it was delivered", {{0, "LOUP", "Qui mange ?"}},
         {{0, "LOUP", "Qui mange ?"}, {1, "CHAT", "Notre question"}},
         {{0, "LOUP", "Qui mange ?"}, {4, "CHAT", "Qui miaule ?"}}, {{1, "Notre question"}, {4, std::nullopt}}},
        {"folder without a record of what it was made from", {},
         {{0, "LOUP", "Ancienne question"}}, {{0, "LOUP", "Qui a faim ?"}, {1, "CHAT", "Qui miaule ?"}},
         {{0, "Ancienne question"}, {1, "Qui miaule ?"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto resultat = fusionnerquestionnaires(banque(c.origine), banque(c.ecole), banque(c.nouvelle));
        for (const auto& [numero, attendue] : c.attendu)
            EXPECT_EQ(question(resultat, numero), attendue) << "number " << numero;
        // The index must remain a whole number of records, since a number is turned into an offset
        // by multiplication.
        EXPECT_EQ(resultat.index.size() % tailleindex, 0u);
    }
}

TEST(FusionQuestionnaires, UnNouveauLivreAuDelaDesFichiersDeLEcoleLesAllonge)
{
    const auto nouvelle = banque({{0, "LOUP", "Qui mange ?"}, {250, "GEANT", "Qui est grand ?"}});
    // The empty braces give a delivered bank without books. The school's bank has one record, so
    // the merge must lengthen the index and create the second question file.
    const auto resultat = fusionnerquestionnaires({}, banque({{0, "LOUP", "Qui mange ?"}}), nouvelle);
    EXPECT_EQ(question(resultat, 250), "Qui est grand ?");
    // Numbers 0 to 250 make 251 records, and those between the two books are filled as free, as
    // number 100 shows.
    EXPECT_EQ(resultat.index.size(), 251 * tailleindex);
    EXPECT_EQ(lireentete(index(resultat, 100)).code, std::string(codelibre));
    // The book is at place 50 of the second file, which therefore holds 51 records, 0 to 50.
    EXPECT_EQ(resultat.questions.at("QUESTION.001").size(), 51 * taillefiche);
}

}
}
