#include "learner/fichiereleve.h"

#include "core/catalogue.h"
#include "platform/arrondi.h"
#include "platform/fichiers.h"
#include "platform/lecteurtexte.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace norva {
namespace {

// "Impossible d'écrire sur le disque."
const std::string messageecriture = "Impossible d'\xE9" "crire sur le disque.";

const std::size_t longueuretat = 550;

// The largest file the layout holds, line by line with its CR LF: the two names (24 each), 25
// integers of 16 bits ("-32768 "), 2 of 32 bits ("-2147483648 "), the run (400 lessons), the
// status string, the three quoted lines (10 books of 54, 500 codes of 8, a retry of 53 and its
// number), the history (15) and the pictures placed (12).
constexpr std::size_t lignes = 39;
constexpr std::size_t taillelayout = 2 * 24 + 25 * 7 + 2 * 12 + 800 + longueuretat + (540 + 2) + (4000 + 2)
                                     + (53 + 6 + 2) + 15 + 12 + 2 * lignes;
// Beyond it, room for files written by hand or by other versions (longer status strings,
// reserved lines holding text); a file longer still is damaged.
constexpr std::size_t taillemaximale = 4 * taillelayout;
// The names end well within the first bytes; reading only the names reads no more.
constexpr std::size_t tailleentete = 1024;

// Times are kept in seconds and stored in hundredths.
int centiemes(double secondes) { return arrondi(secondes * 100); }

// Builds the file line by line.
class Redaction {
public:
    void texte(const std::string& t) { ligne(t); }
    void guillemets(const std::string& t) { ligne('"' + t + '"'); }
    // Most numbers are read back in the 16-bit range; a value beyond it would make the whole
    // file unreadable, so it is stored at the nearest limit instead.
    void entier(int valeur)
    {
        ligne(texteentier(std::clamp<int>(valeur, std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max())));
    }
    void entier32(std::int32_t valeur) { ligne(texteentier(valeur)); }
    const std::string& octets() const { return octets_; }

private:
    void ligne(const std::string& contenu) { octets_ += contenu + "\r\n"; }

    std::string octets_;
};

std::string textefiche(const Module11& g)
{
    Redaction f;
    f.texte(g.prenomeleve);
    f.texte(g.nomeleve);
    f.entier(g.rangliste);
    f.entier(g.activite);
    f.entier32(g.couleurfond);
    f.texte(g.listelecons);
    f.entier(g.numsequence);
    f.texte(g.etatlecons);
    f.entier(g.pointslecon);
    f.entier(g.avecquilles);
    f.entier(g.nblivres);
    f.entier(g.imagefelicite);
    f.entier(centiemes(g.tempsquilles));
    f.entier(g.certificatdu);
    f.guillemets(g.dernierslivres);
    f.guillemets(g.codeslus);
    f.guillemets(g.reprise);
    f.entier(g.imagejumeaux);
    f.texte(g.historiqueitems);
    f.entier(g.itemcourant);
    f.entier(centiemes(g.tempsaffichage));
    f.entier(g.bonnesreponses);
    f.entier(g.progreslecon);
    f.entier(g.seriecourante);
    f.entier(g.questionsposees);
    f.texte(g.imagesplacees);
    f.entier(g.caractereslus);
    f.entier32(centiemes(g.tempslecture));
    f.entier(g.motsrestent);
    f.entier(g.vitesselecture);
    f.entier(g.vitesseinitiale);
    for (int reserve = 32; reserve <= 34; ++reserve)
        f.texte("");
    f.entier(g.nbquestionnaires);
    for (int reserve = 36; reserve <= 39; ++reserve)
        f.entier(0);
    return f.octets();
}

// Each reader leaves its global untouched when the field is missing or damaged.

bool lire32(LecteurTexte& l, int& valeur)
{
    std::int32_t lu;
    if (!l.champentier32(lu))
        return false;
    valeur = lu;
    return true;
}

bool lirecentiemes(LecteurTexte& l, double& secondes)
{
    int lu;
    if (!l.champentier(lu))
        return false;
    secondes = lu / 100.0;
    return true;
}

bool lirecentiemes32(LecteurTexte& l, double& secondes)
{
    std::int32_t lu;
    if (!l.champentier32(lu))
        return false;
    secondes = lu / 100.0;
    return true;
}

// The text between the line's first and last characters, so quotes inside are kept.
bool lireguillemets(LecteurTexte& l, std::string& texte)
{
    std::string lu;
    if (!l.ligne(lu))
        return false;
    texte = lu.size() <= 2 ? std::string() : lu.substr(1, lu.size() - 2);
    return true;
}

// A status line of another length is taken as it is, so that a child keeps his results: the
// slots it does not reach are lessons never finished.
bool lireetat(LecteurTexte& l, std::string& etat)
{
    std::string lu;
    if (!l.champtexte(lu))
        return false;
    if (lu.size() < longueuretat)
        lu.resize(longueuretat, '#');
    etat = lu;
    return true;
}

bool ignorertexte(LecteurTexte& l)
{
    std::string reserve;
    return l.champtexte(reserve);
}

bool ignorerentier(LecteurTexte& l)
{
    int reserve;
    return l.champentier(reserve);
}

bool lireentete(Module11& g, LecteurTexte& l)
{
    return l.champtexte(g.prenomeleve) && l.champtexte(g.nomeleve);
}

bool lirereste(Module11& g, LecteurTexte& l)
{
    return l.champentier(g.rangliste)
        && l.champentier(g.activite)
        && lire32(l, g.couleurfond)
        && l.champtexte(g.listelecons)
        && l.champentier(g.numsequence)
        && lireetat(l, g.etatlecons)
        && l.champentier(g.pointslecon)
        && l.champentier(g.avecquilles)
        && l.champentier(g.nblivres)
        && l.champentier(g.imagefelicite)
        && lirecentiemes(l, g.tempsquilles)
        && l.champentier(g.certificatdu)
        && lireguillemets(l, g.dernierslivres)
        && lireguillemets(l, g.codeslus)
        && lireguillemets(l, g.reprise)
        && l.champentier(g.imagejumeaux)
        && l.champtexte(g.historiqueitems)
        && l.champentier(g.itemcourant)
        && lirecentiemes(l, g.tempsaffichage)
        && l.champentier(g.bonnesreponses)
        && l.champentier(g.progreslecon)
        && l.champentier(g.seriecourante)
        && l.champentier(g.questionsposees)
        && l.champtexte(g.imagesplacees)
        && l.champentier(g.caractereslus)
        && lirecentiemes32(l, g.tempslecture)
        && l.champentier(g.motsrestent)
        && l.champentier(g.vitesselecture)
        && l.champentier(g.vitesseinitiale)
        && ignorertexte(l) && ignorertexte(l) && ignorertexte(l)
        && l.champentier(g.nbquestionnaires)
        && ignorerentier(l) && ignorerentier(l) && ignorerentier(l) && ignorerentier(l);
}

// The longest display times any lesson leads to: three times the base time of the slowest
// lesson (lesson 1 of D for the shared time, of E for its own) and one automatic step beyond.
constexpr double tempsaffichagemaximum = 4.5;
constexpr double tempsquillesmaximum = 10.0;

// The book record keeps at most 10 entries of 54 characters and 500 codes of 8.
constexpr std::size_t dernierslivresmaximum = 540;
constexpr std::size_t codeslusmaximum = 4000;

constexpr int imagesmaximum = 2;

// A damaged file or one written by hand may hold any number: the learner's values are brought
// within what the program can have written, so that no screen indexes or waits with them.
// The state of an interrupted lesson is bounded by its activity screen, which knows its own.
void bornerfiche(Module11& g)
{
    g.rangliste = std::max(g.rangliste, 0);
    if (!activitevalide(g.activite))
        g.activite = 0;
    g.tempsaffichage = std::clamp(g.tempsaffichage, 0.0, tempsaffichagemaximum);
    g.tempsquilles = std::clamp(g.tempsquilles, 0.0, tempsquillesmaximum);
    for (int* image : {&g.imagejumeaux, &g.imagefelicite})
        if (*image < 0 || *image > imagesmaximum)
            *image = 0;
    for (int* compte : {&g.vitesselecture, &g.vitesseinitiale, &g.nblivres, &g.nbquestionnaires})
        *compte = std::max(*compte, 0);
    if (g.dernierslivres.size() > dernierslivresmaximum)
        g.dernierslivres.resize(dernierslivresmaximum);
    if (g.codeslus.size() > codeslusmaximum)
        g.codeslus.resize(codeslusmaximum);
}

// Whether the first two lines end within `octets` (a CR, LF or CR LF ending each).
bool deuxlignes(const std::string& octets)
{
    const auto premiere = octets.find_first_of("\r\n");
    if (premiere == std::string::npos)
        return false;
    const auto suite = octets.compare(premiere, 2, "\r\n") == 0 ? premiere + 2 : premiere + 1;
    return octets.find_first_of("\r\n", suite) != std::string::npos;
}

}

void lirefiche(Module11& g, const std::string& chemin, bool entete)
{
    g.codeerreur = 1;
    const std::size_t maximum = entete ? tailleentete : taillemaximale;
    auto contenu = fichiers::lire(chemin, maximum);
    if (!contenu)
        return;
    g.codeerreur = 2;
    const bool troplong = !entete && contenu->size() > maximum;
    const bool nomstroplongs = contenu->size() > tailleentete && !deuxlignes(contenu->substr(0, tailleentete));
    if (troplong || nomstroplongs)
        return;
    LecteurTexte lecteur(std::move(*contenu));
    if (lireentete(g, lecteur) && (entete || lirereste(g, lecteur)))
        g.codeerreur = 0;
    if (!entete)
        bornerfiche(g);
}

void ecrirefiche(Module11& g, const std::string& chemin, const DemandeReessai& demander)
{
    for (;;) {
        if (chemin.empty() || g.prenomeleve.empty() || g.nomeleve.empty())
            return;
        g.codeerreur = 0;
        if (fichiers::ecrireatomique(chemin, textefiche(g)))
            return;
        if (!demander || !demander(messageecriture)) {
            g.codeerreur = 1;
            return;
        }
    }
}

bool renommerfiche(const std::string& ancien, const std::string& nouveau)
{
    if (!fichiers::renommer(ancien, nouveau))
        return false;
    fichiers::synchroniserdossier(nouveau);
    return true;
}

void supprimerfichier(Module11& g, const std::string& chemin)
{
    g.codeerreur = fichiers::supprimer(chemin) ? 0 : 1;
}

}
