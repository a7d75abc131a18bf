// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/ecrans.h"

#include "core/programme.h"
#include "livres/feuille13.h"
#include "livres/feuille20.h"
#include "livres/importation.h"

namespace norva {

// Gives the program two factories, which build a screen in the given zone and load it before
// returning it, and a callback that runs the import and returns its result as a message. The work
// sits in the lambdas and is done when they are called.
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
    programme.importerquestionnaires = [](Module11& g, const std::function<void(const std::string&)>& progression) {
        return messageimport(g, importerquestionnaires(g, progression));
    };
}

}
