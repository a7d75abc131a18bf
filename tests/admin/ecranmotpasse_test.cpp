// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/ecranmotpasse.h"
#include "admin/ecrans.h"
#include "core/echelle.h"
#include "core/mdi1.h"
#include "core/motpasse.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace norva {
namespace {

// Exercises the screen that sets who may use each of nine menus and the two passwords protecting
// them. Each test opens it with given rights, acts through clicks and keys, then compares the
// motpasse file, the values in Module11 and the screens left open. Rights are a string of fifteen
// digits: the first nine are the rows, 0 for everybody, 1 for the teacher and 2 for the manager,
// and the last six are carried along untouched. Screen sizes are given in pixels and turned into
// twips at 15 per pixel, so 640 by 480 becomes 9600 by 7200.
MesureEcran ecran(int largeur, int hauteur) { return {largeur * 15.0, hauteur * 15.0, 15.0, 15.0}; }

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const QString aideoptions = u(
    "Indiquer le groupe qui pourra utiliser chaque menu.\r\n\r\n"
    "Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu (sans mot de passe).\r\n\r\n"
    "Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce menu après avoir écrit son mot de "
    "passe.\r\n\r\n"
    "Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des ordinateurs ait accès à ce menu après "
    "avoir écrit son mot de passe.");

// The three leading line breaks are part of the text expected in the label, since the comparison
// is exact.
const QString aidemotspasse = u(
    "\r\n\r\n\r\nÉcrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est nécessaire.\r\n\r\n"
    "Chaque mot de passe peut compter jusqu'à douze caractères.\r\n\r\n"
    "Les caractères possibles sont: les lettres non accentuées et les chiffres.");

// The passwords screen opened in a fresh program folder holding a password file, on the virtual
// clock; the identification screen it leads to is recorded, not built.
class EcranMotpasse : public ::testing::Test {
protected:
    // The scheduler is one shared instance, so the virtual clock is switched on before any
    // Programme exists and time then moves only through avancer.
    EcranMotpasse() { Ordonnanceur::instance().horlogevirtuelle(true); }

    ~EcranMotpasse() override
    {
        // The program goes first, so that anything its destruction leaves in the scheduler is
        // emptied with the rest. Real time comes back last, because the shared scheduler outlives
        // the test.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
    }

    // Can be called more than once in a test, as Pictures does: each call replaces the program,
    // rewrites the file and sets the counter back to zero.
    void ouvrir(const std::string& droits, const std::string& enseignant, const std::string& gestionnaire,
                const MesureEcran& mesure = ecran(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        // Ending the program does nothing here, so a screen that asks for it cannot stop the test
        // run.
        programme->terminer = [] {};
        Module11& g = programme->g;
        g.echelle = calculerechelle(mesure).echelle;
        g.fichiermotpasse = dossier.chemin("motpasse");
        g.droitsmenus = droits;
        g.motpasseenseignant = enseignant;
        g.motpassegestionnaire = gestionnaire;
        // Three lines, the rights in clear and then each password scrambled. The text is kept in
        // fichier so that a test can show the file was left as it was.
        fichier = droits + "\r\n" + brouiller(enseignant) + "\r\n" + brouiller(gestionnaire) + "\r\n";
        dossier.ecrire("motpasse", fichier);
        enregistrerecransgestion(*programme);
        identifications = 0;
        // Returning null means no identification screen is built; the counter alone tells that it
        // was asked for.
        programme->enregistrerecran(tests::ecrannomme("Feuille1"), [this](Programme&, QWidget*) {
            ++identifications;
            return nullptr;
        });
        programme->fenetre().resize(largeurpixels(mesure), hauteurpixels(mesure));
        programme->fenetre().show();
        programme->fenetre().activateWindow();
        // Focus is reported only in an active window, so without this wait the hasFocus checks
        // could fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&programme->fenetre()));
        ASSERT_NE(programme->ouvrirecran(tests::ecrannomme("motpasse")), nullptr);
        Ordonnanceur::instance().avancer(1);
    }

    // Null once the screen has closed. The control getters below go through it unchecked, so they
    // may be used only while the screen is open.
    QWidget* ecranouvert() { return programme->fenetre().ecran("motpasse"); }

    template <typename T> T* controle(const QString& nom) { return ecranouvert()->findChild<T*>(nom); }
    // The buttons are numbered straight through, three to a row: row 2 owns options 6, 7 and 8.
    QRadioButton* option(int i) { return controle<QRadioButton>(QString("option1(%1)").arg(i)); }
    QLineEdit* boite(int i) { return controle<QLineEdit>(QString("Texte1(%1)").arg(i)); }
    QPushButton* bouton(int i) { return controle<QPushButton>(QString("Commande1(%1)").arg(i)); }

    // Chooses option j (0 Tous, 1 Enseignant, 2 Gestionnaire) of the row of rank k.
    void choisir(int rang, int j) { QTest::mouseClick(option(3 * rang + j), Qt::LeftButton, {}, QPoint(6, 10)); }

    // The text is typed rather than set, so the box's own filtering and change to capitals take
    // part. An empty string just leaves the box cleared.
    void remplacer(int i, const QString& frappe)
    {
        boite(i)->clear();
        QTest::keyClicks(boite(i), frappe);
    }

    // Gives one value per row, read from the buttons themselves; -1 stands for a row with nothing
    // chosen.
    std::vector<int> choix()
    {
        std::vector<int> rangs;
        for (int k = 0; k < 9; ++k) {
            int choisi = -1;
            for (int j = 0; j < 3; ++j)
                if (option(3 * k + j)->isChecked())
                    choisi = j;
            rangs.push_back(choisi);
        }
        return rangs;
    }

    void enregistrer()
    {
        QTest::mouseClick(bouton(0), Qt::LeftButton);
        // Deferred deletions normally wait for the event loop, which is not running here. Carrying
        // them out at once lets the tests check straight away that the screen is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before programme and so destroyed after it: the folder lasts as long as the program
    // using it.
    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    std::string fichier;
    int identifications = 0;
};

TEST_F(EcranMotpasse, OpeningShowsTheRightsAndPasswordsInForce)
{
    // The first nine digits, 0 1 2 2 1 0 2 0 0, are the rows checked below; 345678 matches no row
    // and is not shown.
    ouvrir("012210200345678", "PROF", "CHEF");
    EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA -- Modifier le mot de passe");
    EXPECT_EQ(choix(), (std::vector<int>{0, 1, 2, 2, 1, 0, 2, 0, 0}));
    EXPECT_EQ(boite(0)->text(), "PROF");
    EXPECT_EQ(boite(1)->text(), "CHEF");
    EXPECT_EQ(boite(0)->echoMode(), QLineEdit::Password);
    // Were it the default button, Enter in a password box could save instead of moving on.
    EXPECT_FALSE(bouton(0)->isDefault());
    EXPECT_TRUE(option(0)->hasFocus());
    const char* const libelles[9] = {" Inscrire des utilisateurs", " Supprimer des inscriptions",
                                     " Modifier des inscriptions", " Afficher des inscriptions",
                                     " Modifier les paramètres",   " Modifier ou créer une leçon",
                                     " Créer séquence de leçons",  " Créer des questionnaires",
                                     " Gérer les questionnaires"};
    // Row rank and band number differ at the end: rank 7 sits on band 8 and rank 8 on band 7.
    // Going by band number would swap the rights of the two questionnaire menus.
    const int bandes[9] = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(option(3 * k)->parentWidget()->objectName(), QString("Image1(%1)").arg(bandes[k]));
        EXPECT_EQ(option(3 * k)->parentWidget()->findChild<QLabel*>()->text(), u(libelles[k]));
        EXPECT_EQ(option(3 * k)->text(), "Tous");
        EXPECT_EQ(option(3 * k + 1)->text(), "Enseignant");
        EXPECT_EQ(option(3 * k + 2)->text(), "Gestionnaire");
        // Checks that the ranks still run from top to bottom despite the swapped bands.
        if (k > 0) {
            EXPECT_GT(option(3 * k)->parentWidget()->y(), option(3 * k - 3)->parentWidget()->y()) << "down the screen";
        }
    }
}

TEST_F(EcranMotpasse, DamagedDigitsShowAsEverybodyOrManager)
{
    // The letter x reads as 0, the 9 as 2, and the seven rows without a digit as 0.
    ouvrir("x9", "", "CHEF");
    EXPECT_EQ(choix(), (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0, 0})) << "a digit above 2 asks for the manager";
}

TEST_F(EcranMotpasse, ARowForTheTeacherNeedsTheTeacherPassword)
{
    ouvrir("000000000111111", "", "");
    // One row for the teacher and one for the manager, both passwords empty: two reasons to
    // refuse, yet a single message is expected.
    choisir(3, 1);
    choisir(5, 2);
    // The answer has to be ready before the save click, which raises the box and waits for it.
    RepondeurScripte repondeur{Reponse::ok};
    enregistrer();
    EXPECT_EQ(repondeur.boites(),
              (std::vector<BoiteMessage>{{u("Comme certains menus sont réservés à l'enseignant, il faut écrire un mot "
                                            "de passe pour l'enseignant."),
                                          "Message", Icone::avertissement, Boutons::ok}}))
        << "the teacher comes first";
    // The refusal comes before anything is written: file and rights in memory keep their values,
    // and the focus moves to the box to fill in.
    EXPECT_EQ(dossier.lire("motpasse"), fichier);
    EXPECT_EQ(programme->g.droitsmenus, "000000000111111");
    EXPECT_NE(ecranouvert(), nullptr);
    EXPECT_EQ(identifications, 0);
    EXPECT_TRUE(boite(0)->hasFocus());
}

TEST_F(EcranMotpasse, ARowForTheManagerNeedsTheManagerPassword)
{
    ouvrir("000000000111111", "", "");
    choisir(8, 2);
    // With the teacher's password supplied, the manager's is the one still missing.
    remplacer(0, "prof");
    RepondeurScripte repondeur{Reponse::ok};
    enregistrer();
    EXPECT_EQ(repondeur.boites(),
              (std::vector<BoiteMessage>{{u("Comme certains menus sont réservés au gestionnaire, il faut écrire un mot "
                                            "de passe pour le gestionnaire."),
                                          "Message", Icone::avertissement, Boutons::ok}}));
    EXPECT_EQ(dossier.lire("motpasse"), fichier);
    EXPECT_NE(ecranouvert(), nullptr);
    EXPECT_TRUE(boite(1)->hasFocus());
}

TEST_F(EcranMotpasse, SavingRewritesTheFileKeepsTheReservedDigitsAndLeadsToIdentification)
{
    // The last six digits differ from one another, so a digit lost or moved on saving would show.
    ouvrir("000000000987654", "", "ANCIEN");
    choisir(0, 1);
    choisir(4, 2);
    choisir(7, 2);
    choisir(8, 1);
    remplacer(0, "prof:\\12");
    remplacer(1, "chef");
    RepondeurScripte aucunmessage;
    enregistrer();
    EXPECT_TRUE(aucunmessage.boites().empty());
    // Rows 0, 4, 7 and 8 were changed to 1, 2, 2 and 1, which gives 100020021, followed by the
    // untouched 987654. The passwords are stored in capitals although typed in small letters.
    EXPECT_EQ(dossier.lire("motpasse"), "100020021987654\r\n" + brouiller("PROF:\\12") + "\r\n" + brouiller("CHEF") + "\r\n");
    EXPECT_EQ(programme->g.droitsmenus, "100020021987654");
    EXPECT_EQ(programme->g.motpasseenseignant, "PROF:\\12");
    EXPECT_EQ(programme->g.motpassegestionnaire, "CHEF");
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(ecranouvert(), nullptr);

    // A fresh Module11 takes its values from the file alone, which shows that the scrambled
    // passwords can be read back.
    Module11 relu;
    relu.fichiermotpasse = programme->g.fichiermotpasse;
    lirepasse(relu);
    EXPECT_EQ(relu.droitsmenus, "100020021987654");
    EXPECT_EQ(relu.motpasseenseignant, "PROF:\\12");
    EXPECT_EQ(relu.motpassegestionnaire, "CHEF");
}

TEST_F(EcranMotpasse, APasswordNoRowNeedsMayBeLeftEmpty)
{
    ouvrir("111111111000000", "PROF", "CHEF");
    for (int k = 0; k < 9; ++k)
        choisir(k, 0);
    remplacer(0, "");
    remplacer(1, "");
    RepondeurScripte aucunmessage;
    enregistrer();
    // An empty password is written as an empty line, so the file still has its three lines.
    EXPECT_EQ(dossier.lire("motpasse"), "000000000000000\r\n\r\n\r\n");
    EXPECT_TRUE(programme->g.motpasseenseignant.empty());
    EXPECT_TRUE(programme->g.motpassegestionnaire.empty());
}

TEST_F(EcranMotpasse, AFileThatCannotBeWrittenIsNamedAndNothingChanges)
{
    ouvrir("100000000000000", "PROF", "");
    // The folder absent does not exist, so the file cannot be created. The path is changed after
    // ouvrir, which sets a valid one.
    programme->g.fichiermotpasse = dossier.chemin("absent/motpasse");
    choisir(0, 0);
    remplacer(0, "AUTRE");
    RepondeurScripte repondeur{Reponse::ok};
    enregistrer();
    EXPECT_EQ(repondeur.boites(),
              (std::vector<BoiteMessage>{{"Impossible d'enregistrer\r\n" + versqstring(dossier.chemin("absent/motpasse")),
                                          "Message", Icone::avertissement, Boutons::ok}}));
    // Memory takes the new values only once the file is written, so the old rights and password
    // stay in force.
    EXPECT_EQ(programme->g.droitsmenus, "100000000000000");
    EXPECT_EQ(programme->g.motpasseenseignant, "PROF");
    EXPECT_EQ(identifications, 1) << "the identification screen comes back all the same";
    EXPECT_EQ(ecranouvert(), nullptr);
}

TEST_F(EcranMotpasse, CancelBringsBackWhatIsInForce)
{
    ouvrir("210000000000000", "PROF", "CHEF");
    choisir(0, 0);
    choisir(1, 2);
    remplacer(0, "X");
    remplacer(1, "");
    // The cancel button puts back the rights and passwords in force, without closing the screen or
    // touching the file.
    QTest::mouseClick(bouton(1), Qt::LeftButton);
    EXPECT_EQ(choix(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(boite(0)->text(), "PROF");
    EXPECT_EQ(boite(1)->text(), "CHEF");
    EXPECT_NE(ecranouvert(), nullptr);
    EXPECT_EQ(dossier.lire("motpasse"), fichier);
}

TEST_F(EcranMotpasse, PasswordBoxesTakeOnlyDigitsCapitalsColonAndBackslash)
{
    ouvrir("000000000000000", "", "");
    QTest::keyClicks(boite(0), "ab c!-");
    // keyClicks works from plain ASCII characters, so the accented letter is sent as an event with
    // its own key and text. It must be dropped like the space, the exclamation mark and the
    // hyphen.
    QTest::sendKeyEvent(QTest::Click, boite(0), Qt::Key_Eacute, u("é"), Qt::NoModifier);
    QTest::keyClicks(boite(0), ":\\9");
    EXPECT_EQ(boite(0)->text(), "ABC:\\9");
    QTest::keyClick(boite(0), Qt::Key_Backspace);
    EXPECT_EQ(boite(0)->text(), "ABC:\\");
    // Sixteen letters are typed and the last four are refused.
    QTest::keyClicks(boite(1), "abcdefghijklmnop");
    EXPECT_EQ(boite(1)->text(), "ABCDEFGHIJKL") << "twelve characters at most";
}

TEST_F(EcranMotpasse, EnterWalksDownTheRowsThenThePasswordsThenToSaving)
{
    ouvrir("010000000000000", "", "");
    // The first row chosen, the next rows as they are; a row with nothing chosen offers "Gestionnaire".
    for (int j = 0; j < 3; ++j) {
        // A checked button in an exclusive group cannot be unchecked, so exclusivity is lifted
        // first. Row 1 then has nothing chosen.
        option(3 + j)->setAutoExclusive(false);
        option(3 + j)->setChecked(false);
    }
    // Row 1 is entered at option 5, its third button, because nothing is chosen there. Rows 2 to 8
    // are entered at their chosen first button, 3 x rank, from 6 to 24.
    QWidget* suivants[] = {option(5), option(6), option(9), option(12), option(15), option(18), option(21), option(24),
                           boite(0), boite(1), bouton(0)};
    QWidget* courant = option(0);
    courant->setFocus();
    for (QWidget* attendu : suivants) {
        QTest::keyClick(courant, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), attendu) << attendu->objectName().toStdString();
        // The walk goes on from the expected control rather than the focused one, so one wrong
        // step does not make all the later ones fail.
        courant = attendu;
    }
    EXPECT_EQ(boite(0)->text(), "");
    EXPECT_NE(ecranouvert(), nullptr) << "Enter on the manager's box only moves to the save button";
}

TEST_F(EcranMotpasse, TheExplanationFollowsTheFocus)
{
    ouvrir("000000000000000", "", "");
    auto* etiquette4 = controle<QLabel>("Etiquette4");
    boite(1)->setFocus();
    EXPECT_EQ(etiquette4->text(), aidemotspasse);
    // Option 7 is the middle button of row 2; going from a password box to it must bring the other
    // explanation back.
    option(7)->setFocus();
    EXPECT_EQ(etiquette4->text(), aideoptions);
}

TEST_F(EcranMotpasse, Pictures)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
        ouvrir("012012012000000", "PROF", "CHEF", ecran(largeur, hauteur));
        option(4)->setFocus();
        const QRect r = ecranouvert()->geometry();
        // geometry() is relative to the parent and right() is the last pixel inside, so a screen
        // that fits stays below the width of the area.
        EXPECT_LE(r.right(), programme->fenetre().zoneecrans()->width()) << "the whole screen is visible";
        EXPECT_LE(r.bottom(), programme->fenetre().zoneecrans()->height());
        tests::sauverecran(&programme->fenetre(), QString("motpasse-%1x%2").arg(largeur).arg(hauteur));
    }
}

}
}
