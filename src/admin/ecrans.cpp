// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/ecrans.h"

#include "admin/classe.h"
#include "admin/creerexercice.h"
#include "admin/document.h"
#include "admin/ecranmotpasse.h"
#include "admin/inscription.h"
#include "admin/parametre.h"
#include "admin/resultat.h"
#include "admin/sequence.h"
#include "core/programme.h"

namespace norva {

// Registers the management screens with the program, each under its identifier and with a function
// that builds it. That function constructs the screen in the zone it is given, calls charger and
// then returns the pointer, so the caller receives a screen that has already been laid out.
// Filling may still be pending at that point, since motpasse and inscription leave it to a timer.
// The functions capture nothing and work on the Programme they receive. A further screen needs the
// same constructor arguments, a charger and an entry here.
void enregistrerecransgestion(Programme& programme)
{
    programme.enregistrerecran(ecrans::inscription, [](Programme& p, QWidget* zone) {
        auto* ecran = new inscription(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::parametre, [](Programme& p, QWidget* zone) {
        auto* ecran = new parametre(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::sequence, [](Programme& p, QWidget* zone) {
        auto* ecran = new sequence(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::creerexercice, [](Programme& p, QWidget* zone) {
        auto* ecran = new creerexercice(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::document, [](Programme& p, QWidget* zone) {
        auto* ecran = new document(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::motpasse, [](Programme& p, QWidget* zone) {
        auto* ecran = new motpasse(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::resultat, [](Programme& p, QWidget* zone) {
        auto* ecran = new resultat(p, zone);
        ecran->charger();
        return ecran;
    });
    programme.enregistrerecran(ecrans::classe, [](Programme& p, QWidget* zone) {
        auto* ecran = new classe(p, zone);
        ecran->charger();
        return ecran;
    });
}

}
