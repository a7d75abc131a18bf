// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultattest.h"

#include "admin/resultat.h"
#include "core/catalogue.h"
#include "platform/fichiers.h"
#include "platform/imprimanteenregistreuse.h"
#include "platform/ordonnanceur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>

#include <algorithm>

namespace norva {
namespace {

// Checks the report screen in its two forms, the learner's own from the menu and the teacher's for
// the learners chosen in a list. Results are prepared first, in the globals for the learner and in
// registered files for the teacher, and then the screen is opened. What it shows is read from its
// labels and, for the teacher's table, from the list of drawn texts. Printing is checked through a
// recording printer that keeps each operation with its position, or through the PDF written when
// there is no printer.
constexpr int A = 0, E = 4, H = 7;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// An entry of the learner's last books: code, title, score out of 25.
std::string livre(const std::string& code, const std::string& titre, int score)
{
    // Each entry has a fixed width of 54 bytes: 8 for the code, 45 for the title and one for the
    // score, so entries can be joined without a separator. resize pads a short field and cuts a
    // long one. A score of 22 is stored as the character 55, which is '7'. Titles must be one byte
    // per letter for the columns to hold.
    std::string e = code;
    e.resize(8, ' ');
    e += titre;
    e.resize(53, ' ');
    return e + static_cast<char>(33 + score);
}

// ---- The learner's report, from the "Bilan" menu ----

class BilanEleve : public tests::ResultatTest {
protected:
    void ouvrir(int activite)
    {
        demarrer();
        g().prenomeleve = "MARIE";
        g().nomeleve = "DUPONT";
        // The value 2 stands for 70 %, the limit that the scores below are chosen around.
        g().criterereussite = 2;
        g().activite = activite;
        finir(g(), E, 1, 70);
        finir(g(), E, 2, 65);
        finir(g(), E, 115, 100);
        // This result belongs to another activity. Lesson 3 must still look unfinished in the grid
        // of E, which shows that activities are not mixed.
        finir(g(), A, 3, 40);
        programme->fenetre().activerbilan(true);
        choisir(menus().bilan);
        ASSERT_NE(ecran("resultat"), nullptr);
    }
    QLabel* etiquette(const QString& nom) const { return controle<QLabel>("resultat", nom); }
    // Lessons count from 1 and labels from 0: lesson 115 is "Etiquette4(114)".
    QLabel* lecon(int n) const { return etiquette(QString("Etiquette4(%1)").arg(n - 1)); }
};

TEST_F(BilanEleve, GridOfTheActivityColouredByResult)
{
    ouvrir(E);
    EXPECT_EQ(g().bilanouvert, EtatBilan::ouvert);
    EXPECT_EQ(etiquette("Titre")->text(), u("Bilan des apprentissages  ----  Activité : Les quilles"));
    EXPECT_EQ(etiquette("Etiquette2(0)")->text(), "MARIE  DUPONT");
    // Of the scores 70, 65 and 100, two reach 70 % and all three lessons are finished, hence 2
    // here and 3 in the next label.
    EXPECT_EQ(etiquette("Etiquette2(1)")->text(), "2");
    EXPECT_EQ(etiquette("Etiquette2(2)")->text(), "3");
    EXPECT_EQ(etiquette("Etiquette2(3)")->text(), "70 % et +");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(etiquette(QString("Etiquette5(%1)").arg(i))->isVisible());
    // These buttons serve the teacher's report only.
    for (int i : {2, 3, 4, 5, 6})
        EXPECT_FALSE(bouton("resultat", QString("Commande1(%1)").arg(i))->isVisible());
    EXPECT_EQ(bouton("resultat", "Commande1(0)")->text(), u("Lire l'activité &suivante"));
    EXPECT_TRUE(bouton("resultat", "Commande2")->hasFocus());

    // 115 lessons: six rows of 19 and one of one; the 116th label is not used.
    const double pas = lecon(2)->x() - lecon(1)->x();
    // Positions are in twips, 15 to a pixel, then scaled; the tolerance of 1 absorbs the rounding
    // to whole pixels.
    EXPECT_NEAR(pas, 440.0 / 15 * g().echelle, 1);
    EXPECT_EQ(lecon(20)->x(), lecon(1)->x());
    EXPECT_GT(lecon(20)->y(), lecon(19)->y());
    EXPECT_EQ(lecon(115)->x(), lecon(1)->x());
    // Lesson 115 is the first of the seventh row, thus six row steps of 300 twips below lesson 1,
    // or 120 pixels before scaling.
    EXPECT_NEAR(lecon(115)->y() - lecon(1)->y(), 6 * 300.0 / 15 * g().echelle, 1);
    EXPECT_TRUE(lecon(115)->isVisible());
    EXPECT_FALSE(etiquette("Etiquette4(115)")->isVisible());

    // 70 passes at 70 %, 65 is finished but not passed (red, underlined), 3 never finished.
    EXPECT_TRUE(lecon(1)->styleSheet().contains("#00ffff"));
    EXPECT_FALSE(lecon(1)->font().underline());
    EXPECT_TRUE(lecon(2)->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(lecon(2)->font().underline());
    EXPECT_TRUE(lecon(3)->styleSheet().contains("#ffff80"));
    tests::sauverecran(&programme->fenetre(), "resultat-eleve-quilles");
}

TEST_F(BilanEleve, NextAndPreviousActivityWrapAround)
{
    // Starts on the last activity, so that the next one has to wrap to the first.
    ouvrir(H);
    EXPECT_TRUE(etiquette("Titre")->text().endsWith("L'avion"));
    EXPECT_EQ(etiquette("Etiquette2(2)")->text(), "0");
    QTest::mouseClick(bouton("resultat", "Commande1(0)"), Qt::LeftButton);
    avancer(1);
    EXPECT_TRUE(etiquette("Titre")->text().endsWith("Les jumeaux"));
    // The first activity has one finished lesson, and its 40 % is below the limit of 70, so none
    // is passed.
    EXPECT_EQ(etiquette("Etiquette2(2)")->text(), "1");
    EXPECT_EQ(etiquette("Etiquette2(1)")->text(), "0");
    // The same labels serve activities of different lengths: this one has 50 lessons, so the
    // labels from the 51st on must be hidden again.
    EXPECT_TRUE(lecon(50)->isVisible());
    EXPECT_FALSE(lecon(51)->isVisible());
    tests::sauverecran(&programme->fenetre(), "resultat-eleve-jumeaux");
    QTest::mouseClick(bouton("resultat", "Commande1(1)"), Qt::LeftButton);
    avancer(1);
    EXPECT_TRUE(etiquette("Titre")->text().endsWith("L'avion"));
}

TEST_F(BilanEleve, EscapeSpaceAndContinueClose)
{
    struct Cas {
        int activite;
        std::function<void(QWidget*)> fermer;
        EtatBilan bilanouvert;
    };
    // Closing by a key and closing by the button leave different states in bilanouvert. Space is
    // sent to the button for the next activity, which a space would normally press; here it must
    // close the screen instead.
    const Cas cas[] = {
        {A, [](QWidget* r) { QTest::keyClick(r->findChild<QPushButton*>("Commande2"), Qt::Key_Escape); }, EtatBilan::ferme},
        {A, [](QWidget* r) { QTest::keyClick(r->findChild<QPushButton*>("Commande1(0)"), Qt::Key_Space); }, EtatBilan::ferme},
        {H, [](QWidget* r) { QTest::mouseClick(r->findChild<QPushButton*>("Commande2"), Qt::LeftButton); }, EtatBilan::fermeparbouton},
    };
    for (const Cas& c : cas) {
        ouvrir(c.activite);
        c.fermer(ecran("resultat"));
        // The closed screen has to be really gone before it is looked for.
        nettoyer();
        EXPECT_EQ(ecran("resultat"), nullptr);
        EXPECT_EQ(g().bilanouvert, c.bilanouvert);
    }
}

// ---- The teacher's report ----

class BilanEnseignant : public tests::ResultatTest {
protected:
    // Gives nullptr when no report is open, so contient may only be called while one is.
    resultat* rapport() const { return dynamic_cast<resultat*>(ecran("resultat")); }
    QString etiquette(const char* nom) const { return controle<QLabel>("resultat", u(nom))->text(); }
    bool contient(const std::string& texte) const
    {
        const auto& t = rapport()->dessin().textes;
        // The whole text must match, not a part of it. The drawn texts are bytes in code page
        // 1252, which is why accented ones are converted before they are compared.
        return std::any_of(t.begin(), t.end(), [&](const TexteBilan& x) { return x.texte == texte; });
    }
};

TEST_F(BilanEnseignant, TableOfTheLearnerWithBooksAndSpeeds)
{
    demarrer();
    const std::string avant = inscrire("MARIE", "DUPONT", [](Module11& e) {
        finir(e, A, 1, 100);
        finir(e, A, 2, 80);
        finir(e, A, 12, 50);
        e.vitesseinitiale = 42;
        e.vitesselecture = 61;
        e.nblivres = 1;
        e.dernierslivres = livre("AB12", cp1252(u8"Le chat botté"), 22);
    });
    // The bytes are taken before the report opens, to prove at the end that reading a learner does
    // not write his file.
    const std::string octets = *fichiers::lire(avant);
    // One flag for each learner of the list, in the same order.
    ouvrirbilan({true});
    EXPECT_EQ(etiquette("Etiquette2(0)"), "MARIE  DUPONT");
    EXPECT_EQ(etiquette("Etiquette2(1)"), "2");
    EXPECT_EQ(etiquette("Etiquette2(2)"), "3");
    EXPECT_EQ(etiquette("Etiquette2(3)"), "60 % et +");
    // Lessons 1 and 2 share a cell, (100 + 80) / 2 = 90, and lesson 12 stands alone with 50. The
    // total is taken over the lessons and not over the cells: 230 / 3 = 76.67, cut to 76.
    for (const char* cellule : {"90%", "50%", "xxxx ", "76%", "AB12", " 22/25", "Nombre de livres lus"})
        EXPECT_TRUE(contient(cellule)) << cellule;
    EXPECT_TRUE(contient(cp1252(u8"Vitesse de lecture : au début (42 mots/minute)      maintenant (61 mots/minute)")));
    // Alone in the list: no next, no previous, no other choice to make.
    EXPECT_FALSE(bouton("resultat", "Commande1(0)")->isEnabled());
    EXPECT_FALSE(bouton("resultat", "Commande1(1)")->isEnabled());
    EXPECT_FALSE(bouton("resultat", "Commande1(3)")->isEnabled());
    EXPECT_TRUE(bouton("resultat", "Commande1(2)")->hasFocus());
    // Nothing of the learner read is left in the globals, and his file is untouched.
    EXPECT_TRUE(g().prenomeleve.empty());
    EXPECT_EQ(*fichiers::lire(avant), octets);
    tests::sauverecran(&programme->fenetre(), "resultat-enseignant");
}

TEST_F(BilanEnseignant, WalksTheChosenLearnersWithButtonsAndPageKeys)
{
    demarrer();
    // The score is ten times the length of the first name: 40 for ANNE and 50 for the other three.
    for (const char* prenom : {"ANNE", "BRUNO", "CLARA", "DENIS"})
        inscrire(prenom, "MARTIN", [&](Module11& e) { finir(e, A, 1, 10 * int(std::string(prenom).size())); });
    // Only BRUNO and DENIS are chosen, so each move has to skip a learner who is in the list but
    // not chosen.
    ouvrirbilan({false, true, false, true});
    EXPECT_EQ(etiquette("Etiquette2(0)"), "BRUNO  MARTIN");
    EXPECT_TRUE(bouton("resultat", "Commande1(0)")->isEnabled());
    EXPECT_FALSE(bouton("resultat", "Commande1(1)")->isEnabled());
    EXPECT_TRUE(bouton("resultat", "Commande1(0)")->hasFocus());
    EXPECT_TRUE(bouton("resultat", "Commande1(3)")->isEnabled());

    QTest::keyClick(bouton("resultat", "Commande1(0)"), Qt::Key_PageDown);
    avancer(1);
    EXPECT_EQ(etiquette("Etiquette2(0)"), "DENIS  MARTIN");
    EXPECT_FALSE(bouton("resultat", "Commande1(0)")->isEnabled());
    // The button for the next learner has just been disabled and cannot keep the focus, so it
    // passes to the other one; without a focused button the page keys would have nowhere to go.
    EXPECT_TRUE(bouton("resultat", "Commande1(1)")->hasFocus());
    // No one further: PageDown does nothing.
    QTest::keyClick(bouton("resultat", "Commande1(1)"), Qt::Key_PageDown);
    avancer(1);
    EXPECT_EQ(etiquette("Etiquette2(0)"), "DENIS  MARTIN");

    QTest::keyClick(bouton("resultat", "Commande1(1)"), Qt::Key_PageUp);
    avancer(1);
    EXPECT_EQ(etiquette("Etiquette2(0)"), "BRUNO  MARTIN");
    EXPECT_TRUE(contient("50%"));
    cliquer("resultat", "Commande1(0)");
    EXPECT_EQ(etiquette("Etiquette2(0)"), "DENIS  MARTIN");
    cliquer("resultat", "Commande1(1)");
    EXPECT_EQ(etiquette("Etiquette2(0)"), "BRUNO  MARTIN");
}

TEST_F(BilanEnseignant, DamagedFileShowsAnEmptyTableAndSaysSo)
{
    demarrer();
    inscrire("ANNE", "MARTIN", [](Module11& e) {
        finir(e, A, 1, 100);
        e.vitesseinitiale = 30;
        e.vitesselecture = 40;
    });
    const std::string abime = dossiergroupe() + "ABIME.XYZ";
    // The file stops after three lines: the names can be read, the results cannot.
    ASSERT_TRUE(fichiers::ecrireatomique(abime, "LEA\r\nROY\r\n 3 \r\n"));
    // The two lists run in parallel, so the name and the path are added together and at the same
    // place.
    g().listenoms.push_back("ROY LEA");
    g().listefichiers.push_back(abime);
    ouvrirbilan({true, true});
    // The box opens during the click, so its reply must be queued before it.
    filet.ajouter(Reponse::ok);
    cliquer("resultat", "Commande1(0)");
    ASSERT_FALSE(filet.boites().empty());
    EXPECT_EQ(filet.boites().back().texte, u("Le fichier de cet utilisateur est abîmé."));
    EXPECT_EQ(filet.boites().back().icone, Icone::avertissement);
    // The names come from the first two lines of the damaged file, which are still readable.
    EXPECT_EQ(etiquette("Etiquette2(0)"), "LEA  ROY");
    EXPECT_EQ(etiquette("Etiquette2(2)"), "0");
    // The empty table, and nothing of the learner shown before.
    EXPECT_TRUE(contient("Total"));
    // 100% was the score of ANNE, shown just before. Its absence, like that of the line on speeds,
    // proves that the drawing starts from nothing for each learner.
    EXPECT_FALSE(contient("100%"));
    EXPECT_FALSE(std::any_of(rapport()->dessin().textes.begin(), rapport()->dessin().textes.end(),
                             [](const TexteBilan& t) { return t.texte.find("Vitesse") != std::string::npos; }));
    tests::sauverecran(&programme->fenetre(), "resultat-enseignant-fichier-abime");
}

TEST_F(BilanEnseignant, BooksOnlyLearnerPage)
{
    demarrer();
    inscrire("LOUIS", "ROY", [](Module11& e) {
        // Without a sequence the learner has books only, and the report becomes a page of text
        // without a table.
        e.numsequence = 0;
        e.nbquestionnaires = 3;
        e.nblivres = 2;
        // Two entries placed end to end; both must be found, which depends on the fixed width
        // built by livre.
        e.dernierslivres = livre("AB12", cp1252(u8"Le chat botté"), 22) + livre("CD34", "La petite poule rousse", 18);
    });
    ouvrirbilan({true});
    // Label 0, the name, is left out of the loop because it stays visible; the other three concern
    // lessons.
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(controle<QLabel>("resultat", QString("Etiquette2(%1)").arg(i))->isVisible());
    EXPECT_TRUE(rapport()->dessin().traits.empty());
    EXPECT_TRUE(contient(cp1252(u8"Nombre de questionnaires administrés : 3     Nombre de questionnaires réussis : 2")));
    EXPECT_TRUE(contient(cp1252(u8"Le chat botté (22/25)")));
    EXPECT_TRUE(contient("La petite poule rousse (18/25)"));
    tests::sauverecran(&programme->fenetre(), "resultat-enseignant-livres");
}

TEST_F(BilanEnseignant, BackToTheRegistrationScreenOrToTheIdentification)
{
    demarrer();
    inscrire("ANNE", "MARTIN");
    inscrire("BRUNO", "MARTIN");
    ouvrirbilan({true, true});
    cliquer("resultat", "Commande1(2)");
    EXPECT_EQ(ecran("resultat"), nullptr);
    EXPECT_EQ(inscription->autresgroupes, 1);
    EXPECT_EQ(g().bilanouvert, EtatBilan::ferme);

    // The first two exits only close the report and tell the registration screen, which stays
    // open, so the report can be opened from it again.
    ouvrirbilan({true, false});
    cliquer("resultat", "Commande1(3)");
    EXPECT_EQ(ecran("resultat"), nullptr);
    EXPECT_EQ(inscription->autreschoixfaits, 1);

    ouvrirbilan({true, false});
    cliquer("resultat", "Commande1(6)");
    EXPECT_EQ(ecran("resultat"), nullptr);
    // This exit closes both screens, the registration screen included, before the identification
    // appears.
    EXPECT_EQ(ecran("inscription"), nullptr);
    EXPECT_NE(ecran("Feuille1"), nullptr);
    EXPECT_EQ(g().choixmotslivres, -1);
}

// ---- Printing ----

// Records what is printed, and what the screen showed when the first page began.
class ImprimanteObservee : public ImprimanteEnregistreuse {
public:
    std::function<void()> aupremier;

protected:
    bool dessiner(const Operation& operation) override
    {
        // The hook is emptied before it runs, so it runs once, even if it leads to further
        // drawing. It comes before the operation is recorded, while the screen is still in its
        // printing state.
        if (aupremier)
            std::exchange(aupremier, nullptr)();
        return ImprimanteEnregistreuse::dessiner(operation);
    }
};

const Operation* imprime(const ImprimanteEnregistreuse& p, const QString& texte, int rang = 0)
{
    // rang-- is reached only when the text matches, so it counts matches and not operations: with
    // rang 1 the first match lowers it to 0 and the second is returned. The pointer leads into the
    // printer's own list and holds only while that list lives unchanged.
    for (const Operation& o : p.operations())
        if (o.genre == Operation::Genre::texte && o.texte == texte && rang-- == 0)
            return &o;
    return nullptr;
}

long compter(const ImprimanteEnregistreuse& p, Operation::Genre genre)
{
    return std::count_if(p.operations().begin(), p.operations().end(), [&](const Operation& o) { return o.genre == genre; });
}

TEST_F(BilanEnseignant, PrintsTheLearnerShownAtTheTwipPositions)
{
    demarrer();
    inscrire("MARIE", "DUPONT", [](Module11& e) {
        finir(e, A, 1, 100);
        finir(e, A, 2, 80);
        finir(e, A, 12, 50);
    });
    ouvrirbilan({true});
    // Nothing hands this object to the program: its existence is enough to make it the printer in
    // use, so it has to be declared before the click.
    ImprimanteEnregistreuse papier;
    cliquer("resultat", "Commande1(4)");

    // The date is built from the scheduler's day and the current locale, so the text matches on
    // any day and in any country setting.
    const Operation* norva = imprime(papier, "NORVA (" + QLocale().toString(Ordonnanceur::instance().aujourdhui(), QLocale::ShortFormat) + ")");
    ASSERT_NE(norva, nullptr);
    EXPECT_EQ(norva->y, 350);
    EXPECT_EQ(norva->police, "Arial");
    EXPECT_EQ(norva->points, 10);
    EXPECT_FALSE(norva->gras);
    const Operation* groupe = imprime(papier, "Groupe 07");
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->y, 350);
    EXPECT_GT(groupe->x, norva->x);
    // On the sheet: letter paper, quarter-inch margins.
    EXPECT_LT(groupe->x + 1000, 12240 - 2 * 360);
    const Operation* critere = imprime(papier, u("Critère de réussite : 60 % et +"));
    ASSERT_NE(critere, nullptr);
    // A letter sheet is 8.5 inches of 1440 twips, 12240 in all, and 11520 remain between the
    // margins. The 2200 leaves room for the text to the right of its starting point.
    EXPECT_LT(critere->x + 2200, 12240 - 2 * 360);
    const Operation* nom = imprime(papier, "Nom : MARIE  DUPONT");
    ASSERT_NE(nom, nullptr);
    // Heights are counted from the top of the report, 350 for the first one on a page; the table
    // begins 2000 lower, at 2350.
    EXPECT_EQ(nom->y, 350 + 1040);
    EXPECT_EQ(nom->x, norva->x);
    EXPECT_EQ(imprime(papier, u("Leçons réussies : 2"))->y, 350 + 1400);
    EXPECT_NE(imprime(papier, u("Leçons terminées : 3")), nullptr);

    const Operation* jumeaux = imprime(papier, "Les jumeaux");
    ASSERT_NE(jumeaux, nullptr);
    EXPECT_EQ(jumeaux->x, 600);
    EXPECT_EQ(jumeaux->y, 2350 + 600);
    const Operation* total = imprime(papier, "76%");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->y, 2350 + 600);
    // The right edge of the table is 600 + 2300 + 12 * 520 = 9140, and the total must begin at
    // least 20 twips inside it.
    EXPECT_LE(total->x + 1, 600 + 2300 + 12 * 520 - 20);
    const auto premiereligne = std::find_if(papier.operations().begin(), papier.operations().end(),
                                            [](const Operation& o) { return o.genre == Operation::Genre::ligne; });
    ASSERT_NE(premiereligne, papier.operations().end());
    // The first line separates the activity names from the results: left edge 600 plus a column of
    // 2300.
    EXPECT_EQ(premiereligne->x, 2900);
    EXPECT_EQ(premiereligne->y, 2350);
    EXPECT_EQ(premiereligne->y2, 2350 + 3290);
    EXPECT_EQ(premiereligne->couleur, 0u);
    // The first page needs no page change, so a single report gives none and one end of document.
    EXPECT_EQ(compter(papier, Operation::Genre::nouvellepage), 0);
    EXPECT_EQ(compter(papier, Operation::Genre::findocument), 1);
}

TEST_F(BilanEnseignant, PrintsAllChosenTwoToAPagePassingOverDamagedFiles)
{
    demarrer();
    for (const char* prenom : {"ANNE", "BRUNO", "CLARA", "DENIS", "EMMA", "FABIEN"})
        inscrire(prenom, "MARTIN");
    const std::string abime = dossiergroupe() + "ABIME.XYZ";
    ASSERT_TRUE(fichiers::ecrireatomique(abime, "LEA\r\n"));
    // Inserted in third place, between BRUNO and CLARA, so that the damaged file falls in the
    // middle of the run and where a page would begin.
    g().listenoms.insert(g().listenoms.begin() + 2, "ROY LEA");
    g().listefichiers.insert(g().listefichiers.begin() + 2, abime);
    // Five readable chosen learners and the damaged one; FABIEN is not chosen.
    ouvrirbilan({true, true, true, true, true, true, false});
    filet.ajouter(Reponse::ok);
    avancer(1);

    ImprimanteObservee papier;
    QLabel* progres = controle<QLabel>("resultat", "Etiquette3");
    bool montre = false;
    bool boutonscaches = false;
    // The label and the hidden buttons exist only while the click is being handled. The hook looks
    // at them from inside the printing, and the checks after the click see the screen restored.
    papier.aupremier = [&] {
        montre = progres->isVisible();
        boutonscaches = !bouton("resultat", "Commande1(5)")->isVisible() && !bouton("resultat", "Commande1(0)")->isVisible();
        tests::sauverecran(&programme->fenetre(), "resultat-impression-en-cours");
    };
    cliquer("resultat", "Commande1(5)");
    EXPECT_TRUE(montre);
    EXPECT_TRUE(boutonscaches);
    // The message counts the learners chosen, 6, although only five of them are printed.
    EXPECT_EQ(progres->text(), u("\r\nImpression du bilan\r\ndes 6 inscriptions choisies"));
    EXPECT_FALSE(progres->isVisible());
    EXPECT_TRUE(bouton("resultat", "Commande1(5)")->isVisible());

    // Three pages: two, two, one.
    EXPECT_EQ(compter(papier, Operation::Genre::nouvellepage), 2);
    const std::vector<QString> textes = papier.textes();
    std::vector<QString> noms;
    for (const QString& t : textes)
        if (t.startsWith("Nom : "))
            noms.push_back(t);
    EXPECT_EQ(noms, (std::vector<QString>{"Nom : ANNE  MARTIN", "Nom : BRUNO  MARTIN", "Nom : CLARA  MARTIN",
                                          "Nom : DENIS  MARTIN", "Nom : EMMA  MARTIN"}));
    EXPECT_EQ(imprime(papier, "Nom : ANNE  MARTIN")->y, 350 + 1040);
    EXPECT_EQ(imprime(papier, "Nom : BRUNO  MARTIN")->y, 8150 + 1040);
    // CLARA opens the second page, so the damaged file takes no place: had it kept one, she would
    // be in the lower half, at 8150.
    EXPECT_EQ(imprime(papier, "Nom : CLARA  MARTIN")->y, 350 + 1040);
    // The second table belongs to BRUNO: his report starts at 8150, the table 2000 lower and its
    // first row 600 below that.
    EXPECT_EQ(imprime(papier, "Les jumeaux", 1)->y, 8150 + 2000 + 600);
}

TEST_F(BilanEnseignant, WithoutAPrinterTheReportsGoToAPdf)
{
    demarrer();
    for (const char* prenom : {"ANNE", "BRUNO", "CLARA"})
        inscrire(prenom, cp1252(u8"LEFÈVRE"), [](Module11& e) {
            finir(e, A, 1, 100);
            finir(e, A, 2, 80);
            finir(e, A, 12, 50);
            finir(e, E, 110, 55);
            e.vitesseinitiale = 45;
            e.vitesselecture = 72;
            e.nblivres = 4;
            for (int i = 0; i < 4; ++i)
                e.dernierslivres += livre("LIV" + std::to_string(i), "Titre", 20 + i);
        });
    // The PDF is written in this folder, so it must be set before printing.
    g().dossiereleves = dossiereleves;
    ouvrirbilan({true, true, true});
    filet.ajouter(Reponse::ok);
    cliquer("resultat", "Commande1(5)");
    ASSERT_FALSE(filet.boites().empty());
    const QString message = filet.boites().back().texte;
    EXPECT_TRUE(message.startsWith(u("Il n'y a pas d'imprimante branchée à cet ordinateur.")));
    const QString pdf = QString::fromStdString(dossiereleves) + "Bilans du groupe 07.pdf";
    ASSERT_TRUE(QFile::exists(pdf)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QDir::toNativeSeparators(pdf)));

    QProcess texte;
    // The text is read back with an external tool, which must be installed where the tests run.
    texte.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    texte.waitForFinished(60000);
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    // The layout option may print the two spaces between the names as one, so both forms are
    // accepted.
    EXPECT_TRUE(contenu.contains(u("Nom : CLARA LEFÈVRE")) || contenu.contains(u("Nom : CLARA  LEFÈVRE"))) << contenu.toStdString();
    // Against the limit of 60 %, 100 and 80 pass while 50 and 55 do not: two passed, four
    // finished.
    EXPECT_TRUE(contenu.contains(u("Leçons réussies : 2")) && contenu.contains(u("Leçons terminées : 4")));
    EXPECT_TRUE(contenu.contains("76%"));

    const QString dossier = qEnvironmentVariable("NORVA_SCREENS");
    QDir().mkpath(dossier);
    // One picture is written for each page, numbered from 1. Three learners at two to a page make
    // two pages, so a third picture must not exist.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, dossier + "/resultat-pdf"});
    EXPECT_TRUE(QFileInfo::exists(dossier + "/resultat-pdf-1.png"));
    EXPECT_TRUE(QFileInfo::exists(dossier + "/resultat-pdf-2.png"));
    EXPECT_FALSE(QFileInfo::exists(dossier + "/resultat-pdf-3.png"));
}

}
}
