// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/sequencesaisie.h"

#include "core/catalogue.h"
#include "platform/cp1252.h"

namespace norva {
namespace {

// Judges each character typed into a lesson list and builds the texts shown beside it. frappelecon
// clamps the position, then applies its refusals in order, using compterlecons for the total and
// chiffresdunumero for the length of one number. The functions keep no state: the caller passes
// the whole text each time and acts on the returned verdict.
bool chiffre(char c) { return c >= '0' && c <= '9'; }

bool lettre(char c) { return c >= 'A' && c <= catalogue.back().lettre + 1; }

char majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Digits of the lesson number a digit typed at `position` would join: the saving reads a code's
// number from its letter on, over digits and the blanks between them.
int chiffresdunumero(const std::string& texte, std::size_t position)
{
    auto membre = [](char c) { return chiffre(c) || c == ' '; };
    std::size_t debut = position;
    // Blanks are crossed because deleting a letter can merge two codes: in "A10 20" at position 6
    // the walk stops after "A", and 4 digits are counted.
    while (debut > 0 && membre(texte[debut - 1]))
        --debut;
    if (debut == 0 || !lettre(texte[debut - 1]))
        return 0;
    int chiffres = 0;
    for (std::size_t i = debut; i < texte.size() && membre(texte[i]); ++i)
        chiffres += chiffre(texte[i]) ? 1 : 0;
    return chiffres;
}

}

int compterlecons(const std::string& texte)
{
    int codes = 0;
    // Testing i + 1 keeps an empty text from wrapping below zero. The cast lets accented bytes,
    // negative where char is signed, count as above "A".
    for (std::size_t i = 0; i + 1 < texte.size(); ++i)
        if (static_cast<unsigned char>(texte[i]) >= 'A' && chiffre(texte[i + 1]))
            ++codes;
    return codes;
}

std::string etiquettecompte(int nombre)
{
    if (nombre < 2)
        return {};
    return cp1252(u8"Cette séquence compte") + " " + std::to_string(nombre) + cp1252(u8" leçons.");
}

Frappe frappelecon(const std::string& texte, std::size_t position, char touche)
{
    const char c = majuscule(touche);
    position = std::min(position, texte.size());
    const char avant = position > 0 ? texte[position - 1] : '\0';
    Verdict verdict = Verdict::acceptee;
    // The first matching test decides. The digit limit comes last, so its explanation appears only
    // for a digit that nothing else refuses: a fourth digit after "A115".
    if (compterlecons(texte) >= maxleconssequence || !(c == ' ' || chiffre(c) || lettre(c)))
        verdict = Verdict::refusee;
    else if (position == 0 && !lettre(c))
        verdict = Verdict::refusee;
    else if ((chiffre(c) && avant == ' ') || (lettre(c) && lettre(avant)))
        verdict = Verdict::refusee;
    else if (chiffre(c) && chiffresdunumero(texte, position) >= maxchiffreslecon)
        verdict = Verdict::tropdechiffres;
    return {verdict, c};
}

std::string messagetropdechiffres(const std::string& finligne)
{
    return cp1252(u8"Un numéro de leçon a au plus trois chiffres.") + finligne + finligne
           + cp1252(u8"Écrire la lettre de l'activité suivie du numéro de la leçon, par exemple E115.");
}

std::string enteteaide()
{
    return cp1252(u8"Indiquer la lettre de l'activité suivie immédiatement du numéro de la leçon.");
}

std::vector<LigneAide> lignesaide()
{
    constexpr std::size_t lignes = 5;
    auto entree = [](std::size_t i) -> std::string {
        if (i >= catalogue.size())
            return {};
        return std::string(1, catalogue[i].lettre) + " : " + catalogue[i].titre;
    };
    std::vector<LigneAide> aide;
    for (std::size_t i = 0; i < lignes; ++i)
        aide.push_back({entree(i), entree(lignes + i)});
    // The example replaces the cell of catalogue index 9, so the panel has room for nine
    // activities.
    aide.back().droite = "(Exemples : A10 B20 C18 D50)";
    return aide;
}

}
