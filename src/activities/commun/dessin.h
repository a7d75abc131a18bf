#pragma once
#include <QString>

#include <cstdint>

// Small drawing helpers every activity screen shares.
namespace norva {

// Text and lines drawn on the background colour: black on a light background, white on a dark
// one, so that every colour of "&Couleurs" stays readable.
std::uint32_t encre(std::uint32_t fond);

// The object name of element i of a control array: "Commande1(2)".
QString nomindice(const char* nom, int i);

}
