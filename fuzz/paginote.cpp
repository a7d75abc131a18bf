// SPDX-License-Identifier: GPL-3.0-or-later
// A Paginote questionnaire file (.TXT, .QST) as the import reads it, then the questionnaire it
// gives written back in the Paginote format and read again.
#include "commun.h"

#include "livres/echangepaginote.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const LecturePaginote lecture = lirepaginote(fuzz::octets(donnees, taille), codepaginote("LIVRE.TXT"));
    if (lecture.issue == LecturePaginote::Issue::convertie) {
        Hasard hasard = fuzz::hasardfixe();
        lirepaginote(ecrirepaginote(lecture.fiche, hasard), "LIVRE");
    }
    return 0;
}
