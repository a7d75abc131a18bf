// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace norva {

// The entries of the main window's menu bar, by their names. Each QMenu and QAction carries its
// name as objectName ("quitte", "quitter(0)", "Leçons", "activité(3)", "gestion(6)", ...), so
// tests and screens find them the way the program names them. gestion(4) is a separator and
// gestion(9) does not exist; gestion(6) is the submenu holding exercice(0..7).
struct Menus {
    QMenu* quitte = nullptr;
    std::array<QAction*, 2> quitter{};
    QMenu* lecons = nullptr;
    std::array<QAction*, nbactivites> activite{};
    QAction* bilan = nullptr;
    QMenu* couleur = nullptr;
    std::array<QAction*, 6> scouleur{};
    QMenu* gestionnaire = nullptr;
    std::array<QAction*, 13> gestion{};
    QMenu* modifierlecons = nullptr;
    std::array<QAction*, nbactivites> exercice{};
    QMenu* info = nullptr;
    std::array<QAction*, 2> infor{};
    QAction* aide = nullptr;
    QAction* total = nullptr;
};

// Fills the bar with every menu and entry, captions and access keys included; "Total :" hidden.
Menus construiremenus(QMenuBar* barre);

}
