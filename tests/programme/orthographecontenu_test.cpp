// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/orthographe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Children learn to read from the lessons, the sequence titles teachers pick and the questions on
// books: every French word of them is spelt right.
namespace norva {
namespace {

using tests::Texte;

QString donnees() { return QString(NORVA_SOURCE_DIR) + "/data/"; }

QStringList lignes(const QString& fichier)
{
    QFile f(donnees() + fichier);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
    return QString::fromUtf8(f.readAll()).split('\n');
}

// The words of an item: "/" joins groups, "*" cuts riddles, a statement of G ends with its v or f,
// ⟦XX⟧ is an escaped byte.
QString motsitem(QString item, bool affirmation)
{
    item = item.trimmed();
    if (affirmation && (item.endsWith('v') || item.endsWith('f')))
        item.chop(1);
    item.replace(QRegularExpression("⟦[0-9A-F]{2}⟧"), " ");
    return item.replace('/', ' ').remove('*');
}

// The items of a lesson source: the lines after the first lesson header, headers left out.
std::vector<Texte> items(const QString& fichier)
{
    static const QRegularExpression entete("^Leçon \\d+\\s*$");
    std::vector<Texte> textes;
    bool lecons = false;
    const QStringList source = lignes("lecons/" + fichier);
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (entete.match(source[i]).hasMatch())
            lecons = true;
        else if (lecons && !source[i].trimmed().isEmpty())
            textes.push_back({fichier.toStdString() + ":" + std::to_string(i + 1), motsitem(source[i], fichier == "G.txt")});
    }
    return textes;
}

// The texts of the lines that begin with one of the marks, the mark removed.
std::vector<Texte> apresmarque(const QString& fichier, const QRegularExpression& marque)
{
    std::vector<Texte> textes;
    const QStringList source = lignes(fichier);
    for (qsizetype i = 0; i < source.size(); ++i)
        if (const auto m = marque.match(source[i]); m.hasMatch())
            textes.push_back({fichier.toStdString() + ":" + std::to_string(i + 1),
                              source[i].mid(m.capturedLength()).trimmed()});
    return textes;
}

std::vector<Texte> contenu()
{
    std::vector<Texte> textes;
    auto ajouter = [&](std::vector<Texte> autres) { textes.insert(textes.end(), autres.begin(), autres.end()); };
    for (const char* fichier : {"D.txt", "E.txt", "FH.txt", "G.txt"})
        ajouter(items(fichier));
    ajouter(apresmarque("sequences.txt", QRegularExpression("^Séquence \\d+ : ")));
    for (const QString& livre : QDir(donnees() + "livres").entryList({"*.txt"}, QDir::Files, QDir::Name))
        ajouter(apresmarque("livres/" + livre, QRegularExpression("^\\s*(Question :|[+-] )")));
    return textes;
}

TEST(OrthographeContenu, ReadsTheItemsTitlesQuestionsAndAnswers)
{
    auto trouve = [textes = contenu()](const char* utf8) {
        return std::any_of(textes.begin(), textes.end(),
                           [&](const Texte& t) { return t.contenu == QString::fromUtf8(utf8); });
    };
    EXPECT_TRUE(trouve("Le chat boit du lait.")) << "groups of D joined";
    EXPECT_TRUE(trouve("J'ai quatre pattes et je fais miaou. un chat")) << "riddle marks removed";
    EXPECT_TRUE(trouve("Le feu est chaud.")) << "truth letter of G removed";
    EXPECT_TRUE(trouve("CP – début d'année"));
    EXPECT_TRUE(trouve("Pourquoi l'âne quitte-t-il son maître ?"));
    EXPECT_TRUE(trouve("Il s'ennuie au moulin."));
}

TEST(OrthographeContenu, EveryWordIsSpeltRight)
{
    tests::sansfautes(contenu());
}

}
}
