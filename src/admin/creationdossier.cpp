// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/creationdossier.h"

#include "platform/fichiers.h"
#include "platform/texte.h"

namespace norva {

// Bytes from 0x80 up pass, which lets accented letters in; the unsigned type keeps them above the
// space.
bool caracteredossier(unsigned char c) { return c >= ' ' && c != 0x7F && c != ',' && c != '"'; }

std::string dossiersaisi(const std::string& texte)
{
    std::string dossier = sansespaces(texte);
    if (dossier.empty())
        return "";
    if (dossier.back() != '/')
        dossier += '/';
    return dossier;
}

std::vector<std::string> niveauxdossier(const std::string& dossier)
{
    std::vector<std::string> niveaux;
    // Starting at 1 skips the root and keeps i - 1 in range. A level counts only once a "/" closes
    // it, so the path needs the final "/" that dossiersaisi adds.
    for (std::size_t i = 1; i < dossier.size(); ++i)
        if (dossier[i] == '/' && dossier[i - 1] != '/')
            niveaux.push_back(dossier.substr(0, i));
    return niveaux;
}

bool creerniveaux(const std::string& dossier)
{
    for (const std::string& niveau : niveauxdossier(dossier))
        if (!fichiers::creerdossier(niveau))
            return false;
    return true;
}

}
