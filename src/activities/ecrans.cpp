#include "activities/ecrans.h"

#include "activities/banqueicones.h"
#include "activities/cadreactivite.h"
#include "activities/forteresse.h"
#include "activities/jumeaux.h"
#include "core/programme.h"
#include "learner/coureur.h"

namespace norva {
namespace {

// The activity's screen under its name. A screen that fails while it is built or loads ends
// the program in order, as a failure anywhere in a lesson does.
template <typename Ecran>
void enregistrer(Programme& programme, int activite)
{
    programme.enregistrerecran(ecransactivites[activite], [](Programme& p, QWidget* zone) -> QWidget* {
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

// One line per activity: enregistrer<ScreenClass>(programme, index of the activity).
void enregistrerecransactivites(Programme& programme)
{
    banqueicones::enregistrerbanqueicones(programme);
    enregistrer<Feuille6>(programme, 0);
    enregistrer<Feuille4>(programme, 3);
}

}
