// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace norva {

struct Module11;
class Programme;

// Access levels: 0 nothing granted, 1 teacher, 2 manager. Each management entry needs the level
// stored in its digit of `droitsmenus`; the passwords screen and the guide need the level of the
// strongest password that exists.

// Digit n (from 1) of droitsmenus as a level; missing or not a digit counts as 0.
int chiffredroit(const Module11& g, int chiffre);
// 2 when a manager password exists, else 1 when a teacher password exists, else 0.
int niveaumotpasse(const Module11& g);
// Level needed by the entry gestion(i) of the management menu; exercice(0..7) needs gestion(6)'s.
int niveaugestion(const Module11& g, int entree);
// Whether that level must still be proved by a password.
bool motpasserequis(const Module11& g, int niveau);
// Level a text typed in the password prompt grants (a text equal to both passwords gives 2).
int niveauaccorde(const Module11& g, const std::string& texte);

// Menu entries: gestion(i) (i = 0..3, 5, 7, 8, 10, 11, 12), exercice(i) and infor(1) "&Guide".
// Each sets `modegestion`, then opens the password prompt or goes straight to accesgestion.
void entreegestion(Programme& programme, int entree);
void entreeexercice(Programme& programme, int activite);
void entreeguide(Programme& programme);

// The check and opening of the management screen chosen by `modegestion`, needing `niveau`:
// "Mot de passe inexact" when the level granted is not enough ("Ce menu demande le mot de passe du
// gestionnaire." when the teacher's was given for a manager's menu); otherwise the menus are switched
// off, the learner forgotten, the screen opened and the identification screen closed.
void accesgestion(Programme& programme, int niveau);

}
