// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

// The registration screen's list of learners as the teacher's report walks it. The entries are
// those of `listenoms` / `listefichiers` (Module11); the report asks which are chosen and hands
// the teacher back to the registration screen in one of two ways. The registration screen
// (object name `ecrans::inscription`) implements it; the report finds it among the open screens.
class ChoixInscriptions {
public:
    // Index of the last entry of the list (the report's `compteur4`).
    virtual int dernier() const = 0;
    // Whether entry `indice` is chosen.
    virtual bool choisi(int indice) const = 0;
    // "Choisir un autre groupe": the group choice starts again.
    virtual void autregroupe() = 0;
    // "Choisir d'autres inscriptions": every choice cleared, the focus on the list.
    virtual void autreschoix() = 0;

protected:
    ~ChoixInscriptions() = default;
};

}
