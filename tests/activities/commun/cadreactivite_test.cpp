// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/cadreactivite.h"

#include "core/aide.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace norva {
namespace {

// Drives the frame shared by the activity screens through a small screen of its own, under a
// virtual clock. The fixture builds a program, registers that screen under the names of eight
// activities and opens it. The tests then send mouse events and move the clock forward, which
// makes Continue, the hint and the pauses progress. What happened is read from the screen's
// counters, the pixels of its pictures, the program's state g and the learner file. Closing a
// screen leaves its deletion pending, so a test that opens the screen again calls supprimer()
// first.
constexpr std::uint32_t bleu = 0xFF0000; // &HBBGGRR

// An activity screen of the frame's own, built like the activities: the four picture buttons
// (quit and pace on a blue ground, "Continue" on the background), the hint, one answer square,
// and trials made of "Continue" then a pause.
class EcranEssai : public CadreActivite {
public:
    // The timer is created in the initialiser list because creerindice() needs it in the body.
    EcranEssai(Programme& programme, QWidget* zone, int activite)
        : CadreActivite(programme, zone, fiche(activite)), minuterie1_(new Minuterie(this, "Minuterie1"))
    {
        // A button given a colour keeps it as its ground; the one created without a colour takes
        // the screen's background and follows its changes.
        creerbouton(boutonquitter, QPoint(8, 373), nullptr, bleu);
        creerbouton(boutoncontinuer, QPoint(289, 115));
        creerbouton(boutonplus, QPoint(8, 216), nullptr, bleu);
        creerbouton(boutonmoins, QPoint(568, 216), nullptr, bleu);
        // The hint counts its ticks in g().codeerreur, which lets the tests see whether it is
        // still running.
        creerindice("Dessin5", QPoint(352, 150), minuterie1_, g().codeerreur);
        carre_ = new BoiteImage("Image1(0)", this);
        carre_->setGeometry(420, 20, 94, 94);
        // suivrefond() makes the square take later background changes; choisirfond() gives it the
        // colour to start with.
        carre_->suivrefond(true);
        carre_->choisirfond(g().couleurfond);
        // The answer acts on release, not on press. It is counted before the exception is thrown,
        // and protege() is what the exception passes through on its way out of the handler.
        connect(carre_, &BoiteImage::relachee, this, protege([this] {
                    ++reponses;
                    if (echouerreponse)
                        throw std::runtime_error("réponse perdue");
                }));
    }

    using CadreActivite::finirlecon;
    using CadreActivite::montrercontinuer;
    using CadreActivite::pixels;

    int reponses = 0;
    int continues = 0;
    int pausesfinies = 0;
    int recolorations = 0;
    // Length of the pause after Continue, in milliseconds. At 0 the next trial starts at once.
    int pausems = 2000;
    // Chooses between the two kinds of pause: lire() lets presses through, attendre() drops them.
    bool pausepressions = false;
    // The three switches below make a failure happen in an answer, after a pause, or in Continue
    // before any pause starts.
    bool echouerreponse = false;
    bool echouerapres = false;
    bool echouercontinuer = false;

protected:
    BornesReprise bornesreprise() const override { return {.itemcourant = 5, .progreslecon = 3}; }
    void commencer() override { essai(); }

    // suite() runs up to its first co_await and then returns here; the rest of it goes on when the
    // clock reaches the end of the pause. The exception is thrown before that, from an ordinary
    // call and not from a coroutine.
    void continuer() override
    {
        ++continues;
        if (echouercontinuer)
            throw std::runtime_error("continuer perdu");
        suite();
    }

    void recolorerelements() override { ++recolorations; }

private:
    // A trial starts here, first when the screen opens and then after each pause. Going through
    // preparerrythme() again is what brings back the pace buttons pressed during the previous
    // trial.
    void essai()
    {
        preparerrythme(g().tempsaffichage, g().tempsbase / 3, g().tempsbase * 3);
        montrercontinuer();
    }

    // This coroutine ends by starting the next trial, so the lesson runs on for as long as
    // Continue is pressed. With echouerapres the pause is counted, but the exception prevents a
    // new trial.
    Tache suite()
    {
        if (pausepressions)
            co_await lire(pausems);
        else
            co_await attendre(pausems);
        ++pausesfinies;
        if (echouerapres)
            throw std::runtime_error("pause perdue");
        essai();
    }

    Minuterie* minuterie1_;
    BoiteImage* carre_;
};

class Cadre : public ::testing::Test {
protected:
    Cadre()
    {
        // The virtual clock is set before the program exists, so that the time of its screens
        // moves through avancer() and a nine-second wait costs the test nothing.
        Ordonnanceur::instance().horlogevirtuelle(true);
        programme = std::make_unique<Programme>(MesureEcran{640 * 15, 480 * 15, 15, 15});
        // Ending the program is counted instead of stopping the test process.
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        // The function runs later, when the screen is opened, so it captures activite by value; a
        // reference would outlive the loop variable.
        for (int activite = 0; activite < 8; ++activite)
            programme->enregistrerecran(tests::ecrannomme(fiche(activite).ecran), [this, activite](Programme& p, QWidget* zone) {
                auto* ecran = new EcranEssai(p, zone, activite);
                ecran->charger();
                return ecran;
            });
        // Plain widgets take the place of the end-of-lesson and results screens, and note in
        // ouverts that they were opened.
        for (const char* nom : {"felicite", "resultat"})
            programme->enregistrerecran(tests::ecrannomme(nom), [this, nom](Programme&, QWidget* zone) {
                auto* w = new QWidget(zone);
                w->setObjectName(nom);
                ouverts.push_back(nom);
                return w;
            });
        programme->initialiser();
        programme->fenetre().resize(640, 480);
        programme->fenetre().show();
        // An exception that escapes a handler or a coroutine closes the program. The function
        // reaches programme through the fixture, so it also serves a program that a test puts in
        // its place. The previous handler is kept for the destructor to put back.
        ancien_ = installergestionnaireechec([this](std::exception_ptr) { programme->fermerlogiciel(); });

        Module11& g = programme->g;
        g.prenomeleve = "MARIE";
        g.nomeleve = "DUPONT";
        g.numsequence = 3;
        g.fichiereleve = dossier.chemin("MARCYDUP.EGL");
        g.enregistrer = -1;
        // With a base of 1.5 s the pace may go from 0.5 to 4.5 s, in steps of 0.15.
        g.tempsbase = 1.5;
        g.tempsaffichage = 1.5;
        g.pasvitesse = 0.15;
    }

    // The failure handler goes first because it refers to this fixture. The scheduler is shared by
    // the whole process, so it is emptied after the program is gone and put back on real time for
    // the next test.
    ~Cadre() override
    {
        installergestionnaireechec(std::move(ancien_));
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
    }

    // Opens an activity from a state where no screen is active. Activity 3, the default, is the
    // screen named "Feuille4".
    EcranEssai* ouvrir(int activite = 3)
    {
        programme->g.formeactive = 0;
        programme->ouvrirecran(tests::ecrannomme(fiche(activite).ecran));
        return ecran(activite);
    }

    // The cast holds because the names in fiche() are registered with EcranEssai. The result is
    // null once the screen is closed, so boite() and cliquer() need it open.
    EcranEssai* ecran(int activite = 3) const
    {
        return static_cast<EcranEssai*>(programme->fenetre().ecran(fiche(activite).ecran));
    }

    BoiteImage* boite(const char* nom, int activite = 3) const { return ecran(activite)->findChild<BoiteImage*>(nom); }

    void cliquer(const char* nom) const { QTest::mouseClick(boite(nom), Qt::LeftButton); }

    // Past the 0.1 s during which "Continue" takes no press, then pressed.
    void continuer()
    {
        avancer(100);
        cliquer("Image5(1)");
    }

    void avancer(std::int64_t ms) { Ordonnanceur::instance().avancer(ms); }
    // Qt deletes these widgets through a posted event, and no event loop runs in a test. Sending
    // the event by hand destroys a closed screen before the next one is opened.
    void supprimer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    const Menus& menus() const { return programme->fenetre().menus(); }
    // The first entry of the quit menu is the restart, which the frame turns off during a pause.
    bool redemarrage() const { return menus().quitter[0]->isEnabled(); }

    // Being members, the message answers and the temporary folder exist before the constructor's
    // body builds the program.
    RepondeurScripte filet;
    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int fins = 0;
    std::vector<std::string> ouverts;

private:
    GestionnaireEchec ancien_;
};

// Reads the picture the button has drawn for itself, not a capture of the window.
QRgb pixel(const BoiteImage* boite, QPoint point) { return boite->surface().image().pixel(point); }

// Opening.

struct CasOuverture {
    int activite;
    bool couleurs; // state of "&Couleurs" after opening, from "on"
    bool bilan;    // state of "&Bilan" after opening, from "on", with no lesson finished
};

TEST_F(Cadre, OpeningSetsTheCodeClearsTheCountersAndSetsTheMenus)
{
    const CasOuverture cas[] = {
        {0, true, false}, {1, true, false}, {2, true, false},  {3, true, false},
        {4, true, true},  {5, true, false}, {6, true, false}, {7, false, false},
    };
    for (const CasOuverture& c : cas) {
        SCOPED_TRACE(fiche(c.activite).ecran);
        Module11& g = programme->g;
        // Values other than those expected are put in first, and the menus are all turned on, so
        // the checks see what opening itself changes.
        g.codeerreur = 7;
        g.compteurs = {1, 2, 3, 4, 5};
        programme->fenetre().activermenus(true);
        ouvrir(c.activite);
        EXPECT_EQ(g.formeactive, fiche(c.activite).code);
        EXPECT_EQ(g.codeerreur, 0);
        EXPECT_EQ(g.compteurs, (std::array<int, 5>{}));
        EXPECT_TRUE(menus().aide->isEnabled());
        EXPECT_FALSE(menus().lecons->menuAction()->isEnabled());
        EXPECT_FALSE(menus().gestionnaire->menuAction()->isEnabled());
        EXPECT_FALSE(menus().infor[1]->isEnabled());
        EXPECT_EQ(menus().couleur->menuAction()->isEnabled(), c.couleurs);
        EXPECT_EQ(menus().bilan->isEnabled(), c.bilan);
        programme->fenetre().fermerecran(tests::ecrannomme(fiche(c.activite).ecran));
        supprimer();
    }
}

TEST_F(Cadre, TheResultsMenuIsOnceALessonIsFinished)
{
    // One finished lesson among the states is enough to keep the results menu on; with none,
    // activity 3 turns it off.
    programme->g.etatlecons[200] = 'l';
    ouvrir();
    EXPECT_TRUE(menus().bilan->isEnabled());
}

TEST_F(Cadre, EveryDesignPositionGrowsWithTheScale)
{
    ouvrir();
    EXPECT_EQ(ecran()->size(), QSize(640, 443));
    EXPECT_EQ(boite("Image5(0)")->geometry(), QRect(8, 373, 57, 65));
    tests::sauverecran(&programme->fenetre(), "cadreactivite_640x480");
    programme->fenetre().fermerecran(tests::ecrannomme("Feuille4"));
    supprimer();

    // The scale is changed while no screen is open and applies to the one opened next. Positions
    // and sizes are rounded to the nearest pixel: 8 x 1.6 = 12.8 gives 13, 57 x 1.6 = 91.2 gives
    // 91 and 443 x 1.6 = 708.8 gives 709.
    programme->g.echelle = 1.6;
    programme->fenetre().resize(1024, 768);
    ouvrir();
    EXPECT_EQ(ecran()->size(), QSize(1024, 709));
    EXPECT_EQ(ecran()->x(), 0);
    EXPECT_EQ(boite("Image5(0)")->geometry(), QRect(13, 597, 91, 104));
    EXPECT_EQ(boite("Image5(1)")->geometry(), QRect(462, 184, 91, 104));
    EXPECT_EQ(ecran()->pixels(46), 74);
    tests::sauverecran(&programme->fenetre(), "cadreactivite_1024x768");
}

// Picture buttons.

TEST_F(Cadre, APressShowsThePictureInvertedAndTheReleaseRestoresItAndActs)
{
    ouvrir();
    BoiteImage* carre = boite("Image1(0)");
    const QPoint coin(2, 2);
    const QRgb avant = pixel(carre, coin);
    QTest::mousePress(carre, Qt::LeftButton);
    // The exclusive or inverts red, green and blue and leaves the opacity alone.
    EXPECT_EQ(pixel(carre, coin), avant ^ 0x00FFFFFF);
    EXPECT_TRUE(carre->enfonce());
    EXPECT_EQ(ecran()->reponses, 0) << "a press alone does not act";
    QTest::mouseRelease(carre, Qt::LeftButton);
    EXPECT_EQ(pixel(carre, coin), avant);
    EXPECT_EQ(ecran()->reponses, 1);
}

TEST_F(Cadre, ADoubleClickOnAPictureButtonActsTwice)
{
    ouvrir();
    BoiteImage* carre = boite("Image1(0)");
    const QRgb avant = pixel(carre, QPoint(2, 2));
    QTest::mouseClick(carre, Qt::LeftButton);
    // Qt reports the second press of a double click as an event of its own. The button must treat
    // it as a press, so that the release after it gives the second answer.
    QTest::mouseDClick(carre, Qt::LeftButton);
    EXPECT_TRUE(carre->enfonce()) << "the second click shows pressed";
    QTest::mouseRelease(carre, Qt::LeftButton);
    EXPECT_EQ(ecran()->reponses, 2);
    EXPECT_EQ(pixel(carre, QPoint(2, 2)), avant);
}

TEST_F(Cadre, TheQuitButtonEndsTheProgramAtItsFirstRelease)
{
    ouvrir();
    BoiteImage* quitter = boite("Image5(0)");
    // No answer is scripted, as no message is expected on this way out.
    RepondeurScripte aucunmessage;
    QTest::mouseClick(quitter, Qt::LeftButton);
    EXPECT_EQ(fins, 1);
    // The button may still receive the rest of a double click after the program has ended; it must
    // not end it a second time.
    QTest::mouseDClick(quitter, Qt::LeftButton);
    QTest::mouseRelease(quitter, Qt::LeftButton);
    EXPECT_EQ(fins, 1);
}

TEST_F(Cadre, ButtonsOnAColouredAreaKeepItsColour)
{
    ouvrir();
    // Colours in g are written blue first, so 0xFF0000 is qRgb(0, 0, 255).
    EXPECT_EQ(pixel(boite("Image5(0)"), QPoint(0, 0)), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(boite("Image5(1)"), QPoint(0, 0)), qRgb(0, 0xC0, 0xC0));
    EXPECT_TRUE(boite("Dessin5")->isHidden()) << "the hint waits nine seconds";
}

// "Continue" and its hint.

TEST_F(Cadre, ContinueTakesNoPressDuringItsFirstTenthOfASecond)
{
    EcranEssai* e = ouvrir();
    // Tried at 0, 99 and 100 ms after the button appears; the last press alone is taken.
    cliquer("Image5(1)");
    avancer(99);
    cliquer("Image5(1)");
    EXPECT_EQ(e->continues, 0);
    EXPECT_FALSE(boite("Image5(1)")->isHidden());
    avancer(1);
    cliquer("Image5(1)");
    EXPECT_EQ(e->continues, 1);
    EXPECT_TRUE(boite("Image5(1)")->isHidden()) << "a press that is taken hides the button";
}

TEST_F(Cadre, TheSecondHalfOfADoubleClickCannotStartTheNextTrial)
{
    EcranEssai* e = ouvrir();
    // Without a pause the next trial follows within the same click. The clock has not moved since
    // Continue came back, so its tenth of a second starts afresh and the double click falls inside
    // it.
    e->pausems = 0;
    continuer();
    EXPECT_EQ(e->continues, 1);
    EXPECT_FALSE(boite("Image5(1)")->isHidden()) << "the next trial shows Continue again at once";
    QTest::mouseDClick(boite("Image5(1)"), Qt::LeftButton);
    QTest::mouseRelease(boite("Image5(1)"), Qt::LeftButton);
    EXPECT_EQ(e->continues, 1);
}

TEST_F(Cadre, TheHintPointsAfterNineSecondsFourTicksInFive)
{
    // The pause is made longer than the 20 s waited below; otherwise a new trial would begin and
    // start the hint again.
    ouvrir()->pausems = 100'000;
    BoiteImage* indice = boite("Dessin5");
    avancer(8999);
    EXPECT_TRUE(indice->isHidden());
    std::string vu;
    avancer(1);
    vu += indice->isHidden() ? '-' : 'X';
    // The first tick falls at 9 s and the next ones every 300 ms. These ten ticks bring the
    // counter to 10, and the hint is hidden on the fifth and the tenth.
    for (int i = 0; i < 9; ++i) {
        avancer(300);
        vu += indice->isHidden() ? '-' : 'X';
    }
    EXPECT_EQ(vu, "XXXX-XXXX-");
    EXPECT_EQ(programme->g.codeerreur, 10) << "the activity's hint counter";

    cliquer("Image5(1)");
    EXPECT_TRUE(indice->isHidden());
    const int compte = programme->g.codeerreur;
    avancer(20'000);
    EXPECT_EQ(programme->g.codeerreur, compte) << "Continue stops the hint";
}

TEST_F(Cadre, APaceButtonStopsTheHint)
{
    ouvrir();
    // Ticks have fallen at 9000 and 9300 ms, so the hint is running when the pace button is
    // pressed. The 3 s that follow would hold ten more.
    avancer(9300);
    cliquer("Image5(2)");
    const int compte = programme->g.codeerreur;
    avancer(3000);
    EXPECT_EQ(programme->g.codeerreur, compte);
}

TEST_F(Cadre, TheContinueCaptionIsCentredAndMovesRightAfterAColourChange)
{
    ouvrir();
    BoiteImage* bouton = boite("Image5(1)");
    // The caption is the only black in the button: its leftmost column.
    const auto gauche = [bouton] {
        // Searches column by column from the left, below the height where the caption starts, for
        // the first pixel dark in all three colours. -1, when there is none, fails the check on
        // the starting position.
        const QImage& image = bouton->surface().image();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 46; y < image.height(); ++y)
                if (qRed(image.pixel(x, y)) < 60 && qGreen(image.pixel(x, y)) < 60 && qBlue(image.pixel(x, y)) < 60)
                    return x;
        return -1;
    };
    const int avant = gauche();
    EXPECT_GT(avant, 2);
    EXPECT_LT(avant, 57 / 2);
    // Colour 3 is white. The caption is drawn again one pixel further right than at opening.
    choisircouleur(*programme, 3);
    EXPECT_EQ(gauche(), avant + 1);
}

// Pace buttons.

TEST_F(Cadre, APaceButtonMovesOneStepAndWaitsForTheNextTrial)
{
    Module11& g = programme->g;
    EcranEssai* e = ouvrir();
    EXPECT_FALSE(boite("Image5(2)")->isHidden());
    EXPECT_FALSE(boite("Image5(3)")->isHidden());
    // Image5(2) adds one step of 0.15 and Image5(3) takes one away. Each hides itself alone, so
    // the other can still be pressed in the same trial.
    cliquer("Image5(2)");
    EXPECT_DOUBLE_EQ(g.tempsaffichage, 1.65);
    EXPECT_TRUE(boite("Image5(2)")->isHidden());
    cliquer("Image5(3)");
    EXPECT_DOUBLE_EQ(g.tempsaffichage, 1.5);
    EXPECT_TRUE(boite("Image5(3)")->isHidden());

    e->pausems = 0;
    continuer();
    EXPECT_FALSE(boite("Image5(2)")->isHidden()) << "offered again at the next trial";
    EXPECT_FALSE(boite("Image5(3)")->isHidden());
}

TEST_F(Cadre, PaceStaysWithinThirdAndThriceTheBaseTime)
{
    Module11& g = programme->g;
    // One step from 4.4 would give 4.55, so the time stops at 4.5.
    g.tempsaffichage = 4.4;
    ouvrir();
    cliquer("Image5(2)");
    EXPECT_DOUBLE_EQ(g.tempsaffichage, 4.5);
    programme->fenetre().fermerecran(tests::ecrannomme("Feuille4"));
    supprimer();

    // The time is kept in g from one opening to the next. At the bound itself the button is not
    // offered.
    ouvrir();
    EXPECT_TRUE(boite("Image5(2)")->isHidden()) << "no more time above the bound";
    EXPECT_FALSE(boite("Image5(3)")->isHidden());
    programme->fenetre().fermerecran(tests::ecrannomme("Feuille4"));
    supprimer();

    // At the other end, 0.55 less one step would be 0.40, so the time stops at 0.5.
    g.tempsaffichage = 0.55;
    ouvrir();
    cliquer("Image5(3)");
    EXPECT_DOUBLE_EQ(g.tempsaffichage, 0.5);
    programme->fenetre().fermerecran(tests::ecrannomme("Feuille4"));
    supprimer();
    ouvrir();
    EXPECT_TRUE(boite("Image5(3)")->isHidden());
}

// Timed pauses.

TEST_F(Cadre, PressesDuringAPauseAreNotTakenAndRestartIsOff)
{
    EcranEssai* e = ouvrir();
    EXPECT_TRUE(redemarrage());
    continuer();
    EXPECT_TRUE(e->enpause());
    EXPECT_FALSE(redemarrage());
    // Single click, double click, key and pace button are all tried, since each could let a press
    // through by its own path.
    QTest::mouseClick(boite("Image1(0)"), Qt::LeftButton);
    QTest::mouseDClick(boite("Image1(0)"), Qt::LeftButton);
    QTest::mouseRelease(boite("Image1(0)"), Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_Return);
    cliquer("Image5(2)");
    EXPECT_EQ(e->reponses, 0);
    EXPECT_FALSE(boite("Image1(0)")->enfonce()) << "a dropped press leaves no pressed look";
    EXPECT_DOUBLE_EQ(programme->g.tempsaffichage, 1.5);

    // The pause is counted from the press on Continue and lasts its 2000 ms to the millisecond.
    avancer(1999);
    EXPECT_EQ(e->pausesfinies, 0);
    avancer(1);
    EXPECT_EQ(e->pausesfinies, 1);
    EXPECT_FALSE(e->enpause());
    EXPECT_TRUE(redemarrage());
    QTest::mouseClick(boite("Image1(0)"), Qt::LeftButton);
    EXPECT_EQ(e->reponses, 1);
}

TEST_F(Cadre, APressMadeBeforeAPauseIsNotTakenWhenReleasedDuringIt)
{
    EcranEssai* e = ouvrir();
    // The square is pressed just before the pause; its release falls in it.
    QTest::mousePress(boite("Image1(0)"), Qt::LeftButton);
    // Moves past the first tenth of a second and starts the pause while the square is still held
    // down. The pause must also clear the square's pressed look, since the release that would do
    // it is dropped.
    continuer();
    QTest::mouseRelease(boite("Image1(0)"), Qt::LeftButton);
    EXPECT_EQ(e->reponses, 0);
    EXPECT_FALSE(boite("Image1(0)")->enfonce());
}

TEST_F(Cadre, TheTimedReadingsTakePressesButRestartStaysOff)
{
    EcranEssai* e = ouvrir();
    // Must be set before Continue is pressed, because suite() chooses its kind of pause at that
    // moment.
    e->pausepressions = true;
    continuer();
    EXPECT_FALSE(redemarrage());
    QTest::mouseClick(boite("Image1(0)"), Qt::LeftButton);
    EXPECT_EQ(e->reponses, 1);
    avancer(2000);
    EXPECT_TRUE(redemarrage());
}

TEST_F(Cadre, TheQuitButtonEndsTheProgramDuringAPause)
{
    Module11& g = programme->g;
    EcranEssai* e = ouvrir();
    // The quit button is the exception to the pause that drops presses: it still acts.
    continuer();
    // Distinct values are given to the lesson's position, so a field saved in another's place
    // would show when the file is read back.
    g.pointslecon = 6;
    g.itemcourant = 3;
    g.historiqueitems = "0459";
    g.bonnesreponses = 4;
    g.questionsposees = 5;
    g.progreslecon = 12;
    g.caractereslus = 140;
    g.tempslecture = 12.34;
    g.imagesplacees = "ab";
    RepondeurScripte aucunmessage;
    cliquer("Image5(0)");
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(e->isHidden()) << "the activity screen closes at once";

    Module11 lu;
    lirefiche(lu, g.fichiereleve, false);
    // Stops here if the file could not be read, as the fields below would then mean nothing.
    ASSERT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.pointslecon, 6);
    EXPECT_EQ(lu.itemcourant, 3);
    EXPECT_EQ(lu.historiqueitems, "0459");
    EXPECT_EQ(lu.bonnesreponses, 4);
    EXPECT_EQ(lu.questionsposees, 5);
    EXPECT_EQ(lu.progreslecon, 12);
    EXPECT_EQ(lu.caractereslus, 140);
    EXPECT_DOUBLE_EQ(lu.tempslecture, 12.34);
    EXPECT_EQ(lu.imagesplacees, "ab");

    // Thirty times the length of the pause. The closed screen has not been destroyed yet, so its
    // counter can still be read.
    avancer(60'000);
    EXPECT_EQ(e->pausesfinies, 0) << "the pause never ends: nothing of the lesson runs any more";
}

TEST_F(Cadre, QuittingStopsTheScreensTimers)
{
    Module11& g = programme->g;
    // With a lesson and points for the day, quitting from the menu shows one message, hence the
    // scripted answer.
    g.leconsjour = 1;
    g.pointsjour = 20;
    Minuterie* minuterie = ouvrir()->findChild<Minuterie*>("Minuterie1");
    // Lets the hint start, so there is a running timer to stop.
    avancer(9300);
    ASSERT_TRUE(minuterie->actif());
    RepondeurScripte repondeur{Reponse::ok};
    menus().quitter[1]->trigger();
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_FALSE(minuterie->actif());
    EXPECT_EQ(Ordonnanceur::instance().enattente(), 0u) << "nothing of the screen is left to run";
}

TEST_F(Cadre, AClosedScreenNeverResumesItsPause)
{
    EcranEssai* e = ouvrir();
    continuer();
    // QPointer becomes null when Qt destroys the widget, which proves that the screen is gone
    // while its pause was still waiting. Resuming the coroutine after that would use a deleted
    // object.
    QPointer<EcranEssai> suivi(e);
    programme->fenetre().fermerecran(tests::ecrannomme("Feuille4"));
    supprimer();
    EXPECT_TRUE(suivi.isNull());
    avancer(10'000);
    // No failure reached the handler either, as it would have ended the program.
    EXPECT_EQ(fins, 0);
}

// Failures end the program in order, the learner saved.

TEST_F(Cadre, AFailureEndsTheProgramWithTheLearnerSaved)
{
    // Each case fails by another route: inside a signal handler, in a coroutine resumed by the
    // clock, and in continuer() before the coroutine starts.
    struct Cas {
        const char* nom;
        std::function<void(EcranEssai*)> faire;
    };
    const Cas cas[] = {
        {"in an answer handler",
         [this](EcranEssai* e) {
             e->echouerreponse = true;
             QTest::mouseClick(boite("Image1(0)"), Qt::LeftButton);
         }},
        {"after a pause",
         [this](EcranEssai* e) {
             e->echouerapres = true;
             continuer();
             avancer(2000);
         }},
        {"in the Continue handler",
         [this](EcranEssai* e) {
             e->echouercontinuer = true;
             continuer();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A failure ends the program, so each case gets a new one, with its own screens and
        // learner to set up again. The new one is built before the assignment destroys the old.
        programme = std::make_unique<Programme>(MesureEcran{640 * 15, 480 * 15, 15, 15});
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        programme->enregistrerecran(tests::ecrannomme("Feuille4"), [](Programme& p, QWidget* zone) {
            auto* ecran = new EcranEssai(p, zone, 3);
            ecran->charger();
            return ecran;
        });
        programme->initialiser();
        Module11& g = programme->g;
        g.prenomeleve = "MARIE";
        g.nomeleve = "DUPONT";
        g.fichiereleve = dossier.chemin("MARCYDUP.EGL");
        g.enregistrer = -1;
        g.pointslecon = 7;
        // Cleared for each case, as the previous one has already counted an end.
        fins = 0;
        RepondeurScripte aucunmessage;
        c.faire(ouvrir());
        EXPECT_EQ(fins, 1);
        Module11 lu;
        lirefiche(lu, g.fichiereleve, false);
        EXPECT_EQ(lu.pointslecon, 7);
        // Without this, the next case could read the previous save and pass without having saved
        // anything.
        QFile::remove(QString::fromStdString(g.fichiereleve));
    }
}

// The results report over the screen, colours, help, end of the lesson.

TEST_F(Cadre, AClickOnTheBackgroundClosesTheResultsReport)
{
    Module11& g = programme->g;
    EcranEssai* e = ouvrir();
    // The point is to the right of the square, which ends at x = 514, and touches no control.
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(600, 20));
    EXPECT_TRUE(ouverts.empty()) << "no report, nothing to close";

    programme->ouvrirecran(tests::ecrannomme("resultat"));
    // Set by hand, because the plain widget opened here does not do it. The frame looks at this
    // state to know that a click has a report to close.
    g.bilanouvert = EtatBilan::ouvert;
    QTest::mouseClick(boite("Image1(0)"), Qt::LeftButton);
    EXPECT_NE(programme->fenetre().ecran("resultat"), nullptr) << "a control's own click is not the background";
    // The background accepts a double click as well as a single one.
    QTest::mouseDClick(e, Qt::LeftButton, {}, QPoint(600, 20));
    EXPECT_EQ(programme->fenetre().ecran("resultat"), nullptr);
    EXPECT_EQ(g.bilanouvert, EtatBilan::ferme);
    EXPECT_EQ(e->reponses, 1) << "the lesson goes on where it was";
}

TEST_F(Cadre, AColourChangeRepaintsTheBackgroundAndTheButtonsThatFollowIt)
{
    EcranEssai* e = ouvrir();
    choisircouleur(*programme, 3);
    // The background, the square and Continue turn white, while the quit button keeps its own
    // ground. The activity's own hook is called once.
    EXPECT_EQ(e->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(pixel(boite("Image1(0)"), QPoint(0, 0)), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(boite("Image5(1)"), QPoint(0, 0)), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(boite("Image5(0)"), QPoint(0, 0)), qRgb(0, 0, 255)) << "on the blue ground";
    EXPECT_EQ(e->recolorations, 1);
    tests::sauverecran(&programme->fenetre(), "cadreactivite_blanc");
}

TEST_F(Cadre, FAndHKeepTheirOwnColours)
{
    for (int activite : {5, 7}) {
        EcranEssai* e = ouvrir(activite);
        const QColor avant = e->palette().color(QPalette::Window);
        // Asked first with the colour unchanged, then with white in g: neither call may change the
        // background or reach the activity's hook.
        e->recolorer();
        programme->g.couleurfond = 0xFFFFFF;
        e->recolorer();
        EXPECT_EQ(e->palette().color(QPalette::Window), avant);
        EXPECT_EQ(e->recolorations, 0);
    }
}

TEST_F(Cadre, HelpShowsTheActivitysTextWithTheWarningIcon)
{
    ouvrir();
    RepondeurScripte repondeur{Reponse::ok};
    menus().aide->trigger();
    // Checked before the first box is read, since there would be nothing at index 0 without it.
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].titre, "Message");
    EXPECT_EQ(repondeur.boites()[0].icone, Icone::avertissement);
    EXPECT_TRUE(repondeur.boites()[0].texte.startsWith(QString::fromUtf8("Cette activité présente une phrase tronquée")));
    EXPECT_TRUE(repondeur.boites()[0].texte.contains("\r\n\r\n"));
}

TEST_F(Cadre, TheEndOfALessonOpensTheEndOfLessonScreenAndStopsThisOne)
{
    EcranEssai* e = ouvrir();
    // The hint has started ticking, so the counter would go on rising if its timer outlived the
    // lesson.
    avancer(9300);
    e->finirlecon();
    EXPECT_EQ(ouverts, std::vector<std::string>{"felicite"});
    EXPECT_TRUE(e->isHidden());
    // The window no longer knows the screen, but e stays readable because its deletion is still
    // pending.
    EXPECT_EQ(programme->fenetre().ecran("Feuille4"), nullptr);
    const int compte = programme->g.codeerreur;
    avancer(5000);
    EXPECT_EQ(programme->g.codeerreur, compte) << "its timers stopped";
}

}
}
