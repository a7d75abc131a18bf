// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/champsfiche.h"

#include "core/catalogue.h"
#include "platform/arrondi.h"
#include "platform/lecteurtexte.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace norva {
namespace {

using Forme = ChampFiche::Forme;
using Minimum = ChampFiche::Minimum;
using Valide = ChampFiche::Valide;
using Plage = ChampFiche::Plage;
using Longueur = ChampFiche::Longueur;

// The longest display times any lesson leads to: three times the base time of the slowest
// lesson (lesson 1 of D for the shared time, of E for its own) and one automatic step beyond.
constexpr Plage tempsaffichagepossible{0.0, 4.5};
constexpr Plage tempsquillespossible{0.0, 10.0};

// The book record keeps at most 10 entries of 54 characters and 500 codes of 8.
constexpr Longueur dernierslivrespossibles{540};
constexpr Longueur codesluspossibles{4000};

constexpr Minimum positif{0};

constexpr bool imagepossible(int image) { return image >= 0 && image <= 2; }

// Each entry: the line's form, the global it holds, the values the program can have written.
const std::array<ChampFiche, nombrechamps> champs = {{
    {Forme::texte, &Module11::prenomeleve, {}},
    {Forme::texte, &Module11::nomeleve, {}},
    {Forme::entier, &Module11::rangliste, positif},
    {Forme::entier, &Module11::activite, Valide{activitevalide}},
    {Forme::entier32, &Module11::couleurfond, {}},
    {Forme::texte, &Module11::listelecons, {}},
    {Forme::entier, &Module11::numsequence, {}},
    {Forme::etat, &Module11::etatlecons, {}},
    {Forme::entier, &Module11::pointslecon, {}},
    {Forme::entier, &Module11::avecquilles, {}},
    {Forme::entier, &Module11::nblivres, positif},
    {Forme::entier, &Module11::imagefelicite, Valide{imagepossible}},
    {Forme::centiemes, &Module11::tempsquilles, tempsquillespossible},
    {Forme::entier, &Module11::certificatdu, {}},
    {Forme::guillemets, &Module11::dernierslivres, dernierslivrespossibles},
    {Forme::guillemets, &Module11::codeslus, codesluspossibles},
    {Forme::guillemets, &Module11::reprise, {}},
    {Forme::entier, &Module11::imagejumeaux, Valide{imagepossible}},
    {Forme::texte, &Module11::historiqueitems, {}},
    {Forme::entier, &Module11::itemcourant, {}},
    {Forme::centiemes, &Module11::tempsaffichage, tempsaffichagepossible},
    {Forme::entier, &Module11::bonnesreponses, {}},
    {Forme::entier, &Module11::progreslecon, {}},
    {Forme::entier, &Module11::seriecourante, {}},
    {Forme::entier, &Module11::questionsposees, {}},
    {Forme::texte, &Module11::imagesplacees, {}},
    {Forme::entier, &Module11::caractereslus, {}},
    {Forme::centiemes32, &Module11::tempslecture, {}},
    {Forme::entier, &Module11::motsrestent, {}},
    {Forme::entier, &Module11::vitesselecture, positif},
    {Forme::entier, &Module11::vitesseinitiale, positif},
    {Forme::reservetexte, {}, {}},
    {Forme::reservetexte, {}, {}},
    {Forme::reservetexte, {}, {}},
    {Forme::entier, &Module11::nbquestionnaires, positif},
    {Forme::reserveentier, {}, {}},
    {Forme::reserveentier, {}, {}},
    {Forme::reserveentier, {}, {}},
    {Forme::reserveentier, {}, {}},
}};

// Times are kept in seconds and stored in hundredths.
int centiemes(double secondes) { return arrondi(secondes * 100); }

// Most numbers are read back in the 16-bit range; a value beyond it would make the whole file
// unreadable, so it is stored at the nearest limit instead.
std::string texteentier16(int valeur)
{
    return texteentier(std::clamp<int>(valeur, std::numeric_limits<std::int16_t>::min(),
                                       std::numeric_limits<std::int16_t>::max()));
}

const std::string& texte(const ChampFiche& c, const Module11& g) { return g.*std::get<std::string Module11::*>(c.membre); }
std::string& texte(const ChampFiche& c, Module11& g) { return g.*std::get<std::string Module11::*>(c.membre); }
int entier(const ChampFiche& c, const Module11& g) { return g.*std::get<int Module11::*>(c.membre); }
int& entier(const ChampFiche& c, Module11& g) { return g.*std::get<int Module11::*>(c.membre); }
double secondes(const ChampFiche& c, const Module11& g) { return g.*std::get<double Module11::*>(c.membre); }
double& secondes(const ChampFiche& c, Module11& g) { return g.*std::get<double Module11::*>(c.membre); }

bool lire32(LecteurTexte& l, int& valeur)
{
    std::int32_t lu;
    if (!l.champentier32(lu))
        return false;
    valeur = lu;
    return true;
}

bool lirecentiemes(LecteurTexte& l, double& valeur)
{
    int lu;
    if (!l.champentier(lu))
        return false;
    valeur = lu / 100.0;
    return true;
}

bool lirecentiemes32(LecteurTexte& l, double& valeur)
{
    std::int32_t lu;
    if (!l.champentier32(lu))
        return false;
    valeur = lu / 100.0;
    return true;
}

// The text between the line's first and last characters, so quotes inside are kept.
bool lireguillemets(LecteurTexte& l, std::string& valeur)
{
    std::string lu;
    if (!l.ligne(lu))
        return false;
    valeur = lu.size() <= 2 ? std::string() : lu.substr(1, lu.size() - 2);
    return true;
}

// A status line of another length is taken as it is, so that a child keeps his results: the
// slots it does not reach are lessons never finished.
bool lireetat(LecteurTexte& l, std::string& valeur)
{
    std::string lu;
    if (!l.champtexte(lu))
        return false;
    if (lu.size() < longueuretat)
        lu.resize(longueuretat, '#');
    valeur = lu;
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

struct Bornage {
    const ChampFiche& champ;
    Module11& g;

    void operator()(std::monostate) const {}
    void operator()(Minimum m) const { entier(champ, g) = std::max(entier(champ, g), m.valeur); }
    void operator()(Valide v) const
    {
        if (!v.accepte(entier(champ, g)))
            entier(champ, g) = 0;
    }
    void operator()(Plage p) const { secondes(champ, g) = std::clamp(secondes(champ, g), p.minimum, p.maximum); }
    void operator()(Longueur l) const
    {
        if (texte(champ, g).size() > l.maximum)
            texte(champ, g).resize(l.maximum);
    }
};

}

const std::array<ChampFiche, nombrechamps>& champsfiche() { return champs; }

std::string textechamp(const ChampFiche& c, const Module11& g)
{
    switch (c.forme) {
    case Forme::texte:
    case Forme::etat: return texte(c, g);
    case Forme::guillemets: return '"' + texte(c, g) + '"';
    case Forme::entier: return texteentier16(entier(c, g));
    case Forme::entier32: return texteentier(entier(c, g));
    case Forme::centiemes: return texteentier16(centiemes(secondes(c, g)));
    case Forme::centiemes32: return texteentier(centiemes(secondes(c, g)));
    case Forme::reservetexte: return {};
    case Forme::reserveentier: return texteentier(0);
    }
    return {};
}

bool lirechamp(const ChampFiche& c, LecteurTexte& l, Module11& g)
{
    switch (c.forme) {
    case Forme::texte: return l.champtexte(texte(c, g));
    case Forme::guillemets: return lireguillemets(l, texte(c, g));
    case Forme::etat: return lireetat(l, texte(c, g));
    case Forme::entier: return l.champentier(entier(c, g));
    case Forme::entier32: return lire32(l, entier(c, g));
    case Forme::centiemes: return lirecentiemes(l, secondes(c, g));
    case Forme::centiemes32: return lirecentiemes32(l, secondes(c, g));
    case Forme::reservetexte: return ignorertexte(l);
    case Forme::reserveentier: return ignorerentier(l);
    }
    return false;
}

void bornerchamp(const ChampFiche& c, Module11& g) { std::visit(Bornage{c, g}, c.borne); }

bool memechamp(const ChampFiche& c, const Module11& a, const Module11& b)
{
    return std::visit(
        [&](auto membre) {
            if constexpr (std::is_same_v<decltype(membre), std::monostate>)
                return true;
            else
                return a.*membre == b.*membre;
        },
        c.membre);
}

}
