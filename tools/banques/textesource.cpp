// SPDX-License-Identifier: GPL-3.0-or-later
#include "textesource.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace norva::banques {
namespace {

// Messages and escapes are UTF-8, like the sources and the terminal.
constexpr std::string_view ouvrant = "⟦";
// Each bracket takes three bytes in UTF-8, so an escape is 3 + 2 + 3 = 8 bytes long;
// longueurechappement has to match.
constexpr std::string_view fermant = "⟧";

// The plain space is not in the set, so a caller that must protect one calls echappement itself,
// as textetitre does.
bool exotique(unsigned char octet)
{
    return octet < 0x20 || octet == 0x7F || octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90
           || octet == 0x9D || octet == 0xA0 || octet == 0xAD;
}

// Gives -1 for anything but a digit. Lower case is read as well, though echappement writes upper
// case.
int hexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A run of plain text, which must survive the trip to Windows-1252 unchanged.
std::string convertir(std::string_view utf8)
{
    std::string octets = depuisutf8(utf8);
    // Converting back and comparing detects any loss, whatever depuisutf8 puts in place of a
    // character it cannot convert.
    if (versutf8(octets) == utf8)
        return octets;
    // Name the first character lost on the way.
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t fin = i + 1;
        // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, and A9 & C0 gives 80, so
        // both bytes stay together.
        while (fin < utf8.size() && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80)
            ++fin;
        const std::string_view caractere = utf8.substr(i, fin - i);
        if (versutf8(depuisutf8(caractere)) != caractere)
            throw std::invalid_argument("le caractère « " + std::string(caractere)
                                        + " » n'existe pas dans les banques (Windows-1252)");
        i = fin;
    }
    // Each piece survives alone but the whole does not, so no single character can be named.
    throw std::invalid_argument("texte UTF-8 incorrect");
}

}

std::optional<unsigned char> lireechappement(std::string_view utf8, std::size_t i)
{
    const std::size_t chiffres = i + ouvrant.size();
    // The length is tested before the two digits are read, and it also keeps the last substr
    // within the text. `i` itself must not lie past the end.
    if (utf8.substr(i, ouvrant.size()) != ouvrant || utf8.size() < chiffres + 2 || hexa(utf8[chiffres]) < 0
        || hexa(utf8[chiffres + 1]) < 0 || utf8.substr(chiffres + 2, fermant.size()) != fermant)
        return std::nullopt;
    return static_cast<unsigned char>(hexa(utf8[chiffres]) * 16 + hexa(utf8[chiffres + 1]));
}

std::string depuissource(std::string_view utf8)
{
    std::string octets;
    std::size_t debut = 0;
    // Plain runs go through convertir, while an escaped byte is appended as it is: "a⟦07⟧b" gives
    // 61 07 62.
    for (std::size_t i = utf8.find(ouvrant); i != std::string_view::npos; i = utf8.find(ouvrant, debut)) {
        octets += convertir(utf8.substr(debut, i - debut));
        const auto octet = lireechappement(utf8, i);
        if (!octet)
            throw std::invalid_argument("⟦ doit être suivi de deux chiffres hexadécimaux et de ⟧");
        octets += static_cast<char>(*octet);
        debut = i + longueurechappement;
    }
    return octets + convertir(utf8.substr(debut));
}

std::string echappement(unsigned char octet)
{
    // Two digits and the terminating zero.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", octet);
    return std::string(ouvrant) + hex + std::string(fermant);
}

std::string verssource(std::string_view octets)
{
    std::string texte;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const auto octet = static_cast<unsigned char>(octets[i]);
        if (!exotique(octet))
            continue;
        // The plain run before the exotic byte is converted in one go, then the next run starts
        // just after that byte.
        texte += versutf8(octets.substr(debut, i - debut)) + echappement(octet);
        debut = i + 1;
    }
    return texte + versutf8(octets.substr(debut));
}

std::string pourmessage(std::string_view octets)
{
    std::string texte = versutf8(octets);
    for (std::size_t i; (i = texte.find("\r\n")) != std::string::npos;)
        texte.replace(i, 2, " / ");
    return texte;
}

std::string sansespacesfin(std::string texte)
{
    // For an empty or all-space text find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    texte.erase(texte.find_last_not_of(' ') + 1);
    return texte;
}

std::vector<Ligne> lignes(std::string_view contenu)
{
    if (contenu.substr(0, 3) == "\xEF\xBB\xBF")
        contenu.remove_prefix(3);
    std::vector<Ligne> resultat;
    int numero = 0;
    while (!contenu.empty()) {
        const std::size_t fin = contenu.find('\n');
        std::string texte(contenu.substr(0, fin));
        // The CR has to go before the trailing spaces, which it would otherwise shield: "A10  \r"
        // becomes "A10".
        if (!texte.empty() && texte.back() == '\r')
            texte.pop_back();
        resultat.push_back({++numero, sansespacesfin(std::move(texte))});
        // A line break at the very end adds no empty line, and a last line without one is still
        // returned.
        contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    }
    return resultat;
}

std::optional<Entete> entete(const std::string& ligne, std::string_view mot)
{
    if (ligne.size() <= mot.size() + 1 || ligne.compare(0, mot.size(), mot) != 0 || ligne[mot.size()] != ' ')
        return std::nullopt;
    std::size_t fin = mot.size() + 1;
    int numero = 0;
    // A number of many digits stays out of every range instead of overflowing.
    for (; fin < ligne.size() && ligne[fin] >= '0' && ligne[fin] <= '9'; ++fin)
        numero = std::min(numero * 10 + (ligne[fin] - '0'), 1000000);
    // Without a digit the line is no header and is left to the caller as ordinary text.
    if (fin == mot.size() + 1)
        return std::nullopt;
    // "Séquence 12 : Gammes" gives 12 and " : Gammes", the space included.
    return Entete{numero, ligne.substr(fin)};
}

}
