// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace norva {

class Programme;

// The stock pictures of the activities, compiled into the program.
//
// The picture bank: 108 icons of 32 x 32 pixels in 16 colours, numbered 0 to 107, that the
// items of "Les jumeaux", "Le jeu de cache-cache" and "Le train" name by number. Pictures of one
// kind have neighbouring numbers (faces, dice, arrows in eight directions, mirrored flags...),
// so that lessons can ask to tell alike pictures apart. The bank is read once, at start-up or at
// the first picture asked for, and stays for the life of the program.
//
// The frame's pictures: the buttons along the edge of an activity screen, the right and wrong
// marks and the pointing hint, as SVG resources drawn sharp at any size.
namespace banqueicones {

inline constexpr int nombredessins = 108;
inline constexpr int cotedessin = 32;

// Reads the 108 pictures unless already read; true when every one of them is there.
bool charger();

// Picture `numero` (Dessin1(numero)) at its own 32 x 32 size; a null image outside 0..107.
QImage dessin(int numero);
// The same stretched to `taille` pixel for pixel, as an icon is stretched: edges stay crisp.
// An invalid size gives the picture at its own size.
QImage dessin(int numero, QSize taille);
// The icon file of picture `numero`, a resource path; empty outside 0..107.
QString chemindessin(int numero);

// Resource paths of the frame's pictures. imagebouton: the face of picture button Image5(index),
// 0 quit, 1 continue (the caption "Continue" is printed over its lower part), 2 more time, 3 less
// time; empty for another index. imagemarque: 0 the right mark, 1 the wrong mark. imageindice:
// the hand that points at "Continue".
QString imagebouton(int index);
QString imagemarque(int index);
QString imageindice();

// Registers the hidden screen "banqueicones" with the program: opening it reads the bank (the
// start-up does so once). A hidden screen shows nothing, so opening it gives no widget.
void enregistrerbanqueicones(Programme& programme);

}

}
