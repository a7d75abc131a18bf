// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/reprise.h"

#include "core/catalogue.h"

#include "support/programmetest.h"

#include <gtest/gtest.h>

#include <string>

namespace norva {
namespace {

TEST(BornerReprise, EveryCounterIsBroughtWithinTheActivitysBounds)
{
    struct Cas {
        int lu;
        int itemcourant;
        int progreslecon;
        int points;
        int compte;
    };
    const Cas cas[] = {
        {-1, 0, 0, 0, 0},
        {-32768, 0, 0, 0, 0},
        {32767, 20, 65, 10, 32767},
        {7, 7, 7, 7, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lu);
        ProgresLecon p;
        p.pointslecon = p.bonnesreponses = p.questionsposees = p.caractereslus = c.lu;
        p.itemcourant = p.progreslecon = c.lu;
        p.tempslecture = c.lu;
        p.historiqueitems = std::string(40, 'Z');
        p.imagesplacees = "0123456789";
        bornerreprise(p, {.itemcourant = 20, .progreslecon = 65, .historiqueitems = 15, .imagesplacees = 6});
        EXPECT_EQ(p.itemcourant, c.itemcourant);
        EXPECT_EQ(p.progreslecon, c.progreslecon);
        EXPECT_EQ(p.pointslecon, c.points);
        EXPECT_EQ(p.bonnesreponses, c.compte);
        EXPECT_EQ(p.questionsposees, c.compte);
        EXPECT_EQ(p.caractereslus, c.compte);
        EXPECT_EQ(p.tempslecture, c.compte);
        EXPECT_EQ(p.historiqueitems, std::string(15, 'Z'));
        EXPECT_EQ(p.imagesplacees, "012345") << "the first pictures won stay";
    }
}

TEST(BornerReprise, CountersTheActivityDoesNotUseAreLeftAsRead)
{
    ProgresLecon p;
    p.itemcourant = -4;
    p.progreslecon = 99;
    p.historiqueitems = std::string(40, 'Z');
    p.imagesplacees = std::string(30, 'A');
    bornerreprise(p, {});
    EXPECT_EQ(p.itemcourant, -4);
    EXPECT_EQ(p.progreslecon, 99);
    EXPECT_EQ(p.historiqueitems.size(), 40u);
    EXPECT_EQ(p.imagesplacees.size(), 30u);
}

// What a damaged learner file may bring back for an interrupted lesson.
struct Endommage {
    const char* nom;
    int valeur;     // every counter
    std::string texte; // the history and the pictures placed
};

// Every activity resumes a lesson from a learner file holding out-of-range counters: the screen
// opens, plays its first trial within its pictures and items (the tests are built so that the
// address sanitizer would see any read beyond them), and its saved state is back within bounds.
class RepriseEndommagee : public tests::ProgrammeTest,
                          public ::testing::WithParamInterface<std::tuple<int, Endommage>> {
protected:
    const FicheActivite& activite() const { return fiche(std::get<0>(GetParam())); }

    // What each activity keeps of a lesson, A to H: the item in use (counted once advanced in
    // A and B), the progress of a complete lesson, the pictures placed; 0 where it keeps none.
    struct Bornes {
        int itemcourant;
        int progreslecon;
        std::size_t imagesplacees;
    };
    Bornes bornes() const
    {
        constexpr Bornes parlettre[] = {{6, 0, 0},  {6, 0, 6},   {32767, 40, 0}, {20, 65, 0},
                                        {0, 20, 0}, {20, 12, 0}, {0, 105, 12},   {20, 200, 0}};
        return parlettre[std::get<0>(GetParam())];
    }
    const Endommage& endommage() const { return std::get<1>(GetParam()); }

    bool ouvert() const { return ecran(activite().ecran) || ecran("felicite"); }
};

TEST_P(RepriseEndommagee, TheLessonOpensAndPlaysWithinItsBounds)
{
    const Endommage& e = endommage();
    eleve(tests::parcours(activite().lettre, {1, 2}), [&](Module11& m) {
        m.pointslecon = m.bonnesreponses = m.questionsposees = m.caractereslus = e.valeur;
        m.itemcourant = m.progreslecon = m.seriecourante = e.valeur;
        m.tempslecture = e.valeur;
        m.historiqueitems = e.texte;
        m.imagesplacees = e.texte;
    });
    identifier();
    ASSERT_TRUE(ouvert());
    const Module11& etat = g();
    EXPECT_GE(etat.pointslecon, 0);
    EXPECT_LE(etat.pointslecon, 10);
    for (int compte : {etat.bonnesreponses, etat.questionsposees, etat.caractereslus})
        EXPECT_GE(compte, 0);
    EXPECT_GE(etat.tempslecture, 0);
    const Bornes b = bornes();
    if (b.itemcourant > 0) {
        EXPECT_GE(etat.itemcourant, 0);
        EXPECT_LE(etat.itemcourant, b.itemcourant);
    }
    if (b.progreslecon > 0) {
        EXPECT_GE(etat.progreslecon, 0);
        EXPECT_LE(etat.progreslecon, b.progreslecon);
    }
    if (b.imagesplacees > 0)
        EXPECT_LE(etat.imagesplacees.size(), b.imagesplacees);
    if (activite().lettre <= 'B')
        EXPECT_LE(etat.historiqueitems.size(), historiquetirages);

    avancer(4000);
    EXPECT_TRUE(ouvert());
}

std::string nomcas(const ::testing::TestParamInfo<std::tuple<int, Endommage>>& info)
{
    return std::string(1, fiche(std::get<0>(info.param)).lettre) + "_" + std::get<1>(info.param).nom;
}

INSTANTIATE_TEST_SUITE_P(
    Activites, RepriseEndommagee,
    ::testing::Combine(::testing::Range(0, 8),
                       ::testing::Values(Endommage{"MoinsUn", -1, ""}, Endommage{"Minimum", -32768, "\x01\x7F"},
                                         Endommage{"Maximum", 32767, std::string(300, '\xFF')},
                                         Endommage{"AuDelaDesItems", 21, std::string(30, '0')},
                                         Endommage{"AuDelaDuDessin", 106, "ABCDEFGHIJKLMNOPQRST"},
                                         Endommage{"AuDelaDesPoints", 201, "~~~~~~~~~~~~~~"})),
    nomcas);

}
}
