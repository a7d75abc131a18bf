// SPDX-License-Identifier: GPL-3.0-or-later
// The guide text Norva.txx as the guide viewer shows and prints it: the bytes go into the text
// box (line breaks as lines), come back from it with CR LF, and are laid out on pages.
#include "commun.h"

#include "admin/miseenpageguide.h"
#include "platform/cp1252.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const QString boite = versqstring(fuzz::octets(donnees, taille)).replace("\r\n", "\n");
    const std::string texte = verscp1252(QString(boite).replace('\n', "\r\n"));
    // A letter of Arial 11 is about 110 twips wide; an A4 page in twips.
    mettreenpage(texte, 11900, 16840, [](const std::string& t) { return 110.0 * static_cast<double>(t.size()); });
    return 0;
}
