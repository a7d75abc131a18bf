// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/impressionlivres.h"

#include "livres/recherche.h"
#include "platform/cp1252.h"
#include "platform/imprimanteenregistreuse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva {
namespace {

// On A4 and on Letter paper, a list of titles as long as a title may be (45 characters, some in
// capitals) keeps both columns inside the printable area, and the left column's titles end
// before the right column's codes.
TEST(ImpressionTitres, BothColumnsLieInsideThePrintableArea)
{
    struct Papier {
        const char* nom;
        QSizeF feuille;
        QRectF zone;
    };
    const Papier papiers[] = {{"A4", {11906, 16838}, {340, 340, 11226, 16158}},
                              {"Letter", {12240, 15840}, {360, 360, 11520, 15120}}};
    const std::string titres[] = {"Le Merveilleux Voyage de Nils Holgersson MMMM", "Les Aventures de Tom Sawyer",
                                  "LES AVENTURES EXTRAORDINAIRES DE MONSIEUR PIC"};
    for (const Papier& papier : papiers) {
        SCOPED_TRACE(papier.nom);
        ImprimanteEnregistreuse imprimante(papier.feuille, papier.zone);
        std::vector<TitreChoisi> choisis;
        for (int i = 0; i < 120; ++i) {
            const std::string& titre = titres[i % 3];
            choisis.push_back({"CODE" + std::to_string(1000 + i), titre + std::string(45 - titre.size(), ' '),
                               std::string(60, ' ')});
        }
        Recherche r;
        r.debutliste = "A";
        r.finliste = "Z";
        ASSERT_TRUE(imprimertitres(imprimante, r, choisis, "05/01/2027").reussie);
        double droitegauche = 0; // where the left column's texts end, furthest
        double gauchedroite = 1e9; // where the right column's codes start
        for (const Operation& o : imprimante.operations()) {
            if (o.genre != Operation::Genre::texte || o.texte.trimmed().isEmpty())
                continue;
            imprimante.definirpolice(o.police, o.points, o.gras);
            const double fin = o.x + imprimante.largeurtexte(o.texte.trimmed());
            EXPECT_GE(o.x, 0) << o.texte.toStdString();
            EXPECT_LE(fin, papier.zone.width()) << o.texte.toStdString() << " at " << o.x << " in " << o.points;
            if (o.y < 1650)
                continue;
            if (o.x < 5000)
                droitegauche = std::max(droitegauche, fin);
            else if (o.texte.startsWith("CODE"))
                gauchedroite = std::min(gauchedroite, o.x);
        }
        EXPECT_LT(droitegauche, gauchedroite);
        EXPECT_LT(gauchedroite, 1e9) << "a right column was printed";
    }
}

}
}
