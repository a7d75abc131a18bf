// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/certificat.h"

#include "livres/banqueformat.h"
#include "platform/cp1252.h"
#include "platform/imprimanteenregistreuse.h"

#include "support/dossiertemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace norva {
namespace {

using Genre = Operation::Genre;

// Colours are written blue, green, red from the high byte to the low one, the reverse of the usual
// RGB order: 0xFF0000 is blue.
constexpr std::uint32_t bleu = 0xFF0000;
constexpr std::uint32_t rouge = 0x0000FF;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t cyanfonce = 0x808000;
constexpr std::uint32_t blanc = 0xFFFFFF;

// One book of the learner's list, 8 + 45 + 1 = 54 bytes. The result is a single character offset
// by 33, so 25 is stored as character 58.
std::string entree(const std::string& code, const std::string& titre, int resultat)
{
    return ajuster(code, 8) + ajuster(titre, 45) + static_cast<char>(33 + resultat);
}

// A learner whose last books are listed newest first, from 12 down, with distinct results: book k
// has 13 + k, so book 12 has 25. A printed line can thus be traced to its entry.
Module11 eleve(int nblivres, int frequence = 0)
{
    Module11 g;
    g.prenomeleve = "MARIE";
    g.nomeleve = "DUPONT";
    g.nblivres = nblivres;
    g.certificatfrequence = frequence;
    for (int i = 12; i >= 1; --i)
        g.dernierslivres += entree("L" + std::to_string(i), "Livre " + std::to_string(i), 13 + i);
    // Keeps ten entries of 54 bytes out of the twelve, which drops books 2 and 1.
    g.dernierslivres.resize(540);
    return g;
}

// The text must match exactly. The result points into ops and is valid only while that vector
// lives unchanged, which is why tests keep the Impression in a variable; nullptr means the text
// was not printed.
const Operation* trouver(const std::vector<Operation>& ops, const QString& texte)
{
    const auto o = std::find_if(ops.begin(), ops.end(),
                                [&](const Operation& op) { return op.genre == Genre::texte && op.texte == texte; });
    return o == ops.end() ? nullptr : &*o;
}

// The disc or ellipse that holds the number of books.
const Operation* medaille(const std::vector<Operation>& ops)
{
    // The medal is recognised by its centre, shared by the disc and the ellipse. A change of
    // position in the drawing has to be made here as well.
    const auto o = std::find_if(ops.begin(), ops.end(), [](const Operation& op) {
        return op.genre == Genre::cercle && op.x == 5900 && op.y == 3500;
    });
    return o == ops.end() ? nullptr : &*o;
}

// Colours of the border's lines: every shape drawn before the disc, white masks aside.
std::set<std::uint32_t> traits(const std::vector<Operation>& ops)
{
    std::set<std::uint32_t> couleurs;
    for (const Operation& op : ops) {
        // Compares addresses, so the medal must be looked up in this very vector. Without a medal
        // the loop runs to the end and takes in the whole page.
        if (&op == medaille(ops))
            break;
        if (op.genre != Genre::boitepleine && !op.remplissage && op.couleur != blanc)
            couleurs.insert(op.couleur);
    }
    return couleurs;
}

// Unlike traits, this goes through the whole page, so the colour of the medal is among the
// results.
std::set<std::uint32_t> remplissages(const std::vector<Operation>& ops)
{
    std::set<std::uint32_t> couleurs;
    for (const Operation& op : ops)
        if (op.remplissage && *op.remplissage != blanc)
            couleurs.insert(*op.remplissage);
    return couleurs;
}

// What a test needs once the page is printed. largeurnom stays 0 when the learner's name is not
// found as a single text.
struct Impression {
    std::vector<Operation> ops;
    double largeurnom = 0;
    FinDocument fin;
};

// Prints to a recorder and keeps its operations. The name's width is measured afterwards, because
// it depends on the size chosen during printing.
Impression imprimer(const Module11& g)
{
    ImprimanteEnregistreuse p;
    Impression i;
    i.fin = imprimercertificat(p, g);
    i.ops = p.operations();
    if (const Operation* nom = trouver(i.ops, versqstring(g.prenomeleve + " " + g.nomeleve))) {
        // The scale and the font must be put back to those of the name before measuring, since
        // other texts were printed after it.
        p.definirechelle(0, 0, 11500, 15000);
        p.definirpolice(nom->police, nom->points, nom->gras);
        i.largeurnom = p.largeurtexte(nom->texte);
    }
    return i;
}

TEST(Certificat, DesignFollowsTheBooksRead)
{
    struct Cas {
        int nblivres, frequence, dessin;
    };
    // With frequency 0 a certificate comes every 5 books, with 1 every 10. The design is the rank
    // of the certificate modulo 12: 55 / 5 = 11, 60 / 5 = 12 gives 0, 100 / 5 = 20 gives 8, and at
    // frequency 1, 100 / 10 = 10.
    const Cas cas[] = {{5, 0, 1},   {25, 0, 5}, {30, 0, 6},   {55, 0, 11}, {60, 0, 0},
                       {100, 0, 8}, {10, 1, 1}, {100, 1, 10}, {120, 1, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(dessincertificat(c.nblivres, c.frequence), c.dessin) << c.nblivres << " books, " << c.frequence;
}

TEST(Certificat, TheHundredthBookHasDesignEightAndTheEllipse)
{
    const Impression i = imprimer(eleve(100));
    ASSERT_TRUE(i.fin.reussie);
    const Operation* ellipse = medaille(i.ops);
    ASSERT_NE(ellipse, nullptr);
    // The radius and the aspect differ from the disc used below a hundred books, which has 1100
    // and 1.
    EXPECT_DOUBLE_EQ(ellipse->rayon, 2100);
    EXPECT_DOUBLE_EQ(ellipse->aspect, 0.5);
    EXPECT_EQ(ellipse->remplissage, std::optional<std::uint32_t>(bleu)) << "design 2 with its colours exchanged";
    EXPECT_EQ(traits(i.ops), std::set<std::uint32_t>{rouge});
    // Design 2: chains of flattened arcs.
    EXPECT_TRUE(std::any_of(i.ops.begin(), i.ops.end(), [](const Operation& op) {
        return op.genre == Genre::arc && op.aspect < 1 && op.rayon > 400;
    }));

    const Operation* nombre = trouver(i.ops, "100");
    ASSERT_NE(nombre, nullptr);
    EXPECT_DOUBLE_EQ(nombre->points, 80);
    EXPECT_TRUE(nombre->gras);
    EXPECT_EQ(nombre->couleur, blanc);
    // A second recorder serves only to measure. It needs the scale of the page and the font of the
    // text, or its widths would be in other units.
    ImprimanteEnregistreuse mesure;
    mesure.definirechelle(0, 0, 11500, 15000);
    mesure.definirpolice(nombre->police, 80, true);
    // A text is placed by its top left corner, so half its width and height are added to find its
    // middle, which must fall on the centre of the medal.
    EXPECT_NEAR(nombre->x + mesure.largeurtexte("100") / 2, 5900, 1);
    EXPECT_NEAR(nombre->y + mesure.hauteurtexte("100") / 2, 3500, 1);
}

TEST(Certificat, BelowAHundredBooksADisc)
{
    // 15 / 5 gives design 3, among the first six, where the disc is red and the lines are blue.
    const Impression i = imprimer(eleve(15));
    const Operation* disque = medaille(i.ops);
    ASSERT_NE(disque, nullptr);
    EXPECT_DOUBLE_EQ(disque->rayon, 1100);
    EXPECT_DOUBLE_EQ(disque->aspect, 1);
    EXPECT_EQ(disque->remplissage, std::optional<std::uint32_t>(rouge));
    EXPECT_NE(trouver(i.ops, "15"), nullptr);
}

TEST(Certificat, ColoursOfTheTwelveDesigns)
{
    for (int dessin = 0; dessin < 12; ++dessin) {
        SCOPED_TRACE(dessin);
        // Five books per design reach designs 1 to 11. Design 0 is asked for with 60 books, as 12
        // certificates bring the count back to 0.
        const Impression i = imprimer(eleve(dessin == 0 ? 60 : 5 * dessin));
        // Designs 6 to 11 draw in red around a blue medal, the reverse of designs 0 to 5.
        const bool echange = dessin >= 6;
        EXPECT_EQ(traits(i.ops), std::set<std::uint32_t>{echange ? rouge : bleu});
        std::set<std::uint32_t> attendus{echange ? bleu : rouge};
        // Designs 4 and 10 have one more fill colour besides that of the medal: dark cyan in the
        // first, magenta in its exchanged counterpart.
        if (dessin == 4)
            attendus.insert(cyanfonce);
        if (dessin == 10)
            attendus.insert(magenta);
        EXPECT_EQ(remplissages(i.ops), attendus);
    }
}

TEST(Certificat, NestedFramesOfDesignZero)
{
    const Impression i = imprimer(eleve(60));
    std::vector<Operation> cadres;
    std::copy_if(i.ops.begin(), i.ops.end(), std::back_inserter(cadres),
                 [](const Operation& op) { return op.genre == Genre::boite; });
    ASSERT_EQ(cadres.size(), 5u);
    // Distance of each frame from the outermost one, the same on the four sides. The gaps are 222,
    // 174, 126 and 78, so they shrink by 48 while the lines thin by 8. Frame 1 thus runs from 1022
    // to 10778 across.
    const double retraits[] = {0, 222, 396, 522, 600};
    const int epaisseurs[] = {37, 29, 21, 13, 5};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(cadres[k].x, 800 + retraits[k]);
        EXPECT_DOUBLE_EQ(cadres[k].y, 1000 + retraits[k]);
        EXPECT_DOUBLE_EQ(cadres[k].x2, 11000 - retraits[k]);
        EXPECT_DOUBLE_EQ(cadres[k].y2, 14200 - retraits[k]);
        EXPECT_EQ(cadres[k].epaisseur, epaisseurs[k]);
    }
}

TEST(Certificat, TextsOfThePage)
{
    const Module11 g = eleve(15);
    const Impression i = imprimer(g);
    ImprimanteEnregistreuse mesure;
    mesure.definirechelle(0, 0, 11500, 15000);
    // Sets the font again at each call, because the texts differ in size and a width measured in
    // the previous font would be wrong.
    const auto centre = [&](const Operation* op) {
        mesure.definirpolice(op->police, op->points, op->gras);
        return op->x + mesure.largeurtexte(op->texte) / 2;
    };

    const Operation* confirme = trouver(i.ops, "Ce certificat confirme que");
    ASSERT_NE(confirme, nullptr);
    EXPECT_DOUBLE_EQ(confirme->y, 5500);
    EXPECT_DOUBLE_EQ(confirme->points, 18);
    EXPECT_TRUE(confirme->gras);
    EXPECT_EQ(confirme->couleur, 0u);
    // The texts are centred on 5800, not on 5900, which is the middle of both the medal and the
    // frame.
    EXPECT_NEAR(centre(confirme), 5800, 1);
    for (const char* ligne : {"MARIE DUPONT", "a bien lu 15 livres", "du projet NORVA-LIVRES."}) {
        const Operation* op = trouver(i.ops, ligne);
        ASSERT_NE(op, nullptr) << ligne;
        EXPECT_NEAR(centre(op), 5800, 1) << ligne;
        EXPECT_GT(op->y, confirme->y) << ligne;
    }
    // 36 points is the size of a name that fits without being reduced.
    EXPECT_DOUBLE_EQ(trouver(i.ops, "MARIE DUPONT")->points, 36);

    const Operation* voici = trouver(i.ops, "Voici les titres de ses cinq derniers livres:");
    ASSERT_NE(voici, nullptr);
    EXPECT_DOUBLE_EQ(voici->x, 1750);
    EXPECT_DOUBLE_EQ(voici->y, 9000);
    EXPECT_DOUBLE_EQ(voici->points, 15);
    // Carries the height of the line above from one turn to the next, so that each book must be
    // strictly lower than the one before it.
    double y = voici->y;
    for (int k = 12; k >= 8; --k) {
        // The result is decoded before printing: book 12 gives 13 + 12, so the line reads « -
        // Livre 12 (25/25) ».
        const Operation* livre = trouver(i.ops, QString("- Livre %1 (%2/25)").arg(k).arg(13 + k));
        ASSERT_NE(livre, nullptr) << k;
        EXPECT_DOUBLE_EQ(livre->x, 1750);
        EXPECT_DOUBLE_EQ(livre->points, 12);
        EXPECT_GT(livre->y, y) << "newest first";
        y = livre->y;
    }
    // Book 7 is in the learner's data: it is the limit of five that keeps it off the page.
    EXPECT_EQ(trouver(i.ops, "- Livre 7 (20/25)"), nullptr) << "five books";

    // The lines to sign on are plain underscores, 20 for the date and 25 for the teacher. Their
    // lengths tell them apart here.
    const Operation* date = trouver(i.ops, QString(20, '_'));
    const Operation* enseignant = trouver(i.ops, QString(25, '_'));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(enseignant, nullptr);
    EXPECT_DOUBLE_EQ(date->x, 1750);
    EXPECT_DOUBLE_EQ(date->y, 12500);
    EXPECT_DOUBLE_EQ(enseignant->x, 6200);
    EXPECT_DOUBLE_EQ(enseignant->y, 12500);
    const Operation* mot = trouver(i.ops, "Date");
    const Operation* titre = trouver(i.ops, "Enseignant ou enseignante");
    ASSERT_NE(mot, nullptr);
    ASSERT_NE(titre, nullptr);
    EXPECT_DOUBLE_EQ(mot->x, 2950);
    EXPECT_DOUBLE_EQ(titre->x, 6200);
    EXPECT_GT(mot->y, 12500);
    EXPECT_DOUBLE_EQ(mot->y, titre->y);
    EXPECT_LT(titre->y, 14200) << "inside the border";
    // Nothing may be drawn once the document is closed.
    EXPECT_EQ(i.ops.back().genre, Genre::findocument);
}

TEST(Certificat, TenBooksEveryTenAndAnEmptyEntryEndsTheList)
{
    // At frequency 1 the list goes up to ten books, from 12 down to 3, which are the ten entries
    // that eleve keeps.
    Module11 g = eleve(20, 1);
    const Impression dix = imprimer(g);
    EXPECT_NE(trouver(dix.ops, "Voici les titres de ses dix derniers livres:"), nullptr);
    EXPECT_NE(trouver(dix.ops, "- Livre 3 (16/25)"), nullptr);
    EXPECT_EQ(trouver(dix.ops, "- Livre 2 (15/25)"), nullptr);

    // Three entries where ten could be listed. The blank title of the second one ends the list, so
    // the third is not printed although it has a title.
    g.dernierslivres = entree("A", "Premier", 25) + entree("B", "   ", 10) + entree("C", "Perdu", 10);
    const Impression courte = imprimer(g);
    EXPECT_NE(trouver(courte.ops, "- Premier (25/25)"), nullptr);
    EXPECT_EQ(trouver(courte.ops, "- Perdu (10/25)"), nullptr);
}

TEST(Certificat, TheNameTakesTheLargestSizeThatFits)
{
    Module11 g = eleve(5);
    g.prenomeleve = "MARIE-CHRISTINE";
    g.nomeleve = "DE LA FONTAINE-BEAUREGARD";
    const Impression i = imprimer(g);
    const Operation* nom = trouver(i.ops, "MARIE-CHRISTINE DE LA FONTAINE-BEAUREGARD");
    ASSERT_NE(nom, nullptr);
    EXPECT_LT(nom->points, 36);
    // 8201 is the width the name must stay under, in units of the page.
    EXPECT_LT(i.largeurnom, 8201);
    ImprimanteEnregistreuse mesure;
    mesure.definirechelle(0, 0, 11500, 15000);
    // Together with the check above, this fixes the size: the chosen one fits and the next whole
    // point does not, so a name made smaller than necessary fails too.
    mesure.definirpolice(nom->police, nom->points + 1, true);
    EXPECT_GE(mesure.largeurtexte(nom->texte), 8201) << "one point more would not fit";
}

TEST(Certificat, APrinterFailureIsReported)
{
    ImprimanteEnregistreuse p;
    p.panneapres(20);
    // The failure comes back in the returned value, in the same field the other tests want true
    // before they look at the page.
    EXPECT_FALSE(imprimercertificat(p, eleve(15)).reussie);
}

// ---- On paper: the PDF the program writes when the machine has no printer ----

QString executer(const QString& programme, const QStringList& arguments)
{
    // Runs a command line tool and returns what it printed. If the tool is not installed or prints
    // nothing, the string is empty and the checks of the caller fail.
    QProcess processus;
    processus.start(programme, arguments);
    processus.waitForFinished(60000);
    return QString::fromUtf8(processus.readAllStandardOutput());
}

QString dossierecrans()
{
    // The environment variable chooses where the images go; without it they go to a screens folder
    // under the current directory.
    const QString dossier = qEnvironmentVariable("NORVA_SCREENS", QDir::currentPath() + "/screens");
    QDir().mkpath(dossier);
    return dossier;
}

// The names come from the learner file: whatever they hold, the certificate is written in the
// certificates' folder, under a name made of the characters names are typed with.
TEST(CertificatPdf, NamesFromTheFileNeverLeadOutOfTheCertificatesFolder)
{
    struct Cas {
        const char* prenom;
        const char* nom;
        const char* fichier;
    };
    // Characters outside those allowed are dropped, not replaced: « A/B » becomes « AB », and the
    // slashes and dots before EVADE vanish. With both names emptied, the spaces around them
    // remain, three in a row. Hyphens and apostrophes are kept.
    const Cas cas[] = {
        {"/../../../EVADE", "DUPONT", "Certificat de EVADE DUPONT - 5 livres.pdf"},
        {"A/B", "C\\D", "Certificat de AB CD - 5 livres.pdf"},
        {"..", "\x01\x7F;*?<>|", "Certificat de   - 5 livres.pdf"},
        {"JEAN-PAUL", "D'ARC", "Certificat de JEAN-PAUL D'ARC - 5 livres.pdf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.prenom);
        // A new folder for each case, so the file found at the end can only come from that case.
        tests::DossierTemp temp;
        Module11 g = eleve(5);
        g.prenomeleve = c.prenom;
        g.nomeleve = c.nom;
        g.dossiereleves = temp.chemin("eleves/");
        const FinDocument fin = imprimercertificat(imprimante(), g);
        ASSERT_TRUE(fin.reussie);
        // Comparing the full path checks the folder as well as the name.
        EXPECT_EQ(fin.fichierpdf, QString::fromStdString(temp.chemin("eleves/Certificats/")) + c.fichier);
        EXPECT_TRUE(QFile::exists(fin.fichierpdf));
    }
    Module11 g = eleve(5);
    // A very long first name is cut to 24 characters, while the family name and the count remain.
    // nomcertificat gives the name without its extension.
    g.prenomeleve = std::string(1000, 'A');
    EXPECT_EQ(nomcertificat(g), "Certificat de " + std::string(24, 'A') + " " + g.nomeleve + " - 5 livres");
}

TEST(CertificatPdf, WrittenBesideTheGroupsAndRenderedForEachDesign)
{
    // The certificates share one folder for the whole loop. Their names differ by the number of
    // books, so none replaces another.
    tests::DossierTemp temp;
    struct Cas {
        int nblivres;
        const char* image;
    };
    const Cas cas[] = {{60, "certificat-dessin-0"},           {5, "certificat-dessin-1"},
                       {10, "certificat-dessin-2"},           {15, "certificat-dessin-3"},
                       {20, "certificat-dessin-4"},           {25, "certificat-dessin-5"},
                       {100, "certificat-dessin-8-centieme"}, {50, "certificat-dessin-10"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        Module11 g = eleve(c.nblivres);
        // The learner's names are held in Windows-1252, while the file name and the text taken
        // from the PDF are compared as Unicode: the accents must survive both conversions.
        g.prenomeleve = cp1252(u8"ÉLOÏSE");
        g.nomeleve = cp1252(u8"CÔTÉ");
        g.dossiereleves = temp.chemin("eleves/");
        const FinDocument fin = imprimercertificat(imprimante(), g);
        ASSERT_TRUE(fin.reussie);
        const QString attendu = QString::fromStdString(temp.chemin("eleves/Certificats/"))
            + QString::fromUtf8("Certificat de ÉLOÏSE CÔTÉ - %1 livres.pdf").arg(c.nblivres);
        EXPECT_EQ(fin.fichierpdf, attendu);
        ASSERT_TRUE(QFile::exists(fin.fichierpdf));
        // The final « - » sends the text to standard output, which executer returns. Finding the
        // name there shows that the PDF holds it as text and not just as drawn shapes.
        const QString texte = executer("pdftotext", {"-enc", "UTF-8", fin.fichierpdf, "-"});
        EXPECT_TRUE(texte.contains(QString::fromUtf8("ÉLOÏSE CÔTÉ"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString("a bien lu %1 livres").arg(c.nblivres)));

        const QString image = dossierecrans() + "/" + c.image;
        // -singlefile leaves the page number out of the file name, so the image is exactly the
        // given path followed by .png.
        executer("pdftoppm", {"-png", "-r", "80", "-singlefile", fin.fichierpdf, image});
        EXPECT_TRUE(QFileInfo::exists(image + ".png"));
    }
}

}
}
