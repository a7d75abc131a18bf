// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/classeregles.h"

#include "admin/bilanregles.h"
#include "core/catalogue.h"
#include "learner/fichiereleve.h"
#include "platform/cp1252.h"

#include <string_view>

namespace norva {
namespace {

// A spreadsheet takes a cell beginning with one of these for a formula, which a name typed as
// "=1+1" or "-A1" would then run; a leading apostrophe keeps it a text.
bool commeformule(const std::string& texte)
{
    return !texte.empty() && std::string_view("=+-@\t\r").find(texte.front()) != std::string_view::npos;
}

// The apostrophe is added before the search for special characters, so one text can get both
// treatments: a field beginning with a carriage return is prefixed, then quoted. Inside the quotes
// a double quote is written twice: a"b becomes "a""b".
std::string champ(const std::string& utf8)
{
    const std::string texte = commeformule(utf8) ? "'" + utf8 : utf8;
    if (texte.find_first_of(";\"\r\n") == std::string::npos)
        return texte;
    std::string entre = "\"";
    for (char c : texte)
        entre += c == '"' ? std::string("\"\"") : std::string(1, c);
    return entre + "\"";
}

std::string valeur(int n, bool presente) { return presente ? std::to_string(n) : std::string(); }

void ajouterligne(std::string& csv, const std::vector<std::string>& champs)
{
    for (std::size_t i = 0; i < champs.size(); ++i)
        csv += (i ? ";" : "") + champ(champs[i]);
    csv += "\r\n";
}

}

LigneClasse ligneclasse(const Module11& eleve, const std::string& nom, bool lisible)
{
    LigneClasse ligne;
    ligne.nom = nom;
    ligne.prenomeleve = eleve.prenomeleve;
    ligne.nomeleve = eleve.nomeleve;
    ligne.lisible = lisible;
    // An unreadable file leaves here with zero counts and averages of -1, which exportcsv turns
    // into empty fields.
    if (!lisible)
        return ligne;
    ligne.livresseuls = eleve.numsequence == 0;
    for (std::size_t a = 0; a < catalogue.size(); ++a) {
        const FicheActivite& f = catalogue[a];
        ResultatActivite& r = ligne.activites[a];
        int somme = 0;
        for (int n = 1; n <= f.nblecons; ++n) {
            // `premier` and n both count from 1, so 2 comes off their sum to give a string index:
            // premier 51 and n 1 give 50. A position past the end of the string is taken as '#'
            // instead of being read.
            const std::size_t emplacement = static_cast<std::size_t>(f.premier + n - 2);
            const unsigned char c = emplacement < eleve.etatlecons.size()
                                        ? static_cast<unsigned char>(eleve.etatlecons[emplacement]) : '#';
            if (!leconterminee(c))
                continue;
            ++r.terminees;
            // The byte holds the percent plus 48: 48 is 0 % and 148 is 100 %. Such bytes can pass
            // 127, hence the unsigned char above, since a signed one would turn negative.
            somme += c - 48;
            r.reussies += leconreussie(c, eleve.criterereussite) ? 1 : 0;
        }
        // Integer division drops the fraction: 70 and 85 give 155 / 2 = 77. The test also avoids a
        // division by zero.
        r.moyenne = r.terminees ? somme / r.terminees : -1;
    }
    ligne.vitesseinitiale = eleve.vitesseinitiale;
    ligne.vitesselecture = eleve.vitesselecture;
    ligne.nblivres = eleve.nblivres;
    return ligne;
}

std::vector<LigneClasse> lireclasse(const Module11& g, const std::vector<std::string>& noms,
                                    const std::vector<std::string>& fichiers)
{
    std::vector<LigneClasse> lignes;
    lignes.reserve(fichiers.size());
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        // A new state for each file keeps one learner's values out of the next line.
        Module11 eleve;
        static_cast<Parametres&>(eleve) = g;
        lirefiche(eleve, fichiers[i], false);
        lignes.push_back(ligneclasse(eleve, i < noms.size() ? noms[i] : std::string(), eleve.codeerreur == 0));
    }
    return lignes;
}

std::string exportcsv(const std::vector<LigneClasse>& lignes, int criterereussite)
{
    std::string csv = "\xEF\xBB\xBF";
    // Titles are put together in Windows-1252 and converted in one pass below; converting a piece
    // earlier would encode its accents twice.
    std::vector<std::string> entete = {"Nom", cp1252(u8"Prénom")};
    for (const FicheActivite& f : catalogue) {
        const std::string titre = f.titre;
        entete.push_back(titre + cp1252(u8" : leçons terminées"));
        entete.push_back(titre + cp1252(u8" : leçons réussies (") + textecritere(criterereussite) + ")");
        entete.push_back(titre + " : moyenne (%)");
    }
    for (const char8_t* t : {u8"Vitesse de lecture au début (mots/minute)",
                             u8"Vitesse de lecture maintenant (mots/minute)", u8"Livres lus", u8"Remarque"})
        entete.push_back(cp1252(t));
    for (std::string& t : entete)
        t = versutf8(t);
    ajouterligne(csv, entete);

    for (const LigneClasse& l : lignes) {
        std::vector<std::string> champs;
        // An unreadable learner whose name was still read keeps it; otherwise the name from the
        // registration list fills the first column and the first name stays empty.
        const bool nomslus = l.lisible || !l.nomeleve.empty();
        champs.push_back(versutf8(nomslus ? l.nomeleve : l.nom));
        champs.push_back(versutf8(nomslus ? l.prenomeleve : std::string()));
        // Fields must follow the header's order, three per activity. A readable learner with no
        // finished lesson gets 0, 0 and an empty average.
        for (const ResultatActivite& r : l.activites) {
            champs.push_back(valeur(r.terminees, l.lisible));
            champs.push_back(valeur(r.reussies, l.lisible));
            champs.push_back(valeur(r.moyenne, r.moyenne >= 0));
        }
        champs.push_back(valeur(l.vitesseinitiale, l.vitesseinitiale > 0));
        champs.push_back(valeur(l.vitesselecture, l.vitesselecture > 0));
        champs.push_back(valeur(l.nblivres, l.lisible));
        champs.push_back(l.lisible ? std::string() : versutf8(cp1252(u8"Le fichier de cet utilisateur est abîmé.")));
        ajouterligne(csv, champs);
    }
    return csv;
}

}
