// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banquelivres.h"

#include "livres/accesbanque.h"
#include "livres/banquefichiers.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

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

// The bank holds 20 000 records: bytes of index.liv beyond them are never read.
constexpr long tailleindexmax = static_cast<long>(maxquestionnaires) * static_cast<long>(tailleindex);

// The name of a bank file within the program folder, as the journal writes it.

int chercherlivresansverrou(Module11& g, std::string_view code)
{
    g.codeerreur = 0;
    const std::string cle = ajuster(code, taillecode);
    LecteurBlocs index(cheminindex(g), blocrecherche, tailleindexmax);
    std::string bloc;
    while (index.suivant(bloc)) {
        const std::size_t p = cherchercode(bloc, cle);
        if (p != std::string::npos)
            return static_cast<int>((index.decalage() + static_cast<long>(p)) / static_cast<long>(tailleindex));
        if (index.decalage() + static_cast<long>(bloc.size()) >= index.longueur() - 10)
            break;
    }
    if (index.etat() == Lecture::echec)
        g.codeerreur = 1;
    return -1;
}

int nombresansverrou(Module11& g)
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
    const long pris = std::min(*longueur, tailleindexmax);
    const long reste = pris % static_cast<long>(tailleindex);
    return static_cast<int>(pris / static_cast<long>(tailleindex)) + (reste >= static_cast<long>(tailleindexminimale) ? 1 : 0);
}

// The number a new questionnaire takes when the one the manager's tables gave it was taken by
// another computer meanwhile: the first free record of index.liv, else the one after the last.
int numerolibresurdisque(Module11& g)
{
    const int libre = chercherlivresansverrou(g, codelibre);
    if (libre >= 0 || g.codeerreur)
        return libre;
    const int suivant = nombresansverrou(g);
    return !g.codeerreur && suivant < maxquestionnaires ? suivant : -1;
}

// Whether index.liv holds at number n another questionnaire than the new one of code `code`:
// another computer took the number since this one chose it.
bool prisailleurs(std::string_view surdisque, std::string_view code)
{
    if (surdisque.size() < taillecode)
        return false;
    const std::string_view ancien = surdisque.substr(0, taillecode);
    return !codeestlibre(ancien) && ancien.find_first_not_of(' ') != std::string_view::npos && ancien != code;
}

void stocker(Module11& g, bool nouveau)
{
    g.codeerreur = 1;
    if (!numerovalide(g.numquestionnaire))
        return;
    const AccesBanque acces(g, AccesBanque::Mode::ecriture);
    if (!acces.tenu())
        return;
    const std::string fiche = ajuster(g.fichequestionnaire, taillefiche);
    const bool liberation = fiche.compare(0, taillecode, codelibre) == 0;
    const std::string index = cheminindex(g);

    std::string ancien;
    if (lireplage(index, positionindex(g.numquestionnaire) - 1, tailleindex, ancien) == Lecture::echec)
        return;
    const int choisi = g.numquestionnaire;
    const std::string occupant = ancien;
    if (nouveau && !liberation && prisailleurs(ancien, std::string_view(fiche).substr(0, taillecode))) {
        const int libre = numerolibresurdisque(g);
        g.codeerreur = 1;
        if (libre < 0 || lireplage(index, positionindex(libre) - 1, tailleindex, ancien) == Lecture::echec)
            return;
        g.numquestionnaire = libre;
    }
    const int n = g.numquestionnaire;
    placerquestionnaire(g, n);

    // A record the file does not hold whole is new; it is written whole, as is a freed one.
    const bool entier = ancien.size() < tailleindex || liberation;
    const std::string statistiques = entier ? std::string(5, ' ') : ancien.substr(debutlecteurs);
    const std::string enregistrement = fiche.substr(0, tailleentete) + statistiques;

    Journal journal(cheminjournalbanque(g));
    // A last record cut short is completed with spaces when the tables loaded it. One too short to
    // be loaded stays as it is, unless a record beyond it would make it whole: it is then freed,
    // as the tables hold it.
    const long longueur = fichiers::existe(index) ? fichiers::longueur(index).value_or(0) : 0;
    if (const long reste = longueur % static_cast<long>(tailleindex); reste != 0 && longueur < tailleindexmax) {
        if (reste >= static_cast<long>(tailleindexminimale))
            journal.ecrire(nomdansbanque(g, index), longueur, std::string(tailleindex - static_cast<std::size_t>(reste), ' '));
        else if (positionindex(n) - 1 > longueur)
            journal.ecrire(nomdansbanque(g, index), longueur - reste, indexlibre());
    }
    journal.ecrire(nomdansbanque(g, index), positionindex(n) - 1, entier ? enregistrement : enregistrement.substr(0, tailleentete));
    journal.ecrire(nomdansbanque(g, g.fichierquestion), g.positionquestion - 1, fiche);
    if (!journal.valider())
        return;

    // The tables follow index.liv; a gap before a new record holds NUL bytes, loaded as free.
    if (n > g.dernierindex) {
        const auto taille = static_cast<std::size_t>(n) + 1;
        g.indexcodes.resize(taille, codelibre);
        g.indextitres.resize(taille, std::string(tailletitre, '\0'));
        g.indexsuites.resize(taille, std::string(taillesuite, '\0'));
        g.dernierindex = n;
    }
    g.indexcodes.placer(n, enregistrement.substr(0, taillecode));
    g.indextitres.placer(n, enregistrement.substr(debuttitre, tailletitre));
    g.indexsuites.placer(n, enregistrement.substr(debutniveaux));
    // The number first chosen shows the questionnaire another computer put there.
    if (choisi != n && static_cast<std::size_t>(choisi) < g.indexcodes.size()) {
        g.indexcodes.placer(static_cast<std::size_t>(choisi), std::string_view(occupant).substr(0, taillecode));
        g.indextitres.placer(static_cast<std::size_t>(choisi), std::string_view(occupant).substr(debuttitre, tailletitre));
        g.indexsuites.placer(static_cast<std::size_t>(choisi), std::string_view(occupant).substr(debutniveaux));
    }
    g.codeerreur = 0;
}

}

std::string cheminindex(const Module11& g) { return cheminbanque(g, std::string(nomindex)); }

std::string cheminquestion(const Module11& g, int numero)
{
    return cheminbanque(g, nomfichierquestion(numero));
}

int chercherlivre(Module11& g, std::string_view code)
{
    const AccesBanque acces(g, AccesBanque::Mode::lecture);
    if (!acces.tenu()) {
        g.codeerreur = 1;
        return -1;
    }
    return chercherlivresansverrou(g, code);
}

std::string lireindex(Module11& g, int numero)
{
    g.codeerreur = 0;
    std::string enregistrement;
    const AccesBanque acces(g, AccesBanque::Mode::lecture);
    if (!acces.tenu()) {
        g.codeerreur = 1;
        return std::string(tailleindex, ' ');
    }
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
    std::string index;
    {
        // Both records under one lock, so that they are those of one questionnaire.
        const AccesBanque acces(g, AccesBanque::Mode::lecture);
        if (acces.tenu()) {
            lireplage(q.fichier, q.position - 1, taillefiche, q.fiche);
            g.codeerreur = lireplage(cheminindex(g), positionindex(numero) - 1, tailleindex, index) == Lecture::echec;
        } else
            g.codeerreur = 1;
    }
    if (q.fiche.empty() || q.fiche[0] == '\0')
        q.fiche = fichevide();
    q.fiche.resize(taillefiche, ' ');
    index.resize(tailleindex, ' ');

    const Entete entete = lireentete(index);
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

void ecrirequestionnaire(Module11& g) { stocker(g, false); }

void creerquestionnaire(Module11& g) { stocker(g, true); }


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
    const AccesBanque acces(g, AccesBanque::Mode::ecriture);
    if (!acces.tenu())
        return;
    // The record is read and its statistics rewritten through one opening of the file; the five
    // bytes go in one write within one record, which a program stopping cannot cut.
    // The name as the layout writes it is tried first: a lookup of the folder only when it fails.
    int fd = ::open(versutf8(g.dossierlogiciel + std::string(nomindex)).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(versutf8(cheminindex(g)).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    const off_t debut = positionindex(numero) - 1;
    std::string enregistrement(tailleindex, ' ');
    if (::pread(fd, enregistrement.data(), tailleindex, debut) == static_cast<ssize_t>(tailleindex)) {
        const Entete entete = lireentete(enregistrement);
        const std::string statistiques =
            ecrirelecteurs(entete.lecteurs + 1) + ecrirepoints(entete.points + std::clamp(points, 0, 5));
        if (::pwrite(fd, statistiques.data(), statistiques.size(), debut + static_cast<off_t>(debutlecteurs)) ==
            static_cast<ssize_t>(statistiques.size()))
            g.codeerreur = 0;
    }
    if (::close(fd) != 0)
        g.codeerreur = 1;
}

int nombrequestionnaires(Module11& g)
{
    const AccesBanque acces(g, AccesBanque::Mode::lecture);
    if (!acces.tenu()) {
        g.codeerreur = 1;
        return 0;
    }
    return nombresansverrou(g);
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

namespace {

void ecrireenregistrement(Module11& g, int numero, const std::string& chemin, long position, std::string_view octets)
{
    g.codeerreur = 1;
    if (!numerovalide(numero))
        return;
    const AccesBanque acces(g, AccesBanque::Mode::ecriture);
    if (!acces.tenu())
        return;
    Journal journal(cheminjournalbanque(g));
    journal.ecrire(nomdansbanque(g, chemin), position - 1, octets);
    if (journal.valider())
        g.codeerreur = 0;
}

}

void ecrireindex(Module11& g, int numero, std::string_view enregistrement)
{
    ecrireenregistrement(g, numero, cheminindex(g), positionindex(numero), ajuster(enregistrement, tailleindex));
}

void ecrirefichequestion(Module11& g, int numero, std::string_view fiche)
{
    ecrireenregistrement(g, numero, cheminquestion(g, numero), positionquestion(numero), ajuster(fiche, taillefiche));
}

}
