// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imprimanteenregistreuse.h"

namespace norva {
namespace {

// Keeps the operations it is given in a vector and chains recorders through one static pointer.
// Construction saves the current pointer in precedente_ and installs the new recorder; destruction
// puts the saved one back, so recorders must be destroyed in the reverse order of their creation.
// Drawing, page breaks and the end of the document all go through enregistrer(), where the failure
// limit is applied.
ImprimanteEnregistreuse*& derniere()
{
    static ImprimanteEnregistreuse* enregistreuse = nullptr;
    return enregistreuse;
}

// Texts are measured as for a 1200-dot printer, fine enough that rounding to device pixels
// does not show in the twips.
constexpr double pointsparpouce = 1200;
constexpr double pouceenmetres = 0.0254;

QImage surfacedemesure()
{
    QImage surface(1, 1, QImage::Format_RGB32);
    // QImage takes whole dots per metre: 1200 / 0.0254 rounds to 47244.
    surface.setDotsPerMeterX(qRound(pointsparpouce / pouceenmetres));
    surface.setDotsPerMeterY(qRound(pointsparpouce / pouceenmetres));
    return surface;
}

}

ImprimanteEnregistreuse::ImprimanteEnregistreuse()
    : ImprimanteEnregistreuse(QSizeF(12240, 15840), QRectF(360, 360, 11520, 15120))
{
}

ImprimanteEnregistreuse::ImprimanteEnregistreuse(QSizeF page, QRectF zone)
    : page_(page), zone_(zone), surface_(surfacedemesure()), precedente_(derniere())
{
    derniere() = this;
}

ImprimanteEnregistreuse::~ImprimanteEnregistreuse() { derniere() = precedente_; }

ImprimanteEnregistreuse* ImprimanteEnregistreuse::active() { return derniere(); }

std::vector<QString> ImprimanteEnregistreuse::textes() const
{
    std::vector<QString> textes;
    for (const Operation& operation : operations_)
        if (operation.genre == Operation::Genre::texte)
            textes.push_back(operation.texte);
    return textes;
}

bool ImprimanteEnregistreuse::enregistrer(const Operation& operation)
{
    // With panne_ at 2, the third call finds two operations and fails; as nothing is added, later
    // calls fail too.
    if (operations_.size() >= panne_)
        return false;
    operations_.push_back(operation);
    return true;
}

bool ImprimanteEnregistreuse::dessiner(const Operation& operation) { return enregistrer(operation); }

bool ImprimanteEnregistreuse::pagesuivante()
{
    Operation operation;
    operation.genre = Operation::Genre::nouvellepage;
    return enregistrer(operation);
}

FinDocument ImprimanteEnregistreuse::terminer()
{
    Operation operation;
    operation.genre = Operation::Genre::findocument;
    // The end marker counts towards the limit as well, so the end of a document can itself fail.
    return {enregistrer(operation), {}};
}

}
