// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

namespace norva {

class Programme;

struct TexteAide {
    std::string texte;         // Windows-1252, lines separated by CR LF
    bool information = false;  // information icon (lesson chooser) instead of the warning icon
};

// Help text of the screen whose code is `formeactive`; for the identification screen it depends
// on whether the card is shown (a choice was made) or the choice panel. None for other screens.
std::optional<TexteAide> texteaide(int formeactive, bool fichevisible);

// Menu "&Aide": the current screen's help in a message box titled `titremessage`.
void afficheraide(Programme& programme);

}
