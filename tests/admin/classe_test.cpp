// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultattest.h"

#include "admin/choixdossier.h"
#include "core/catalogue.h"
#include "platform/fichiers.h"

#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QProcess>
#include <QTableWidget>

#include <algorithm>
#include <map>

namespace norva {
namespace {

// Drives the group table that opens from the results screen, with real clicks on its headers and
// buttons, and compares its cells and its exported CSV with the learner files. preparer enrols
// four learners, keeps the bytes of their files and opens the table; the last test enrols learners
// of its own instead. Python reads the CSV back, and one test works the figures out again from the
// learner files, so the export is not checked by the code that wrote it. Folder choices and
// message box answers are set up before the click that needs them.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The CSV file as a spreadsheet reads it: Python's csv module, told only the separator.
QJsonArray lirecsv(const QString& chemin)
{
    QProcess python;
    // json.dumps escapes accented letters by default, so Python prints plain ASCII whatever the
    // console's encoding. utf-8-sig drops the byte order mark, which would otherwise stick to the
    // first heading, and newline='' leaves line ends to the csv module.
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                             "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n",
                             chemin});
    python.waitForFinished(60000);
    // If Python is not found, fails or takes over a minute, this gives an empty array, which the
    // callers' checks on the number of lines catch.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

class VueEnsemble : public tests::ResultatTest {
protected:
    // Learners of group 7 with results in several activities; DENIS is not chosen.
    void preparer()
    {
        demarrer();
        g().dossiereleves = dossiereleves;
        // Activity 0 gets percent and 50, so its averages are 70 for ANNE, 45 for BRUNO and 55 for
        // CLARA; BRUNO, with 40 and 50, has no lesson there at 60 or more.
        const struct {
            const char* prenom;
            int debut, maintenant, livres, percent;
        } eleves[] = {{"ANNE", 40, 70, 3, 90}, {"BRUNO", 55, 50, 0, 40}, {"CLARA", 0, 0, 1, 60}, {"DENIS", 30, 80, 2, 100}};
        for (const auto& e : eleves)
            inscrire(e.prenom, cp1252(u8"LEFÈVRE"), [&](Module11& m) {
                m.vitesseinitiale = e.debut;
                m.vitesselecture = e.maintenant;
                m.nblivres = e.livres;
                finir(m, 0, 1, e.percent);
                finir(m, 0, 2, 50);
                finir(m, 4, 115, e.percent);
                finir(m, 7, 3, 100);
            });
        // The list now has this name without its accent while the learner's file keeps it. A sort
        // by plain character codes would put BRUNO before ANNE.
        g().listenoms[1] = "LEFEVRE BRUNO";
        // Taken after the enrolments and before the table opens, so that any byte changed by the
        // table or its export shows as a difference.
        for (const std::string& f : g().listefichiers)
            avant[f] = *fichiers::lire(f);
        ouvrirbilan({true, true, true, false});
        cliquer("resultat", "Commande3");
        ASSERT_NE(ecran("classe"), nullptr);
    }
    QTableWidget* tableau() const { return controle<QTableWidget>("classe", "Tableau"); }
    // Reads the rows in the order displayed, so the result follows the current sort. Each cell
    // read must hold an item, since item() returns null where none was set.
    QStringList colonne(int c) const
    {
        QStringList valeurs;
        for (int r = 0; r < tableau()->rowCount(); ++r)
            valeurs << tableau()->item(r, c)->text();
        return valeurs;
    }
    // Mouse events go to the header's viewport, and the position is relative to it, scrolling
    // included. Five pixels in, the click falls on column c and not on its left neighbour.
    void trier(int c)
    {
        QHeaderView* entete = tableau()->horizontalHeader();
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          QPoint(entete->sectionViewportPosition(c) + 5, entete->height() / 2));
    }

    std::map<std::string, std::string> avant;
};

TEST_F(VueEnsemble, OneSortableLineForEachChosenLearner)
{
    preparer();
    EXPECT_EQ(controle<QLabel>("classe", "Titre")->text(), u("Vue d'ensemble du groupe 07 (3 élèves)"));
    ASSERT_EQ(tableau()->rowCount(), 3);
    // In French alphabetical order, whatever the accents.
    EXPECT_EQ(colonne(0), (QStringList{u("LEFÈVRE ANNE"), "LEFEVRE BRUNO", u("LEFÈVRE CLARA")}));
    EXPECT_EQ(tableau()->horizontalHeaderItem(5)->text(), u("A\nterminées"));
    EXPECT_EQ(colonne(1), (QStringList{"40", "55", ""}));
    EXPECT_EQ(colonne(4), (QStringList{"3", "0", "1"}));
    // From column 5 on, each activity takes three columns: lessons done, lessons passed, average.
    // Activity 4 thus starts at 5 + 12 = 17, and the average of activity 7 is in column 28.
    EXPECT_EQ(colonne(5), (QStringList{"2", "2", "2"}));
    EXPECT_EQ(colonne(6), (QStringList{"1", "0", "1"}));
    EXPECT_EQ(colonne(7), (QStringList{"70 %", "45 %", "55 %"}));
    EXPECT_EQ(colonne(5 + 3 * 4), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(colonne(5 + 3 * 7 + 2), (QStringList{"100 %", "100 %", "100 %"}));
    // An activity with no lesson done has a blank average, not 0 %.
    EXPECT_EQ(colonne(5 + 3 * 1 + 2), (QStringList{"", "", ""}));
    tests::sauverecran(&programme->fenetre(), "classe");

    // Numbers sort as numbers, the chart by the progress it shows, a second click reverses.
    trier(7);
    EXPECT_EQ(colonne(7), (QStringList{"45 %", "55 %", "70 %"}));
    trier(7);
    EXPECT_EQ(colonne(7), (QStringList{"70 %", "55 %", "45 %"}));
    // CLARA, who has no speeds, comes before BRUNO's 50 - 55 = -5, then ANNE's 70 - 40 = 30. A
    // newly chosen column starts ascending, even after a descending sort on another.
    trier(3);
    EXPECT_EQ(colonne(0), (QStringList{u("LEFÈVRE CLARA"), "LEFEVRE BRUNO", u("LEFÈVRE ANNE")}));
    trier(2);
    EXPECT_EQ(colonne(2), (QStringList{"", "50", "70"}));
    // The chosen column's arrow leaves its caption whole, and so would any other's.
    QHeaderView* entete = tableau()->horizontalHeader();
    for (int c = 0; c < tableau()->columnCount(); ++c)
        EXPECT_GE(entete->sectionSize(c), entete->sectionSizeHint(c)) << tableau()->horizontalHeaderItem(c)->text().toStdString();
    tests::sauverecran(&programme->fenetre(), "classe-tri-vitesse");

    cliquer("classe", "Commande1(1)");
    EXPECT_EQ(ecran("classe"), nullptr);
    EXPECT_NE(ecran("resultat"), nullptr);
    for (const auto& [f, octets] : avant)
        EXPECT_EQ(*fichiers::lire(f), octets) << f;
}

TEST_F(VueEnsemble, ExportedCsvReadsBackAsTheLearnerFiles)
{
    preparer();
    const QString sortie = QString::fromStdString(dossier.chemin("export"));
    QDir().mkpath(sortie);
    ChoixDossierScripte choix(sortie);
    filet.ajouter(Reponse::ok);
    cliquer("classe", "Commande1(0)");
    EXPECT_EQ(choix.demandes(), 1);
    const QString chemin = sortie + u("/Groupe 07 - vue d'ensemble.csv");
    ASSERT_TRUE(QFile::exists(chemin));
    EXPECT_EQ(filet.boites().back().texte,
              u("Le tableau du groupe est enregistré dans le fichier :\r\n\r\n") + QDir::toNativeSeparators(chemin));

    const QJsonArray lignes = lirecsv(chemin);
    ASSERT_EQ(lignes.size(), 4);
    const QJsonArray entete = lignes[0].toArray();
    // Two names, 8 activities of 3 figures, then the two speeds, the books and a remark at indexes
    // 26 to 29.
    ASSERT_EQ(entete.size(), 2 + 24 + 4);
    EXPECT_EQ(entete[1].toString(), u("Prénom"));
    const QStringList affiches = colonne(0);
    for (int r = 1; r < 4; ++r) {
        const QJsonArray l = lignes[r].toArray();
        ASSERT_EQ(l.size(), entete.size());
        // The line of which learner file: the chosen ones in the order the table shows them.
        const auto choisi = std::find(g().listenoms.begin(), g().listenoms.end(), verscp1252(affiches[r - 1]));
        ASSERT_NE(choisi, g().listenoms.end());
        Module11 e;
        lirefiche(e, g().listefichiers[static_cast<std::size_t>(choisi - g().listenoms.begin())], false);
        ASSERT_EQ(e.codeerreur, 0);
        // The name comes from the learner's file, not from the list: BRUNO's line has LEFÈVRE
        // where the table shows LEFEVRE.
        EXPECT_EQ(l[0].toString(), versqstring(e.nomeleve));
        EXPECT_EQ(l[1].toString(), versqstring(e.prenomeleve));
        for (std::size_t a = 0; a < catalogue.size(); ++a) {
            // etatlecons holds one character per lesson, the activities one after another, and
            // premier counts from 1, hence the - 1. '#' marks a lesson not done; other characters
            // are 48 + the percentage.
            const std::string emplacements = e.etatlecons.substr(static_cast<std::size_t>(catalogue[a].premier - 1),
                                                          static_cast<std::size_t>(catalogue[a].nblecons));
            int terminees = 0, somme = 0, reussies = 0;
            for (char c : emplacements)
                if (c != '#') {
                    ++terminees;
                    // 100 % is stored as 148, which a signed char reads as -108, so without the
                    // cast the sum would be wrong.
                    somme += static_cast<unsigned char>(c) - 48;
                    reussies += static_cast<unsigned char>(c) - 48 >= 60 ? 1 : 0;
                }
            const int k = 2 + 3 * static_cast<int>(a);
            EXPECT_EQ(l[k].toString(), QString::number(terminees)) << r << " " << a;
            EXPECT_EQ(l[k + 1].toString(), QString::number(reussies)) << r << " " << a;
            // Whole-number division: ANNE's 90 and 50 give 140 / 2 = 70, without the % sign the
            // table shows. The test on terminees also avoids dividing by zero.
            EXPECT_EQ(l[k + 2].toString(), terminees ? QString::number(somme / terminees) : QString()) << r << " " << a;
        }
        // A speed of 0 is exported as a blank, but 0 books as 0. The remark stays blank for a file
        // that could be read.
        EXPECT_EQ(l[26].toString(), e.vitesseinitiale ? QString::number(e.vitesseinitiale) : QString());
        EXPECT_EQ(l[27].toString(), e.vitesselecture ? QString::number(e.vitesselecture) : QString());
        EXPECT_EQ(l[28].toString(), QString::number(e.nblivres));
        EXPECT_EQ(l[29].toString(), QString());
    }

    // A second export keeps the first; giving up the folder writes nothing.
    filet.ajouter(Reponse::ok);
    cliquer("classe", "Commande1(0)");
    EXPECT_TRUE(QFile::exists(sortie + u("/Groupe 07 - vue d'ensemble (2).csv")));
    {
        ChoixDossierScripte abandon{QString()};
        cliquer("classe", "Commande1(0)");
        EXPECT_EQ(abandon.demandes(), 1);
    }
    EXPECT_EQ(QDir(sortie).entryList(QDir::Files).size(), 2);
    for (const auto& [f, octets] : avant)
        EXPECT_EQ(*fichiers::lire(f), octets) << f;
}

TEST_F(VueEnsemble, AFolderThatCannotBeWrittenIsSaid)
{
    preparer();
    // Neither of these two levels is created, so the export has no folder to write in.
    ChoixDossierScripte choix(QString::fromStdString(dossier.chemin("absent/encore")));
    filet.ajouter(Reponse::ok);
    cliquer("classe", "Commande1(0)");
    EXPECT_TRUE(filet.boites().back().texte.startsWith(u("Impossible d'enregistrer le fichier «")));
    EXPECT_EQ(filet.boites().back().icone, Icone::avertissement);
}

// Names a spreadsheet would run as formulas come back as the texts typed, in the order the
// teacher sorted the table.
TEST_F(VueEnsemble, TheCsvFollowsTheSortedTableAndRunsNoFormula)
{
    demarrer();
    g().dossiereleves = dossiereleves;
    // Each learner has a different number of books, so sorting on that column allows just one
    // order.
    const struct {
        const char* nom;
        int livres;
    } eleves[] = {{"=1+1", 4}, {"-A1", 1}, {"+33", 3}, {"@SOMME(A1)", 0}, {"=HYPERLINK(\"http://x\")", 2},
                  {"\tTAB", 6}, {"SIMPLE", 5}};
    for (const auto& e : eleves)
        inscrire("AB", e.nom, [&](Module11& m) { m.nblivres = e.livres; });
    ouvrirbilan(std::vector<bool>(std::size(eleves), true));
    cliquer("resultat", "Commande3");
    ASSERT_NE(ecran("classe"), nullptr);
    // The first click sorts ascending, the second descending.
    trier(4);
    trier(4);
    EXPECT_EQ(colonne(4), (QStringList{"6", "5", "4", "3", "2", "1", "0"}));

    const QString sortie = QString::fromStdString(dossier.chemin("export"));
    QDir().mkpath(sortie);
    ChoixDossierScripte choix(sortie);
    filet.ajouter(Reponse::ok);
    cliquer("classe", "Commande1(0)");
    const QJsonArray lignes = lirecsv(sortie + u("/Groupe 07 - vue d'ensemble.csv"));
    ASSERT_EQ(lignes.size(), 8);
    QStringList noms;
    QStringList livres;
    for (int r = 1; r < 8; ++r) {
        // Name and books are taken from the same line, so the two lists together show that each
        // name kept its own figures.
        noms << lignes[r].toArray()[0].toString();
        livres << lignes[r].toArray()[28].toString();
    }
    EXPECT_EQ(livres, (QStringList{"6", "5", "4", "3", "2", "1", "0"}));
    // A name that starts with =, +, -, @ or a tab gets an apostrophe in front; SIMPLE is written
    // unchanged.
    EXPECT_EQ(noms, (QStringList{"'\tTAB", "SIMPLE", "'=1+1", "'+33", "'=HYPERLINK(\"http://x\")", "'-A1",
                                 "'@SOMME(A1)"}));
}

}
}
