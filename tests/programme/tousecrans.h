// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "programmecomplet.h"

#include "core/mdi1.h"
#include "core/nomsecrans.h"

#include <QPushButton>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace norva::tests {

// Every screen a class meets, in each of its states, reached as a user reaches it. Each state
// starts the program afresh on a screen of `taille` pixels, with `couleur` as the learner's colour.
class TousEcrans : public ProgrammeComplet {
protected:
    struct Etat {
        const char* nom;
        std::function<QWidget*(TousEcrans&)> atteindre;
        // Whether the layout test measures it: an activity caught in the middle of an animation
        // has pictures on their way in from beyond the edge.
        bool immobile = true;
    };

    static const std::vector<Etat>& etats();
    // The state reached afresh, on the program as installed, once its timers have ticked.
    QWidget* visiter(const Etat& etat);

    // The registrations screen opened by a manager's menu entry, on a new learner of group 7.
    QWidget* inscriptionsgroupe(const char* entree);
    // The program started, a learner's colour already chosen, on the identification screen.
    QWidget* accueil()
    {
        demarrer(taille);
        return rouvrir(ecrans::identification);
    }
    // The screen opened again in the learner's colour, as it is when a run of lessons ends.
    QWidget* rouvrir(NomEcran nom)
    {
        g().couleurfond = static_cast<int>(couleur);
        for (NomEcran e : {ecrans::identification, ecrans::parametre, ecrans::motpasse})
            programme->fenetre().fermerecran(e);
        nettoyer();
        programme->ouvrirecran(nom);
        nettoyer();
        return ecran(nom.nom());
    }
    QWidget* fiche()
    {
        accueil();
        QTest::mouseClick(controle<QPushButton>("Feuille1", "Commande3(0)"), Qt::LeftButton);
        return ecran("Feuille1");
    }
    void remplir(const char* groupe, const char* prenom, const char* nom)
    {
        const char* textes[3] = {groupe, prenom, nom};
        for (int i = 0; i < 3; ++i) {
            auto* champ = controle<QLineEdit>("Feuille1", QString::fromUtf8("élève(%1)").arg(i));
            frapper(champ, QString::fromUtf8(textes[i]));
            QTest::keyClick(champ, Qt::Key_Return);
        }
        QTest::keyClick(controle<QPushButton>("Feuille1", "Commande1"), Qt::Key_Return);
        nettoyer();
    }
    // MARIE DUPONT identified with MOTS (0) or LIVRES (1), in her colour.
    void identifiermarie(int choix, const std::string& listelecons, const std::function<void(Module11&)>& etat = {})
    {
        eleve(listelecons, [this, etat](Module11& e) {
            e.couleurfond = static_cast<int>(couleur);
            if (etat)
                etat(e);
        });
        demarrer(taille);
        QTest::mouseClick(controle<QPushButton>("Feuille1", choix == 0 ? "Commande3(0)" : "Commande3(1)"),
                          Qt::LeftButton);
        remplir("7", "marie", "dupont");
    }
    QWidget* livres(const std::function<void(Module11&)>& etat = {})
    {
        identifiermarie(1, "", etat);
        return ecran("feuille20");
    }
    QWidget* appreciation()
    {
        livres();
        frapper(controle<QLineEdit>("feuille20", "Texte1"), "chaperon");
        RepondeurScripte titre{Reponse::oui};
        QTest::keyClick(controle<QLineEdit>("feuille20", "Texte1"), Qt::Key_Return);
        return ecran("feuille20");
    }
    QWidget* question()
    {
        appreciation();
        QTest::mouseClick(controle<QLabel>("feuille20", "Etiquette4(0)"), Qt::LeftButton);
        QTest::mouseClick(controle<QPushButton>("feuille20", "Commande1(0)"), Qt::LeftButton);
        return ecran("feuille20");
    }
    QWidget* forteresse()
    {
        identifiermarie(0, parcours('D', {1}));
        return ecran("Feuille4");
    }

    QSize taille{1024, 768};
    std::uint32_t couleur = 0xC0C000;
};


// Whether the widget shows on the main window.
bool visible(QWidget* w);
// The visible controls of a screen that show a text: labels, and frames with a caption.
std::vector<QWidget*> textes(QWidget* ecran);
// The object name, for messages.
std::string nom(QWidget* w);

}
