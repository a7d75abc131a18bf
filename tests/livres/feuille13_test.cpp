// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille13.h"

#include "core/parametres.h"
#include "livres/echangeextraction.h"
#include "livres/echangepaginote.h"
#include "platform/imprimanteenregistreuse.h"

#include "gestionlivrestest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProcess>

#include <filesystem>

namespace norva::tests {
namespace {

// A book's place in this list is its number in the bank, from 0 for LOUP to 5 for CHIF. The
// numbers after the title are the lowest and highest level, the readers and the points. LOUP thus
// covers levels 1 to 3, with 4 readers and 12 points, and the missing values count as no readers.
const std::vector<Livre> classe = {
    {"LOUP", "Le Loup et l'agneau", 1, 3, 4, 12},
    {"BAT1", "BATEAU", 2, 4},
    {"BAT2", "Bateau ivre", 1, 2, 3, 9},
    {"OURS", "L'ours", 3, 5, 3, 20},
    {"ETE", cp1252(u8"Été indien"), 0, 6},
    {"CHIF", "3 petits cochons", 1, 1, 1, 5},
};

TEST_F(GestionLivres, TitlesBetweenBoundsListedWithArticlesMovedAndCodes)
{
    livres(classe);
    ouvrir(0);
    EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA-LIVRES  --  6 questionnaires");
    EXPECT_TRUE(statut().startsWith(u(u8"Le logiciel peut afficher jusqu'à 1000 titres à la fois.")));
    tests::sauverecran(ecran(), "feuille13-criteres");

    // Choosing this criterion fills the bounds with "0" and "Z", wide enough to take in titles
    // that start with a digit.
    cliquer(controle("option1(0)"));
    EXPECT_EQ(texte1(0)->text(), "0");
    EXPECT_EQ(texte1(1)->text(), "Z");
    tests::sauverecran(ecran(), "feuille13-bornes");
    cliquer(controle("Commande3"));
    // Titles are sorted without their leading article, which moves to the end in brackets:
    // "L'ours" is filed under O. The first letter of "Été" loses its accent here, so that it falls
    // between B and L.
    EXPECT_EQ(entrees(), (QStringList{"3 petits cochons -- [CHIF]", "BATEAU -- [BAT1]", "Bateau ivre -- [BAT2]",
                                      u(u8"Eté indien -- [ETE]"), "Loup et l'agneau (Le) -- [LOUP]",
                                      "Ours (L') -- [OURS]"}));
    EXPECT_EQ(statut(), u(u8"Liste des titres de « 0 » à « Z » - (6 items)"));
    tests::sauverecran(ecran(), "feuille13-liste");

    cliquer(bouton("Commande1", 6));
    // Case counts beyond the first letter: "ba" to "bz" finds "Bateau ivre" but not "BATEAU". The
    // word search further down does find "Loup" from "loup".
    chercher(0, "ba", "bz");
    EXPECT_EQ(entrees(), QStringList{"Bateau ivre -- [BAT2]"});
    cliquer(bouton("Commande1", 6));
    chercher(2, {}, {}, "loup");
    EXPECT_EQ(entrees(), QStringList{"Loup et l'agneau (Le) -- [LOUP]"});
}

TEST_F(GestionLivres, ReadersRatingsAndLevelsTakeTheLevelFirst)
{
    livres(classe);
    ouvrir(0);
    // Book 0 covers level 2 and has 4 readers. BAT2 covers it too, but its 3 readers aren't more
    // than 3, so the limit itself is excluded.
    chercher(5, "3", {}, "2");
    EXPECT_EQ(entrees(), QStringList{"[    4] -- Le Loup et l'agneau"});
    EXPECT_EQ(statut(), "Niveau 2 - plus de 3  lecteurs - (1 items)");
    tests::sauverecran(ecran(), "feuille13-lecteurs");
    cliquer(bouton("Commande1", 6));
    cliquer(controle("option1(6)"));
    tests::sauverecran(ecran(), "feuille13-cote");
    // LOUP and OURS both cover level 3. OURS, with 20 points from 3 readers, is rated 10 and
    // passes, while LOUP, with 12 points from 4, doesn't exceed 7.
    chercher(6, "7", {}, "3");
    EXPECT_EQ(entrees(), QStringList{"[ 10 ] -- L'ours"});
    cliquer(bouton("Commande1", 6));
    // BAT1 starts at level 2 and is left out. CHIF does cover level 1, but its title starts with
    // "3", outside the bounds a to m.
    chercher(4, "a", "m", "1");
    EXPECT_EQ(entrees(), (QStringList{"Bateau ivre -- [BAT2]", u(u8"Eté indien -- [ETE]"), "Loup et l'agneau (Le) -- [LOUP]"}));
}

TEST_F(GestionLivres, MissingDataAndEmptyResultsAreTold)
{
    livres(classe);
    ouvrir(0);
    // The answer has to be queued before the click, since the message box opens and is answered
    // during it. The boxes shown pile up in boites(), which is why the expected counts grow
    // through the test.
    filet.ajouter(Reponse::ok);
    chercher(2, {}, {}, "");
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].texte, u(u8"Compléter toutes les informations demandées."));
    // The focus goes to the box left empty, so the user can fill it in at once.
    EXPECT_TRUE(texte1(2)->hasFocus());

    filet.ajouter(Reponse::ok);
    QTest::keyClicks(texte1(2), "dragon");
    cliquer(controle("Commande3"));
    ASSERT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(filet.boites()[1].texte, u(u8"AUCUN TITRE N'A ÉTÉ TROUVÉ."));
    // A search that finds nothing stays on the criteria instead of showing an empty list.
    EXPECT_TRUE(controle("Cadre1(0)")->isVisible());
    EXPECT_FALSE(liste()->isVisible());

    // The list is filled but no row is selected, so the button must refuse to go on.
    chercher(1, "A", "Z");
    filet.ajouter(Reponse::ok);
    cliquer(bouton("Commande1", 0));
    EXPECT_EQ(filet.boites().back().texte, u(u8"Aucun livre n'a été choisi."));
    EXPECT_EQ(filet.boites().size(), 3u);
}

// What each search box keeps of a text pasted into it, or typed: digits only where a number is
// asked (level, readers, rating), letters and digits for the bounds, anything for the words.
TEST_F(GestionLivres, SearchBoxesKeepWhatTheirCriterionTakesOfPastedText)
{
    livres(classe);
    ouvrir(0);
    // Each case gives the criterion, the search box, the pasted text and what must remain.
    // Unwanted characters are dropped one by one instead of the whole paste being refused: "1E9-"
    // leaves "19". The bounds for codes (criterion 1) are also put in capitals, while those for
    // titles (criterion 0) keep their case. "½" isn't accepted as a digit.
    const struct {
        int critere;
        int boite;
        const char* colle;
        const char* garde;
    } cas[] = {
        {5, 0, "1E9-", "19"},   {5, 2, "x3", "3"},          {6, 0, "e", ""},
        {6, 2, "1\u00BD", "1"}, {4, 2, " 7", "7"},          {4, 0, "b", "b"},
        {1, 0, "ab-1 c", "AB1C"}, {0, 1, "ab-1 c", "ab1c"}, {2, 2, "le loup-garou", "le loup-garou"},
    };
    for (const auto& c : cas) {
        cliquer(controle(QString("option1(%1)").arg(c.critere)));
        QLineEdit* boite = texte1(c.boite);
        boite->setFocus();
        // Everything is selected so that the paste replaces the default bound or the text left by
        // an earlier case.
        boite->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        boite->paste();
        EXPECT_EQ(boite->text(), c.garde) << c.critere << " " << c.boite << " " << c.colle;
    }
    // Typed keys go through the same filter as pasted text, and the search must then work with
    // what is left: level 2 and more than 3 readers, which gives LOUP.
    cliquer(controle("option1(5)"));
    QTest::keyClicks(texte1(2), "a2");
    QTest::keyClicks(texte1(0), "3e");
    EXPECT_EQ(texte1(2)->text(), "2");
    EXPECT_EQ(texte1(0)->text(), "3");
    cliquer(controle("Commande3"));
    EXPECT_EQ(entrees(), QStringList{"[    4] -- Le Loup et l'agneau"});
}

TEST_F(GestionLivres, AFullBankShowsAThousandEntriesAndTheSelectionButtons)
{
    std::string index;
    // Starting at 10000 gives all the titles the same number of digits, so alphabetical order is
    // also numerical order.
    for (int n = 0; n < 1500; ++n)
        index += enregistrementindex("C" + std::to_string(n), "Titre " + std::to_string(10000 + n), 1, 2);
    dossier.ecrire("index.liv", index);
    ouvrir(0);
    EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA-LIVRES  --  1500 questionnaires");
    // 1500 titles match, but the list stops at 1000, and the status line gives the number shown,
    // not the number found.
    chercher(0);
    ASSERT_EQ(liste()->count(), 1000);
    EXPECT_TRUE(statut().endsWith(" - (1000 items)"));

    // The cases run in order on the same list, each starting from the selection left by the one
    // before. Button 0 selects the first 100 rows and button 1 adds the last 100, making 200.
    // Button 3 clears the selection, after which button 1 alone starts at row 900. Button 2 takes
    // all 1000.
    const struct {
        int bouton;
        int choisis;
        int premier;
    } cas[] = {{0, 100, 0}, {1, 200, 0}, {3, 0, -1}, {1, 100, 900}, {2, 1000, 0}};
    for (const auto& c : cas) {
        cliquer(bouton("Commande2", c.bouton));
        const auto rangs = liste()->selectionModel()->selectedRows();
        EXPECT_EQ(rangs.size(), c.choisis) << c.bouton;
        // -1 stands for an empty selection. The lowest row is searched for because the selected
        // rows needn't come in list order.
        int premier = -1;
        for (const auto& r : rangs)
            premier = premier < 0 ? r.row() : std::min(premier, r.row());
        EXPECT_EQ(premier, c.premier) << c.bouton;
    }
    tests::sauverecran(ecran(), "feuille13-mille");
}

TEST_F(GestionLivres, DeletionNeedsTheManagerAndFreesTheNumbers)
{
    livres(classe);
    // The second argument is the user's level: with 1 the delete button is disabled, with 2 it
    // works. The program is closed before it is opened again on the same bank.
    ouvrir(0, 1);
    EXPECT_FALSE(bouton("Commande1", 2)->isEnabled());
    programme.reset();

    ouvrir(0, 2);
    chercher(1, "A", "Z");
    ASSERT_EQ(entrees().size(), 6);
    // In code order the first two rows are BAT1 and BAT2, which are numbers 1 and 2 in the bank.
    choisir({0, 1});
    filet.ajouter(Reponse::non);
    cliquer(bouton("Commande1", 2));
    EXPECT_EQ(filet.boites().back().texte, u(u8"Voulez-vous détruire\r\nles questionnaires choisis?"));
    EXPECT_EQ(filet.boites().back().pardefaut, Reponse::non) << "Enter does not delete";
    EXPECT_EQ(entrees().size(), 6);

    filet.ajouter(Reponse::oui);
    cliquer(bouton("Commande1", 2));
    // The search by codes is run again after the deletion, so the list and the item count no
    // longer include the two books.
    EXPECT_EQ(entrees(), (QStringList{"[CHIF] -- 3 petits cochons", u(u8"[ETE] -- Été indien"),
                                      "[LOUP] -- Le Loup et l'agneau", "[OURS] -- L'ours"}));
    EXPECT_EQ(statut(), u(u8"Liste des codes de « A » à « Z » - (4 items)"));
    // Deleting a book puts a free record at its number instead of moving the following ones up, so
    // the other books keep their numbers.
    EXPECT_EQ(lireindex(banque, 1), indexlibre());
    EXPECT_EQ(lireindex(banque, 2), indexlibre());
    EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA-LIVRES  --  4 questionnaires");
    tests::sauverecran(ecran(), "feuille13-apres-destruction");
}

TEST_F(GestionLivres, YearlyHalvingOfTheReadersAfterJuly)
{
    // One book has enough readers to be halved and the other has a single reader, the case where
    // halving would leave none.
    livres({{"CINQ", "Cinq", 1, 3, 5, 17}, {"UN", "Un", 1, 3, 1, 4}});
    Ordonnanceur::instance().fixerdateheure(QDateTime(QDate(2026, 7, 2), QTime(9, 0)));
    // Cancelling changes neither the readers nor the year recorded, so the question comes back at
    // the next opening.
    filet.ajouter(Reponse::annuler);
    ouvrir(0, 2, 2025);
    EXPECT_EQ(programme->g.anneemiseajour, 2025);
    EXPECT_EQ(entete(0).lecteurs, 5);
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_TRUE(filet.boites()[0].texte.startsWith(u(u8"La popularité d'un livre")));
    EXPECT_EQ(filet.boites()[0].boutons, Boutons::ouinonannuler);
    programme.reset();

    filet.ajouter(Reponse::oui);
    ouvrir(0, 2, 2025);
    // Halves are rounded down: 5 readers become 2 and 17 points become 8. The book with a single
    // reader keeps it, and its 4 points too.
    EXPECT_EQ(entete(0).lecteurs, 2);
    EXPECT_EQ(entete(0).points, 8);
    EXPECT_EQ(entete(1).lecteurs, 1);
    EXPECT_EQ(entete(1).points, 4);
    EXPECT_EQ(programme->g.anneemiseajour, 2026);
    // The parameters are read back from the file into a fresh object, to show that the new year
    // was saved and not just kept in memory.
    Module11 relu;
    lireparametres(relu, dossier.chemin("defaut1"));
    EXPECT_EQ(relu.anneemiseajour, 2026);
    programme.reset();

    // Once done this year, nothing is asked again.
    ouvrir(0, 2, 2026);
    // Still two boxes, one for each of the first two openings: the third one asked nothing.
    EXPECT_EQ(filet.boites().size(), 2u);
}

TEST_F(GestionLivres, TitlesPrintedInTwoColumnsOfFiftyNumberedFromTheSecondPage)
{
    std::string index;
    // 230 titles at two columns of 50 per page fill two pages and put 30 titles on a third.
    // Starting at 1000 keeps the numbers at four digits, so that they sort in numerical order.
    for (int n = 0; n < 230; ++n)
        index += enregistrementindex("C" + std::to_string(1000 + n), "Titre " + std::to_string(1000 + n), 1, 2);
    dossier.ecrire("index.liv", index);
    ouvrir(0);
    chercher(0);
    cliquer(bouton("Commande2", 2));
    // The recording printer must exist before the print button is clicked, so that it receives the
    // drawing operations in place of a real one.
    ImprimanteEnregistreuse imprimante;
    filet.ajouter(Reponse::oui);
    cliquer(bouton("Commande1", 3));
    EXPECT_EQ(filet.boites().back().texte, "Voulez-vous imprimer\r\ntous les titres choisis?");

    int pages = 1;
    std::vector<QString> numeros;
    std::vector<Operation> titres;
    // Page breaks are counted from 1, because the first page needs none. The titles are recognised
    // by their first word, so the heading isn't counted among them.
    for (const Operation& o : imprimante.operations()) {
        if (o.genre == Operation::Genre::nouvellepage)
            ++pages;
        if (o.genre == Operation::Genre::texte && o.x == 6000)
            numeros.push_back(o.texte);
        if (o.genre == Operation::Genre::texte && o.texte.startsWith("Titre "))
            titres.push_back(o);
    }
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(numeros, std::vector<QString>{"2"});
    ASSERT_EQ(titres.size(), 230u);
    // Index 49 is the last title of the first column. Index 50 opens the second one, further to
    // the right and at the same height as the first title.
    EXPECT_EQ(titres[49].texte.trimmed(), "Titre 1049");
    EXPECT_LT(titres[0].x, titres[50].x);
    EXPECT_DOUBLE_EQ(titres[0].y, titres[50].y);
    EXPECT_EQ(imprimante.textes()[0].left(38), u(u8"NORVA-LIVRES  ---  Titres entre « 0 » "));
}

TEST_F(GestionLivres, TitlesAndQuestionnairesPrintedToAPdfLookRight)
{
    livres(classe);
    Livre long_{"LONG", "Un questionnaire aux longues questions", 2, 4, 0, 0, 0};
    livre(6, long_);
    {
        // The slots are filled through a copy of the bank's state, so the fixture's own record
        // isn't disturbed. The record is read and its position set before the items are placed and
        // the whole is written back. The long texts make the printer wrap lines.
        Module11 g = banque;
        Questionnaire q = lirequestionnaire(g, 6);
        placerquestionnaire(g, 6);
        g.fichequestionnaire = q.fiche;
        for (int k = 1; k <= 12; ++k)
            placeritem(g.fichequestionnaire, k,
                       cp1252(u8"Pourquoi le petit garçon du livre a-t-il voulu traverser toute la forêt pendant la "
                              u8"nuit, malgré la pluie, le vent et les conseils de sa grand-mère qui l'attendait ?\\Pour "
                              u8"retrouver son chien perdu la veille au soir près de la rivière\\Pour aller à "
                              u8"l'école\\Pour jouer\\Pour manger"));
        ecrirequestionnaire(g);
    }
    ouvrir(0);
    chercher(1, "A", "Z");
    // Sorted by code, the list runs BAT1, BAT2, CHIF, ETE, LONG, LOUP, OURS, so row 4 is the long
    // questionnaire.
    choisir({4});
    // Two boxes will open: the confirmation, then the message that ends with the path of the PDF.
    filet.ajouter(Reponse::oui);
    filet.ajouter(Reponse::ok);
    cliquer(bouton("Commande1", 4));
    const QString pdf = QString::fromStdString(dossier.chemin("Questionnaire LONG.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(filet.boites().back().texte.endsWith(QDir::toNativeSeparators(pdf)));
    // pdftotext has to be installed on the machine. It ends each page with a form feed, which is
    // what the split below relies on to separate the sheets.
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texte.waitForFinished(60000));
    const QStringList feuilles = QString::fromUtf8(texte.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(feuilles.size(), 2);
    EXPECT_TRUE(feuilles[0].contains("Code : LONG")) << feuilles[0].toStdString();
    EXPECT_TRUE(feuilles[1].contains("Banque d'items"));
    EXPECT_TRUE(feuilles[0].contains("A)"));

    cliquer(bouton("Commande2", 2));
    filet.ajouter(Reponse::oui);
    filet.ajouter(Reponse::ok);
    cliquer(bouton("Commande1", 3));
    const QString titres = QString::fromStdString(dossier.chemin("Titres des livres.pdf"));
    ASSERT_TRUE(QFile::exists(titres));
    const QString images = qEnvironmentVariable("NORVA_SCREENS", "screens");
    QDir().mkpath(images);
    // The pages are turned into PNG images at low resolution to be looked at by eye. The test
    // itself checks only that the conversion succeeds.
    for (const auto& [fichier, nom] : {std::pair{pdf, QString("feuille13-impression-questionnaire")},
                                       std::pair{titres, QString("feuille13-impression-titres")}}) {
        QProcess rendu;
        rendu.start("pdftoppm", {"-png", "-r", "50", fichier, images + "/" + nom});
        ASSERT_TRUE(rendu.waitForFinished(60000));
        EXPECT_EQ(rendu.exitCode(), 0);
    }
}

TEST_F(GestionLivres, ExtractionInBothFormatsReadsBack)
{
    livres(classe);
    // A code that can't serve as a file name, in a book stored straight into the bank as number 6.
    livre(6, {"../MAL", "Code venu d'ailleurs"});
    ouvrir(0);
    // Five books cover level 2: LOUP, BAT1, BAT2, ETE and the one coded "../MAL". OURS starts at 3
    // and CHIF stops at 1.
    chercher(4, {}, {}, "2");
    ASSERT_EQ(entrees().size(), 5);
    cliquer(bouton("Commande2", 2));
    cliquer(bouton("Commande1", 5));
    EXPECT_EQ(bouton("Commande1", 7)->text(), u(u8"Retourner à la liste"));
    tests::sauverecran(ecran(), "feuille13-formats");
    cliquer(bouton("Commande5", 1));
    // 32 220 is 5 * 6444, the estimated paginote size of the five chosen books. The refused one is
    // still counted at this stage.
    EXPECT_TRUE(controle<QLabel>("Etiquette3")->text().contains(u(u8"plus de 32\u00A0220 octets de libre.")));
    tests::sauverecran(ecran(), "feuille13-destination");
    const QString sortie = QString::fromStdString(dossier.chemin("sortie/paginote"));
    texte1(2)->setText(sortie);
    filet.ajouter(Reponse::ok);
    cliquer(controle("Commande3"));
    ASSERT_EQ(filet.boites().size(), 1u);
    const QString rapport = filet.boites()[0].texte;
    // Four files for five chosen books: "../MAL" is named in the report instead, and nothing
    // appears in the folder above the destination.
    EXPECT_TRUE(rapport.contains("4 fichiers contenant les questionnaires et se terminant par TXT"));
    EXPECT_TRUE(rapport.contains(u(u8"« ../MAL »")));
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin("sortie/MAL.TXT")));
    for (const char* code : {"BAT1", "BAT2", "ETE", "LOUP"}) {
        const auto lu = lirepaginote(dossier.lire(std::string("sortie/paginote/") + code + ".TXT"), code);
        EXPECT_EQ(lu.issue, LecturePaginote::Issue::convertie) << code;
    }
    // After an extraction the list comes back and button 7 gets its usual label again.
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_EQ(bouton("Commande1", 7)->text(), u(u8"Quitter sans enregistrer"));

    // The selection has survived the first extraction, so the second format can be chosen
    // directly.
    cliquer(bouton("Commande1", 5));
    cliquer(bouton("Commande5", 0));
    texte1(2)->setText(QString::fromStdString(dossier.chemin("sortie/norva")));
    filet.ajouter(Reponse::ok);
    // Return in the folder box starts the extraction, just as Commande3 does.
    QTest::keyClick(texte1(2), Qt::Key_Return);
    nettoyer();
    const auto fiches = fichesextraction(dossier.lire("sortie/norva/ROVIVIZA.000"));
    ASSERT_EQ(fiches.size(), 4u);
    // These are LOUP, BAT1, BAT2 and ETE. Each one is looked for among all the records, as their
    // order in the file needn't be that of the bank. The first 55 characters and the items must
    // match, while the part between them is skipped because extraction clears the readers and
    // points and adds its mark there.
    for (int n : {0, 1, 2, 4}) {
        Module11 g = banque;
        const bool trouve = std::any_of(fiches.begin(), fiches.end(), [&](const std::string& f) {
            return f.substr(0, 55) == lirequestionnaire(g, n).fiche.substr(0, 55)
                && f.substr(debutitems) == lirequestionnaire(g, n).fiche.substr(debutitems);
        });
        EXPECT_TRUE(trouve) << n;
    }

    // "Retourner à la liste" leaves the format choice without writing anything.
    cliquer(bouton("Commande1", 5));
    cliquer(bouton("Commande1", 7));
    EXPECT_TRUE(liste()->isVisible());
    EXPECT_FALSE(bouton("Commande5", 0)->isVisible());
}

}
}
