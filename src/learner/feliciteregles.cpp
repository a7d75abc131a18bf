// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feliciteregles.h"

#include "core/catalogue.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"

#include <algorithm>

namespace norva {
namespace {

// A word counts six characters; the time is in seconds.
constexpr double caracteresparmot = 6.0;

}

// Both scales end as a percent from 0 to 100: 7 points out of 10 give 70, and 15 out of 20 give
// 75.
NoteLecon noter(int activite, int pointslecon, int bonnesreponses, int questionsposees)
{
    NoteLecon note;
    if (activitevalide(activite) && fiche(activite).notation == Notation::points) {
        // A damaged learner file may hold points beyond 10: the status character must stay a score.
        note.points = std::clamp(pointslecon, 0, 10);
        note.denominateur = 10;
        note.pourcentage = 10 * note.points;
        note.facteurimage = note.points;
        note.pointsjour = 2 * note.points;
        return note;
    }
    // With no question put, the points keep their initial 0 and the division by zero is avoided.
    if (questionsposees > 0)
        note.points = std::clamp(arrondi(bonnesreponses * 20.0 / questionsposees + 0.5), 0, 20);
    note.denominateur = 20;
    note.pourcentage = 5 * note.points;
    // The integer division brings a score out of 20 down to the picture's 0 to 10: 15 gives 7.
    note.facteurimage = note.points / 2;
    note.pointsjour = note.points;
    return note;
}

bool vitessemesurable(int activite, double tempslecture, int motsrestent, int pourcentage, int criterereussite)
{
    if (!activitevalide(activite))
        return false;
    const FicheActivite& f = fiche(activite);
    if (!f.lecture || tempslecture <= 0 || (f.vitessesansphrases && motsrestent))
        return false;
    return pourcentage >= std::min(50 + 10 * criterereussite, 60);
}

int vitessemesuree(int caractereslus, double tempslecture)
{
    // `tempslecture` must be above zero, which vitessemesurable checks first. 900 characters in 90
    // seconds give 10 x 900 / 90 = 100 words a minute.
    return arrondi(60.0 / caracteresparmot * caractereslus / tempslecture);
}

Vitesse retenirvitesse(Module11& g, int mesuree)
{
    if (!g.enregistrer)
        return {mesuree, true};
    int v = mesuree;
    if (g.vitesseinitiale == 0) {
        // The lower bound wins when the two cross. For v = 120, `bas` is 84: a base time of 2
        // gives `haut` = 70, so 84 is kept; a base time of 1 gives 140 and 120 stays.
        const int bas = arrondi(0.7 * v);
        // The lesson's base time bounds the first measure; a lesson without one leaves it free.
        if (g.tempsbase > 0) {
            const int haut = arrondi(140 / g.tempsbase);
            if (haut < bas)
                v = bas;
            else if (v > haut)
                v = haut;
        }
        g.vitesseinitiale = v;
        g.vitesselecture = v;
        return {v, false};
    }
    // With 100 stored, a measure of 130 becomes 115, while a measure of 80 is stored as it is: a
    // fall has no limit.
    v = std::min(v, g.vitesselecture + 15);
    g.vitesselecture = v;
    return {v, true};
}

std::string texteetiquette(int vitesse)
{
    std::string nombre = std::to_string(vitesse);
    if (nombre.size() < 3)
        nombre.insert(0, 3 - nombre.size(), ' ');
    return "Tu as lu\r\n" + nombre + cp1252(u8" mots à la minute.");
}

FinLecon terminerlecon(Module11& g)
{
    FinLecon fin;
    fin.note = noter(g.activite, g.pointslecon, g.bonnesreponses, g.questionsposees);
    g.pointslecon = fin.note.points;
    g.pourcentage = fin.note.pourcentage;

    // Only a lesson of the activity's own slots is recorded: a stray number must not mark
    // another activity's lesson.
    if (activitevalide(g.activite)) {
        const FicheActivite& activite = fiche(g.activite);
        const std::size_t emplacement = emplacementlecon(activite, g.numlecon);
        // The character is 48 plus the percent, so 0 gives '0' and 50 gives 'b'. The slot is
        // checked against the string's length before the write.
        if (g.numlecon >= 1 && g.numlecon <= activite.nblecons && emplacement < g.etatlecons.size())
            g.etatlecons[emplacement] = static_cast<char>(48 + g.pourcentage);
    }

    // The percent tested here is the one stored above, so the score has to come first.
    if (vitessemesurable(g.activite, g.tempslecture, g.motsrestent, g.pourcentage, g.criterereussite)) {
        const Vitesse vitesse = retenirvitesse(g, vitessemesuree(g.caractereslus, g.tempslecture));
        if (vitesse.etiquette)
            fin.etiquette = texteetiquette(vitesse.montree);
    }

    ++g.leconsjour;
    g.pointsjour += fin.note.pointsjour;
    return fin;
}

PlaceImage placeimage(int facteur)
{
    // The picture keeps its centre as it grows: factor 10 gives a side of 417 at (112, 14), factor
    // 5 a side of 217 at (212, 114).
    const int cote = 40 * facteur + 17;
    const int marge = (417 - cote) / 2;
    return {marge + 112, marge + 14, cote};
}

int choisirimagefelicite(Module11& g)
{
    // After picture 2 the stored value is 3, which the next call turns back into 0.
    if (g.imagefelicite < 1 || g.imagefelicite > 2)
        g.imagefelicite = 0;
    return g.imagefelicite++;
}

}
