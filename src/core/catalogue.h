// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

// The eight activities of MOTS, each described once. The runner, the menus, the identification
// screen, the lesson chooser, the lesson bank, the end of a lesson and the activity frame all read
// this table; nothing else names an activity. An activity is one entry here plus its own folder
// under src/activities/.
namespace norva {

// How a lesson's score is counted.
enum class Notation {
    points,   // `pointslecon` out of 10 (A, B, C)
    reponses, // right answers over questions put, out of 20 (D to H)
};

// Where an activity's lessons lie in the lesson bank LECONS.LEC.
enum class Disposition {
    zone,       // 5 items of 20 characters per lesson, in the activity's own area (A, B, C)
    forteresse, // D: lessons 1-10 in the area shared with E, then blocks 2, 4, 8, 10, 12
    quilles,    // E: lessons of D, of its own blocks, of F and of G
    pecheur,    // F and H: the blocks 7, 9 ... 31
    tableau,    // G: the blocks of width 24
};

// Which rules the lesson editor checks an item of the activity against.
enum class Controle {
    libre,      // any text (E, H: their lessons are those of other activities)
    jumeaux,    // four numbers of stock pictures, or four groups of letters
    cachecache, // two to four numbers of stock pictures
    train,      // two to four numbers, extras in parentheses
    phrase,     // a sentence in groups (D)
    devinette,  // a riddle and its answer (F)
    affirmation, // a statement ending with "v" or "f" (G)
};

// Which display time the lesson's pace moves.
enum class Rythme {
    aucun,     // no timed display (A, B, C)
    affichage, // `tempsaffichage`
    quilles,   // `tempsquilles` (E)
};

struct FicheActivite {
    int index = 0;                   // 0 to 7
    char lettre = 0;                 // 'A' to 'H', the first character of a lesson code
    const char* ecran = "";          // object name of the activity's screen
    int code = 0;                    // its `formeactive`
    const char* titre = "";          // Windows-1252
    const char8_t* titremenu = u8""; // its title in the menus, with its accelerator (UTF-8)
    const char* image = "";          // its picture on the identification screen and the lesson chooser
    int premier = 0;                 // slot of its lesson 1 in `etatlecons`, counted from 1
    int nblecons = 0;
    int nbitems = 0;                 // items of a lesson: 5 or 20
    Disposition disposition = Disposition::zone;
    long debutzone = 0;              // first byte of its area, for Disposition::zone
    Rythme rythme = Rythme::aucun;
    Controle controle = Controle::libre;
    Notation notation = Notation::points;
    bool lecture = false;            // a reading speed is measured at the end of a lesson
    bool vitessesansphrases = false; // no speed while the learner keeps the sentences shown (`motsrestent`)
    bool facultative = false;        // played from a sequence only when the learner's options include it
    bool sansediteur = false;        // its lesson-editor entry only says where its lessons come from
    bool couleurspropres = false;    // keeps colours of its own: "&Couleurs" does not repaint it
    bool sanscouleurs = false;       // "&Couleurs" is off while it runs
    bool menusinchanges = false;     // leaves "&Couleurs" and "&Bilan" as they are when it opens
    bool bilanaudessin = false;      // its repaint closes a results report closed by its own button
    int decalagelegende = 2;         // the "Continue" caption's offset right of centre, in pixels
    int gardecontinuer = 0;          // a press on "Continue" is taken this many ms after it shows
    std::array<const char8_t*, 4> aide{}; // help paragraphs of the "&Aide" menu (UTF-8), null-ended
};

inline constexpr auto catalogue = std::to_array<FicheActivite>({
    {.index = 0, .lettre = 'A', .ecran = "Feuille6", .code = 6, .titre = "Les jumeaux", .titremenu = u8"Les &jumeaux", .image = "jumeaux",
     .premier = 1, .nblecons = 50, .nbitems = 5, .disposition = Disposition::zone, .debutzone = 190501,
     .controle = Controle::jumeaux, .notation = Notation::points,
     .aide = {u8"Cette activité vise à identifier les formes qui sont pareilles.",
              u8"Le carré de gauche présente un objet, une forme ou une lettre.",
              u8"Un des quatre boutons de droite contient ce même élément.",
              u8"Le jeune place le curseur sur ce bouton et clique avec la souris."}},
    {.index = 1, .lettre = 'B', .ecran = "Feuille5", .code = 5, .titre = "Le jeu de cache-cache", .titremenu = u8"Le jeu de &cache-cache",
     .image = "cachecache", .premier = 51, .nblecons = 55, .nbitems = 5, .disposition = Disposition::zone,
     .debutzone = 195601, .controle = Controle::cachecache, .notation = Notation::points,
     .aide = {u8"Cette activité vise à développer la concentration et la mémoire visuelle.",
              u8"Deux à quatre dessins, formes ou lettres sont présentés au haut de l'écran.",
              u8"Après avoir observé la position de chaque élément, le jeune appuie sur le bouton «CONTINUE».",
              u8"Toutes les illustrations s'effacent sauf une.  Avec la souris, il faut placer l'illustration "
              u8"dans son carreau et cliquer."}},
    {.index = 2, .lettre = 'C', .ecran = "Feuille7", .code = 7, .titre = "Le train", .titremenu = u8"Le &train", .image = "train",
     .premier = 106, .nblecons = 50, .nbitems = 5, .disposition = Disposition::zone, .debutzone = 201201,
     .controle = Controle::train, .notation = Notation::points, .decalagelegende = 3, .gardecontinuer = 100,
     .aide = {u8"Cette activité vise à développer l'habileté à lire en ordre, de gauche à droite, des figures et des lettres.",
              u8"Le train transporte deux à quatre illustrations.",
              u8"Après avoir mémorisé la suite des éléments, le jeune appuie sur le bouton « CONTINUE ».",
              u8"Toutes les illustrations s'effacent.  Avec la souris, il faut placer chaque illustration "
              u8"dans son wagon en appuyant sur les boutons."}},
    {.index = 3, .lettre = 'D', .ecran = "Feuille4", .code = 4, .titre = "La forteresse", .titremenu = u8"La &forteresse", .image = "forteresse",
     .premier = 156, .nblecons = 50, .nbitems = 20, .disposition = Disposition::forteresse,
     .rythme = Rythme::affichage, .controle = Controle::phrase, .notation = Notation::reponses, .lecture = true, .vitessesansphrases = true,
     .gardecontinuer = 100,
     .aide = {u8"Cette activité présente une phrase tronquée et quatre boutons contenant des mots.",
              u8"L'élève doit cliquer sur le bouton dont les mots complètent la phrase.",
              u8"Chaque bonne réponse ajoute des pierres à une forteresse."}},
    {.index = 4, .lettre = 'E', .ecran = "Feuille8", .code = 8, .titre = "Les quilles", .titremenu = u8"Les &quilles", .image = "quilles",
     .premier = 206, .nblecons = 115, .nbitems = 20, .disposition = Disposition::quilles,
     .rythme = Rythme::quilles, .notation = Notation::reponses, .facultative = true, .sansediteur = true,
     .menusinchanges = true,
     .aide = {u8"Cette activité présente 6 ou 9 boutons contenant des mots, des phrases ou des points d'interrogation.",
              u8"Un à un, les boutons s'allument pour révéler leur contenu; puis, ils s'éteignent.",
              u8"L'élève doit ensuite cliquer sur le bouton qui contient les mots indiqués.",
              u8"Chaque bonne réponse peut placer jusqu'à trois quilles sur le jeu."}},
    {.index = 5, .lettre = 'F', .ecran = "feuille9", .code = 9, .titre = "Le p\xEA" "cheur", .titremenu = u8"Le &pêcheur", .image = "pecheur",
     .premier = 321, .nblecons = 65, .nbitems = 20, .disposition = Disposition::pecheur,
     .rythme = Rythme::affichage, .controle = Controle::devinette, .notation = Notation::reponses, .lecture = true, .couleurspropres = true,
     .aide = {u8"Cette activité affiche les paroles que pourrait dire un objet ou un animal.",
              u8"Après la lecture du texte, six mots sont écrits sur des poissons.  "
              u8"L'élève déplace la flèche pour que l'hameçon soit devant la réponse;  puis, il appuie sur un "
              u8"bouton de la souris.",
              u8"Si la réponse est choisie au premier essai, le pêcheur attrape le poisson.  La leçon se termine "
              u8"quand douze poissons sont pêchés."}},
    {.index = 6, .lettre = 'G', .ecran = "feuille10", .code = 10, .titre = "Le tableau", .titremenu = u8"Le ta&bleau", .image = "tableau",
     .premier = 386, .nblecons = 45, .nbitems = 20, .disposition = Disposition::tableau,
     .rythme = Rythme::affichage, .controle = Controle::affirmation, .notation = Notation::reponses, .lecture = true,
     .aide = {u8"Cette activité présente deux affirmations",
              u8"Après leur lecture, l'élève indique pour chaque phrase si elle est vraie ou fausse.",
              u8"Chaque bon choix ajoute des éléments à un tableau.  La leçon se termine quand le dessin est complété."}},
    {.index = 7, .lettre = 'H', .ecran = "feuille11", .code = 11, .titre = "L'avion", .titremenu = u8"L'&avion", .image = "avion",
     .premier = 431, .nblecons = 65, .nbitems = 20, .disposition = Disposition::pecheur,
     .rythme = Rythme::affichage, .notation = Notation::reponses, .lecture = true, .couleurspropres = true,
     .sanscouleurs = true, .bilanaudessin = true,
     .aide = {u8"Cette activité affiche plusieurs bouts de phrases.",
              u8"Parmi ces segments, l'élève choisit ceux de la phrase qui définit le mot présenté au haut de l'écran.",
              u8"Si l'élément choisi est le bon, un avion vient le saisir et le dépose à la suite de la phrase.",
              u8"Chaque bonne réponse permet d'accumuler des points.  La leçon se termine quand le total atteint 200."}},
});

// The number of activities.
inline constexpr std::size_t nbactivites = catalogue.size();

// Slots of the lesson status string: one past the last activity's last lesson.
inline constexpr int finlecons = catalogue.back().premier + catalogue.back().nblecons;

// The activity of index 0 to 7; the index must be valid.
constexpr const FicheActivite& fiche(int index) { return catalogue[static_cast<std::size_t>(index)]; }

// Whether `index` names an activity.
constexpr bool activitevalide(int index) { return index >= 0 && index < static_cast<int>(catalogue.size()); }

// The activity of a letter, a screen code or a screen name; null when none has it.
constexpr const FicheActivite* ficheparlettre(char lettre)
{
    for (const FicheActivite& f : catalogue)
        if (f.lettre == lettre)
            return &f;
    return nullptr;
}

constexpr const FicheActivite* ficheparcode(int code)
{
    for (const FicheActivite& f : catalogue)
        if (f.code == code)
            return &f;
    return nullptr;
}

constexpr const FicheActivite* ficheparecran(std::string_view ecran)
{
    for (const FicheActivite& f : catalogue)
        if (ecran == f.ecran)
            return &f;
    return nullptr;
}

// Slot (from 0) of lesson n of the activity in `etatlecons`.
constexpr int emplacementlecon(const FicheActivite& f, int n) { return f.premier + n - 2; }

}
