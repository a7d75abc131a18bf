// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"
#include "support/orthographe.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace norva {
namespace {

namespace fs = std::filesystem;

// A text of the program as its source writes it, adjacent literals joined.
using tests::Texte;

std::string lire(const fs::path& chemin)
{
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

int chiffrehexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The bytes a literal stands for, its escapes undone.
std::string octets(const std::string& corps)
{
    std::string resultat;
    for (std::size_t i = 0; i < corps.size(); ++i) {
        if (corps[i] != '\\') {
            resultat += corps[i];
            continue;
        }
        const char e = corps[++i];
        if (e == 'x') {
            int valeur = 0;
            for (int n = 0; n < 2 && i + 1 < corps.size() && std::isxdigit(static_cast<unsigned char>(corps[i + 1])); ++n)
                valeur = valeur * 16 + chiffrehexa(corps[++i]);
            resultat += static_cast<char>(valeur);
        } else {
            resultat += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e == '0' ? '\0' : e;
        }
    }
    return resultat;
}

// Literals are written in UTF-8, or as Windows-1252 bytes through escapes.
QString entexte(const std::string& brut)
{
    const QString utf8 = QString::fromUtf8(brut);
    return utf8.contains(QChar::ReplacementCharacter) ? versqstring(brut) : utf8;
}

bool identifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every string literal of a source file, comments, character and raw literals skipped.
std::vector<Texte> litteraux(const fs::path& chemin)
{
    const std::string source = lire(chemin);
    std::vector<Texte> textes;
    std::size_t finprecedent = std::string::npos;
    for (std::size_t i = 0; i < source.size();) {
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            continue;
        }
        if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i) + 2;
            continue;
        }
        const bool debutmot = i == 0 || !identifiant(source[i - 1]);
        // A quote between digits separates them (1'000); any other starts a character (u'?').
        const bool separateur = i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1]))
            && std::isalnum(static_cast<unsigned char>(source[i + 1])) && source[i + 2] != '\'';
        if (source[i] == '\'' && !separateur) {
            for (++i; source[i] != '\''; i += source[i] == '\\' ? 2 : 1) {}
            ++i;
            continue;
        }
        std::size_t guillemet = std::string::npos;
        if (source[i] == '"' && debutmot)
            guillemet = i;
        else if (source.compare(i, 3, "u8\"") == 0 && debutmot)
            guillemet = i + 2;
        else if ((source.compare(i, 2, "R\"") == 0 || source.compare(i, 4, "u8R\"") == 0) && debutmot) {
            const std::size_t ouvre = source.find('"', i);
            const std::string fin = ")" + source.substr(ouvre + 1, source.find('(', ouvre) - ouvre - 1) + "\"";
            i = source.find(fin, ouvre) + fin.size();
            continue;
        }
        if (guillemet == std::string::npos) {
            ++i;
            continue;
        }
        std::size_t j = guillemet + 1;
        std::string corps;
        while (source[j] != '"') {
            const std::size_t pas = source[j] == '\\' ? 2 : 1;
            corps += source.substr(j, pas);
            j += pas;
        }
        const QString contenu = entexte(octets(corps));
        const bool suite = finprecedent != std::string::npos
            && source.find_first_not_of(" \t\r\n", finprecedent) == i;
        if (suite) {
            textes.back().contenu += contenu;
        } else {
            const auto ligne = std::count(source.begin(), source.begin() + static_cast<long>(i), '\n') + 1;
            const std::string avant = source.substr(i < 40 ? 0 : i - 40, i < 40 ? i : 40);
            // Texts for developers: failures that end the program, logs.
            static const QRegularExpression developpeurs(R"(_error\(|_argument\(|out_of_range\(|qFatal|qCritical|qWarning)");
            if (!developpeurs.match(QString::fromStdString(avant)).hasMatch())
                textes.push_back({chemin.filename().string() + ":" + std::to_string(ligne), contenu});
            else
                textes.push_back({"", contenu});
        }
        finprecedent = j + 1;
        i = j + 1;
    }
    std::erase_if(textes, [](const Texte& t) { return t.lieu.empty(); });
    return textes;
}

// A text meant for the people using the program: words of letters, not code, paths, drawings or
// the names of fonts.
bool message(const QString& texte)
{
    static const QRegularExpression code(R"([{}<>=;]|%s)");
    static const QRegularExpression police(R"(^(AvantGarde|MS Sans|Times New|URW|Liberation))");
    if (code.match(texte).hasMatch() || police.match(texte).hasMatch() || !texte.trimmed().contains(' '))
        return false;
    int lettres = 0, chiffres = 0;
    for (QChar c : texte)
        (c.isLetter() ? lettres : c.isDigit() ? chiffres : lettres) += c.isLetterOrNumber() ? 1 : 0;
    return lettres >= 2 && chiffres <= lettres;
}

// Mnemonic marks, line breaks, argument marks, separators and the dot of file extensions are no
// part of the words.
QString mots(QString texte)
{
    texte.replace(QRegularExpression(R"(&(?=\w))"), "");
    texte.replace(QRegularExpression(R"([\r\n]+|%\d| -- )"), " ");
    texte.replace(QRegularExpression(R"((^|[\s()])\.(?=\w))"), "\\1");
    return texte;
}

std::vector<Texte> messagesduprogramme()
{
    std::vector<Texte> messages;
    for (const auto& entree : fs::recursive_directory_iterator(fs::path(NORVA_SOURCE_DIR) / "src")) {
        const auto extension = entree.path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        for (Texte& t : litteraux(entree.path()))
            if (message(t.contenu))
                messages.push_back({t.lieu, mots(t.contenu)});
    }
    return messages;
}

TEST(Orthographe, TheSourcesGiveTheProgramsMessages)
{
    const auto messages = messagesduprogramme();
    EXPECT_GT(messages.size(), 200u);
    auto trouve = [&](const char* utf8) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const Texte& t) { return t.contenu.contains(QString::fromUtf8(utf8)); });
    };
    EXPECT_TRUE(trouve("Mot de passe inexact"));
    EXPECT_TRUE(trouve("Impossible d'écrire sur le disque.")) << "escaped Windows-1252 bytes are read";
    EXPECT_TRUE(trouve("Éditions de la Petite Bibliothèque")) << "escaped UTF-8 bytes are read";
    EXPECT_TRUE(trouve("Cette activité vise à identifier les formes qui sont pareilles."));
}

// A program that teaches reading never shows a misspelt word: every message goes through the
// French spell checker, with the program's own words (names, file kinds) in tests/support/motsnorva.dic.
TEST(Orthographe, EveryMessageIsSpeltRight)
{
    tests::sansfautes(messagesduprogramme());
}

// A word written twice in a row ("Derniers livres livres lus") is a slip the spell checker lets
// through.
TEST(Orthographe, NoWordIsWrittenTwiceInARow)
{
    static const QRegularExpression double_(R"(\b(\w{2,})\s+\1\b)", QRegularExpression::CaseInsensitiveOption
                                                                          | QRegularExpression::UseUnicodePropertiesOption);
    for (const Texte& t : messagesduprogramme()) {
        const auto trouve = double_.match(t.contenu);
        EXPECT_FALSE(trouve.hasMatch()) << t.lieu << " « " << trouve.captured(0).toStdString() << " »";
    }
}

}
}
