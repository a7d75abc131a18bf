// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson bank and the sequence file on a program folder that several computers share: each
// save changes only its own lesson or sequence on the file as the disk holds it, and a lesson or a
// sequence that another computer changed since it was read is not written over unasked.
#include "learner/banquelecons.h"
#include "learner/sequences.h"

#include "support/dossiertemp.h"
#include "support/processus.h"

#include <gtest/gtest.h>

#include <string>

namespace norva {
namespace {

constexpr int programmes = 4;
constexpr int sauvegardes = 25;

class BanquesPartagees : public testing::Test {
protected:
    BanquesPartagees()
    {
        d.ecrire("LECONS.LEC", std::string(taillebanquelecons, ' '));
        d.ecrire("SEQUENCE.LEC", std::string(taillesequences, ' '));
    }

    Module11 programme() const
    {
        Module11 m;
        m.dossierlogiciel = d.chemin();
        return m;
    }

    // Lesson n of activity `activite` placed, its five first items read as they are now.
    Module11 lecon(int activite, int n) const
    {
        Module11 m = programme();
        m.activite = activite;
        m.numlecon = n;
        lirelecon(m);
        return m;
    }

    static void remplir(Module11& m, const std::string& texte)
    {
        for (int i = 1; i <= m.nbitems; ++i)
            m.itemslecon[i] = texte + " " + std::to_string(i);
    }

    tests::DossierTemp d;
};

TEST_F(BanquesPartagees, LessonsSavedTogetherByFourProgramsAreAllKept)
{
    // Program k saves lessons 1 to 25 of activity k (A to D): areas of the bank of their own.
    ASSERT_TRUE(tests::enparallele(programmes, [&](int k) {
        for (int n = 1; n <= sauvegardes; ++n) {
            Module11 m = lecon(k, n);
            remplir(m, "P" + std::to_string(k) + "L" + std::to_string(n));
            ecrirelecon(m);
            if (m.codeerreur != 0)
                return false;
        }
        return true;
    }));
    int perdues = 0;
    for (int k = 0; k < programmes; ++k)
        for (int n = 1; n <= sauvegardes; ++n)
            perdues += lecon(k, n).itemslecon[5] != "P" + std::to_string(k) + "L" + std::to_string(n) + " 5";
    RecordProperty("lecons_perdues", perdues);
    EXPECT_EQ(perdues, 0);
}

TEST_F(BanquesPartagees, SequencesSavedTogetherByFourProgramsAreAllKept)
{
    // Program k saves its eight sequences in turn, each save with the title table it read first,
    // as an editor left open does.
    ASSERT_TRUE(tests::enparallele(programmes, [&](int k) {
        Module11 m = programme();
        std::string titres = liresequence(m, 1, largeurtitres);
        for (int s = 0; s < sauvegardes; ++s) {
            const int n = 8 * k + 1 + s % 8;
            ecriresequence(m, n, titres, "Titre " + std::to_string(n) + " " + std::to_string(s),
                           "A" + std::to_string(n) + " B" + std::to_string(s + 1));
            if (m.codeerreur != 0)
                return false;
        }
        return true;
    }));
    Module11 g = programme();
    int perdues = 0;
    for (int n = 1; n <= nombresequences; ++n) {
        // The last save s of sequence n: the last s below 25 with s % 8 == (n - 1) % 8.
        const int derniere = (sauvegardes - 1) - ((sauvegardes - 1) % 8 - (n - 1) % 8 + 8) % 8;
        const std::string stockee = sequencestockee(g, n);
        const std::string titre = titresequence("Titre " + std::to_string(n) + " " + std::to_string(derniere));
        const std::string lecons = enregistrementsequence("A" + std::to_string(n) + " B" + std::to_string(derniere + 1));
        perdues += stockee != titre + lecons;
    }
    RecordProperty("sequences_perdues", perdues);
    EXPECT_EQ(perdues, 0);
}

TEST_F(BanquesPartagees, ALessonChangedElsewhereSinceItWasReadIsNotWrittenOverUnasked)
{
    Module11 moi = lecon(0, 3);
    const std::string ouverte = enregistrementlecon(moi);
    // Another computer saves lesson 3, and lesson 4 too.
    for (int n : {3, 4}) {
        Module11 ailleurs = lecon(0, n);
        remplir(ailleurs, "ailleurs");
        ecrirelecon(ailleurs);
        ASSERT_EQ(ailleurs.codeerreur, 0);
    }
    remplir(moi, "moi");
    EXPECT_EQ(ecrireleconouverte(moi, ouverte, false), EcritureFichier::changee);
    EXPECT_EQ(moi.codeerreur, 1);
    EXPECT_EQ(lecon(0, 3).itemslecon[1], "ailleurs 1");
    EXPECT_EQ(ecrireleconouverte(moi, ouverte, true), EcritureFichier::ecrite);
    EXPECT_EQ(lecon(0, 3).itemslecon[1], "moi 1");
    EXPECT_EQ(lecon(0, 4).itemslecon[1], "ailleurs 1");

    // Saved again over what it wrote itself, nothing is asked.
    remplir(moi, "encore");
    EXPECT_EQ(ecrireleconouverte(moi, enregistrementlecon(lecon(0, 3)), false), EcritureFichier::ecrite);
    EXPECT_EQ(lecon(0, 3).itemslecon[1], "encore 1");
}

TEST_F(BanquesPartagees, ALessonStoredWithSpacesAroundItsItemsIsTheOneThatWasRead)
{
    // A bank from elsewhere may keep spaces before an item: the editor reads it without them.
    std::string banque = d.lire("LECONS.LEC");
    banque.replace(debutzonea - 1, 20, "   vieux");
    d.ecrire("LECONS.LEC", banque);
    Module11 moi = lecon(0, 1);
    ASSERT_EQ(moi.itemslecon[1], "vieux");
    const std::string ouverte = enregistrementlecon(moi);
    remplir(moi, "neuf");
    EXPECT_EQ(ecrireleconouverte(moi, ouverte, false), EcritureFichier::ecrite);
}

TEST_F(BanquesPartagees, ASequenceChangedElsewhereSinceItWasReadIsNotWrittenOverUnasked)
{
    Module11 moi = programme();
    std::string titres = liresequence(moi, 1, largeurtitres);
    const std::string ouverte = sequencestockee(moi, 21);
    Module11 ailleurs = programme();
    std::string autres = titres;
    ecriresequence(ailleurs, 21, autres, "Ailleurs", "C5");
    ecriresequence(ailleurs, 22, autres, "Voisine", "C6");

    EXPECT_EQ(ecriresequenceouverte(moi, 21, titres, "Moi", "A1", &ouverte), EcritureFichier::changee);
    EXPECT_EQ(sequencestockee(moi, 21), titresequence("Ailleurs") + enregistrementsequence("C5"));
    EXPECT_EQ(ecriresequenceouverte(moi, 21, titres, "Moi", "A1", nullptr), EcritureFichier::ecrite);
    EXPECT_EQ(sequencestockee(moi, 21), titresequence("Moi") + enregistrementsequence("A1"));
    // The other computer's title comes back in the table the editor shows.
    EXPECT_EQ(titres.substr(25 * 21, 25), titresequence("Voisine"));
    EXPECT_EQ(sequencestockee(moi, 22), titresequence("Voisine") + enregistrementsequence("C6"));
}

}
}
