#pragma once

namespace norva {

// Puts the mouse pointer at a point of the screen, in the toolkit's pixels from the screen's
// top-left corner.
void placerpointeur(int x, int y);

}
