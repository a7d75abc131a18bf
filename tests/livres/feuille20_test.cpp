// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille20.h"

#include "core/echelle.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/ecrans.h"
#include "platform/cp1252.h"
#include "platform/imprimanteenregistreuse.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace norva {
namespace {

// Plays a learner's whole visit to the book questionnaire: code, title, appreciation, questions,
// result, then a possible retry or certificate. The fixture builds a small bank in a temporary
// folder, starts the program on a given screen size, and offers helpers that click and type as a
// learner would. What the screen shows is checked against the learner's file and the bank's
// statistics, both read back from disk. Message boxes are answered by scripted repliers, which
// must exist before the action that raises the box. Two further tests lay out a question with a
// fake text measure, without any window.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// Text kept in the learner's file and the bank is in code page 1252, one byte per character, so a
// padded title with accents keeps its length. Screen texts go through u instead.
std::string t(const char8_t* utf8) { return cp1252(utf8); }

// Design pixels on a screen of scale e, halves going to the even neighbour.
int px(double valeur, double e) { return static_cast<int>(std::nearbyint(valeur * e)); }

// The school's screen, and a large one.
const std::pair<int, int> tailles[] = {{640, 480}, {1920, 1080}};

// Sizes are given in twips, at 15 to the pixel: 640 by 480 becomes 9600 by 7200.
MesureEcran ecran(int largeur, int hauteur) { return {largeur * 15.0, hauteur * 15.0, 15, 15}; }

// What a learner points in a column: the right answer, a wrong one, "Aucune de ces réponses",
// or nothing.
enum class Choix { juste, faux, aucune, rien };
using Reponses = std::pair<Choix, Choix>;
// Right in both columns earns 5 points for a question. Right in the first alone earns 3, in the
// second alone 1, and in neither 0.
constexpr Reponses parfait{Choix::juste, Choix::juste};
constexpr Reponses nul{Choix::faux, Choix::faux};

std::string entree(const std::string& code, const std::string& titre, int resultat)
{
    // One entry takes 54 characters: 8 for the code, 45 for the title and one for the result,
    // shifted by 33 so that it is a printable character. A result of 17 gives character 50, the
    // digit 2.
    return ajuster(code, 8) + ajuster(titre, 45) + static_cast<char>(33 + resultat);
}

// Item k of a book: its right answer starts with "Bonne", the wrong ones with "Faux".
std::string item(const std::string& code, int k)
{
    const std::string n = std::to_string(k);
    return "Question " + n + " du livre " + code + " ?\\Bonne " + n + "\\Faux " + n + " a\\Faux " + n + " b\\Faux "
        + n + " c";
}

// The program in a fresh program folder holding a small questionnaire bank, with the learner
// MARIE DUPONT of group 7 registered for books only, and the learner's and the questionnaire's
// screens. The main window is shown at the size of the screen under test.
class Questionnaire20 : public ::testing::Test {
protected:
    // The current folder is noted here, before the body changes it, so that the destructor can go
    // back to it.
    Questionnaire20() : anciendossier_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        std::filesystem::create_directories(dossier.chemin("eleves/NORV#07"));
        // With the virtual clock, scheduled work does not wait for real time.
        Ordonnanceur::instance().horlogevirtuelle(true);
        // The bank is written through this Module11, so its folder must be set before
        // construirebanque runs.
        banque.dossierlogiciel = dossier.chemin();
        construirebanque();
    }

    ~Questionnaire20() override
    {
        // The program goes first, while the scheduler it uses is still under the test's control;
        // what it left scheduled is then dropped and the real clock comes back.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        // This body runs before the members are destroyed, so the process has left the temporary
        // folder by the time dossier goes.
        QDir::setCurrent(anciendossier_);
    }

    void construirebanque()
    {
        // Starting from no index brings the reader and point counts back to zero, which lets a
        // test call this again between two passes.
        std::filesystem::remove(dossier.chemin("index.liv"));
        livre(0, "ABC12", "Le petit chaperon rouge", 5);
        livre(1, "LOUP", "Le loup et les sept chevreaux", 7);
        livre(2, "QUATRE", "Quatre saisons", 4);
        livre(3, "TROIS", "Les trois petits cochons", 3);
        // Number 4 is skipped. DEUX has two usable items, too few for a questionnaire; ABC12 has
        // just the five that a series asks, and LOUP has two more than that.
        livre(5, "DEUX", "Deux questions seulement", 2);
    }

    // A questionnaire with `nbitems` usable items (and an unusable one after them).
    void livre(int numero, const std::string& code, const std::string& titre, int nbitems)
    {
        const std::string index = enregistrementindex(code, titre, 2, 5);
        std::string fiche = fichevide();
        // The questionnaire's own record begins with the same bytes as its index record, so both
        // must be written from the one string.
        fiche.replace(0, index.size(), index);
        for (int k = 1; k <= nbitems; ++k)
            placeritem(fiche, k, item(code, k));
        // Two answers do not make a usable item. If this one were counted, TROIS would ask four
        // questions and the tests on its score would fail.
        placeritem(fiche, nbitems + 1, "Incomplete?\\Oui\\Non");
        ecrireindex(banque, numero, index);
        ecrirefichequestion(banque, numero, fiche);
        ASSERT_EQ(banque.codeerreur, 0);
    }

    // Reads the index again at each call, so it shows what the program wrote and not what the
    // fixture remembers.
    Entete statistiques(int numero) { return lireentete(lireindex(banque, numero)); }

    void demarrer(const MesureEcran& mesure = ecran(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        // Replaces the action that ends the program, so a screen that asks for it does not end the
        // test run.
        programme->terminer = [] {};
        // Both sets of screens are registered before initialiser: the visits start from and return
        // to Feuille1, and go through feuille20.
        enregistrerecranseleve(*programme);
        enregistrerecranslivres(*programme);
        programme->initialiser();
        const Echelle e = calculerechelle(mesure);
        Module11& g = programme->g;
        g.echelle = e.echelle;
        g.rapportpoints = e.rapportpoints;
        g.dossiereleves = dossier.chemin("eleves/");
        // These settings follow initialiser so that they are the ones in force. With them a book
        // needs 10 out of 25, a failed book may be retried, and the fifth book makes a certificate
        // due. Some tests change one of them before calling ouvrir.
        g.criterelivre = 1;
        g.reprisepermise = 0;
        g.certificatfrequence = 0;
        programme->fenetre().resize(static_cast<int>(mesure.largeurtwips / 15),
                                    static_cast<int>(mesure.hauteurtwips / 15));
        programme->fenetre().show();
    }

    // The learner as Feuille1 leaves him once his file is read.
    void identifie()
    {
        // Sets who the learner is, but leaves his counts, codes read, retry and certificate as
        // they are in g. Within one program a second call therefore keeps the earlier results, and
        // a test that needs other values sets them afterwards.
        Module11& g = programme->g;
        g.prenomeleve = "MARIE";
        g.nomeleve = "DUPONT";
        g.numsequence = 0;
        g.dossiergroupe = dossier.chemin("eleves/NORV#07/");
        // Comes after the names and the group's folder, from which the learner's file gets its
        // path. fiche reads that path.
        nomfiche(g);
        g.enregistrer = -1;
        g.choixmotslivres = 1;
    }

    void ouvrir()
    {
        programme->ouvrirecran(tests::ecrannomme("feuille20"));
        nettoyer();
    }

    // Screens close with a deferred deletion, which waits for an event loop that a test body does
    // not return to. Without this call a closed screen would still be found by name.
    static void nettoyer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget* feuille20() const { return programme->fenetre().ecran("feuille20"); }
    QWidget* feuille1() const { return programme->fenetre().ecran("Feuille1"); }

    template <typename T = QWidget>
    T* controle(const QString& nom) const
    {
        // Gives null once the screen is closed, so a test checks feuille20 before using a control
        // after a step that may close it.
        QWidget* e = feuille20();
        return e ? e->findChild<T*>(nom) : nullptr;
    }
    QLabel* etiquette(const QString& nom) const { return controle<QLabel>(nom); }
    // Index 0 is the heading or the question and 1 to 5 the choices. At the appreciation step the
    // five phrases take 0 to 4.
    QLabel* etiquette4(int i) const { return etiquette(QString("Etiquette4(%1)").arg(i)); }
    QPushButton* continuer() const { return controle<QPushButton>("Commande1(0)"); }
    QPushButton* quitter() const { return controle<QPushButton>("Commande1(1)"); }
    QLineEdit* code() const { return controle<QLineEdit>("Texte1"); }
    QRadioButton* option(int colonne, int i) const
    {
        // Object names are matched with their case: the first column is option1 with a small o,
        // the second Option2 with a capital.
        return controle<QRadioButton>(QString(colonne == 0 ? "option1(%1)" : "Option2(%1)").arg(i));
    }

    Module11 fiche() const
    {
        // An empty Module11 is filled from the file, so a value that is merely in the program's
        // memory cannot make a check pass.
        Module11 lu;
        lirefiche(lu, programme->g.fichiereleve, false);
        EXPECT_EQ(lu.codeerreur, 0);
        return lu;
    }

    void frapper(QWidget* w, const QString& texte) const
    {
        // Each event carries its character as text, which lets a test type letters outside ASCII,
        // such as é.
        for (QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }

    // Types a code and presses Enter.
    void taper(const QString& texte) const
    {
        // A refused code may still be in the box; the new one would be added after it.
        code()->clear();
        frapper(code(), texte);
        QTest::keyClick(code(), Qt::Key_Return);
        nettoyer();
    }

    // Clicks the phrase i (0 for "EXCELLENT") and goes on.
    void apprecier(int i) const
    {
        // Clicks the phrase and not its button, then checks that the button of the same index got
        // the point. At this step the two share their numbering.
        QTest::mouseClick(etiquette4(i), Qt::LeftButton);
        EXPECT_TRUE(option(0, i)->isChecked());
        QTest::mouseClick(continuer(), Qt::LeftButton);
    }

    // The choices on screen, top to bottom: 1-based places of the right answer, a wrong one and
    // "Aucune de ces réponses".
    int place(Choix choix) const
    {
        // The choices come shuffled, so they are found by their text. For a wrong answer, the
        // first one from the top is taken.
        for (int i = 1; i <= 5; ++i) {
            QLabel* l = etiquette4(i);
            // isHidden looks at the label's own state, whereas isVisible would also depend on the
            // windows around it.
            if (l->isHidden())
                continue;
            const QString texte = l->text();
            if ((choix == Choix::juste && texte.startsWith("Bonne"))
                || (choix == Choix::faux && texte.startsWith("Faux"))
                || (choix == Choix::aucune && texte == u("Aucune de ces réponses")))
                return i;
        }
        // This failure does not stop the test; returning 1 keeps the index valid, since pointer
        // subtracts 1 from it to get the button.
        ADD_FAILURE() << "no such choice on screen";
        return 1;
    }

    void pointer(int colonne, Choix choix) const
    {
        if (choix == Choix::rien)
            return;
        QRadioButton* o = option(colonne, place(choix) - 1);
        QTest::mouseClick(o, Qt::LeftButton, {}, o->rect().center());
        EXPECT_TRUE(o->isChecked());
    }

    void repondre(Reponses r) const
    {
        pointer(0, r.first);
        pointer(1, r.second);
        QTest::mouseClick(continuer(), Qt::LeftButton);
        // The last answer may close the screen, as when the statistics cannot be written, so
        // pending deletions are carried out here.
        nettoyer();
    }

    // The question shown, as "Question k du livre CODE ?".
    QString question() const { return etiquette4(0)->text(); }

    // Answers every question with the same choices.
    void repondretout(Reponses r) const
    {
        // The order of the conditions matters: once the screen is closed, continuer gives null and
        // etapequestions has no label to read. Otherwise the loop ends at the result, where the
        // label no longer starts with "Question".
        while (feuille20() && continuer()->isVisible() && etapequestions())
            repondre(r);
    }

    // Needs feuille20 to be open. The label is empty or holds another text outside the questions.
    bool etapequestions() const { return etiquette(QString("Etiquette5"))->text().startsWith("Question"); }

    // Code, title confirmed, appreciation: the first question is on screen.
    void choisir(const QString& livre, int phrase = 0)
    {
        // Placed before taper because the title box opens and is answered during that call. It
        // goes at the end of the function, so later boxes reach the caller's replier or filet.
        RepondeurScripte titre{Reponse::oui};
        taper(livre);
        ASSERT_EQ(titre.boites().size(), 1u);
        apprecier(phrase);
    }

    // Any box a test does not expect is answered and reported instead of waiting for a user.
    RepondeurScripte filet;
    tests::DossierTemp dossier;
    Module11 banque;
    std::unique_ptr<Programme> programme;

private:
    QString anciendossier_;
};

TEST_F(Questionnaire20, LivresFromTheIdentificationToTheLibrary)
{
    // Both sizes run in the same fixture, so each pass rewrites the learner's file and ends by
    // dropping the program and rebuilding the bank.
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        {
            Module11 e;
            e.prenomeleve = "MARIE";
            e.nomeleve = "DUPONT";
            e.numsequence = 0;
            e.nblivres = 4;
            e.nbquestionnaires = 5;
            // Five codes for four books: A5 was answered but not placed. The fifth book is
            // therefore still to come, although the new questionnaire is the sixth.
            e.codeslus = ajuster("A1", 8) + ajuster("A2", 8) + ajuster("A3", 8) + ajuster("A4", 8) + ajuster("A5", 8);
            // The newest book stands first, which is also the order the greeting lists them in.
            e.dernierslivres = entree("A4", t(u8"Le chat botté"), 20) + entree("A3", "Pinocchio", 17)
                + entree("A2", "Les trois ours", 25) + entree("A1", "Blanche-Neige", 12);
            ecrirefiche(e, dossier.chemin("eleves/NORV#07/") + nomfichiereleve("MARIE", "DUPONT"), nullptr);
        }
        demarrer(ecran(largeur, hauteur));
        const double e = programme->g.echelle;

        // Identification: LIVRES, then the card.
        programme->ouvrirecran(tests::ecrannomme("Feuille1"));
        auto* f1 = feuille1();
        ASSERT_NE(f1, nullptr);
        QTest::mouseClick(f1->findChild<QPushButton*>("Commande3(1)"), Qt::LeftButton);
        // Typed in small letters; the greeting and the file's name hold MARIE and DUPONT in
        // capitals.
        const char* champs[3] = {"7", "marie", "dupont"};
        for (int i = 0; i < 3; ++i) {
            auto* champ = f1->findChild<QLineEdit*>(QString("élève(%1)").arg(i));
            frapper(champ, champs[i]);
            QTest::keyClick(champ, Qt::Key_Return);
        }
        QTest::keyClick(f1->findChild<QPushButton*>("Commande1"), Qt::Key_Return);
        nettoyer();
        ASSERT_NE(feuille20(), nullptr);
        EXPECT_EQ(feuille1(), nullptr);
        EXPECT_EQ(programme->g.formeactive, 20);
        EXPECT_EQ(feuille20()->windowTitle(), "Norva-livres");
        EXPECT_EQ(feuille20()->size(), QSize(qRound(640 * e), qRound(480 * e)));
        // While a learner answers, the menus that lead elsewhere are disabled.
        const Menus& menus = programme->fenetre().menus();
        EXPECT_FALSE(menus.gestionnaire->menuAction()->isEnabled());
        EXPECT_FALSE(menus.lecons->menuAction()->isEnabled());
        EXPECT_FALSE(menus.infor[1]->isEnabled());
        EXPECT_FALSE(menus.bilan->isEnabled());
        EXPECT_FALSE(menus.couleur->menuAction()->isEnabled());
        EXPECT_FALSE(menus.aide->isEnabled());

        // The code step.
        EXPECT_EQ(
            etiquette("Etiquette1")->text().toStdString(),
            std::string(
                "Bonjour MARIE !\r\n\r\nDepuis que tu me demandes de vérifier tes lectures, tu as réussi le "
                "questionnaire de\r\n 4 livres.\r\n\r\nVoici les résultats que tu as obtenus au questionnaire des 4 "
                "derniers livres :\r\nLe chat botté (20/25)\r\nPinocchio (17/25)\r\nLes trois ours (25/25)\r\n"
                "Blanche-Neige (12/25)\r\n"));
        EXPECT_EQ(etiquette4(0)->text().toStdString(),
                  std::string("Écris le code du livre que tu viens de lire;\r\npuis, appuie sur le bouton "
                              "« Continuer »."));
        EXPECT_EQ(etiquette4(1)->text().toStdString(), std::string("Code du livre :"));
        EXPECT_TRUE(code()->isVisible());
        EXPECT_TRUE(continuer()->isVisible());
        EXPECT_TRUE(quitter()->isVisible());
        EXPECT_TRUE(controle("Forme1")->isVisible());
        EXPECT_EQ(programme->fenetre().focusWidget(), code());
        frapper(code(), "abc12");
        EXPECT_EQ(code()->text(), "ABC12");
        tests::sauverecran(feuille20(), "feuille20-code-" + taille);

        // The title.
        RepondeurScripte titre{Reponse::oui};
        QTest::keyClick(code(), Qt::Key_Return);
        ASSERT_EQ(titre.boites().size(), 1u);
        EXPECT_EQ(titre.boites()[0],
                  (BoiteMessage{u("Le titre de ton livre est-il ... ?\r\n\r\nLe petit chaperon rouge"), "Message",
                                Icone::question, Boutons::ouinon}));

        // The appreciation.
        EXPECT_FALSE(code()->isVisible());
        EXPECT_FALSE(quitter()->isVisible());
        EXPECT_EQ(etiquette("Etiquette1")->text().toStdString(),
                  std::string("Donne ton appréciation du livre que tu viens de lire.\r\nAvec la "
                              "souris, clique sur la phrase qui convient le mieux à ce livre."));
        const char* phrases[5] = {
            "Ce livre est EXCELLENT.\r\nC'est l'un des meilleurs livres que j'ai lus.",
            "Ce livre est TRÈS BON.\r\nJe l'ai trouvé intéressant du début à la fin.",
            "Ce livre est BON.\r\nJ'ai aimé ce livre, mais certaines pages manquaient d'intérêt.",
            "Ce livre est PEU INTÉRESSANT.\r\nDans l'ensemble, j'ai trouvé ce livre un peu ennuyeux.",
            "Ce livre est TRÈS PEU INTÉRESSANT.\r\nJe n'ai pas du tout aimé ce livre."};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(etiquette4(i)->text().toStdString(), std::string(phrases[i]));
            // The phrases are 55 design pixels apart and 50 high. The third starts at 210, which
            // at a scale of 2.25 is 472.5 and goes to the even 472; qRound would give 473.
            EXPECT_EQ(etiquette4(i)->geometry(), QRect(px(90, e), px(100 + 55 * i, e), px(500, e), px(50, e)));
            EXPECT_TRUE(option(0, i)->isVisible());
            EXPECT_FALSE(option(0, i)->isChecked());
        }
        EXPECT_TRUE(continuer()->isDefault());
        tests::sauverecran(feuille20(), "feuille20-appreciation-" + taille);
        apprecier(1);

        // Five different questions, all answered right with both choices.
        std::set<QString> posees;
        for (int q = 1; q <= 5; ++q) {
            SCOPED_TRACE(q);
            ASSERT_EQ(etiquette("Etiquette5")->text(), QString("Question %1").arg(q));
            posees.insert(question());
            EXPECT_EQ(etiquette4(5)->text().toStdString(), std::string("Aucune de ces réponses")) << "always last";
            EXPECT_EQ(etiquette("Etiquette3(0)")->text(), "Premier choix");
            EXPECT_EQ(etiquette("Etiquette3(1)")->text().toStdString(), std::string("Deuxième choix"));
            EXPECT_FALSE(option(0, 0)->isChecked());
            tests::sauverecran(feuille20(), QString("feuille20-question%1-%2").arg(q).arg(taille));
            repondre(parfait);
        }
        EXPECT_EQ(posees.size(), 5u);

        // The result.
        EXPECT_EQ(
            etiquette("Etiquette2")->text().toStdString(),
            std::string(
                "Fantastique!  Super!\r\n\r\nTu as bien répondu à toutes les questions.\r\n\r\nTu as obtenu "
                "25 sur 25.\r\n\r\nJe place ce livre dans ta bibliothèque personnelle.\r\n\r\nJusqu'à présent, tu as "
                "lu 5 livres."));
        EXPECT_TRUE(quitter()->isVisible());
        EXPECT_TRUE(quitter()->isDefault());
        EXPECT_EQ(programme->fenetre().focusWidget(), quitter());
        EXPECT_FALSE(continuer()->isVisible());
        EXPECT_EQ(static_cast<Feuille20*>(feuille20())->resultatlivre(), 25);
        tests::sauverecran(feuille20(), "feuille20-resultat-" + taille);

        // Written at once: the library and the bank's statistics.
        const Module11 lu = fiche();
        // Read before Quitter is pressed: the result must be on disk as soon as it is shown.
        EXPECT_EQ(lu.nblivres, 5);
        EXPECT_EQ(lu.nbquestionnaires, 6);
        // The five earlier codes fill 40 characters and the new one is added at the end, while in
        // the list of last books the new entry of 54 characters goes to the front.
        EXPECT_EQ(lu.codeslus.substr(40), ajuster("ABC12", 8));
        EXPECT_EQ(lu.dernierslivres.substr(0, 54), entree("ABC12", "Le petit chaperon rouge", 25));
        EXPECT_EQ(lu.certificatdu, -1) << "the fifth book";
        EXPECT_EQ(lu.reprise, "");
        const Entete stats = statistiques(0);
        EXPECT_EQ(stats.lecteurs, 1);
        // The appreciation gives 5 points for the first phrase down to 1 for the fifth; the second
        // phrase, index 1, gives 4.
        EXPECT_EQ(stats.points, 4) << "TRÈS BON";

        // Leaving: the certificate is offered, refused, and stays due.
        RepondeurScripte certificat{Reponse::non};
        QTest::keyClick(quitter(), Qt::Key_Return);
        nettoyer();
        ASSERT_EQ(certificat.boites().size(), 1u);
        EXPECT_EQ(certificat.boites()[0].texte,
                  u("Jusqu'à présent, tu as réussi le questionnaire de 5 livres.\r\n\r\nDésires-tu imprimer ton "
                    "certificat?"));
        EXPECT_EQ(feuille20(), nullptr);
        ASSERT_NE(feuille1(), nullptr);
        EXPECT_TRUE(feuille1()->findChild<QWidget*>("Image1")->isVisible()) << "the choice panel again";
        EXPECT_EQ(programme->g.choixmotslivres, -1);
        EXPECT_EQ(programme->g.enregistrer, 0);
        // A certificate refused on leaving stays due, at -1. One refused at the start of a visit
        // is cleared, as a later test shows.
        EXPECT_EQ(fiche().certificatdu, -1);

        programme.reset();
        construirebanque();
    }
}

TEST_F(Questionnaire20, ResultsOutOfTwentyFiveForFiveFourAndThreeItems)
{
    struct Cas {
        const char* livre;
        std::vector<Reponses> reponses;
        // Points are scaled to 25 and the remainder is dropped. 13 points out of 15 give 325 div
        // 15, which is 21, though the exact value is 21.67.
        int resultat;
    };
    const Reponses premierseul{Choix::juste, Choix::faux};
    const Reponses secondseul{Choix::faux, Choix::juste};
    const Reponses aucune{Choix::aucune, Choix::aucune};
    const Cas cas[] = {
        // 5 + 3 + 1 + 0 + 5 points of 25.
        {"ABC12", {parfait, premierseul, secondseul, aucune, parfait}, 14},
        // 13 points of 20: (13 x 25) div 20.
        {"QUATRE", {parfait, parfait, premierseul, nul}, 16},
        // 13 points of 15.
        {"TROIS", {parfait, parfait, premierseul}, 21},
        {"TROIS", {parfait, parfait, parfait}, 25},
        {"LOUP", {nul, nul, nul, nul, secondseul}, 1},
    };
    demarrer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.livre);
        identifie();
        // TROIS comes twice, and a code already read would be refused at the code step.
        programme->g.codeslus.clear();
        ouvrir();
        choisir(c.livre);
        std::set<QString> posees;
        for (const Reponses& r : c.reponses) {
            ASSERT_NE(feuille20(), nullptr);
            ASSERT_TRUE(etapequestions());
            posees.insert(question());
            repondre(r);
        }
        EXPECT_EQ(posees.size(), c.reponses.size()) << "never the same question twice";
        // LOUP has seven items yet stops after five answers, while TROIS stops after its three.
        EXPECT_FALSE(etapequestions()) << "as many questions as items, five at most";
        EXPECT_EQ(static_cast<Feuille20*>(feuille20())->resultatlivre(), c.resultat);
        EXPECT_TRUE(etiquette("Etiquette2")->text().contains(QString("Tu as obtenu %1 sur 25.").arg(c.resultat)));
        // The last case fails with 1 out of 25 and brings the retry question, which Non declines.
        // The four cases before it place at most four books, one short of a certificate.
        RepondeurScripte fin{Reponse::non, Reponse::non};
        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();
    }
}

TEST_F(Questionnaire20, CriterionFortyPercentPlacesTenNotNine)
{
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        identifie();
        ouvrir();
        // 5 + 5: ten.
        choisir("ABC12");
        repondre(parfait);
        // 10 is 40 percent of 25, the lowest result that places a book.
        repondre(parfait);
        repondretout(nul);
        EXPECT_EQ(
            etiquette("Etiquette2")->text().toStdString(),
            std::string("Ton résultat est faible.\r\n\r\nVa chercher un autre livre et montre-moi que tu peux faire "
                        "mieux.\r\n"
                        "\r\nTu as obtenu 10 sur 25.\r\n\r\nJe place ce livre dans ta bibliothèque personnelle."));
        EXPECT_EQ(fiche().nblivres, 1);
        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();

        // 5 + 3 + 1: nine.
        ouvrir();
        choisir("LOUP");
        repondre(parfait);
        repondre({Choix::juste, Choix::aucune});
        // "Aucune de ces réponses" earns nothing here, so these two questions bring 3 and 1 point,
        // and with the first 5 the total stops at 9.
        repondre({Choix::aucune, Choix::juste});
        repondretout(nul);
        EXPECT_EQ(
            etiquette("Etiquette2")->text().toStdString(),
            std::string(
                "Ton résultat est insuffisant.\r\n\r\nQuand tu lis, sois attentif; ne te laisse pas distraire.\r\n\r\n"
                "Tu as obtenu 9 sur 25.\r\n\r\nComme ton résultat est inférieur à 10,\r\nje ne place pas ce livre "
                "dans ta bibliothèque personnelle."));
        tests::sauverecran(feuille20(), QString("feuille20-resultat-echec-%1").arg(largeur));
        const Module11 lu = fiche();
        EXPECT_EQ(lu.nblivres, 1);
        EXPECT_EQ(lu.nbquestionnaires, 2);
        // The code of a failed book joins the codes read all the same; what gives the learner
        // another attempt is the retry kept beside it.
        EXPECT_EQ(lu.codeslus, ajuster("ABC12", 8) + ajuster("LOUP", 8));
        // The retry holds the code on 8 characters, the title on 45, and from position 53 the
        // questionnaire's number after a space.
        EXPECT_EQ(lu.reprise.substr(0, 8), ajuster("LOUP", 8));
        EXPECT_EQ(lu.reprise.substr(53), " 1");
        EXPECT_EQ(statistiques(1).lecteurs, 0) << "a book not placed has no new reader";
        // demarrer builds the new program before it assigns it, so without this reset two programs
        // would exist at once. The new one starts with empty counts; LOUP still has no reader,
        // since it was failed.
        programme.reset();
    }
}

TEST_F(Questionnaire20, CriterionZeroPlacesEveryBookWithoutSayingSo)
{
    demarrer();
    identifie();
    // -1 sets the criterion to zero: a result of 0 places the book, and the sentence about the
    // library is left out.
    programme->g.criterelivre = -1;
    ouvrir();
    choisir("LOUP", 4);
    repondretout(nul);
    EXPECT_EQ(
        etiquette("Etiquette2")->text().toStdString(),
        std::string("On dirait que tu as répondu au hasard.\r\n\r\nJ'ai l'impression que tu n'as pas vraiment lu ce "
                    "livre.\r\n\r\nTu as obtenu 0 sur 25."));
    EXPECT_EQ(fiche().nblivres, 1);
    EXPECT_EQ(statistiques(1).lecteurs, 1);
    // The fifth phrase, index 4, gives 1 point. It counts because the book was placed.
    EXPECT_EQ(statistiques(1).points, 1) << "TRÈS PEU INTÉRESSANT";
}

TEST_F(Questionnaire20, AFailedRetryLeavesNoThirdAttempt)
{
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        identifie();
        ouvrir();
        choisir("LOUP", 2);
        // 5 points: a first result of 5.
        repondre(parfait);
        repondretout(nul);

        // Leaving after a failure offers a second series, with Annuler.
        RepondeurScripte reprise{Reponse::oui};
        QTest::mouseClick(quitter(), Qt::LeftButton);
        ASSERT_EQ(reprise.boites().size(), 1u);
        EXPECT_EQ(
            reprise.boites()[0],
            (BoiteMessage{u("Tu n'as pas réussi le questionnaire du livre\r\n«Le loup et les sept chevreaux».\r\n\r\n"
                            "Désires-tu te reprendre en répondant à une deuxième série de questions sur ce livre?\r\n"
                            "\r\nSi tu désires répondre au questionnaire plus tard ou une autre journée, appuie sur "
                            "le bouton «Annuler»."),
                          "Message", Icone::question, Boutons::ouinonannuler}));
        ASSERT_TRUE(etapequestions()) << "no appreciation step on a retry";
        EXPECT_EQ(etiquette("Etiquette5")->text(), "Question 1");
        tests::sauverecran(feuille20(), QString("feuille20-reprise-%1").arg(largeur));
        repondretout(nul);
        EXPECT_TRUE(etiquette("Etiquette2")->text().contains("Tu as obtenu 0 sur 25."))
            << "the retry is scored alone";
        EXPECT_EQ(fiche().reprise, "");
        // The retry belongs to the same questionnaire and does not raise the count.
        EXPECT_EQ(fiche().nbquestionnaires, 1);

        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();
        EXPECT_EQ(reprise.boites().size(), 1u) << "no third attempt";
        EXPECT_NE(feuille1(), nullptr);
        programme.reset();
    }
}

TEST_F(Questionnaire20, ARetryThatPassesPlacesTheBookWithTheFirstAppreciation)
{
    demarrer();
    identifie();
    ouvrir();
    choisir("LOUP", 0);
    repondretout(nul);
    RepondeurScripte reprise{Reponse::oui};
    QTest::mouseClick(quitter(), Qt::LeftButton);
    repondretout(parfait);
    // The first failure recorded no appreciation. The 5 points checked below come from the phrase
    // clicked before it, kept through the retry.
    EXPECT_TRUE(etiquette("Etiquette2")->text().contains("Tu as obtenu 25 sur 25."));
    EXPECT_EQ(fiche().nblivres, 1);
    EXPECT_EQ(fiche().reprise, "");
    EXPECT_EQ(statistiques(1).points, 5);
}

TEST_F(Questionnaire20, CancelKeepsTheRetryForTheNextVisit)
{
    demarrer();
    identifie();
    ouvrir();
    choisir("LOUP");
    repondretout(nul);
    {
        RepondeurScripte plustard{Reponse::annuler};
        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();
    }
    EXPECT_NE(feuille1(), nullptr);
    // Kept in a local string because passing the retry clears it from the file, and the last part
    // of the test needs it again.
    const std::string reprise = fiche().reprise;
    EXPECT_EQ(reprise.substr(0, 8), ajuster("LOUP", 8));

    // Next visit: asked at once, Oui and Non only; the questions start without the code.
    identifie();
    // Stands in for reading the learner's file at identification, which this test does not go
    // through.
    programme->g.reprise = reprise;
    RepondeurScripte oui{Reponse::oui};
    ouvrir();
    ASSERT_EQ(oui.boites().size(), 1u);
    // Annuler is offered when the learner has just failed, to put the retry off. At the start of a
    // visit he can accept it or give it up.
    EXPECT_EQ(oui.boites()[0].boutons, Boutons::ouinon);
    EXPECT_EQ(
        oui.boites()[0].texte,
        u("Tu n'as pas réussi le questionnaire du livre\r\n«Le loup et les sept chevreaux».\r\n\r\nDésires-tu te "
          "reprendre en répondant à une deuxième série de questions sur ce livre?"));
    ASSERT_TRUE(etapequestions());
    EXPECT_FALSE(code()->isVisible());
    EXPECT_TRUE(question().endsWith("du livre LOUP ?"));
    repondretout(parfait);
    EXPECT_EQ(fiche().nblivres, 1);
    EXPECT_EQ(statistiques(1).lecteurs, 1);
    EXPECT_EQ(statistiques(1).points, 0) << "no appreciation was given in this visit";

    // Non at the opening forgets the retry.
    QTest::mouseClick(quitter(), Qt::LeftButton);
    nettoyer();
    identifie();
    programme->g.reprise = reprise;
    RepondeurScripte non{Reponse::non};
    ouvrir();
    EXPECT_EQ(programme->g.reprise, "");
    EXPECT_TRUE(code()->isVisible());
    EXPECT_TRUE(quitter()->isVisible());
}

TEST_F(Questionnaire20, WithoutRetriesNoRetryQuestionIsAsked)
{
    demarrer();
    identifie();
    // 1 forbids retries. The failure must then leave nothing in the file, or the next visit would
    // find a retry to offer.
    programme->g.reprisepermise = 1;
    ouvrir();
    choisir("LOUP");
    repondretout(nul);
    QTest::mouseClick(quitter(), Qt::LeftButton);
    nettoyer();
    EXPECT_NE(feuille1(), nullptr);
    EXPECT_EQ(fiche().reprise, "");

    identifie();
    // Builds the same kind of retry record by hand from LOUP's index record and number, as if it
    // had been left while retries were allowed.
    programme->g.reprise = livrechoisi(lireindex(banque, 1), 1);
    ouvrir();
    EXPECT_EQ(programme->g.reprise, "") << "a retry left from before is not offered either";
    EXPECT_TRUE(code()->isVisible());
}

TEST_F(Questionnaire20, TheCertificateComesBackAtTheNextVisitAndIsClearedThere)
{
    demarrer();
    identifie();
    // One short of five, so the book placed in this visit makes the certificate due.
    programme->g.nblivres = 4;
    ouvrir();
    choisir("ABC12");
    repondretout(parfait);
    EXPECT_EQ(programme->g.certificatdu, -1);
    {
        RepondeurScripte non{Reponse::non};
        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();
    }
    EXPECT_EQ(fiche().certificatdu, -1);

    // Next visit: asked first; printed on Oui, and cleared.
    identifie();
    // Brings back the certificate due, the count of books and the last books from the file, as a
    // real visit would. The printed lines depend on them.
    lirefiche(programme->g, programme->g.fichiereleve, false);
    // Must exist before ouvrir, because the certificate is offered and printed while the screen
    // opens.
    ImprimanteEnregistreuse imprimante;
    RepondeurScripte oui{Reponse::oui};
    ouvrir();
    ASSERT_EQ(oui.boites().size(), 1u);
    EXPECT_EQ(oui.boites()[0].texte,
              u("Jusqu'à présent, tu as réussi le questionnaire de 5 livres.\r\n\r\nDésires-tu "
                "imprimer ton certificat?"));
    EXPECT_EQ(fiche().certificatdu, 0);
    const std::vector<QString> textes = imprimante.textes();
    EXPECT_NE(std::find(textes.begin(), textes.end(), "MARIE DUPONT"), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), "- Le petit chaperon rouge (25/25)"), textes.end());
    EXPECT_EQ(etiquette("Etiquette5")->text(), "") << "the printing notice is gone";
    EXPECT_TRUE(code()->isVisible());

    // "Non" at the opening clears it as well.
    QTest::mouseClick(quitter(), Qt::LeftButton);
    nettoyer();
    identifie();
    // Printing has just cleared the certificate, so it is made due again to try the other answer.
    programme->g.certificatdu = -1;
    RepondeurScripte non{Reponse::non};
    ouvrir();
    EXPECT_EQ(non.boites().size(), 1u);
    EXPECT_EQ(fiche().certificatdu, 0);
}

TEST_F(Questionnaire20, WithoutAPrinterTheCertificateIsAPdfTheTeacherIsToldOf)
{
    demarrer();
    identifie();
    Module11& g = programme->g;
    g.nblivres = 10;
    g.certificatdu = -1;
    // Without a recording printer in this test the certificate goes to a file. The first reply
    // accepts it and the second closes the message that names the file.
    RepondeurScripte reponses{Reponse::oui, Reponse::ok};
    ouvrir();
    ASSERT_EQ(reponses.boites().size(), 2u);
    const QString pdf =
        QString::fromStdString(dossier.chemin("eleves/Certificats/")) + "Certificat de MARIE DUPONT - 10 livres.pdf";
    EXPECT_EQ(reponses.boites()[1],
              (BoiteMessage{u("Il n'y a pas d'imprimante branchée à cet ordinateur.\r\nTon certificat est enregistré "
                              "dans le fichier :\r\n\r\n")
                                + QDir::toNativeSeparators(pdf)
                                + u("\r\n\r\nMontre ce message à ton enseignant ou à ton enseignante, qui pourra "
                                    "l'imprimer."),
                            "Message", Icone::information, Boutons::ok}));
    EXPECT_TRUE(QFile::exists(pdf));
    // A saved file counts as delivered, unlike the failed printing in the next test, which leaves
    // the certificate due.
    EXPECT_EQ(g.certificatdu, 0);
}

TEST_F(Questionnaire20, ACertificateThatCouldNotBePrintedIsOfferedAgain)
{
    demarrer();
    identifie();
    programme->g.nblivres = 10;
    programme->g.certificatdu = -1;
    ImprimanteEnregistreuse imprimante;
    // Makes the printer break down once the printing has begun, so the failure is met on the way
    // and not when the printer is looked for.
    imprimante.panneapres(3);
    RepondeurScripte reponses{Reponse::oui, Reponse::ok};
    ouvrir();
    ASSERT_EQ(reponses.boites().size(), 2u);
    EXPECT_EQ(reponses.boites()[1].texte,
              u("L'impression de ton certificat n'a pas réussi.\r\n\r\nAvertis ton "
                "professeur : ton certificat te sera offert de nouveau la prochaine fois."));
    EXPECT_EQ(fiche().certificatdu, -1);
    EXPECT_TRUE(code()->isVisible());
}

TEST_F(Questionnaire20, TheCodeStep)
{
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        identifie();
        programme->g.codeslus = ajuster("ABC12", 8);
        ouvrir();
        EXPECT_EQ(etiquette("Etiquette1")->text().left(35), u("Bienvenue au logiciel NORVA-LIVRES."));

        // The accented letter, the hyphen, the space and the semicolon are dropped, and a becomes
        // A: eight characters typed, four kept.
        frapper(code(), u("é-a b1;Z"));
        EXPECT_EQ(code()->text(), "AB1Z") << "letters become capitals; other characters are refused";
        QTest::keyClick(code(), Qt::Key_Backspace);
        EXPECT_EQ(code()->text(), "AB1");

        struct Cas {
            const char* tape;
            const char* message;
        };
        // abc1 is the beginning of ABC12, so it would be found if codes were compared by their
        // first characters instead of in full.
        const Cas cas[] = {
            {"", "Écris le code de ton livre."},
            {"abc12", "Tu as déjà lu le livre dont le code est «ABC12»."},
            {"zzz", "Le code « ZZZ » n'existe pas.\r\n\r\nVérifie le code de ton livre."},
            {"abc1", "Le code « ABC1 » n'existe pas.\r\n\r\nVérifie le code de ton livre."},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.tape);
            RepondeurScripte r{Reponse::ok};
            taper(c.tape);
            ASSERT_EQ(r.boites().size(), 1u);
            EXPECT_EQ(r.boites()[0].texte, u(c.message));
            EXPECT_TRUE(code()->isVisible()) << "the learner stays at the code step";
            EXPECT_TRUE(quitter()->isVisible());
        }

        // Not the right title: check the code.
        RepondeurScripte non{Reponse::non};
        // The code exists, but the learner says that the title is not his book's, so he goes back
        // to the code with a note and no further box.
        taper("loup");
        EXPECT_EQ(etiquette4(2)->text().toStdString(), std::string("Vérifie le code de ton livre."));
        EXPECT_EQ(etiquette4(2)->font().pointSizeF(), 14 * programme->g.echelle);
        EXPECT_TRUE(code()->isVisible());
        EXPECT_EQ(programme->fenetre().focusWidget(), code());
        tests::sauverecran(feuille20(), QString("feuille20-verifie-code-%1").arg(largeur));

        // Quitter at the code step: nothing asked, back to the identification.
        QTest::mouseClick(quitter(), Qt::LeftButton);
        nettoyer();
        EXPECT_NE(feuille1(), nullptr);
        programme.reset();
    }
}

TEST_F(Questionnaire20, TheAppreciationMustBeGiven)
{
    demarrer();
    identifie();
    ouvrir();
    RepondeurScripte titre{Reponse::oui};
    taper("LOUP");
    RepondeurScripte r{Reponse::ok};
    QTest::mouseClick(continuer(), Qt::LeftButton);
    ASSERT_EQ(r.boites().size(), 1u);
    EXPECT_EQ(r.boites()[0].texte, "Clique sur une des phrases.");
    EXPECT_FALSE(etapequestions());
    // Here the button itself is clicked, where apprecier clicks the phrase. Index 3 is the fourth
    // phrase, worth 5 - 3 = 2 points.
    QTest::mouseClick(option(0, 3), Qt::LeftButton, {}, option(0, 3)->rect().center());
    QTest::keyClick(feuille20(), Qt::Key_Return);
    EXPECT_TRUE(etapequestions()) << "Enter presses the default button";
    repondretout(parfait);
    EXPECT_EQ(statistiques(1).points, 2) << "PEU INTÉRESSANT";
}

TEST_F(Questionnaire20, BothChoicesAreAskedFor)
{
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        identifie();
        ouvrir();
        choisir("ABC12");
        // With both columns empty the first is asked for. The request appears in a label and not
        // in a box, and the question stays the same until each column has its point.
        QTest::mouseClick(continuer(), Qt::LeftButton);
        EXPECT_EQ(etiquette("Etiquette2")->text().toStdString(),
                  std::string("Place un point dans la colonne « Premier choix »."));
        pointer(0, Choix::juste);
        QTest::mouseClick(continuer(), Qt::LeftButton);
        EXPECT_EQ(etiquette("Etiquette2")->text().toStdString(),
                  std::string("Place un point dans la colonne « Deuxième choix »."));
        EXPECT_EQ(etiquette("Etiquette5")->text(), "Question 1");
        tests::sauverecran(feuille20(), QString("feuille20-deuxieme-choix-%1").arg(largeur));
        pointer(1, Choix::juste);
        QTest::mouseClick(continuer(), Qt::LeftButton);
        EXPECT_EQ(etiquette("Etiquette5")->text(), "Question 2");
        EXPECT_EQ(etiquette("Etiquette2")->text(), "");
        EXPECT_FALSE(option(0, 0)->isChecked() || option(0, 1)->isChecked() || option(0, 2)->isChecked()
                     || option(0, 3)->isChecked() || option(0, 4)->isChecked())
            << "both columns start empty";
        programme.reset();
    }
}

TEST_F(Questionnaire20, TheQuestionLayout)
{
    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        const double e = programme->g.echelle;
        identifie();
        ouvrir();
        choisir("ABC12");
        EXPECT_DOUBLE_EQ(etiquette4(0)->font().pointSizeF(), 12 * e);
        EXPECT_TRUE(etiquette4(0)->font().bold());
        EXPECT_DOUBLE_EQ(etiquette4(1)->font().pointSizeF(), 12 * e);
        EXPECT_EQ(etiquette4(0)->y(), px(98, e));
        EXPECT_NEAR(etiquette4(0)->geometry().center().x(), 320 * e, 1);
        auto* premier = controle("Image1(0)");
        auto* second = controle("Image1(1)");
        int largeurreponses = 0;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(etiquette4(i)->x(), etiquette4(1)->x()) << "a common left edge";
            largeurreponses = std::max(largeurreponses, etiquette4(i)->width());
            // The buttons are children of their column's frame and the answers of the screen, so
            // the frame's position is added before the two are compared.
            const QRect bouton = option(0, i - 1)->geometry().translated(premier->pos());
            EXPECT_GE(bouton.center().y(), etiquette4(i)->y()) << i;
            EXPECT_LE(bouton.center().y(), etiquette4(i)->geometry().bottom()) << i;
            EXPECT_EQ(option(1, i - 1)->y(), option(0, i - 1)->y());
        }
        // Half the widest answer is added as a real number, to keep the half pixel of an odd
        // width.
        EXPECT_NEAR(etiquette4(1)->x() + largeurreponses / 2.0, 320 * e, 1) << "the widest answer is centred";
        EXPECT_LE(etiquette4(5)->geometry().bottom(), px(400, e));
        // The column is set 40 to the left of the answers, and 16 further out because they are
        // narrower than 450.
        EXPECT_EQ(premier->x(), etiquette4(1)->x() - px(40, e) - px(16, e)) << "narrow answers";
        EXPECT_EQ(second->x(), etiquette4(1)->x() + largeurreponses + px(8, e) + px(16, e));
        EXPECT_TRUE(controle("Ligne1(3)")->isVisible());
        EXPECT_FALSE(controle("Ligne1(4)")->isVisible());
        EXPECT_FALSE(option(0, 5)->isVisible()) << "the clearing button is never seen";
        EXPECT_TRUE(controle("Forme1")->geometry().contains(second->geometry()));
        EXPECT_TRUE(continuer()->isDefault());
        programme.reset();
    }
}

// Texts measured as a fixed number of pixels per character and lines of 1.6 points.
TailleTexte mesurefixe(const std::string& texte, double points, int largeurmax, double e)
{
    const int ligne = static_cast<int>(std::lround(points * 1.6 * e));
    const double largeur = texte.size() * points * 0.6 * e;
    if (largeur <= largeurmax)
        return {static_cast<int>(largeur), ligne, ligne};
    // A wrapped text takes the whole width allowed. 70 characters at 12 points need 504 pixels,
    // more than an answer may have, and give two lines, 38 high.
    const int lignes = static_cast<int>(std::ceil(largeur / largeurmax));
    return {largeurmax, lignes * ligne, ligne};
}

QuestionMelangee questionde(std::size_t question, std::size_t reponse)
{
    QuestionMelangee q;
    q.question = std::string(question, 'q');
    // The four answers lose 3 characters each in turn, so the first is the widest and no two are
    // equal. reponse must be at least 9, since the subtraction is unsigned.
    for (int i = 0; i < 4; ++i)
        q.choix.push_back(std::string(reponse - i * 3, 'r'));
    q.choix.push_back("Aucune de ces reponses");
    return q;
}

TEST(Disposition, ShrinksFromTwelveToTenToEightPoints)
{
    struct Cas {
        const char* nom;
        std::size_t question, reponse;
        double points;
        bool deborde; // still ends below the limit
    };
    // At 12 points a line holds 57 characters of answer and 77 of question.
    const Cas cas[] = {
        {"short texts", 20, 40, 12, false},
        {"two lines each at 12 points", 150, 100, 10, false},
        {"too many lines at 10 points", 300, 120, 8, false},
        {"too long even at 8 points", 600, 300, 8, true},
    };
    for (double e : {1.0, 2.25}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " at " + std::to_string(e));
            std::vector<double> essais;
            const DispositionQuestion d =
                disposerquestion(questionde(c.question, c.reponse), e,
                                 [&](int, const std::string& texte, double points, int largeurmax) {
                                     // Notes each size in the order it is tried. The screen's
                                     // labels keep the last font measured, so the last attempt
                                     // must be the size kept.
                                     essais.push_back(points);
                                     return mesurefixe(texte, points, largeurmax, e);
                                 });
            EXPECT_EQ(d.points, c.points);
            EXPECT_EQ(essais.back(), c.points) << "the texts are left measured at the size kept";
            // Where 8 points are still too many, the layout keeps 8 and runs past 400 instead of
            // shrinking further.
            EXPECT_EQ(d.etiquettes.back().bas() > px(400, e), c.deborde);
        }
    }
}

TEST(Disposition, StacksCentresAndFramesTheChoices)
{
    for (double e : {1.0, 2.25}) {
        SCOPED_TRACE(e);
        const auto mesure = [e](int, const std::string& texte, double points, int largeurmax) {
            return mesurefixe(texte, points, largeurmax, e);
        };
        // Answers narrower than 450: the columns stand 16 further out. A long answer wraps so
        // that the frame stays on the screen.
        const DispositionQuestion etroite = disposerquestion(questionde(30, 50), e, mesure);
        const DispositionQuestion large = disposerquestion(questionde(30, 70), e, mesure);
        for (const DispositionQuestion* d : {&etroite, &large}) {
            const std::vector<Cadre>& l = d->etiquettes;
            // The question and its five choices, in the order they are stacked.
            ASSERT_EQ(l.size(), 6u);
            EXPECT_EQ(l[0].y, px(98, e));
            EXPECT_NEAR(l[0].x + l[0].largeur / 2.0, 320 * e, 1);
            EXPECT_EQ(l[1].y, l[0].bas() + px(44, e));
            int largeur = 0;
            for (int i = 1; i < 6; ++i) {
                EXPECT_EQ(l[i].x, l[1].x);
                if (i > 1) {
                    EXPECT_EQ(l[i].y, l[i - 1].bas() + px(16, e));
                }
                largeur = std::max(largeur, l[i].largeur);
            }
            EXPECT_NEAR(l[1].x + largeur / 2.0, 320 * e, 1);
            // Worked out from the widest choice, so the expected columns follow the text and are
            // not fixed for each layout.
            const int dehors = largeur < px(450, e) ? px(16, e) : 0;
            EXPECT_EQ(d->colonnes[0].x, l[1].x - px(40, e) - dehors);
            EXPECT_EQ(d->colonnes[1].x, l[1].x + largeur + px(8, e) + dehors);
            for (const Cadre& colonne : d->colonnes) {
                EXPECT_EQ(colonne.largeur, px(32, e));
                EXPECT_EQ(colonne.y, l[1].y - px(2, e));
                EXPECT_EQ(colonne.bas(), l[5].bas() + px(5, e));
            }
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(d->titres[c].y, d->colonnes[c].y - px(32, e));
            ASSERT_EQ(d->boutons.size(), 5u);
            ASSERT_EQ(d->lignes.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                // Line i runs between choices i + 1 and i + 2, across the whole width from the
                // outer edge of one column to that of the other.
                EXPECT_GT(d->lignes[i].y, l[i + 1].bas());
                EXPECT_LT(d->lignes[i].y, l[i + 2].y);
                EXPECT_EQ(d->lignes[i].x, d->colonnes[0].x);
                EXPECT_EQ(d->lignes[i].droite(), d->colonnes[1].droite());
            }
            // A title can be wider than its column of 32, so the frame has to go round whichever
            // reaches further out.
            EXPECT_LE(d->forme.x, std::min(d->colonnes[0].x, d->titres[0].x));
            EXPECT_GE(d->forme.droite(), std::max(d->colonnes[1].droite(), d->titres[1].droite()));
            EXPECT_LE(d->forme.y, l[0].y);
            EXPECT_GE(d->forme.bas(), d->colonnes[0].bas());
            EXPECT_GE(d->forme.x, 0);
            EXPECT_LE(d->forme.droite(), px(640, e));
            EXPECT_GE(d->continuer.y, d->forme.bas());
            EXPECT_LE(d->continuer.bas(), px(480, e));
        }
        EXPECT_LT(etroite.etiquettes[1].largeur, px(450, e));
        EXPECT_GT(large.etiquettes[1].hauteur, etroite.etiquettes[1].hauteur) << "the long answer wraps";

        // Below 12 points the columns reach 10 below the last choice.
        const DispositionQuestion petite = disposerquestion(questionde(150, 100), e, mesure);
        ASSERT_EQ(petite.points, 10);
        // The margin below the last choice is 5 at 12 points and 10 at the smaller size, a change
        // that the drawing of the columns has to follow.
        EXPECT_EQ(petite.colonnes[0].bas(), petite.etiquettes[5].bas() + px(10, e));
    }
}

TEST_F(Questionnaire20, AnIncompleteQuestionnaireRecordsNothing)
{
    demarrer();
    identifie();
    ouvrir();
    RepondeurScripte r{Reponse::oui, Reponse::ok};
    // The title is confirmed before the items are counted, so two boxes come in this order. With
    // two usable items where three are needed, no question is asked.
    taper("DEUX");
    ASSERT_EQ(r.boites().size(), 2u);
    EXPECT_EQ(r.boites()[1],
              (BoiteMessage{u("Le questionnaire de ton livre n'est pas complet.\r\n\r\nAvertis ton "
                              "professeur."),
                            "Message", Icone::avertissement, Boutons::ok}));
    EXPECT_EQ(feuille20(), nullptr);
    EXPECT_NE(feuille1(), nullptr);
    const Module11 lu = fiche();
    EXPECT_EQ(lu.codeslus, "");
    EXPECT_EQ(lu.nbquestionnaires, 0);
}

TEST_F(Questionnaire20, AFullListOfReadCodesStillPlacesTheBook)
{
    demarrer();
    identifie();
    std::string codes;
    // 500 codes of 8 characters, 4000 in all, fill the list; the new code cannot be added, but the
    // count of books still rises.
    for (int i = 0; i < 500; ++i)
        codes += ajuster("X" + std::to_string(i), 8);
    programme->g.codeslus = codes;
    ouvrir();
    choisir("ABC12");
    repondretout(parfait);
    const Module11 lu = fiche();
    EXPECT_EQ(lu.nblivres, 1);
    EXPECT_EQ(lu.codeslus, codes);
    QTest::mouseClick(quitter(), Qt::LeftButton);
    nettoyer();

    // The same book can be answered again.
    identifie();
    // Takes the list from the file as a real visit would. ABC12 is not in it, so the title is
    // asked again and the code is not refused as already read.
    lirefiche(programme->g, programme->g.fichiereleve, false);
    ouvrir();
    RepondeurScripte titre{Reponse::oui};
    taper("ABC12");
    EXPECT_EQ(titre.boites().size(), 1u);
}

TEST_F(Questionnaire20, AQuestionnaireOfTheStarterBank)
{
    // The folder comes from the environment. The test is skipped, not failed, where the bank has
    // not been built.
    const QString donnees = qEnvironmentVariable("NORVA_DATA");
    if (!QFile::exists(donnees + "/index.liv"))
        GTEST_SKIP() << "the program folder's starter bank is not built";
    for (const char* nom : {"index.liv", "QUESTION.000"}) {
        // The fixture's small bank is already there, and QFile::copy refuses to overwrite a file.
        QFile::remove(QString::fromStdString(dossier.chemin(nom)));
        ASSERT_TRUE(QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom))));
    }
    // The right answer of each question, as the bank holds it.
    const int numero = chercherlivre(banque, "BREME");
    ASSERT_GE(numero, 0);
    std::map<QString, QString> justes;
    for (const std::string& item : itemsutilisables(lirequestionnaire(banque, numero).fiche)) {
        const std::size_t barre = item.find('\\');
        // The right answer stands first in a stored item. In "Q\R\W" the separators are at 1 and
        // 3, which gives "Q", then one character from position 2: "R".
        const std::size_t fin = item.find('\\', barre + 1);
        justes[versqstring(item.substr(0, barre))] = versqstring(item.substr(barre + 1, fin - barre - 1));
    }

    for (auto [largeur, hauteur] : tailles) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        identifie();
        ouvrir();
        RepondeurScripte titre{Reponse::oui};
        taper("breme");
        ASSERT_EQ(titre.boites().size(), 1u);
        EXPECT_TRUE(titre.boites()[0].texte.endsWith(u("Les Musiciens de Brême")));
        apprecier(0);
        for (int q = 1; etapequestions(); ++q) {
            ASSERT_TRUE(justes.contains(question())) << question().toStdString();
            const QString juste = justes.at(question());
            int place = 0;
            // Compares the whole text, unlike place, since these answers do not start with "Bonne"
            // or "Faux".
            for (int i = 1; i <= 5; ++i)
                if (etiquette4(i)->isVisible() && etiquette4(i)->text() == juste)
                    place = i;
            ASSERT_GT(place, 0) << juste.toStdString();
            EXPECT_LE(etiquette4(5)->geometry().bottom(), px(400, programme->g.echelle));
            tests::sauverecran(feuille20(), QString("feuille20-breme-question%1-%2").arg(q).arg(largeur));
            for (int c = 0; c < 2; ++c)
                QTest::mouseClick(option(c, place - 1), Qt::LeftButton, {}, option(c, place - 1)->rect().center());
            QTest::mouseClick(continuer(), Qt::LeftButton);
        }
        EXPECT_TRUE(etiquette("Etiquette2")->text().contains("Tu as obtenu 25 sur 25."));
        programme.reset();
    }
}

TEST_F(Questionnaire20, AStatisticsFailureStillPlacesTheBook)
{
    // The last index record is cut short: the book is found, its statistics cannot be written.
    livre(6, "FIN", "Le dernier livre", 5);
    // Index records are 60 bytes long, so number 6 starts at byte 360. Cutting the file at 390
    // leaves half of the record.
    std::filesystem::resize_file(dossier.chemin("index.liv"), 6 * 60 + 30);
    demarrer();
    identifie();
    ouvrir();
    choisir("FIN");
    // Created after choisir, because the box comes with the last answer, when the result is
    // recorded.
    RepondeurScripte r{Reponse::ok};
    repondretout(parfait);
    nettoyer();
    ASSERT_EQ(r.boites().size(), 1u);
    EXPECT_EQ(r.boites()[0].texte,
              versqstring("Impossible de lire le fichier\r\n" + t(u8"« ") + cheminindex(programme->g) + t(u8" ».")));
    // The screen has gone back to the identification by itself, without a click on Quitter.
    EXPECT_NE(feuille1(), nullptr);
    const Module11 lu = fiche();
    EXPECT_EQ(lu.nblivres, 1) << "the learner keeps his book";
    EXPECT_EQ(lu.dernierslivres.substr(0, 8), ajuster("FIN", 8));
}

TEST_F(Questionnaire20, ARetryThatCannotStartLeavesOneIdentificationScreen)
{
    {
        Module11 e;
        e.prenomeleve = "MARIE";
        e.nomeleve = "DUPONT";
        e.numsequence = 0;
        // Questionnaire 5 is DEUX, whose two items cannot make a series, so this retry fails as
        // soon as it is accepted.
        e.reprise = livrechoisi(lireindex(banque, 5), 5);
        ecrirefiche(e, dossier.chemin("eleves/NORV#07/") + nomfichiereleve("MARIE", "DUPONT"), nullptr);
    }
    demarrer();
    programme->ouvrirecran(tests::ecrannomme("Feuille1"));
    auto* f1 = feuille1();
    QTest::mouseClick(f1->findChild<QPushButton*>("Commande3(1)"), Qt::LeftButton);
    const char* champs[3] = {"7", "MARIE", "DUPONT"};
    for (int i = 0; i < 3; ++i) {
        auto* champ = f1->findChild<QLineEdit*>(QString("élève(%1)").arg(i));
        frapper(champ, champs[i]);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    // Both boxes come while Feuille1 is still opening feuille20: the retry is accepted, then the
    // message about the questionnaire is closed.
    RepondeurScripte r{Reponse::oui, Reponse::ok};
    QTest::mouseClick(f1->findChild<QPushButton*>("Commande1"), Qt::LeftButton);
    nettoyer();
    ASSERT_EQ(r.boites().size(), 2u);
    EXPECT_TRUE(r.boites()[1].texte.startsWith(u("Le questionnaire de ton livre n'est pas complet.")));
    EXPECT_EQ(feuille20(), nullptr);
    // Counts the screens of that name, because a lookup by name returns a single one and would not
    // show a second Feuille1 left beside it.
    const auto ecrans =
        programme->fenetre().zoneecrans()->findChildren<QWidget*>("Feuille1", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(ecrans.size(), 1);
    EXPECT_TRUE(ecrans[0]->isVisible());
}

TEST_F(Questionnaire20, AnUnreadableBankIsReported)
{
    std::filesystem::remove(dossier.chemin("index.liv"));
    // A folder under the index's name exists but cannot be opened as a file, which gives a read
    // error rather than a missing bank.
    std::filesystem::create_directory(dossier.chemin("index.liv"));
    demarrer();
    identifie();
    ouvrir();
    RepondeurScripte r{Reponse::ok};
    taper("ABC12");
    ASSERT_EQ(r.boites().size(), 1u);
    EXPECT_EQ(r.boites()[0],
              (BoiteMessage{versqstring("Impossible de lire le fichier\r\n" + t(u8"« ") + cheminindex(programme->g)
                                        + t(u8" ».")),
                            "Message", Icone::avertissement, Boutons::ok}));
    EXPECT_EQ(feuille20(), nullptr);
    EXPECT_NE(feuille1(), nullptr);
}

}
}
