// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/reprise.h"

#include <algorithm>

namespace norva {
namespace {

// Points start at 10 and only go down.
constexpr int pointsdepart = 10;

// Without a maximum the value stays as read. With a maximum of 36, -5 becomes 0 and 200 becomes
// 36.
void borner(int& valeur, const std::optional<int>& maximum)
{
    if (maximum)
        valeur = std::clamp(valeur, 0, *maximum);
}

// A text that is too long keeps its beginning; a shorter one is unchanged.
void borner(std::string& texte, const std::optional<std::size_t>& longueur)
{
    if (longueur && texte.size() > *longueur)
        texte.resize(*longueur);
}

}

// The score counters are corrected for every activity; the last four depend on the bounds given.
// Except for the points, the score counters get a floor but no ceiling.
void bornerreprise(ProgresLecon& progres, const BornesReprise& bornes)
{
    progres.pointslecon = std::clamp(progres.pointslecon, 0, pointsdepart);
    progres.bonnesreponses = std::max(progres.bonnesreponses, 0);
    progres.questionsposees = std::max(progres.questionsposees, 0);
    progres.caractereslus = std::max(progres.caractereslus, 0);
    progres.tempslecture = std::max(progres.tempslecture, 0.0);
    borner(progres.itemcourant, bornes.itemcourant);
    borner(progres.progreslecon, bornes.progreslecon);
    borner(progres.historiqueitems, bornes.historiqueitems);
    borner(progres.imagesplacees, bornes.imagesplacees);
}

}
