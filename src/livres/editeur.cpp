// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/editeur.h"

#include "livres/banqueformat.h"
#include "platform/arrondi.h"
#include "platform/texte.h"

namespace norva {

// Reads a typed school level, and converts between an item slot and its five boxes. champsitem
// splits a slot at its backslashes, and itemsaisi joins the boxes again with backslashes, once it
// has replaced the characters that would upset the split. Both skip empty texts, so a blank fourth
// answer leaves no trailing separator.
std::optional<int> niveausaisi(std::string_view texte)
{
    const std::string t = sansespaces(texte);
    if (t.empty())
        return 0;
    if (t[0] < '0' || t[0] > '9')
        return std::nullopt;
    const int niveau = arrondi(valeurnumerique(t));
    if (niveau > maxniveau)
        return std::nullopt;
    return niveau;
}

std::vector<std::string> champsitem(std::string_view slot)
{
    std::vector<std::string> champs;
    std::size_t debut = 0;
    while (debut <= slot.size() && champs.size() < 5) {
        // Without a further backslash the segment runs to the end of the slot, and the next start,
        // one past the size, ends the loop.
        const std::size_t fin = std::min(slot.find('\\', debut), slot.size());
        std::string champ = sansespaces(slot.substr(debut, fin - debut));
        if (!champ.empty())
            champs.push_back(std::move(champ));
        debut = fin + 1;
    }
    return champs;
}

ItemSaisi itemsaisi(const std::array<std::string, 5>& boites)
{
    std::array<std::string, 5> textes;
    for (std::size_t i = 0; i < boites.size(); ++i) {
        std::string t = boites[i];
        for (char& c : t) {
            if (c == '\r' || c == '\n')
                c = ' ';
            else if (c == '\\')
                c = '/';
        }
        // Trimming comes after the replacements, so a box holding only line breaks counts as
        // empty.
        textes[i] = sansespaces(t);
    }
    if (textes[0].empty())
        return {ItemSaisi::Issue::sansquestion, 4, {}};
    // The fourth answer may be blank. Answer i sits in box 4 + i, so a missing second answer
    // reports box 6.
    for (int i = 1; i <= 3; ++i)
        if (textes[static_cast<std::size_t>(i)].empty())
            return {ItemSaisi::Issue::reponsemanquante, 4 + i, {}};
    std::string item = textes[0];
    for (std::size_t i = 1; i < textes.size(); ++i)
        if (!textes[i].empty())
            item += "\\" + textes[i];
    // The backslashes count towards the slot's size too.
    if (item.size() > tailleitem)
        return {ItemSaisi::Issue::troplong, 4, {}};
    return {ItemSaisi::Issue::pret, 0, item};
}

}
