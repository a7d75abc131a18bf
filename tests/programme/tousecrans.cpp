// SPDX-License-Identifier: GPL-3.0-or-later
#include "tousecrans.h"

#include "core/catalogue.h"
#include "core/mdi1.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

namespace norva::tests {

// Brings the program to any of its named screens and gives tests the means to look at what is
// shown there. etats() is a table of recipes, each a function that drives the fixture by menus,
// clicks, keys and simulated time, and returns the screen reached. visiter() puts the installed
// files back and then runs one recipe, so that states can be visited one after another in the same
// test. This method is the path shared by the recipes that open the registrations of group 7,
// which differ by menu entry. visible(), textes() and nom() serve to examine the widgets of a
// screen.
QWidget* TousEcrans::inscriptionsgroupe(const char* entree)
{
    eleve("");
    accueil();
    declencher(entree);
    avancer(1);
    auto* groupe = controle<QLineEdit>("inscription", QString::fromUtf8("élève(0)"));
    frapper(groupe, "7");
    QTest::keyClick(groupe, Qt::Key_Return);
    return ecran("inscription");
}

// The list is built once and returned by reference, so iterators from separate calls to etats()
// can be compared. It outlives the fixture of a single test, which is why the recipes capture
// nothing and receive the fixture as an argument.
const std::vector<TousEcrans::Etat>& TousEcrans::etats()
{
    static const std::vector<Etat> liste = {
        {"depart-titre",
         [](TousEcrans& t) {
             // The title is not skipped here, as it is the very thing to show.
             t.demarrer(t.taille, false);
             t.avancer(1);
             return t.ecran("depart");
         }},
        {"depart-premiere-utilisation",
         [](TousEcrans& t) {
             // The file must go before the start, and after the reinstaller() of visiter(), which
             // writes it back.
             t.premiereutilisation();
             t.demarrer(t.taille);
             return t.ecran("depart");
         }},
        {"parametre-premiere-utilisation",
         [](TousEcrans& t) {
             t.premiereutilisation();
             t.demarrer(t.taille);
             QTest::mouseClick(t.controle<QPushButton>("depart", "Commande1"), Qt::LeftButton);
             t.nettoyer();
             return t.ecran("parametre");
         }},
        {"feuille1-choix", [](TousEcrans& t) { return t.accueil(); }},
        {"feuille1-fiche", [](TousEcrans& t) { return t.fiche(); }},
        {"feuille1-indice",
         [](TousEcrans& t) {
             t.fiche();
             QTest::keyClick(t.controle<QLineEdit>("Feuille1", QString::fromUtf8("élève(0)")), Qt::Key_Return);
             return t.ecran("Feuille1");
         }},
        {"feuille1-nouvelle-inscription",
         [](TousEcrans& t) {
             t.fiche();
             t.remplir("3", "loic", "martin");
             return t.ecran("Feuille1");
         }},
        {"feuille1-sequence",
         [](TousEcrans& t) {
             t.fiche();
             t.remplir("3", "loic", "martin");
             QTest::mouseClick(t.controle<QPushButton>("Feuille1", "Commande5(0)"), Qt::LeftButton);
             t.avancer(1);
             return t.ecran("Feuille1");
         }},
        {"motpasrep",
         [](TousEcrans& t) {
             // With this password file, "gestion(5)" leads to "motpasrep"; the "parametre" state
             // triggers the same entry without the file and gets the parameters directly.
             t.droits("000010000000000", "MAITRE");
             t.accueil();
             t.declencher("gestion(5)");
             return t.ecran("motpasrep");
         }},
        {"parametre",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(5)");
             return t.ecran("parametre");
         }},
        {"motpasse",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(8)");
             return t.ecran("motpasse");
         }},
        {"inscription-fiche",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(0)");
             t.avancer(1);
             auto* groupe = t.controle<QLineEdit>("inscription", QString::fromUtf8("élève(0)"));
             frapper(groupe, "7");
             QTest::keyClick(groupe, Qt::Key_Return);
             frapper(t.controle<QLineEdit>("inscription", QString::fromUtf8("élève(1)")), QString::fromUtf8("élodie"));
             return t.ecran("inscription");
         }},
        {"inscription-resultats",
         [](TousEcrans& t) { return t.inscriptionsgroupe("gestion(3)"); }},
        {"inscription-suppression",
         [](TousEcrans& t) { return t.inscriptionsgroupe("gestion(1)"); }},
        {"resultat",
         [](TousEcrans& t) {
             t.inscriptionsgroupe("gestion(3)");
             QTest::mouseClick(t.controle<QPushButton>("inscription", "Commande3(1)"), Qt::LeftButton);
             t.nettoyer();
             return t.ecran("resultat");
         }},
        {"classe",
         [](TousEcrans& t) {
             // Same path as "resultat", then one click further.
             t.inscriptionsgroupe("gestion(3)");
             QTest::mouseClick(t.controle<QPushButton>("inscription", "Commande3(1)"), Qt::LeftButton);
             t.nettoyer();
             QTest::mouseClick(t.controle<QPushButton>("resultat", "Commande3"), Qt::LeftButton);
             t.nettoyer();
             return t.ecran("classe");
         }},
        {"sequence",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(7)");
             return t.ecran("sequence");
         }},
        {"creerexercice",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("exercice(0)");
             return t.ecran("creerexercice");
         }},
        {"guide",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("infor(1)");
             return t.ecran("document");
         }},
        {"livres-gestion",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(11)");
             return t.ecran("Feuille13");
         }},
        {"livres-editeur",
         [](TousEcrans& t) {
             t.accueil();
             t.declencher("gestion(10)");
             return t.ecran("Feuille13");
         }},
        {"jumeaux",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('A', {1}));
             t.avancer(3000);
             return t.ecran("Feuille6");
         }},
        {"cachecache",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('B', {1}));
             t.avancer(3000);
             return t.ecran("Feuille5");
         }},
        {"train",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('C', {1}));
             t.avancer(3000);
             return t.ecran("Feuille7");
         },
         false},
        {"forteresse", [](TousEcrans& t) { return t.forteresse(); }},
        {"forteresse-reponses",
         [](TousEcrans& t) {
             t.forteresse();
             t.avancer(200);
             // QTest clicks the centre of a widget unless given a point; this one is near the top
             // left corner.
             QTest::mouseClick(t.controle("Feuille4", "Image5(1)"), Qt::LeftButton, {}, QPoint(10, 10));
             // Waits for the answer button itself to appear, not for a fixed time.
             t.avancerjusqua([&t] { return t.controle("Feuille4", "Commande1(0)")->isVisible(); });
             return t.ecran("Feuille4");
         }},
        {"quilles",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('E', {1}));
             t.avancer(3000);
             return t.ecran("Feuille8");
         }},
        {"pecheur",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('F', {1}));
             t.avancer(3000);
             return t.ecran("feuille9");
         },
         false},
        {"tableau-choix",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('G', {1}));
             QTest::mouseClick(t.controle("feuille10", "Image5(1)"), Qt::LeftButton, {}, QPoint(10, 10));
             t.avancerjusqua([&t] { return t.controle("feuille10", "Image1(1)")->isVisible(); });
             QTest::mouseClick(t.controle<QRadioButton>("feuille10", "Option1(0)"), Qt::LeftButton);
             return t.ecran("feuille10");
         }},
        {"avion",
         [](TousEcrans& t) {
             t.identifiermarie(0, parcours('H', {1}));
             t.avancer(3000);
             return t.ecran("feuille11");
         }},
        {"felicite",
         [](TousEcrans& t) {
             t.forteresse();
             // The result screen is opened without playing the activity through: its screen is
             // closed, the results are written into the shared state, and only then is "felicite"
             // opened, so that it finds them. They stand for 9 right answers out of 10, with equal
             // initial and reading speeds.
             t.programme->fenetre().fermerecran(ecranactivite(*ficheparlettre('D')));
             Module11& g = t.g();
             g.activite = 3;
             g.numlecon = 1;
             g.bonnesreponses = 9;
             g.questionsposees = 10;
             g.caractereslus = 300;
             g.tempslecture = 60;
             g.vitesseinitiale = g.vitesselecture = 100;
             t.programme->ouvrirecran(ecrans::felicite);
             t.nettoyer();
             return t.ecran("felicite");
         }},
        {"livres-bienvenue", [](TousEcrans& t) { return t.livres(); }},
        {"livres-bonjour",
         [](TousEcrans& t) {
             return t.livres([](Module11& e) {
                 e.nblivres = 3;
                 const std::string titres[3] = {"Le Petit Chaperon rouge", "Cendrillon", "Le Chat botté"};
                 // Each record takes 54 bytes: 8 for the code, 45 for the title filled with
                 // spaces, and 1 last byte. "Cendrillon" has 10 letters and gets 35 spaces. A
                 // title must not exceed 45 bytes, or the unsigned subtraction would wrap round.
                 for (const std::string& titre : titres)
                     e.dernierslivres += std::string("CODE    ") + titre + std::string(45 - titre.size(), ' ')
                         + static_cast<char>(33 + 20);
             });
         }},
        {"livres-code-a-verifier",
         [](TousEcrans& t) {
             t.livres();
             frapper(t.controle<QLineEdit>("feuille20", "Texte1"), "chaperon");
             // The scripted answer must be in place before Return is pressed, and it lives until
             // the recipe returns.
             RepondeurScripte titre{Reponse::non};
             QTest::keyClick(t.controle<QLineEdit>("feuille20", "Texte1"), Qt::Key_Return);
             return t.ecran("feuille20");
         }},
        {"livres-appreciation", [](TousEcrans& t) { return t.appreciation(); }},
        {"livres-question", [](TousEcrans& t) { return t.question(); }},
        {"livres-resultat",
         [](TousEcrans& t) {
             t.question();
             // Answers with the first choice of both groups until the options disappear. The limit
             // of five turns keeps the loop from running for ever if they stay.
             for (int q = 0; q < 5 && t.controle("feuille20", "option1(0)")->isVisible(); ++q) {
                 QTest::mouseClick(t.controle<QRadioButton>("feuille20", "option1(0)"), Qt::LeftButton);
                 QTest::mouseClick(t.controle<QRadioButton>("feuille20", "Option2(0)"), Qt::LeftButton);
                 QTest::mouseClick(t.controle<QPushButton>("feuille20", "Commande1(0)"), Qt::LeftButton);
             }
             return t.ecran("feuille20");
         }},
    };
    return liste;
}

// An earlier state may have removed "defaut" or left a "motpasse", hence the reinstallation before
// the recipe. The short advance and the event processing afterwards let pending work finish before
// the caller looks at the screen. A null screen from the recipe is passed on, so callers check for
// it.
QWidget* TousEcrans::visiter(const Etat& etat)
{
    reinstaller();
    QWidget* ecran = etat.atteindre(*this);
    avancer(1);
    QApplication::processEvents();
    return ecran;
}

// Hidden parents count too: a label in a hidden frame is not visible, though its own isHidden() is
// false. The state of the window itself plays no part for the widgets inside it.
bool visible(QWidget* w) { return !w->isHidden() && w->isVisibleTo(w->window()); }

// Collects the visible labels and group boxes that carry text, at any depth below the screen.
// Labels holding only spaces or a picture are left out, while a group box title is not trimmed, so
// one made of spaces counts. Buttons and input fields are not collected.
std::vector<QWidget*> textes(QWidget* ecran)
{
    std::vector<QWidget*> liste;
    for (QWidget* w : ecran->findChildren<QWidget*>()) {
        if (!visible(w))
            continue;
        auto* etiquette = qobject_cast<QLabel*>(w);
        auto* cadre = qobject_cast<QGroupBox*>(w);
        if ((etiquette && !etiquette->text().trimmed().isEmpty()) || (cadre && !cadre->title().isEmpty()))
            liste.push_back(w);
    }
    return liste;
}

// Unnamed widgets give "?", so that a message built from the name never has a blank in its place.
std::string nom(QWidget* w) { return (w->objectName().isEmpty() ? QString("?") : w->objectName()).toStdString(); }

}
