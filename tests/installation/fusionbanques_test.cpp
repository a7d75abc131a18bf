// SPDX-License-Identifier: GPL-3.0-or-later
// A new version's sequences brought into a school's SEQUENCE.LEC: each sequence is its title
// slot and its record together, taken from the school when it changed either.
#include "installation/fusionbanques.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva::installation {
namespace {

// Tests the three-way merge of SEQUENCE.LEC on strings in memory, without a folder. changer makes
// the school's and the new version's files out of one blank delivered file, then fusionner joins
// the three using the units from unitessequences. The result is compared, by title and by record,
// with the side each sequence should come from. Two further tests cover the bytes outside the
// sequences and a missing delivered file.
constexpr long taillefichier = 26600;

// Sequences count from 1. The title of 32 lies at offsets 775 to 799, and the eight slots behind
// it belong to no sequence.
std::string titre(const std::string& fichier, int n) { return fichier.substr(25 * (n - 1), 25); }
// Record 1 starts at 1000, right behind the 40 title slots. Record 32 starts at 25800 and ends at
// 26600, the size of the file.
std::string lecons(const std::string& fichier, int n) { return fichier.substr(800 * n + 200, 800); }

// Sequence n's title or lessons, padded to their slot.
struct Changement {
    int sequence;
    // True puts the text into the 25-byte title slot, false into the 800-byte record.
    bool titre;
    std::string texte;
};

// Takes the file by value and returns the changed copy, so the same delivered text can serve for
// both sides.
std::string changer(std::string fichier, const std::vector<Changement>& changements)
{
    for (const Changement& c : changements) {
        std::string texte = c.texte;
        // Fitting the text to its slot keeps the file's length, so the offsets of the other
        // sequences stay valid.
        texte.resize(c.titre ? 25 : 800, ' ');
        fichier.replace(c.titre ? 25 * (c.sequence - 1) : 800 * c.sequence + 200, texte.size(), texte);
    }
    return fichier;
}

// The side from which a case expects the title and the lessons of a sequence together.
enum class Source { ecole, nouvelle };

TEST(FusionSequences, EachSequenceComesWholeFromTheSchoolWhenItChangedItElseFromTheNewVersion)
{
    struct Cas {
        const char* nom;
        std::vector<Changement> ecole, nouvelle;
        // Only the sequences listed here are compared, so a case names the changed one and the
        // neighbours that matter to it.
        std::vector<std::pair<int, Source>> attendu;
    };
    // Some cases sit on the borders between units. The x behind 24 spaces is byte 124, the last of
    // title 5, while the x that opens title 6 is byte 125. The 798 spaces put a lesson code in the
    // last two bytes of record 7, 6598 and 6599, just before record 8. A unit one byte too long or
    // too short would give the change to the wrong sequence.
    const std::vector<Cas> cas = {
        {"left as delivered", {}, {{3, true, "Nouvelle 3"}, {3, false, "C\x65"}}, {{3, Source::nouvelle}}},
        {"title changed by the school keeps its lessons too", {{3, true, "Notre 3"}},
         {{3, true, "Nouvelle 3"}, {3, false, "C\x65"}}, {{3, Source::ecole}}},
        {"lessons changed by the school keep its title too", {{3, false, "A\x65"}},
         {{3, true, "Nouvelle 3"}, {3, false, "C\x65"}}, {{3, Source::ecole}}},
        {"first title", {{1, true, "Notre 1"}}, {{1, true, "Nouvelle 1"}, {2, true, "Nouvelle 2"}},
         {{1, Source::ecole}, {2, Source::nouvelle}}},
        {"last title", {{32, true, "Notre 32"}}, {{32, true, "Nouvelle 32"}, {31, true, "Nouvelle 31"}},
         {{32, Source::ecole}, {31, Source::nouvelle}}},
        {"the last character of a title", {{5, true, std::string(24, ' ') + "x"}},
         {{5, true, "Nouvelle 5"}, {6, true, "Nouvelle 6"}}, {{5, Source::ecole}, {6, Source::nouvelle}}},
        {"the first character of a title", {{6, true, "x"}}, {{5, true, "Nouvelle 5"}, {6, true, "Nouvelle 6"}},
         {{5, Source::nouvelle}, {6, Source::ecole}}},
        {"neighbours of a sequence the school changed", {{4, true, "Notre 4"}},
         {{3, true, "Nouvelle 3"}, {4, true, "Nouvelle 4"}, {5, true, "Nouvelle 5"}, {5, false, "D\x66"}},
         {{3, Source::nouvelle}, {4, Source::ecole}, {5, Source::nouvelle}}},
        {"the last lesson code of a record", {{7, false, std::string(798, ' ') + "B\x66"}},
         {{7, false, "C\x65"}, {8, false, "C\x66"}}, {{7, Source::ecole}, {8, Source::nouvelle}}},
    };
    const std::string livre(taillefichier, ' ');
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string ecole = changer(livre, c.ecole);
        const std::string nouvelle = changer(livre, c.nouvelle);
        // The order of the arguments matters: delivered, school, new version.
        const std::string resultat = fusionner(livre, ecole, nouvelle, unitessequences());
        // An assertion that stops the test, because substr throws when it starts beyond the end of
        // a shorter result.
        ASSERT_EQ(resultat.size(), nouvelle.size());
        for (const auto& [n, source] : c.attendu) {
            const std::string& attendu = source == Source::ecole ? ecole : nouvelle;
            EXPECT_EQ(titre(resultat, n), titre(attendu, n)) << "title of " << n;
            EXPECT_EQ(lecons(resultat, n), lecons(attendu, n)) << "lessons of " << n;
        }
    }
}

TEST(FusionSequences, BytesOfNoSequenceAreTheNewVersions)
{
    // Apart from the slots filled below, the three files are all spaces, so the whole result can
    // be compared at once.
    std::string ecole(taillefichier, ' ');
    std::string nouvelle(taillefichier, ' ');
    // Title slots 33 to 40 and nothing else lie outside the sequences.
    ecole.replace(800, 200, std::string(200, 'e'));
    nouvelle.replace(800, 200, std::string(200, 'n'));
    const std::string resultat = fusionner(std::string(taillefichier, ' '), ecole, nouvelle, unitessequences());
    EXPECT_EQ(resultat, nouvelle);
}

TEST(FusionSequences, WithoutTheDeliveredCopyEverySequenceIsTheSchools)
{
    const std::string ecole = changer(std::string(taillefichier, ' '), {{2, true, "Notre 2"}});
    const std::string nouvelle = changer(std::string(taillefichier, ' '), {{2, true, "Nouvelle 2"}, {9, false, "C\x65"}});
    // The empty first argument stands for a folder without a record. Even sequence 9, which the
    // school never changed, then keeps the school's text, since the difference cannot be told from
    // a change.
    const std::string resultat = fusionner("", ecole, nouvelle, unitessequences());
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(titre(resultat, n), titre(ecole, n)) << n;
        EXPECT_EQ(lecons(resultat, n), lecons(ecole, n)) << n;
    }
}

}
}
