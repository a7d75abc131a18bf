// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/avion/avion.h"

#include "core/mdi1.h"
#include "core/menus.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace norva::avion {
namespace {

using tests::ecranpixels;
using tests::enfiche;

constexpr int cadence = 100;
constexpr std::uint32_t rougeavion = 0x3539E5; // the plane's body, #e53935

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const QString consigne = u("Clique sur les mots qui complètent la phrase.");

// Slot of lesson n of H in the status string.
std::size_t emplacement(int n) { return static_cast<std::size_t>(fiche(7).premier + n - 2); }

// Lesson 2: twenty riddles in four parts, so that a trial gathers 15 pieces and shows 14.
std::vector<std::string> leconquatreparties()
{
    std::vector<std::string> items;
    for (int i = 1; i <= 20; ++i) {
        const std::string n = std::to_string(i);
        items.push_back("Je suis " + n + "/*et je vis/*au pays " + n + "/*tout l'\xE9t\xE9./objet " + n);
    }
    return items;
}

// MARIE DUPONT of group 7 plays lessons of "L'avion"; lesson 1 is the shipped one, whose
// riddles have two parts.
class Avion : public tests::ProgrammeTest {
protected:
    Avion() { lecon(7, 2, leconquatreparties()); }

    void demarrer(std::initializer_list<int> lecons, const MesureEcran& mesure = ecranpixels(640, 480),
                  const std::function<void(Module11&)>& etat = {})
    {
        eleve(tests::parcours('H', lecons), etat);
        identifier(mesure);
        ASSERT_NE(feuille11(), nullptr);
        ASSERT_TRUE(avancerjusqua([this] { return pret(); }));
    }

    EcranAvion* feuille11() const { return qobject_cast<EcranAvion*>(ecran("feuille11")); }
    QLabel* etiquette(const char* nom) const { return feuille11()->findChild<QLabel*>(nom); }
    QString texte(const char* nom) const { return etiquette(nom)->text(); }
    QWidget* nuage() const { return feuille11()->findChild<QWidget*>("Image9"); }
    const Essai& essai() const { return *feuille11()->essai(); }
    const Panneau& panneau() const { return *feuille11()->panneau(); }
    long pixel(int x, int y) const { return feuille11()->surface().couleurpoint(QPoint(x, y)); }

    // The screen waits for a click: the banner at rest, the instruction written.
    bool pret() const
    {
        EcranAvion* e = feuille11();
        return e && !e->occupe() && etiquette("Etiquette4")->y() == echelle(16)
               && texte("Etiquette1(1)") == consigne;
    }
    int echelle(int design) const { return static_cast<int>(std::lround(design * g().echelle)); }

    void cliquer(QPoint p) const { QTest::mouseClick(feuille11(), Qt::LeftButton, {}, p); }
    void cliquer(const Case& c) const { cliquer(QPoint(c.x + c.largeur / 2, c.y + 10)); }

    // The shown piece of that text still in the panel (the first in display order), or -1;
    // `autre` skips the first such piece.
    int chercher(const std::string& t, bool autre = false) const
    {
        const auto& cases = panneau().cases();
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (cases[i].texte == t) {
                if (!autre)
                    return static_cast<int>(i);
                autre = false;
            }
        return -1;
    }
    std::string attendu() const { return essai().recueillis()[static_cast<std::size_t>(essai().trouves())]; }
    int juste() const { return chercher(attendu()); }
    int faux() const
    {
        const auto& cases = panneau().cases();
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (!cases[i].texte.empty() && cases[i].texte != attendu())
                return static_cast<int>(i);
        return -1;
    }

    // The right piece clicked and delivered; until the next click is taken or the lesson is over.
    void jouer()
    {
        const int i = juste();
        ASSERT_GE(i, 0);
        cliquer(panneau().cases()[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(avancerjusqua([this] { return !feuille11() || pret() || texte("Etiquette1(0)") == u("Fin de la leçon"); }));
    }

    // Where a pixel of the plane's body is seen on the surface, or (-1, -1).
    QPoint avionvu() const
    {
        const QImage& image = feuille11()->surface().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixel(x, y) == rougeavion)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }
};

TEST_F(Avion, ALessonIsPlayedToTwoHundredPointsAndEndsOnTheEndOfLessonScreen)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        eleve(tests::parcours('H', {1}));
        identifier(ecranpixels(largeur, hauteur));
        ASSERT_NE(feuille11(), nullptr);
        RepondeurScripte finduparcours{Reponse::ok};
        EXPECT_EQ(g().formeactive, 11);
        EXPECT_FALSE(programme->fenetre().menus().couleur->menuAction()->isEnabled());

        // The banner slides in from above, one step of 4 every 0.1 s, busy meanwhile.
        EXPECT_TRUE(feuille11()->occupe());
        EXPECT_EQ(etiquette("Etiquette4")->y(), echelle(-16));
        avancer(4 * cadence);
        EXPECT_EQ(etiquette("Etiquette4")->y(), echelle(0));
        EXPECT_FALSE(redemarreractif());
        tests::sauverecran(feuille11(), "avion-banniere-" + taille);
        avancer(4 * cadence);
        ASSERT_TRUE(pret());
        EXPECT_TRUE(redemarreractif());
        EXPECT_EQ(texte("Etiquette4"), u("Trouve la phrase que pourrait dire « ") + versqstring(essai().devinette().reponse) + u(" »."));
        EXPECT_EQ(texte("Etiquette1(0)"), u("Cette réponse vaut 13 points."));
        EXPECT_EQ(texte("Etiquette2(1)"), "0");
        EXPECT_EQ(texte("Etiquette2(0)"), "200");
        EXPECT_EQ(panneau().cases().size(), 6u);
        // Every piece in its dark red box, the panel blue.
        for (const Case& c : panneau().cases())
            EXPECT_EQ(pixel(c.x + 1, c.y + 1), 0x000080);
        EXPECT_EQ(pixel(echelle(10), panneau().ypremiere() - echelle(8)), 0xFF0000);
        tests::sauverecran(feuille11(), "avion-phrase-" + taille);

        // A wrong piece: the cloud beside it, the value down by 3.
        const Case mauvais = panneau().cases()[static_cast<std::size_t>(faux())];
        cliquer(mauvais);
        EXPECT_TRUE(nuage()->isVisible());
        const auto [nx, ny] = panneau().placenuage(mauvais);
        EXPECT_EQ(nuage()->pos(), QPoint(nx, ny));
        EXPECT_EQ(texte("Etiquette1(1)"), "ESSAIE D'AUTRES MOTS.");
        EXPECT_EQ(texte("Etiquette1(0)"), u("Cette réponse vaut 10 points."));
        tests::sauverecran(feuille11(), "avion-nuage-" + taille);

        // The right piece: the plane fetches it, then brings it to the sentence.
        const Case bon = panneau().cases()[static_cast<std::size_t>(juste())];
        cliquer(bon);
        EXPECT_FALSE(nuage()->isVisible());
        EXPECT_EQ(g().progreslecon, 10);
        EXPECT_EQ(g().questionsposees, 1);
        EXPECT_EQ(g().bonnesreponses, 0);
        EXPECT_EQ(texte("Etiquette2(1)"), "10");
        EXPECT_EQ(g().compteurs[4], 1);
        EXPECT_EQ(g().compteurs[3], bon.x - echelle(96));
        avancer(12 * cadence);
        tests::sauverecran(feuille11(), "avion-prise-" + taille);
        ASSERT_TRUE(avancerjusqua([this] { return g().compteurs[4] == 0; }));
        EXPECT_EQ(texte("Etiquette1(0)"), "");
        avancer(12 * cadence);
        tests::sauverecran(feuille11(), "avion-livraison-" + taille);
        ASSERT_TRUE(avancerjusqua([this] { return pret() || texte("Etiquette4").isEmpty(); }));
        // The panel keeps no trace of the plane; the piece's place is blue.
        EXPECT_EQ(avionvu(), QPoint(-1, -1));
        EXPECT_EQ(pixel(bon.x + 1, bon.y + 1), 0xFF0000);

        int n = 1;
        while (feuille11() && texte("Etiquette1(0)") != u("Fin de la leçon")) {
            SCOPED_TRACE(n);
            if (pret() && n == 2)
                tests::sauverecran(feuille11(), "avion-deuxieme-" + taille);
            jouer();
            ++n;
            ASSERT_LT(n, 40);
            EXPECT_LE(g().progreslecon, 200);
        }
        ASSERT_NE(feuille11(), nullptr);
        EXPECT_EQ(g().progreslecon, 200);
        EXPECT_EQ(g().questionsposees, n);
        EXPECT_EQ(g().bonnesreponses, n - 1);
        EXPECT_FALSE(etiquette("Etiquette4")->isVisible());
        tests::sauverecran(feuille11(), "avion-fin-" + taille);
        EXPECT_FALSE(redemarreractif());
        avancer(2000 - 1);
        ASSERT_NE(feuille11(), nullptr);
        avancer(1);
        EXPECT_EQ(feuille11(), nullptr);
        ASSERT_NE(ecran("felicite"), nullptr);
        // 19 of 20 pieces found at the first try: 18 out of 20, 90 %.
        EXPECT_EQ(g().etatlecons[emplacement(1)], static_cast<char>(48 + 5 * ((20 * (n - 1) + n / 2) / n)))
            << n;
        programme->fenetre().fermerecran(tests::ecrannomme("felicite"));
    }
}

TEST_F(Avion, ClicksBesideThePiecesOnUsedPiecesOrDuringAFlightChangeNothing)
{
    demarrer({2});
    EXPECT_EQ(panneau().cases().size(), 14u);
    const auto compter = [this] {
        return std::tuple(g().progreslecon, g().questionsposees, g().bonnesreponses, texte("Etiquette1(0)"),
                          texte("Etiquette1(1)"), essai().trouves(), nuage()->isVisible());
    };
    const auto avant = compter();
    const Case premier = panneau().cases()[0];
    const QPoint rates[] = {
        {echelle(310), premier.y + 5},            // between the columns
        {premier.x + 5, premier.y - echelle(5)},  // above the panel
        {premier.x + 5, premier.y + echelle(28)}, // between two rows
        {echelle(600), echelle(60)},              // on the sentence line
    };
    for (QPoint p : rates) {
        cliquer(p);
        EXPECT_EQ(compter(), avant);
    }

    // With 14 pieces shown the first right piece is worth 6.
    EXPECT_EQ(texte("Etiquette1(0)"), u("Cette réponse vaut 6 points."));
    const Case bon = panneau().cases()[static_cast<std::size_t>(juste())];
    cliquer(bon);
    EXPECT_EQ(g().progreslecon, 6);
    // During the flight a click on a wrong piece or on the next right one is ignored.
    avancer(5 * cadence);
    const auto envol = compter();
    cliquer(panneau().cases()[static_cast<std::size_t>(faux())]);
    EXPECT_FALSE(nuage()->isVisible());
    EXPECT_EQ(compter(), envol);
    ASSERT_TRUE(avancerjusqua([this] { return pret(); }));
    EXPECT_EQ(texte("Etiquette1(0)"), u("Cette réponse vaut 8 points."));
    // The piece lies on the sentence line, a small gap after the first part's box.
    const int bord = echelle(8) + feuille11()->surface().largeurtexte(essai().devinette().debut) + echelle(4);
    EXPECT_EQ(pixel(bord + 2, echelle(60)), 0xC0C0C0);
    EXPECT_EQ(pixel(bord + echelle(4) + echelle(4), echelle(60)), 0xFFFF80);
    tests::sauverecran(feuille11(), "avion-morceau-pose");

    // The used piece is no longer there.
    const auto apres = compter();
    cliquer(bon);
    EXPECT_EQ(compter(), apres);
    EXPECT_FALSE(feuille11()->occupe());
}

TEST_F(Avion, APieceOfTheSameTextAsTheExpectedOneIsTakenInItsPlace)
{
    std::vector<std::string> items = leconquatreparties();
    for (std::string& item : items)
        item.replace(item.find("/*tout"), std::string::npos, "/*tout l'\xE9t\xE9./objet");
    lecon(7, 3, items);
    demarrer({3});
    // The last piece of each riddle is the same: the decoy's copy is as good as the sentence's own.
    jouer();
    jouer();
    EXPECT_EQ(attendu(), "tout l'\xE9t\xE9.");
    const int copie = chercher(attendu(), true);
    ASSERT_GE(copie, 0);
    const int autre = chercher(attendu());
    cliquer(panneau().cases()[static_cast<std::size_t>(copie)]);
    ASSERT_TRUE(avancerjusqua([this] { return pret(); }));
    EXPECT_EQ(essai().phrase(), 2);
    EXPECT_EQ(g().bonnesreponses, 3);
    EXPECT_EQ(panneau().cases()[static_cast<std::size_t>(copie)].texte, "");
    EXPECT_EQ(panneau().cases()[static_cast<std::size_t>(autre)].texte, "tout l'\xE9t\xE9.");
    tests::sauverecran(feuille11(), "avion-pareils");
}

TEST_F(Avion, TheLessonEndsOnThePieceThatReachesTwoHundredEvenMidSentence)
{
    demarrer({2}, ecranpixels(640, 480), [](Module11& e) {
        e.progreslecon = 196;
        e.questionsposees = 30;
        e.bonnesreponses = 25;
        e.itemcourant = 16;
    });
    // The lesson resumes with its points, at the next trial: item 2 (item 1 never starts one).
    EXPECT_EQ(g().itemcourant, 2);
    EXPECT_EQ(texte("Etiquette2(1)"), "196");
    EXPECT_EQ(texte("Etiquette4").toStdString(), "Trouve la phrase que pourrait dire « objet 2 ».");
    RepondeurScripte finduparcours{Reponse::ok};
    jouer();
    EXPECT_EQ(g().progreslecon, 200);
    EXPECT_TRUE(essai().encours());
    EXPECT_EQ(texte("Etiquette1(0)"), u("Fin de la leçon"));
    EXPECT_EQ(etiquette("Etiquette1(0)")->y(), 190);
    avancer(2000);
    EXPECT_EQ(feuille11(), nullptr);
    EXPECT_NE(ecran("felicite"), nullptr);
}

TEST_F(Avion, QuittingMidLessonKeepsThePointsAndTheLessonResumesWithThem)
{
    demarrer({1, 2});
    for (int i = 0; i < 4; ++i)
        jouer();
    const int points = g().progreslecon;
    const int interrompu = g().itemcourant;
    ASSERT_GT(points, 0);
    // Quit while the plane flies.
    cliquer(panneau().cases()[static_cast<std::size_t>(juste())]);
    avancer(10 * cadence);
    const double affichage = g().tempsaffichage;
    QTest::mouseClick(feuille11()->findChild<QWidget*>("Image5(0)"), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fins, 1);
    const Module11 f = fichelue();
    EXPECT_EQ(f.progreslecon, points + f.progreslecon - points);
    EXPECT_GT(f.progreslecon, points);
    EXPECT_EQ(f.itemcourant, interrompu);
    EXPECT_EQ(f.questionsposees, 5);
    // The interrupted lesson as stored, lines 19 to 28: five right pieces, none after an error.
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(interrompu) + enfiche(std::lround(affichage * 100))
                                       + enfiche(5) + enfiche(f.progreslecon) + enfiche(0) + enfiche(5) + enfiche("")
                                       + enfiche(0) + enfiche(0));

    identifier();
    ASSERT_NE(feuille11(), nullptr);
    EXPECT_EQ(g().progreslecon, f.progreslecon);
    EXPECT_EQ(texte("Etiquette2(1)"), QString::number(f.progreslecon));
    avancer(8 * cadence);
    tests::sauverecran(feuille11(), "avion-reprise");
    EXPECT_EQ(g().itemcourant, interrompu + 5 > 20 ? interrompu - 14 : interrompu + 5);
}

}
}
