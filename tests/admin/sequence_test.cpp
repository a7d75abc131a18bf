// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestiontest.h"

#include "learner/sequences.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace norva {
namespace {

// Drives the sequence editor through simulated clicks, keys and pastes, then checks both what its
// widgets show and the bytes it leaves in SEQUENCE.LEC. The fixture's helpers follow the teacher's
// path: the management menu opens the chooser, picking a sequence leads to its title, and Return
// there leads to its lessons. The file is the state shared by a test and the editor, so tests
// plant records in it before the screen opens or while it is open. Replies to message boxes are
// queued in filet before the action that raises them.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Gives the 800-byte record for a text such as A10 B20. Each lesson takes two bytes, its letter
// and a byte worth 100 plus its number, so A10 is 'A' then 110; blanks fill the rest.
std::string codes(const std::string& lecons) { return enregistrementsequence(lecons); }

// Controls are looked up by name at each call rather than kept, so the helpers still work after a
// test leaves the editor and opens it again.
class EditeurSequences : public tests::GestionTest {
protected:
    // The program has to be started before its menus are used. ASSERT_ macros need a void function
    // and end only the helper, not the test that called it.
    void ouvrir()
    {
        demarrer();
        choisir(menus().gestion[7]);
        ASSERT_NE(ecran("sequence"), nullptr);
    }

    QComboBox* liste() const { return controle<QComboBox>("sequence", "Liste1"); }
    QLineEdit* titre() const { return controle<QLineEdit>("sequence", "Texte1(0)"); }
    QPlainTextEdit* lecons() const { return controle<QPlainTextEdit>("sequence", "Texte1(1)"); }
    QLabel* etiquette(const char* nom) const { return controle<QLabel>("sequence", nom); }
    QPushButton* bouton(const char* nom) const { return controle<QPushButton>("sequence", nom); }
    QString compte() const { return etiquette("Etiquette2(1)")->text(); }
    void cliquer(const char* nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); nettoyer(); }

    // Chooses sequence n in the list and opens it, then goes on to its lessons.
    void choisirsequence(int n)
    {
        // The list counts from 0 and sequences from 1. Commande1 leads to the title first; the
        // lessons come after Return, hence the focus check before that key.
        liste()->setCurrentIndex(n - 1);
        cliquer("Commande1");
        ASSERT_TRUE(titre()->hasFocus());
        QTest::keyClick(titre(), Qt::Key_Return);
        ASSERT_TRUE(lecons()->isVisible());
    }

    std::string fichier() const { return dossier.chemin("SEQUENCE.LEC"); }
    // Reads the full 800 bytes, trailing blanks included, so comparing with codes() also proves
    // that nothing is left behind the last lesson.
    std::string enregistrement(int n) const
    {
        std::string octets;
        fichiers::lireoctets(fichier(), positionsequence(n), largeurenregistrement, octets);
        return octets;
    }
    std::string titredusequence(int n) const
    {
        std::string octets;
        // Positions in the file start at 1 and titles are 25 bytes wide: title 22 begins at 25 *
        // 21 + 1 = 526.
        fichiers::lireoctets(fichier(), largeurtitre * (n - 1) + 1, largeurtitre, octets);
        return octets;
    }
    void ecrireenregistrement(int n, const std::string& octets) const
    {
        // octets may hold 800 bytes at most, as the subtraction is unsigned and would wrap round
        // beyond that. A record from codes() gets no padding, a four-byte one gets 796 blanks.
        ASSERT_TRUE(fichiers::ecrireoctets(fichier(), positionsequence(n), octets + std::string(800 - octets.size(), ' ')));
    }
};

TEST_F(EditeurSequences, OpensFromTheManagementMenuOnTheChooser)
{
    ouvrir();
    EXPECT_EQ(g().formeactive, 30);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("Créer ou modifier des séquences de leçons"));
    for (QAction* menu : {menus().gestionnaire->menuAction(), menus().quitte->menuAction(), menus().lecons->menuAction(),
                          menus().couleur->menuAction(), menus().bilan, menus().aide, menus().infor[1]})
        EXPECT_FALSE(menu->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_TRUE(liste()->hasFocus());
    EXPECT_EQ(liste()->count(), 32);
    EXPECT_EQ(liste()->itemText(31), "32");
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Titre de la séquence 1"));
    EXPECT_EQ(titre()->text(), u("CP – début d'année"));
    EXPECT_FALSE(lecons()->isVisible());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(bouton(QString("Commande3(%1)").arg(i).toLatin1())->isVisible()) << i;
    EXPECT_TRUE(bouton("Commande3(6)")->isVisible());
    tests::sauverecran(ecran("sequence"), "sequence-choix");

    // Moving in the list is enough to refresh the label and the title, without Commande1.
    liste()->setCurrentIndex(2);
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Titre de la séquence 3"));
    EXPECT_EQ(titre()->text(), u("CP – fin d'année"));
}

// The teacher types a title and lessons; the lessons are kept as the saving reads them, and come
// back as A10 B20 D50 when the sequence is read again.
TEST_F(EditeurSequences, TypedLessonsAreSavedAndReadBack)
{
    ouvrir();
    liste()->setCurrentIndex(21);
    cliquer("Commande1");
    EXPECT_TRUE(titre()->hasFocus());
    EXPECT_TRUE(etiquette("Etiquette1")->isVisible());
    EXPECT_TRUE(bouton("Commande3(4)")->isEnabled());
    titre()->clear();
    tests::frapper(titre(), u("Lecture en 2e année"));
    QTest::keyClick(titre(), Qt::Key_Return);
    ASSERT_TRUE(lecons()->hasFocus());
    EXPECT_FALSE(etiquette("Etiquette1")->isVisible());
    EXPECT_TRUE(controle("sequence", "Image1")->isVisible());

    tests::frapper(lecons(), "a10");
    EXPECT_EQ(compte(), "");
    // Blanks slipped between the digits: A 1 0.
    QTest::keyClick(lecons(), Qt::Key_Left);
    tests::frapper(lecons(), " ");
    // The first blank went between 1 and 0 and left the cursor behind it; two steps back put the
    // cursor between A and 1 for the second.
    QTest::keyClick(lecons(), Qt::Key_Left);
    QTest::keyClick(lecons(), Qt::Key_Left);
    tests::frapper(lecons(), " ");
    QTest::keyClick(lecons(), Qt::Key_End);
    // z is refused, and so is its 5, which would then follow a blank. The blanks on both sides of
    // z5 are kept, hence the two before I5.
    tests::frapper(lecons(), " z5 i5 b20 c99 d50 ");
    QTest::keyClick(lecons(), Qt::Key_Return);
    EXPECT_EQ(lecons()->toPlainText(), "A 1 0  I5 B20 C99 D50 ");
    // A 1 0 is not counted while a blank follows its letter; I5, B20, C99 and D50 make four.
    EXPECT_EQ(compte(), u("Cette séquence compte 4 leçons."));
    tests::sauverecran(ecran("sequence"), "sequence-lecons");

    cliquer("Commande3(5)");
    EXPECT_EQ(ecran("sequence"), nullptr);
    EXPECT_NE(ecran(ecrans::identification.nom()), nullptr);
    // Saving joins A 1 0 into A10 and drops I5 and C99, so three of the five lessons typed remain.
    EXPECT_EQ(enregistrement(22), codes("A10 B20 D50"));
    EXPECT_EQ(versutf8(titredusequence(22)), "Lecture en 2e année" + std::string(6, ' '));

    choisir(menus().gestion[7]);
    choisirsequence(22);
    EXPECT_EQ(lecons()->toPlainText(), "A10 B20 D50 ");
    EXPECT_EQ(titre()->text(), u("Lecture en 2e année"));
    EXPECT_EQ(compte(), u("Cette séquence compte 3 leçons."));
}

TEST_F(EditeurSequences, CountLabelIsEmptyBelowTwoLessons)
{
    ouvrir();
    choisirsequence(25);
    tests::frapper(lecons(), "a1");
    EXPECT_EQ(compte(), "");
    tests::frapper(lecons(), " b2");
    EXPECT_EQ(compte(), u("Cette séquence compte 2 leçons."));
    // Leaves A1 B. A letter without a digit is not counted, so one lesson remains and the label
    // empties.
    QTest::keyClick(lecons(), Qt::Key_Backspace);
    EXPECT_EQ(compte(), "");
}

// A number of four digits would be lost on saving: it cannot be typed, and the teacher is told
// why; pasted text is taken as if typed.
TEST_F(EditeurSequences, ALessonNumberOfFourDigitsIsRefusedWithAMessage)
{
    ouvrir();
    choisirsequence(21);
    tests::frapper(lecons(), "e115");
    filet.ajouter(Reponse::ok);
    tests::frapper(lecons(), "5");
    EXPECT_EQ(lecons()->toPlainText(), "E115");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_TRUE(filet.boites()[0].texte.contains(u("au plus trois chiffres")));

    lecons()->clear();
    // z is refused, then 2 because it follows a blank, and the semicolon too; the blanks around
    // them stay, which gives two between A1 and B3.
    QApplication::clipboard()->setText("a1 z2 b3 ;c45");
    lecons()->paste();
    EXPECT_EQ(lecons()->toPlainText(), "A1  B3 C45");
    filet.ajouter(Reponse::ok);
    // The fourth digit, 3, raises the box and ends the paste: g1 behind it is not taken.
    QApplication::clipboard()->setText(" h6543 g1");
    lecons()->paste();
    EXPECT_EQ(lecons()->toPlainText(), "A1  B3 C45 H654");
    EXPECT_EQ(filet.boites().size(), 2u);
}

TEST_F(EditeurSequences, With400LessonsOnlyBackspaceIsTaken)
{
    std::string pleine;
    // 400 lessons of two bytes fill the 800-byte record exactly. The numbers run from 1 to 50 and
    // start again, so the last lesson is A50.
    for (int i = 0; i < 400; ++i)
        pleine += std::string("A") + static_cast<char>(101 + i % 50);
    ecrireenregistrement(30, pleine);
    ouvrir();
    choisirsequence(30);
    EXPECT_EQ(compte(), u("Cette séquence compte 400 leçons."));
    const QString avant = lecons()->toPlainText();
    // Control is needed to reach the end of the whole text: End alone stops at the end of the
    // displayed line when the text wraps.
    QTest::keyClick(lecons(), Qt::Key_End, Qt::ControlModifier);
    tests::frapper(lecons(), "b");
    EXPECT_EQ(lecons()->toPlainText(), avant);
    // Down to "... A49 ": the last code gone.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(lecons(), Qt::Key_Backspace);
    EXPECT_EQ(compte(), u("Cette séquence compte 399 leçons."));
    tests::frapper(lecons(), "b");
    EXPECT_TRUE(lecons()->toPlainText().endsWith("B"));
}

// Next and previous save the sequence shown even when nothing was typed: a lesson out of its
// activity's range found in the file is dropped then, and the title trimmed.
// Another computer saves the sequence while the teacher has it open: she is asked before her
// save goes over it; giving up keeps the other computer's sequence, trying again writes hers. The
// other computer's save of another sequence stays either way.
TEST_F(EditeurSequences, ASequenceChangedOnAnotherComputerIsNotWrittenOverUnasked)
{
    ouvrir();
    choisirsequence(23);
    tests::frapper(lecons(), "B3");
    // Writing straight to the file plays the other computer. Sequence 23 is open and conflicts; 24
    // is not open yet and must come through untouched.
    ecrireenregistrement(23, codes("H9"));
    ecrireenregistrement(24, codes("C4"));
    filet.ajouter(Reponse::annuler);
    cliquer("Commande3(1)");
    const QString texte = u("La séquence 23 a été modifiée sur un autre ordinateur depuis que vous l'avez ouverte.\r\n\r\n"
                            "Appuyez sur «Réessayer» pour enregistrer la vôtre à la place de cette modification, ou "
                            "sur «Annuler» pour ne pas l'enregistrer.");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0], (BoiteMessage{texte, "Message", Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_EQ(enregistrement(23), codes("H9"));
    // Giving up the save does not stop the move to the next sequence: 24 is shown with the C4 just
    // written by the other computer.
    EXPECT_EQ(lecons()->toPlainText(), "C4 ");

    // Going back leaves 24, which has not changed in the file since it was read, so no box comes
    // up and no reply is queued for it.
    cliquer("Commande3(2)");
    filet.ajouter(Reponse::reessayer);
    QTest::keyClick(titre(), Qt::Key_Return);
    ASSERT_EQ(lecons()->toPlainText(), "H9 ");
    QTest::keyClick(lecons(), Qt::Key_End);
    tests::frapper(lecons(), "B3");
    // H8 arrives after the editor has read H9, so the save conflicts again. Trying again writes H9
    // B3 as shown on screen; H8 is replaced, not merged.
    ecrireenregistrement(23, codes("H8"));
    cliquer("Commande3(5)");
    EXPECT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(enregistrement(23), codes("H9B3"));
    EXPECT_EQ(enregistrement(24), codes("C4"));
}

TEST_F(EditeurSequences, NextAndPreviousSaveEvenWhenNothingChanged)
{
    // The bytes 110 and 199 stand for lessons 10 and 99. C99 is still shown on opening and goes
    // only when the sequence is saved.
    ecrireenregistrement(24, std::string("A") + static_cast<char>(110) + "C" + static_cast<char>(199));
    // Three blanks and seven letters make ten bytes in cp1252, so replacing ten bytes keeps the
    // title's width and the next title stays in place.
    fichiers::ecrireoctets(fichier(), largeurtitre * 23 + 1, titresequence("").replace(0, 10, cp1252(u8"   Dictées")));
    ouvrir();
    choisirsequence(24);
    EXPECT_EQ(lecons()->toPlainText(), "A10 C99 ");
    cliquer("Commande3(1)");
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Titre de la séquence 25"));
    EXPECT_TRUE(titre()->hasFocus());
    EXPECT_EQ(enregistrement(24), codes("A10"));
    EXPECT_EQ(versutf8(titredusequence(24)), "Dictées" + std::string(18, ' '));

    // From 25 the first click leads to 24 and the second to 23. Leaving 25, which has no lessons,
    // saves it as 800 blanks.
    cliquer("Commande3(2)");
    cliquer("Commande3(2)");
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), u("Titre de la séquence 23"));
    EXPECT_EQ(enregistrement(25), std::string(800, ' '));
    cliquer("Commande3(3)");
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_FALSE(lecons()->isVisible());
    EXPECT_EQ(compte(), "");
}

TEST_F(EditeurSequences, TheEndsOfTheListAndTheDeliveredSequencesAreGuarded)
{
    ouvrir();
    struct Cas {
        int n;
        bool suivante, precedente, supprimer;
    };
    // The cases sit on the limits: 1 has no previous sequence and 32 no next one, while 20 cannot
    // be deleted and 21 can.
    for (const Cas& c : {Cas{1, true, false, false}, Cas{20, true, true, false}, Cas{21, true, true, true},
                         Cas{32, false, true, true}}) {
        liste()->setCurrentIndex(c.n - 1);
        cliquer("Commande1");
        EXPECT_EQ(bouton("Commande3(1)")->isEnabled(), c.suivante) << c.n;
        EXPECT_EQ(bouton("Commande3(2)")->isEnabled(), c.precedente) << c.n;
        EXPECT_EQ(bouton("Commande3(4)")->isEnabled(), c.supprimer) << c.n;
        // Returns to the chooser, where the next round picks from the list again.
        cliquer("Commande3(3)");
    }
}

TEST_F(EditeurSequences, DeletingEmptiesTheLessonsAndKeepsTheTitle)
{
    ecrireenregistrement(28, codes("B5 C6").substr(0, 4));
    ouvrir();
    choisirsequence(28);
    // Changed before deleting to show that the deletion itself saves the title as it stands: no
    // saving button is clicked afterwards.
    titre()->setText("Rattrapage");
    filet.ajouter(Reponse::non);
    cliquer("Commande3(4)");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].texte, u("Désirez-vous effacer cette séquence de leçons?"));
    EXPECT_EQ(filet.boites()[0].boutons, Boutons::ouinon);
    EXPECT_EQ(filet.boites()[0].pardefaut, Reponse::non);
    EXPECT_EQ(lecons()->toPlainText(), "B5 C6 ");
    EXPECT_TRUE(titre()->hasFocus());

    filet.ajouter(Reponse::oui);
    cliquer("Commande3(4)");
    EXPECT_EQ(lecons()->toPlainText(), "");
    EXPECT_EQ(enregistrement(28), std::string(800, ' '));
    EXPECT_EQ(titredusequence(28), "Rattrapage" + std::string(15, ' '));
}

TEST_F(EditeurSequences, LeavingWithoutSavingWritesNothing)
{
    ouvrir();
    // Read once the editor is open, so that only what happens inside it counts. The whole file is
    // compared, titles as well as lessons.
    const auto avant = fichiers::lire(fichier());
    choisirsequence(2);
    tests::frapper(lecons(), "h65 ");
    titre()->setText("Autre chose");
    cliquer("Commande3(6)");
    EXPECT_EQ(ecran("sequence"), nullptr);
    EXPECT_NE(ecran(ecrans::identification.nom()), nullptr);
    EXPECT_EQ(fichiers::lire(fichier()), avant);
    EXPECT_TRUE(menus().gestionnaire->menuAction()->isEnabled());
}

}
}
