// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/train.h"

#include "activities/commun/banqueicones.h"
#include "platform/boiteimage.h"
#include "activities/train/traindessins.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "platform/arrondi.h"
#include "platform/images.h"
#include "platform/minuterie.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace norva::train {
namespace {

// Delays in milliseconds, written out here so that a change of pace in the activity shows up as a
// failure.
constexpr int gardecontinuer = 100;
constexpr int battementpointeur = 300;
constexpr int attentepiece = 400;
constexpr int attentefin = 2000;

using tests::ecranpixels;
using tests::enfiche;

// Slot of lesson n of C in the status string.
std::size_t emplacement(int n) { return static_cast<std::size_t>(emplacementlecon(fiche(2), n)); }

// A lesson of five trains, one of each kind: two wagons; three; three with an extra; four with a
// picture carried twice and an extra; three again (the fifth train runs backwards).
const std::vector<std::string> leconmodele = {"4 19", "7 22 55", "9 45 76 (20)", "14 52 30 14 (81)", "10 85 48"};

// MARIE DUPONT of group 7 has a run of lessons of C, lesson 1 being `leconmodele`.
class EcranTrainTest : public tests::ProgrammeTest {
protected:
    // Lesson 1 is written before any test body runs. A test that needs other trains writes lesson
    // 2 before it calls demarrer.
    EcranTrainTest() { lecon(2, 1, leconmodele); }

    // The optional `etat` changes the learner's record before identification, which is how a test
    // enters a lesson already under way.
    void demarrer(std::initializer_list<int> lecons, const MesureEcran& mesure = ecranpixels(640, 480),
                  const std::function<void(Module11&)>& etat = {})
    {
        eleve(tests::parcours('C', lecons), etat);
        identifier(mesure);
    }

    // Looked up on every call, because the screen goes away when the lesson ends; the result is
    // then null.
    QWidget* feuille7() const { return ecran("Feuille7"); }

    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        // Null once the screen is gone, and null too when no child has both this name and this
        // type. A caller that may outlive the lesson tests feuille7() first.
        QWidget* ecran = feuille7();
        return ecran ? ecran->findChild<T*>(nom) : nullptr;
    }

    BoiteImage* bouton(int i) const { return controle<BoiteImage>(QString("Image1(%1)").arg(i)); }
    BoiteImage* contenu(int j) const { return controle<BoiteImage>(QString("Dessin14(%1)").arg(j)); }
    QWidget* marque(int i) const { return controle(QString("Dessin2(%1)").arg(i)); }
    BoiteImage* continuer() const { return controle<BoiteImage>("Image5(1)"); }
    QWidget* pointeur() const { return controle("Dessin6"); }
    QWidget* bande() const { return controle("Image3"); }

    int visibles(const char* nom, int nombre) const
    {
        int n = 0;
        // isHidden tells whether the control itself was hidden, whatever the state of its parents.
        // Every index below `nombre` must exist, as the result is used without a test.
        for (int i = 0; i < nombre; ++i)
            n += !controle(QString("%1(%2)").arg(nom).arg(i))->isHidden();
        return n;
    }
    int pieces() const { return visibles("Dessin5", piecescarte); }
    int jetons() const { return visibles("Dessin7", stockplein); }
    int boutons() const { return visibles("Image1", maxboutons); }
    int marques() const { return visibles("Dessin2", maxboutons); }

    // What the train carries while it is shown, read as a learner reads it: wagon by wagon.
    std::vector<QString> wagons() const
    {
        // Hidden contents are skipped, so the size is the number of wagons that show their
        // picture: zero right after "Continue", then one more for each right press.
        std::vector<QString> noms;
        for (int j = 0; j < maxwagons; ++j)
            if (!contenu(j)->isHidden())
                noms.push_back(contenu(j)->accessibleName());
        return noms;
    }

    // The shown button that carries this picture.
    int boutonde(const QString& dessin) const
    {
        // The search goes on after a match so that a second button with the same picture is
        // reported: a picture carried twice must share one button.
        int trouve = -1;
        for (int i = 0; i < maxboutons; ++i)
            if (!bouton(i)->isHidden() && bouton(i)->accessibleName() == dessin) {
                EXPECT_EQ(trouve, -1) << "two buttons carry " << dessin.toStdString();
                trouve = i;
            }
        EXPECT_NE(trouve, -1) << "no button carries " << dessin.toStdString();
        return trouve;
    }

    // A shown button whose picture is in no wagon, or else one that is not the next wagon's.
    int mauvaisbouton(const std::vector<QString>& train, int wagon) const
    {
        // The first shown button that does not fit this wagon. For the train 4, 19 and wagon 0 it
        // is the button of 19: that picture is in the train, but it comes too early.
        for (int i = 0; i < maxboutons; ++i)
            if (!bouton(i)->isHidden() && bouton(i)->accessibleName() != train[wagon])
                return i;
        ADD_FAILURE() << "every button is right";
        return 0;
    }

    static void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }

    // A double click as the system delivers it: down, up, double click, up.
    static void doublecliquer(QWidget* w)
    {
        const QPoint point(10, 10);
        QTest::mouseClick(w, Qt::LeftButton, {}, point);
        // Sent directly and handled before the call returns, so the release that follows finds the
        // second press already dealt with.
        QMouseEvent double_(QEvent::MouseButtonDblClick, point, w->mapToGlobal(point), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &double_);
        QTest::mouseRelease(w, Qt::LeftButton, {}, point);
    }

    // The train read, then "Continue" once it takes presses: returns what the train carried.
    std::vector<QString> lire()
    {
        // Read before the press, since "Continue" empties the wagons and the order of the pictures
        // could no longer be seen.
        const std::vector<QString> train = wagons();
        // "Continue" drops presses during its first 100 ms; without this wait the click would be
        // lost.
        avancer(gardecontinuer);
        cliquer(continuer());
        EXPECT_TRUE(continuer()->isHidden());
        return train;
    }

    // Every wagon filled in order, from the wagon `depuis` on.
    void remplir(const std::vector<QString>& train, std::size_t depuis = 0)
    {
        // The button is searched again for each wagon, so a picture carried twice presses the same
        // button twice.
        for (std::size_t j = depuis; j < train.size(); ++j)
            cliquer(bouton(boutonde(train[j])));
    }

    // Until the next train waits with "Continue", or the lesson is over.
    void suivant()
    {
        // The screen is tested before "Continue": once the lesson is over, continuer() is null and
        // must not be used.
        ASSERT_TRUE(avancerjusqua([this] { return !feuille7() || !continuer()->isHidden(); }));
    }

    void jouertrain()
    {
        remplir(lire());
        suivant();
    }

    QRect zone(double x, double y, double l, double h) const
    {
        // Each of the four values is scaled and rounded by itself. The pieces of the track follow
        // another rule, with their edges rounded, and are not compared through this helper.
        const double e = g().echelle;
        return QRect(arrondi(x * e), arrondi(y * e), arrondi(l * e), arrondi(h * e));
    }
};

TEST_F(EcranTrainTest, ALessonOfFiveTrainsWithoutErrorLaysTheTrackAndEndsWithFullMarks)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        demarrer({1}, ecranpixels(largeur, hauteur));
        ASSERT_NE(feuille7(), nullptr);
        const double e = g().echelle;
        EXPECT_EQ(g().formeactive, 7);
        EXPECT_EQ(feuille7()->size(), QSize(arrondi(640 * e), arrondi(443 * e)));
        EXPECT_EQ(controle("Dessin1")->geometry(), zone(120, 200, 387, 250));
        EXPECT_EQ(pieces(), 0);

        // Wagons, band width and first wagon of each train; the fifth runs backwards.
        const std::vector<std::vector<QString>> attendus = {
            {"dessin 4", "dessin 19"},
            {"dessin 7", "dessin 22", "dessin 55"},
            {"dessin 9", "dessin 45", "dessin 76"},
            {"dessin 14", "dessin 52", "dessin 30", "dessin 14"},
            {"dessin 48", "dessin 85", "dessin 10"},
        };
        // Indexed by train, so by two, three, three, four and three wagons. Each extra wagon moves
        // the first one 36 to the left (281, 245, 209), about half the 74 between wagons, which
        // keeps the train centred.
        const int largeurs[] = {404, 440, 440, 477, 440};
        const int decalages[] = {86, 50, 50, 12, 50};
        const int premiers[] = {281, 245, 245, 209, 245};
        // One button per different picture, plus the extra: the fourth train has 14, 52 and 30,
        // with 14 counted once, and 81, which makes four.
        const std::size_t nbboutons[] = {2, 3, 4, 4, 3};
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(n);
            const QString suffixe = QString("-%1-%2").arg(n + 1).arg(taille);
            ASSERT_FALSE(continuer()->isHidden());
            EXPECT_EQ(continuer()->geometry(), zone(280, 104, 57, 65));
            EXPECT_EQ(wagons(), attendus[n]);
            EXPECT_EQ(boutons(), 0);
            EXPECT_EQ(jetons(), 7);
            EXPECT_TRUE(pointeur()->isHidden());
            EXPECT_EQ(bande()->geometry(), QRect(0, 0, arrondi(largeurs[n] * e), arrondi(97 * e)));
            EXPECT_EQ(controle("Dessin3")->pos(), QPoint(arrondi(decalages[n] * e), arrondi(-10 * e)));
            for (std::size_t j = 0; j < attendus[n].size(); ++j)
                EXPECT_EQ(contenu(static_cast<int>(j))->geometry(), zone(premiers[n] + 74 * j, 37, 32, 32));
            tests::sauverecran(feuille7(), "train-memoriser" + suffixe);

            const std::vector<QString> train = lire();
            EXPECT_TRUE(wagons().empty()) << "the wagons empty";
            ASSERT_EQ(static_cast<std::size_t>(boutons()), nbboutons[n]);
            const int b = static_cast<int>(nbboutons[n]) - 1;
            for (int i = 0; i <= b; ++i)
                EXPECT_EQ(bouton(i)->geometry(), zone(276 + 88 * i - 44 * b, 96, 73, 73));
            EXPECT_FALSE(controle("Image6")->isHidden());
            EXPECT_FALSE(pointeur()->isHidden());
            EXPECT_EQ(pointeur()->pos(), QPoint(arrondi(premiers[n] * e), arrondi(-6 * e)));
            tests::sauverecran(feuille7(), "train-remplir" + suffixe);

            // Stops before the last wagon, whose press behaves differently: it completes the
            // train, hides the pointer and starts the laying.
            for (std::size_t j = 0; j + 1 < train.size(); ++j) {
                cliquer(bouton(boutonde(train[j])));
                EXPECT_EQ(wagons().size(), j + 1) << "the wagon takes its picture";
                EXPECT_EQ(pointeur()->pos(), QPoint(arrondi((premiers[n] + 74 * (j + 1)) * e), arrondi(-6 * e)));
            }
            if (n == 3)
                tests::sauverecran(feuille7(), "train-dernierwagon" + suffixe);
            // Taken before the last press, because that press lays the first piece at once.
            const int avant = pieces();
            cliquer(bouton(boutonde(train.back())));
            EXPECT_EQ(wagons(), train);
            EXPECT_TRUE(pointeur()->isHidden());

            // The stock goes onto the track one piece every 0.4 s, the restart entry off.
            const int poses = std::min(7, piecescarte - avant);
            for (int p = 1; p <= poses; ++p) {
                EXPECT_EQ(pieces(), avant + p);
                EXPECT_EQ(jetons(), 7 - p);
                EXPECT_FALSE(redemarreractif());
                if (n == 1 && p == 4)
                    tests::sauverecran(feuille7(), "train-poser" + suffixe);
                // One millisecond short of the delay nothing has moved; the next one brings the
                // following piece or, after the last, the next train.
                avancer(attentepiece - 1);
                EXPECT_EQ(pieces(), avant + p);
                avancer(1);
            }
            EXPECT_EQ(g().pointslecon, 10);
            if (n < 4) {
                EXPECT_FALSE(continuer()->isHidden()) << "the next train comes at once";
                // progreslecon counts positions of the map, some of them empty, and not pieces;
                // piecesjusqua turns it into a number of pieces.
                EXPECT_EQ(piecesjusqua(g().progreslecon), 7 * (n + 1));
                EXPECT_NE(carte[g().progreslecon - 1], '0') << "the progress stops on the last piece laid";
                continue;
            }
            // The last four pieces complete the track: two seconds to see it, then the end.
            EXPECT_EQ(pieces(), 32);
            EXPECT_EQ(jetons(), 3);
            EXPECT_EQ(g().progreslecon, 40);
            tests::sauverecran(feuille7(), "train-voiecomplete-" + taille);
            avancer(attentefin - 1);
            ASSERT_NE(feuille7(), nullptr);
            avancer(1);
        }
        EXPECT_EQ(feuille7(), nullptr);
        ASSERT_NE(ecran("felicite"), nullptr);
        tests::sauverecran(ecran("felicite"), "train-felicite-" + taille);
        // The cast matters where char is signed: 148 would read as -108. The mark is stored as a
        // character counted from '0', which is 48, so 148 is a mark of 100.
        EXPECT_EQ(static_cast<unsigned char>(g().etatlecons[emplacement(1)]), 148);
        EXPECT_EQ(g().pointsjour, 20);
        // The program is ended before the next screen size starts a new one.
        programme.reset();
    }
}

TEST_F(EcranTrainTest, EveryPieceSitsAtItsPlaceOnTheMapAndPiecesSideBySideMeet)
{
    demarrer({1}, ecranpixels(1024, 768), [](Module11& e) { e.progreslecon = 40; });
    ASSERT_NE(feuille7(), nullptr);
    ASSERT_EQ(pieces(), 32);
    const double e = g().echelle;
    // j numbers the pieces and k the positions of the map. Empty positions have no control, so j
    // falls behind k at each '0'.
    int j = 0;
    for (int k = 0; k < positions; ++k) {
        if (carte[k] == '0')
            continue;
        auto* piece = controle<Image>(QString("Dessin5(%1)").arg(j++));
        const Point p = placeposition(k);
        // Map digits start at '1' and pictures at 0.
        EXPECT_EQ(piece->chemin(), imagepiece(carte[k] - '1')) << k;
        EXPECT_EQ(piece->geometry().topLeft(), QPoint(arrondi(p.x * e), arrondi(p.y * e))) << k;
        // Right and bottom edges are rounded from the far side, not from a rounded size, so that
        // neighbours share an edge. At a scale of 1.6, a piece from 64 to 96 covers 102 to 154,
        // which is 52 pixels; a size of 51.2 rounded to 51 would leave a gap.
        EXPECT_EQ(piece->geometry().bottomRight(), QPoint(arrondi((p.x + 32) * e) - 1, arrondi((p.y + 32) * e) - 1))
            << k;
    }
}

TEST_F(EcranTrainTest, ARepeatedPictureHasOneButtonPressedTwiceAndAnExtraIsNeverAWagon)
{
    lecon(2, 2, {"5 8 5 (40)", "3 17", "3 17", "3 17", "3 17"});
    demarrer({2});
    EXPECT_EQ(wagons(), (std::vector<QString>{"dessin 5", "dessin 8", "dessin 5"}));
    EXPECT_EQ(bande()->width(), 440) << "sized for three wagons: the extra is no wagon";
    const std::vector<QString> train = lire();
    ASSERT_EQ(boutons(), 3);
    std::vector<QString> dessins;
    for (int i = 0; i < 3; ++i)
        dessins.push_back(bouton(i)->accessibleName());
    // Sorted because the order of the buttons is not what is checked. The sort is by text, so
    // "dessin 40" comes before "dessin 5".
    std::sort(dessins.begin(), dessins.end());
    EXPECT_EQ(dessins, (std::vector<QString>{"dessin 40", "dessin 5", "dessin 8"}));

    // The index is kept on purpose: the button pressed for the first wagon must still be there,
    // and right again, for the third.
    const int cinq = boutonde("dessin 5");
    cliquer(bouton(cinq));
    cliquer(bouton(boutonde("dessin 8")));
    EXPECT_EQ(wagons().size(), 2u);
    cliquer(bouton(cinq));
    EXPECT_EQ(wagons(), train);
    EXPECT_EQ(pieces(), 1) << "the train is complete: the track is being laid";
    EXPECT_TRUE(marques() == 0);
}

TEST_F(EcranTrainTest, PressingTheExtraIsWrongAndItsMarkStaysUntilTheNextRightPress)
{
    lecon(2, 2, {"3 17 (40)", "3 17", "3 17", "3 17", "3 17"});
    demarrer({2});
    const std::vector<QString> train = lire();
    const int extra = boutonde("dessin 40");
    cliquer(bouton(extra));
    // The stock drops from 7 to 3 at the first error and to 0 at the second.
    EXPECT_EQ(jetons(), 3);
    EXPECT_FALSE(marque(extra)->isHidden());
    // Three buttons give the shift of 88. The mark is centred under its button, 21 in from the
    // left since (73 - 32) / 2 is 20.5, and 2 below its lower edge at 169.
    EXPECT_EQ(marque(extra)->geometry(), zone(297 + 88 * extra - 88, 171, 32, 32));
    EXPECT_TRUE(wagons().empty()) << "an extra never fills a wagon";
    // A second wrong button: its mark too, the stock gone.
    const int dixsept = boutonde("dessin 17");
    cliquer(bouton(dixsept));
    EXPECT_EQ(jetons(), 0);
    EXPECT_EQ(marques(), 2);
    tests::sauverecran(feuille7(), "train-fautes-640");
    // One right press clears the marks of both wrong buttons.
    cliquer(bouton(boutonde("dessin 3")));
    EXPECT_EQ(marques(), 0);
    EXPECT_EQ(wagons().size(), 1u);
}

TEST_F(EcranTrainTest, WrongPressesLeaveThreeTokensThenNoneAndATrainLosesTwoPointsAtMost)
{
    demarrer({1});
    // One error: three pieces laid, one point lost.
    std::vector<QString> train = lire();
    cliquer(bouton(mauvaisbouton(train, 0)));
    EXPECT_EQ(jetons(), 3);
    EXPECT_EQ(g().pointslecon, 10) << "errors count once the train is complete";
    remplir(train);
    EXPECT_EQ(g().pointslecon, 9);
    EXPECT_EQ(pieces(), 1);
    EXPECT_EQ(jetons(), 2);
    // The first piece came with the last press, the others after 400 and 800 ms; the third delay
    // ends with the next train.
    avancer(3 * attentepiece);
    EXPECT_EQ(pieces(), 3);
    EXPECT_EQ(g().progreslecon, 3);
    ASSERT_FALSE(continuer()->isHidden());
    EXPECT_EQ(jetons(), 7) << "every train starts with a full stock";

    // Five errors, between right presses too: no token left, no piece laid, two points lost.
    train = lire();
    // Five errors in all, two here and three after the first wagon. The train costs two points, so
    // the score goes from 9 to 7 and not to 4.
    cliquer(bouton(mauvaisbouton(train, 0)));
    cliquer(bouton(mauvaisbouton(train, 0)));
    EXPECT_EQ(jetons(), 0);
    cliquer(bouton(boutonde(train[0])));
    for (int f = 0; f < 3; ++f)
        cliquer(bouton(mauvaisbouton(train, 1)));
    EXPECT_EQ(jetons(), 0);
    // Starts at wagon 1, as the first one was filled between the errors.
    remplir(train, 1);
    EXPECT_EQ(g().pointslecon, 7);
    EXPECT_EQ(pieces(), 3);
    // Two seconds to see the train, then the next one.
    EXPECT_FALSE(redemarreractif());
    avancer(attentefin - 1);
    EXPECT_TRUE(continuer()->isHidden());
    EXPECT_EQ(wagons(), train);
    avancer(1);
    EXPECT_FALSE(continuer()->isHidden());
    EXPECT_TRUE(redemarreractif());
    // The progress is still that of the first train, as this one laid nothing.
    EXPECT_EQ(g().progreslecon, 3);
}

TEST_F(EcranTrainTest, ADoubleClickOnTheLastWagonsButtonJudgesItOnce)
{
    // The second press falls in a different pause each time: the laying of the track without
    // errors, the two seconds of viewing with two errors.
    for (bool erreurs : {false, true}) {
        SCOPED_TRACE(erreurs);
        demarrer({1});
        const std::vector<QString> train = lire();
        if (erreurs) {
            cliquer(bouton(mauvaisbouton(train, 0)));
            cliquer(bouton(mauvaisbouton(train, 0)));
        }
        cliquer(bouton(boutonde(train[0])));
        const int dernier = boutonde(train[1]);
        doublecliquer(bouton(dernier));
        EXPECT_FALSE(bouton(dernier)->enfonce()) << "a press dropped during a pause does not stay pressed";
        EXPECT_EQ(marques(), 0);
        // Judging the train twice would take the two points again and give 6.
        EXPECT_EQ(g().pointslecon, erreurs ? 8 : 10);
        ASSERT_TRUE(avancerjusqua([this] { return !continuer()->isHidden(); }));
        EXPECT_EQ(pieces(), erreurs ? 0 : 7);
        EXPECT_EQ(g().pointslecon, erreurs ? 8 : 10);
        programme.reset();
    }
}

TEST_F(EcranTrainTest, ContinueIgnoresAPressWithinATenthOfASecond)
{
    demarrer({1});
    avancer(gardecontinuer - 1);
    cliquer(continuer());
    EXPECT_FALSE(continuer()->isHidden());
    EXPECT_EQ(wagons().size(), 2u);
    EXPECT_EQ(boutons(), 0);
    // One more millisecond is enough: the early press was dropped and did not start the delay
    // again.
    avancer(1);
    cliquer(continuer());
    EXPECT_TRUE(continuer()->isHidden());
    EXPECT_EQ(boutons(), 2);
}

TEST_F(EcranTrainTest, TheHintPointsAtContinueAfterNineSecondsAndGoesWithThePress)
{
    demarrer({1});
    QWidget* indice = controle("Dessin8");
    avancer(9000 - 1);
    EXPECT_TRUE(indice->isHidden());
    avancer(1);
    EXPECT_FALSE(indice->isHidden());
    EXPECT_EQ(indice->geometry(), zone(343, 120, 32, 32));
    tests::sauverecran(feuille7(), "train-indice-640");
    // The press hides the hint and stops its timer, so the hint cannot come back while the wagons
    // are being filled.
    cliquer(continuer());
    EXPECT_TRUE(indice->isHidden());
    EXPECT_FALSE(controle<Minuterie>("Minuterie2")->actif());
}

TEST_F(EcranTrainTest, ButtonsAreJudgedOnlyWhileThePointerBlinks)
{
    demarrer({1});
    // Read here and not through lire(), because the press on the band has to come before
    // "Continue".
    const std::vector<QString> train = wagons();
    // The buttons are hidden while the train is read; a press on the band does nothing.
    cliquer(bande());
    avancer(gardecontinuer);
    cliquer(continuer());
    remplir(train);
    // During the laying, presses on the buttons are not judged.
    for (int i = 0; i < 2; ++i)
        cliquer(bouton(i));
    EXPECT_EQ(marques(), 0);
    // Seven less the piece laid by the last press. A judged error would have cut the stock to 3.
    EXPECT_EQ(jetons(), 6);
    suivant();
    EXPECT_EQ(g().pointslecon, 10);
    EXPECT_EQ(pieces(), 7);
}

TEST_F(EcranTrainTest, ThePointerBlinksOverTheWagonToFillHiddenOneTickInFive)
{
    demarrer({1});
    lire();
    // Ten ticks cover two full cycles: shown on ticks 0 to 3, hidden on tick 4, then the same
    // again up to tick 9.
    for (int tic = 0; tic < 10; ++tic) {
        avancer(battementpointeur);
        EXPECT_EQ(pointeur()->isHidden(), tic % 5 == 4) << tic;
    }
    EXPECT_TRUE(controle<Minuterie>("Minuterie1")->actif());
}

TEST_F(EcranTrainTest, TheLessonEndsOnlyWithTheTrackComplete)
{
    demarrer({1});
    // Trains with two errors lay nothing, however many they are.
    for (int n = 0; n < 12; ++n) {
        const std::vector<QString> train = lire();
        // Two errors empty the stock, so the train brings no piece, only the loss of two points.
        cliquer(bouton(mauvaisbouton(train, 0)));
        cliquer(bouton(mauvaisbouton(train, 0)));
        remplir(train);
        suivant();
        ASSERT_NE(feuille7(), nullptr);
    }
    EXPECT_EQ(pieces(), 0);
    // The counter goes past the five items of the lesson, which come round again: 13 stands for
    // the third.
    EXPECT_EQ(g().itemcourant, 13) << "the thirteenth train waits; the counter is not wrapped";
    // Trains with one error lay three pieces each: eleven of them lay the 32.
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const std::vector<QString> train = lire();
        cliquer(bouton(mauvaisbouton(train, 0)));
        remplir(train);
        suivant();
        // The pieces are counted while the screen exists; after the eleventh train their controls
        // are gone.
        if (n < 11) {
            ASSERT_NE(feuille7(), nullptr);
            EXPECT_EQ(pieces(), 3 * n);
        }
    }
    EXPECT_EQ(feuille7(), nullptr);
    ASSERT_NE(ecran("felicite"), nullptr);
    // 12 x 2 + 11 x 1 points lost: marked 0, never below.
    EXPECT_EQ(g().etatlecons[emplacement(1)], '0');
}

TEST_F(EcranTrainTest, ALessonTakenUpAgainRedrawsItsTrackAtOnce)
{
    // A record as an interrupted lesson leaves it: 13 positions done, six trains shown, two points
    // lost.
    demarrer({1}, ecranpixels(640, 480), [](Module11& e) {
        e.progreslecon = 13;
        e.itemcourant = 6;
        e.pointslecon = 8;
    });
    ASSERT_NE(feuille7(), nullptr);
    // Positions 1 to 13 of the map hold 12 pieces, shown without waiting; the stock is full.
    EXPECT_EQ(pieces(), 12);
    EXPECT_EQ(g().progreslecon, 13);
    EXPECT_EQ(jetons(), 7);
    EXPECT_EQ(g().pointslecon, 8);
    // The counter goes up when a train is shown, so the stored 6 becomes 7 on entry.
    EXPECT_EQ(g().itemcourant, 7);
    // Item 2 of the lesson, backwards (the counter reads 7).
    EXPECT_EQ(wagons(), (std::vector<QString>{"dessin 55", "dessin 22", "dessin 7"}));
    tests::sauverecran(feuille7(), "train-reprise-640");
    jouertrain();
    // The 12 pieces redrawn and the 7 of a train without error.
    EXPECT_EQ(pieces(), 19);
    EXPECT_EQ(piecesjusqua(g().progreslecon), 19);
}

TEST_F(EcranTrainTest, QuittingDuringTheLayingAndComingBackShowsThePiecesLaid)
{
    demarrer({1});
    jouertrain();
    remplir(lire());
    // Seven pieces from the first train, one with the last press of the second, then two more
    // after 800 ms: ten, with four tokens still waiting.
    avancer(2 * attentepiece);
    ASSERT_EQ(pieces(), 10);
    cliquer(controle("Image5(0)"));
    EXPECT_EQ(fins, 1);
    const Module11 lu = fichelue();
    EXPECT_EQ(lu.progreslecon, 10);
    // The second train counts as done although its laying was cut short.
    EXPECT_EQ(lu.itemcourant, 2);
    // The interrupted lesson as stored, lines 19 to 28: C keeps its track and its item only.
    EXPECT_EQ(lignesfiche(9, 9), enfiche(10));
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(2) + enfiche(0) + enfiche(0) + enfiche(10) + enfiche(0)
                                       + enfiche(0) + enfiche("") + enfiche(0) + enfiche(0));

    // The learner's record is not written again, so the lesson opens from what quitting saved.
    identifier();
    ASSERT_NE(feuille7(), nullptr);
    EXPECT_EQ(pieces(), 10);
    EXPECT_EQ(jetons(), 7);
    // The third train, not the second again. The four pieces that were still waiting are not laid,
    // and the stock is full.
    EXPECT_EQ(wagons(), (std::vector<QString>{"dessin 9", "dessin 45", "dessin 76"}));
}

TEST_F(EcranTrainTest, ALessonLeftWithTheTrackCompleteShowsItThenEnds)
{
    demarrer({1}, ecranpixels(640, 480), [](Module11& e) { e.progreslecon = 40; });
    ASSERT_NE(feuille7(), nullptr);
    EXPECT_EQ(pieces(), 32);
    // No train is shown when the track is already complete: the lesson goes straight to the two
    // seconds of viewing.
    EXPECT_TRUE(continuer()->isHidden());
    avancer(attentefin - 1);
    ASSERT_NE(feuille7(), nullptr);
    avancer(1);
    EXPECT_EQ(feuille7(), nullptr);
    EXPECT_NE(ecran("felicite"), nullptr);
}

TEST_F(EcranTrainTest, ALessonWithoutAnyTrainIsPassedOver)
{
    // None of these items makes a train: one picture alone, an extra with a picture after it, and
    // an item with 108 are all refused.
    lecon(2, 2, {"3", "(4) 5", "3 108", "1 2 3 (4) 5", "7"});
    demarrer({2, 1});
    // Lets whatever is due at once run, so that the move to the next lesson has taken place before
    // the checks.
    avancer(0);
    EXPECT_EQ(g().numlecon, 1);
    ASSERT_NE(feuille7(), nullptr);
    EXPECT_EQ(wagons(), (std::vector<QString>{"dessin 4", "dessin 19"}));
    // Ranks in the run count from 0, so lesson 1, listed second, has rank 1.
    EXPECT_EQ(g().rangliste, 1);
}

TEST_F(EcranTrainTest, ANewColourRepaintsTheBandTheButtonsAndTheRails)
{
    demarrer({1});
    // The buttons are hidden until "Continue" is pressed; this brings them on screen before the
    // colour changes.
    lire();
    programme->g.couleurfond = 0x000000;
    auto* ecran = qobject_cast<CadreActivite*>(feuille7());
    // The colour in the shared state has already changed; this call makes the open screen take it
    // up.
    ecran->recolorer();
    EXPECT_EQ(static_cast<BoiteImage*>(bande())->fond(), 0x000000u);
    EXPECT_EQ(bouton(0)->fond(), 0x000000u);
    EXPECT_EQ(controle<BoiteImage>("Image6")->fond(), 0x000000u);
    // The rails are checked through their window colour: on a black band they must be white to be
    // seen.
    for (const char* rail : {"Ligne1(0)", "Ligne1(1)"})
        EXPECT_EQ(controle(rail)->palette().color(QPalette::Window), QColor(Qt::white)) << rail;
    tests::sauverecran(feuille7(), "train-noir-640");
}

}
}
