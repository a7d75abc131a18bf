// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/tableau/tableau.h"

#include "activities/commun/banqueicones.h"
#include "activities/forteresse/forteressedessins.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/banquedessins.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/pointeur.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace norva::tableau {
namespace {

using tests::ecranpixels;
using tests::enfiche;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

// Slot of lesson n of G in the status string.
std::size_t emplacementg(int n) { return static_cast<std::size_t>(fiche(6).premier + n - 2); }

// Lesson 1 draws record 1 of the shipped bank: a house of 34 elements, 3 per reward.
constexpr int elementsmaison = 34;

// A learner whose run holds lessons of "Le tableau", started as at school.
class Tableau : public tests::ProgrammeTest {
protected:
    void eleve(std::initializer_list<int> lecons, double tempsaffichage = 0.8)
    {
        ProgrammeTest::eleve(tests::parcours('G', lecons), [&](Module11& e) { e.tempsaffichage = tempsaffichage; });
    }

    // At 640 by 480 positions on screen are those of the drawing itself, which lets tests compare
    // plain figures. The check on feuille10 is fatal to this helper only: gtest returns from it
    // and the calling test goes on.
    void identifier(const MesureEcran& mesure = ecranpixels(640, 480))
    {
        ProgrammeTest::identifier(mesure);
        ASSERT_NE(feuille10(), nullptr);
    }

    // Looked up again at each call, as the screen is closed at the end of a lesson and a kept
    // pointer could dangle. A null result means that the lesson is over or was not opened.
    QWidget* feuille10() const { return programme->fenetre().ecran("feuille10"); }

    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        QWidget* ecran = feuille10();
        return ecran ? ecran->findChild<T*>(nom) : nullptr;
    }

    BoiteImage* image5(int i) const { return controle<BoiteImage>(nomindice("Image5", i)); }
    QRadioButton* option(int i) const { return controle<QRadioButton>(nomindice("Option1", i)); }
    QLabel* etiquette(int i) const { return controle<QLabel>(nomindice("Etiquette1", i)); }
    forteresse::Masque* boite(int i) const { return controle<forteresse::Masque>(nomindice("Forme3", i)); }
    QWidget* panneau(int i) const { return controle(nomindice("Image1", i)); }
    // The index is the outcome and not the statement: 0 marks a right attempt, 1 a wrong one.
    BoiteImage* marque(int i) const { return controle<BoiteImage>(nomindice("Dessin4", i)); }
    QString consigne() const { return controle<QLabel>("Etiquette4")->text(); }
    bool redemarrerpermis() const { return programme->fenetre().menus().quitter[0]->isEnabled(); }

    int visibles(const char* nom) const
    {
        int n = 0;
        // The bracket added to the name keeps "Dessin3" from matching a name such as
        // "Dessin30(1)". Hidden controls are found too, so isVisible decides the count. The screen
        // must be open.
        for (QWidget* w : feuille10()->findChildren<QWidget*>())
            n += w->objectName().startsWith(QString(nom) + "(") && w->isVisible();
        return n;
    }
    int elements() const { return visibles("Dessin3"); }
    int pile() const { return visibles("Dessin2"); }

    // The two items of the trial on show: the last two letters recorded.
    std::array<int, 2> items() const
    {
        // Letters stand for items from "A" for item 1, code 65: a record ending in "CT" gives
        // items 3 and 20. At least one trial must have been drawn, or there are no two letters to
        // read.
        const std::string& r = g().imagesplacees;
        return {r[r.size() - 2] - 64, r[r.size() - 1] - 64};
    }
    std::array<bool, 2> verites() const
    {
        const auto [a, b] = items();
        return {affirmation(g().itemslecon[a]).vraie, affirmation(g().itemslecon[b]).vraie};
    }

    // Pressing near the left edge hits the mark of a radio button, where the middle might fall in
    // the empty space after a short label.
    static void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // "vraie" or "fausse" of statement i.
    void choisir(int i, bool vraie) { cliquer(option(3 * i + (vraie ? 0 : 1))); }
    void repondre(bool juste)
    {
        // A wrong attempt gets the first statement right and the second wrong, so one mistake is
        // enough. The attempt is judged on the second choice, when both panels have an answer.
        const auto v = verites();
        choisir(0, v[0]);
        choisir(1, juste ? v[1] : !v[1]);
    }

    // "Continue", then both statements read until the panels show.
    void lire()
    {
        cliquer(image5(boutoncontinuer));
        ASSERT_TRUE(avancerjusqua([this] { return panneau(0)->isVisible(); }));
    }
    // Until the next trial waits for "Continue", or the lesson is over.
    void suivante()
    {
        // The test for a closed screen has to come first: after the last reward there is no
        // "Continue" button, and image5 would return null.
        ASSERT_TRUE(avancerjusqua([this] { return !feuille10() || image5(boutoncontinuer)->isVisible(); }));
    }
    void jouer()
    {
        lire();
        repondre(true);
        suivante();
    }

    // Element i shows the lesson's picture on cell c.
    void surcellule(int i, int c) const
    {
        const QWidget* e = controle(nomindice("Dessin3", i));
        const Point p = placecellule(c);
        const double s = g().echelle;
        EXPECT_TRUE(e->isVisible()) << i;
        // One pixel is allowed for the rounding of scaled positions.
        EXPECT_NEAR(e->x(), p.x * s, 1) << i;
        EXPECT_NEAR(e->y(), p.y * s, 1) << i;
    }
};

TEST_F(Tableau, ALessonOfFirstAttemptAnswersCompletesTheDrawing)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        eleve({1});
        identifier(ecranpixels(largeur, hauteur));
        RepondeurScripte finduparcours{Reponse::ok};
        EXPECT_EQ(g().formeactive, 10);
        EXPECT_EQ(controle<QLabel>("Etiquette3")->text(), u("Cherche si les phrases sont vraies ou fausses."));
        EXPECT_EQ(consigne(), u("Pour lire la phrase, clique\nsur le bouton ci-dessus."));
        EXPECT_EQ(elements(), 0);
        EXPECT_EQ(visibles("Dessin3") + 0, 0);
        EXPECT_EQ(feuille10()->findChildren<QWidget*>(QRegularExpression("^Dessin3\\(")).size(), elementsmaison);
        EXPECT_EQ(pile(), 3);
        tests::sauverecran(feuille10(), "tableau-couvert-" + taille);

        // Each "1" in the record is a cell that takes an element. cellule runs along it in step
        // with the program, while places counts the elements laid so far.
        const std::string dessin = liredessin(g(), 1);
        int caracteres = 0;
        double lecture = 0;
        int cellule = 0;
        int places = 0;
        for (int n = 1; n <= 12; ++n) {
            SCOPED_TRACE(n);
            const auto [a, b] = items();
            // The letter that ends each item, true or false, is not counted as read, hence the 2
            // taken off.
            caracteres += static_cast<int>(g().itemslecon[a].size() + g().itemslecon[b].size()) - 2;
            // Added up before answering, because a right answer shortens tempsaffichage by 0.002.
            lecture += 2 * g().tempsaffichage;
            if (n == 1) {
                cliquer(image5(boutoncontinuer));
                // With 0.8 s the cover glows for 1200 ms and the statement shows for 1600. 600 ms
                // falls in the middle of the glow, and 600 + 800 more in the middle of the
                // statement.
                avancer(600);
                EXPECT_TRUE(boite(0)->surligne());
                tests::sauverecran(feuille10(), "tableau-annonce-" + taille);
                avancer(600 + 800);
                EXPECT_TRUE(etiquette(0)->isVisible());
                tests::sauverecran(feuille10(), "tableau-lecture-" + taille);
                ASSERT_TRUE(avancerjusqua([this] { return panneau(0)->isVisible(); }));
                tests::sauverecran(feuille10(), "tableau-reponses-" + taille);
            } else {
                lire();
            }
            repondre(true);
            EXPECT_TRUE(marque(0)->isVisible());
            // Eleven rewards of three lay 33 of the 34 elements, so the twelfth has one left to
            // lay.
            const int recompense = n == 12 ? 1 : 3;
            for (int k = 0; k < recompense; ++k) {
                // Cells without an element are skipped. Progress counts cells and not elements: an
                // element on cell 7 takes it to 8.
                while (dessin[cellule] != '1')
                    ++cellule;
                surcellule(places++, cellule++);
                EXPECT_EQ(g().progreslecon, cellule);
                // The element leaves the pile as it appears on the board; those left keep the
                // heights of a pile of three.
                EXPECT_EQ(pile(), 2 - k);
                for (int j = 0; j < 2 - k; ++j)
                    EXPECT_NEAR(controle(nomindice("Dessin2", j))->y(), hautpile(3, j) * g().echelle, 1);
                if (n == 6 && k == 1)
                    tests::sauverecran(feuille10(), "tableau-elements-" + taille);
                // The next element comes 400 ms after the last; the first one came with the answer
                // itself.
                avancer(400);
            }
            if (n == 12) {
                // Only empty cells follow the last element: the drawing is complete.
                EXPECT_EQ(g().progreslecon, dessincomplet);
                EXPECT_EQ(elements(), elementsmaison);
                EXPECT_EQ(pile(), 2);
                tests::sauverecran(feuille10(), "tableau-complet-" + taille);
                EXPECT_EQ(g().questionsposees, 12);
                EXPECT_EQ(g().bonnesreponses, 12);
                EXPECT_EQ(g().caractereslus, caracteres);
                EXPECT_NEAR(g().tempslecture, lecture, 1e-9);
                EXPECT_NEAR(g().tempsaffichage, 0.8 - 12 * 0.002, 1e-9);
                // Another 4000 ms pass before the screen closes; stopping at 3999 shows that it
                // does not go early.
                avancer(2000 + 1999);
                EXPECT_NE(feuille10(), nullptr);
                avancer(1);
                EXPECT_EQ(feuille10(), nullptr);
                EXPECT_NE(programme->fenetre().ecran("felicite"), nullptr);
                EXPECT_EQ(g().etatlecons[emplacementg(1)], static_cast<char>(148));
                // The screen is gone, and elements() and pile() would read a null pointer.
                break;
            }
            suivante();
            EXPECT_EQ(elements(), 3 * n);
            EXPECT_EQ(pile(), 3);
        }
    }
}

TEST_F(Tableau, TheStatementsAreUncoveredOneAfterTheOtherForTwiceTheDisplayTime)
{
    eleve({1});
    identifier();
    const auto [a, b] = items();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(boite(i)->isVisible());
        EXPECT_FALSE(etiquette(i)->isVisible());
        EXPECT_EQ(boite(i)->geometry(), etiquette(i)->geometry());
        EXPECT_EQ(etiquette(i)->width(), etiquette(0)->width());
        EXPECT_FALSE(panneau(i)->isVisible());
    }
    EXPECT_EQ(etiquette(0)->text(), versqstring(affirmation(g().itemslecon[a]).texte));
    EXPECT_EQ(etiquette(1)->text(), versqstring(affirmation(g().itemslecon[b]).texte));
    EXPECT_EQ(etiquette(0)->x(), (640 - etiquette(0)->width()) / 2);
    EXPECT_EQ(etiquette(0)->y(), 40);
    EXPECT_EQ(etiquette(1)->y(), 70);

    // No guard on this "Continue": a press at once is taken.
    cliquer(image5(boutoncontinuer));
    EXPECT_FALSE(image5(boutoncontinuer)->isVisible());
    EXPECT_EQ(consigne(), "");
    // Display time 0.8 s: each cover glows 1.2 s, each statement shows 1.6 s.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(boite(i)->surligne());
        // Restarting is barred during the reading and allowed again once the panels show.
        EXPECT_FALSE(redemarrerpermis());
        // Advancing to one millisecond before the change and then by one pins the moment exactly:
        // 1.5 times the display time for the glow, twice for the statement.
        avancer(1199);
        EXPECT_FALSE(etiquette(i)->isVisible());
        avancer(1);
        EXPECT_FALSE(boite(i)->isVisible());
        EXPECT_TRUE(etiquette(i)->isVisible());
        avancer(1599);
        EXPECT_TRUE(etiquette(i)->isVisible());
        avancer(1);
        EXPECT_FALSE(etiquette(i)->isVisible());
        EXPECT_TRUE(boite(i)->isVisible());
        EXPECT_FALSE(boite(i)->surligne());
    }
    EXPECT_TRUE(panneau(0)->isVisible());
    EXPECT_TRUE(panneau(1)->isVisible());
    EXPECT_TRUE(redemarrerpermis());
    EXPECT_EQ(dernierpointeur(), QPoint(400, 250));
    EXPECT_EQ(consigne(), u("Clique sur les bonnes réponses."));
    EXPECT_EQ(controle<QLabel>("Etiquette2(0)")->text(), u("La première phrase est ..."));
    EXPECT_EQ(controle<QLabel>("Etiquette2(1)")->text(), u("La deuxième phrase est ..."));
    EXPECT_EQ(option(0)->text(), "vraie");
    EXPECT_EQ(option(4)->text(), "fausse");
    for (int k : {0, 1, 3, 4})
        EXPECT_FALSE(option(k)->isChecked()) << k;
    // The option that clears a panel lies out of sight.
    EXPECT_FALSE(panneau(0)->rect().intersects(option(2)->geometry()));
}

TEST_F(Tableau, OneAnswerAloneDoesNothingAndAWrongAttemptLeavesTheStatementsShown)
{
    eleve({1});
    identifier();
    lire();
    const auto v = verites();
    // Two choices in one panel are still one answer: the second replaces the first, and nothing is
    // judged until the other panel is answered.
    choisir(0, v[0]);
    choisir(0, !v[0]);
    EXPECT_FALSE(marque(0)->isVisible());
    EXPECT_FALSE(marque(1)->isVisible());
    EXPECT_EQ(consigne(), u("Clique sur les bonnes réponses."));

    choisir(1, !v[1]);
    EXPECT_TRUE(marque(1)->isVisible());
    EXPECT_EQ(marque(1)->y(), 108);
    EXPECT_TRUE(etiquette(0)->isVisible());
    EXPECT_TRUE(etiquette(1)->isVisible());
    EXPECT_FALSE(boite(0)->isVisible());
    // The first mistake costs the reward, so the pile empties at once.
    EXPECT_EQ(pile(), 0);
    EXPECT_EQ(consigne(), u("ESSAIE UNE AUTRE FOIS."));
    EXPECT_EQ(controle<QLabel>("Etiquette4")->x(), 208);
    EXPECT_EQ(controle<QLabel>("Etiquette4")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The choices are cleared, so the second attempt needs both panels answered again.
    for (int k : {0, 1, 3, 4})
        EXPECT_FALSE(option(k)->isChecked()) << k;
    EXPECT_TRUE(redemarrerpermis());
    tests::sauverecran(feuille10(), "tableau-erreur");

    // Right at the second attempt: counted, but nothing is added and the pace slows down.
    repondre(true);
    EXPECT_TRUE(marque(0)->isVisible());
    EXPECT_EQ(marque(0)->y(), 80);
    EXPECT_FALSE(marque(1)->isVisible());
    EXPECT_FALSE(etiquette(0)->isVisible());
    // The trial counts as asked but not as a good answer, and its characters and reading time are
    // not added.
    EXPECT_EQ(g().questionsposees, 1);
    EXPECT_EQ(g().bonnesreponses, 0);
    EXPECT_EQ(g().caractereslus, 0);
    EXPECT_EQ(g().tempslecture, 0.0);
    // A late success adds 0.01 to the display time; a right first attempt takes off 0.002.
    EXPECT_NEAR(g().tempsaffichage, 0.81, 1e-9);
    EXPECT_FALSE(redemarrerpermis());
    avancer(1999);
    EXPECT_FALSE(image5(boutoncontinuer)->isVisible());
    avancer(1);
    EXPECT_TRUE(image5(boutoncontinuer)->isVisible());
    EXPECT_EQ(elements(), 0);
    EXPECT_EQ(g().progreslecon, 0);
    EXPECT_EQ(pile(), 3);
    EXPECT_FALSE(marque(0)->isVisible());
}

TEST_F(Tableau, ASecondWrongAttemptMovesOnWithoutCountingTheTrial)
{
    eleve({1});
    identifier();
    lire();
    const std::string avant = g().imagesplacees;
    repondre(false);
    repondre(false);
    EXPECT_FALSE(redemarrerpermis());
    // Choices made during the pause are not taken.
    avancer(1000);
    repondre(true);
    EXPECT_FALSE(marque(0)->isVisible());
    avancer(1000);
    EXPECT_TRUE(image5(boutoncontinuer)->isVisible());
    EXPECT_FALSE(marque(1)->isVisible());
    EXPECT_FALSE(panneau(0)->isVisible());
    EXPECT_TRUE(boite(0)->isVisible());
    EXPECT_NE(g().imagesplacees, avant);
    EXPECT_EQ(g().questionsposees, 0);
    EXPECT_EQ(g().bonnesreponses, 0);
    EXPECT_NEAR(g().tempsaffichage, 0.8, 1e-9);
    EXPECT_EQ(pile(), 3);
}

TEST_F(Tableau, ChoicesDuringTheElementsAndThePauseAreNotTaken)
{
    eleve({1});
    identifier();
    lire();
    repondre(true);
    // 200 ms lies between the first and second elements, and 1000 ms more goes past the third.
    avancer(200);
    repondre(false);
    avancer(1000);
    repondre(false);
    EXPECT_FALSE(marque(1)->isVisible());
    EXPECT_EQ(g().questionsposees, 1);
    EXPECT_EQ(g().bonnesreponses, 1);
    // Nor does "Continue" start the reading before the next trial.
    cliquer(image5(boutoncontinuer));
    suivante();
    EXPECT_EQ(elements(), 3);
    EXPECT_TRUE(boite(0)->isVisible());
    EXPECT_FALSE(boite(0)->surligne());
}

TEST_F(Tableau, TwoStatementsNeverComeFromOneItemNorFromTheLastSixTrials)
{
    eleve({1});
    identifier();
    std::deque<std::set<int>> recents;
    // Eleven trials lay 33 elements and leave the lesson open; a twelfth would complete the
    // drawing and close the screen.
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        const auto [a, b] = items();
        EXPECT_NE(a, b);
        for (const std::set<int>& r : recents) {
            EXPECT_FALSE(r.count(a));
            EXPECT_FALSE(r.count(b));
        }
        // The pair is noted after its own check, or it would clash with itself.
        recents.push_back({a, b});
        if (recents.size() > 6)
            recents.pop_front();
        jouer();
    }
}

TEST_F(Tableau, ItemsWithoutATrueOrFalseLetterNeverShow)
{
    std::vector<std::string> items;
    // Items 3, 6, 9, 12, 15 and 18 have no letter, 10 and 20 are empty, which leaves twelve. Six
    // trials can use them all up, so later ones have to take back recent items instead of finding
    // none.
    for (int k = 1; k <= 20; ++k)
        items.push_back(k % 3 == 0 ? "Sans lettre." : k % 10 == 0 ? "" : "Affirmation " + std::to_string(k) + ".v");
    lecon(6, 2, items);
    eleve({2});
    identifier();
    std::set<QString> permises;
    for (const std::string& item : items)
        if (utilisable(item))
            permises.insert(versqstring(affirmation(item).texte));
    // Lesson 2: a boat of 39 elements, 3 per reward.
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(feuille10(), nullptr);
        EXPECT_TRUE(permises.count(etiquette(0)->text()));
        EXPECT_TRUE(permises.count(etiquette(1)->text()));
        EXPECT_NE(etiquette(0)->text(), etiquette(1)->text());
        jouer();
    }
    EXPECT_EQ(feuille10(), nullptr);
}

TEST_F(Tableau, ALessonWithFewerThanTwoPlayableStatementsIsPassedOver)
{
    std::vector<std::string> items(20, "Sans lettre.");
    // Index 4 is item 5, as the list starts at 0. A trial needs two statements, so one playable
    // item is not enough.
    items[4] = "Le feu est chaud.v";
    lecon(6, 2, items);
    eleve({2, 1});
    identifier();
    avancer(1);
    EXPECT_EQ(g().numlecon, 1);
    // The lesson passed over keeps '#', which a lesson played to its end gives up.
    EXPECT_EQ(g().etatlecons[emplacementg(2)], '#');
    EXPECT_NE(feuille10(), nullptr);
    EXPECT_TRUE(echecs.empty());
}

TEST_F(Tableau, ADamagedDrawingBankEndsTheProgramAndTheRunGoesPastTheLesson)
{
    eleve({1, 2});
    // The bank has to be cut before identification, which opens the lesson and reads the drawing.
    std::filesystem::resize_file(dossier.chemin("DESSINS.LEC"), 100);
    RepondeurScripte reponses{Reponse::ok};
    // The fixture's own identifier would fail here, as it expects the lesson's screen to open.
    ProgrammeTest::identifier();
    ASSERT_EQ(reponses.boites().size(), 1u);
    const BoiteMessage& boite = reponses.boites()[0];
    EXPECT_EQ(boite.texte, u("Le fichier «") + QString::fromStdString(dossier.chemin("DESSINS.LEC"))
                               + u("» est absent ou défectueux."));
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(boite.boutons, Boutons::ok);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(fichelue().rangliste, 1);
}

TEST_F(Tableau, QuittingMidLessonAndIdentifyingAgainShowsExactlyTheElementsEarned)
{
    eleve({1});
    identifier();
    for (int n = 0; n < 4; ++n)
        jouer();
    // Quit while the reward's elements come: one of the three is on the board.
    lire();
    repondre(true);
    // Four rewards give 12 elements; 100 ms into the fifth only its first element is down, the
    // next being due at 400 ms.
    avancer(100);
    ASSERT_EQ(elements(), 13);
    const int progres = g().progreslecon;
    const std::string recents = g().imagesplacees;
    const int item = g().itemcourant;
    const int lus = g().caractereslus;
    const double tempslu = g().tempslecture;
    const double affichage = g().tempsaffichage;
    ASSERT_GT(lus, 0);
    cliquer(image5(boutonquitter));
    EXPECT_EQ(fins, 1);
    const Module11 f = fichelue();
    EXPECT_EQ(f.progreslecon, progres);
    EXPECT_EQ(f.questionsposees, 5);
    // The question is counted with the answer, the good answer only later in the reward, so
    // quitting here stores five questions and four good answers.
    EXPECT_EQ(f.bonnesreponses, 4);
    EXPECT_EQ(f.imagesplacees, recents);
    // The interrupted lesson as stored, lines 19 to 28.
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(item) + enfiche(std::lround(affichage * 100)) + enfiche(4)
                                       + enfiche(progres) + enfiche(0) + enfiche(5) + enfiche(recents) + enfiche(lus)
                                       + enfiche(std::lround(tempslu * 100)));

    identifier();
    EXPECT_EQ(g().progreslecon, progres);
    EXPECT_EQ(elements(), 13);
    const std::string dessin = liredessin(g(), 1);
    for (int c = 0, i = 0; c < progres; ++c)
        if (dessin[c] == '1')
            surcellule(i++, c);
    // The pile is full again: the two elements of the reward that was cut short are not made up.
    EXPECT_EQ(pile(), 3);
    // The record survives the restart, so an item shown in the last trials before quitting does
    // not open the next one.
    EXPECT_EQ(recents.find(static_cast<char>(64 + items()[0])), std::string::npos);
    tests::sauverecran(feuille10(), "tableau-reprise");

    // Seven more rewards finish it: the last one brings the single element left.
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        // Thirteen elements on the board leave 21, seven trials at three each. The screen has to
        // be open until the last of them.
        ASSERT_NE(feuille10(), nullptr);
        jouer();
    }
    EXPECT_EQ(feuille10(), nullptr);
    EXPECT_NE(g().etatlecons[emplacementg(1)], '#');
}

TEST_F(Tableau, PaceButtonsMoveTheDisplayTimeByOneStepWithinTheirBounds)
{
    // Lesson 1: base time 0.99, bounds 0.33 and 2.97.
    eleve({1}, 0.8);
    identifier();
    EXPECT_NEAR(g().pasvitesse, 0.08, 1e-9);
    const Minuterie* minuterie = feuille10()->findChild<Minuterie*>("Minuterie1");
    // Nine seconds of waiting bring up Dessin5; pressing a pace button then stops Minuterie1.
    avancer(9000);
    EXPECT_TRUE(controle("Dessin5")->isVisible());
    cliquer(image5(boutonplus));
    EXPECT_FALSE(minuterie->actif());
    EXPECT_NEAR(g().tempsaffichage, 0.88, 1e-9);
    // The button goes after one press, although 0.88 is still far from the bound of 2.97.
    EXPECT_FALSE(image5(boutonplus)->isVisible());
    // The reading takes the new time: 1.32 s of glow, 1.76 s of statement.
    cliquer(image5(boutoncontinuer));
    avancer(1320);
    EXPECT_TRUE(etiquette(0)->isVisible());
    avancer(1759);
    EXPECT_TRUE(etiquette(0)->isVisible());
    avancer(1);
    EXPECT_FALSE(etiquette(0)->isVisible());

    struct Cas {
        double avant;
        int bouton;
        double apres;
    };
    // 2.9 is 0.07 from the upper bound and 0.35 only 0.02 from the lower, too close for a full
    // step, so the time stops on the bound.
    const Cas cas[] = {{2.9, boutonplus, 2.97}, {0.35, boutonmoins, 0.33}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avant);
        eleve({1}, c.avant);
        identifier();
        cliquer(image5(c.bouton));
        EXPECT_NEAR(g().tempsaffichage, c.apres, 1e-9);
        EXPECT_FALSE(image5(c.bouton)->isVisible());
    }
    // A time already on its bound hides that button from the start and leaves the other.
    eleve({1}, 2.97);
    identifier();
    EXPECT_FALSE(image5(boutonplus)->isVisible());
    EXPECT_TRUE(image5(boutonmoins)->isVisible());
}

TEST_F(Tableau, AColourChosenDuringTheLessonRepaintsItAndKeepsTheTextReadable)
{
    eleve({1});
    identifier();
    lire();
    // A wrong attempt puts the mark and the blue message on the screen, so that both are there
    // when the colour changes.
    repondre(false);
    programme->fenetre().menus().scouleur[4]->trigger();
    EXPECT_EQ(feuille10()->palette().color(QPalette::Window), versqcolor(0x800080));
    EXPECT_EQ(controle<QLabel>("Etiquette3")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Blue would be hard to read on the new purple background, so the message must take another
    // colour.
    EXPECT_NE(controle<QLabel>("Etiquette4")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Pictures keep a background of their own, which has to be changed along with that of the
    // window.
    EXPECT_EQ(marque(1)->fond(), 0x800080u);
    EXPECT_EQ(image5(boutonquitter)->fond(), 0x800080u);
    tests::sauverecran(feuille10(), "tableau-couleur");
}

}
}
