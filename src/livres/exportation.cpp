// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/exportation.h"

#include "livres/banquefichiers.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva {
namespace {

// Copies chosen questionnaires out of the bank, either as numbered files of records or as one text
// file each with a shared book list. preparerdestination comes first: it checks the free space,
// creates the folder and returns its path with the final "/" that the writers need to append file
// names. extraire then sets aside the codes that cannot name a file, passes the others to one of
// the two writers and completes the message. A write error stops the writer, but what it has
// already written stays in the folder.
constexpr char espaceinsecable = '\xA0';
// Free bytes the drive must keep beyond the files.
constexpr long margelibre = 4000;

std::string impossibleecrire() { return cp1252(u8"Impossible d'écrire."); }

// A file already there is reused under the name it has in the folder; otherwise the path is the
// folder and the name joined as they are.
std::string cheminexistant(const std::string& dossier, const std::string& nom)
{
    return fichiers::trouvernom(dossier, nom).value_or(dossier + nom);
}

// Bank format: 200 records per file, each file the next free number of the folder.
void extrairenorva(Module11& g, const std::vector<int>& numeros, const std::string& dossier,
                   const std::function<void(const std::string&)>& progression, ResultatExtraction& resultat)
{
    const std::string suite = avancement(static_cast<int>(numeros.size()));
    std::string fichier;
    // Where the next search for a free number starts, so that numbers already passed are not tried
    // again.
    int prochain = 0;
    int m = 0;
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        // m counts the records in the current file. It is 0 for the very first record and reaches
        // 200 when a file is full, so record 201 opens the second file.
        const bool premiere = m % fichesparextraction == 0;
        if (premiere) {
            const int numero = prochaineextraction(dossier, prochain);
            // No number is left up to 999: the extraction stops here and the files already filled
            // remain.
            if (numero < 0) {
                resultat.erreur = impossibleecrire();
                return;
            }
            prochain = numero + 1;
            fichier = dossier + nomextraction(numero);
            resultat.message += g.finligne + fichier;
            m = 0;
        }
        // The first record is not announced; with five to copy, the second one reports 2 out of 5.
        if (i > 0 && progression)
            progression(" " + std::to_string(i + 1) + suite);
        const std::string fiche = ficheextraction(lirequestionnaire(g, numeros[i]).fiche, premiere);
        // Byte positions count from 1: the third record of a file (m = 2) goes to 2 x 7160 + 1 =
        // 14321.
        if (!fichiers::ecrireoctets(fichier, static_cast<long>(taillefiche) * m + 1, fiche, fichiers::SiAbsent::creer)) {
            resultat.erreur = impossibleecrire();
            return;
        }
        ++m;
    }
}

// Paginote format: one file per questionnaire and its record in the folder's book list.
void extrairepaginote(Module11& g, const std::vector<int>& numeros, const std::string& dossier, SourceHasard& hasard,
                      ResultatExtraction& resultat)
{
    const std::string livretit = cheminexistant(dossier, std::string(nomlivretit));
    // The length is read once, before anything is added, and m then moves the position. A list of
    // 300 bytes receives its records at 301, 451 and so on; a missing list counts as empty.
    const long fin = fichiers::longueur(livretit).value_or(0);
    int m = 0;
    for (const int numero : numeros) {
        // No record is marked as first here, since the marker belongs to extraction files.
        const std::string fiche = ficheextraction(lirequestionnaire(g, numero).fiche, false);
        const std::string code = sansespaces(fiche.substr(0, taillecode));
        const std::string chemin = cheminexistant(dossier, code + ".TXT");
        // The text file is written before its list record, so a failure there adds no title to the
        // list. m goes up only when both are written.
        if (!fichiers::ecrireatomique(chemin, ecrirepaginote(fiche, hasard)) ||
            !fichiers::ecrireoctets(livretit, fin + static_cast<long>(taillelivretit) * m + 1,
                                    enregistrementlivretit(fiche), fichiers::SiAbsent::creer)) {
            resultat.erreur = impossibleecrire();
            // Leaves the loop rather than the function, so that the message still gives the number
            // of questionnaires completed.
            break;
        }
        ++m;
    }
    const std::string s = m > 1 ? "s" : "";
    resultat.message += std::to_string(m) + " fichier" + s + " contenant le" + s + " questionnaire" + s +
                        " et se terminant par TXT," + g.finligne + "le fichier LIVRETIT.TXT conservant les titres.";
}

// Codes that cannot name a file are kept out of both formats, so that no bank ever receives one.
std::vector<int> exportables(Module11& g, const std::vector<int>& numeros, std::vector<std::string>& refuses)
{
    // The chosen order is kept, and each refused code is collected for the final message.
    std::vector<int> retenus;
    for (const int numero : numeros) {
        const std::string code = sansespaces(lirequestionnaire(g, numero).code);
        if (codeexportable(code))
            retenus.push_back(numero);
        else
            refuses.push_back(code);
    }
    return retenus;
}

void nommerrefuses(const Module11& g, ResultatExtraction& resultat)
{
    if (resultat.refuses.empty())
        return;
    resultat.message += g.finligne + g.finligne +
                        cp1252(u8"Ces questionnaires n'ont pas été extraits, car leur code ne contient pas "
                               u8"que des lettres et des chiffres : ") +
                        g.finligne;
    for (const std::string& code : resultat.refuses)
        resultat.message += cp1252(u8"« ") + code + cp1252(u8" »  ");
}

}

long tailleestimee(int nombre, FormatExtraction format)
{
    const long octets = static_cast<long>(nombre) * static_cast<long>(taillefiche);
    // The text format is estimated at nine tenths of the records' size: 100 questionnaires count
    // for 644 400 bytes instead of 716 000.
    return format == FormatExtraction::paginote ? arrondi(static_cast<double>(octets) * 0.9) : octets;
}

std::string textetaille(long octets)
{
    std::string chiffres = std::to_string(octets);
    // The length is taken before any insertion, and the right-hand space goes in first, so the
    // second index still holds: 1234567 is split at 4, then at 1. Four-digit numbers stay
    // unbroken.
    const std::size_t nombre = chiffres.size();
    if (nombre > 4)
        chiffres.insert(nombre - 3, 1, espaceinsecable);
    if (nombre > 6)
        chiffres.insert(nombre - 6, 1, espaceinsecable);
    return chiffres;
}

std::string avancement(int nombre)
{
    return cp1252(u8" questionnaires copiés sur") + " " + std::to_string(nombre) + ".";
}

bool codeexportable(std::string_view code)
{
    const std::string c = sansespaces(code);
    // The ranges are spelled out so that accented letters are refused whatever the locale. An
    // empty code is refused too, as it would give a file no name.
    return !c.empty() && std::all_of(c.begin(), c.end(), [](char o) {
        return (o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9');
    });
}

Destination preparerdestination(const std::string& texte, long taille)
{
    Destination destination;
    std::string dossier = sansespaces(texte);
    if (dossier.empty()) {
        destination.erreur = cp1252(u8"Il faut écrire le nom d'un dossier.");
        return destination;
    }
    // With a single kind of separator, the walk through the parent folders below only has to look
    // for "/".
    std::replace(dossier.begin(), dossier.end(), '\\', '/');
    if (dossier.back() != '/')
        dossier += '/';

    // An unknown free space counts as 0 and so refuses the folder. The signed type lets the
    // difference fall below zero when the files exceed the space.
    const auto libre = static_cast<long long>(fichiers::espacelibre(dossier).value_or(0));
    if (libre - taille < margelibre) {
        destination.erreur = cp1252(u8"Le lecteur choisi ne contient pas suffisamment d'espace libre pour "
                                    u8"enregistrer le(s) fichier(s).");
        return destination;
    }
    // Each level is created in turn, parents first: "C:/a/b/" gives "C:", "C:/a", then "C:/a/b".
    // The search starts at 1 to step over a leading "/". This relies on creerdossier returning
    // true for a folder that already exists.
    for (std::size_t fin = dossier.find('/', 1); fin != std::string::npos; fin = dossier.find('/', fin + 1))
        if (!fichiers::creerdossier(dossier.substr(0, fin))) {
            destination.erreur = cp1252(u8"Impossible de créer le dossier « ") + dossier.substr(0, fin) +
                                 cp1252(u8" ».");
            return destination;
        }
    // The folder is filled in only on success; after an error it stays empty and erreur says why.
    destination.dossier = dossier;
    return destination;
}

// The folder must end with "/". The random source serves only the Paginote format, and progress is
// reported only in the other one, where the callback may be empty.
ResultatExtraction extraire(Module11& g, const std::vector<int>& numeros, FormatExtraction format,
                            const std::string& dossier, SourceHasard& hasard,
                            const std::function<void(const std::string&)>& progression)
{
    ResultatExtraction resultat;
    resultat.message =
        cp1252(u8"Les questionnaires choisis sont enregistrés dans le(s) fichier(s) suivant(s) :") + g.finligne;
    // Sorting out the codes before any writing means that the progress total and the files cover
    // only the questionnaires kept.
    const std::vector<int> retenus = exportables(g, numeros, resultat.refuses);
    if (format == FormatExtraction::paginote)
        extrairepaginote(g, retenus, dossier, hasard, resultat);
    else
        extrairenorva(g, retenus, dossier, progression, resultat);
    nommerrefuses(g, resultat);
    resultat.message += g.finligne + g.finligne +
                        cp1252(u8"Pour importer ces questionnaires, tous ces fichiers devront être copiés dans le "
                               u8"dossier de NORVA.");
    return resultat;
}

}
