/*
 * Puts an editor screen in place, then turns off the main window's menus and quit command; scaling
 * comes before placing, so placerecran works on the grown screen.
 */
#include "admin/ouvrirediteur.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"

namespace norva {

void ouvrirediteur(Programme& programme, QWidget* ecran, int formeactive, const QString& titre)
{
    constexpr std::uint32_t fondediteurs = 0x808000;
    Module11& g = programme.g;
    g.formeactive = formeactive;
    mettreaechelle(ecran, g.echelle);
    peindrefond(ecran, fondediteurs);
    placerecran(ecran);

    MDI1& fenetre = programme.fenetre();
    fenetre.activermenus(false);
    fenetre.activerquitte(false);
    fenetre.definirtitre(titre);
}

}
