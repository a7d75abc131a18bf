// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Byte layouts of the questionnaire bank. A questionnaire number n (0 to 19 999) fixes its
// places: index record n of index.liv at byte 60 x n, and record n mod 200 of the file
// "QUESTION." + n div 200 in three digits. Index record (60 bytes): code 8, title 45, lowest and
// highest level (byte 48 + level), readers (2 digits) and sum of appreciation points (3 digits)
// in base 220, a digit d being the byte 33 + d. A questionnaire record (7160 bytes) starts with
// the same 60 bytes, 100 spare bytes, then 20 item slots of 350 bytes: the question and its
// answers separated by backslashes, the right answer first, padded with spaces.
namespace norva {

inline constexpr int maxquestionnaires = 20000;
inline constexpr int fichesparfichier = 200;

inline constexpr std::size_t tailleindex = 60;
// A last record of index.liv cut short counts as a record when it holds this many bytes at least
// (it is then read as far as it goes); a shorter one holds no questionnaire.
inline constexpr std::size_t tailleindexminimale = 46;
inline constexpr std::size_t taillefiche = 7160;
inline constexpr std::size_t taillecode = 8;
inline constexpr std::size_t tailletitre = 45;
inline constexpr std::size_t taillesuite = 7;   // positions 54-60
inline constexpr std::size_t tailleentete = 55; // code, title and levels: positions 1-55
inline constexpr std::size_t tailleitem = 350;
inline constexpr int nbslots = 20;

// Offsets from 0 within a record.
inline constexpr std::size_t debuttitre = 8;
inline constexpr std::size_t debutniveaux = 53;
inline constexpr std::size_t debutlecteurs = 55;
inline constexpr std::size_t debutpoints = 57;
inline constexpr std::size_t debutitems = 160;

inline constexpr std::string_view nomindex = "index.liv";
// The code of a free number. A code of 8 NUL bytes (a record never written) is free as well.
inline constexpr std::string_view codelibre = "\\\\\\\\\\\\\\\\";
inline constexpr int maxniveau = 12;
// Largest counters the digits hold: readers 219 x 220 + 219, points 219 x 48 400 + 219 x 221.
inline constexpr int maxlecteurs = 48399;
inline constexpr long maxpoints = 10647999;

// "QUESTION.000" to "QUESTION.099".
std::string nomfichierquestion(int numero);
// Byte positions, counted from 1.
long positionquestion(int numero);
long positionindex(int numero);

// Whether 8 code bytes mark a free number (8 backslashes or 8 NUL bytes).
bool codeestlibre(std::string_view code);

// Text cut or padded with spaces to `largeur` bytes.
std::string ajuster(std::string_view texte, std::size_t largeur);

// A base-220 digit: byte - 33, 0 for a byte below 33 (a space, a NUL).
int chiffre220(char octet);
// Readers from 2 bytes, points from 3 bytes.
int lirelecteurs(std::string_view octets);
long lirepoints(std::string_view octets);
// The bytes of a counter; a value beyond what the digits hold is stored as the largest one, so
// a counter never wraps round to a small number.
std::string ecrirelecteurs(int lecteurs);
std::string ecrirepoints(long points);

// Level byte: 48 + level; a space, a NUL or any byte below "0" reads as 0.
int lireniveau(char octet);
char octetniveau(int niveau);

// The appreciation out of 10 followed by " / 10" ("9 / 10"), empty without a reader.
std::string cote(int lecteurs, long points);

// Header fields of a 60-byte index record or of the first 60 bytes of a questionnaire record.
struct Entete {
    std::string code;       // trimmed
    std::string titre;      // trimmed
    int niveaubas = 0;
    int niveauhaut = 0;
    int lecteurs = 0;       // 0 when never read (two spaces, or NUL in position 56)
    long points = 0;        // 0 when never read or when position 58 is NUL
};
Entete lireentete(std::string_view enregistrement);

// A 60-byte index record: code and title padded, levels, and positions 56-60 as spaces.
std::string enregistrementindex(std::string_view code, std::string_view titre, int niveaubas,
                                int niveauhaut);
// 8 backslashes and 52 spaces: the index record of a free number.
std::string indexlibre();

// 7160 spaces: an empty questionnaire.
std::string fichevide();
// 8 backslashes and 7152 spaces: the questionnaire record of a free number.
std::string fichelibre();

// Item slot k (1 to 20) of a questionnaire record, 350 bytes.
std::string itemfiche(std::string_view fiche, int k);
// Writes slot k: the text cut or padded with spaces to 350 bytes.
void placeritem(std::string& fiche, int k, std::string_view item);
// An item slot from its question and answers (right answer first), joined by backslashes.
std::string composeritem(std::string_view question, const std::vector<std::string>& reponses);

}
