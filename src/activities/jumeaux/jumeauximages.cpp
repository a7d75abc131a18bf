// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/jumeaux/jumeauximages.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace norva::jumeaux {
namespace {

// Each picture fills the 224 x 291 frame and puts something to see under each of the six tiles
// (two columns, three rows), so every tile uncovered shows a piece worth finding.

const char* const maison = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 224 291">
<defs>
  <linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#5fb8f5"/><stop offset="1" stop-color="#d7f0ff"/>
  </linearGradient>
</defs>
<rect width="224" height="291" fill="url(#ciel)"/>
<g stroke="#ffb300" stroke-width="5" stroke-linecap="round">
  <line x1="52" y1="8" x2="52" y2="18"/><line x1="52" y1="88" x2="52" y2="98"/>
  <line x1="7" y1="53" x2="17" y2="53"/><line x1="87" y1="53" x2="97" y2="53"/>
  <line x1="20" y1="21" x2="27" y2="28"/><line x1="77" y1="78" x2="84" y2="85"/>
  <line x1="84" y1="21" x2="77" y2="28"/><line x1="20" y1="85" x2="27" y2="78"/>
</g>
<circle cx="52" cy="53" r="28" fill="#ffd740" stroke="#ff8f00" stroke-width="3"/>
<circle cx="42" cy="47" r="4" fill="#4e342e"/><circle cx="62" cy="47" r="4" fill="#4e342e"/>
<circle cx="36" cy="58" r="5" fill="#ff8a80"/><circle cx="68" cy="58" r="5" fill="#ff8a80"/>
<path d="M40 62 Q52 74 64 62" fill="none" stroke="#4e342e" stroke-width="3" stroke-linecap="round"/>
<g fill="#ffffff">
  <circle cx="150" cy="48" r="18"/><circle cx="172" cy="40" r="22"/><circle cx="196" cy="50" r="16"/>
  <rect x="150" y="48" width="46" height="18"/>
</g>
<path d="M128 100 l8 -5 l8 5 M162 88 l7 -4 l7 4" fill="none" stroke="#37474f" stroke-width="2.5"
      stroke-linecap="round"/>
<ellipse cx="60" cy="250" rx="150" ry="70" fill="#81c784"/>
<ellipse cx="190" cy="245" rx="120" ry="60" fill="#66bb6a"/>
<rect x="0" y="232" width="224" height="59" fill="#4caf50"/>
<rect x="34" y="150" width="16" height="88" rx="3" fill="#8d6e63"/>
<circle cx="42" cy="140" r="32" fill="#43a047"/><circle cx="22" cy="158" r="20" fill="#388e3c"/>
<circle cx="62" cy="158" r="20" fill="#388e3c"/>
<circle cx="32" cy="130" r="5" fill="#e53935"/><circle cx="52" cy="146" r="5" fill="#e53935"/>
<circle cx="28" cy="160" r="5" fill="#e53935"/><circle cx="58" cy="124" r="5" fill="#e53935"/>
<rect x="166" y="112" width="14" height="30" fill="#8d6e63"/>
<polygon points="90,158 146,108 202,158" fill="#e53935" stroke="#b71c1c" stroke-width="3"
         stroke-linejoin="round"/>
<rect x="100" y="156" width="92" height="82" fill="#ffe0b2" stroke="#a1887f" stroke-width="3"/>
<rect x="110" y="170" width="26" height="24" fill="#81d4fa" stroke="#6d4c41" stroke-width="3"/>
<path d="M123 170 v24 M110 182 h26" stroke="#6d4c41" stroke-width="2"/>
<rect x="150" y="190" width="26" height="48" rx="4" fill="#1e88e5" stroke="#0d47a1" stroke-width="3"/>
<circle cx="170" cy="216" r="3" fill="#ffd740"/>
<g>
  <circle cx="22" cy="262" r="6" fill="#f06292"/><circle cx="22" cy="262" r="2.5" fill="#ffeb3b"/>
  <circle cx="52" cy="274" r="6" fill="#ba68c8"/><circle cx="52" cy="274" r="2.5" fill="#ffeb3b"/>
  <circle cx="86" cy="258" r="6" fill="#ff7043"/><circle cx="86" cy="258" r="2.5" fill="#ffeb3b"/>
  <circle cx="124" cy="272" r="6" fill="#f06292"/><circle cx="124" cy="272" r="2.5" fill="#ffeb3b"/>
  <circle cx="160" cy="260" r="6" fill="#fff176"/><circle cx="160" cy="260" r="2.5" fill="#ff7043"/>
  <circle cx="198" cy="274" r="6" fill="#ba68c8"/><circle cx="198" cy="274" r="2.5" fill="#ffeb3b"/>
</g>
<g transform="translate(92 206)">
  <ellipse cx="-6" cy="-4" rx="7" ry="5" fill="#ff80ab"/><ellipse cx="6" cy="-4" rx="7" ry="5" fill="#ff80ab"/>
  <ellipse cx="-5" cy="4" rx="5" ry="4" fill="#ea80fc"/><ellipse cx="5" cy="4" rx="5" ry="4" fill="#ea80fc"/>
  <rect x="-1.5" y="-7" width="3" height="14" rx="1.5" fill="#4e342e"/>
</g>
</svg>)svg";

// The frame places the picture 8 units in from the tiles' corner, so the tiles meet at x = 111 and
// at y = 93 and 194 of this drawing. From the top, the left column hides the gulls and clouds, the
// yellow sail, and the orange fish; the right column hides the sun, the white sail, and the yellow
// fish with the starfish. Keep something in each of these six zones when moving a shape. The sea
// starts at y = 150, ten units above the end of the sky, so that no gap shows between them.
const char* const bateau = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 224 291">
<defs>
  <linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffb74d"/><stop offset="1" stop-color="#fff3e0"/>
  </linearGradient>
  <linearGradient id="mer" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#29b6f6"/><stop offset="1" stop-color="#01579b"/>
  </linearGradient>
</defs>
<rect width="224" height="160" fill="url(#ciel)"/>
<circle cx="182" cy="44" r="24" fill="#fff176" stroke="#ffa000" stroke-width="3"/>
<path d="M24 40 q8 -9 16 0 q8 -9 16 0 M62 62 q6 -7 12 0 q6 -7 12 0" fill="none" stroke="#37474f"
      stroke-width="3" stroke-linecap="round"/>
<g fill="#ffffff" opacity="0.9">
  <circle cx="40" cy="92" r="12"/><circle cx="56" cy="86" r="15"/><circle cx="72" cy="94" r="11"/>
</g>
<rect y="150" width="224" height="141" fill="url(#mer)"/>
<line x1="114" y1="40" x2="114" y2="146" stroke="#5d4037" stroke-width="5"/>
<polygon points="114,36 140,43 114,50" fill="#e53935"/>
<polygon points="119,52 119,134 176,134" fill="#ffffff" stroke="#90a4ae" stroke-width="2"/>
<polygon points="109,62 109,134 66,134" fill="#ffeb3b" stroke="#f9a825" stroke-width="2"/>
<polygon points="52,140 182,140 164,168 70,168" fill="#d32f2f" stroke="#8e0000" stroke-width="3"
         stroke-linejoin="round"/>
<circle cx="92" cy="152" r="5" fill="#fff59d" stroke="#8e0000" stroke-width="2"/>
<circle cx="116" cy="152" r="5" fill="#fff59d" stroke="#8e0000" stroke-width="2"/>
<circle cx="140" cy="152" r="5" fill="#fff59d" stroke="#8e0000" stroke-width="2"/>
<path d="M0 174 q14 -8 28 0 t28 0 t28 0 t28 0 t28 0 t28 0 t28 0 t28 0" fill="none" stroke="#e1f5fe"
      stroke-width="3"/>
<g transform="translate(58 214)">
  <ellipse rx="24" ry="14" fill="#ff7043" stroke="#bf360c" stroke-width="2"/>
  <polygon points="20,0 38,-13 38,13" fill="#ff7043" stroke="#bf360c" stroke-width="2"/>
  <circle cx="-12" cy="-3" r="4" fill="#ffffff"/><circle cx="-13" cy="-3" r="2" fill="#212121"/>
  <path d="M-4 -12 q4 12 0 24" fill="none" stroke="#bf360c" stroke-width="2"/>
</g>
<g transform="translate(166 246) scale(-1 1)">
  <ellipse rx="20" ry="12" fill="#ffee58" stroke="#f57f17" stroke-width="2"/>
  <polygon points="17,0 32,-11 32,11" fill="#ffee58" stroke="#f57f17" stroke-width="2"/>
  <circle cx="-10" cy="-3" r="3.5" fill="#ffffff"/><circle cx="-11" cy="-3" r="1.8" fill="#212121"/>
</g>
<g fill="none" stroke="#b3e5fc" stroke-width="2">
  <circle cx="32" cy="196" r="4"/><circle cx="26" cy="184" r="3"/><circle cx="142" cy="228" r="3.5"/>
  <circle cx="136" cy="216" r="2.5"/>
</g>
<path d="M14 291 q-8 -20 4 -36 q10 -14 0 -30 M30 291 q10 -18 0 -34" fill="none" stroke="#2e7d32"
      stroke-width="5" stroke-linecap="round"/>
<polygon points="196,262 201,274 214,275 204,283 207,291 196,285 185,291 188,283 178,275 191,274"
         fill="#ff5252" stroke="#c62828" stroke-width="2" stroke-linejoin="round"/>
<ellipse cx="120" cy="286" rx="16" ry="7" fill="#ffe0b2"/>
</svg>)svg";

// Shapes are painted in the order written, so the fins come before the body, which covers their
// inner edges. The rocket's group is moved to x = 112, the middle of the picture, and its shapes
// are given around 0; a circle without cx lies on that axis. Since the columns of tiles meet at x
// = 111, the rocket shows partly on both sides. The outer zones have their own finds: on the left
// a star, a shooting star and the ringed planet, on the right the moon, a star and the green
// creature.
const char* const fusee = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 224 291">
<defs>
  <linearGradient id="nuit" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1a237e"/><stop offset="1" stop-color="#4a148c"/>
  </linearGradient>
</defs>
<rect width="224" height="291" fill="url(#nuit)"/>
<g fill="#fffde7">
  <circle cx="20" cy="20" r="2"/><circle cx="70" cy="14" r="1.5"/><circle cx="98" cy="40" r="2"/>
  <circle cx="30" cy="86" r="1.5"/><circle cx="196" cy="110" r="2"/><circle cx="150" cy="150" r="1.5"/>
  <circle cx="204" cy="180" r="2"/><circle cx="24" cy="150" r="2"/><circle cx="180" cy="230" r="1.5"/>
  <circle cx="110" cy="276" r="2"/><circle cx="82" cy="196" r="1.5"/><circle cx="210" cy="270" r="2"/>
</g>
<g fill="#ffeb3b">
  <polygon points="46,40 50,50 61,50 52,57 55,68 46,61 37,68 40,57 31,50 42,50"/>
  <polygon points="186,150 189,157 197,157 191,162 193,170 186,165 179,170 181,162 175,157 183,157"/>
  <polygon points="30,190 33,197 41,197 35,202 37,210 30,205 23,210 25,202 19,197 27,197"/>
</g>
<circle cx="176" cy="52" r="30" fill="#fff59d"/>
<circle cx="166" cy="44" r="6" fill="#fdd835"/><circle cx="186" cy="62" r="8" fill="#fdd835"/>
<circle cx="184" cy="38" r="4" fill="#fdd835"/>
<g transform="translate(112 0)">
  <polygon points="-12,206 -6,250 0,232 6,250 12,206" fill="#ff9800"/>
  <polygon points="-7,206 0,238 7,206" fill="#ffeb3b"/>
  <polygon points="-22,170 -42,212 -20,204" fill="#e53935" stroke="#b71c1c" stroke-width="2"/>
  <polygon points="22,170 42,212 20,204" fill="#e53935" stroke="#b71c1c" stroke-width="2"/>
  <path d="M-22 206 V110 Q0 52 22 110 V206 Z" fill="#eceff1" stroke="#90a4ae" stroke-width="3"/>
  <path d="M-18 100 Q0 52 18 100 Z" fill="#e53935"/>
  <circle cy="132" r="12" fill="#4fc3f7" stroke="#607d8b" stroke-width="4"/>
  <circle cx="-4" cy="128" r="3" fill="#e1f5fe"/>
  <rect x="-22" y="176" width="44" height="8" fill="#e53935"/>
  <rect x="-5" y="206" width="10" height="10" fill="#78909c"/>
</g>
<g transform="translate(52 246)">
  <circle r="26" fill="#ff8a65"/>
  <path d="M-24 -8 Q0 4 24 -8" fill="none" stroke="#d84315" stroke-width="3"/>
  <path d="M-22 8 Q0 18 22 8" fill="none" stroke="#d84315" stroke-width="3"/>
  <ellipse rx="44" ry="10" fill="none" stroke="#ffd54f" stroke-width="4" transform="rotate(-18)"/>
</g>
<g transform="translate(184 262)">
  <circle r="14" fill="#69f0ae" stroke="#00c853" stroke-width="2"/>
  <circle cx="-5" cy="-3" r="3" fill="#ffffff"/><circle cx="5" cy="-3" r="3" fill="#ffffff"/>
  <circle cx="-5" cy="-3" r="1.5" fill="#212121"/><circle cx="5" cy="-3" r="1.5" fill="#212121"/>
  <path d="M-5 5 Q0 9 5 5" fill="none" stroke="#212121" stroke-width="1.5"/>
  <line x1="-6" y1="-12" x2="-9" y2="-20" stroke="#00c853" stroke-width="2"/>
  <line x1="6" y1="-12" x2="9" y2="-20" stroke="#00c853" stroke-width="2"/>
  <circle cx="-9" cy="-21" r="2.5" fill="#ffeb3b"/><circle cx="9" cy="-21" r="2.5" fill="#ffeb3b"/>
</g>
<path d="M6 120 L60 104" stroke="#fff59d" stroke-width="2" stroke-linecap="round" opacity="0.7"/>
<circle cx="62" cy="104" r="5" fill="#fffde7"/>
</svg>)svg";

// The position in this list is the picture's number, which is kept with the learner from one
// lesson to the next: changing the order changes the picture a learner meets next, so a new one is
// best added at the end. The size given here and nbimages, which imagedelecon uses to wrap the
// number, must agree. If nbimages were larger, a lesson could ask for a number with no drawing and
// get a null image; if smaller, the last drawings would never be reached.
const std::array<const char*, 3> sources = {maison, bateau, fusee};

}

// Draws the picture afresh at each call, straight from its vector text, so it is sharp at whatever
// size the screen gives it. Nothing is cached: the caller keeps the image. The screen asks for it
// once, at the start of a lesson, with the present size of its picture box.
QImage imagecachee(int numero, QSize taille)
{
    // The number is tested before it is used as an index: with three pictures, -1 and 3 both stop
    // here. The cast keeps the comparison between signed values. A size with no width or no
    // height, such as 0 x 291, stops here too, since a painter cannot open an image without
    // pixels.
    if (numero < 0 || numero >= static_cast<int>(sources.size()) || taille.isEmpty())
        return {};
    // Each drawing is loaded as a document of its own, so the gradient name "ciel" can serve in
    // both the house and the boat. The braces matter: with parentheses the line would be read as
    // the declaration of a function. The texts are raw strings closed by )svg" because they
    // contain )" themselves, as in url(#ciel)", which would end a plain raw string too early.
    QSvgRenderer rendu{QByteArray(sources[numero])};
    // The premultiplied format is the one QPainter blends into most readily, which suits the
    // half-transparent clouds and the smoothed edges.
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. They have to be cleared before drawing, because
    // smoothed and half-transparent shapes mix with what is already there.
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    // With no target rectangle, the 224 x 291 view box is stretched over the whole image. At 448 x
    // 582 every length doubles; a size of other proportions would distort the drawing, so the
    // caller's box should keep the same ratio.
    rendu.render(&peintre);
    return image;
}

}
