// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quilles/quilles.h"

#include "activities/quilles/quillesdessins.h"

#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace norva::quilles {
namespace {

using tests::ecranpixels;
using tests::enfiche;

// The controls are found by object names such as "Image1(3)", so this format has to match the one
// the screen gives them.
QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }
QString u(const char* texte) { return QString::fromUtf8(texte); }

constexpr int activitee = 4;
// The state of a lesson is found by activity and lesson number together, and this helper fixes the
// activity.
std::size_t emplacemente(int n) { return static_cast<std::size_t>(emplacementlecon(fiche(activitee), n)); }

// The reveal of one button with a display time of 2 s: 2 s lit, 2 s with its word, 2 s dark.
constexpr int temps = 2000;
constexpr int parbouton = 2000 + temps + 2000;

// MARIE DUPONT of group 7 has a run of lessons of "Les quilles".
class Quilles : public tests::ProgrammeTest {
protected:
    // The etat hook runs after the display time is set, so a test can override any field before
    // the learner is identified. The ASSERT at the end only leaves this helper: a test goes on
    // after a failed start unless it checks the screen itself.
    void demarrer(std::initializer_list<int> lecons, const std::function<void(Module11&)>& etat = {},
                  const MesureEcran& mesure = ecranpixels(640, 480))
    {
        eleve(tests::parcours('E', lecons), [&](Module11& e) {
            e.tempsquilles = temps / 1000.0;
            if (etat)
                etat(e);
        });
        identifier(mesure);
        ASSERT_NE(feuille8(), nullptr);
    }

    QWidget* feuille8() const { return ecran("Feuille8"); }

    // Gives null once the screen is closed, or when no child has that name and type. The helpers
    // that read a control straight away, such as allume() and debout(), therefore need the screen
    // to be open.
    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        QWidget* ecran = feuille8();
        return ecran ? ecran->findChild<T*>(nom) : nullptr;
    }

    BoiteImage* bouton(int i) const { return controle<BoiteImage>(nomindice("Image1", i)); }
    BoiteImage* image5(int i) const { return controle<BoiteImage>(nomindice("Image5", i)); }
    QWidget* quille(int k) const { return controle(nomindice("Dessin1", k)); }
    QLabel* question() const { return controle<QLabel>("Etiquette2"); }
    QLabel* consigne() const { return controle<QLabel>("Etiquette1"); }

    // The number of buttons depends on the lesson (6 or 9 in these tests), so it is counted from
    // the names on the screen.
    int boutons() const { return static_cast<int>(feuille8()->findChildren<BoiteImage*>(QRegularExpression("^Image1")).size()); }

    // The lit face is pale yellow near its left edge, the dark one deep blue.
    bool allume(int i) const
    {
        // The sampled point is a proportion of the image, so it falls on the same part of the face
        // at 640 and at 1920 pixels.
        const QImage& image = bouton(i)->surface().image();
        return qRed(image.pixel(image.width() / 12, image.height() / 2)) > 200;
    }

    int debout() const
    {
        // isHidden() reads the flag of the skittle itself, where isVisible() would also depend on
        // its parents being shown.
        int n = 0;
        for (int k = 0; k < quillesmax; ++k)
            n += !quille(k)->isHidden();
        return n;
    }

    int pile() const
    {
        // Counts what the current question can still win: it starts at 3, and loses one for a
        // wrong click or for a skittle set up on the board.
        int n = 0;
        for (int i = 0; i < quillesparquestion; ++i)
            n += !controle(nomindice("Dessin2", i))->isHidden();
        return n;
    }

    // A question waits for its button.
    bool enattente() const { return feuille8() && !question()->isHidden() && g().compteurs[3] == 0; }

    static void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20)); }

    // "Continue" pressed, then the words read off the buttons as they light up, until the first
    // question waits.
    std::vector<QString> reveler()
    {
        cliquer(image5(boutoncontinuer));
        return suivre();
    }

    // The rest of a reveal: each word as its button shows it.
    std::vector<QString> suivre()
    {
        // A word can be read only while its button shows it, so the condition given to
        // avancerjusqua also collects: it copies the names on each call and is true once a
        // question waits. A word shown before the call is missed and its entry stays empty.
        std::vector<QString> mots(static_cast<std::size_t>(boutons()));
        EXPECT_TRUE(avancerjusqua([&] {
            for (int i = 0; i < boutons(); ++i)
                if (!bouton(i)->accessibleName().isEmpty())
                    mots[static_cast<std::size_t>(i)] = bouton(i)->accessibleName();
            return enattente();
        }));
        return mots;
    }

    QString demande() const
    {
        const QString texte = question()->text();
        const QString debut = u("Trouve le mot « ");
        const QString debutphrase = u("Trouve la phrase « ");
        const QString fin = u(" ».");
        // The text opens with one of two phrases of different length, and whatever is left between
        // it and the closing mark is the word. For "Trouve le mot « chat »." that is 23 - 16 - 3 =
        // 4 characters.
        const int d = texte.startsWith(debut) ? debut.size() : debutphrase.size();
        return texte.mid(d, texte.size() - d - fin.size());
    }

    int boutonde(const std::vector<QString>& mots, const QString& mot) const
    {
        // The position in mots is the button number. A word that was never read gives -1, which is
        // no button.
        const auto b = std::find(mots.begin(), mots.end(), mot);
        return b == mots.end() ? -1 : static_cast<int>(b - mots.begin());
    }

    // The first item of the lesson that gives this word.
    int itemde(const QString& mot) const
    {
        // The function needs its qualified name because the parameter mot hides it. When several
        // items give the same word the lowest number wins, and 0 means none, as items start at 1.
        for (int k = 1; k <= 20; ++k)
            if (versqstring(quilles::mot(g().itemslecon[k], g().numlecon)) == mot)
                return k;
        return 0;
    }
};

TEST_F(Quilles, FirstClickAnswersStandThreeSkittlesEachAndTheTwentiethEndsTheLessonMidTrial)
{
    // The whole lesson is played at two sizes, as a change of scale must not alter counts or
    // timing.
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        demarrer({1}, {}, ecranpixels(largeur, hauteur));
        RepondeurScripte finduparcours{Reponse::ok};
        EXPECT_EQ(g().formeactive, 8);
        ASSERT_EQ(boutons(), 6);
        EXPECT_EQ(debout(), 0);
        EXPECT_TRUE(question()->isHidden());
        EXPECT_EQ(consigne()->text(), u("Pour lire les mots, clique\nsur le bouton ci-dessus."));
        EXPECT_FALSE(image5(boutoncontinuer)->isHidden());
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(allume(i)) << i;
        tests::sauverecran(feuille8(), "quilles-avant-" + taille);

        int questions = 0;
        for (int partie = 1; feuille8() && g().progreslecon < quillesmax; ++partie) {
            SCOPED_TRACE(partie);
            const std::vector<QString> mots = reveler();
            // Six buttons hold four words and two masks. The masks are equal, so the set has 4 + 1
            // = 5 members.
            EXPECT_EQ(std::count(mots.begin(), mots.end(), "????????"), 2);
            EXPECT_EQ(std::set<QString>(mots.begin(), mots.end()).size(), 5u) << "four different words";
            int dernier = 0;
            while (enattente()) {
                const QString mot = demande();
                // The item number has to grow within a trial, which is why dernier starts again at
                // 0 with each reveal.
                EXPECT_GT(itemde(mot), dernier) << "asked in the order of the items";
                dernier = itemde(mot);
                const int juste = boutonde(mots, mot);
                ASSERT_GE(juste, 0) << mot.toStdString();
                EXPECT_EQ(pile(), 3);
                if (questions == 0)
                    tests::sauverecran(feuille8(), "quilles-question-" + taille);
                const int avant = debout();
                cliquer(bouton(juste));
                ++questions;
                EXPECT_TRUE(allume(juste));
                // A question on six buttons weighs 4 in both counters, so a first click adds 4 to
                // each.
                EXPECT_EQ(g().questionsposees, 4 * questions);
                EXPECT_EQ(g().bonnesreponses, 4 * questions);
                // Six answers make 18 skittles, so the seventh wins only the 2 that are missing.
                const int gagnees = std::min(3, quillesmax - avant);
                // One skittle at a time, 0.8 s apart, taken from the pile.
                for (int pas = 1; pas <= gagnees; ++pas) {
                    // The first skittle stands as soon as the button is clicked, so the checks
                    // come before the wait. Restarting stays disabled until the last one is
                    // placed.
                    EXPECT_EQ(debout(), avant + pas);
                    EXPECT_EQ(pile(), 3 - pas);
                    EXPECT_FALSE(redemarreractif());
                    avancer(800);
                }
                // Once the twentieth skittle stands no question or "Continue" follows, and the
                // wait below would never be satisfied.
                if (g().progreslecon == quillesmax)
                    break;
                // After an answer comes either the next question or, once the four words of the
                // trial are found, "Continue" for a new reveal. The inner loop ends in the second
                // case.
                ASSERT_TRUE(avancerjusqua([this] { return enattente() || !image5(boutoncontinuer)->isHidden(); }));
            }
        }
        EXPECT_EQ(questions, 7) << "the seventh answer reaches twenty skittles in the second trial";
        EXPECT_EQ(debout(), quillesmax);
        // Each answer found at the first click shortens the display time by 5 ms: 2.0 - 0.035 =
        // 1.965 s.
        EXPECT_NEAR(g().tempsquilles, 2.0 - 7 * 0.005, 1e-9);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(allume(i)) << "every button shows what it holds at the end: " << i;
        tests::sauverecran(feuille8(), "quilles-fin-" + taille);
        // The final board stays for 4 s: still there after 3, gone after one more.
        avancer(3000);
        EXPECT_NE(feuille8(), nullptr);
        avancer(1000);
        nettoyer();
        EXPECT_EQ(feuille8(), nullptr);
        EXPECT_NE(ecran("felicite"), nullptr);
        tests::sauverecran(ecran("felicite"), "quilles-felicite-" + taille);
        // All 28 points out of 28 give 100, stored as 48 + 100 = 148. That is above 127, so the
        // cast is needed where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(g().etatlecons[emplacemente(1)]), 48 + 100);
    }
}

TEST_F(Quilles, TheRevealLightsEachButtonThenWritesItsWordForTheDisplayTime)
{
    demarrer({1});
    // Left waiting, "Continue" gets its blinking hint after 9 s.
    avancer(9000);
    EXPECT_FALSE(controle("Dessin5")->isHidden());
    tests::sauverecran(feuille8(), "quilles-indice");
    // Pressing "Continue" removes the hint, the button and the instruction at once, and the reveal
    // starts with button 0 without a pause.
    cliquer(image5(boutoncontinuer));
    EXPECT_TRUE(controle("Dessin5")->isHidden());
    EXPECT_TRUE(image5(boutoncontinuer)->isHidden());
    EXPECT_EQ(consigne()->text(), "");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(allume(i));
        EXPECT_EQ(bouton(i)->accessibleName(), "");
        EXPECT_FALSE(redemarreractif());
        avancer(2000);
        EXPECT_NE(bouton(i)->accessibleName(), "");
        if (i == 0)
            tests::sauverecran(feuille8(), "quilles-revelation");
        // The wait is split into temps - 1 and 1 ms to pin the moment the word goes out, rather
        // than only that it does.
        avancer(temps - 1);
        EXPECT_NE(bouton(i)->accessibleName(), "");
        avancer(1);
        EXPECT_FALSE(allume(i));
        EXPECT_EQ(bouton(i)->accessibleName(), "");
        // The next button lights up at the end of this dark time, so each turn of the loop starts
        // exactly on a lit, empty button.
        avancer(2000);
    }
    // The question slides in from the top, 5 pixels every 0.1 s, to y = 27.
    EXPECT_FALSE(question()->isHidden());
    EXPECT_EQ(question()->y(), -10);
    EXPECT_FALSE(enattente());
    avancer(700);
    // Seven steps of 5 from -10 give 25. The eighth would give 30 and is held at 27, and only then
    // does the question accept a click.
    EXPECT_EQ(question()->y(), 25);
    avancer(100);
    EXPECT_EQ(question()->y(), 27);
    EXPECT_TRUE(enattente());
    EXPECT_TRUE(redemarreractif());
    EXPECT_EQ(consigne()->text(), u("Clique sur le bouton\nqui contient la réponse."));
}

TEST_F(Quilles, WrongClicksCostASkittleAndTwoOfTheWeightEachAndTheQuestionStays)
{
    demarrer({1});
    std::vector<QString> mots = reveler();
    const int juste = boutonde(mots, demande());
    // Two of the five wrong buttons are left unused, so each of the three faults is made on a
    // different one.
    std::vector<int> faux;
    for (int i = 0; i < 6; ++i)
        if (i != juste)
            faux.push_back(i);

    // A wrong button shows what it holds for the display time, and restarting is disabled
    // meanwhile. The question then waits again, even when the third fault has emptied the pile.
    for (int fautes = 1; fautes <= 3; ++fautes) {
        SCOPED_TRACE(fautes);
        const int i = faux[static_cast<std::size_t>(fautes - 1)];
        cliquer(bouton(i));
        EXPECT_TRUE(allume(i));
        EXPECT_EQ(bouton(i)->accessibleName(), mots[static_cast<std::size_t>(i)]);
        EXPECT_EQ(pile(), 3 - fautes);
        EXPECT_FALSE(redemarreractif());
        if (fautes == 1)
            tests::sauverecran(feuille8(), "quilles-mauvais-bouton");
        avancer(temps - 1);
        EXPECT_TRUE(allume(i));
        avancer(1);
        EXPECT_FALSE(allume(i));
        EXPECT_EQ(consigne()->text(), "Choisis un autre bouton.");
        EXPECT_TRUE(enattente());
    }
    cliquer(bouton(juste));
    EXPECT_EQ(g().questionsposees, 4);
    // Three faults would cost 6 of the 4 points, and the result stops at 0. The question still
    // counts for 4 in questionsposees.
    EXPECT_EQ(g().bonnesreponses, 0);
    EXPECT_EQ(g().progreslecon, 0);
    EXPECT_EQ(debout(), 0);
    // The display time grows by 0.05 s for the question as a whole, not for each of its three
    // faults.
    EXPECT_NEAR(g().tempsquilles, 2.05, 1e-9);
    // A question winning nothing still takes one step of 0.8 s before the next slides in.
    avancer(799);
    EXPECT_EQ(question()->y(), 27);
    avancer(1);
    EXPECT_EQ(question()->y(), -10);
    ASSERT_TRUE(avancerjusqua([this] { return enattente(); }));

    // The next one, found after one wrong click.
    const int juste2 = boutonde(mots, demande());
    int faux2 = 0;
    // The button found before must be avoided too: a click on it is ignored and would cost
    // nothing.
    while (faux2 == juste || faux2 == juste2)
        ++faux2;
    cliquer(bouton(faux2));
    // The wait is 2050 ms because the first question has raised the display time to 2.05 s, and a
    // wait of temps would end too early.
    avancer(2050);
    cliquer(bouton(juste2));
    EXPECT_EQ(g().questionsposees, 8);
    // One fault leaves 4 - 2 = 2 points and 3 - 1 = 2 skittles.
    EXPECT_EQ(g().bonnesreponses, 2);
    EXPECT_EQ(g().progreslecon, 2);
    EXPECT_NEAR(g().tempsquilles, 2.10, 1e-9);
    // Two skittles at 0.8 s each.
    avancer(1600);
    EXPECT_EQ(debout(), 2);
    EXPECT_TRUE(!quille(0)->isHidden() && !quille(3)->isHidden()) << "the first two of the fixed order";
}

TEST_F(Quilles, ClicksDuringTheRevealBeforeContinueOrOnAFoundButtonAreIgnored)
{
    demarrer({1});
    const QPoint place = bouton(2)->pos();
    QTest::mousePress(bouton(2), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(bouton(2)->pos(), place) << "no pressed look before Continue";
    QTest::mouseRelease(bouton(2), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(allume(2));

    cliquer(image5(boutoncontinuer));
    // Button 0 is lit without its word from 0 to 2 s, shows it until 4 s and is dark until 6 s.
    // The three waits land at 0.5, 2.5 and 5 s, one in each phase.
    avancer(500);
    cliquer(bouton(2)); // while button 0 lights up: presses are not taken
    avancer(2000);
    // Read here because suivre() starts after this word has gone out. It is put back into mots[0]
    // below, otherwise a question on that word would find no button.
    const QString mot0 = bouton(0)->accessibleName();
    avancer(2500);
    cliquer(bouton(2)); // while button 0 is dark again and presses are taken
    EXPECT_FALSE(allume(2));
    EXPECT_EQ(bouton(2)->pos(), place);
    std::vector<QString> mots = suivre();
    mots[0] = mot0;
    EXPECT_EQ(g().questionsposees, 0);
    EXPECT_EQ(pile(), 3);

    const int trouve = boutonde(mots, demande());
    cliquer(bouton(trouve));
    ASSERT_TRUE(avancerjusqua([this] { return enattente(); }));
    // A found button is neither right nor wrong for the next question: the pile, the score and the
    // skittles all stay as they were.
    cliquer(bouton(trouve));
    EXPECT_TRUE(enattente());
    EXPECT_EQ(pile(), 3);
    EXPECT_EQ(g().questionsposees, 4);
    EXPECT_EQ(debout(), 3);
    EXPECT_TRUE(allume(trouve)) << "a found button stays lit";

    // A mouse down shows the button pressed, 2 pixels right and down; the release puts it back
    // and answers.
    const int juste = boutonde(mots, demande());
    const QPoint repos = bouton(juste)->pos();
    // Press and release are sent apart because the pressed look exists only between them. The
    // offset follows the scale of the screen and is rounded like the other positions.
    QTest::mousePress(bouton(juste), Qt::LeftButton, {}, QPoint(20, 20));
    const int d = arrondi(2 * g().echelle);
    EXPECT_EQ(bouton(juste)->pos(), repos + QPoint(d, d));
    QTest::mouseRelease(bouton(juste), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(bouton(juste)->pos(), repos);
    EXPECT_EQ(g().questionsposees, 8);
}

TEST_F(Quilles, ALessonComesBackWithItsSkittlesAndEndsOnTheAnswerReachingTwenty)
{
    demarrer({1}, [](Module11& e) {
        e.progreslecon = 19;
        e.questionsposees = 40;
        e.bonnesreponses = 30;
    });
    EXPECT_EQ(debout(), 19);
    // Ranks start at 0, so rank 19 is the last skittle to be set up and the only one missing here.
    EXPECT_TRUE(quille(quilledurang(19))->isHidden());
    tests::sauverecran(feuille8(), "quilles-reprise");
    std::vector<QString> mots = reveler();
    cliquer(bouton(boutonde(mots, demande())));
    // The answer is worth three skittles, but only one is missing and the count stops at 20. The
    // score still gets the full weight of 4: 40 + 4 and 30 + 4.
    EXPECT_EQ(debout(), 20);
    EXPECT_EQ(g().questionsposees, 44);
    EXPECT_EQ(g().bonnesreponses, 34);
    // One step of 0.8 s for the single skittle won, after which all the buttons light up.
    avancer(800);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(allume(i)) << i;
    avancer(4000);
    nettoyer();
    EXPECT_EQ(feuille8(), nullptr);
    EXPECT_NE(ecran("felicite"), nullptr);
}

// A lesson left at its second question keeps, in the learner file, the skittles standing and
// the weighted answers of the first.
TEST_F(Quilles, QuittingMidLessonStoresTheAnswersAndTheSkittlesStanding)
{
    demarrer({1});
    const std::vector<QString> mots = reveler();
    cliquer(bouton(boutonde(mots, demande())));
    // The three skittles won are set up first, 0.8 s each. Quitting is tried only when the next
    // question waits, so that nothing is still moving.
    avancer(3 * 800);
    ASSERT_TRUE(avancerjusqua([this] { return enattente(); }));
    ASSERT_EQ(debout(), 3);
    cliquer(image5(boutonquitter));
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(lignesfiche(9, 9), enfiche(10));
    // The 3 is the number of skittles standing and the two 4s are the weighted counts of questions
    // and right answers. The second question, shown but not answered, adds nothing to them.
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(0) + enfiche(0) + enfiche(4) + enfiche(3) + enfiche(0)
                                       + enfiche(4) + enfiche("") + enfiche(0) + enfiche(0));

    // Identifying the learner again reads the stored state back, so the three skittles have to
    // come from the file and not from the closed screen.
    identifier();
    ASSERT_NE(feuille8(), nullptr);
    EXPECT_EQ(debout(), 3);
}

TEST_F(Quilles, ALessonLeftWithItsTwentiethSkittleEndsWhenItComesBack)
{
    demarrer({1}, [](Module11& e) { e.progreslecon = 20; });
    EXPECT_EQ(debout(), 20);
    // With the lesson already won there is no reveal to start, and the screen closes after its 4 s
    // without a click.
    EXPECT_TRUE(image5(boutoncontinuer)->isHidden());
    avancer(4000);
    nettoyer();
    EXPECT_NE(ecran("felicite"), nullptr);
}

TEST_F(Quilles, FromLesson36TheLettersAreArialAndFrom71WholeStatementsAreAsked)
{
    // Lesson 41 is lesson 1 of "Le pêcheur": the last word of each answer.
    demarrer({41});
    EXPECT_EQ(g().itemslecon[1], "J'ai quatre pattes/*et je fais miaou./un chat");
    EXPECT_EQ(g().policeactivites, "Arial");
    EXPECT_EQ(g().taillespolice[2], 14);
    EXPECT_EQ(g().taillespolice[3], 10);
    EXPECT_EQ(g().taillespolice[4], 14);
    EXPECT_EQ(question()->font().pointSizeF(), 14);

    // Lesson 110 is lesson 40 of "Le tableau".
    std::vector<std::string> affirmations;
    // Twenty different subjects give twenty different statements, so a phrase leads back to one
    // item only. The size is read before the new entry is added, so the endings alternate from "v"
    // for the first item.
    for (const char* sujet : {"Le feu", "La neige", "Le lait", "Le sucre", "La mer", "Le sel", "Le ciel",
                              "La lune", "Le pain", "La glace", "Le sable", "La nuit", "Le miel", "La pluie",
                              "Le vent", "La soupe", "Le jour", "La boue", "Le bois", "La terre"})
        affirmations.push_back(std::string(sujet) + " est chaud." + (affirmations.size() % 2 ? "f" : "v"));
    lecon(6, 40, affirmations);
    demarrer({110});
    ASSERT_EQ(boutons(), 9);
    EXPECT_EQ(controle("Forme1")->geometry(), QRect(7, 48, 624, 313));
    const std::vector<QString> mots = reveler();
    // Nine buttons hold six statements and three masks.
    EXPECT_EQ(std::count(mots.begin(), mots.end(), "????????"), 3);
    EXPECT_TRUE(question()->text().startsWith(u("Trouve la phrase « ")));
    const QString phrase = demande();
    EXPECT_TRUE(phrase.endsWith('.')) << phrase.toStdString();
    EXPECT_GE(itemde(phrase), 1);
    const std::string item = g().itemslecon[itemde(phrase)];
    // The last character of an item is its "v" or "f", which is not part of the statement shown,
    // so it is cut before comparing.
    EXPECT_EQ(versqstring(item.substr(0, item.size() - 1)), phrase);
    cliquer(bouton(boutonde(mots, phrase)));
    // With nine buttons a question weighs 6 instead of 4, as many as there are statements to find.
    EXPECT_EQ(g().questionsposees, 6);
    EXPECT_EQ(g().bonnesreponses, 6);
    ASSERT_TRUE(avancerjusqua([this] { return enattente(); }));
    EXPECT_EQ(question()->y(), 12) << "nine buttons: the question rests higher";
    tests::sauverecran(feuille8(), "quilles-phrases");
}

TEST_F(Quilles, ALessonWithTooFewDifferentWordsIsPassedOverAndNamedInTheDaySummary)
{
    // The items give chat, chien, poule, 12 and hippopotame. The number and the eleven-letter word
    // do not count, which leaves three different words where a trial on six buttons shows four.
    std::vector<std::string> items(20, "Encore le chat.");
    items[1] = "Et le chien.";
    items[2] = "Puis la poule.";
    items[3] = "Il a 12.";
    items[4] = "Un hippopotame.";
    lecon(activitee, 12, items);
    // The lesson that can't be played comes first in the run, so the screen must open on the
    // second: lesson 11, at index 1 of the list.
    demarrer({12, 11});
    avancer(1);
    ASSERT_NE(feuille8(), nullptr);
    EXPECT_EQ(g().numlecon, 11);
    EXPECT_EQ(g().rangliste, 1);
    // The '#' takes the place of a score in the state of the lesson passed over.
    EXPECT_EQ(g().etatlecons[emplacemente(12)], '#');
    EXPECT_EQ(programme->fenetre().windowTitle(), u("MARIE -- Les quilles -- Leçon 11"));

    // Created just before quitting, so it records only the boxes that this click brings up, and
    // exactly one is expected.
    RepondeurScripte bilan{Reponse::ok};
    cliquer(image5(boutonquitter));
    ASSERT_EQ(bilan.boites().size(), 1u);
    EXPECT_EQ(bilan.boites()[0].titre, "BILAN");
    EXPECT_EQ(bilan.boites()[0].texte,
              u("La leçon 12 de «Les quilles» n'a pas pu être jouée : elle ne donne pas assez de mots différents."));
}

TEST_F(Quilles, ANewColourRepaintsTheBackgroundButNotTheBoard)
{
    demarrer({1});
    choisircouleur(*programme, 4);
    // The quit button lies on the coloured background and takes the new colour. "Continue" and the
    // answer buttons lie on the board and keep its light cyan, otherwise a frame of the wrong
    // colour would show around them.
    EXPECT_EQ(image5(boutonquitter)->fond(), 0x800080u);
    EXPECT_EQ(image5(boutoncontinuer)->fond(), cyanclair);
    EXPECT_EQ(bouton(0)->fond(), cyanclair);
    // The instruction is written straight on the background, so its text turns white to stay
    // readable on this dark colour.
    EXPECT_EQ(consigne()->palette().color(QPalette::WindowText), QColor(Qt::white));
    tests::sauverecran(feuille8(), "quilles-couleur");
}

}
}
