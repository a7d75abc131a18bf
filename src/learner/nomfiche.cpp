// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/nomfiche.h"

#include <algorithm>
#include <cstddef>

namespace norva {
namespace {

// Only the first 24 characters of a name take part in its file name.
const std::size_t longueurexaminee = 24;

const std::string accentuees = "\xC2\xC0\xC9\xC8\xCA\xCE\xD4\xDB\xD9\xC7"; // ÂÀÉÈÊÎÔÛÙÇ
const std::string sansaccent = "AAEEEIOUUC";

// Windows-1252 upper case: ASCII letters and the accented small letters 0xE0..0xFE (but the
// division sign); the other letters with a capital are dropped from names anyway.
unsigned char majuscule(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

// The characters of a name that count, as they appear in the file name.
std::string caracteresretenus(const std::string& nom)
{
    std::string retenus;
    for (std::size_t k = 0; k < nom.size() && k < longueurexaminee; ++k) {
        unsigned char c = majuscule(static_cast<unsigned char>(nom[k]));
        auto accent = accentuees.find(static_cast<char>(c));
        if (accent != std::string::npos)
            c = static_cast<unsigned char>(sansaccent[accent]);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            retenus += static_cast<char>(c);
    }
    return retenus;
}

// Digits count 1 to 10, letters 11 to 36.
int valeur(char c)
{
    unsigned char code = static_cast<unsigned char>(c);
    return code <= '9' ? code - 47 : code - 54;
}

// 0 to 25 give "A" to "Z", 26 to 35 give "0" to "9".
char chiffrecontrole(int n)
{
    return static_cast<char>(n < 26 ? 'A' + n : '0' + n - 26);
}

std::string controle(const std::string& retenus)
{
    int somme = 0;
    for (char c : retenus)
        somme += valeur(c);
    return {chiffrecontrole(somme / 36), chiffrecontrole(somme % 36)};
}

}

std::string nomfichiereleve(const std::string& prenom, const std::string& nom)
{
    const std::string retenusprenom = caracteresretenus(prenom);
    const std::string retenusnom = caracteresretenus(nom);
    const auto k = retenusprenom.size() + retenusnom.size();
    return retenusprenom.substr(0, 3) + controle(retenusprenom) + retenusnom.substr(0, 3) + "."
        + controle(retenusnom) + static_cast<char>('A' + k % 26);
}

std::optional<int> numerogroupe(std::string_view texte)
{
    const bool chiffres = !texte.empty() && texte.size() <= 2
        && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!chiffres)
        return std::nullopt;
    int numero = 0;
    for (char c : texte)
        numero = numero * 10 + (c - '0');
    return numero;
}

std::optional<std::string> dossierdugroupe(const std::string& dossiereleves, int groupe)
{
    if (groupe < 0 || groupe > 99)
        return std::nullopt;
    const std::string chiffres = "00" + std::to_string(groupe);
    return dossiereleves + "NORV#" + chiffres.substr(chiffres.size() - 2) + "/";
}

void nomfiche(Module11& g)
{
    g.fichiereleve = g.dossiergroupe + nomfichiereleve(g.prenomeleve, g.nomeleve);
}

}
