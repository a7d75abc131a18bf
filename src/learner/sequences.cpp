// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/sequences.h"

#include "learner/banquelecons.h"
#include "platform/fichiers.h"
#include "platform/texte.h"


namespace norva {
namespace {

// Moves lesson sequences between the typed text of the editor, the coded record on disk and the
// run held in `g.listelecons`. Reads go through liresequence, which reports its outcome in
// `g.codeerreur`; saves go through changerfichierpartage, whose callback edits the file's content
// and returns false to refuse the change. Positions given to liresequence count from 1, the
// offsets inside that callback from 0.
constexpr const char* nomfichier = "SEQUENCE.LEC";

bool chiffre(char c) { return c >= '0' && c <= '9'; }

}

std::string liresequence(Module11& g, long position, int longueur)
{
    // Set to failure first, so that each early return reports it, the one for a zero or negative
    // length included.
    g.codeerreur = 1;
    if (longueur <= 0)
        return {};
    std::string texte;
    const auto chemin = fichiers::trouvernom(g.dossierlogiciel, nomfichier);
    if (!chemin || !fichiers::lireoctets(*chemin, position, static_cast<std::size_t>(longueur), texte))
        return std::string(static_cast<std::size_t>(longueur), ' ');
    g.codeerreur = 0;
    return texte;
}

void chargersequence(Module11& g)
{
    g.rangliste = 0;
    g.activite = 0;
    etatleconfrais(g);
    g.tempsaffichage = 0;
    g.tempsquilles = 0;
    g.imagejumeaux = 0;
    g.seriecourante = 0;
    g.imagefelicite = 0;
    // Books only: the list stays as it was, which is why nouvelinscrit empties it before calling.
    if (g.numsequence == 0)
        return;
    if (g.numsequence < 1 || g.numsequence > nombresequences) {
        g.listelecons.clear();
        return;
    }
    // A failed read gives only spaces, which trim to an empty list, with `codeerreur` left at 1.
    g.listelecons = sansespaces(liresequence(g, positionsequence(g.numsequence), largeurenregistrement));
}

void nouvelinscrit(Module11& g, int numsequence, int motsrestent, int avecquilles)
{
    g.etatlecons.assign(550, '#');
    g.certificatdu = 0;
    g.dernierslivres.clear();
    g.codeslus.clear();
    g.reprise.clear();
    g.vitesselecture = 0;
    g.vitesseinitiale = 0;
    g.nblivres = 0;
    // Nothing else starts this count again, and a new learner has answered no questionnaire.
    g.nbquestionnaires = 0;
    g.motsrestent = motsrestent;
    g.avecquilles = avecquilles;
    g.couleurfond = 0xC0C000;
    // Must come before chargersequence, which takes the number from `g`.
    g.numsequence = numsequence;
    // A books-only learner keeps no run of the learner registered before him.
    g.listelecons.clear();
    chargersequence(g);
}

std::string enregistrementsequence(const std::string& texte)
{
    std::string codes;
    std::size_t i = 0;
    while (i < texte.size()) {
        const char lettre = texte[i++];
        const FicheActivite* activite = ficheparlettre(lettre);
        if (!activite)
            continue;
        // A number of many digits stays out of every activity's range instead of overflowing.
        long numero = 0;
        // Digits accumulate across spaces, so "A1 0" reads as lesson 10. Growth stops once the
        // number passes 1000, so it peaks at 10009, while the remaining digits are still consumed.
        for (; i < texte.size() && (chiffre(texte[i]) || texte[i] == ' '); ++i)
            if (chiffre(texte[i]) && numero <= 1000)
                numero = numero * 10 + (texte[i] - '0');
        if (numero >= 1 && numero <= activite->nblecons) {
            codes += lettre;
            codes += static_cast<char>(100 + numero);
        }
    }
    // The width is even and each code takes two bytes, so the cut never splits a code.
    codes.resize(largeurenregistrement, ' ');
    return codes;
}

std::string textesequence(const std::string& enregistrement)
{
    const std::string codes = sansespaces(enregistrement);
    std::string texte;
    // The number is read as an unsigned byte because from lesson 28 on (100 + 28 = 128) a signed
    // char would be negative. A last letter without its number byte is ignored.
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
        texte += codes[i] + std::to_string(static_cast<unsigned char>(codes[i + 1]) - 100) + " ";
    return texte;
}

std::string titresequence(const std::string& titre)
{
    std::string slot = sansespaces(titre);
    slot.resize(largeurtitre, ' ');
    return slot;
}

std::string sequencestockee(Module11& g, int n)
{
    if (n < 1 || n > nombresequences)
        return std::string(largeurtitre + largeurenregistrement, ' ');
    return liresequence(g, static_cast<long>(largeurtitre) * (n - 1) + 1, largeurtitre)
           + liresequence(g, positionsequence(n), largeurenregistrement);
}

EcritureFichier ecriresequenceouverte(Module11& g, int n, std::string& titres, const std::string& titre,
                                       const std::string& lecons, const std::string* ouverte)
{
    if (n < 1 || n > nombresequences)
        return EcritureFichier::echec;
    std::string ecrits;
    const EcritureFichier ecriture = changerfichierpartage(g, nomfichier, [&](std::string& fichier) {
        // A file cut short grows with spaces; bytes beyond the sequences stay as they are.
        if (fichier.size() < static_cast<std::size_t>(taillesequences))
            fichier.resize(taillesequences, ' ');
        // Sequence 2 has its title at offset 25 and its record at offset 1800.
        const auto slot = static_cast<std::size_t>(largeurtitre) * (n - 1);
        const auto record = static_cast<std::size_t>(positionsequence(n) - 1);
        // Same layout as sequencestockee builds, slot then record. The comparison belongs in this
        // callback, on the very content about to be changed; done earlier, it could miss another
        // computer's save.
        if (ouverte && fichier.substr(slot, largeurtitre) + fichier.substr(record, largeurenregistrement) != *ouverte)
            return false;
        // Both replacements have exactly the width they replace, 25 and 800, so no other sequence
        // shifts.
        fichier.replace(slot, largeurtitre, titresequence(titre));
        fichier.replace(record, largeurenregistrement, enregistrementsequence(lecons));
        ecrits = fichier.substr(0, largeurtitres);
        return true;
    });
    // The caller's table changes only after a successful write; a refused or failed save leaves it
    // alone.
    if (ecriture == EcritureFichier::ecrite)
        titres = ecrits;
    return ecriture;
}

void ecriresequence(Module11& g, int n, std::string& titres, const std::string& titre,
                    const std::string& lecons)
{
    g.codeerreur = ecriresequenceouverte(g, n, titres, titre, lecons, nullptr) == EcritureFichier::ecrite ? 0 : 1;
}

}
