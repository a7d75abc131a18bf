// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestiontest.h"

#include "admin/choixinscriptions.h"
#include "admin/inscriptionregles.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "learner/sequences.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QInputMethodEvent>
#include <QTest>

namespace norva {
namespace {

// Text for Qt: widget names, captions and expected messages are UTF-8 literals, and the accented
// ones have to go through here before they are compared with a QString.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Text for the learner files: names are kept in Windows-1252, so a literal is converted before it
// goes into a card or a file name. The cast is there because cp1252 takes char8_t text.
std::string w(const char* utf8) { return cp1252(reinterpret_cast<const char8_t*>(utf8)); }

// What the teacher's report saw of the registration screen when it opened.
struct Bilan {
    // The fields start at -1 so that a value never recorded is not mistaken for a real zero, such
    // as the mode 0 that the results test expects.
    int modebilan = -1;
    // Counted from one, unlike the array: compteur3 receives g.compteurs[2] and compteur4 receives
    // g.compteurs[3].
    int compteur3 = -1;
    int compteur4 = -1;
    // Row of the last learner in the list, so it is inclusive: three learners give 2, and loops
    // run up to and including it. -1 means that no list is shown.
    int dernier = -1;
    // Zero-based list rows of the chosen learners, in ascending order whatever the order of
    // selection.
    std::vector<int> choisis;
};

// The management screens on learner files of a temporary learners' folder; menu entries:
// gestion(0) registers, gestion(1) deletes, gestion(2) modifies, gestion(3) shows results.
class EcranInscription : public tests::GestionTest {
protected:
    // Opens one of the four management modes. The assertions leave only this helper, not the
    // calling test.
    void ouvrir(int entree)
    {
        if (!programme)
            demarrer();
        choisir(menus().gestion[entree]);
        ASSERT_NE(ecran("inscription"), nullptr);
    }

    // A learner registered beforehand, as the card would.
    void inscrit(int groupe, const char* prenom, const char* nom, int sequence = 1) const
    {
        // Writes through the same inscrire() and Carte as a card, but on its own Module11, so it
        // can run before the program is started and leaves the shared state g() untouched.
        Module11 e;
        e.dossierlogiciel = dossier.chemin();
        e.dossiergroupe = *dossierdugroupe(dossiereleves, groupe);
        // The learners' folder comes before the group's folder inside it, since no screen may have
        // created either of them yet.
        fichiers::creerdossier(dossiereleves);
        fichiers::creerdossier(e.dossiergroupe);
        // The last two values are the options: 0 for sentences not kept and -1 for Les quilles
        // included. The modification test sees them as Option1(1) and Option1(2) checked.
        ASSERT_EQ(inscrire(e, Carte{w(prenom), w(nom), sequence, 0, -1}, {}), Issue::ecrite);
    }
    std::string chemin(int groupe, const char* prenom, const char* nom) const
    {
        // The group folder already ends with its separator. The file name is derived from both
        // names without regard to accents or case, so "Marie", "Dupont" and "MARIÉ", "DUPÔNT" lead
        // to the same file; the modification test relies on it.
        return *dossierdugroupe(dossiereleves, groupe) + nomfichiereleve(w(prenom), w(nom));
    }
    Module11 relu(const std::string& fichier) const
    {
        // Reads the card back from disk into a fresh Module11, so that the checks bear on what was
        // written and not on what the screen still holds. A failed read shows in codeerreur, not
        // in a return value.
        Module11 e;
        lirefiche(e, fichier, false);
        EXPECT_EQ(e.codeerreur, 0) << fichier;
        return e;
    }

    // Gives null when the registration screen is closed or when no control has that name and type.
    // The shortcuts below use the result directly, so they need the screen to be open.
    template <typename T = QWidget> T* c(const QString& nom) const { return controle<T>("inscription", nom); }
    // Box 0 is the group number; boxes 1 to 3 belong to the card: first name, last name, sequence
    // number.
    QLineEdit* boite(int i) const { return c<QLineEdit>(u("élève(%1)").arg(i)); }
    QPushButton* bouton(const char* nom) const { return c<QPushButton>(nom); }
    QListWidget* liste(const char* nom) const { return c<QListWidget>(nom); }
    QString texte(const char* nom) const { return c<QLabel>(nom)->text(); }
    // The screen exposes the groups it lists as a property: their numbers in ascending order,
    // separated by spaces, as in "7 12", and an empty text when there are none.
    QString groupes() const { return c("groupes")->property("groupes").toString(); }
    void cliquer(const char* nom)
    {
        // A click on a disabled button does nothing, and the test would then fail later on a
        // misleading check; this stops at the cause.
        ASSERT_TRUE(bouton(nom)->isEnabled()) << nom;
        QTest::mouseClick(bouton(nom), Qt::LeftButton);
        nettoyer();
    }
    void entrer(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Types the number and validates it with the button. Unlike remplir() it does not empty the
    // box first, so the box must be blank when this is called.
    void groupe(const char* numero)
    {
        tests::frapper(boite(0), numero);
        cliquer("Commande1");
    }
    void remplir(const char* prenom, const char* nom, const char* sequence)
    {
        const char* textes[3] = {prenom, nom, sequence};
        // Each box is emptied first because a refused card keeps its text and a card opened for
        // modification comes filled in. The boxes are numbered from 1 and the array from 0, hence
        // i - 1.
        for (int i = 1; i <= 3; ++i) {
            boite(i)->clear();
            tests::frapper(boite(i), u(textes[i - 1]));
        }
    }
    // Selects through the item, without mouse or keyboard, so focus does not move. In Liste3 the
    // calls add up: rows 0 then 2 leave both selected. The row must exist, as item() gives null
    // beyond the end.
    void choisirligne(const char* nom, int ligne) { liste(nom)->item(ligne)->setSelected(true); }
    QStringList elements(const char* nom) const
    {
        QStringList textes;
        for (int i = 0; i < liste(nom)->count(); ++i)
            textes << liste(nom)->item(i)->text();
        return textes;
    }
    // The last message box's text, answered as scripted beforehand.
    QString dernieremessage() const { return filet.boites().empty() ? QString() : filet.boites().back().texte; }

    // A stand-in for the teacher's report: it records what the registration screen handed it.
    void doublurebilan()
    {
        // To be called after demarrer(), which creates the program and registers the real
        // management screens, and before the report is opened.
        programme->enregistrerecran(ecrans::resultat, [this](Programme& p, QWidget* zone) {
            auto* ecranbilan = new QWidget(zone);
            ecranbilan->setObjectName("resultat");
            p.g.bilanouvert = EtatBilan::ouvert;
            Bilan b{p.g.modebilan, p.g.compteurs[2], p.g.compteurs[3], -1, {}};
            // The registration screen stays open beneath the report and is reached through its
            // ChoixInscriptions interface. The cast also gives null if the screen is absent, which
            // is recorded as a failure without stopping the run.
            auto* liste = dynamic_cast<ChoixInscriptions*>(ecran("inscription"));
            EXPECT_NE(liste, nullptr);
            if (liste) {
                b.dernier = liste->dernier();
                for (int i = 0; i <= liste->dernier(); ++i)
                    if (liste->choisi(i))
                        b.choisis.push_back(i);
            }
            bilans.push_back(b);
            ecranbilan->show();
            return ecranbilan;
        });
    }

    std::vector<Bilan> bilans;
};

// Text that reaches a box without a key press (an input method's commit, like the middle
// button's paste) obeys the rules of typed text: no comma or quote in a name, digits only for
// numbers.
TEST_F(EcranInscription, TextCommittedWithoutTheKeysIsFilteredLikeTypedText)
{
    // Box 1 loses its leading space, the comma and the quotes and is put in capitals: MARIEX. Box
    // 2 loses only the percent sign, since a hyphen, an apostrophe and a space inside a name are
    // allowed.
    const struct {
        int boite;
        const char* insere;
        const char* attendu;
    } cas[] = {
        {0, "-1", "1"},
        {0, "a7", "7"},
        {1, " marie,\"x\"", "MARIEX"},
        {2, "du%pont-roy d'arc", "DUPONT-ROY D'ARC"},
        {3, "3x2", "32"},
    };
    ouvrir(0);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.insere);
        // The same screen serves every case, so the box is emptied for the result to come from
        // this commit alone.
        boite(c.boite)->clear();
        QInputMethodEvent methode;
        methode.setCommitString(u(c.insere));
        // No group has been validated, so the card with boxes 1 to 3 is still disabled; handing
        // the event straight to the box needs neither focus nor a key. sendEvent returns once the
        // event is handled, so the text can be read at once.
        QApplication::sendEvent(boite(c.boite), &methode);
        EXPECT_EQ(boite(c.boite)->text(), u(c.attendu));
    }
}

// Follows one teacher through a whole registration: group, names, sequence, options, writing, a
// refused duplicate, a second learner and the return to the group choice. Each step starts from
// the focus and state left by the one before, so the order matters.
TEST_F(EcranInscription, ACardRegistersALearnerWithTheTypingRulesOfNames)
{
    ouvrir(0);
    EXPECT_EQ(g().formeactive, 40);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Inscrire des utilisateurs"));
    EXPECT_EQ(groupes(), "");
    EXPECT_EQ(texte("Etiquette2"), u("Numéro du groupe (0 à 99) : "));
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_FALSE(c("fiche")->isEnabled());
    EXPECT_FALSE(bouton("Commande4(0)")->isVisible());
    tests::sauverecran(ecran("inscription"), "inscription-groupes-aucun");

    // Digits are kept in the order typed and the rest is dropped, so "a7%3" leaves 73.
    tests::frapper(boite(0), "a7%3");
    EXPECT_EQ(boite(0)->text(), "73");
    boite(0)->clear();
    tests::frapper(boite(0), "7");
    entrer(boite(0));
    // In registration mode, validating a number creates the group's folder at once, before any
    // card is written. The other modes refuse an unknown group and create nothing.
    EXPECT_TRUE(fichiers::dossierexiste(*dossierdugroupe(dossiereleves, 7)));
    EXPECT_TRUE(c("fiche")->isEnabled());
    EXPECT_FALSE(bouton("Commande1")->isEnabled());
    // The card number is the number of learners already in the group plus one. The heading below
    // gives no count for an empty group; with two learners it becomes "Noms des 2 élèves".
    EXPECT_EQ(texte("Etiquette1(1)"), u("Fiche d'inscription #1"));
    EXPECT_EQ(texte("Etiquette3"), u("Noms des élèves"));
    ASSERT_TRUE(boite(1)->hasFocus());

    tests::frapper(boite(1), u(" élo%die?"));
    EXPECT_EQ(boite(1)->text(), u("ÉLODIE"));
    // Pasted text goes through the same filter as typed text: the percent sign and the slash
    // disappear and the letters become capitals.
    QApplication::clipboard()->setText(u("tremblay-roy% d'arc/"));
    QTest::keyClick(boite(1), Qt::Key_Down);
    ASSERT_TRUE(boite(2)->hasFocus());
    QTest::keySequence(boite(2), QKeySequence::Paste);
    EXPECT_EQ(boite(2)->text(), u("TREMBLAY-ROY D'ARC"));
    QTest::keyClick(boite(2), Qt::Key_Up);
    EXPECT_TRUE(boite(1)->hasFocus());
    QTest::keyClick(boite(1), Qt::Key_Down);
    entrer(boite(2));
    ASSERT_TRUE(boite(3)->hasFocus());
    // Image1 accompanies the sequence box: it appears when the focus arrives there and goes when
    // Enter moves on to the options.
    EXPECT_TRUE(c("Image1")->isVisible());
    tests::frapper(boite(3), "x2");
    EXPECT_EQ(boite(3)->text(), "2");
    tests::sauverecran(ecran("inscription"), "inscription-fiche-sequences");
    entrer(boite(3));
    EXPECT_FALSE(c("Image1")->isVisible());
    // Defaults of the parameters: sentences not kept, Les quilles included.
    EXPECT_TRUE(c<QRadioButton>("Option1(1)")->hasFocus());
    EXPECT_TRUE(c<QRadioButton>("Option1(2)")->isChecked());
    // The options form two pairs, 0 with 1 and 2 with 3. Choosing in the first pair leads to the
    // checked button of the second. The point is given because mouseClick would otherwise aim at
    // the centre of the widget instead of its left edge, where the circle is.
    QTest::mouseClick(c<QRadioButton>("Option1(0)"), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_TRUE(c<QRadioButton>("Option1(2)")->hasFocus());
    // Enter on an option both checks it and moves on: the card written below has avecquilles at 0
    // although Option1(2) was checked until then.
    entrer(c<QRadioButton>("Option1(3)"));
    EXPECT_TRUE(bouton("Commande3(0)")->hasFocus());
    cliquer("Commande3(0)");

    const Module11 fiche = relu(chemin(7, "ÉLODIE", "TREMBLAY-ROY D'ARC"));
    EXPECT_EQ(versutf8(fiche.prenomeleve), "ÉLODIE");
    EXPECT_EQ(fiche.numsequence, 2);
    // The card holds its own copy of the lessons of sequence 2, taken from that sequence's
    // fixed-width record with the blanks removed.
    EXPECT_EQ(fiche.listelecons, sansespaces(liresequence(g(), positionsequence(2), largeurenregistrement)));
    // Flags are stored as -1 for yes and 0 for no: Option1(0) gives -1 here and Option1(3) gives 0
    // below.
    EXPECT_EQ(fiche.motsrestent, -1);
    EXPECT_EQ(fiche.avecquilles, 0);
    EXPECT_EQ(elements("Liste1"), QStringList{u("TREMBLAY-ROY D'ARC ÉLODIE")});
    EXPECT_EQ(texte("Etiquette1(1)"), u("Fiche d'inscription #2"));
    EXPECT_TRUE(boite(1)->text().isEmpty() && boite(2)->text().isEmpty() && boite(3)->text().isEmpty());
    EXPECT_TRUE(boite(1)->hasFocus());

    // The same names but for accents, hyphens and spaces: the same file, refused.
    remplir("elodie", "tremblay roy darc", "0");
    // The answer has to be queued before the click, because the message box opens and is answered
    // while the click is being handled.
    filet.ajouter(Reponse::ok);
    cliquer("Commande3(0)");
    EXPECT_EQ(dernieremessage(), u("Dans ce groupe, un autre élève\r\na le même prénom et le même nom.\r\n\r\n"
                                   "Ajouter un nombre au prénom ou au nom\r\npour distinguer ces deux élèves."));
    EXPECT_EQ(filet.boites().back().icone, Icone::information);
    EXPECT_TRUE(boite(1)->hasFocus());
    EXPECT_EQ(elements("Liste1").size(), 1);
    // The listing includes hidden files, so a single entry shows that the refused card left
    // neither a second learner file nor a temporary one.
    EXPECT_EQ(fichiers::lister(*dossierdugroupe(dossiereleves, 7), "*").size(), 1u);

    // Another learner, then back to the group choice on the same button.
    remplir("paul", "roy", "0");
    cliquer("Commande3(2)");
    EXPECT_EQ(relu(chemin(7, "PAUL", "ROY")).numsequence, 0);
    EXPECT_EQ(groupes(), "7");
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_FALSE(c("fiche")->isEnabled());
    tests::sauverecran(ecran("inscription"), "inscription-groupes");
    groupe("7");
    EXPECT_EQ(texte("Etiquette3"), u("Noms des 2 élèves"));
    EXPECT_EQ(texte("Etiquette1(1)"), u("Fiche d'inscription #3"));
    tests::sauverecran(ecran("inscription"), "inscription-fiche");
}

// The checks run in the order first name, last name, sequence, and stop at the first failure: one
// message is shown and the focus goes to the box at fault.
TEST_F(EcranInscription, EachCardBoxIsCheckedInOrder)
{
    ouvrir(0);
    filet.ajouter(Reponse::ok);
    cliquer("Commande1");
    EXPECT_EQ(dernieremessage(), u("Écrire le numéro du groupe."));
    groupe("5");

    struct Cas {
        const char* prenom;
        const char* nom;
        const char* sequence;
        const char* message;
        int focus;
    };
    // The first row has all three boxes empty, yet only the first name is reported. "a " counts as
    // one letter once its blank is ignored, and one letter is too short for either name, whereas
    // "al" passes.
    const Cas cas[] = {
        {"", "", "", "Écrire le prénom de l'élève.", 1},
        {"a ", "roy", "1", "Écrire le prénom de l'élève.", 1},
        {"al", "r", "1", "Écrire le nom de l'élève.", 2},
        {"al", "roy", "", "Écrire  le numéro d'une séquence de leçons.", 3},
        {"al", "roy", "40", "Écrire un des numéros ci-dessus.\r\nLa séquence 40 n'existe pas.", 3},
    };
    for (const Cas& k : cas) {
        remplir(k.prenom, k.nom, k.sequence);
        filet.ajouter(Reponse::ok);
        cliquer("Commande3(0)");
        EXPECT_EQ(dernieremessage(), u(k.message)) << k.message;
        EXPECT_EQ(filet.boites().back().icone, Icone::information);
        EXPECT_TRUE(boite(k.focus)->hasFocus()) << k.message;
    }
    // The group's folder exists since the number was validated; what is checked is that no refused
    // card wrote a file into it.
    EXPECT_TRUE(fichiers::lister(*dossierdugroupe(dossiereleves, 5), "*").empty());
    tests::sauverecran(ecran("inscription"), "inscription-fiche-refusee");

    // Corriger leads back to the first name; Annuler leaves without writing the card.
    cliquer("Commande3(1)");
    EXPECT_TRUE(boite(1)->hasFocus());
    cliquer("Commande3(3)");
    EXPECT_EQ(ecran("inscription"), nullptr);
    EXPECT_NE(ecran("Feuille1"), nullptr);
    // Leaving the screen also clears the learner held in the shared state: no sequence (-1) and no
    // first name.
    EXPECT_EQ(g().numsequence, -1);
    EXPECT_TRUE(g().prenomeleve.empty());
    EXPECT_TRUE(fichiers::lister(*dossierdugroupe(dossiereleves, 5), "*").empty());
}

TEST_F(EcranInscription, SequenceZeroIsTakenWithoutASequenceFile)
{
    demarrer();
    // Removed once the program has started and before the registration screen opens, so that the
    // screen works without any sequence to offer.
    fichiers::supprimer(dossier.chemin("SEQUENCE.LEC"));
    ouvrir(0);
    groupe("2");
    remplir("al", "roy", "1");
    filet.ajouter(Reponse::ok);
    // Enter in the sequence box checks the number straight away, without waiting for the
    // registration button. With no file, even sequence 1 does not exist, while 0 needs no record
    // to be accepted.
    entrer(boite(3));
    EXPECT_EQ(dernieremessage(), u("Écrire un des numéros ci-dessus.\r\nLa séquence 1 n'existe pas."));
    remplir("al", "roy", "0");
    // Quitter with a filled card registers it, then leaves.
    cliquer("Commande3(4)");
    EXPECT_EQ(relu(chemin(2, "AL", "ROY")).numsequence, 0);
    EXPECT_NE(ecran("Feuille1"), nullptr);
}

// The loop registers 39 learners: 0 gives AAX, 25 gives ZAX, 26 gives ABX and 38 gives MBX. The
// fortieth goes through the screen, to reach the limit of 40 from the teacher's side.
TEST_F(EcranInscription, TheFortiethLearnerClosesTheGroup)
{
    // First names that differ in their first three letters, so that their files differ.
    for (int i = 0; i < 39; ++i)
        inscrit(3, std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26), 'X'}.c_str(), "Martin");
    ouvrir(0);
    groupe("3");
    EXPECT_EQ(texte("Etiquette1(1)"), u("Fiche d'inscription #40"));
    EXPECT_EQ(texte("Etiquette3"), u("Noms des 39 élèves"));
    EXPECT_EQ(elements("Liste1").size(), 39);
    remplir("zoe", "roy", "1");
    filet.ajouter(Reponse::ok);
    cliquer("Commande3(0)");
    // The message does not refuse the card: the fortieth learner is written first, as the file
    // check below shows, and then the group is closed to further cards.
    EXPECT_EQ(dernieremessage(), u("Le groupe 3 contient 40 utilisateurs.\r\nChoisir un autre groupe."));
    EXPECT_EQ(filet.boites().back().icone, Icone::information);
    EXPECT_TRUE(fichiers::existe(chemin(3, "ZOE", "ROY")));
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_FALSE(c("fiche")->isEnabled());

    filet.ajouter(Reponse::ok);
    groupe("3");
    // The second message has the same text as the first, so only the number of boxes proves that
    // it was shown again.
    EXPECT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(dernieremessage(), u("Le groupe 3 contient 40 utilisateurs.\r\nChoisir un autre groupe."));
    EXPECT_TRUE(bouton("Commande1")->isEnabled());
    EXPECT_FALSE(c("fiche")->isEnabled());
}

TEST_F(EcranInscription, GroupsThatDoNotExistOrAreEmptyAreRefusedOutsideRegistration)
{
    ouvrir(2);
    // No group at all: only Quitter.
    EXPECT_FALSE(bouton("Commande1")->isEnabled());
    // With no group to work on, Enter falls to Quitter.
    EXPECT_TRUE(bouton("Commande2")->isDefault());
    cliquer("Commande2");

    inscrit(4, "Marie", "Dupont");
    fichiers::creerdossier(*dossierdugroupe(dossiereleves, 8));
    dossier.ecrire("eleves/NORV#08/.verrou", "");
    // A write stopped before its rename leaves a whole learner file under a hidden name.
    dossier.ecrire("eleves/NORV#08/.MARCYDUP.EGL.4242-0.tmp", "MARIE\r\nDUPONT\r\n");
    ouvrir(3);
    // Group 8 is listed because its folder exists, although it holds only hidden files. It is
    // refused as empty once chosen, since neither the lock file nor the temporary file counts as a
    // learner.
    EXPECT_EQ(groupes(), "4 8");
    filet.ajouter(Reponse::ok);
    groupe("6");
    EXPECT_EQ(dernieremessage(), u("Écrire le numéro d'un des groupes déjà créés."));
    EXPECT_EQ(filet.boites().back().icone, Icone::avertissement);
    // The refused number is erased, which lets the next groupe() call type 8 into a blank box.
    EXPECT_TRUE(boite(0)->text().isEmpty());
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(dossiereleves, 6)));
    filet.ajouter(Reponse::ok);
    groupe("8");
    EXPECT_EQ(dernieremessage(), u("Le groupe 8 est vide.\r\n\r\nChoisir un autre groupe."));
    EXPECT_TRUE(bouton("Commande1")->isEnabled());
}

TEST_F(EcranInscription, ModifyingALearnerKeepsOrResetsWhatTheChangeRequires)
{
    inscrit(7, "Paul", "Roy");
    inscrit(7, "Marie", "Dupont", 2);
    {
        // Marie has worked.
        Module11 e;
        // The whole card is read before three fields are changed, so that everything else goes
        // back into the file as it was.
        lirefiche(e, chemin(7, "Marie", "Dupont"), false);
        e.rangliste = 2;
        e.tempsaffichage = 1.25;
        e.etatlecons[0] = 'x';
        ecrirefiche(e, chemin(7, "Marie", "Dupont"), {});
    }
    ouvrir(2);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Modifier des inscriptions"));
    EXPECT_TRUE(bouton("Commande4(0)")->isVisible());
    groupe("7");
    // Sorted by last name and not by order of registration: Paul Roy was registered first.
    EXPECT_EQ(elements("Liste2"), (QStringList{"Dupont Marie", "Roy Paul"}));
    EXPECT_EQ(texte("Etiquette4"), u("Choisir un des noms de la liste."));
    EXPECT_TRUE(liste("Liste2")->hasFocus());
    EXPECT_FALSE(bouton("Commande3(0)")->isEnabled());

    filet.ajouter(Reponse::ok);
    cliquer("Commande4(0)");
    EXPECT_TRUE(dernieremessage().startsWith(u("Pour choisir un nom, le pointer avec la souris")));

    choisirligne("Liste2", 0);
    // Enter in the list opens the selected learner's card, as the button Commande4(0) does further
    // down.
    entrer(liste("Liste2"));
    EXPECT_EQ(boite(1)->text(), "Marie");
    EXPECT_EQ(boite(2)->text(), "Dupont");
    EXPECT_EQ(boite(3)->text(), "2");
    EXPECT_TRUE(c<QRadioButton>("Option1(1)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("Option1(2)")->isChecked());
    // While a card is open for modification no other learner can be chosen; the button comes back
    // once the card is recorded.
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());
    EXPECT_TRUE(boite(1)->hasFocus());
    tests::sauverecran(ecran("inscription"), "inscription-modification");

    // Options alone: the run stays.
    c<QRadioButton>("Option1(3)")->setChecked(true);
    cliquer("Commande3(0)");
    Module11 fiche = relu(chemin(7, "Marie", "Dupont"));
    EXPECT_EQ(fiche.avecquilles, 0);
    // The sequence number is still 2, so the place reached in the lessons and the display time of
    // 1.25 are kept.
    EXPECT_EQ(fiche.rangliste, 2);
    EXPECT_EQ(fiche.tempsaffichage, 1.25);
    EXPECT_TRUE(liste("Liste2")->hasFocus());
    EXPECT_FALSE(c("fiche")->isEnabled());

    // Another learner's names are refused, the card shows Marie again.
    choisirligne("Liste2", 0);
    cliquer("Commande4(0)");
    remplir("paul", "roy", "2");
    filet.ajouter(Reponse::ok);
    cliquer("Commande3(0)");
    EXPECT_TRUE(dernieremessage().startsWith(u("Dans ce groupe, un autre élève")));
    EXPECT_EQ(boite(1)->text(), "Marie");
    EXPECT_EQ(boite(2)->text(), "Dupont");
    EXPECT_TRUE(boite(1)->hasFocus());

    // Accents only, and a new sequence: same file, run and display times reset, results kept.
    remplir("marié", "dupônt", "1");
    cliquer("Commande3(0)");
    // Read under the old spelling on purpose: accents do not change the file name, so the new
    // names are found inside the same file.
    fiche = relu(chemin(7, "Marie", "Dupont"));
    EXPECT_EQ(versutf8(fiche.prenomeleve), "MARIÉ");
    EXPECT_EQ(fiche.numsequence, 1);
    EXPECT_EQ(fiche.rangliste, 0);
    // Going from sequence 2 to 1 replaces the lessons, so the place and the display time that
    // belonged to the old ones return to 0. The lesson results, marked 'x' above, are not tied to
    // that change.
    EXPECT_EQ(fiche.tempsaffichage, 0);
    EXPECT_EQ(fiche.listelecons, sansespaces(liresequence(g(), positionsequence(1), largeurenregistrement)));
    EXPECT_EQ(fiche.etatlecons[0], 'x');
    // The two learners' files, beside the group's hidden lock file.
    EXPECT_EQ(fichiers::lister(*dossierdugroupe(dossiereleves, 7), "*").size(), 3u);
    EXPECT_TRUE(fichiers::existe(*dossierdugroupe(dossiereleves, 7) + ".verrou"));
    EXPECT_EQ(elements("Liste2"), (QStringList{u("DUPÔNT MARIÉ"), "Roy Paul"}));

    // A new name: the file follows it and the list stays sorted.
    choisirligne("Liste2", 1);
    cliquer("Commande4(0)");
    remplir("paul", "arsenault", "1");
    cliquer("Commande3(2)");
    // A change of last name from Roy to ARSENAULT changes the file name, so the card must move:
    // the old file may not remain, or Paul would be registered twice.
    EXPECT_FALSE(fichiers::existe(chemin(7, "Paul", "Roy")));
    EXPECT_EQ(relu(chemin(7, "PAUL", "ARSENAULT")).nomeleve, "ARSENAULT");
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_TRUE(elements("Liste2").isEmpty());
}

TEST_F(EcranInscription, ChosenLearnersAreDeletedAfterTheQuestion)
{
    for (const char* prenom : {"Anne", "Bruno", "Chloe"})
        inscrit(7, prenom, "Martin");
    ouvrir(1);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Supprimer des inscriptions"));
    groupe("7");
    EXPECT_EQ(texte("Etiquette3"), u("Liste des inscriptions"));
    EXPECT_EQ(texte("Etiquette4"), u("Choisir une ou plusieurs inscriptions."));
    EXPECT_EQ(elements("Liste3"), (QStringList{"Martin Anne", "Martin Bruno", "Martin Chloe"}));
    EXPECT_FALSE(bouton("Commande3(4)")->isVisible());
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());

    // With nothing selected the button explains how to choose and deletes nothing.
    filet.ajouter(Reponse::ok);
    cliquer("Commande3(0)");
    EXPECT_TRUE(dernieremessage().endsWith(u("déjà choisie, la sélectionner une seconde fois.\r\n\r\n"
                                             "On peut effectuer plusieurs choix.")));

    choisirligne("Liste3", 0);
    choisirligne("Liste3", 2);
    tests::sauverecran(ecran("inscription"), "inscription-suppression");
    filet.ajouter(Reponse::non);
    cliquer("Commande3(0)");
    EXPECT_EQ(dernieremessage(), u("Désirez-vous supprimer les inscriptions sélectionnées?"));
    EXPECT_EQ(filet.boites().back().boutons, Boutons::ouinon);
    // The default answer is checked as well as the text, because it decides what a hasty Enter
    // does.
    EXPECT_EQ(filet.boites().back().pardefaut, Reponse::non) << "Enter does not delete";
    EXPECT_TRUE(fichiers::existe(chemin(7, "Anne", "Martin")));
    EXPECT_TRUE(liste("Liste3")->hasFocus());

    filet.ajouter(Reponse::oui);
    cliquer("Commande3(0)");
    EXPECT_FALSE(fichiers::existe(chemin(7, "Anne", "Martin")));
    EXPECT_FALSE(fichiers::existe(chemin(7, "Chloe", "Martin")));
    EXPECT_TRUE(fichiers::existe(chemin(7, "Bruno", "Martin")));
    // Rows 0 and 2 are deleted in one go and the unselected row 1 stays. Bruno then becomes row 0,
    // which is why the next selection uses that number.
    EXPECT_EQ(elements("Liste3"), QStringList{"Martin Bruno"});

    // The last one deleted, the group is no longer listed and its folder is gone.
    choisirligne("Liste3", 0);
    filet.ajouter(Reponse::oui);
    cliquer("Commande3(0)");
    EXPECT_TRUE(elements("Liste3").isEmpty());
    // The screen stays on the emptied group until the teacher goes back to the group choice; the
    // list of groups is read after that return.
    cliquer("Commande3(2)");
    EXPECT_EQ(groupes(), "");
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(dossiereleves, 7)));
}

TEST_F(EcranInscription, AWholeGroupIsDeletedWithItsFolder)
{
    inscrit(7, "Anne", "Martin");
    inscrit(7, "Bruno", "Martin");
    inscrit(9, "Zoe", "Roy");
    // A file that is not a learner's must not keep the folder from being removed with the group.
    dossier.ecrire("eleves/NORV#07/.cache", "x");
    ouvrir(1);
    EXPECT_EQ(groupes(), "7 9");
    groupe("7");
    filet.ajouter(Reponse::non);
    cliquer("Commande3(1)");
    EXPECT_EQ(dernieremessage(), u("Désirez-vous supprimer toutes les inscriptions de ce groupe?"));
    EXPECT_EQ(filet.boites().back().pardefaut, Reponse::non) << "Enter does not delete";
    EXPECT_EQ(elements("Liste3").size(), 2);
    filet.ajouter(Reponse::oui);
    cliquer("Commande3(1)");
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(dossiereleves, 7)));
    // Deleting a whole group leads straight back to the group choice, with only the other group
    // left in the list.
    EXPECT_EQ(groupes(), "9");
    EXPECT_TRUE(boite(0)->hasFocus());
}

TEST_F(EcranInscription, EveryGroupIsDeletedOnlyAtTheManagersLevel)
{
    inscrit(7, "Anne", "Martin");
    inscrit(12, "Zoe", "Roy");
    demarrer();
    // Set after the start and before the screen opens. To try level 2 the test leaves the screen
    // and opens it again, so the button is judged at opening.
    g().niveauacces = 1;
    ouvrir(1);
    EXPECT_TRUE(bouton("Commande4(0)")->isVisible());
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());
    cliquer("Commande2");

    g().niveauacces = 2;
    ouvrir(1);
    EXPECT_TRUE(bouton("Commande4(0)")->isEnabled());
    tests::sauverecran(ecran("inscription"), "inscription-suppression-groupes");
    filet.ajouter(Reponse::non);
    cliquer("Commande4(0)");
    EXPECT_EQ(dernieremessage(), u("Cette option permet de détruire tous les groupes.\r\n"
                                   "Désirez-vous supprimer toutes les inscriptions de tous les groupes?"));
    EXPECT_EQ(filet.boites().back().pardefaut, Reponse::non) << "Enter does not delete";
    EXPECT_TRUE(boite(0)->hasFocus());
    EXPECT_EQ(groupes(), "7 12");
    // While a group is shown the button is off.
    groupe("7");
    EXPECT_FALSE(bouton("Commande4(0)")->isEnabled());
    // Back to the group choice, where the button for all groups can be used again.
    cliquer("Commande3(2)");

    filet.ajouter(Reponse::oui);
    cliquer("Commande4(0)");
    EXPECT_EQ(groupes(), "");
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(dossiereleves, 12)));
    // With no group left there is nothing to validate, the same state as opening the screen on an
    // empty learners' folder.
    EXPECT_FALSE(bouton("Commande1")->isEnabled());
    tests::sauverecran(ecran("inscription"), "inscription-groupes-supprimes");
}

// The registration screen with the real report: the report walks the learners chosen in the
// list, passing over the others, and hands the teacher back to the list.
TEST_F(EcranInscription, TheReportWalksTheChosenLearnersAndHandsBackToTheList)
{
    for (const char* prenom : {"Anne", "Bruno", "Chloe"})
        inscrit(7, prenom, "Martin");
    ouvrir(3);
    groupe("7");
    choisirligne("Liste3", 0);
    choisirligne("Liste3", 2);
    cliquer("Commande3(0)");
    // The report opens from a button and not from choisir(), so its first tick has to be let
    // through here.
    avancer(1);
    ASSERT_NE(ecran("resultat"), nullptr);
    // The label is looked up again at each call, so the text is the one of the learner shown at
    // that moment.
    const auto nom = [this] { return controle<QLabel>("resultat", "Etiquette2(0)")->text(); };
    EXPECT_EQ(nom(), "Anne  Martin");
    tests::sauverecran(&programme->fenetre(), "inscription-bilan");

    QTest::mouseClick(controle<QPushButton>("resultat", "Commande1(0)"), Qt::LeftButton);
    avancer(1);
    EXPECT_EQ(nom(), "Chloe  Martin") << "Bruno, not chosen, is passed over";
    // Chloe is the last learner chosen, so there is nobody further to go to.
    EXPECT_FALSE(controle<QPushButton>("resultat", "Commande1(0)")->isEnabled());

    QTest::mouseClick(controle<QPushButton>("resultat", "Commande1(3)"), Qt::LeftButton);
    nettoyer();
    EXPECT_EQ(ecran("resultat"), nullptr);
    EXPECT_TRUE(liste("Liste3")->selectedItems().isEmpty());
    EXPECT_TRUE(liste("Liste3")->hasFocus());
}

TEST_F(EcranInscription, TheResultsModeHandsTheChosenLearnersToTheReport)
{
    for (const char* prenom : {"Anne", "Bruno", "Chloe"})
        inscrit(7, prenom, "Martin");
    demarrer();
    doublurebilan();
    ouvrir(3);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Afficher les résultats"));
    EXPECT_FALSE(bouton("Commande4(0)")->isVisible());
    groupe("7");
    EXPECT_EQ(bouton("Commande3(0)")->text(), u("Visualiser les inscriptions &choisies"));
    tests::sauverecran(ecran("inscription"), "inscription-resultats");

    filet.ajouter(Reponse::ok);
    cliquer("Commande3(0)");
    EXPECT_TRUE(bilans.empty());
    EXPECT_TRUE(dernieremessage().startsWith(u("Pour choisir une inscription")));

    choisirligne("Liste3", 0);
    choisirligne("Liste3", 2);
    g().modebilan = 1;
    entrer(liste("Liste3"));
    ASSERT_EQ(bilans.size(), 1u);
    EXPECT_EQ(bilans[0].modebilan, 0);
    // This counter follows the number of learners chosen: 2 here, and 3 below when the whole group
    // is sent.
    EXPECT_EQ(bilans[0].compteur3, 2);
    EXPECT_EQ(bilans[0].compteur4, 2);
    EXPECT_EQ(bilans[0].dernier, 2);
    EXPECT_EQ(bilans[0].choisis, (std::vector<int>{0, 2}));
    // The file list is indexed by row and not by rank among the chosen: Chloe is the second one
    // chosen but sits at index 2.
    EXPECT_EQ(g().listefichiers[2], chemin(7, "Chloe", "Martin"));

    // "Choisir d'autres inscriptions" from the report.
    auto* liste3 = dynamic_cast<ChoixInscriptions*>(ecran("inscription"));
    programme->fenetre().fermerecran(ecrans::resultat);
    liste3->autreschoix();
    EXPECT_FALSE(liste3->choisi(0));
    EXPECT_TRUE(liste("Liste3")->hasFocus());

    cliquer("Commande3(1)");
    ASSERT_EQ(bilans.size(), 2u);
    // Commande3(1) sends the whole group and needs no selection, which autreschoix() has just
    // cleared.
    EXPECT_EQ(bilans[1].choisis, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bilans[1].compteur3, 3);
    // A click on the screen's background closes the report.
    QTest::mouseClick(ecran("inscription"), Qt::LeftButton, {}, QPoint(5, 430));
    nettoyer();
    EXPECT_EQ(ecran("resultat"), nullptr);
    EXPECT_EQ(g().bilanouvert, EtatBilan::ferme);

    liste3->autregroupe();
    EXPECT_TRUE(boite(0)->hasFocus());
    // Back at the group choice there is no list any more, hence -1 and not the 2 of the three
    // learners.
    EXPECT_EQ(liste3->dernier(), -1);
    // This closes the registration screen, so liste3 must not be used after this click.
    cliquer("Commande2");
    EXPECT_NE(ecran("Feuille1"), nullptr);
}

}
}
