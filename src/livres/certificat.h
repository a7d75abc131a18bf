// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/imprimante.h"

#include <string>

// The reading certificate a learner may print every 5 or 10 books: a decorated border, the
// number of books in a disc, the learner's name, his last books and lines for the date and the
// teacher's signature, on a page of 11 500 units across and 15 000 down.
namespace norva {

inline constexpr int nbdessinscertificat = 12;

// Books between two certificates: 5, or 10 with the parameter `certificatfrequence` 1.
int periodecertificat(int certificatfrequence);
// The border design of the certificate of the learner's `nblivres` books: (nblivres div
// period) mod 12. Designs 6 to 11 are designs 0 to 5 with their two colours exchanged.
int dessincertificat(int nblivres, int certificatfrequence);

// Draws the learner's certificate on the current page of `imprimante`, with border design
// `dessin`; false as soon as the printer fails.
bool dessinercertificat(Imprimante& imprimante, const Module11& g, int dessin);

// Where the certificate goes when the machine has no printer: a "Certificats" folder beside
// the groups of learners (in the program folder when there is no learners' folder), under a
// name that tells whose certificate it is.
std::string dossiercertificats(const Module11& g);
std::string nomcertificat(const Module11& g);

// Prints the learner's certificate as one document: the page is drawn, ended and sent.
FinDocument imprimercertificat(Imprimante& imprimante, const Module11& g);

}
