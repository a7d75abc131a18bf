// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"
#include "platform/contraste.h"
#include "platform/polices.h"
#include "platform/surface.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include "support/ecrans.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace norva {
namespace {

// Messages are passed with CR LF between lines. A real box is expected to show them with LF alone,
// while the scripted responder records them unchanged.
const QString finligne = "\r\n";

// Acts on the message box as soon as it is shown modal.
void quandboite(std::function<void(QMessageBox*)> agir)
{
    // boitemessage returns only once the box is answered, so the action must be queued before that
    // call and run from the box's own event loop. If no message box is modal yet, the timer is set
    // again. agir is captured by copy because quandboite has returned long before the timer fires.
    QTimer::singleShot(0, [agir] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            agir(boite);
        else
            quandboite(agir);
    });
}

// The order of buttons() is not the order on screen, so the buttons are sorted by their horizontal
// position. The positions come from the layout, so this is meant for a box that is already shown.
std::vector<QAbstractButton*> boutonsdegaucheadroite(QMessageBox* boite)
{
    auto boutons = boite->buttons();
    std::vector<QAbstractButton*> liste(boutons.begin(), boutons.end());
    // Each corner is mapped into the box's coordinates, since x() alone is relative to the
    // button's direct parent.
    std::sort(liste.begin(), liste.end(), [boite](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(boite, QPoint()).x() < b->mapTo(boite, QPoint()).x();
    });
    return liste;
}

QStringList legendes(const std::vector<QAbstractButton*>& boutons)
{
    QStringList liste;
    for (auto* bouton : boutons)
        liste << bouton->text();
    return liste;
}

// One box to open and what it must show. legendes is listed from left to right with the ampersands
// of the keyboard shortcuts, and presse is an index into that same order, 0 being the leftmost
// button. nom labels failures and ends the name given to the screenshot.
struct CasBoite {
    const char* nom;
    Icone icone;
    Boutons boutons;
    QMessageBox::Icon iconeqt;
    QStringList legendes;
    int presse;
    Reponse attendue;
};

TEST(BoiteMessage, ShowsFrenchButtonsInOrderWithLinesAndAnswersTheButtonPressed)
{
    BoitesReelles reelles;
    const CasBoite cas[] = {
        {"ok", Icone::information, Boutons::ok, QMessageBox::Information, {"OK"}, 0, Reponse::ok},
        {"okannuler", Icone::aucune, Boutons::okannuler, QMessageBox::NoIcon, {"OK", "Annuler"}, 1,
         Reponse::annuler},
        {"ouinon", Icone::question, Boutons::ouinon, QMessageBox::Question, {"&Oui", "&Non"}, 1,
         Reponse::non},
        {"ouinonannuler", Icone::avertissement, Boutons::ouinonannuler, QMessageBox::Warning,
         {"&Oui", "&Non", "Annuler"}, 0, Reponse::oui},
        {"reessayerannuler", Icone::critique, Boutons::reessayerannuler, QMessageBox::Critical,
         {QString::fromUtf8("&Réessayer"), "Annuler"}, 0, Reponse::reessayer},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The box can be examined only while it is open, so the callback copies what it sees into
        // these variables and the checks come after the answer. Capturing them by reference works
        // because boitemessage does not return before the callback has run.
        QString titre, texte;
        QMessageBox::Icon icone{};
        Qt::TextFormat format{};
        QStringList vues;
        quandboite([&](QMessageBox* boite) {
            titre = boite->windowTitle();
            texte = boite->text();
            icone = boite->icon();
            format = boite->textFormat();
            auto boutons = boutonsdegaucheadroite(boite);
            vues = legendes(boutons);
            tests::sauverecran(boite, QString("boitemessage_") + c.nom);
            // The click closes the box, so it must follow all the readings and the screenshot.
            QTest::mouseClick(boutons.at(c.presse), Qt::LeftButton);
        });
        // The tags in the text are there on purpose: read as rich text they would turn into bold
        // type, whereas plain text must show them as typed. The CR LF must reach the box as a
        // single LF.
        Reponse reponse = boitemessage("Impossible d'enregistrer" + finligne + "<b>C:\\NORV#01</b>",
                                       "Message", c.icone, c.boutons);
        EXPECT_EQ(reponse, c.attendue);
        EXPECT_EQ(titre, "Message");
        EXPECT_EQ(texte, "Impossible d'enregistrer\n<b>C:\\NORV#01</b>");
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(icone, c.iconeqt);
        EXPECT_EQ(vues, c.legendes);
    }
}

struct CasClavier {
    Boutons boutons;
    Qt::Key touche;
    Reponse attendue;
};

TEST(BoiteMessage, EscapeCancelsWhereACancelButtonIsAndEnterTakesTheFirstButton)
{
    BoitesReelles reelles;
    // The yes/no box has no Escape row: that key does not close it, so boitemessage would wait for
    // ever. A box with OK alone answers ok to Escape, as there is no other button to choose.
    const CasClavier cas[] = {
        {Boutons::ok, Qt::Key_Escape, Reponse::ok},
        {Boutons::okannuler, Qt::Key_Escape, Reponse::annuler},
        {Boutons::ouinonannuler, Qt::Key_Escape, Reponse::annuler},
        {Boutons::reessayerannuler, Qt::Key_Escape, Reponse::annuler},
        {Boutons::okannuler, Qt::Key_Return, Reponse::ok},
        {Boutons::ouinon, Qt::Key_Return, Reponse::oui},
    };
    for (const auto& c : cas) {
        quandboite([&](QMessageBox* boite) { QTest::keyClick(boite, c.touche); });
        EXPECT_EQ(boitemessage("Voulez-vous continuer ?", "Message", Icone::question, c.boutons),
                  c.attendue)
            << static_cast<int>(c.boutons) << " " << c.touche;
    }
}

TEST(BoiteMessage, EnterPressesTheButtonNamedAsDefault)
{
    BoitesReelles reelles;
    quandboite([&](QMessageBox* boite) { QTest::keyClick(boite, Qt::Key_Return); });
    // The fifth argument makes Non the default; without it Enter answers oui for the same buttons,
    // as the table of the previous test shows.
    EXPECT_EQ(boitemessage("Modifier le dossier ?", "Message", Icone::question, Boutons::ouinon,
                           Reponse::non),
              Reponse::non);
}

TEST(BoiteMessage, AYesNoBoxCannotBeEscaped)
{
    BoitesReelles reelles;
    bool encoreouverte = false;
    quandboite([&](QMessageBox* boite) {
        QTest::keyClick(boite, Qt::Key_Escape);
        boite->close();
        // Visibility is read after both attempts to close and before the click, because the click
        // on Non is what finally closes the box and lets boitemessage return.
        encoreouverte = boite->isVisible();
        QTest::mouseClick(boutonsdegaucheadroite(boite).at(1), Qt::LeftButton);
    });
    EXPECT_EQ(boitemessage("Supprimer ?", "Message", Icone::question, Boutons::ouinon),
              Reponse::non);
    EXPECT_TRUE(encoreouverte);
}

// While the program gives its look, a box shows in the program's font at the size of its texts,
// on a light ground of its own ringed in blue, with dark letters and large buttons; its texts,
// icon, buttons, default and Escape button stay as they were.
TEST(BoiteMessage, TakesTheProgramsLook)
{
    BoitesReelles reelles;
    // The text size is 12 points enlarged 1.6 times, that is 19.2, and the last value is the same
    // enlargement, which the button sizes must follow.
    const StyleBoites style{"AvantGarde Md Bt", 12 * 1.6, 1.6};
    definirstyleboites([style] { return style; });
    QString famille;
    double points = 0;
    QColor bord, fond, encre;
    int hauteurbouton = 0, largeurbouton = 0;
    QStringList vues;
    QMessageBox::Icon icone{};
    quandboite([&](QMessageBox* boite) {
        // Pending events are handled first, so that the box is laid out and styled before its
        // picture and button sizes are taken.
        QApplication::processEvents();
        famille = boite->font().family();
        points = boite->font().pointSizeF();
        const QImage vue = boite->grab().toImage();
        // One pixel in from the left edge, at half height, lies on the blue ring; the next sample,
        // 8 pixels below the top at half width, lies on the ground above the text.
        bord = vue.pixelColor(1, vue.height() / 2);
        fond = vue.pixelColor(vue.width() / 2, 8);
        // qt_msgbox_label is the object name Qt gives to the label holding the main text of a
        // QMessageBox.
        auto* texte = boite->findChild<QLabel*>("qt_msgbox_label");
        encre = texte->palette().color(QPalette::WindowText);
        auto boutons = boutonsdegaucheadroite(boite);
        vues = legendes(boutons);
        hauteurbouton = boutons.front()->height();
        EXPECT_EQ(boutons.front()->font().family(), famille);
        EXPECT_DOUBLE_EQ(boutons.front()->font().pointSizeF(), points);
        largeurbouton = boutons.front()->width();
        icone = boite->icon();
        tests::sauverecran(boite, "boitemessage_programme_violet");
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    const Reponse reponse = boitemessage(QString::fromUtf8("Clique sur une des phrases."), "Message",
                                         Icone::avertissement, Boutons::ouinonannuler);
    // The style is shared by the boxes opened afterwards, so it is taken away here to keep it out
    // of the tests that follow.
    definirstyleboites({});

    EXPECT_EQ(reponse, Reponse::annuler);
    // The expected family is the one police gives for this name, so the check does not depend on
    // the name being used as written.
    EXPECT_EQ(famille, police("AvantGarde Md Bt", 12).family());
    EXPECT_DOUBLE_EQ(points, 12 * 1.6);
    EXPECT_EQ(bord, QColor(0x1f, 0x4f, 0xb8));
    EXPECT_EQ(fond, QColor(0xff, 0xf8, 0xe1));
    EXPECT_GE(rapportcontraste(depuisqcolor(encre), depuisqcolor(fond)), contrasteminimal);
    // With the 1.6 enlargement the limits are 58 pixels for the height (57.6 rounded) and 176 for
    // the width.
    EXPECT_GE(hauteurbouton, qRound(36 * 1.6));
    EXPECT_GE(largeurbouton, qRound(110 * 1.6));
    EXPECT_EQ(vues, (QStringList{"&Oui", "&Non", "Annuler"}));
    EXPECT_EQ(icone, QMessageBox::Warning);
}

TEST(RepondeurScripte, RecordsEachBoxExactlyAndAnswersInTurn)
{
    RepondeurScripte repondeur{Reponse::oui, Reponse::reessayer};
    repondeur.ajouter(Reponse::ok);
    const QString texte = "Ligne un" + finligne + "Ligne deux";

    EXPECT_EQ(boitemessage(texte, "Message", Icone::question, Boutons::ouinon), Reponse::oui);
    EXPECT_EQ(boitemessage("Disque plein", "Attention", Icone::avertissement,
                           Boutons::reessayerannuler),
              Reponse::reessayer);
    // Two of the three answers are used: the one given to ajouter was queued behind those of the
    // constructor.
    EXPECT_EQ(repondeur.restantes(), 1u);
    EXPECT_EQ(boitemessage("Fin", "Message", Icone::information), Reponse::ok);

    // The expected list keeps the CR LF of the first text, and gives the third box the OK button
    // that is used when no buttons are named.
    std::vector<BoiteMessage> attendues{
        {texte, "Message", Icone::question, Boutons::ouinon},
        {"Disque plein", "Attention", Icone::avertissement, Boutons::reessayerannuler},
        {"Fin", "Message", Icone::information, Boutons::ok},
    };
    EXPECT_EQ(repondeur.boites(), attendues);
    EXPECT_EQ(repondeur.restantes(), 0u);
    EXPECT_TRUE(repondeur.defauts().empty());
}

// echap is the answer given when the script has none. For yes/no it is non, although a real box of
// that kind ignores Escape.
struct CasDefaut {
    Boutons boutons;
    Reponse echap;
};

TEST(RepondeurScripte, ABoxWithoutAScriptedAnswerIsAFaultAnsweredAsEscape)
{
    const CasDefaut cas[] = {
        {Boutons::ok, Reponse::ok},
        {Boutons::okannuler, Reponse::annuler},
        {Boutons::ouinon, Reponse::non},
        {Boutons::ouinonannuler, Reponse::annuler},
        {Boutons::reessayerannuler, Reponse::annuler},
    };
    for (const auto& c : cas) {
        RepondeurScripte repondeur;
        EXPECT_EQ(boitemessage("Imprévue", "Message", Icone::aucune, c.boutons), c.echap);
        EXPECT_EQ(repondeur.boites().size(), 1u);
        // The box is recorded even though nothing was prepared for it. Reading the faults also has
        // a purpose: a responder that goes out of scope with faults nobody read stops the program,
        // as the last test shows.
        EXPECT_EQ(repondeur.defauts(),
                  (std::vector<std::string>{"boîte sans réponse prévue : « Imprévue »"}));
    }
}

TEST(RepondeurScripte, AnAnswerThatIsNotOneOfTheButtonsIsAFault)
{
    RepondeurScripte repondeur{Reponse::oui, Reponse::ok};
    // oui cannot answer a box with OK alone, so the fallback ok is returned and a fault is noted.
    EXPECT_EQ(boitemessage("Enregistré.", "Message", Icone::information, Boutons::ok), Reponse::ok);
    // The wrong answer is used up, so the next box still gets its own.
    EXPECT_EQ(boitemessage("Encore", "Message", Icone::information, Boutons::ok), Reponse::ok);
    EXPECT_EQ(repondeur.defauts(),
              (std::vector<std::string>{
                  "réponse « oui » absente des boutons de la boîte : « Enregistré. »"}));
}

TEST(RepondeurScripte, TheLatestResponderAnswersAndTheOuterOneComesBack)
{
    RepondeurScripte exterieur{Reponse::non};
    {
        RepondeurScripte interieur{Reponse::oui};
        EXPECT_EQ(boitemessage("Dedans", "Message", Icone::question, Boutons::ouinon), Reponse::oui);
        EXPECT_EQ(interieur.boites().size(), 1u);
    }
    EXPECT_EQ(boitemessage("Dehors", "Message", Icone::question, Boutons::ouinon), Reponse::non);
    // The inner responder took the first box for itself, so only the second is recorded here. The
    // size is asserted because the next line indexes the list.
    ASSERT_EQ(exterieur.boites().size(), 1u);
    EXPECT_EQ(exterieur.boites()[0].texte, "Dehors");
}

// Asks its question after a pause of 2000 ms and writes the outcome through suite. Only the
// pointer is held across the pause, so the vector must still exist when the coroutine resumes.
Tache demanderapres(QObject* ecran, std::vector<std::string>* suite)
{
    co_await pause(ecran, 2000);
    if (boitemessage("Recommencer ?", "Message", Icone::question, Boutons::ouinon) == Reponse::oui)
        suite->push_back("recommence");
    else
        suite->push_back("arrete");
}

TEST(RepondeurScripte, AnswersBoxesOpenedFromCoroutinesAndTimers)
{
    Ordonnanceur& ordonnanceur = Ordonnanceur::instance();
    // With the virtual clock, time moves only through avancer, so the test needs no real waiting.
    // The inner block destroys the responder, the timer and the screen before the real clock
    // returns.
    ordonnanceur.horlogevirtuelle(true);
    {
        RepondeurScripte repondeur{Reponse::oui, Reponse::ok};
        QObject ecran;
        std::vector<std::string> suite;
        Minuterie minuterie(&ecran, "Minuterie1");
        QObject::connect(&minuterie, &Minuterie::tic, [&] {
            // The timer is stopped before its box opens, so this tick asks for one box only.
            minuterie.setactif(false);
            boitemessage("Temps écoulé", "Message", Icone::information);
        });
        minuterie.setintervalle(3000);
        minuterie.setactif(true);

        demanderapres(&ecran, &suite);
        EXPECT_TRUE(repondeur.boites().empty());
        // Advancing 5000 ms first passes 2000, where the coroutine's question takes oui, then
        // 3000, where the timer's box takes ok. In the other order oui would go to a box with OK
        // alone and be a fault.
        ordonnanceur.avancer(5000);

        EXPECT_EQ(suite, std::vector<std::string>{"recommence"});
        ASSERT_EQ(repondeur.boites().size(), 2u);
        EXPECT_EQ(repondeur.boites()[0].texte, "Recommencer ?");
        EXPECT_EQ(repondeur.boites()[1].texte, QString::fromUtf8("Temps écoulé"));
        EXPECT_TRUE(repondeur.defauts().empty());
    }
    // The scheduler is a shared instance, so the real clock is put back for the tests that follow.
    ordonnanceur.horlogevirtuelle(false);
}

TEST(RepondeurScripte, FaultsNobodyReadStopTheTestProgram)
{
    // In this style the child process starts the test program afresh instead of continuing from a
    // bare fork, which suits a program that may have threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // boitemessage itself returns normally with the fallback answer; the program stops when the
    // block ends and the responder is destroyed with its fault unread. This happens in the child
    // process, whose error output must match the pattern.
    EXPECT_DEATH(
        {
            RepondeurScripte repondeur;
            boitemessage("Oubliée", "Message", Icone::information);
        },
        "RepondeurScripte: .*sans réponse prévue : « Oubliée »");
}

}
}
