// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"
#include "core/menus.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "support/orthographe.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace norva {
namespace {

// The guide as the build puts it in the program folder.
std::string guidebrut()
{
    const auto guide = fichiers::lire(qEnvironmentVariable("NORVA_DATA").toStdString() + "/Norva.txx");
    EXPECT_TRUE(guide.has_value());
    return guide.value_or("");
}

QString guide() { return versqstring(guidebrut()); }

// Runs of blanks as one space, so that texts compare whatever their spacing.
QString simplifie(const QString& texte) { return QString(texte).replace(QRegularExpression("[ \\t]+"), " "); }

TEST(Guide, IsWindows1252TextWithCrLfLineEnds)
{
    const std::string brut = guidebrut();
    ASSERT_FALSE(brut.empty());
    EXPECT_EQ(brut.find("\xC3\xA9"), std::string::npos) << "no UTF-8 left";
    EXPECT_NE(brut.find(cp1252(u8"Le critère de réussite")), std::string::npos);
    for (std::size_t i = brut.find('\n'); i != std::string::npos; i = brut.find('\n', i + 1))
        ASSERT_EQ(brut[i - 1], '\r') << "at byte " << i;
    EXPECT_TRUE(brut.ends_with("\r\n"));
}

// Every entry of the menu bar is named in the guide as the program names it, between
// guillemets, its access key left out.
TEST(Guide, NamesEveryMenuEntry)
{
    QMenuBar barre;
    construiremenus(&barre);
    const QString texte = guide();
    std::vector<QAction*> entrees;
    std::function<void(QWidget*)> parcourir = [&](QWidget* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            entrees.push_back(a);
            if (a->menu())
                parcourir(a->menu());
        }
    };
    parcourir(&barre);
    EXPECT_GE(entrees.size(), 40u);
    for (QAction* a : entrees) {
        const QString legende = QString(a->text()).remove('&').trimmed();
        EXPECT_TRUE(texte.contains(QString::fromUtf8("«") + legende + QString::fromUtf8("»"))) << legende.toStdString();
    }
    // The parameters screen sends the teacher to this section.
    EXPECT_TRUE(texte.contains(QString::fromUtf8("MODIFIER LES PARAMÈTRES")));
}

// Chapter 9 lists every sequence the program is delivered with, by its number and title.
TEST(Guide, ListsEveryDeliveredSequence)
{
    const QString texte = guide();
    const auto sources = fichiers::lire(NORVA_SOURCE_DIR "/data/sequences.txt");
    ASSERT_TRUE(sources.has_value());
    const QRegularExpression titre(QString::fromUtf8("^Séquence (\\d+) : (.+)$"), QRegularExpression::MultilineOption);
    int nombre = 0;
    for (auto m = titre.globalMatch(QString::fromUtf8(sources->c_str())); m.hasNext(); ++nombre) {
        const auto trouve = m.next();
        const QString ligne = "\t" + trouve.captured(1) + " : " + trouve.captured(2).trimmed();
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString();
    }
    EXPECT_EQ(nombre, 20);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("livré avec vingt séquences")));
}

// The screens and folders a teacher meets beyond the menus are described where she looks for
// them: the class overview and its export, the folder of files that could not be imported.
TEST(Guide, DescribesTheScreensAndFoldersBeyondTheMenus)
{
    const QString texte = guide();
    for (const char* nom : {"«Vue d'ensemble du groupe»", "«Exporter…»", "«non importés»", "CSV",
                            "«Ce fichier est utilisé par un autre ordinateur»"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(nom))) << nom;
    EXPECT_FALSE(texte.contains(QString::fromUtf8("remplace le travail de l'autre")))
        << "learners' files are held by one computer at a time";
}

TEST(Guide, NamesEachActivityWithItsLetterAndLessons)
{
    const QString texte = guide();
    for (const FicheActivite& a : catalogue) {
        const QString ligne = QString("\t%1\t").arg(a.lettre) + versqstring(a.titre)
                              + QString::fromUtf8(" (%1 leçons)").arg(a.nblecons);
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString();
    }
    const int total = std::accumulate(catalogue.begin(), catalogue.end(), 0,
                                      [](int n, const FicheActivite& a) { return n + a.nblecons; });
    EXPECT_TRUE(texte.contains(QString::fromUtf8("NORVA propose %1 leçons").arg(total)));
}

// The "&Aide" menu and the guide tell the same about each activity.
TEST(Guide, AgreesWithTheHelpOfEachActivity)
{
    const QString texte = simplifie(guide());
    for (const FicheActivite& a : catalogue)
        for (const char8_t* paragraphe : a.aide)
            if (paragraphe)
                EXPECT_TRUE(texte.contains(simplifie(QString::fromUtf8(reinterpret_cast<const char*>(paragraphe)))))
                    << a.lettre << ": " << reinterpret_cast<const char*>(paragraphe);
}

// A guide for teachers of reading is spelt right: the French spell checker finds nothing but the
// program's own words, listed in tests/support/motsnorva.dic.
TEST(Guide, IsSpeltRight)
{
    const QStringList lignes = guide().split('\n');
    std::vector<tests::Texte> textes;
    for (qsizetype i = 0; i < lignes.size(); ++i)
        textes.push_back({"Norva.txx:" + std::to_string(i + 1), lignes[i]});
    tests::sansfautes(textes);
}

}
}
