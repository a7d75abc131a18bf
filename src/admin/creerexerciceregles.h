// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>

// The rules of the lesson editor: which items a page shows, the texts of its header, frames and
// message label, and the check of a page before the lesson is written. Texts are Windows-1252,
// lines separated by `finligne` (CR LF).
namespace norva {

inline constexpr int itemsparpage = 5;
using Page = std::array<std::string, itemsparpage>;

// The first item of the page that starts at `premier`, kept within 1 .. nbitems - 4.
int debutpage(int premier, int nbitems);

// The lesson number the list's text names: its numeric value to the nearest whole number, kept
// within -30000 .. 30000.
int numerotape(const std::string& texte);

// The lesson proposed by the choice: the one after `numlecon` when there is one, else lesson 1.
int leconproposee(int numlecon, int nblecons);

// "Choisir un numéro" CR LF "entre 1 et 50.": the refusal of a number outside 1 .. nblecons.
std::string messagechoix(int nblecons, const std::string& finligne);

// Header texts: "50 leçons", "Activité : Le train", "Leçon 7", "5 items".
std::string entetelecons(int nblecons);
std::string enteteactivite(int activite);
std::string entetelecon(int numlecon);
std::string enteteitems(int nbitems);

// "ITEM # 3 (Maximum :  20 caractères)": the caption of the frame of item `numero`.
std::string legendeitem(int numero, int largeur);

// The instructions shown while no refusal is: empty for the activities without checks.
std::string consignes(int activite, const std::string& finligne);

// Whether every item of the page is blank (spaces only).
bool pageblanche(const Page& page);

// The check of one item, as the editor writes it back when accepted (a statement of G loses its
// "/" and "*", its letter after the point in lower case).
struct Examen {
    std::optional<std::string> refus;
    std::string item;
};
Examen examiner(int activite, const std::string& item, int numero);

// The check of a page whose first item is `premier`: the items as they are to be written, or
// the first refused one (0 to 4) and its refusal.
struct ExamenPage {
    Page items;
    int refuse = -1;
    std::string refus;
};
ExamenPage examinerpage(int activite, const Page& page, int premier);

// The message offering Retry and Cancel when the lesson could not be written into the bank.
std::string echecenregistrement(int numlecon, const std::string& banque, const std::string& finligne);

// The question offering Retry and Cancel before a save goes over another computer's change of the
// lesson made since the editor read it.
std::string leconchangee(int numlecon, const std::string& finligne);

}
