// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/ecrans.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/cadreactivite.h"
#include "core/programme.h"

#include "inclusionsactivites.inc"

namespace norva {
namespace {

// The activity's screen under its name. A screen that fails while it is built or loads ends
// the program in order, as a failure anywhere in a lesson does.
template <typename Ecran>
void enregistrer(Programme& programme)
{
    programme.enregistrerecran(ecranactivite(Ecran::ficheactivite()), [](Programme& p, QWidget* zone) -> QWidget* {
        try {
            auto* ecran = new Ecran(p, zone);
            ecran->charger();
            return ecran;
        } catch (...) {
            signalerechec(std::current_exception());
            return nullptr;
        }
    });
}

}

// Every activity folder's screen, as the build lists them; each class names its catalogue entry.
void enregistrerecransactivites(Programme& programme)
{
    banqueicones::enregistrerbanqueicones(programme);
#include "enregistrementsactivites.inc"
}

}
