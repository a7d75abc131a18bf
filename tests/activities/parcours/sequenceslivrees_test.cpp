// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "learner/sequences.h"
#include "platform/ordonnanceur.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva {
namespace {

// The end-of-lesson screen hands over to the next lesson by itself after 20 one-second ticks.
constexpr int passagefelicite = 21000;
constexpr int lecons = 10;

// A learner of each shipped sequence goes through its first ten lessons in a row: the runner
// opens the screen of every lesson's activity (none is missing, none stops the run), and each
// lesson ends through the end-of-lesson screen, which hands over to the next one.
class SequencesLivrees : public tests::ProgrammeTest, public ::testing::WithParamInterface<int> {
protected:
    // The activity screen open now, as the catalogue names it; null when none is.
    const FicheActivite* activiteouverte() const
    {
        for (const FicheActivite& activite : catalogue)
            if (ecran(activite.ecran))
                return &activite;
        return nullptr;
    }
};

TEST_P(SequencesLivrees, TheFirstTenLessonsOpenOneAfterTheOther)
{
    const int numero = GetParam();
    Module11 sequence;
    sequence.dossierlogiciel = dossier.chemin();
    sequence.numsequence = numero;
    chargersequence(sequence);
    ASSERT_GE(sequence.listelecons.size(), 2u * lecons);

    eleve(sequence.listelecons, [numero](Module11& e) {
        e.numsequence = numero;
        e.avecquilles = 0; // E is left out of this learner's programme: its lessons are passed over
    });
    identifier();

    std::vector<std::string> joues;
    for (std::size_t rang = 0; joues.size() < lecons; ++rang) {
        ASSERT_LT(2 * rang + 1, sequence.listelecons.size());
        const FicheActivite* attendue = ficheparlettre(sequence.listelecons[2 * rang]);
        ASSERT_NE(attendue, nullptr);
        const int n = static_cast<unsigned char>(sequence.listelecons[2 * rang + 1]) - 100;
        const std::string code = attendue->lettre + std::to_string(n);
        if (attendue->facultative)
            continue;
        SCOPED_TRACE(code);
        const FicheActivite* ouverte = activiteouverte();
        ASSERT_NE(ouverte, nullptr) << "the run stopped before " << code;
        EXPECT_EQ(ouverte->lettre, attendue->lettre);
        EXPECT_EQ(g().numlecon, n);
        joues.push_back(code);
        if (joues.size() == 1)
            tests::sauverecran(ecran(ouverte->ecran), QString("sequence%1-premiere-lecon").arg(numero));

        // The lesson ends as an activity ends it: its screen closes and the end-of-lesson screen opens.
        programme->fenetre().fermerecran(ecranactivite(*ouverte));
        programme->ouvrirecran(ecrans::felicite);
        nettoyer();
        ASSERT_NE(ecran(ecrans::felicite.nom()), nullptr);
        avancer(passagefelicite);
    }
    EXPECT_EQ(joues.size(), static_cast<std::size_t>(lecons));
}

INSTANTIATE_TEST_SUITE_P(Livrees, SequencesLivrees, ::testing::Values(1, 2, 3));

}
}
