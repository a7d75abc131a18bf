// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banqueformat.h"

#include "platform/texte.h"

#include <algorithm>

namespace norva {
namespace {

// Encodes and decodes the bank's fixed-width records, working on strings alone without touching a
// file. ajuster gives fields and records their exact width, which keeps the offsets valid, and the
// base-220 helpers carry the counters that lireentete reads from a header.
constexpr int base = 220;
constexpr long base2 = 220L * 220L;
constexpr char zero220 = 33;

char octet220(long chiffre) { return static_cast<char>(zero220 + chiffre); }

std::string_view champ(std::string_view enregistrement, std::size_t debut, std::size_t largeur)
{
    // substr throws when it starts past the end, so a slot missing from a short record comes back
    // empty and itemfiche pads it.
    if (debut >= enregistrement.size())
        return {};
    return enregistrement.substr(debut, largeur);
}

}

std::string nomfichierquestion(int numero)
{
    // Number 450 gives 450 / 200 = 2, then "0002", whose last three characters are "002".
    const std::string chiffres = "000" + std::to_string(numero / fichesparfichier);
    return "QUESTION." + chiffres.substr(chiffres.size() - 3);
}

long positionquestion(int numero)
{
    // Number 450 is record 50 of its file, at 50 x 7160 + 1 = 358001.
    return static_cast<long>(numero % fichesparfichier) * static_cast<long>(taillefiche) + 1;
}

long positionindex(int numero) { return static_cast<long>(numero) * static_cast<long>(tailleindex) + 1; }

bool codeestlibre(std::string_view code)
{
    // The length is passed explicitly because a view built from the literal alone would stop at
    // its first NUL and be empty.
    return code == codelibre || code == std::string_view("\0\0\0\0\0\0\0\0", taillecode);
}

std::string ajuster(std::string_view texte, std::size_t largeur)
{
    std::string resultat(texte.substr(0, largeur));
    resultat.resize(largeur, ' ');
    return resultat;
}

int chiffre220(char octet) { return std::max(0, static_cast<unsigned char>(octet) - zero220); }

int lirelecteurs(std::string_view octets)
{
    // Needs two bytes, as nothing checks the length: digits 1 and 10 (bytes 34 and 43) give 230
    // readers.
    return chiffre220(octets[0]) * base + chiffre220(octets[1]);
}

long lirepoints(std::string_view octets)
{
    return chiffre220(octets[0]) * base2 + chiffre220(octets[1]) * base + chiffre220(octets[2]);
}

std::string ecrirelecteurs(int lecteurs)
{
    const long v = std::clamp(lecteurs, 0, maxlecteurs);
    return {octet220(v / base), octet220(v % base)};
}

std::string ecrirepoints(long points)
{
    const long v = std::clamp(points, 0L, maxpoints);
    // 100000 points split into digits 2, 14 and 120: 96800 + 3080 + 120.
    return {octet220(v / base2), octet220(v % base2 / base), octet220(v % base)};
}

int lireniveau(char octet) { return std::max(0, static_cast<unsigned char>(octet) - '0'); }

char octetniveau(int niveau) { return static_cast<char>('0' + std::clamp(niveau, 0, maxniveau)); }

std::string cote(int lecteurs, long points)
{
    if (lecteurs <= 0)
        return {};
    // Scaled at 5 points a reader and rounded down: 33 points from 7 readers give 330 / 35 = 9.
    return std::to_string(points * 10 / (lecteurs * 5L)) + " / 10";
}

Entete lireentete(std::string_view enregistrement)
{
    // Padding first makes the fixed offsets below valid for a record cut short; its missing bytes
    // become spaces, which read as level 0 and no reader. `e` only views `complet`.
    const std::string complet = ajuster(enregistrement, tailleindex);
    const std::string_view e = complet;
    Entete entete;
    entete.code = sansespaces(e.substr(0, taillecode));
    entete.titre = sansespaces(e.substr(debuttitre, tailletitre));
    entete.niveaubas = lireniveau(e[debutniveaux]);
    entete.niveauhaut = lireniveau(e[debutniveaux + 1]);
    const bool jamaislu = e.substr(debutlecteurs, 2) == "  " || e[debutlecteurs] == '\0';
    if (!jamaislu) {
        entete.lecteurs = lirelecteurs(e.substr(debutlecteurs, 2));
        if (e[debutpoints] != '\0')
            entete.points = lirepoints(e.substr(debutpoints, 3));
    }
    return entete;
}

std::string enregistrementindex(std::string_view code, std::string_view titre, int niveaubas,
                                int niveauhaut)
{
    std::string e = ajuster(code, taillecode) + ajuster(titre, tailletitre);
    e += octetniveau(niveaubas);
    e += octetniveau(niveauhaut);
    // The fields make 8 + 45 + 2 = 55 bytes; the five spaces added here stand for counters never
    // set, which lireentete reads as 0.
    e.resize(tailleindex, ' ');
    return e;
}

std::string indexlibre() { return ajuster(codelibre, tailleindex); }

std::string fichevide() { return std::string(taillefiche, ' '); }

std::string fichelibre() { return ajuster(codelibre, taillefiche); }

std::string itemfiche(std::string_view fiche, int k)
{
    // Slots count from 1: slot 2 starts at 160 + 350 = 510, and slot 20 ends exactly at 7160.
    return ajuster(champ(fiche, debutitems + tailleitem * (k - 1), tailleitem), tailleitem);
}

void placeritem(std::string& fiche, int k, std::string_view item)
{
    // Brings a short record to full size, since replace throws when it starts past the end.
    fiche.resize(taillefiche, ' ');
    fiche.replace(debutitems + tailleitem * (k - 1), tailleitem, ajuster(item, tailleitem));
}

std::string composeritem(std::string_view question, const std::vector<std::string>& reponses)
{
    // No width is enforced here; placeritem cuts at 350 bytes, so the last answers are lost first.
    std::string item(question);
    for (const auto& reponse : reponses)
        item += '\\' + reponse;
    return item;
}

}
