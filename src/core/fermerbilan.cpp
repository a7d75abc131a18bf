// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fermerbilan.h"

#include "core/mdi1.h"
#include "core/nomsecrans.h"
#include "core/programme.h"

namespace norva {

// The state fermeparbouton passes the test too: any report still loaded goes, the state returns to
// ferme and the answer is true.
bool fermerbilan(Programme& programme)
{
    Module11& g = programme.g;
    if (g.bilanouvert == EtatBilan::ferme)
        return false;
    programme.fenetre().fermerecran(ecrans::resultat);
    g.bilanouvert = EtatBilan::ferme;
    return true;
}

}
