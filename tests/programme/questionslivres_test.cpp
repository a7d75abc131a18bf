// SPDX-License-Identifier: GPL-3.0-or-later
#include "tousecrans.h"

#include "livres/banquelivres.h"
#include "livres/feuille20.h"
#include "livres/questionnaire.h"

#include <QDir>

#include <string>

namespace norva::tests {
namespace {

// Checks the layout of every delivered book question at three screen sizes, without answering a
// single one. The test opens the book screen, reads the questionnaires by number through the
// shared state g(), and has disposer() compute the rectangles of each question. inclus() then
// compares them with the question's frame and with the screen.
class QuestionsLivres : public TousEcrans, public ::testing::WithParamInterface<QSize> {};

bool inclus(const Cadre& dedans, const Cadre& dehors)
{
    // Shared edges count as inside: a rectangle is inside itself.
    return dedans.x >= dehors.x && dedans.y >= dehors.y && dedans.droite() <= dehors.droite()
        && dedans.bas() <= dehors.bas();
}

// Every question of every questionnaire the program is delivered with, its longest answers
// wrapped, stays inside its grey frame, and the frame and "Continuer" inside the screen.
TEST_P(QuestionsLivres, EveryQuestionOfTheDeliveredBankFitsOnTheScreen)
{
    taille = GetParam();
    auto* ecran = qobject_cast<Feuille20*>(livres());
    ASSERT_NE(ecran, nullptr);
    const Cadre surface{0, 0, ecran->width(), ecran->height()};
    // An index entry of exactly 60 spaces marks the end of the bank.
    const std::string libre(60, ' ');
    int numero = 0;
    while (lireindex(g(), numero) != libre) {
        const Questionnaire q = lirequestionnaire(g(), numero);
        ASSERT_EQ(g().codeerreur, 0);
        for (const std::string& item : itemsutilisables(q.fiche)) {
            SCOPED_TRACE(q.code + " " + item);
            // A draw that always gives 0.0 shuffles the answers the same way at each run, so a
            // failure can be repeated.
            const DispositionQuestion d = ecran->disposer(melangerquestion(item, [] { return 0.0; }));
            EXPECT_TRUE(inclus(d.forme, surface))
                << d.forme.x << "," << d.forme.y << " " << d.forme.largeur << "x" << d.forme.hauteur;
            for (const Cadre& texte : d.etiquettes)
                EXPECT_TRUE(inclus(texte, d.forme)) << texte.x << " " << texte.largeur;
            for (const Cadre& colonne : d.colonnes)
                EXPECT_TRUE(inclus(colonne, d.forme));
            EXPECT_TRUE(inclus(d.continuer, surface));
        }
        ++numero;
    }
    const QDir sources(NORVA_SOURCE_DIR "/data/livres", "*.txt");
    // Without this count, a bank that is empty or ends early would pass, the loop having checked
    // too little.
    EXPECT_EQ(numero, int(sources.count())) << "every delivered questionnaire is read";
}

INSTANTIATE_TEST_SUITE_P(Tailles, QuestionsLivres,
                         ::testing::Values(QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}
}
