// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/banquelecons.h"

#include "platform/fichiers.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace norva {
namespace {

// The order matters: these values, 0 to 7, are stored in g.activite and index nombreslecons.
enum { A, B, C, D, E, F, G, H };

// The layout of the lesson bank as a table: each block with its width, its first and last
// bytes and the lessons stored in it (five lessons from each first lesson named).
struct Stockage {
    int activite;
    int premiere;
};
// Positions count from 1, so a byte's offset in the file is its position minus 1. In each row
// items * lecons * largeur equals dernier - premier + 1: block 1 gives 20 * 5 * 30 = 3000.
struct Zone {
    int bloc; // 0 for the areas after the blocks
    int largeur;
    long premier;
    long dernier;
    int items;
    int lecons;
    // Activities listed together share the same bytes: saving a lesson of one changes the matching
    // lesson of the others.
    std::vector<Stockage> stockees;
};

// The row that ends the bank must stay last, because the size check reads plan.back().
const std::vector<Zone> plan = {
    {1, 30, 1, 3000, 20, 5, {{E, 11}}},
    {2, 30, 3001, 6000, 20, 5, {{D, 11}, {E, 16}}},
    {3, 30, 6001, 9000, 20, 5, {{D, 16}, {E, 21}}},
    {4, 40, 9001, 13000, 20, 5, {{D, 21}, {E, 26}}},
    {5, 40, 13001, 17000, 20, 5, {{D, 26}, {E, 31}}},
    {6, 40, 17001, 21000, 20, 5, {{D, 31}, {E, 36}}},
    {7, 55, 21001, 26500, 20, 5, {{F, 1}, {H, 1}, {E, 41}}},
    {8, 55, 26501, 32000, 20, 5, {{D, 36}, {E, 46}}},
    {9, 55, 32001, 37500, 20, 5, {{F, 6}, {H, 6}, {E, 51}}},
    {10, 70, 37501, 44500, 20, 5, {{D, 41}, {E, 56}}},
    {11, 70, 44501, 51500, 20, 5, {{F, 11}, {H, 11}, {E, 61}}},
    {12, 70, 51501, 58500, 20, 5, {{D, 46}, {E, 66}}},
    {13, 70, 58501, 65500, 20, 5, {{F, 16}, {H, 16}}},
    {14, 24, 65501, 67900, 20, 5, {{G, 1}, {E, 71}}},
    {15, 100, 67901, 77900, 20, 5, {{F, 21}, {H, 21}}},
    {16, 24, 77901, 80300, 20, 5, {{G, 6}, {E, 76}}},
    {17, 100, 80301, 90300, 20, 5, {{F, 26}, {H, 26}}},
    {18, 24, 90301, 92700, 20, 5, {{G, 11}, {E, 81}}},
    {19, 100, 92701, 102700, 20, 5, {{F, 31}, {H, 31}}},
    {20, 24, 102701, 105100, 20, 5, {{G, 16}, {E, 86}}},
    {21, 100, 105101, 115100, 20, 5, {{F, 36}, {H, 36}}},
    {22, 24, 115101, 117500, 20, 5, {{G, 21}, {E, 91}}},
    {23, 120, 117501, 129500, 20, 5, {{F, 41}, {H, 41}}},
    {24, 24, 129501, 131900, 20, 5, {{G, 26}, {E, 96}}},
    {25, 120, 131901, 143900, 20, 5, {{F, 46}, {H, 46}}},
    {26, 24, 143901, 146300, 20, 5, {{G, 31}, {E, 101}}},
    {27, 120, 146301, 158300, 20, 5, {{F, 51}, {H, 51}}},
    {28, 24, 158301, 160700, 20, 5, {{G, 36}, {E, 106}}},
    {29, 135, 160701, 174200, 20, 5, {{F, 56}, {H, 56}}},
    {30, 24, 174201, 176600, 20, 5, {{G, 41}, {E, 111}}},
    {31, 135, 176601, 190100, 20, 5, {{F, 61}, {H, 61}}},
    {0, 20, 190501, 195500, 5, 50, {{A, 1}}},
    {0, 20, 195601, 201100, 5, 55, {{B, 1}}},
    {0, 20, 201201, 206200, 5, 50, {{C, 1}}},
    {0, 40, 206301, 214300, 20, 10, {{D, 1}, {E, 1}}},
};

struct Attendu {
    long position;
    int largeur;
    int items;
};

// Every lesson of every activity as the table places it.
std::map<std::pair<int, int>, Attendu> lecons()
{
    std::map<std::pair<int, int>, Attendu> attendus;
    for (const auto& zone : plan)
        for (const auto& s : zone.stockees)
            for (int k = 0; k < zone.lecons; ++k) {
                // Lessons of a zone lie end to end. D 12 is the second lesson of block 2, so k is
                // 1 and it starts at 3001 + 1 * 20 * 30 = 3601.
                const long position = zone.premier + static_cast<long>(k) * zone.items * zone.largeur;
                // insert refuses a key already present, so a lesson listed in two rows fails here
                // and doesn't silently replace the first one.
                EXPECT_TRUE(
                    attendus.insert({{s.activite, s.premiere + k}, {position, zone.largeur, zone.items}})
                        .second)
                    << "lesson " << s.activite << " " << s.premiere + k << " twice in the table";
            }
    return attendus;
}

// E's lessons run straight on through the following blocks of the same width.
const std::vector<std::pair<int, int>> suites = {{E, 16}, {E, 26}, {E, 41}, {E, 56}};

TEST(BanqueLecons, BlockTablesMatchTheLayout)
{
    for (const auto& zone : plan) {
        // The areas after the blocks have no entry of their own in largeurs and debutsblocs, which
        // are indexed by block number.
        if (zone.bloc == 0)
            continue;
        EXPECT_EQ(largeurs[zone.bloc], zone.largeur) << "block " << zone.bloc;
        EXPECT_EQ(debutsblocs[zone.bloc], zone.premier) << "block " << zone.bloc;
        // A block holds 5 lessons of 20 items, hence 100 widths.
        EXPECT_EQ(zone.premier + 100L * zone.largeur - 1, zone.dernier) << "block " << zone.bloc;
    }
    EXPECT_EQ(plan.back().dernier, taillebanquelecons);
}

TEST(BanqueLecons, EveryLessonOfEveryActivityLiesWhereTheLayoutSays)
{
    auto attendus = lecons();
    // E lessons that continue into the next blocks: the table names them by their block of start.
    for (auto [activite, premiere] : suites) {
        const auto debut = attendus.at({activite, premiere});
        // E 16 to 25 fill two blocks of width 30; the other runs fill three blocks each, for
        // instance E 26 to 40 in blocks 4 to 6. E 21 comes to 3001 + 5 * 20 * 30 = 6001, the start
        // of block 3, which works only because these blocks touch.
        const int nombre = premiere == 16 ? 10 : 15;
        for (int k = 0; k < nombre; ++k)
            attendus[{activite, premiere + k}]
                = {debut.position + static_cast<long>(k) * 20 * debut.largeur, debut.largeur, 20};
    }
    int vues = 0;
    for (int activite = A; activite <= H; ++activite) {
        Module11 g;
        g.activite = activite;
        // This first placement serves to fill g.nblecons, which bounds the loop below.
        g.numlecon = 1;
        placerlecon(g, false);
        ASSERT_EQ(g.nblecons, nombreslecons[activite]);
        for (int n = 1; n <= g.nblecons; ++n, ++vues) {
            g.numlecon = n;
            placerlecon(g, false);
            const auto attendu = attendus.find({activite, n});
            // Stops the test before the iterator is dereferenced when the table lacks the lesson.
            ASSERT_NE(attendu, attendus.end()) << "activity " << activite << " lesson " << n;
            EXPECT_EQ(g.positionlecon, attendu->second.position)
                << "activity " << activite << " lesson " << n;
            EXPECT_EQ(g.largeuritem, attendu->second.largeur) << "activity " << activite << " lesson " << n;
            EXPECT_EQ(g.nbitems, attendu->second.items) << "activity " << activite << " lesson " << n;
            // The offset of the lesson plus its length must not pass the end of the bank.
            EXPECT_LE(g.positionlecon - 1 + static_cast<long>(g.nbitems) * g.largeuritem, taillebanquelecons);
        }
    }
    // Equal totals show that the loop met every entry of the table, since each lesson visited was
    // found in it: 50 + 55 + 50 + 50 + 115 + 65 + 45 + 65 = 495.
    EXPECT_EQ(vues, 495);
    EXPECT_EQ(attendus.size(), 495u);
}

TEST(BanqueLecons, LessonsOutsideTheActivityLeaveTheLocation)
{
    // D has 50 lessons, so 51 is the first number past its end. D 12 is placed beforehand to give
    // the refused call a location, a width and a count that it must leave alone; even with the
    // flag set, the display time stays at zero.
    for (int n : {0, 51, -3, 400}) {
        Module11 g;
        g.activite = D;
        g.numlecon = 12;
        placerlecon(g, false);
        const long position = g.positionlecon;
        g.numlecon = n;
        placerlecon(g, true);
        EXPECT_EQ(g.positionlecon, position) << n;
        EXPECT_EQ(g.largeuritem, 30) << n;
        EXPECT_EQ(g.nblecons, 50) << n;
        EXPECT_EQ(g.tempsaffichage, 0) << n;
    }
}

// A bank of spaces in a program folder.
class BanqueFichier : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier.ecrire("LECONS.LEC", std::string(taillebanquelecons, ' '));
        g.dossierlogiciel = dossier.chemin();
    }

    // Saves a lesson through g. It must be placed first, because ecrirelecon writes at the
    // location held in g, and every item is emptied so that text from an earlier lesson is not
    // stored with it. Items count from 1, so items[0] goes to slot 1. A failed assertion here
    // leaves this helper, not the calling test.
    void ecrire(int activite, int n, const std::vector<std::string>& items)
    {
        g.activite = activite;
        g.numlecon = n;
        placerlecon(g, false);
        for (auto& item : g.itemslecon)
            item.clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            g.itemslecon[i + 1] = items[i];
        ecrirelecon(g);
        ASSERT_EQ(g.codeerreur, 0);
    }

    // Returns a copy of the lesson's items without the unused slot 0: 5 strings for A to C, 20 for
    // the others, as lirelecon sets g.nbitems.
    std::vector<std::string> lire(int activite, int n)
    {
        g.activite = activite;
        g.numlecon = n;
        lirelecon(g);
        EXPECT_EQ(g.codeerreur, 0);
        return {g.itemslecon.begin() + 1, g.itemslecon.begin() + 1 + g.nbitems};
    }

    tests::DossierTemp dossier;
    Module11 g;
};

// Prefixes must be short enough for the numbered item to fit the lesson's width, 24 in G, or the
// text read back would be cut and differ.
std::vector<std::string> vingtitems(const std::string& prefixe)
{
    std::vector<std::string> items;
    for (int i = 1; i <= 20; ++i)
        items.push_back(prefixe + std::to_string(i) + ".");
    return items;
}

TEST_F(BanqueFichier, SharedLessonsChangeTogetherAndNothingElseChanges)
{
    struct Cas {
        int activite, n, autre, lautre;
    };
    // Each pair names one stretch of the bank by two activities. D 12 and E 17 both start at 3601;
    // G 45 and E 115 both start at 174201 + 4 * 480 = 176121.
    const Cas cas[] = {{D, 12, E, 17}, {H, 3, F, 3}, {F, 2, E, 42}, {G, 45, E, 115}, {D, 5, E, 5}};
    for (const auto& c : cas) {
        // Taken afresh for each pair, so that only the save under test can account for a
        // difference.
        const std::string avant = dossier.lire("LECONS.LEC");
        const auto items = vingtitems("Lesson " + std::to_string(c.n) + " item ");
        ecrire(c.activite, c.n, items);
        EXPECT_EQ(lire(c.autre, c.lautre), items) << c.activite << c.n;

        const std::string apres = dossier.lire("LECONS.LEC");
        ASSERT_EQ(apres.size(), avant.size());
        // The read above left g on the partner lesson, so the written one is placed again before
        // its bounds are taken.
        g.activite = c.activite;
        g.numlecon = c.n;
        placerlecon(g, false);
        const std::size_t debut = g.positionlecon - 1;
        const std::size_t fin = debut + static_cast<std::size_t>(g.nbitems) * g.largeuritem;
        EXPECT_EQ(apres.substr(0, debut), avant.substr(0, debut));
        EXPECT_EQ(apres.substr(fin), avant.substr(fin));
    }
}

// The bank is replaced whole: a write stopped just before the replacement, as a crash there
// would stop it, leaves the old bank byte for byte and no temporary file beside it.
TEST_F(BanqueFichier, AnInterruptedWriteLeavesTheBankWhole)
{
    ecrire(G, 4, vingtitems("Le ciel est bleu "));
    const std::string avant = dossier.lire("LECONS.LEC");
    std::string temporaire;
    // The callback receives the temporary file's path, and its false answer stops the write before
    // the bank is replaced.
    fichiers::essais::interrompreecriture([&temporaire](const std::string& chemin) {
        temporaire = chemin;
        return false;
    });
    g.itemslecon[1] = "La neige est noire.f";
    ecrirelecon(g);
    // An empty callback lifts the interruption; without this the save further down would be
    // stopped too.
    fichiers::essais::interrompreecriture({});
    EXPECT_EQ(g.codeerreur, 1);
    // Shows that the callback did run; otherwise the next check would look for a file with no name
    // and prove nothing.
    EXPECT_FALSE(temporaire.empty());
    EXPECT_FALSE(fichiers::existe(temporaire));
    EXPECT_EQ(dossier.lire("LECONS.LEC"), avant);

    // The items are still in g after the failure, so the same save can simply be repeated.
    ecrirelecon(g);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(lire(G, 4)[0], "La neige est noire.f");
}

// A bank cut before the lesson grows with spaces up to the lesson's end.
TEST_F(BanqueFichier, ABankCutShortGrowsWithSpaces)
{
    g.activite = C;
    g.numlecon = 50;
    placerlecon(g, false);
    // C 50 starts at 201201 + 49 * 100 = 206101. The bank is left with 206050 bytes, 50 short of
    // that start, so the save must fill a gap as well as add the lesson.
    dossier.ecrire("LECONS.LEC", std::string(g.positionlecon - 1 - 50, 'x'));
    ecrire(C, 50, {"1 2", "3 4"});
    const std::string banque = dossier.lire("LECONS.LEC");
    // The file grows to the lesson's end, byte 206200, and not to the full size of the bank.
    ASSERT_EQ(banque.size(), static_cast<std::size_t>(g.positionlecon - 1 + 100));
    EXPECT_EQ(banque.substr(g.positionlecon - 1 - 50, 50), std::string(50, ' '));
    EXPECT_EQ(lire(C, 50)[1], "3 4");
}

TEST_F(BanqueFichier, ItemsAreTrimmedAndCutToTheirWidth)
{
    const std::string trente(30, 'x');
    // Trimming comes before cutting: the first item keeps all 30 x. Cut first, it would lose three
    // of them to the leading spaces. An empty item and one made of spaces both come back empty.
    ecrire(D, 11, {"   " + trente + "yyyy", "  Le chat/dort.  ", trente, "", std::string(5, ' ')});
    const auto items = lire(D, 11);
    EXPECT_EQ(items[0], trente);
    EXPECT_EQ(items[1], "Le chat/dort.");
    EXPECT_EQ(items[2], trente);
    EXPECT_EQ(items[3], "");
    EXPECT_EQ(items[4], "");
    EXPECT_EQ(g.largeuritem, 30);

    // The stored bytes: trimmed, padded with spaces.
    const std::string banque = dossier.lire("LECONS.LEC");
    EXPECT_EQ(banque.substr(g.positionlecon - 1 + 30, 30), "Le chat/dort." + std::string(17, ' '));
}

TEST_F(BanqueFichier, ReadingTrimsWhatAnOlderBankStored)
{
    g.activite = A;
    g.numlecon = 50;
    placerlecon(g, false);
    std::string banque = dossier.lire("LECONS.LEC");
    // The bytes are put straight into the file, since a save through ecrirelecon would have
    // removed the leading spaces. The byte above 127 must survive the trimming.
    banque.replace(g.positionlecon - 1, 20, "  1 2 3 4\xE9        ");
    dossier.ecrire("LECONS.LEC", banque);
    EXPECT_EQ(lire(A, 50)[0], "1 2 3 4\xE9");
}

TEST_F(BanqueFichier, DisplayTimeIsSetFromTheBaseTimeOnlyWhenZero)
{
    // Zero stands for a display time not chosen yet: the lesson's base time then fills it, and the
    // speed step is a tenth of the time in use.
    g.tempsaffichage = 0;
    lire(F, 10);
    EXPECT_NEAR(g.tempsbase, 1.0, 1e-12);
    EXPECT_NEAR(g.tempsaffichage, 1.0, 1e-12);
    EXPECT_NEAR(g.pasvitesse, 0.1, 1e-12);

    // E keeps its time in tempsquilles, and the step is taken from that one, 2.992 / 10.
    g.tempsquilles = 0;
    lire(E, 20);
    EXPECT_NEAR(g.tempsquilles, 2.992, 1e-12);
    EXPECT_NEAR(g.pasvitesse, 0.2992, 1e-12);
    EXPECT_NEAR(g.tempsaffichage, 1.0, 1e-12); // E's time is its own

    // A learner's own pace stays; the step follows it.
    g.tempsaffichage = 0.8;
    lire(G, 30);
    EXPECT_NEAR(g.tempsbase, 0.7, 1e-12);
    EXPECT_EQ(g.tempsaffichage, 0.8);
    EXPECT_NEAR(g.pasvitesse, 0.08, 1e-12);

    // Back to zero, or the 0.8 set above would be kept and D's base time would not show.
    g.tempsaffichage = 0;
    lire(D, 50);
    EXPECT_NEAR(g.tempsaffichage, 1.15, 1e-12);
}

TEST(BanqueLecons, WithoutTheFlagTheDisplayTimeStaysAtZero)
{
    Module11 g;
    g.activite = H;
    g.numlecon = 20;
    placerlecon(g, false);
    EXPECT_NEAR(g.tempsbase, 0.9, 1e-12);
    EXPECT_EQ(g.tempsaffichage, 0);
    EXPECT_EQ(g.pasvitesse, 0);
}

TEST(BanqueLecons, ActivitiesAToCSetOnlyTheLocation)
{
    Module11 g;
    g.activite = B;
    g.numlecon = 55;
    // A value no lesson here gives, so that any write to it by placerlecon would show.
    g.tempsbase = 7;
    placerlecon(g, true);
    // B 55 is the last of its area: 195601 + 54 * 100.
    EXPECT_EQ(g.positionlecon, 201001);
    EXPECT_EQ(g.tempsbase, 7);
    EXPECT_EQ(g.tempsaffichage, 0);
}

TEST_F(BanqueFichier, TheBankIsFoundWithoutRegardToCase)
{
    const std::string banque = dossier.lire("LECONS.LEC");
    // Removed before the other name is written, so that the lower-case file is the one left to
    // find.
    std::filesystem::remove(dossier.chemin("LECONS.LEC"));
    dossier.ecrire("lecons.lec", banque);
    ecrire(C, 7, {"1 2", "3 4"});
    EXPECT_EQ(lire(C, 7)[1], "3 4");
}

TEST(BanqueLecons, AMissingOrShortBankFailsWithCode1)
{
    tests::DossierTemp dossier;
    Module11 g;
    g.dossierlogiciel = dossier.chemin();
    g.activite = G;
    g.numlecon = 3;
    // Left over from before, to show that a failed read empties the items and doesn't leave
    // another lesson's text on screen.
    g.itemslecon[4] = "reste";
    lirelecon(g);
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.itemslecon[4], "");

    g.itemslecon[1] = "Le ciel est bleu.v";
    ecrirelecon(g);
    EXPECT_EQ(g.codeerreur, 1);
    // A save needs an existing bank and doesn't create one.
    EXPECT_FALSE(dossier.existe("LECONS.LEC"));

    // A bank cut before the lesson's end.
    dossier.ecrire("LECONS.LEC", std::string(g.positionlecon + 100, ' '));
    lirelecon(g);
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(BanqueFichier, ALessonOutsideTheActivityIsNotRead)
{
    // Leaves a valid location and text in g, so the failed read must neither read A 50 again nor
    // keep its items.
    ecrire(A, 50, {"1 2 3 4"});
    g.numlecon = 51;
    lirelecon(g);
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.itemslecon[1], "");
}

TEST(BanqueLecons, ALessonNeverPlacedIsNotWritten)
{
    tests::DossierTemp dossier;
    dossier.ecrire("LECONS.LEC", std::string(taillebanquelecons, ' '));
    Module11 g;
    // The bank is present and full-sized, so the error can come only from the lesson having no
    // location.
    g.dossierlogiciel = dossier.chemin();
    g.itemslecon[1] = "texte";
    ecrirelecon(g);
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(dossier.lire("LECONS.LEC"), std::string(taillebanquelecons, ' '));
}

}
}
