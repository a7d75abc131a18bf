// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imprimante.h"
#include "platform/imprimanteenregistreuse.h"
#include "platform/imprimantesysteme.h"

#include "support/dossiertemp.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace norva {
namespace {

using Genre = Operation::Genre;
constexpr double pi = std::numbers::pi;

// ---- The recording printer: what callers' tests see ----

TEST(ImprimanteEnregistreuse, RecordsADrawingInTheCallersUnits)
{
    ImprimanteEnregistreuse imprimante;
    ASSERT_TRUE(imprimante.definirechelle(0, 0, 11500, 15000));
    // Colours carry red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    imprimante.definirremplissage(0x0000FF);
    EXPECT_TRUE(imprimante.cercle(5900, 3500, 1100, 0x0000FF));
    imprimante.definirpolice("Arial", 80, true);
    imprimante.definircouleur(0xFFFFFF);
    const QString nombre = "25";
    // The pen marks the top left corner of the text. Moving back by half the measured width and
    // height centres the number on the disc, which works because measurements come in the same
    // units as the coordinates.
    imprimante.placer(5900 - imprimante.largeurtexte(nombre) / 2,
                      3500 - imprimante.hauteurtexte(nombre) / 2);
    EXPECT_TRUE(imprimante.imprimertexte(nombre));
    // An empty optional turns filling off for the shapes that follow, until another colour is set.
    imprimante.definirremplissage(std::nullopt);
    imprimante.definirepaisseur(37);
    EXPECT_TRUE(imprimante.boite(800, 1000, 11000, 14200, 0xFF0000));
    imprimante.definirepaisseur(1);
    EXPECT_TRUE(imprimante.ligne(1750, 12500, 4000, 12500, 0));
    EXPECT_TRUE(imprimante.cercle(5900, 3500, 2100, 0x808000, 0.5));
    // Angles are in radians, counted counterclockwise from the right: 0 to pi is the upper half,
    // and pi to 2 pi the lower.
    EXPECT_TRUE(imprimante.arc(600, 600, 500, 0xFF0000, 0, pi));
    imprimante.definirremplissage(0x00FF00);
    EXPECT_TRUE(imprimante.secteur(600, 600, 500, 0xFF0000, pi, 2 * pi));
    EXPECT_TRUE(imprimante.boitepleine(0, 0, 200, 200, 0xFFFFFF));
    EXPECT_TRUE(imprimante.nouvellepage());
    EXPECT_TRUE(imprimante.findocument().reussie);

    const auto& ops = imprimante.operations();
    // The calls that set the font, colours, thickness, scale or pen add no entry. Their values are
    // copied into the operations printed afterwards, which is how the checks below see them.
    ASSERT_EQ(ops.size(), 10u);
    const Genre genres[] = {Genre::cercle, Genre::texte,   Genre::boite,       Genre::ligne,
                            Genre::cercle, Genre::arc,     Genre::secteur,     Genre::boitepleine,
                            Genre::nouvellepage, Genre::findocument};
    for (std::size_t i = 0; i < ops.size(); ++i)
        EXPECT_EQ(ops[i].genre, genres[i]) << i;

    EXPECT_DOUBLE_EQ(ops[0].x, 5900);
    EXPECT_DOUBLE_EQ(ops[0].y, 3500);
    EXPECT_DOUBLE_EQ(ops[0].rayon, 1100);
    EXPECT_DOUBLE_EQ(ops[0].aspect, 1);
    EXPECT_EQ(ops[0].remplissage, std::optional<std::uint32_t>(0x0000FF));

    EXPECT_EQ(ops[1].texte, "25");
    EXPECT_EQ(ops[1].police, "Arial");
    EXPECT_DOUBLE_EQ(ops[1].points, 80);
    EXPECT_TRUE(ops[1].gras);
    EXPECT_EQ(ops[1].couleur, 0xFFFFFFu);
    // The recorded x is the left edge of the text, so adding half its width must give back the
    // disc's centre.
    EXPECT_NEAR(ops[1].x + imprimante.largeurtexte(nombre) / 2, 5900, 1e-6);

    EXPECT_EQ(ops[2].epaisseur, 37);
    EXPECT_DOUBLE_EQ(ops[2].x2, 11000);
    EXPECT_DOUBLE_EQ(ops[2].y2, 14200);
    EXPECT_EQ(ops[3].epaisseur, 1);
    EXPECT_EQ(ops[3].couleur, 0u);

    EXPECT_DOUBLE_EQ(ops[4].aspect, 0.5);
    EXPECT_FALSE(ops[4].remplissage);
    EXPECT_DOUBLE_EQ(ops[5].debut, 0);
    EXPECT_DOUBLE_EQ(ops[5].fin, pi);
    EXPECT_FALSE(ops[5].remplissage); // an open arc takes no filling
    EXPECT_EQ(ops[6].remplissage, std::optional<std::uint32_t>(0x00FF00));
    EXPECT_EQ(ops[7].couleur, 0xFFFFFFu);
}

TEST(ImprimanteEnregistreuse, PenFollowsWhatIsPrinted)
{
    ImprimanteEnregistreuse imprimante;
    imprimante.definirpolice("Arial", 11, false);
    // The height of one line is the step by which the pen is expected to move down throughout this
    // test.
    const double ligne = imprimante.hauteurtexte("X");

    imprimante.placer(1100, 800);
    // Printing without ending the line leaves the pen just after the text at the same height, so
    // the next text continues there.
    ASSERT_TRUE(imprimante.imprimertexte("Titre : "));
    EXPECT_NEAR(imprimante.positionx(), 1100 + imprimante.largeurtexte("Titre : "), 1e-6);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 800);

    // Ending the line sends the pen to x = 0, not back to the 1100 where this line began.
    ASSERT_TRUE(imprimante.imprimerligne("Le loup"));
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 0);
    EXPECT_NEAR(imprimante.positiony(), 800 + ligne, 1e-6);

    // A carriage return alone moves the pen one line down, and counts as output.
    ASSERT_TRUE(imprimante.imprimerligne());
    EXPECT_NEAR(imprimante.positiony(), 800 + 2 * ligne, 1e-6);

    // Lines inside one text: each further line starts at the left edge.
    imprimante.placer(500, 3000);
    ASSERT_TRUE(imprimante.imprimertexte("un\r\ndeux"));
    EXPECT_NEAR(imprimante.positionx(), imprimante.largeurtexte("deux"), 1e-6);
    EXPECT_NEAR(imprimante.positiony(), 3000 + ligne, 1e-6);
    EXPECT_NEAR(imprimante.hauteurtexte("un\r\ndeux"), 2 * ligne, 1e-6);
    // The lines' widths are not added up: the shorter "un" contributes nothing.
    EXPECT_DOUBLE_EQ(imprimante.largeurtexte("un\r\ndeux"), imprimante.largeurtexte("deux"));

    // Shapes leave the pen at their last corner or centre; pages and documents at the corner.
    imprimante.ligne(10, 20, 30, 40, 0);
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 30);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 40);
    imprimante.cercle(700, 900, 50, 0);
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 700);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 900);
    imprimante.nouvellepage();
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 0);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 0);

    // A text with a line break is recorded as one operation per line, and the bare carriage return
    // as an empty text. The five texts therefore come first, followed by the line, the circle and
    // the new page.
    const auto& ops = imprimante.operations();
    ASSERT_GE(ops.size(), 6u);
    const QString textes[] = {"Titre : ", "Le loup", "", "un", "deux"};
    const double xs[] = {1100, 1100 + imprimante.largeurtexte("Titre : "), 0, 500, 0};
    const double ys[] = {800, 800, 800 + ligne, 3000, 3000 + ligne};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ops[i].texte, textes[i]) << i;
        EXPECT_NEAR(ops[i].x, xs[i], 1e-6) << i;
        EXPECT_NEAR(ops[i].y, ys[i], 1e-6) << i;
    }
}

TEST(ImprimanteEnregistreuse, MeasuresTextInTwipsWithTheFontsMetrics)
{
    ImprimanteEnregistreuse imprimante;
    imprimante.definirpolice("Arial", 10, false);
    // A 10-point line is about 11.5 points high: 230 twips.
    EXPECT_GT(imprimante.hauteurtexte("Lj"), 200);
    // A twip is a twentieth of a point, so 11.5 points make 230. The bounds leave room for a
    // substitute font with slightly different metrics.
    EXPECT_LT(imprimante.hauteurtexte("Lj"), 260);
    const QString texte = "Ce certificat confirme que";
    const double dix = imprimante.largeurtexte(texte);
    EXPECT_LT(imprimante.largeurtexte("iiiiii"), imprimante.largeurtexte("MMMMMM"));
    EXPECT_DOUBLE_EQ(imprimante.largeurtexte(""), 0);

    imprimante.definirpolice("Arial", 20, false);
    // Doubling the size should double the width; the 3 percent margin allows for glyph widths
    // being rounded at each size.
    EXPECT_NEAR(imprimante.largeurtexte(texte) / dix, 2.0, 0.03);
    const double normal = imprimante.largeurtexte(texte);
    imprimante.definirpolice("Arial", 20, true);
    EXPECT_GT(imprimante.largeurtexte(texte), normal);
}

TEST(ImprimanteEnregistreuse, UserScaleMapsThePrintableArea)
{
    // Printable area 11 520 x 15 120 twips.
    ImprimanteEnregistreuse imprimante;
    // Before a scale is set, the units are twips, 1440 to the inch. The sheet is 8.5 x 11 inches,
    // and the printable area is 720 twips smaller each way, a quarter inch at each edge.
    EXPECT_DOUBLE_EQ(imprimante.largeurechelle(), 11520);
    EXPECT_DOUBLE_EQ(imprimante.hauteurechelle(), 15120);
    EXPECT_DOUBLE_EQ(imprimante.largeurpage(), 12240);
    EXPECT_DOUBLE_EQ(imprimante.hauteurpage(), 15840);
    // These are measured before the scale changes, to serve as the reference for the conversions
    // below.
    const double largeurtwips = imprimante.largeurtexte("Date");
    const double hauteurtwips = imprimante.hauteurtexte("Date");

    ASSERT_TRUE(imprimante.definirechelle(0, 0, 11500, 15000));
    EXPECT_DOUBLE_EQ(imprimante.largeurechelle(), 11500);
    EXPECT_DOUBLE_EQ(imprimante.hauteurechelle(), 15000);
    EXPECT_DOUBLE_EQ(imprimante.largeurpage(), 12240); // the sheet stays in twips
    // The two axes convert separately: widths shrink by 11500/11520 and heights by 15000/15120.
    EXPECT_NEAR(imprimante.largeurtexte("Date"), largeurtwips * 11500 / 11520, 1e-6);
    EXPECT_NEAR(imprimante.hauteurtexte("Date"), hauteurtwips * 15000 / 15120, 1e-6);

    // Changing the scale keeps the pen at the same place on paper and changes its coordinates. The
    // far corner of the user scale thus becomes the far corner in twips.
    imprimante.placer(11500, 15000);
    imprimante.echelletwips();
    EXPECT_NEAR(imprimante.positionx(), 11520, 1e-6);
    EXPECT_NEAR(imprimante.positiony(), 15120, 1e-6);

    // A scale that starts elsewhere than 0.
    ASSERT_TRUE(imprimante.definirechelle(-100, 1000, 1000, 2000));
    imprimante.placer(-100, 1000);
    imprimante.echelletwips();
    EXPECT_NEAR(imprimante.positionx(), 0, 1e-6);
    EXPECT_NEAR(imprimante.positiony(), 0, 1e-6);

    // A scale with no width or no height could not be converted to paper. It is refused, and the
    // scale in force stays.
    EXPECT_FALSE(imprimante.definirechelle(0, 0, 0, 100));
    EXPECT_FALSE(imprimante.definirechelle(0, 0, 100, 0));
    EXPECT_DOUBLE_EQ(imprimante.largeurechelle(), 11520); // still twips
}

TEST(ImprimanteEnregistreuse, TabulationGoesToAColumnOfAverageCharacters)
{
    ImprimanteEnregistreuse imprimante;
    imprimante.definirpolice("Arial", 10, false);
    imprimante.placer(0, 1000);
    imprimante.tabulation(1);
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 0);
    imprimante.tabulation(6);
    // Columns count from 1 and start at the left edge, so column 6 lies five average character
    // widths in. Dividing by 5 gives the width that the later checks use.
    const double colonne = imprimante.positionx() / 5;
    EXPECT_GT(colonne, 60); // a 10-point character is some 100 twips wide
    EXPECT_LT(colonne, 140);
    imprimante.tabulation(21);
    EXPECT_NEAR(imprimante.positionx(), 20 * colonne, 1e-6);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 1000);
    // Already at the column: stays on the line.
    imprimante.tabulation(21);
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 1000);
    // Beyond the column: the next line.
    imprimante.tabulation(15);
    // The pen stood at 20 widths, past the 14 that column 15 asks for, so it goes down one line to
    // reach it.
    EXPECT_NEAR(imprimante.positionx(), 14 * colonne, 1e-6);
    EXPECT_NEAR(imprimante.positiony(), 1000 + imprimante.hauteurtexte("X"), 1e-6);
    imprimante.tabulation(0); // below 1 counts as 1
    EXPECT_DOUBLE_EQ(imprimante.positionx(), 0);

    // The pen in a user scale comes back in that scale.
    imprimante.definirechelle(0, 0, 11520 / 2.0, 15120);
    imprimante.tabulation(21);
    EXPECT_NEAR(imprimante.positionx(), 10 * colonne, 1e-6);
}

TEST(ImprimanteEnregistreuse, AFailureEndsTheDocumentWhereItStands)
{
    ImprimanteEnregistreuse imprimante;
    // Two operations succeed and the third fails, which puts the failure in the middle of a
    // document.
    imprimante.panneapres(2);
    EXPECT_TRUE(imprimante.imprimerligne("un"));
    EXPECT_TRUE(imprimante.ligne(0, 0, 10, 10, 0));
    EXPECT_FALSE(imprimante.imprimerligne("trois"));
    // Lifting the limit separates the two causes of refusal: what fails from here on fails because
    // the document is already lost.
    imprimante.panneapres(std::numeric_limits<std::size_t>::max());
    // The printer is back, but this document is lost: nothing more goes into it.
    EXPECT_FALSE(imprimante.imprimerligne("quatre"));
    EXPECT_FALSE(imprimante.cercle(10, 10, 5, 0));
    EXPECT_FALSE(imprimante.nouvellepage());
    // Closing the lost document reports the failure and clears it, so the next output opens a new
    // document. Without this call the printer would go on refusing.
    EXPECT_FALSE(imprimante.findocument().reussie);
    // Neither the refused operations nor the failed closing is recorded.
    EXPECT_EQ(imprimante.operations().size(), 2u);

    // The next document starts afresh.
    EXPECT_TRUE(imprimante.imprimerligne("cinq"));
    EXPECT_TRUE(imprimante.findocument().reussie);
    // The record spans documents: "un" from the lost one is still there, next to "cinq" from the
    // new one.
    EXPECT_EQ(imprimante.textes(), (std::vector<QString>{"un", "cinq"}));
}

TEST(ImprimanteEnregistreuse, IsTheProgramsPrinterWhileAlive)
{
    Imprimante* systeme = nullptr;
    {
        // Construction makes the recorder the program's printer. The variable is not called
        // imprimante as in the other tests, because that name would hide the function being
        // tested.
        ImprimanteEnregistreuse externe;
        EXPECT_EQ(&imprimante(), &externe);
        {
            ImprimanteEnregistreuse interne;
            EXPECT_EQ(&imprimante(), &interne);
            // Output through the program's printer reaches the innermost recorder alone, with no
            // copy to the outer one.
            imprimante().imprimerligne("dans l'interne");
            EXPECT_EQ(interne.textes().size(), 1u);
            EXPECT_TRUE(externe.textes().empty());
        }
        // Destroying the inner recorder brings back the one it replaced, not the system printer,
        // so recorders can be nested as long as they end in reverse order.
        EXPECT_EQ(&imprimante(), &externe);
    }
    systeme = &imprimante();
    EXPECT_EQ(dynamic_cast<ImprimanteEnregistreuse*>(systeme), nullptr);
    // Without a recorder, repeated calls give the same printer object, so its font, scale and pen
    // carry over between callers.
    EXPECT_EQ(&imprimante(), systeme);
}

// ---- The system printer, forced to write PDF files ----

QString executer(const QString& programme, const QStringList& arguments)
{
    QProcess processus;
    processus.start(programme, arguments);
    // A program that cannot start, runs past 30 seconds or exits with an error gives an empty
    // string. Callers see it as missing text, so a check that text is absent needs a positive
    // check beside it.
    if (!processus.waitForFinished(30000) || processus.exitCode() != 0)
        return {};
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// Pages count from 1, and 0 reads the whole document. Giving the same number as first and last
// page limits the output to it. The final "-" sends the text to standard output, where executer
// collects it.
QString textepdf(const QString& fichier, int page = 0)
{
    QStringList arguments{"-enc", "UTF-8"};
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    return executer("pdftotext", arguments << fichier << "-");
}

// Each test gets a new folder and a new printer, with PDF output forced before its body runs. The
// printer member hides the program-wide function of the same name, so these tests drive their own
// object.
class ImprimantePdf : public ::testing::Test {
protected:
    void SetUp() override { forcerimpressionpdf(true); }

    // The two parts are joined without a separator, so the temporary path must already end with
    // one. The argument can name a file as well as a folder.
    QString dossier(const QString& sousdossier = {}) const
    {
        return QString::fromStdString(temp.chemin()) + sousdossier;
    }

    // Declared before the printer, the folder is destroyed after it, and so still exists while the
    // printer is being torn down.
    tests::DossierTemp temp;
    ImprimanteSysteme imprimante;
};

TEST_F(ImprimantePdf, WritesFrenchTextWhereItWasPlaced)
{
    // Accents, a cedilla, capitals and quotation marks check that the PDF keeps its mapping back
    // to Unicode; drawing the right shapes would not be enough for the text to be extracted.
    const QString phrase = "Leçons réussies : l'élève à côté « Ça » Où ÉTÉ";
    // Neither folder level exists yet, so the printer has to create both. The name has no
    // extension and gets ".pdf".
    imprimante.nommerdocument(dossier("NORV07/bilans"), "bilan");
    imprimante.definirpolice("Arial", 12, false);
    imprimante.placer(1500, 900);
    ASSERT_TRUE(imprimante.imprimerligne(phrase));
    const FinDocument fin = imprimante.findocument();
    ASSERT_TRUE(fin.reussie);
    EXPECT_EQ(fin.fichierpdf, dossier("NORV07/bilans/bilan.pdf"));
    ASSERT_TRUE(QFile::exists(fin.fichierpdf));
    EXPECT_TRUE(textepdf(fin.fichierpdf).contains(phrase)) << textepdf(fin.fichierpdf).toStdString();

    // The first word's box, in points from the sheet's corner: the printable area starts a
    // quarter inch (18 points) in, and 1500 x 900 twips are 75 x 45 points.
    const QString boites = executer("pdftotext", {"-enc", "UTF-8", "-bbox", fin.fichierpdf, "-"});
    // The groups capture the left, top and bottom of the word's box; the right edge is matched but
    // not kept, since it depends on the font's widths.
    const QRegularExpression mot(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Leçons<)re");
    const auto trouve = mot.match(boites);
    ASSERT_TRUE(trouve.hasMatch()) << boites.toStdString();
    EXPECT_NEAR(trouve.captured(1).toDouble(), 18 + 75, 1.5);
    // The text hangs from the pen: its top is at the pen, its bottom one 12-point line lower.
    EXPECT_NEAR(trouve.captured(2).toDouble(), 18 + 45, 2);
    // A 12-point line is about 12 * 1.15 = 13.8 points high, so the bottom is expected near 76.8.
    // The tolerance covers differences between fonts.
    EXPECT_NEAR(trouve.captured(3).toDouble(), 18 + 45 + 12 * 1.15, 2.5);
}

TEST_F(ImprimantePdf, NeverReplacesAnEarlierDocument)
{
    // An extension already in the name is not added twice.
    imprimante.nommerdocument(dossier(), "certificat.pdf");
    ASSERT_TRUE(imprimante.imprimerligne("Premier"));
    const FinDocument premier = imprimante.findocument();
    ASSERT_TRUE(premier.reussie);
    // The folder and name outlast the end of a document, so this one asks for the same file again.
    // A number is put before the extension to keep the first file.
    ASSERT_TRUE(imprimante.imprimerligne("Second"));
    const FinDocument second = imprimante.findocument();
    ASSERT_TRUE(second.reussie);

    EXPECT_EQ(premier.fichierpdf, dossier("certificat.pdf"));
    EXPECT_EQ(second.fichierpdf, dossier("certificat (2).pdf"));
    // Reading both files shows that the second document left the first one's content intact,
    // beyond merely having another name.
    EXPECT_TRUE(textepdf(premier.fichierpdf).contains("Premier"));
    EXPECT_TRUE(textepdf(second.fichierpdf).contains("Second"));
}

TEST_F(ImprimantePdf, PagesFollowNewPage)
{
    imprimante.nommerdocument(dossier(), "guide");
    imprimante.imprimerligne("Page un");
    EXPECT_DOUBLE_EQ(imprimante.positiony(), imprimante.hauteurtexte("Page un"));
    ASSERT_TRUE(imprimante.nouvellepage());
    EXPECT_DOUBLE_EQ(imprimante.positiony(), 0);
    imprimante.imprimerligne("Page deux");
    const FinDocument fin = imprimante.findocument();
    ASSERT_TRUE(fin.reussie);
    // The word boundary keeps a count such as 20 from passing for 2.
    EXPECT_TRUE(executer("pdfinfo", {fin.fichierpdf}).contains(QRegularExpression("Pages:\\s+2\\b")));
    EXPECT_TRUE(textepdf(fin.fichierpdf, 1).contains("Page un"));
    EXPECT_FALSE(textepdf(fin.fichierpdf, 1).contains("Page deux"));
    EXPECT_TRUE(textepdf(fin.fichierpdf, 2).contains("Page deux"));
}

TEST_F(ImprimantePdf, NothingPrintedNothingWritten)
{
    imprimante.nommerdocument(dossier(), "vide");
    // Naming a document does not open it. Ending it without output counts as success, with an
    // empty path and no file left behind.
    const FinDocument fin = imprimante.findocument();
    EXPECT_TRUE(fin.reussie);
    EXPECT_TRUE(fin.fichierpdf.isEmpty());
    EXPECT_FALSE(QFile::exists(dossier("vide.pdf")));
}

TEST_F(ImprimantePdf, ADestinationThatCannotBeWrittenFailsTheDocument)
{
    struct Cas {
        const char* nom;
        QString dossier;
        QString document;
    };
    // A plain file takes the name that the last case needs as a folder, so creating a folder
    // beneath it must fail.
    temp.ecrire("fichier", "pas un dossier");
    const Cas cas[] = {
        {"no destination given", QString(), QString()},
        {"no name", dossier(), QString()},
        {"folder under a file", dossier("fichier/sous"), "bilan"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        imprimante.nommerdocument(c.dossier, c.document);
        // The naming call returns nothing that is checked here; the bad destination shows at the
        // first output, and the following operation is refused too.
        EXPECT_FALSE(imprimante.imprimerligne("Texte"));
        EXPECT_FALSE(imprimante.ligne(0, 0, 100, 100, 0));
        // Ending the document also clears its failure, which lets the next case, and the good
        // destination after the loop, start anew.
        const FinDocument fin = imprimante.findocument();
        EXPECT_FALSE(fin.reussie);
        EXPECT_TRUE(fin.fichierpdf.isEmpty());
    }
    // A good destination afterwards prints again.
    imprimante.nommerdocument(dossier(), "bilan");
    EXPECT_TRUE(imprimante.imprimerligne("Texte"));
    EXPECT_TRUE(imprimante.findocument().reussie);
}

TEST_F(ImprimantePdf, PrintableAreaIsTheSheetLessQuarterInchMargins)
{
    // Two margins of a quarter inch are 2 * 360 = 720 twips. One twip of tolerance absorbs
    // rounding.
    EXPECT_NEAR(imprimante.largeurpage() - imprimante.largeurechelle(), 720, 1);
    EXPECT_NEAR(imprimante.hauteurpage() - imprimante.hauteurechelle(), 720, 1);
    // A4 or Letter, upright.
    EXPECT_GT(imprimante.hauteurpage(), imprimante.largeurpage());
    // 11906 twips is the width of A4. Letter is 12240 wide, 334 more, and so falls within the
    // tolerance.
    EXPECT_NEAR(imprimante.largeurpage(), 11906, 340);
}

// Renders page 1 at `ppp` dots per inch.
QImage rendre(const QString& pdf, int ppp)
{
    // With -singlefile the tool adds no page number, so the picture is exactly the base name plus
    // ".png". If rendering fails, loading gives a null image, which the caller must check before
    // reading pixels.
    const QString base = pdf + "-rendu";
    executer("pdftoppm", {"-r", QString::number(ppp), "-png", "-singlefile", pdf, base});
    return QImage(base + ".png");
}

// Whether a pixel close to the point (within a pixel) has the colour.
bool couleurpres(const QImage& image, QPointF point, QColor couleur)
{
    // Searching nine pixels absorbs the rounding of computed positions, and 40 levels per channel
    // absorb smoothed edges. The point must lie at least one pixel inside the image, or the search
    // would read outside it.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor vue = image.pixelColor(qRound(point.x()) + dx, qRound(point.y()) + dy);
            if (std::abs(vue.red() - couleur.red()) < 40 && std::abs(vue.green() - couleur.green()) < 40 &&
                std::abs(vue.blue() - couleur.blue()) < 40)
                return true;
        }
    return false;
}

TEST_F(ImprimantePdf, CirclesArcsAndEllipsesLandWhereAsked)
{
    constexpr int ppp = 60;
    // Half the difference is the margin on one side. It serves for both axes, since the margins
    // are equal.
    const double margetwips = (imprimante.largeurpage() - imprimante.largeurechelle()) / 2;
    // Certificate units: 11 500 across, 15 000 down the printable area.
    const double uxtwips = imprimante.largeurechelle() / 11500;
    const double uytwips = imprimante.hauteurechelle() / 15000;
    // Goes from certificate units to twips, adds the margin, then converts to pixels, 24 twips
    // each at 60 dots per inch. On a Letter sheet x = 5900 is about 5910 twips, 6270 with the
    // margin, or pixel 261.
    auto pixel = [&](double x, double y) {
        return QPointF((margetwips + x * uxtwips) * ppp / 1440, (margetwips + y * uytwips) * ppp / 1440);
    };
    // A radius follows the horizontal scale in both directions. Using the vertical one for heights
    // would turn circles into ellipses wherever the two scales differ.
    auto rayonpixels = [&](double rayon) { return rayon * uxtwips * ppp / 1440; };

    imprimante.nommerdocument(dossier(), "formes");
    ASSERT_TRUE(imprimante.definirechelle(0, 0, 11500, 15000));
    imprimante.definirremplissage(0x0000FF); // red
    ASSERT_TRUE(imprimante.cercle(5900, 3500, 1100, 0x0000FF));
    imprimante.definirremplissage(0xFF0000); // blue
    ASSERT_TRUE(imprimante.cercle(5900, 8000, 2100, 0xFF0000, 0.5));
    imprimante.definirremplissage(std::nullopt);
    // A thick pen keeps the arc visible at this coarse resolution, where a thin line could fade
    // into the white around it.
    imprimante.definirepaisseur(60); // a tenth of an inch
    ASSERT_TRUE(imprimante.arc(5900, 12500, 1000, 0x00A000, 0, pi)); // upper half, green
    const FinDocument fin = imprimante.findocument();
    ASSERT_TRUE(fin.reussie);

    const QImage page = rendre(fin.fichierpdf, ppp);
    ASSERT_FALSE(page.isNull());
    const QColor rouge(255, 0, 0), bleu(0, 0, 255), vert(0, 160, 0), blanc(255, 255, 255);

    // The disc: filled to its edge, nothing beyond.
    const QPointF disque = pixel(5900, 3500);
    // On Letter the radius is about 46 pixels, so the samples at 0.85 and 1.2 fall some 7 and 9
    // pixels from the edge, beyond the reach of the search.
    const double r = rayonpixels(1100);
    EXPECT_TRUE(couleurpres(page, disque, rouge));
    EXPECT_TRUE(couleurpres(page, disque + QPointF(-0.85 * r, 0), rouge));
    EXPECT_TRUE(couleurpres(page, disque + QPointF(0, 0.85 * r), rouge)); // round on paper
    EXPECT_TRUE(couleurpres(page, disque + QPointF(1.2 * r, 0), blanc));
    EXPECT_TRUE(couleurpres(page, disque + QPointF(0, -1.2 * r), blanc));

    // The ellipse: as wide as its radius, half as high.
    const QPointF ellipse = pixel(5900, 8000);
    const double rx = rayonpixels(2100);
    EXPECT_TRUE(couleurpres(page, ellipse + QPointF(0.9 * rx, 0), bleu));
    // Vertical offsets are fractions of the horizontal radius. With an aspect of 0.5 the edge lies
    // at 0.5 * rx, so 0.4 is inside and 0.6 outside.
    EXPECT_TRUE(couleurpres(page, ellipse + QPointF(0, 0.4 * rx), bleu));
    EXPECT_TRUE(couleurpres(page, ellipse + QPointF(0, -0.6 * rx), blanc));
    EXPECT_TRUE(couleurpres(page, ellipse + QPointF(1.1 * rx, 0), blanc));

    // The arc: its upper half only, and open.
    const QPointF arc = pixel(5900, 12500);
    const double ra = rayonpixels(1000);
    EXPECT_TRUE(couleurpres(page, arc + QPointF(0, -ra), vert));
    // Image rows grow downwards while angles turn upwards, hence the minus sign on the sine.
    EXPECT_TRUE(couleurpres(page, arc + QPointF(ra * std::cos(pi / 4), -ra * std::sin(pi / 4)), vert));
    EXPECT_TRUE(couleurpres(page, arc + QPointF(0, ra), blanc));
    // A blank centre shows that no radii join the arc's ends to it, as they would for a sector.
    EXPECT_TRUE(couleurpres(page, arc, blanc));
}

}
}
