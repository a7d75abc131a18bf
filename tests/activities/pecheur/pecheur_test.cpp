// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pecheur/pecheur.h"

#include "activities/forteresse/forteressedessins.h"
#include "activities/pecheur/pecheurdessins.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/pointeur.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace norva::pecheur {
namespace {

using tests::ecranpixels;
using tests::enfiche;

// Gives the object name of one control of a numbered group: ("Dessin8", 2) gives "Dessin8(2)". The
// spelling must match the screen's own names exactly, as findChild compares the whole string.
QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

// Position of lesson n of F in etatlecons; fiche(5) is the entry of F.
std::size_t emplacementf(int n) { return static_cast<std::size_t>(emplacementlecon(fiche(5), n)); }

// Lesson 1 of F as shipped: base time 1.09 s.
constexpr double base1 = 1.09;

// MARIE DUPONT of group 7 has a run of lessons of "Le pêcheur".
class Pecheur : public tests::ProgrammeTest {
protected:
    // Writes a learner whose run is the given lessons of F, then logs in, which opens the first of
    // them. A lesson rewritten with ecrirelecon must be written before this call. It may be called
    // again within a test to start afresh. The assertion ends this helper only, not the test that
    // called it.
    void demarrer(std::initializer_list<int> lecons, double tempsaffichage,
                  const MesureEcran& mesure = ecranpixels(640, 480))
    {
        eleve(tests::parcours('F', lecons), [&](Module11& e) { e.tempsaffichage = tempsaffichage; });
        identifier(mesure);
        ASSERT_NE(feuille9(), nullptr);
    }

    // The items are given in UTF-8 and converted to the code page bytes that lesson files hold.
    void ecrirelecon(int n, const std::vector<std::string>& items)
    {
        std::vector<std::string> octets;
        for (const std::string& item : items)
            octets.push_back(depuisutf8(item));
        lecon(5, n, octets);
    }

    // Null as soon as the lesson's screen is closed, which is how the tests see that a lesson is
    // over.
    QWidget* feuille9() const { return ecran("feuille9"); }

    // Null when the screen is closed or has no child of that name and type. The accessors below
    // pass this on unchecked, so their results may be dereferenced only while the screen is open.
    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        QWidget* ecran = feuille9();
        return ecran ? ecran->findChild<T*>(nom) : nullptr;
    }

    QWidget* poisson(int i) const { return controle(nomindice("Dessin8", i)); }
    QLabel* texte(int i) const { return controle<QLabel>(nomindice("Etiquette3", i)); }
    QLabel* groupe(int i) const { return controle<QLabel>(nomindice("Etiquette1", i)); }
    forteresse::Masque* boite(int i) const { return controle<forteresse::Masque>(nomindice("Forme3", i)); }
    BoiteImage* image5(int i) const { return controle<BoiteImage>(nomindice("Image5", i)); }
    QWidget* marque(int i) const { return controle(nomindice("Dessin4", i)); }
    QWidget* hamecon() const { return controle("Dessin2"); }
    QWidget* eau() const { return controle("Image3"); }
    Ligne* ligne(int i) const { return controle<Ligne>(nomindice("Ligne1", i)); }
    QLabel* consigne() const { return controle<QLabel>("Etiquette4"); }

    // Counts the tray fishes shown at this instant. A fish just caught is hidden every other half
    // second while it blinks, so the count is meaningful only once the blinking is over.
    int prises() const
    {
        int n = 0;
        for (int i = 0; i < poissonsalesson; ++i)
            n += !controle(nomindice("Dessin3", i))->isHidden();
        return n;
    }

    // Factor from the screen's design units to pixels. Tests that stay at 640 by 480 write the
    // same offsets without it, for example -7 and 28 for the hook.
    double s() const { return g().echelle * g().rapportpoints; }

    static void cliquer(QWidget* w, QPoint point = QPoint(10, 10))
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, point);
    }
    // Sends a move with no button held straight to the widget; its handler has run by the time
    // this returns. The point is in the widget's own coordinates.
    static void survoler(QWidget* w, QPoint point)
    {
        QMouseEvent mouvement(QEvent::MouseMove, point, w->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(w, &mouvement);
    }

    // Worked out from the current item on each call. The item changes when the next riddle is
    // prepared, so a test that needs the riddle afterwards keeps a copy first.
    Devinette devinetteencours() const { return devinette(g().itemslecon[g().itemcourant]); }
    // The answer the fish was given, as the trial's candidates hold it.
    std::string banc(int i) const
    {
        const QString montre = texte(i)->text();
        // A fish may show its answer in full or masked, so both forms are compared. Empty
        // candidates are skipped because a fish emptied by a wrong click would match them; for
        // such a fish the result is an empty string.
        for (const std::string& candidat : candidats(g()))
            if (!candidat.empty() && (versqstring(candidat) == montre || versqstring(masquer(candidat)) == montre))
                return candidat;
        return {};
    }
    // Index of the fish carrying the right answer. Read it before the next trial is set up, as
    // each trial places its answers anew.
    int bonne() const { return g().compteurs[2]; }

    // "Continue" pressed, then the whole riddle read until the fishes swim.
    void lire()
    {
        avancer(fiche(5).gardecontinuer);
        cliquer(image5(boutoncontinuer));
        // The reading lasts longer with more groups and a longer display time, so the wait is for
        // the first fish to appear, not for a fixed delay.
        ASSERT_TRUE(avancerjusqua([this] { return !poisson(0)->isHidden(); }));
    }

    // The hook brought in front of fish i, then a click.
    void pecher(int i)
    {
        // The hover comes first because an answer counts for the fish the hook is at. It also
        // checks the hook's place: 7 units left of the fish and 28 below its top, scaled and
        // rounded as the screen does. This needs the hook to be visible, so it cannot be used
        // during the pause after a catch.
        survoler(poisson(i), QPoint(5, 5));
        ASSERT_EQ(hamecon()->geometry().topLeft(),
                  poisson(i)->geometry().topLeft() + QPoint(-arrondi(7 * s()), arrondi(28 * s())));
        cliquer(poisson(i), QPoint(5, 5));
    }

    // Until the next riddle waits under its boxes, or the lesson is over.
    void suivante()
    {
        // The screen is tested first: once it has closed, image5 would give null.
        ASSERT_TRUE(avancerjusqua([this] { return !feuille9() || !image5(boutoncontinuer)->isHidden(); }));
    }

    // Plays one whole trial from the waiting button to the next one, or to the end of the lesson.
    // With erreur, the fish after the right one is clicked first; the remainder wraps the last
    // fish round to fish 0, so it is a different fish each time. Such a trial brings no catch.
    void jouer(bool erreur = false)
    {
        lire();
        if (erreur)
            pecher((bonne() + 1) % poissons);
        pecher(bonne());
        suivante();
    }
};

TEST_F(Pecheur, TwelveFirstTryCatchesFillTheTrayAndEndTheLesson)
{
    // The same lesson is played at two sizes so that the scaled positions are checked as well as
    // the unscaled ones.
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        demarrer({1}, 1.0, ecranpixels(largeur, hauteur));
        RepondeurScripte finduparcours{Reponse::ok};
        EXPECT_EQ(g().formeactive, 9);
        EXPECT_EQ(prises(), 0);
        EXPECT_EQ(controle<QLabel>("Etiquette2")->text(), "Qui suis-je?");
        EXPECT_EQ(consigne()->text(), QString::fromUtf8("Pour lire la phrase, clique\nsur le bouton ci-dessus."));
        tests::sauverecran(feuille9(), "pecheur-devinette-couverte-" + taille);

        double lecture = 0;
        int caracteres = 0;
        std::vector<int> items;
        for (int n = 1; n <= poissonsalesson; ++n) {
            SCOPED_TRACE(n);
            const Devinette d = devinetteencours();
            items.push_back(g().itemcourant);
            // Added before the trial is played, since each first-try catch shortens the display
            // time by 0.002 s: trial 1 counts 1.0 s a group, trial 2 counts 0.998 s.
            lecture += g().tempsaffichage * d.groupes.size();
            caracteres += d.caracteres;
            if (n == 1) {
                avancer(fiche(5).gardecontinuer);
                cliquer(image5(boutoncontinuer));
                // At 1.0 s a group the box glows for 0.5 s and its group then shows for 1 s. The
                // pictures are therefore taken at 0.25 s, in the middle of the glow, and at 1.0 s,
                // in the middle of the first group.
                avancer(250);
                tests::sauverecran(feuille9(), "pecheur-boite-eclairee-" + taille);
                avancer(250 + 500);
                tests::sauverecran(feuille9(), "pecheur-lecture-" + taille);
                ASSERT_TRUE(avancerjusqua([this] { return !poisson(0)->isHidden(); }));
                tests::sauverecran(feuille9(), "pecheur-poissons-" + taille);
                EXPECT_EQ(consigne()->text(), QString::fromUtf8("Clique sur le poisson\nqui a la bonne réponse."));
            } else {
                lire();
            }
            EXPECT_EQ(texte(bonne())->text(), versqstring(d.reponse));
            // Two fishes to a row, rows 67 units apart: fishes 0 and 1 are at 0, fishes 2 and 3 at
            // 67. Scaling comes before rounding.
            for (int i = 0; i < poissons; ++i)
                EXPECT_EQ(poisson(i)->y(), arrondi(67 * (i / 2) * s()));
            pecher(bonne());
            EXPECT_FALSE(marque(0)->isHidden());
            EXPECT_TRUE(hamecon()->isHidden());
            EXPECT_TRUE(ligne(0)->isHidden());
            if (n == 1 || n == 12)
                tests::sauverecran(feuille9(), QString("pecheur-prise-%1-").arg(n) + taille);
            // The new fish blinks in the tray for 3.5 s.
            for (int etat = 0; etat < 7; ++etat) {
                // Seven half-second states, shown on the even ones, so the last one (6) leaves the
                // fish visible in the tray.
                EXPECT_EQ(!controle(nomindice("Dessin3", n - 1))->isHidden(), etat % 2 == 0) << etat;
                avancer(500);
            }
            EXPECT_EQ(g().progreslecon, n);
            // The twelfth catch is followed by no other riddle. Leaving here keeps the clock at
            // the end of the blinking, from which the closing delay is measured below.
            if (n == poissonsalesson)
                break;
            suivante();
            EXPECT_EQ(prises(), n);
        }
        EXPECT_EQ(prises(), 12);
        EXPECT_EQ(g().questionsposees, 12);
        EXPECT_EQ(g().bonnesreponses, 12);
        EXPECT_EQ(g().caractereslus, caracteres);
        EXPECT_NEAR(g().tempslecture, lecture, 1e-9);
        // Twelve catches at 0.002 s each take 1.0 s down to 0.976 s.
        EXPECT_NEAR(g().tempsaffichage, 1.0 - 12 * 0.002, 1e-9);
        tests::sauverecran(feuille9(), "pecheur-panier-plein-" + taille);
        // One millisecond short of four seconds and then the last one, so both a screen that
        // closes too early and one that closes too late are caught.
        avancer(3999);
        EXPECT_NE(feuille9(), nullptr);
        avancer(1);
        EXPECT_EQ(feuille9(), nullptr);
        EXPECT_NE(ecran("felicite"), nullptr);
        // The state of a finished lesson is 48 plus the percentage of first-try answers: 12 out of
        // 12 gives 148. The cast matters because 148 does not fit a signed char.
        EXPECT_EQ(g().etatlecons[emplacementf(1)], static_cast<char>(148));
        // The items advance by seven and wrap within 1 to 20: 1, 8, 15, then (15 + 7 - 1) % 20 + 1
        // = 2. As 7 and 20 share no factor, twenty trials meet each item once.
        for (std::size_t i = 1; i < items.size(); ++i)
            EXPECT_EQ((items[i - 1] + 7 - 1) % 20 + 1, items[i]);
    }
}

TEST_F(Pecheur, TheGroupsAreReadUnderTheirBoxesOneByOne)
{
    demarrer({1}, 1.2);
    const Devinette d = devinetteencours();
    const std::size_t k = d.groupes.size();
    // The spacing check below needs a second group.
    ASSERT_GE(k, 2u);
    for (std::size_t i = 0; i < k; ++i) {
        EXPECT_FALSE(boite(i)->isHidden());
        EXPECT_TRUE(groupe(i)->isHidden());
        EXPECT_EQ(groupe(i)->text(), versqstring(d.groupes[i]));
        // A box must cover exactly the text it hides.
        EXPECT_EQ(boite(i)->geometry(), groupe(i)->geometry());
    }
    // The answer's label and box stay hidden.
    EXPECT_TRUE(groupe(k)->isHidden());
    EXPECT_TRUE(boite(k)->isHidden());
    // The answer comes right after the groups, at index k, with its text already set although it
    // stays hidden.
    EXPECT_EQ(groupe(k)->text(), versqstring(d.reponse));
    EXPECT_EQ(groupe(0)->geometry().topLeft(), QPoint(10, 36));
    // right() is the last pixel inside the rectangle, so the + 1 gives the true edge and the gap
    // between two groups is 6.
    EXPECT_EQ(groupe(1)->x(), groupe(0)->geometry().right() + 1 + 6);

    avancer(fiche(5).gardecontinuer);
    cliquer(image5(boutoncontinuer));
    EXPECT_TRUE(image5(boutoncontinuer)->isHidden());
    EXPECT_TRUE(consigne()->isHidden());
    // Each box glows for 0.6 s (half of 1.2 s), then its group shows for 1.2 s.
    for (std::size_t i = 0; i < k; ++i) {
        // No time passes between two turns of this loop: the next box must already glow at the
        // moment the previous group is covered again. Each group takes 1800 ms in all.
        SCOPED_TRACE(i);
        EXPECT_TRUE(boite(i)->surligne());
        EXPECT_FALSE(redemarreractif());
        avancer(599);
        EXPECT_TRUE(groupe(i)->isHidden());
        avancer(1);
        EXPECT_TRUE(boite(i)->isHidden());
        EXPECT_FALSE(groupe(i)->isHidden());
        avancer(1199);
        EXPECT_FALSE(groupe(i)->isHidden());
        avancer(1);
        EXPECT_TRUE(groupe(i)->isHidden());
        EXPECT_FALSE(boite(i)->isHidden());
        EXPECT_FALSE(boite(i)->surligne());
    }
    // Restarting, refused while the boxes were being read, is possible again once the fishes are
    // there.
    EXPECT_TRUE(redemarreractif());
    EXPECT_FALSE(poisson(0)->isHidden());
    EXPECT_FALSE(hamecon()->isHidden());

    // The flash keeps within 0.4 and 0.8 s.
    demarrer({1}, 0.5);
    avancer(fiche(5).gardecontinuer);
    cliquer(image5(boutoncontinuer));
    avancer(399);
    EXPECT_TRUE(groupe(0)->isHidden());
    avancer(1);
    EXPECT_FALSE(groupe(0)->isHidden());
}

TEST_F(Pecheur, AWrongFishShowsTheRiddleEmptiesItselfAndTheRightOneEndsTheTrialWithoutACatch)
{
    demarrer({1}, 1.0);
    lire();
    const int juste = bonne();
    const int faux = (juste + 1) % poissons;
    const QString fauxtexte = texte(faux)->text();
    // The wrong fish must have had a text, or finding it empty after the click would prove
    // nothing.
    ASSERT_FALSE(fauxtexte.isEmpty());
    pecher(faux);
    EXPECT_EQ(texte(faux)->text(), "");
    EXPECT_FALSE(marque(1)->isHidden());
    // The hook stays because the trial goes on; a right answer hides it.
    EXPECT_FALSE(hamecon()->isHidden());
    for (std::size_t i = 0; i < devinetteencours().groupes.size(); ++i) {
        EXPECT_FALSE(groupe(i)->isHidden());
        EXPECT_TRUE(boite(i)->isHidden());
    }
    tests::sauverecran(feuille9(), "pecheur-erreur");

    // The emptied fish takes no more clicks; moving to another fish takes the wrong mark away.
    pecher(faux);
    // A question is counted when the right fish is found, not at each click, so it is still 0
    // after two clicks on the wrong one.
    EXPECT_EQ(g().questionsposees, 0);
    pecher(juste);
    EXPECT_FALSE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());
    EXPECT_EQ(g().questionsposees, 1);
    // A right answer on a later try counts as a question asked but not as a good answer, its
    // characters are not added, and the display time grows by 0.01 s instead of shrinking.
    EXPECT_EQ(g().bonnesreponses, 0);
    EXPECT_EQ(g().caractereslus, 0);
    EXPECT_NEAR(g().tempsaffichage, 1.01, 1e-9);
    // Nothing blinks; the next riddle comes 3 s later and no fish was caught.
    avancer(500);
    EXPECT_EQ(prises(), 0);
    // 500 + 2499 leaves one millisecond of the 3 s pause, during which the answered trial must
    // still be on the screen.
    avancer(2499);
    EXPECT_FALSE(poisson(0)->isHidden());
    EXPECT_TRUE(image5(boutoncontinuer)->isHidden());
    avancer(1);
    EXPECT_TRUE(poisson(0)->isHidden());
    EXPECT_FALSE(image5(boutoncontinuer)->isHidden());
    EXPECT_EQ(g().progreslecon, 0);
}

TEST_F(Pecheur, FromLesson45AnswersAreMaskedUntilAWrongClick)
{
    // Twenty different answers, so that a text shown by a fish leads back to one candidate.
    const char* reponses[20] = {"le chat",    "une vache",  "le lapin",  "un cheval", "une poule",
                                "le cochon",  "un mouton",  "une ch\xC3\xA8vre", "le canard", "une oie",
                                "un renard",  "le loup",    "une souris", "le hibou",  "une abeille",
                                "un serpent", "la tortue",  "un escargot", "le castor", "une baleine"};
    std::vector<std::string> items;
    // The part after the last slash is the answer; the parts before it are the riddle's groups.
    for (const char* reponse : reponses)
        items.push_back(std::string("Je vis/*pr\xC3\xA8s de toi./") + reponse);
    ecrirelecon(45, items);
    demarrer({45}, 1.0);
    lire();
    for (int i = 0; i < poissons; ++i) {
        EXPECT_TRUE(texte(i)->text().endsWith('?')) << i;
        // banc finds the candidate from the text shown, and masking it must give that same text
        // again.
        EXPECT_EQ(texte(i)->text(), versqstring(masquer(banc(i)))) << i;
    }
    tests::sauverecran(feuille9(), "pecheur-masques");

    // A wrong click shows every other answer in full.
    const int faux = (bonne() + 1) % poissons;
    pecher(faux);
    // The fish already clicked stays empty while the others go from masked to full.
    for (int i = 0; i < poissons; ++i)
        EXPECT_EQ(texte(i)->text(), i == faux ? QString() : versqstring(banc(i))) << i;

    // Lesson 44 masks nothing.
    ecrirelecon(44, items);
    demarrer({44}, 1.0);
    lire();
    for (int i = 0; i < poissons; ++i)
        EXPECT_FALSE(texte(i)->text().contains('?')) << i;
}

TEST_F(Pecheur, TwoAnswersThatMaskAlikeShowTheSecondInFull)
{
    // Nineteen items share one answer and a single one differs, which brings the two answers that
    // mask alike together among the fishes.
    std::vector<std::string> items(20, "Je donne/*l'heure./une montre");
    // The literal is split because a hexadecimal escape takes every hex digit that follows: the
    // final "e" would otherwise be read as part of \xA9.
    items[1] = "Je monte/*la route./une mont\xC3\xA9" "e";
    ecrirelecon(46, items);
    demarrer({46}, 1.0);
    lire();
    // "une montre" and "une montée" both mask to "une mon???": only the first fish shows it.
    QStringList textes;
    for (int i = 0; i < poissons; ++i)
        textes << texte(i)->text();
    EXPECT_EQ(textes.count("une mon???"), 1) << textes.join("|").toStdString();
    EXPECT_EQ(textes.first(), "une mon???");
}

TEST_F(Pecheur, TheHookFollowsThePointerByTheWaterGridAndTheLineMeetsTheWaterAtItsEdge)
{
    demarrer({1}, 1.0);
    // Before the fishes, moves over the water do nothing.
    survoler(eau(), QPoint(5, 5));
    EXPECT_TRUE(hamecon()->isHidden());
    // After the reading, the screen itself places both the hook and the pointer, without any move
    // from the learner.
    lire();
    // The pointer is put on the hook, in front of fish 0.
    EXPECT_EQ(dernierpointeur(), eau()->mapToGlobal(hamecon()->pos()));
    EXPECT_EQ(hamecon()->pos(), poisson(0)->pos() + QPoint(-7, 28));
    EXPECT_FALSE(ligne(0)->isHidden());
    EXPECT_FALSE(ligne(1)->isHidden());
    for (int i = 0; i < poissons; ++i) {
        SCOPED_TRACE(i);
        const QRect p = poisson(i)->geometry();
        // Over the water: the row by height, then the side of the row's left fish.
        const QRect gauche = poisson(i - i % 2)->geometry();
        // For a fish on the left, the point is at its left edge, kept at 0 or more as a wide fish
        // may start outside the water. For one on the right, it is two pixels past the left
        // neighbour's edge. 30 below the top keeps it inside the 67-high row.
        const QPoint point(i % 2 == 0 ? std::max(0, gauche.left()) : gauche.right() + 2, p.top() + 30);
        survoler(eau(), point);
        const QPoint crochet = p.topLeft() + QPoint(-7, 28);
        EXPECT_EQ(hamecon()->pos(), crochet);
        // The upper part runs from the rod's tip to the hook; the lower part starts where the
        // upper one crosses the water's edge.
        EXPECT_EQ(ligne(0)->de(), QPoint(262, 24));
        // The two parts of the line use different origins. The hook's end is crochet + (175, 160)
        // for the upper part and crochet + (2, 1) for the lower, a shift of (173, 159); the height
        // 157 of the upper part is thus -2 for the lower.
        EXPECT_EQ(ligne(0)->a(), crochet + QPoint(175, 160));
        const QPoint de = ligne(0)->de();
        const QPoint a = ligne(0)->a();
        // Point of the upper part at height 157, by proportion. For fish 0 the line ends at 28 +
        // 160 = 188, so the crossing lies (157 - 24) / (188 - 24), about 0.81, of the way along.
        // One pixel of rounding is allowed.
        const double attendu = de.x() + (a.x() - de.x()) * double(157 - de.y()) / (a.y() - de.y());
        EXPECT_NEAR(ligne(1)->de().x() + 172, attendu, 1.0);
        EXPECT_EQ(ligne(1)->de().y(), -2);
        EXPECT_EQ(ligne(1)->a(), crochet + QPoint(2, 1));
    }
    // A click on the water answers for the hook's fish.
    survoler(poisson(bonne()), QPoint(3, 3));
    // The click's own position does not choose the fish: the hook was left at the right one, so
    // the question is counted.
    cliquer(eau(), QPoint(1, 199));
    EXPECT_EQ(g().questionsposees, 1);
}

TEST_F(Pecheur, AnswersTooWideForTheirRowsAreWrittenSmaller)
{
    // All twenty items have the same wide answer, so whichever item comes first shows it.
    std::vector<std::string> items(20, "Je suis/*tr\xC3\xA8s long./WWWWWWWWWWWWWWWWW");
    ecrirelecon(2, items);
    demarrer({2}, 1.0);
    lire();
    EXPECT_DOUBLE_EQ(texte(0)->font().pointSizeF(), 8.0);
    // The fishes grow with their answers; a row too wide passes the water's edges.
    EXPECT_GT(poisson(0)->width(), 247 - 155 + 110);
    tests::sauverecran(feuille9(), "pecheur-reponses-larges");
}

TEST_F(Pecheur, TheMoreTimeButtonAtItsLimitLeavesTheTimeAndIsNotOfferedAgain)
{
    // The time starts at 3.27 - 0.05 = 3.22 s and one step is a tenth of that, 0.322 s. A full
    // step would reach 3.542 s; the button stops at 3.27 s instead, three times the base time, and
    // then hides.
    demarrer({1}, base1 * 3 - 0.05);
    EXPECT_NEAR(g().pasvitesse, (base1 * 3 - 0.05) / 10, 1e-9);
    ASSERT_FALSE(image5(boutonplus)->isHidden());
    cliquer(image5(boutonplus));
    EXPECT_NEAR(g().tempsaffichage, base1 * 3, 1e-9);
    EXPECT_TRUE(image5(boutonplus)->isHidden());
    jouer(true);
    // A later-try answer may pass the ceiling by one step of 0.01 s.
    EXPECT_NEAR(g().tempsaffichage, base1 * 3, 1e-9);
    EXPECT_TRUE(image5(boutonplus)->isHidden());
    EXPECT_FALSE(image5(boutonmoins)->isHidden());

    // Later-try answers from below the ceiling: 0.01 s each while below it, never more than
    // one step past it (the learner file keeps hundredths).
    demarrer({1}, base1 * 3 - 0.01);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        jouer(true);
        EXPECT_GE(g().tempsaffichage, base1 * 3 - 1e-9);
        EXPECT_LE(g().tempsaffichage, base1 * 3 + 0.01 + 1e-9);
    }
    EXPECT_TRUE(image5(boutonplus)->isHidden());
    // Read rather than computed, since the time may have settled at the ceiling or one hundredth
    // above it.
    const double plafond = g().tempsaffichage;
    cliquer(image5(boutonmoins));
    EXPECT_NEAR(g().tempsaffichage, plafond - g().pasvitesse, 1e-9);
}

TEST_F(Pecheur, TwentyTrialsShowEveryItemOnceAndTwelveFirstTryCatchesEndIt)
{
    demarrer({1}, 1.0);
    std::set<int> vus;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(feuille9(), nullptr);
        // Noted before playing, because the trial moves on to the next item.
        vus.insert(g().itemcourant);
        // Errors fall on trials 1, 3, 6, 8, 11, 13, 16 and 18. The other twelve are first-try
        // catches, and the twelfth of them is trial 20, so the lesson ends exactly there.
        jouer(n % 5 == 1 || n % 5 == 3);
    }
    EXPECT_EQ(vus.size(), 20u);
    EXPECT_EQ(feuille9(), nullptr);
    // 12 first-try answers out of 20 questions make 60 percent, stored above 48 as for a perfect
    // lesson.
    EXPECT_EQ(g().etatlecons[emplacementf(1)], static_cast<char>(48 + 60));
}

TEST_F(Pecheur, ClicksDuringPausesAreNotAnswers)
{
    demarrer({1}, 1.0);
    // While reading, the water and the fishes are hidden.
    avancer(fiche(5).gardecontinuer);
    cliquer(image5(boutoncontinuer));
    cliquer(eau());
    ASSERT_TRUE(avancerjusqua([this] { return !poisson(0)->isHidden(); }));
    EXPECT_EQ(g().questionsposees, 0);
    // Taken before the catch, while the trial it refers to is still the current one.
    const int faux = (bonne() + 1) % poissons;
    pecher(bonne());
    avancer(1000);
    // Hover and click are sent separately because pecher expects the hook to follow, and after a
    // catch it is hidden. One second in, the caught fish is still blinking.
    survoler(poisson(faux), QPoint(3, 3));
    cliquer(poisson(faux));
    EXPECT_EQ(g().questionsposees, 1);
    EXPECT_TRUE(hamecon()->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());
}

TEST_F(Pecheur, QuittingMidLessonComesBackWithTheFishesCaught)
{
    demarrer({1}, 1.0);
    for (int n = 0; n < 3; ++n)
        jouer();
    jouer(true);
    // Three catches and one late answer: four questions, three good answers, and a progress that
    // counts the catches alone.
    ASSERT_EQ(g().progreslecon, 3);
    const int interrompu = g().itemcourant;
    avancer(fiche(5).gardecontinuer);
    cliquer(image5(boutoncontinuer));
    // Leaves in the middle of reading the fifth riddle, before it can be answered; the saved
    // counts must therefore still be those of four trials.
    avancer(700);
    const int lus = g().caractereslus;
    const double tempslu = g().tempslecture;
    ASSERT_GT(lus, 0);
    cliquer(image5(boutonquitter));
    EXPECT_EQ(fins, 1);
    const Module11 f = fichelue();
    EXPECT_EQ(f.progreslecon, 3);
    EXPECT_EQ(f.itemcourant, interrompu);
    EXPECT_EQ(f.questionsposees, 4);
    EXPECT_EQ(f.bonnesreponses, 3);
    // The interrupted lesson as stored, lines 19 to 28.
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(interrompu) + enfiche(100) + enfiche(3) + enfiche(3)
                                       + enfiche(0) + enfiche(4) + enfiche("") + enfiche(lus)
                                       + enfiche(std::lround(tempslu * 100)));

    identifier();
    ASSERT_NE(feuille9(), nullptr);
    EXPECT_EQ(prises(), 3);
    // The lesson resumes with the item after the interrupted one, by the usual step of seven, and
    // not with the riddle that was left unanswered.
    EXPECT_EQ(g().itemcourant, (interrompu + 7 - 1) % 20 + 1);
    tests::sauverecran(feuille9(), "pecheur-reprise");
    // Nine more catches complete the three restored ones, which shows that the restored fishes
    // count towards the twelve.
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(feuille9(), nullptr);
        jouer();
    }
    EXPECT_EQ(feuille9(), nullptr);
    EXPECT_NE(ecran("felicite"), nullptr);
}

TEST_F(Pecheur, ALessonLeftWithItsTwelfthFishEndsWhenItComesBack)
{
    // The state is written straight into the learner's file, as if the learner had left between
    // the twelfth catch and the closing of the screen.
    eleve(tests::parcours('F', {1}), [](Module11& e) {
        e.tempsaffichage = 1.0;
        e.progreslecon = 12;
        e.questionsposees = 12;
        e.bonnesreponses = 12;
        e.itemcourant = 4;
    });
    identifier();
    ASSERT_NE(feuille9(), nullptr);
    EXPECT_EQ(prises(), 12);
    // With the tray already full no riddle is offered; the same four-second delay runs and the
    // lesson closes without a click.
    EXPECT_TRUE(image5(boutoncontinuer)->isHidden());
    avancer(4000);
    EXPECT_EQ(feuille9(), nullptr);
    EXPECT_NE(ecran("felicite"), nullptr);
}

}
}
