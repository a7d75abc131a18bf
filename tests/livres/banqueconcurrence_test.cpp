// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs on one program folder, as the computers of a school sharing it on a server:
// every update of the bank counted, every new questionnaire kept, no record torn.
#include "livres/accesbanque.h"
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"

#include "support/dossiertemp.h"
#include "support/processus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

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

// Two learners opening questionnaires at the same moment: each holds the bank for reading while
// the other takes it too, and neither is kept waiting for the other.
TEST_F(BanquePartagee, TwoReadersHoldTheBankTogetherWithoutWaiting)
{
    Module11 g = programme();
    g.numquestionnaire = 0;
    g.fichequestionnaire = enregistrementindex("LOUP", "Le loup", 0, 0);
    ecrirequestionnaire(g);
    const auto marque = [](int k) { return "lit" + std::to_string(k); };
    ASSERT_TRUE(tests::enparallele(2, [&](int k) {
        Module11 m = programme();
        bool demande = false;
        m.reessaiverrou = [&](const std::string&) { return demande = true, false; };
        const auto debut = std::chrono::steady_clock::now();
        const AccesBanque acces(m, AccesBanque::Mode::lecture);
        if (!acces.tenu() || demande || std::chrono::steady_clock::now() - debut > std::chrono::milliseconds(500))
            return false;
        // Still holding it, waits for the other reader to hold it too (a lock for one alone
        // keeps the other out for three seconds).
        d.ecrire(marque(k), "");
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!d.existe(marque(1 - k)))
            if (std::chrono::steady_clock::now() > limite)
                return false;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return lirequestionnaire(m, 0).code == "LOUP" && m.codeerreur == 0;
    }));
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
