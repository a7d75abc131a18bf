// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it saves a lesson or a sequence leaves the lesson bank and
// the sequence file whole: every lesson and every sequence as it was or as it was being written,
// never a title over another save's lessons; the temporaries the kills leave go at the next save.
#include "learner/banquelecons.h"
#include "learner/sequences.h"

#include "support/dossiertemp.h"
#include "support/interruptions.h"

#include <gtest/gtest.h>

#include <string>

namespace norva {
namespace {

constexpr int interruptions = 300;

class BanquesInterrompues : public testing::Test {
protected:
    // Both files start at full size and blank, so a kill before the first completed save leaves a
    // readable blank state, which the checks below accept.
    BanquesInterrompues()
    {
        m.dossierlogiciel = d.chemin();
        d.ecrire("LECONS.LEC", std::string(taillebanquelecons, ' '));
        d.ecrire("SEQUENCE.LEC", std::string(taillesequences, ' '));
    }

    // Saves once more after the kills and requires that no temporary remains. The number left
    // behind is only recorded, since it depends on when the kills fell. The save passed in must go
    // through m, whose error code is read here.
    void verifiertemporaires(const std::function<void()>& sauvegarde)
    {
        RecordProperty("temporaires_laisses", tests::vieillirtemporaires(d.chemin()));
        sauvegarde();
        EXPECT_EQ(m.codeerreur, 0);
        EXPECT_EQ(tests::temporaires(d.chemin()), 0);
    }

    tests::DossierTemp d;
    Module11 m;
};

TEST_F(BanquesInterrompues, AKilledLessonSaveLeavesEveryLessonWhole)
{
    // Gives every item the same text, so a lesson made of two different saves shows as items that
    // differ.
    const auto sauver = [this](int activite, int n, const std::string& texte) {
        m.activite = activite;
        m.numlecon = n;
        placerlecon(m, false);
        for (int i = 1; i <= m.nbitems; ++i)
            m.itemslecon[i] = texte;
        ecrirelecon(m);
    };
    // A lesson the killed saves never touch, which must come through unchanged.
    sauver(7, 40, "une autre lecon");
    const int abimes = tests::interrompre(
        interruptions,
        [&] {
            // The loop has no end of its own and runs until it is interrupted; the changing number
            // makes each save distinct from the one before.
            for (int generation = 0;; ++generation)
                sauver(5, 12, "generation " + std::to_string(generation));
        },
        [&] {
            // A fresh Module11 judges what the disk holds, not what m remembers.
            Module11 lu;
            lu.dossierlogiciel = d.chemin();
            lu.activite = 5;
            lu.numlecon = 12;
            lirelecon(lu);
            for (int i = 2; i <= lu.nbitems; ++i)
                if (lu.itemslecon[i] != lu.itemslecon[1])
                    return false;
            lu.activite = 7;
            lu.numlecon = 40;
            lirelecon(lu);
            return lu.codeerreur == 0 && lu.itemslecon[20] == "une autre lecon"
                   && d.lire("LECONS.LEC").size() == static_cast<std::size_t>(taillebanquelecons);
        });
    RecordProperty("lecons_abimees", abimes);
    EXPECT_EQ(abimes, 0);
    verifiertemporaires([&] { sauver(5, 12, "apres"); });
}

TEST_F(BanquesInterrompues, AKilledSequenceSaveNeverLeavesATitleOverAnotherSavesLessons)
{
    // The lessons follow from the number used as title, so either can be checked against the
    // other: generation 60 gives "A11 B6".
    const auto lecons = [](int generation) {
        return "A" + std::to_string(1 + generation % 50) + " B" + std::to_string(1 + generation % 55);
    };
    std::string titres(largeurtitres, ' ');
    ecriresequence(m, 6, titres, "Voisine", "H7");
    const int abimes = tests::interrompre(
        interruptions,
        [&] {
            for (int generation = 0;; ++generation)
                ecriresequence(m, 5, titres, std::to_string(generation), lecons(generation));
        },
        [&] {
            Module11 lu;
            lu.dossierlogiciel = d.chemin();
            const std::string cinq = sequencestockee(lu, 5);
            const std::string titre = cinq.substr(0, largeurtitre);
            const bool vierge = cinq == std::string(cinq.size(), ' ');
            // The order of the tests protects std::stoi, which throws on a blank title. A title of
            // "60" is whole only if the rest of the record is that of "A11 B6".
            const bool entiere = !vierge && titre.find_first_not_of("0123456789 ") == std::string::npos
                                 && cinq.substr(largeurtitre) == enregistrementsequence(lecons(std::stoi(titre)));
            return (vierge || entiere)
                   && sequencestockee(lu, 6) == titresequence("Voisine") + enregistrementsequence("H7");
        });
    RecordProperty("sequences_melangees", abimes);
    EXPECT_EQ(abimes, 0);
    verifiertemporaires([&] { ecriresequence(m, 5, titres, "apres", "C1"); });
}

}
}
