#include "admin/ecrans.h"

#include "admin/ecranmotpasse.h"
#include "admin/parametre.h"
#include "core/programme.h"

namespace norva {

void enregistrerecransgestion(Programme& programme)
{
    programme.enregistrerecran(ecrans::parametre, [](Programme& p, QWidget* zone) {
        auto* ecran = new parametre(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::motpasse, [](Programme& p, QWidget* zone) {
        auto* ecran = new motpasse(p, zone);
        ecran->charger();
        return ecran;
    });
}

}
