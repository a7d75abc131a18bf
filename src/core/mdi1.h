// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/menus.h"
#include "core/nomsecrans.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <utility>
#include <vector>

namespace norva {

class Programme;

// The main window: full screen, black, caption "NORVA", with the program's menu bar. Screens live
// in its central area, one at a time, each placed at the top and centred horizontally.
//
// Screens enable and disable menus as they load. An entry whose screen the program does not have
// (Programme::possede) stays disabled whatever the screens ask, so nothing opens into a void.
class MDI1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDI1(Programme& programme);

    // Where screens are loaded.
    QWidget* zoneecrans() const { return zone_; }
    // The open screen of that name (a direct child of the screen area), or null.
    QWidget* ecran(const QString& nom) const;
    // Hides and unloads the open screen of that name, if any.
    void fermerecran(NomEcran nom);

    const Menus& menus() const { return menus_; }

    void definirtitre(const QString& titre);
    // The hidden "Total :" item: shown with this caption, hidden when empty.
    void definirtotal(const QString& texte);

    void activerbilan(bool actif);        // menu "&Bilan"
    void activerredemarrer(bool actif);   // entry quitter(0) "&Redémarrer le logiciel"
    void activerlecons(bool actif);       // menu "&Leçons"
    void activercouleurs(bool actif);     // menu "&Couleurs"
    void activergestionnaire(bool actif); // menu "&Gestionnaire"
    void activerguide(bool actif);        // entry infor(1) "&Guide"
    void activeraide(bool actif);         // menu "&Aide"
    void activerquitte(bool actif);       // menu "&Quitter"
    // "&Gestionnaire", "&Guide", "&Bilan", "&Couleurs", "&Leçons" and "&Aide" together: what a
    // screen that must be left only by its own buttons switches off (first use, editors).
    void activermenus(bool actif);

    // Applies again which entries have a screen to open; called once screens are registered.
    void actualisermenus();

    // The whole menu bar off while a prompt waits for its answer, then every entry back exactly
    // as it was (switching the bar back on alone would switch its menus on too).
    void suspendremenus();
    void reprendremenus();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void activer(QAction* entree, bool actif);
    void exiger(QAction* entree, NomEcran ecran);

    Programme& programme_;
    QWidget* zone_;
    Menus menus_;
    // The screen each entry opens: the entry stays disabled while the program lacks it.
    std::map<QAction*, NomEcran> requis_;
    std::vector<std::pair<QPointer<QAction>, bool>> suspendus_;
};

}
