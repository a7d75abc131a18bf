// SPDX-License-Identifier: GPL-3.0-or-later
// A questionnaire of the bank: its index record (60 bytes, the input's first ones) and its
// QUESTION record (the next 7160 bytes, padded with spaces), as the learner's screen, the
// editor, the printing and the extraction read them.
#include "commun.h"

#include "livres/banqueformat.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "livres/editeur.h"
#include "livres/questionnaire.h"

#include <algorithm>
#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const std::string_view entree = fuzz::octets(donnees, taille);
    const std::string index = ajuster(entree.substr(0, std::min(entree.size(), tailleindex)), tailleindex);
    const std::string fiche = ajuster(entree.substr(std::min(entree.size(), tailleindex)), taillefiche);

    const Entete entete = lireentete(index);
    cote(entete.lecteurs, entete.points);
    lireentete(fiche);
    livrechoisi(index, 7);
    titrelivre(livrechoisi(index, 7));
    numerolivre(livrechoisi(index, 7));

    Hasard hasard = fuzz::hasardfixe();
    const Fraction fraction = [&hasard] { return hasard.fraction(); };
    const std::vector<std::string> items = itemsutilisables(fiche);
    for (int numero : tirerquestions(static_cast<int>(items.size()), fraction))
        melangerquestion(items[static_cast<std::size_t>(numero - 1)], fraction);

    for (int k = 1; k <= nbslots; ++k) {
        const std::vector<std::string> champs = champsitem(itemfiche(fiche, k));
        std::array<std::string, 5> boites;
        std::copy(champs.begin(), champs.end(), boites.begin());
        itemsaisi(boites);
    }

    ecrirepaginote(fiche, hasard);
    enregistrementlivretit(fiche);
    ficheextraction(fiche, true);
    return 0;
}
