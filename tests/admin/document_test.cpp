// SPDX-License-Identifier: GPL-3.0-or-later
#include "gestiontest.h"

#include "admin/document.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/imprimanteenregistreuse.h"
#include "platform/polices.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

#include <map>

namespace norva {
namespace {

// Drives the screen holding the teacher's guide through its real controls: it is opened from the
// information menu, read, edited, printed and left. Message boxes are caught by filet, whose
// answers are queued before the action that raises them. Printed output is read from an
// ImprimanteEnregistreuse, which is never handed to the screen and so must exist before the print
// button is clicked; with none, the guide becomes a PDF. The recorded operations are then grouped
// by page to check positions, page numbers and margins.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class EcranGuide : public tests::GestionTest {
protected:
    // A failed ASSERT in here ends only this helper, not the test that called it. Whatever the
    // opening needs, such as a missing file or a queued answer, must be set up before the call.
    void ouvrir()
    {
        demarrer();
        choisir(menus().infor[1]);
        ASSERT_NE(ecran("document"), nullptr);
    }

    QPlainTextEdit* texte() const { return controle<QPlainTextEdit>("document", "Texte1"); }
    void imprimer() { QTest::mouseClick(controle<QPushButton>("document", "Commande1(0)"), Qt::LeftButton); }

    // The texts printed, page by page (from 1).
    static std::map<int, std::vector<Operation>> pages(const ImprimanteEnregistreuse& imprimante)
    {
        // A page gets an entry only when a text is recorded on it. Every list is therefore
        // non-empty, and size() counts pages that carry text.
        std::map<int, std::vector<Operation>> parpage;
        int page = 1;
        for (const Operation& o : imprimante.operations()) {
            if (o.genre == Operation::Genre::nouvellepage)
                ++page;
            else if (o.genre == Operation::Genre::texte)
                parpage[page].push_back(o);
        }
        return parpage;
    }
};

TEST_F(EcranGuide, OpensFromTheInformationMenuWithTheGuideInItsBox)
{
    ouvrir();
    EXPECT_TRUE(texte()->isVisible());
    EXPECT_TRUE(texte()->hasFocus());
    EXPECT_TRUE(texte()->toPlainText().startsWith(u("GUIDE DE L'ENSEIGNANT\n")));
    EXPECT_TRUE(texte()->toPlainText().contains(u("9. LES SÉQUENCES DE LEÇONS")));
    EXPECT_FALSE(texte()->toPlainText().contains('\r'));
    // The expected family comes from police() rather than the literal "Arial", so the box is held
    // to whichever font that function picks.
    EXPECT_EQ(texte()->font().family(), QFont(police("Arial", 11)).family());
    EXPECT_EQ(controle<QPushButton>("document", "Commande1(0)")->text(), "Imprimer");
    EXPECT_EQ(controle<QPushButton>("document", "Commande1(1)")->text(), "Quitter");
    EXPECT_FALSE(menus().gestionnaire->menuAction()->isEnabled());
    tests::sauverecran(ecran("document"), "document");

    QTest::mouseClick(controle<QPushButton>("document", "Commande1(1)"), Qt::LeftButton);
    nettoyer();
    EXPECT_EQ(ecran("document"), nullptr);
    EXPECT_NE(ecran(ecrans::identification.nom()), nullptr);
}

TEST_F(EcranGuide, AMissingGuideIsNamedWithItsFullPathAndTheBoxStaysEmpty)
{
    // The file is removed before the screen opens, and the answer is queued before it too, because
    // the message appears during the opening.
    ASSERT_TRUE(fichiers::supprimer(dossier.chemin("Norva.txx")));
    filet.ajouter(Reponse::ok);
    ouvrir();
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].texte,
              u("Le fichier « ") + QString::fromStdString(dossier.chemin("Norva.txx")) + u(" » est absent ou défectueux."));
    EXPECT_TRUE(texte()->isVisible());
    EXPECT_TRUE(texte()->hasFocus());
    EXPECT_TRUE(texte()->toPlainText().isEmpty());
}

// What the box holds is printed, edits included, with the guide's layout on the recorded sheet
// (letter paper: lines at most 11520 - 3000 twips wide, bottom limit 15120 - 1300).
TEST_F(EcranGuide, PrintsTheBoxWithTheGuidesLayout)
{
    ouvrir();
    // A line holding just an underscore, with or without blanks before it, starts a new page and
    // is not printed. This text therefore makes three pages.
    texte()->setPlainText(u("Première page\n  _\nDeuxième\tpage\n\n_\nTroisième page"));
    ImprimanteEnregistreuse imprimante;
    imprimer();
    auto parpage = pages(imprimante);
    ASSERT_EQ(parpage.size(), 3u);
    auto texteen = [](const Operation& o) { return std::tuple(o.texte, o.x, o.y); };
    EXPECT_EQ(texteen(parpage[1].at(0)), std::tuple(u("Première page"), 1500.0, 900.0));
    EXPECT_EQ(parpage[1].size(), 1u) << "no number on the first page";
    EXPECT_EQ(texteen(parpage[2].at(0)), std::tuple(u("Deuxième"), 1500.0, 900.0));
    // The tab splits the line into two texts; the second starts at the first stop, 1500 + 1200 =
    // 2700.
    EXPECT_EQ(texteen(parpage[2].at(1)), std::tuple(u("page"), 2700.0, 900.0));
    // The number sits 100 twips left of the middle, at 5760 - 100 = 5660, and at 15120 - 1300 =
    // 13820 down. It directly follows "page", so the empty line in between recorded no text.
    EXPECT_EQ(texteen(parpage[2].at(2)), std::tuple(u(" 2"), 11520 / 2.0 - 100, 15120 - 1300.0));
    EXPECT_EQ(texteen(parpage[3].at(0)), std::tuple(u("Troisième page"), 1500.0, 900.0));
    EXPECT_EQ(texteen(parpage[3].at(1)), std::tuple(u(" 3"), 11520 / 2.0 - 100, 15120 - 1300.0));
    EXPECT_EQ(parpage[1][0].police, "Arial");
    EXPECT_EQ(parpage[1][0].points, 11);
    EXPECT_FALSE(parpage[1][0].gras);
    EXPECT_EQ(imprimante.operations().back().genre, Operation::Genre::findocument);
    EXPECT_TRUE(texte()->hasFocus());
}

TEST_F(EcranGuide, TheWholeGuidePrintsWithinItsMargins)
{
    ouvrir();
    ImprimanteEnregistreuse imprimante;
    imprimer();
    const auto parpage = pages(imprimante);
    EXPECT_GE(parpage.size(), 17u) << "one page for the title and the contents, then one per chapter at least";
    // Widths are measured in the recorder's current font, so the guide's font is set again first.
    // The pages were copied out before this and are not affected.
    imprimante.definirpolice("Arial", 11, false);
    for (const auto& [page, textes] : parpage) {
        for (const Operation& o : textes) {
            // Page numbers are set apart because they stand at 13820, below the body's lowest line
            // at 15120 - 1300 - 400 = 13420, and would fail the margin checks.
            const bool numero = o.texte == " " + QString::number(page);
            EXPECT_NE(o.texte.trimmed(), "_");
            if (numero) {
                EXPECT_GE(page, 2);
                continue;
            }
            EXPECT_GE(o.x, 1500);
            EXPECT_GE(o.y, 900);
            EXPECT_LE(o.y, 15120 - 1300 - 400);
            // A line reaches the width only when it is one word.
            if (imprimante.largeurtexte(o.texte) >= 11520 - 3000)
                EXPECT_FALSE(o.texte.trimmed().contains(' ')) << o.texte.toStdString();
        }
        // The equality works both ways: from page 2 on the last text must be the number, and on
        // page 1 it must not be.
        EXPECT_EQ(page >= 2, textes.back().texte == " " + QString::number(page)) << page;
    }
    // The contents are indented at the first tab stop.
    bool table = false;
    for (const Operation& o : parpage.at(1))
        table |= o.texte == u("1. Présentation de NORVA") && o.x == 2700;
    EXPECT_TRUE(table);
}

TEST_F(EcranGuide, APrinterThatFailsEndsThePrintingSilently)
{
    ouvrir();
    ImprimanteEnregistreuse imprimante;
    imprimante.panneapres(20);
    imprimer();
    // No answer was queued, as no box is expected; the guide must still be open with the focus
    // back in its text.
    EXPECT_TRUE(filet.boites().empty());
    EXPECT_TRUE(ecran("document")->isVisible());
    EXPECT_TRUE(texte()->hasFocus());
}

// Without a printer the guide goes to a PDF file, named to the teacher; its pages are drawn as
// pictures to be looked at.
TEST_F(EcranGuide, WithoutAPrinterTheGuideBecomesAPdfFile)
{
    ouvrir();
    // No recorder is created in this test, which is what sends the guide to a file. The answer is
    // for the box that names that file.
    filet.ajouter(Reponse::ok);
    imprimer();
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].icone, Icone::information);
    const QString pdf = QString::fromStdString(dossier.chemin("Guide de NORVA.pdf"));
    EXPECT_TRUE(filet.boites()[0].texte.endsWith(QDir::toNativeSeparators(pdf)));
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    // This is also false when pdftotext cannot be started, so the tool must be installed for the
    // test to pass.
    ASSERT_TRUE(texte.waitForFinished(60000));
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so feuilles[0] is page 1 and the last piece is
    // what follows the final page.
    const QStringList feuilles = contenu.split('\f');
    ASSERT_GE(feuilles.size(), 17);
    EXPECT_TRUE(feuilles[0].contains(u("GUIDE DE L'ENSEIGNANT")));
    // Looks for a line holding nothing but 1, which would be a number printed on the first page.
    EXPECT_FALSE(feuilles[0].contains(QRegularExpression(R"(^\s*1\s*$)", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(feuilles[1].contains(u("1. PRÉSENTATION DE NORVA")));
    EXPECT_TRUE(feuilles[1].trimmed().endsWith("2"));
    EXPECT_TRUE(contenu.contains(u("Bonne lecture avec NORVA!")));

    const QString images = qEnvironmentVariable("NORVA_SCREENS") + "/guide-page";
    // pdftoppm does not create the folder it writes to, so it has to exist before the run.
    QDir().mkpath(qEnvironmentVariable("NORVA_SCREENS"));
    QProcess rendu;
    rendu.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "11", pdf, images});
    ASSERT_TRUE(rendu.waitForFinished(60000));
    // waitForFinished only tells that the process ended; the exit code tells whether the pictures
    // were made.
    EXPECT_EQ(rendu.exitCode(), 0);
}

}
}
