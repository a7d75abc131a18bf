// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation/fusionquestionnaires.h"

#include "livres/banqueformat.h"

namespace norva::installation {
namespace {

int nombre(const FichiersQuestionnaires& banque)
{
    return static_cast<int>((banque.index.size() + tailleindex - 1) / tailleindex);
}

std::string enregistrement(const FichiersQuestionnaires& banque, int n)
{
    const std::size_t debut = n * tailleindex;
    if (debut >= banque.index.size())
        return indexlibre();
    return ajuster(std::string_view(banque.index).substr(debut, tailleindex), tailleindex);
}

// A record beyond the end of its file, or whose first byte is NUL, is an empty questionnaire.
std::string fiche(const FichiersQuestionnaires& banque, int n)
{
    const auto fichier = banque.questions.find(nomfichierquestion(n));
    const std::size_t debut = (n % fichesparfichier) * taillefiche;
    if (fichier == banque.questions.end() || debut >= fichier->second.size() || fichier->second[debut] == '\0')
        return fichevide();
    return ajuster(std::string_view(fichier->second).substr(debut, taillefiche), taillefiche);
}

bool libre(const FichiersQuestionnaires& banque, int n)
{
    return codeestlibre(std::string_view(enregistrement(banque, n)).substr(0, taillecode));
}

// The book code of number n; empty for a free number or a blank code.
std::string code(const FichiersQuestionnaires& banque, int n)
{
    return libre(banque, n) ? std::string() : lireentete(enregistrement(banque, n)).code;
}

// What a school may change in a questionnaire: code, title, levels and items, not the readers
// and appreciation points the learners add up.
std::string contenu(const FichiersQuestionnaires& banque, int n)
{
    std::string texte = fiche(banque, n);
    texte.replace(debutlecteurs, taillesuite - 2, taillesuite - 2, ' ');
    return enregistrement(banque, n).substr(0, tailleentete) + texte;
}

// The number of each book code, the first one when a code appears twice.
std::map<std::string, int> numeros(const FichiersQuestionnaires& banque)
{
    std::map<std::string, int> parcode;
    for (int n = 0; n < nombre(banque); ++n)
        if (const std::string c = code(banque, n); !c.empty())
            parcode.emplace(c, n);
    return parcode;
}

int premierlibre(const FichiersQuestionnaires& banque)
{
    for (int n = 0; n < maxquestionnaires; ++n)
        if (libre(banque, n))
            return n;
    return -1;
}

// Writes both records of number n, growing the files as needed: free index records up to it,
// spaces (empty questionnaires) in its questionnaire file.
void placer(FichiersQuestionnaires& banque, int n, const std::string& index, const std::string& texte)
{
    banque.index.resize(nombre(banque) * tailleindex, ' ');
    while (nombre(banque) <= n)
        banque.index += indexlibre();
    banque.index.replace(n * tailleindex, tailleindex, index);
    std::string& fichier = banque.questions[nomfichierquestion(n)];
    const std::size_t debut = (n % fichesparfichier) * taillefiche;
    if (fichier.size() < debut + taillefiche)
        fichier.resize(debut + taillefiche, ' ');
    fichier.replace(debut, taillefiche, texte);
}

}

FichiersQuestionnaires fusionnerquestionnaires(const FichiersQuestionnaires& origine,
                                               const FichiersQuestionnaires& ecole,
                                               const FichiersQuestionnaires& nouvelle)
{
    FichiersQuestionnaires resultat = ecole;
    const std::map<std::string, int> delivres = numeros(origine);
    std::map<std::string, int> presents = numeros(ecole);
    for (int n = 0; n < nombre(nouvelle); ++n) {
        const std::string livre = code(nouvelle, n);
        if (livre.empty())
            continue;
        const auto avant = delivres.find(livre);
        const auto present = presents.find(livre);
        if (present != presents.end()) {
            const int m = present->second;
            if (avant != delivres.end() && contenu(ecole, m) == contenu(origine, avant->second)) {
                const std::string compteurs = enregistrement(ecole, m).substr(tailleentete);
                placer(resultat, m, enregistrement(nouvelle, n).substr(0, tailleentete) + compteurs, fiche(nouvelle, n));
            }
            continue;
        }
        if (avant != delivres.end())
            continue; // the school deleted it
        const int m = libre(resultat, n) ? n : premierlibre(resultat);
        if (m < 0)
            continue; // the bank is full
        placer(resultat, m, enregistrement(nouvelle, n), fiche(nouvelle, n));
        presents.emplace(livre, m);
    }
    return resultat;
}

}
