// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motpasse.h"

#include "platform/fichiers.h"
#include "platform/lecteurtexte.h"
#include "platform/texte.h"

namespace norva {
namespace {

// Far more than the three lines ever hold.
constexpr std::size_t taillemotpasse = 4096;

// Position 1 gives 18 and position 12 gives 95. With the characters caracteremotpasse accepts,
// stored codes run from 66 ("0" in first place) to 185 ("Z" in twelfth), so they fit in one byte
// and never form a line break.
int decalage(std::size_t position) { return basebrouillage + pasbrouillage * static_cast<int>(position); }

}

bool caracteremotpasse(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ':' || c == '\\';
}

// "A1" is stored as "SJ": 65 + 18 = 83 and 49 + 25 = 74.
std::string brouiller(const std::string& motpasse)
{
    std::string stocke = motpasse;
    for (std::size_t k = 0; k < stocke.size(); ++k)
        stocke[k] = static_cast<char>(static_cast<unsigned char>(stocke[k]) + decalage(k + 1));
    return stocke;
}

std::string debrouiller(const std::string& stocke)
{
    std::string motpasse = stocke;
    // Codes wrap modulo 256 in both directions, so this undoes brouiller for any byte.
    for (std::size_t k = 0; k < motpasse.size(); ++k)
        motpasse[k] = static_cast<char>(static_cast<unsigned char>(motpasse[k]) - decalage(k + 1));
    return motpasse;
}

void lirepasse(Module11& g)
{
    g.codeerreur = 0;
    // Set before reading, so a file that cannot be read leaves fifteen zeros, while the passwords
    // keep their earlier values.
    g.droitsmenus = std::string(15, '0');
    // Three short lines (15 digits, two passwords of at most 12 characters): of a larger file only
    // the first bytes are read, which still hold them.
    auto contenu = fichiers::lire(g.fichiermotpasse, taillemotpasse);
    if (!contenu) {
        g.codeerreur = 1;
        return;
    }
    LecteurTexte lecteur(*contenu);
    std::string champ;
    bool complet = lecteur.champtexte(champ);
    if (complet)
        g.droitsmenus = champ;
    if (g.droitsmenus.size() < 15)
        g.droitsmenus.append(15 - g.droitsmenus.size(), '0');
    // Once a field fails, && stops all further reading, so a later line is never taken for the
    // missing one.
    complet = complet && lecteur.champtexte(champ);
    if (complet)
        g.motpasseenseignant = debrouiller(champ);
    complet = complet && lecteur.champtexte(champ);
    if (complet)
        g.motpassegestionnaire = debrouiller(champ);
    if (!complet)
        g.codeerreur = 1;
}

bool ecrirepasse(Module11& g, const std::string& droits, const std::string& enseignant,
                 const std::string& gestionnaire)
{
    // Trimmed before scrambling, so that the file and the globals hold the same passwords.
    const std::string ens = sansespaces(enseignant);
    const std::string gest = sansespaces(gestionnaire);
    const std::string contenu = droits + "\r\n" + brouiller(ens) + "\r\n" + brouiller(gest) + "\r\n";
    if (!fichiers::ecrireatomique(g.fichiermotpasse, contenu))
        return false;
    g.droitsmenus = droits;
    g.motpasseenseignant = ens;
    g.motpassegestionnaire = gest;
    return true;
}

}
