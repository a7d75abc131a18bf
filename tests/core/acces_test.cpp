// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/accesgestion.h"
#include "core/mdi1.h"
#include "core/motpasse.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Drives the program's main window as a user would, to check which management entries open a
// screen, ask for a password or refuse. demarrer builds a Programme whose screens only record
// their opening, choisir triggers a menu entry, repondre answers the prompt, and the test then
// reads ouvertures and the message boxes caught by RepondeurScripte. The rules rest on state in g:
// the digits of droitsmenus, the two passwords and niveauacces, the level already granted.
// demarrer has to come before the other helpers; a few tests build a bare Programme instead, to
// see entries without screens, and one checks the rules without a window.
MesureEcran ecran(int largeur, int hauteur)
{
    // Sizes are in twips, 15 to a pixel: 640 x 480 pixels become 9600 x 7200.
    return {largeur * 15.0, hauteur * 15.0, 15.0, 15.0};
}

// Every screen the management menu can open, standing in for the real ones: each records its
// opening with the mode it found, and the identification screen is open, as when a teacher
// comes to the menu.
const char* const ecranspossibles[] = {"Feuille1", "inscription", "parametre", "creerexercice", "sequence",
                                       "motpasse", "Feuille13", "document"};

// The comparison covers all three fields, so a wrong mode or activity fails a test just as a wrong
// screen does.
struct Ouverture {
    std::string ecran;
    int mode;
    int activite;
    bool operator==(const Ouverture&) const = default;
};

// Ordonnanceur is one instance shared by the whole process, so the virtual clock is switched on
// for each test and off again after it.
class Acces : public ::testing::Test {
protected:
    Acces() { Ordonnanceur::instance().horlogevirtuelle(true); }

    ~Acces() override
    {
        // Destroyed by hand, and first: ouvertures is declared after programme and would otherwise
        // go before it, while the screen factories still refer to it.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
    }

    // Each call replaces the program, so a test may call it in a loop, but pointers to widgets of
    // the previous one are then dead. A failed ASSERT in here, in choisir or in repondre leaves
    // only that helper, and the test itself goes on.
    void demarrer(const std::string& droits = std::string(15, '0'), const std::string& enseignant = "",
                  const std::string& gestionnaire = "", const MesureEcran& mesure = ecran(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [] {};
        for (const char* nom : ecranspossibles)
            programme->enregistrerecran(tests::ecrannomme(nom), [this, nom](Programme& p, QWidget* zone) {
                // Mode and activity are read while the screen is being built, so a later change to
                // g does not alter the record.
                ouvertures.push_back({nom, p.g.modegestion, p.g.activite});
                auto* e = new QWidget(zone);
                e->setObjectName(nom);
                e->setGeometry(0, 0, zone->width(), zone->height());
                e->show();
                return e;
            });
        Module11& g = programme->g;
        g.echelle = calculerechelle(mesure).echelle;
        programme->initialiser();
        // Rights and passwords are set after initialiser, so these values stand whatever it puts
        // there.
        g.droitsmenus = droits;
        g.motpasseenseignant = enseignant;
        g.motpassegestionnaire = gestionnaire;
        programme->fenetre().resize(largeurpixels(mesure), hauteurpixels(mesure));
        programme->fenetre().show();
        programme->fenetre().activateWindow();
        // Qt gives keyboard focus only inside an active window, and the prompt tests rely on
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&programme->fenetre()));
        // This opening goes through the recording factories too; the list is cleared below so that
        // it holds only what the test itself opens.
        programme->ouvrirecran(tests::ecrannomme("Feuille1"));
        g.formeactive = ecrans::identification.code();
        ouvertures.clear();
    }

    QAction* entree(const char* nom) { return programme->fenetre().findChild<QAction*>(nom); }

    // Chooses a menu entry as a user can: only an enabled one.
    void choisir(const char* nom)
    {
        QAction* a = entree(nom);
        ASSERT_NE(a, nullptr) << nom;
        ASSERT_TRUE(a->isEnabled()) << nom;
        a->trigger();
    }

    QWidget* invite() { return programme->fenetre().findChild<QWidget*>("motpasrep"); }

    // Types into the prompt and presses one of its buttons.
    void repondre(const QString& frappe, int bouton = 0)
    {
        ASSERT_NE(invite(), nullptr) << "the prompt is open";
        auto* texte1 = invite()->findChild<QLineEdit*>("Texte1");
        // The keys add to what the field already holds, so an empty frappe just presses the
        // button.
        QTest::keyClicks(texte1, frappe);
        QTest::mouseClick(invite()->findChild<QPushButton*>(QString("Commande1(%1)").arg(bouton)), Qt::LeftButton);
        // A widget closed with deleteLater can still be found until the event loop deletes it.
        // Forcing the deletion now lets invite() and ouvert() tell the real state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool ouvert(const char* nom) { return programme->fenetre().ecran(nom) != nullptr; }

    static BoiteMessage inexact()
    {
        return {"Mot de passe inexact", "Message", Icone::avertissement, Boutons::ok};
    }

    std::unique_ptr<Programme> programme;
    std::vector<Ouverture> ouvertures;
};

// chiffre counts from 1 while the string is indexed from 0, hence the chiffre - 1 in the tests.
struct CasEntree {
    const char* entree;
    int chiffre;      // digit of droitsmenus that protects it
    Ouverture ouverture;
};

// The inscription entries differ only by their mode, and the two exercice entries share digit 6
// and differ by activity. gestion(8), gestion(12), exercice(4) and infor(1) follow other rules and
// have their own tests.
const CasEntree entrees[] = {
    {"gestion(0)", 1, {"inscription", 0, 0}}, {"gestion(1)", 2, {"inscription", 2, 0}},
    {"gestion(2)", 3, {"inscription", 1, 0}}, {"gestion(3)", 4, {"inscription", 3, 0}},
    {"gestion(5)", 5, {"parametre", 0, 0}},   {"exercice(0)", 6, {"creerexercice", 0, 0}},
    {"exercice(7)", 6, {"creerexercice", 0, 7}}, {"gestion(7)", 7, {"sequence", 0, 0}},
    {"gestion(10)", 8, {"Feuille13", 1, 0}},  {"gestion(11)", 9, {"Feuille13", 0, 0}},
};

// The entry's own digit is 0 and all the others are 2, so an entry that looked at a neighbour's
// digit would not find its 0.
TEST_F(Acces, EveryEntryOpenItsScreenWithItsModeWhenItsDigitIsZero)
{
    for (const CasEntree& cas : entrees) {
        SCOPED_TRACE(cas.entree);
        RepondeurScripte aucunmessage;
        demarrer("222222222222222");
        programme->g.droitsmenus[cas.chiffre - 1] = '0';
        choisir(cas.entree);
        EXPECT_EQ(invite(), nullptr);
        EXPECT_EQ(ouvertures, std::vector<Ouverture>{cas.ouverture});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ouvert("Feuille1"));
        EXPECT_TRUE(ouvert(cas.ouverture.ecran.c_str()));
        const MDI1& f = programme->fenetre();
        for (QMenu* m : {f.menus().couleur, f.menus().lecons, f.menus().quitte, f.menus().gestionnaire})
            EXPECT_FALSE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
        for (QAction* a : {f.menus().bilan, f.menus().aide, f.menus().infor[1]})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(f.menus().infor[0]->isEnabled()) << "the publisher stays reachable";
        EXPECT_TRUE(aucunmessage.boites().empty());
    }
}

// The reverse of the previous test: one digit is 1 and the others are 0, so the prompt can come
// only from the entry's own digit. The opening has to wait for the answer.
TEST_F(Acces, EachDigitAsksForItsLevelOnlyForItsEntry)
{
    for (const CasEntree& cas : entrees) {
        SCOPED_TRACE(cas.entree);
        demarrer(std::string(15, '0'), "PROF", "CHEF");
        programme->g.droitsmenus[cas.chiffre - 1] = '1';
        choisir(cas.entree);
        ASSERT_NE(invite(), nullptr);
        EXPECT_FALSE(programme->fenetre().menuBar()->isEnabled()) << "the prompt keeps the menus away";
        EXPECT_TRUE(ouvertures.empty());
        repondre("PROF");
        EXPECT_EQ(ouvertures, std::vector<Ouverture>{cas.ouverture});
        EXPECT_TRUE(programme->fenetre().menuBar()->isEnabled());
    }
}

// A correct password can still be too weak: PROF grants level 1 and gestion(0) asks for 2. The
// level is kept although the entry is refused, which is why gestion(1), at 1, then opens without a
// prompt.
TEST_F(Acces, ATeacherIsRefusedAManagerEntryButKeepsTeacherEntries)
{
    demarrer("211000000000000", "PROF", "CHEF");
    RepondeurScripte repondeur{Reponse::ok};
    choisir("gestion(0)");
    repondre("PROF");
    EXPECT_EQ(programme->g.niveauacces, 1);
    const BoiteMessage gestionnaire{QString::fromUtf8("Ce menu demande le mot de passe du gestionnaire."), "Message",
                                    Icone::avertissement, Boutons::ok};
    EXPECT_EQ(repondeur.boites(), std::vector<BoiteMessage>{gestionnaire});
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_TRUE(ouvert("Feuille1")) << "a refusal leaves the current screen in place";
    EXPECT_TRUE(programme->fenetre().menus().gestionnaire->menuAction()->isEnabled());

    choisir("gestion(1)");
    EXPECT_EQ(invite(), nullptr) << "the teacher level is already granted";
    EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{"inscription", 2, 0}}));
}

// The first nine digits alternate between 2 and 1, so level 2 is shown to cover both kinds of
// entry.
TEST_F(Acces, AManagerPassesEveryEntryWithoutPromptUntilRestart)
{
    demarrer("212121212000000", "PROF", "CHEF");
    choisir("gestion(0)");
    repondre("CHEF");
    EXPECT_EQ(programme->g.niveauacces, 2);
    for (const CasEntree& cas : entrees) {
        SCOPED_TRACE(cas.entree);
        // Makes the window ready for the next choice: several rows open the same screen, and
        // opening one disables menus, while choisir accepts only an enabled entry.
        programme->fenetre().fermerecran(tests::ecrannomme(cas.ouverture.ecran.c_str()));
        programme->fenetre().activermenus(true);
        programme->fenetre().activerquitte(true);
        choisir(cas.entree);
        EXPECT_EQ(invite(), nullptr);
        EXPECT_EQ(ouvertures.back(), cas.ouverture);
    }
    programme->fenetre().activerquitte(true);
    choisir("quitter(0)");
    EXPECT_EQ(programme->g.niveauacces, 0);
    choisir("gestion(0)");
    EXPECT_NE(invite(), nullptr) << "a restart forgets the level granted";
}

// The digits are all 0, yet a password is asked for as soon as one exists. With both set, only the
// manager's opens the screen, so PROF is refused beside CHEF; alone, the teacher's is enough.
TEST_F(Acces, ThePasswordsScreenNeedsTheStrongestPasswordThatExists)
{
    struct Cas {
        const char* enseignant;
        const char* gestionnaire;
        const char* frappe; // nullptr: no prompt expected
        bool ouvre;
    };
    const Cas cas[] = {
        {"", "", nullptr, true},      {"PROF", "", "PROF", true},  {"PROF", "", "AUTRE", false},
        {"PROF", "CHEF", "PROF", false}, {"PROF", "CHEF", "CHEF", true}, {"", "CHEF", "CHEF", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.enseignant) + "/" + c.gestionnaire + "/" + (c.frappe ? c.frappe : "-"));
        demarrer("000000000000000", c.enseignant, c.gestionnaire);
        RepondeurScripte repondeur;
        if (!c.ouvre)
            repondeur.ajouter(Reponse::ok);
        choisir("gestion(8)");
        if (c.frappe)
            repondre(c.frappe);
        else
            EXPECT_EQ(invite(), nullptr);
        EXPECT_EQ(ouvert("motpasse"), c.ouvre);
        EXPECT_EQ(repondeur.boites().size(), c.ouvre ? 0u : 1u);
    }
}

TEST_F(Acces, CancelEmptyOrWrongTextIsRefused)
{
    struct Cas {
        const char* frappe;
        int bouton;
    };
    // Button 1 cancels, and is refused even with the right password typed. PRO and PROFS show that
    // neither the beginning of the password nor a longer text matches.
    for (const Cas& c : {Cas{"PROF", 1}, Cas{"", 0}, Cas{"PRO", 0}, Cas{"PROFS", 0}}) {
        SCOPED_TRACE(std::string(c.frappe) + " " + std::to_string(c.bouton));
        demarrer("100000000000000", "PROF", "CHEF");
        RepondeurScripte repondeur{Reponse::ok};
        choisir("gestion(0)");
        repondre(c.frappe, c.bouton);
        EXPECT_EQ(programme->g.niveauacces, 0);
        EXPECT_EQ(repondeur.boites(), std::vector<BoiteMessage>{inexact()});
        EXPECT_EQ(invite(), nullptr);
        EXPECT_TRUE(ouvertures.empty());
    }
}

TEST_F(Acces, TheKeyboardAnswersThePrompt)
{
    demarrer("100000000000000", "PROF", "CHEF");
    choisir("gestion(0)");
    auto* texte1 = invite()->findChild<QLineEdit*>("Texte1");
    EXPECT_TRUE(texte1->hasFocus());
    for (const char* suivant : {"Commande1(0)", "Commande1(1)", "Texte1"}) {
        // The key goes to whichever widget has the focus, so the loop follows the whole circle:
        // field, OK, cancel, field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), suivant) << "Tab stays inside the prompt";
    }
    QTest::keyClicks(texte1, "prof");
    QTest::keyClick(texte1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{"inscription", 0, 0}})) << "Enter is the OK button";

    demarrer("100000000000000", "PROF", "CHEF");
    RepondeurScripte repondeur{Reponse::ok};
    choisir("gestion(0)");
    // demarrer has built a new program, so the earlier pointer no longer leads to a widget.
    texte1 = invite()->findChild<QLineEdit*>("Texte1");
    QTest::keyClicks(texte1, "PROF");
    QTest::keyClick(texte1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(repondeur.boites(), std::vector<BoiteMessage>{inexact()}) << "Escape is the cancel button";
    EXPECT_TRUE(ouvertures.empty());
}

TEST_F(Acces, ThePromptTakesOnlyPasswordCharactersInUpperCase)
{
    demarrer("100000000000000", "PROF:\\7", "CHEF");
    choisir("gestion(0)");
    auto* texte1 = invite()->findChild<QLineEdit*>("Texte1");
    EXPECT_EQ(texte1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(texte1->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, texte1), '*');
    QTest::keyClicks(texte1, "pr of-");
    QTest::sendKeyEvent(QTest::Click, texte1, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClicks(texte1, ":\\7");
    EXPECT_EQ(texte1->text(), "PROF:\\7");
    QTest::keyClick(texte1, Qt::Key_Backspace);
    EXPECT_EQ(texte1->text(), "PROF:\\");
    // Six characters are left, so 7ABCDE fills the twelve places and FGHIJK is dropped.
    QTest::keyClicks(texte1, "7abcdefghijk");
    EXPECT_EQ(texte1->text(), "PROF:\\7ABCDE") << "at most 12 characters";
    // The field is emptied first because repondre would add to the text.
    texte1->selectAll();
    QTest::keyClick(texte1, Qt::Key_Backspace);
    repondre("prof:\\7");
    EXPECT_EQ(programme->g.niveauacces, 1);
    EXPECT_EQ(ouvertures.size(), 1u);
}

// One text matches both levels and the higher has to win, otherwise neither password could open an
// entry whose digit is 2.
TEST_F(Acces, EqualPasswordsGrantTheManagerLevel)
{
    demarrer("200000000000000", "MEME", "MEME");
    choisir("gestion(0)");
    repondre("meme");
    EXPECT_EQ(programme->g.niveauacces, 2);
    EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{"inscription", 0, 0}}));
}

// After its notice the entry returns to the identification, which is built again. demarrer had
// cleared the list, so this opening is the only one recorded.
TEST_F(Acces, ActivityEHasNoEditorOnlyANotice)
{
    demarrer();
    RepondeurScripte repondeur{Reponse::ok};
    choisir("exercice(4)");
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0],
              (BoiteMessage{QString::fromUtf8(
                                "Les 115 leçons de l'activité «LES QUILLES» utilisent le dernier mot des phrases "
                                "des activités «LA FORTERESSE» et «LE PÊCHEUR» ainsi que les affirmations de "
                                "l'activité «LE TABLEAU».\r\n\r\nLes changements apportés à ces dernières activités "
                                "modifieront les mots et les phrases présentés dans «LES QUILLES». "),
                            "Message", Icone::avertissement, Boutons::ok}));
    EXPECT_EQ(ouvertures, (std::vector<Ouverture>{{"Feuille1", 23, 0}})) << "only the identification comes back";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ouvert("Feuille1"));
}

// No screen is registered at first. exercice(4) only shows a notice and needs no editor, so it is
// enabled from the start; the others become enabled on registration, with no restart.
TEST_F(Acces, ActivityEStaysReachableWithoutTheLessonEditor)
{
    programme = std::make_unique<Programme>(ecran(640, 480));
    programme->initialiser();
    const Menus& m = programme->fenetre().menus();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m.exercice[i]->isEnabled(), i == 4) << i;
    programme->enregistrerecran(tests::ecrannomme("creerexercice"), [](Programme&, QWidget*) { return nullptr; });
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(m.exercice[i]->isEnabled()) << i;
}

// The rights are all 2 and a learner is loaded, so a prompt, an opening or a forgotten learner
// would show that this entry was treated like the others.
TEST_F(Acces, TheImportEntryOnlyExplains)
{
    demarrer("222222222222222", "PROF", "CHEF");
    programme->g.fichiereleve = "/eleves/NORV#01/X";
    programme->g.enregistrer = -1;
    RepondeurScripte repondeur{Reponse::ok};
    choisir("gestion(12)");
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0],
              (BoiteMessage{QString::fromUtf8(
                                "Pour ajouter des questionnaires, vous devez fermer NORVA, copier les fichiers à "
                                "importer dans le dossier où vous avez installé NORVA et redémarrer le logiciel."
                                "\r\n\r\nSi vous désirez importer des questionnaires de PAGINOTE, copiez, dans le "
                                "dossier de NORVA, tous les fichiers se terminant par l'extension .TXT ou .QST "
                                "ainsi que ceux commençant par LIVRES.\r\n\r\nSi vous importez les fichiers d'un "
                                "autre utilisateur de NORVA-LIVRES, vous copiez, dans le dossier de NORVA, les "
                                "fichiers commençant par ROVIVIZA."),
                            "Message", Icone::avertissement, Boutons::ok}));
    EXPECT_EQ(invite(), nullptr) << "no password asked";
    EXPECT_TRUE(ouvertures.empty());
    EXPECT_EQ(programme->g.enregistrer, -1) << "the learner is kept";
}

// The learner is saved and dropped as soon as the entry is chosen, before the password is
// answered. A wrong password does not cause a second save.
TEST_F(Acces, TheLearnerIsSavedThenForgottenBeforeManagement)
{
    demarrer("100000000000000", "PROF", "");
    std::vector<std::string> ecrits;
    // Takes the place of the function that writes the record, so the test notes the path and
    // writes nothing itself.
    programme->ecrirefiche = [&](Module11&, const std::string& chemin, const auto&) { ecrits.push_back(chemin); };
    programme->g.fichiereleve = "/eleves/NORV#01/DUPONT";
    programme->g.enregistrer = -1;
    RepondeurScripte repondeur{Reponse::ok};
    choisir("gestion(0)");
    EXPECT_EQ(ecrits, std::vector<std::string>{"/eleves/NORV#01/DUPONT"});
    EXPECT_TRUE(programme->g.fichiereleve.empty());
    EXPECT_EQ(programme->g.enregistrer, 0);
    repondre("FAUX");
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(ecrits.size(), 1u);
}

// Unlike the passwords screen, either password is enough here, and the prompt comes although all
// the digits are 0. In the last row an empty answer is refused even though the manager has no
// password.
TEST_F(Acces, TheGuideOpensForAnyGrantedLevel)
{
    struct Cas {
        const char* enseignant;
        const char* gestionnaire;
        int niveau;         // already granted
        const char* frappe; // nullptr: no prompt expected
        bool ouvre;
    };
    const Cas cas[] = {
        {"", "", 0, nullptr, true},         {"PROF", "CHEF", 0, "PROF", true}, {"PROF", "CHEF", 0, "CHEF", true},
        {"PROF", "CHEF", 0, "NON", false},  {"PROF", "CHEF", 1, nullptr, true}, {"PROF", "", 0, "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.enseignant) + "/" + c.gestionnaire + "/" + std::to_string(c.niveau));
        demarrer("000000000000000", c.enseignant, c.gestionnaire);
        programme->g.niveauacces = c.niveau;
        RepondeurScripte repondeur;
        if (!c.ouvre)
            repondeur.ajouter(Reponse::ok);
        choisir("infor(1)");
        if (c.frappe)
            repondre(c.frappe);
        else
            EXPECT_EQ(invite(), nullptr);
        const std::vector<Ouverture> attendues =
            c.ouvre ? std::vector<Ouverture>{{"document", 99, 0}} : std::vector<Ouverture>{};
        EXPECT_EQ(ouvertures, attendues);
    }
}

TEST_F(Acces, EntriesWhoseScreenIsMissingStayDisabled)
{
    programme = std::make_unique<Programme>(ecran(640, 480));
    programme->initialiser();
    MDI1& f = programme->fenetre();
    const Menus& m = f.menus();
    for (int i : {0, 1, 2, 3, 5, 7, 8, 10, 11})
        EXPECT_FALSE(m.gestion[i]->isEnabled()) << i;
    EXPECT_TRUE(m.gestion[12]->isEnabled());
    EXPECT_TRUE(m.gestion[6]->isEnabled()) << "the submenu holds activity E's notice";
    EXPECT_FALSE(m.infor[1]->isEnabled());
    // An entry needs both a request and its screen. Asking now leaves bilan disabled, but the
    // request is remembered and takes effect below, when resultat is registered.
    f.activerbilan(true);
    f.activerguide(true);
    EXPECT_FALSE(m.bilan->isEnabled());
    EXPECT_FALSE(m.infor[1]->isEnabled());

    for (const char* nom : {"inscription", "resultat", "document"})
        programme->enregistrerecran(tests::ecrannomme(nom), [](Programme&, QWidget*) { return nullptr; });
    for (int i : {0, 1, 2, 3})
        EXPECT_TRUE(m.gestion[i]->isEnabled()) << i;
    EXPECT_TRUE(m.bilan->isEnabled()) << "asked for and now available";
    EXPECT_TRUE(m.infor[1]->isEnabled());
    f.activerbilan(false);
    EXPECT_FALSE(m.bilan->isEnabled());
}

TEST(ReglesAcces, DigitsLevelsAndPasswords)
{
    Module11 g;
    // Positions count from 1. A character that is not a digit, or a position past the end, counts
    // as 0.
    g.droitsmenus = "0120x";
    EXPECT_EQ(chiffredroit(g, 1), 0);
    EXPECT_EQ(chiffredroit(g, 2), 1);
    EXPECT_EQ(chiffredroit(g, 3), 2);
    EXPECT_EQ(chiffredroit(g, 5), 0) << "not a digit";
    EXPECT_EQ(chiffredroit(g, 6), 0) << "missing";
    g.motpasseenseignant = "A";
    g.motpassegestionnaire = "B";
    EXPECT_EQ(niveauaccorde(g, "A"), 1);
    EXPECT_EQ(niveauaccorde(g, "B"), 2);
    EXPECT_EQ(niveauaccorde(g, "a"), 0) << "compared exactly";
    EXPECT_EQ(niveauaccorde(g, ""), 0);
    g.motpasseenseignant = "";
    EXPECT_EQ(niveauaccorde(g, ""), 0) << "an empty text never matches an empty password";
    // A password is needed when the level asked for is above the level granted: 2 against 1, but
    // not 1 against 1.
    g.niveauacces = 1;
    EXPECT_FALSE(motpasserequis(g, 1));
    EXPECT_TRUE(motpasserequis(g, 2));
    EXPECT_FALSE(motpasserequis(g, 0));
    g.niveauacces = 2;
    EXPECT_FALSE(motpasserequis(g, 1));
}

TEST_F(Acces, PromptPictures)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
        demarrer("100000000000000", "PROF", "", ecran(largeur, hauteur));
        // Closed, and its deletion forced, so that the identification screen does not appear in
        // the saved picture.
        programme->fenetre().fermerecran(tests::ecrannomme("Feuille1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        choisir("gestion(0)");
        QTest::keyClicks(invite()->findChild<QLineEdit*>("Texte1"), "prof");
        const double e = programme->g.echelle;
        const QRect cadre = invite()->findChild<QFrame*>("cadre")->geometry();
        // The place is set in twips: 2265 / 15 = 151 and 1620 / 15 = 108 pixels, then multiplied
        // by the scale and rounded.
        EXPECT_EQ(cadre.topLeft(), QPoint(qRound(151 * e), qRound(108 * e))) << "x 2265, y 1620 twips";
        EXPECT_EQ(invite()->geometry(), programme->fenetre().zoneecrans()->rect());
        tests::sauverecran(&programme->fenetre(), QString("motpasrep-%1x%2").arg(largeur).arg(hauteur));
        // The password was typed before the picture was taken, so this only presses OK.
        repondre("");
        EXPECT_EQ(ouvertures.size(), 1u);
    }
}

}
}
