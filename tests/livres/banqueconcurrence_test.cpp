// Several programs on one program folder, as the computers of a school sharing it on a server:
// every update of the bank counted, every new questionnaire kept, no record torn.
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"

#include "support/dossiertemp.h"
#include "support/processus.h"

#include <gtest/gtest.h>

#include <set>

namespace norva {
namespace {

constexpr int programmes = 4;

class BanquePartagee : public testing::Test {
protected:
    Module11 programme() const
    {
        Module11 m;
        m.dossierlogiciel = d.chemin();
        return m;
    }

    tests::DossierTemp d;
};

TEST_F(BanquePartagee, EveryReaderAddedByEveryProgramIsCounted)
{
    Module11 g = programme();
    g.numquestionnaire = 0;
    g.fichequestionnaire = enregistrementindex("LOUP", "Le loup", 0, 0);
    ecrirequestionnaire(g);
    constexpr int lecteurs = 150;
    ASSERT_TRUE(tests::enparallele(programmes, [&](int) {
        Module11 m = programme();
        for (int i = 0; i < lecteurs; ++i) {
            ajouterlecteur(m, 0, 1 + i % 5);
            if (m.codeerreur)
                return false;
        }
        return true;
    }));
    const Entete e = lireentete(lireindex(g, 0));
    EXPECT_EQ(e.lecteurs, programmes * lecteurs);
    EXPECT_EQ(e.points, programmes * 3L * lecteurs);
    EXPECT_EQ(e.code, "LOUP");
}

TEST_F(BanquePartagee, QuestionnairesCreatedTogetherAllGetANumberOfTheirOwn)
{
    constexpr int parprogramme = 15;
    ASSERT_TRUE(tests::enparallele(programmes, [&](int k) {
        // Each program loads the tables once, as the manager does when it opens, and then creates.
        Module11 m = programme();
        chargerindex(m);
        for (int i = 0; i < parprogramme; ++i) {
            const std::string code = "P" + std::to_string(k) + "N" + std::to_string(i);
            m.numquestionnaire = numeronouveau(m);
            m.fichequestionnaire = enregistrementindex(code, "Titre de " + code, 1, 2);
            m.fichequestionnaire.resize(taillefiche, ' ');
            placeritem(m.fichequestionnaire, 1, code + " ?\\oui\\non\\peut-\xEAtre");
            creerquestionnaire(m);
            if (m.codeerreur)
                return false;
        }
        return true;
    }));

    Module11 g = programme();
    chargerindex(g);
    ASSERT_EQ(g.dernierindex, programmes * parprogramme - 1);
    std::set<std::string> codes;
    for (int n = 0; n <= g.dernierindex; ++n) {
        const Questionnaire q = lirequestionnaire(g, n);
        codes.insert(q.code);
        EXPECT_EQ(q.fiche.substr(0, tailleentete), lireindex(g, n).substr(0, tailleentete)) << n;
        EXPECT_EQ(itemfiche(q.fiche, 1).substr(0, q.code.size() + 2), q.code + " ?") << n;
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(programmes * parprogramme));
}

}
}
