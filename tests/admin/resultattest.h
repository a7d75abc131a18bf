// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gestiontest.h"

#include "admin/choixinscriptions.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/cp1252.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace norva::tests {

// The registration screen as the report sees it: a list of learners of which some are chosen,
// recording how the teacher was handed back to it.
class InscriptionDouble : public QWidget, public ChoixInscriptions {
public:
    InscriptionDouble(QWidget* zone, std::vector<bool> choix) : QWidget(zone), choix(std::move(choix))
    {
        setObjectName(ecrans::inscription.qnom());
    }
    int dernier() const override { return static_cast<int>(choix.size()) - 1; }
    bool choisi(int indice) const override { return choix.at(static_cast<std::size_t>(indice)); }
    void autregroupe() override { ++autresgroupes; }
    void autreschoix() override
    {
        ++autreschoixfaits;
        std::fill(choix.begin(), choix.end(), false);
    }

    std::vector<bool> choix;
    int autresgroupes = 0;
    int autreschoixfaits = 0;
};

// The teacher's side: learner files of group 7 written as the registration screen leaves them,
// listed in `listenoms` / `listefichiers`, and the report opened for the chosen ones.
class ResultatTest : public GestionTest {
protected:
    std::string dossiergroupe() const { return *dossierdugroupe(dossiereleves, 7); }

    // Writes a learner of group 7 and adds him to the registration list.
    std::string inscrire(const std::string& prenom, const std::string& nom,
                         const std::function<void(Module11&)>& etat = {})
    {
        std::filesystem::create_directories(dossiergroupe());
        Module11 e;
        e.prenomeleve = prenom;
        e.nomeleve = nom;
        e.numsequence = 2;
        if (etat)
            etat(e);
        const std::string chemin = dossiergroupe() + nomfichiereleve(prenom, nom);
        ecrirefiche(e, chemin, nullptr);
        EXPECT_EQ(e.codeerreur, 0);
        g().listenoms.push_back(nom + " " + prenom);
        g().listefichiers.push_back(chemin);
        return chemin;
    }

    // The status string with lesson n of activity a finished at `percent`.
    static void finir(Module11& e, int activite, int n, int percent)
    {
        e.etatlecons[static_cast<std::size_t>(fiche(activite).premier + n - 2)] = static_cast<char>(48 + percent);
    }

    // Opens the teacher's report over the registration screen, as its results mode does.
    void ouvrirbilan(std::vector<bool> choix)
    {
        delete inscription;
        inscription = new InscriptionDouble(programme->fenetre().zoneecrans(), std::move(choix));
        inscription->show();
        g().modebilan = 0;
        programme->ouvrirecran(ecrans::resultat);
        avancer(1);
        ASSERT_NE(ecran("resultat"), nullptr);
    }

    QPushButton* bouton(const char* ecrannom, const QString& nom) const { return controle<QPushButton>(ecrannom, nom); }
    void cliquer(const char* ecrannom, const QString& nom)
    {
        QPushButton* b = bouton(ecrannom, nom);
        ASSERT_NE(b, nullptr) << nom.toStdString();
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << nom.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        avancer(1);
    }

    QPointer<InscriptionDouble> inscription;
};

}
