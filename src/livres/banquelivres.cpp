/*
 * Finds, reads and writes questionnaires directly in the bank files, which are opened again for
 * each operation. A number gives two places: a record of index.liv and a record of a QUESTION
 * file. `ecrirequestionnaire` takes its input from `g` and writes the index, then the tables in
 * `g`, then the questionnaire; `libererquestionnaire` goes through it. A result of -1 or blanks
 * can also mean a failed read, so `codeerreur` has to be tested before the next call resets it.
 */
#include "livres/banquelivres.h"

#include "livres/banquefichiers.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace norva {
namespace {

// The lookup reads 530 index records at a time.
constexpr std::size_t blocrecherche = 31800;

bool numerovalide(int numero) { return numero >= 0 && numero < maxquestionnaires; }

std::string cheminbanque(const Module11& g, const std::string& nom)
{
    // The name as the layout writes it is the usual case, found without listing the folder.
    std::string exact = g.dossierlogiciel + nom;
    std::error_code e;
    if (std::filesystem::is_regular_file(versutf8(exact), e))
        return exact;
    return fichiers::trouvernom(g.dossierlogiciel, nom).value_or(std::move(exact));
}

// The first record start of `bloc` holding `code`. An occurrence anywhere else (inside a title,
// across two records) does not count, so only the record starts need comparing.
std::size_t cherchercode(std::string_view bloc, std::string_view code)
{
    for (std::size_t p = 0; p + code.size() <= bloc.size(); p += tailleindex)
        if (bloc.compare(p, code.size(), code) == 0)
            return p;
    return std::string_view::npos;
}

std::string texteniveau(int niveau) { return std::to_string(niveau); }

}

std::string cheminindex(const Module11& g) { return cheminbanque(g, std::string(nomindex)); }

std::string cheminquestion(const Module11& g, int numero)
{
    return cheminbanque(g, nomfichierquestion(numero));
}

int chercherlivre(Module11& g, std::string_view code)
{
    g.codeerreur = 0;
    const std::string cle = ajuster(code, taillecode);
    LecteurBlocs index(cheminindex(g), blocrecherche);
    std::string bloc;
    while (index.suivant(bloc)) {
        const std::size_t p = cherchercode(bloc, cle);
        // Blocks hold whole records, so the division is exact: a match at byte 120 of the second
        // block gives (31 800 + 120) / 60 = 532. The first match ends the search, so a code held
        // twice gives its lowest number.
        if (p != std::string::npos)
            return static_cast<int>((index.decalage() + static_cast<long>(p)) / static_cast<long>(tailleindex));
        // Stops when at most 10 bytes are left after this block; such a tail is not searched.
        if (index.decalage() + static_cast<long>(bloc.size()) >= index.longueur() - 10)
            break;
    }
    if (index.etat() == Lecture::echec)
        g.codeerreur = 1;
    return -1;
}

std::string lireindex(Module11& g, int numero)
{
    g.codeerreur = 0;
    std::string enregistrement;
    if (numerovalide(numero) &&
        lireplage(cheminindex(g), positionindex(numero) - 1, tailleindex, enregistrement) == Lecture::echec)
        g.codeerreur = 1;
    enregistrement.resize(tailleindex, ' ');
    return enregistrement;
}

Questionnaire lirequestionnaire(Module11& g, int numero)
{
    Questionnaire q;
    if (!numerovalide(numero)) {
        g.codeerreur = 0;
        q.fiche = fichevide();
        return q;
    }
    q.fichier = cheminquestion(g, numero);
    q.position = positionquestion(numero);
    lireplage(q.fichier, q.position - 1, taillefiche, q.fiche);
    // A first byte of NUL marks a record never written, such as one in a gap before a later
    // record; it is shown as spaces throughout.
    if (q.fiche.empty() || q.fiche[0] == '\0')
        q.fiche = fichevide();
    q.fiche.resize(taillefiche, ' ');

    // The reader counters are kept up to date only in the index. This call also sets `codeerreur`,
    // which therefore reports the index read.
    const Entete entete = lireentete(lireindex(g, numero));
    q.code = entete.code;
    q.niveaubas = texteniveau(entete.niveaubas);
    q.niveauhaut = texteniveau(entete.niveauhaut);
    q.titre = entete.titre;
    q.lecteurs = std::to_string(entete.lecteurs);
    q.cote = cote(entete.lecteurs, entete.points);
    return q;
}

void placerquestionnaire(Module11& g, int numero)
{
    g.numquestionnaire = numero;
    g.fichierquestion = cheminquestion(g, numero);
    g.positionquestion = positionquestion(numero);
}

void ecrirequestionnaire(Module11& g)
{
    // Set to failure first, so that each early return reports it; only the last write sets 0.
    g.codeerreur = 1;
    const int n = g.numquestionnaire;
    if (!numerovalide(n))
        return;
    placerquestionnaire(g, n);
    const std::string fiche = ajuster(g.fichequestionnaire, taillefiche);
    const std::string index = cheminindex(g);

    std::string ancien;
    // `lireplage` counts bytes from 0 and `ecrireoctets` from 1, hence the - 1 here and not in the
    // writes below.
    if (lireplage(index, positionindex(n) - 1, tailleindex, ancien) == Lecture::echec)
        return;
    // A record the file does not hold whole is new; it is written whole, as is a freed one.
    const bool entier = ancien.size() < tailleindex || fiche.compare(0, taillecode, codelibre) == 0;
    // For an existing record these 5 bytes serve the tables alone: only the first 55 bytes are
    // written, which leaves the counters in the file untouched.
    const std::string statistiques = entier ? std::string(5, ' ') : ancien.substr(debutlecteurs);
    const std::string enregistrement = fiche.substr(0, tailleentete) + statistiques;
    const std::string aecrire = entier ? enregistrement : enregistrement.substr(0, tailleentete);
    if (!fichiers::ecrireoctets(index, positionindex(n), aecrire, fichiers::SiAbsent::creer))
        return;

    // The tables follow index.liv; a gap before a new record holds NUL bytes, loaded as free.
    if (n > g.dernierindex) {
        // With `dernierindex` 9 and n = 12 the tables grow to 13 entries, and `numeronouveau` can
        // then give out 10 and 11.
        const auto taille = static_cast<std::size_t>(n) + 1;
        g.indexcodes.resize(taille, codelibre);
        g.indextitres.resize(taille, std::string(tailletitre, '\0'));
        g.indexsuites.resize(taille, std::string(taillesuite, '\0'));
        g.dernierindex = n;
    }
    g.indexcodes.placer(n, enregistrement.substr(0, taillecode));
    g.indextitres.placer(n, enregistrement.substr(debuttitre, tailletitre));
    g.indexsuites.placer(n, enregistrement.substr(debutniveaux));

    // Comes last: if it fails, `codeerreur` stays 1 although index.liv and the tables already hold
    // the new header.
    if (fichiers::ecrireoctets(g.fichierquestion, g.positionquestion, fiche, fichiers::SiAbsent::creer))
        g.codeerreur = 0;
}

// Overwrites the number and the record held in `g`, so a caller that still needs them must copy
// them first.
void libererquestionnaire(Module11& g, int numero)
{
    g.numquestionnaire = numero;
    g.fichequestionnaire = fichelibre();
    ecrirequestionnaire(g);
}

void ajouterlecteur(Module11& g, int numero, int points)
{
    g.codeerreur = 1;
    if (!numerovalide(numero))
        return;
    // The record is read and its statistics rewritten through one opening of the file.
    std::fstream index(std::filesystem::path(versutf8(cheminindex(g))), std::ios::in | std::ios::out | std::ios::binary);
    std::string enregistrement(tailleindex, ' ');
    // A missing index.liv or a record that is not whole ends here with `codeerreur` 1; this
    // opening mode creates no file.
    if (!index.seekg(positionindex(numero) - 1) ||
        !index.read(enregistrement.data(), static_cast<std::streamsize>(tailleindex)))
        return;
    const Entete entete = lireentete(enregistrement);
    // With 2 readers and 9 points, a reader giving 7 counts as 5, and the record becomes 3 readers
    // and 14 points.
    const std::string statistiques =
        ecrirelecteurs(entete.lecteurs + 1) + ecrirepoints(entete.points + std::clamp(points, 0, 5));
    // The stream needs a seek between a read and a write. Record 3 starts at byte 180, so bytes
    // 235 to 239 are written.
    if (index.seekp(positionindex(numero) - 1 + static_cast<long>(debutlecteurs)) &&
        index.write(statistiques.data(), static_cast<std::streamsize>(statistiques.size())) && index.flush())
        g.codeerreur = 0;
}

int nombrequestionnaires(Module11& g)
{
    g.codeerreur = 0;
    const std::string index = cheminindex(g);
    if (!fichiers::existe(index))
        return 0;
    const auto longueur = fichiers::longueur(index);
    if (!longueur) {
        g.codeerreur = 1;
        return 0;
    }
    return static_cast<int>((*longueur + static_cast<long>(tailleindex) - 1) / static_cast<long>(tailleindex));
}

Place placeimport(Module11& g, std::string_view code)
{
    // Each search resets `codeerreur`, so it is tested at once: a failed search taken for an
    // absent code would store the questionnaire a second time.
    if (const int n = chercherlivre(g, code); n >= 0 || g.codeerreur)
        return {n, n >= 0};
    if (const int n = chercherlivre(g, codelibre); n >= 0 || g.codeerreur)
        return {n, false};
    const int suivant = nombrequestionnaires(g);
    // A full bank returns -1 with `codeerreur` 0, which tells it from a read failure.
    if (g.codeerreur || suivant >= maxquestionnaires)
        return {};
    return {suivant, false};
}

// Replaces all 60 bytes, counters included, whereas `ecrirequestionnaire` keeps the counters of an
// existing record.
void ecrireindex(Module11& g, int numero, std::string_view enregistrement)
{
    g.codeerreur = 1;
    if (numerovalide(numero) &&
        fichiers::ecrireoctets(cheminindex(g), positionindex(numero), ajuster(enregistrement, tailleindex),
                               fichiers::SiAbsent::creer))
        g.codeerreur = 0;
}

// Leaves the index alone: `chercherlivre` finds the questionnaire only once its index record is
// written too.
void ecrirefichequestion(Module11& g, int numero, std::string_view fiche)
{
    g.codeerreur = 1;
    if (numerovalide(numero) &&
        fichiers::ecrireoctets(cheminquestion(g, numero), positionquestion(numero), ajuster(fiche, taillefiche),
                               fichiers::SiAbsent::creer))
        g.codeerreur = 0;
}

}
