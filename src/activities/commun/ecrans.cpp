#include "activities/commun/ecrans.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/cadreactivite.h"
#include "activities/forteresse/forteresse.h"
#include "activities/jumeaux/jumeaux.h"
#include "core/programme.h"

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

// One line per activity: enregistrer<ScreenClass>(programme); the class names its catalogue entry.
void enregistrerecransactivites(Programme& programme)
{
    banqueicones::enregistrerbanqueicones(programme);
    enregistrer<jumeaux::EcranJumeaux>(programme);
    enregistrer<forteresse::EcranForteresse>(programme);
}

}
