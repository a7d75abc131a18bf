// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/verificationitems.h"
#include "contenu/mesurecontenu.h"
#include "core/catalogue.h"
#include "learner/banquelecons.h"
#include "learner/sequences.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// The shipped content as the built program folder holds it: every lesson slot filled with items
// the lesson editor accepts, sequences that lead to real lessons, items that grow with the lesson.
namespace norva {
namespace {

enum { A, B, C, D, E, F, G, H };

std::string programme() { return qEnvironmentVariable("NORVA_DATA").toStdString(); }

std::string nomlecon(int activite, int n) { return std::string(1, catalogue[activite].lettre) + std::to_string(n); }

// A lesson as the runner loads it.
Module11 chargee(int activite, int n)
{
    Module11 g;
    g.dossierlogiciel = programme();
    g.activite = activite;
    g.numlecon = n;
    lirelecon(g);
    return g;
}

// The faults of one lesson as the runner loads it: empty items and items the editor refuses.
std::string fautes(int activite, int n)
{
    const Module11 g = chargee(activite, n);
    if (g.codeerreur != 0)
        return "not read";
    std::string vides, refus;
    for (int i = 1; i <= g.nbitems; ++i) {
        if (g.itemslecon[i].empty())
            vides += " " + std::to_string(i);
        else if (const auto raison = verifieritem(activite, g.itemslecon[i], i))
            refus += " [" + std::to_string(i) + " " + g.itemslecon[i] + "]";
    }
    return (vides.empty() ? "" : "empty items" + vides) + (refus.empty() ? "" : " refused" + refus);
}

// All 495 lessons, E's shared ones and H's included, because each activity reads them with its
// own item rules.
TEST(ContenuLivre, EveryLessonSlotLoadsWithItemsItsActivityAccepts)
{
    int lecons = 0;
    for (const FicheActivite& a : catalogue)
        for (int n = 1; n <= a.nblecons; ++n, ++lecons) {
            if (const std::string f = fautes(a.index, n); !f.empty())
                ADD_FAILURE() << nomlecon(a.index, n) << ": " << f;
        }
    EXPECT_EQ(lecons, 495);
}

TEST(ContenuLivre, TheTwentySequencesHaveATitleAndPlayOnlyRealLessons)
{
    std::map<char, std::vector<contenu::MesureLecon>> mesures;
    for (const FicheActivite& a : catalogue)
        mesures[a.lettre] = contenu::mesureractivite(programme(), a.index);
    Module11 g;
    g.dossierlogiciel = programme();
    const std::string titres = liresequence(g, 1, largeurtitres);
    ASSERT_EQ(g.codeerreur, 0);
    for (int s = 1; s <= 20; ++s) {
        EXPECT_NE(titres.substr(largeurtitre * (s - 1), largeurtitre).find_first_not_of(' '), std::string::npos)
            << "sequence " << s << " has no title";
        g.numsequence = s;
        chargersequence(g);
        ASSERT_FALSE(g.listelecons.empty()) << "sequence " << s;
        ASSERT_EQ(g.listelecons.size() % 2, 0u) << "sequence " << s;
        for (std::size_t i = 0; i < g.listelecons.size(); i += 2) {
            const char lettre = g.listelecons[i];
            const int n = static_cast<unsigned char>(g.listelecons[i + 1]) - 100;
            ASSERT_TRUE(mesures.contains(lettre)) << "sequence " << s << " code " << i / 2 + 1;
            const auto& lecons = mesures[lettre];
            ASSERT_TRUE(n >= 1 && n <= static_cast<int>(lecons.size())) << "sequence " << s << ": " << lettre << n;
            EXPECT_TRUE(lecons[n - 1].jouable) << "sequence " << s << " plays the empty lesson " << lettre << n;
        }
    }
}

// An item met twice is a lesson the child has already done: no picture or letter item comes back
// within A, B or C, and no sentence, riddle or statement among the stored lessons of D, E, F, G.
TEST(ContenuLivre, NoItemComesBack)
{
    for (const std::vector<int>& famille : std::vector<std::vector<int>>{{A}, {B}, {C}, {D, E, F, G}}) {
        std::map<std::string, std::string> vus;
        for (int activite : famille)
            for (int n = 1; n <= catalogue[activite].nblecons; ++n) {
                if (!contenu::leconpropre(activite, n))
                    continue;
                const Module11 g = chargee(activite, n);
                for (int i = 1; i <= g.nbitems; ++i) {
                    const std::string& item = g.itemslecon[i];
                    const std::string ici = nomlecon(activite, n) + " item " + std::to_string(i);
                    if (item.empty())
                        continue;
                    if (const auto [deja, nouveau] = vus.emplace(item, ici); !nouveau)
                        ADD_FAILURE() << ici << " repeats " << deja->second << ": " << item;
                }
            }
    }
}

// One band of ten lessons: the mean length of its items and the widest slot of its lessons.
struct Bande {
    int premiere;
    double moyenne;
    int largeur;
    int items;
};

std::vector<Bande> bandes(const std::vector<contenu::MesureLecon>& lecons)
{
    std::vector<Bande> resultat;
    for (std::size_t debut = 0; debut < lecons.size(); debut += 10) {
        Bande b{static_cast<int>(debut) + 1, 0, 0, 0};
        double total = 0;
        for (std::size_t i = debut; i < std::min(debut + 10, lecons.size()); ++i) {
            total += lecons[i].moyenne * lecons[i].remplis;
            b.items += lecons[i].remplis;
            b.largeur = std::max(b.largeur, lecons[i].largeur);
        }
        b.moyenne = b.items ? total / b.items : 0;
        resultat.push_back(b);
    }
    return resultat;
}

// Sentences, riddles and statements lengthen with the lesson number. From one band of ten lessons
// to the next the mean item length may drop a little (a band of short riddles), never more;
// where the bank's slots narrow (D 11-20 hold 30 characters after 40) the items may shorten.
// Bands not written yet are left to the test above.
TEST(ContenuLivre, ItemsGrowLongerByBandsOfTenLessons)
{
    constexpr double marge = 0.05;
    for (int activite : {D, F, G}) {
        const auto b = bandes(contenu::mesureractivite(programme(), activite));
        ASSERT_FALSE(b.empty());
        for (std::size_t i = 0; i + 1 < b.size(); ++i) {
            const Bande& avant = b[i];
            const Bande& apres = b[i + 1];
            if (avant.items == 0 || apres.items == 0 || apres.largeur < avant.largeur)
                continue;
            EXPECT_GE(apres.moyenne, avant.moyenne * (1 - marge))
                << catalogue[activite].lettre << " " << apres.premiere << "-" << apres.premiere + 9
                << ": mean " << apres.moyenne << " after " << avant.moyenne;
        }
    }
}

}
}
