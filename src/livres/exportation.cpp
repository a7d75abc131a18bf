#include "livres/exportation.h"

#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

namespace norva {
namespace {

constexpr char insecable = static_cast<char>(160);

void retirerstatistiques(std::string& fiche)
{
    fiche = ajuster(fiche, taillefiche);
    fiche.replace(debutlecteurs, 158 - debutlecteurs, 158 - debutlecteurs, ' ');
}

}

long tailleestimee(int nombre, FormatExtraction format)
{
    const long octets = static_cast<long>(nombre) * static_cast<long>(taillefiche);
    return format == FormatExtraction::paginote ? arrondi(static_cast<double>(octets) * 0.9) : octets;
}

std::string tailleecrite(long octets)
{
    std::string chiffres = std::to_string(octets);
    const std::size_t n = chiffres.size();
    if (n > 6)
        chiffres.insert(n - 6, 1, insecable);
    if (n > 4)
        chiffres.insert(chiffres.size() - 3, 1, insecable);
    return chiffres;
}

bool codeexportable(std::string_view code)
{
    const std::string c = sansespaces(code);
    if (c.empty())
        return false;
    for (char o : c)
        if (!((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9')))
            return false;
    return true;
}

bool creerdossiers(const std::string& dossier)
{
    for (std::size_t fin = dossier.find('/', 1); fin != std::string::npos; fin = dossier.find('/', fin + 1))
        if (!fichiers::creerdossier(dossier.substr(0, fin)))
            return false;
    return fichiers::creerdossier(dossier);
}

Extraction extraire(Module11& g, const std::vector<int>& numeros, FormatExtraction format, const std::string& dossier,
                    Hasard& hasard, const std::function<void(int)>& avancement)
{
    const std::string& fl = g.finligne;
    Extraction resultat;
    resultat.message =
        cp1252(u8"Les questionnaires choisis sont enregistrés dans le(s) fichier(s) suivant(s) :") + fl;
    const std::string livretit = fichiers::trouvernom(dossier, std::string(nomlivretit)).value_or(dossier + std::string(nomlivretit));
    const long longueurlivretit = format == FormatExtraction::paginote ? fichiers::longueur(livretit).value_or(0) : 0;

    int m = 0;        // questionnaires of the current output
    int ecrits = 0;   // questionnaires written in all
    int numerofichier = 0;
    std::string fichier;
    for (int numero : numeros) {
        Questionnaire q = lirequestionnaire(g, numero);
        if (!codeexportable(q.code)) {
            resultat.refuses.push_back(q.code);
            continue;
        }
        retirerstatistiques(q.fiche);
        if (format == FormatExtraction::paginote) {
            const std::string chemin = dossier + sansespaces(q.code) + ".TXT";
            const long position = longueurlivretit + static_cast<long>(taillelivretit) * m + 1;
            if (!fichiers::ecrireatomique(chemin, ecrirepaginote(q.fiche, hasard))
                || !fichiers::ecrireoctets(livretit, position, enregistrementlivretit(q.fiche), fichiers::SiAbsent::creer)) {
                resultat.echec = true;
                break;
            }
            ++m;
        } else {
            const bool premiere = m % fichesparextraction == 0;
            if (premiere) {
                m = 0;
                numerofichier = prochaineextraction(dossier, ecrits == 0 ? 0 : numerofichier + 1);
                if (numerofichier < 0) {
                    resultat.echec = true;
                    break;
                }
                fichier = dossier + nomextraction(numerofichier);
                resultat.message += fl + fichier;
            }
            if (ecrits > 0 && avancement)
                avancement(ecrits + 1);
            if (!fichiers::ecrireoctets(fichier, static_cast<long>(taillefiche) * m + 1, ficheextraction(q.fiche, premiere),
                                        fichiers::SiAbsent::creer)) {
                resultat.echec = true;
                break;
            }
            ++m;
        }
        ++ecrits;
    }

    if (format == FormatExtraction::paginote) {
        const std::string s = m > 1 ? "s" : "";
        resultat.message += std::to_string(m) + " fichier" + s + " contenant le" + s + " questionnaire" + s
            + " et se terminant par TXT ," + fl + "le fichier LIVRETIT.TXT conservant les titres.";
    }
    if (!resultat.refuses.empty()) {
        resultat.message += fl + fl
            + cp1252(u8"Ces questionnaires n'ont pas été extraits : leur code ne doit contenir que des lettres et des chiffres.")
            + fl;
        for (const std::string& code : resultat.refuses)
            resultat.message += cp1252(u8"« ") + code + cp1252(u8" » ");
    }
    resultat.message += fl + fl
        + cp1252(u8"Pour importer ces questionnaires, tous ces fichiers devront être copiés dans le dossier de NORVA.");
    return resultat;
}

}
