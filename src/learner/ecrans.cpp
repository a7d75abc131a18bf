// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/ecrans.h"

#include "core/programme.h"
#include "learner/bilanjour.h"
#include "learner/felicite.h"
#include "learner/feuille1.h"
#include "learner/feuille3.h"
#include "learner/fichiereleve.h"

#include <QtGlobal>

// The pictures of the learner's screens are compiled into this static library; their resource
// must be named from outside any namespace to be linked in.
static void chargerimageseleve() { Q_INIT_RESOURCE(imageseleve); }

namespace norva {

void enregistrerecranseleve(Programme& programme)
{
    chargerimageseleve();
    programme.ecrirefiche = ecrirefiche;
    programme.bilanjour = bilanjour;
    programme.enregistrerecran(ecrans::identification, [](Programme& p, QWidget* zone) -> QWidget* {
        auto* ecran = new Feuille1(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::choixlecons, ouvrirfeuille3);
    programme.enregistrerecran(ecrans::felicite, ouvrirfelicite);
}

}
