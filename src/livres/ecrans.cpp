#include "livres/ecrans.h"

#include "core/programme.h"
#include "livres/feuille13.h"
#include "livres/feuille20.h"

namespace norva {

void enregistrerecranslivres(Programme& programme)
{
    programme.enregistrerecran(ecrans::questionnaire, [](Programme& p, QWidget* zone) -> QWidget* {
        auto* ecran = new Feuille20(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::gestionlivres, [](Programme& p, QWidget* zone) -> QWidget* {
        auto* ecran = new Feuille13(p, zone);
        ecran->charger();
        return ecran;
    });
}

}
