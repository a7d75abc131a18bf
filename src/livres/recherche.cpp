/*
 * Turns the typed boxes into a search, runs it over the tables in memory and gives the matches as
 * sorted lines of text. lirerecherche comes first, since rechercher compares bounds already
 * trimmed and recased. An entry is written at the end of one shared buffer, tested there, then
 * kept as a Candidat or cut off again. The kept ones are limited to 1000, sorted on folded keys
 * and copied out as separate strings.
 */
#include "livres/recherche.h"

#include "livres/banqueformat.h"
#include "livres/casse.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/texte.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace norva {
namespace {

// Capitals of every byte, so that the list's order and the search in titles ignore case
// without a call per character.
const std::array<unsigned char, 256> pliage = [] {
    std::array<unsigned char, 256> t{};
    for (int o = 0; o < 256; ++o)
        t[static_cast<std::size_t>(o)] = static_cast<unsigned char>(enmajuscule(static_cast<char>(o)));
    return t;
}();

unsigned char plie(char c) { return pliage[static_cast<unsigned char>(c)]; }

std::string_view sansespacesfin(std::string_view texte)
{
    const auto fin = texte.find_last_not_of(' ');
    return fin == std::string_view::npos ? std::string_view() : texte.substr(0, fin + 1);
}

std::string_view sansespacesvue(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string_view::npos ? std::string_view() : sansespacesfin(texte.substr(debut));
}

std::string avecespace(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Padding on the left makes the text order of the list follow the numbers: a space sorts below a
// digit, so at width 5 the 42 comes before the 100. A longer number is kept whole.
std::string aligne(int n, std::size_t largeur)
{
    std::string chiffres = std::to_string(n);
    return chiffres.size() < largeur ? std::string(largeur - chiffres.size(), ' ') + chiffres : chiffres;
}

// A bound as the title and code searches compare it.
std::string normaliserborne(std::string_view borne, bool toutmajuscules)
{
    // Bounds are cut to the length of a code, then recased: "dUPONT" becomes "Dupont" for titles
    // and "DUPONT" with `toutmajuscules`.
    std::string b(sansespacesvue(borne).substr(0, taillecode));
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = i == 0 || toutmajuscules ? enmajuscule(b[i]) : enminuscule(b[i]);
    return b;
}

bool contient(std::string_view texte, std::string_view cherche)
{
    // An empty search is accepted at once, which also keeps cherche[0] below within the text.
    if (cherche.empty())
        return true;
    if (cherche.size() > texte.size())
        return false;
    const unsigned char premier = plie(cherche[0]);
    for (std::size_t i = 0; i + cherche.size() <= texte.size(); ++i) {
        if (plie(texte[i]) != premier)
            continue;
        std::size_t j = 1;
        while (j < cherche.size() && plie(texte[i + j]) == plie(cherche[j]))
            ++j;
        if (j == cherche.size())
            return true;
    }
    return false;
}

// The bounds test: the first characters of the text not below the first bound, not above the
// second, by character codes (its first character already a capital without accent).
bool entrebornes(std::string_view texte, const Recherche& r)
{
    // The text is first cut to each bound's length, so a second bound "Z" still admits "Zorro",
    // cut to "Z" and equal. An empty bound excludes nothing, and a text that is only the beginning
    // of the first bound is refused: "Ab" comes before "Abc".
    return texte.substr(0, r.debutliste.size()).compare(r.debutliste) >= 0
        && texte.substr(0, r.finliste.size()).compare(r.finliste) <= 0;
}

bool lecteursblancs(std::string_view suite)
{
    // Two spaces, or a zero byte first, are taken as no reader count at all: such a book stays out
    // of criteria 5 and 6 whatever number was typed.
    return (suite[2] == ' ' && suite[3] == ' ') || suite[2] == '\0';
}

bool niveauconvient(std::string_view suite, int niveau)
{
    return lireniveau(suite[0]) <= niveau && niveau <= lireniveau(suite[1]);
}

// The entries are written one after the other in one buffer: a search over a full bank makes
// no string per questionnaire, only one per listed entry.
struct Candidat {
    int numero;
    // An offset rather than a pointer or a view: the buffer may move in memory as it grows.
    std::uint32_t debut;
    std::uint32_t longueur;
    // The first 16 characters folded, most significant first: most comparisons end here.
    std::uint64_t cle1;
    std::uint64_t cle2;
};

// The entry must be the last one in the buffer, since its length runs to the buffer's end. Bytes 0
// to 7 go into the first key and 8 to 15 into the second; past the end zeros are shifted in, so
// "AB" comes before "ABC".
Candidat candidat(int numero, std::string_view arene, std::size_t debut)
{
    std::uint64_t cles[2] = {0, 0};
    const std::size_t longueur = arene.size() - debut;
    for (std::size_t i = 0; i < 16; ++i) {
        const std::uint64_t octet = i < longueur ? plie(arene[debut + i]) : 0;
        cles[i / 8] = (cles[i / 8] << 8) | octet;
    }
    return {numero, static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(longueur), cles[0], cles[1]};
}

// Tries "L'", then "Le " or "La ", then "Les ", each on what the one before left. A later article
// goes in front of an earlier one: "L'Le Loup" gives "Loup (Le) (L')".
void ajoutertitredeplace(std::string& sortie, std::string_view titre)
{
    std::string_view reste = titre;
    std::string articles;
    auto deplacer = [&](std::string_view article, std::size_t longueur) {
        if (reste.substr(0, article.size()) != article)
            return;
        const std::string note = " (" + std::string(article.substr(0, longueur)) + ")";
        reste.remove_prefix(article.size());
        articles = note + articles;
    };
    deplacer("L'", 2);
    if (reste.substr(0, 3) == "Le " || reste.substr(0, 3) == "La ")
        deplacer(reste.substr(0, 3), 2);
    deplacer("Les ", 3);
    sortie.append(reste);
    sortie.append(articles);
}

// The comparison of two entries in the list: letter case ignored, then by number.
bool avant(std::string_view a, int na, std::string_view b, int nb)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = plie(a[i]);
        const unsigned char cb = plie(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    // When one entry begins the other, the shorter comes first. Equal texts fall back on the
    // number, so two different books never tie and the sorted order is fully determined.
    if (a.size() != b.size())
        return a.size() < b.size();
    return na < nb;
}

}

Recherche lirerecherche(int critere, std::string_view boite0, std::string_view boite1, std::string_view boite2)
{
    Recherche r;
    r.critere = critere;
    switch (critere) {
    case motstitre:
    case caracterescode:
        r.debutliste = sansespaces(boite2);
        break;
    case parniveau:
    case parlecteurs:
    case parappreciation:
        // Box 0 is read both as a bound and as a number because three criteria share this branch:
        // the level search uses the bounds, criteria 5 and 6 use the number. Box 2 is the level
        // for all three.
        r.debutliste = enmajuscules(sansespacesvue(boite0));
        r.finliste = enmajuscules(sansespacesvue(boite1));
        r.niveaucherche = arrondi(valeurnumerique(boite2));
        r.nombre = arrondi(valeurnumerique(boite0));
        break;
    default:
        r.debutliste = normaliserborne(boite0, critere != partitre);
        r.finliste = normaliserborne(boite1, critere != partitre);
    }
    return r;
}

std::string descriptionliste(const Recherche& r)
{
    const std::string bornes = cp1252(u8" de « ") + r.debutliste + cp1252(u8" » à « ") + r.finliste + cp1252(u8" »");
    const std::string niveau = "Niveau" + avecespace(r.niveaucherche);
    switch (r.critere) {
    case partitre: return "Liste des titres" + bornes;
    case parcode: return "Liste des codes" + bornes;
    case motstitre:
    case caracterescode: return cp1252(u8"Liste contenant « ") + r.debutliste + cp1252(u8" »");
    case parniveau: return niveau + " -" + bornes + " - ";
    case parlecteurs:
        return niveau + " - plus de" + avecespace(r.nombre) + "  lecteur" + (r.nombre > 1 ? "s" : "");
    case parappreciation: return niveau + cp1252(u8" - Appréciation supérieure à") + avecespace(r.nombre);
    case sanstitre: return "Codes des livres sans titre" + bornes;
    case sansniveau: return "Livres sans niveau scolaire" + bornes;
    default: return "Livres non lus" + bornes;
    }
}

std::string lignestatut(const std::string& description, int nbtrouves)
{
    return description + " - (" + std::to_string(nbtrouves) + " items)";
}

std::string titredeplace(std::string_view titre)
{
    std::string sortie;
    ajoutertitredeplace(sortie, titre);
    return sortie;
}

int coterecherche(int lecteurs, long points)
{
    // 9 points from 4 readers give 18 div 4 = 4, already even; 7 points from 2 readers give 7,
    // raised to 8; 11 would become 12 and is held at 10. The test on readers avoids a division by
    // zero.
    const long n = lecteurs > 0 ? (2 * points) / lecteurs : 0;
    return static_cast<int>(std::min<long>(n % 2 == 0 ? n : n + 1, 10));
}

bool avantdansliste(const Trouve& a, const Trouve& b) { return avant(a.entree, a.numero, b.entree, b.numero); }

std::vector<Trouve> rechercher(const BanqueQuestionnaires& tables, const Recherche& r)
{
    std::string arene;
    arene.reserve(static_cast<std::size_t>(tables.dernierindex + 1) * 64);
    std::vector<Candidat> candidats;
    // The lower of the recorded last number and the table's real size, so an empty table gives -1
    // and the loop does not run.
    const int dernier = std::min<int>(tables.dernierindex, static_cast<int>(tables.indexcodes.size()) - 1);
    for (int k = 0; k <= dernier; ++k) {
        const std::string_view codebrut = tables.indexcodes[static_cast<std::size_t>(k)];
        if (codeestlibre(codebrut))
            continue;
        const std::string_view code = sansespacesfin(codebrut);
        const std::string_view titre = sansespacesvue(tables.indextitres[static_cast<std::size_t>(k)]);
        const std::string_view suite = tables.indexsuites[static_cast<std::size_t>(k)];
        const std::size_t debut = arene.size();
        // Where the bounds test starts reading the entry, npos for no test.
        std::size_t bornes = std::string::npos;
        bool retenu = true;
        // The article is moved before the first character is made a plain capital: "L'été" with
        // code ABC becomes "Eté (L') -- [ABC]". That character exists even for an empty title, as
        // the separator follows.
        auto titreetcode = [&] {
            ajoutertitredeplace(arene, titre);
            arene.append(" -- [").append(code).append("]");
            arene[debut] = sansaccent(enmajuscule(arene[debut]));
        };
        auto codeettitre = [&] { arene.append("[").append(code).append("] -- ").append(titre); };
        switch (r.critere) {
        case partitre:
            titreetcode();
            bornes = debut;
            break;
        case motstitre:
            retenu = contient(titre, r.debutliste);
            if (retenu)
                titreetcode();
            break;
        case caracterescode:
            retenu = contient(code, r.debutliste);
            if (retenu)
                codeettitre();
            break;
        case parniveau:
            retenu = niveauconvient(suite, r.niveaucherche);
            if (retenu) {
                titreetcode();
                bornes = debut;
            }
            break;
        case parlecteurs: {
            const int lecteurs = lirelecteurs(suite.substr(2, 2));
            retenu = niveauconvient(suite, r.niveaucherche) && !lecteursblancs(suite) && lecteurs > r.nombre;
            if (retenu)
                arene.append("[").append(aligne(lecteurs, 5)).append("] -- ").append(titre);
            break;
        }
        case parappreciation: {
            retenu = niveauconvient(suite, r.niveaucherche) && !lecteursblancs(suite) && suite[4] != '\0';
            const int cote = retenu ? coterecherche(lirelecteurs(suite.substr(2, 2)), lirepoints(suite.substr(4, 3))) : 0;
            retenu = retenu && cote > r.nombre;
            if (retenu)
                arene.append("[ ").append(aligne(cote, 2)).append(" ] -- ").append(titre);
            break;
        }
        case sanstitre:
            retenu = titre.empty();
            if (retenu) {
                arene.append(code);
                bornes = debut;
            }
            break;
        default: // parcode, sansniveau, nonlus
            retenu = r.critere == parcode || (r.critere == sansniveau ? suite[0] == ' ' || suite[0] == '\0'
                                                                      : suite[2] == ' ' || suite[2] == '\0');
            if (retenu) {
                codeettitre();
                // Skips the opening bracket, so that the code itself meets the bounds.
                bornes = debut + 1;
            }
        }
        // The entry's first character is made a capital in place to compare with the bounds. The
        // test reads on to the buffer's end, which is this entry alone as it was written last.
        if (retenu && bornes != std::string::npos) {
            const char premier = arene.size() > bornes ? arene[bornes] : '\0';
            if (arene.size() > bornes)
                arene[bornes] = sansaccent(enmajuscule(premier));
            retenu = entrebornes(std::string_view(arene).substr(bornes), r);
            // Only the entries of titles keep the folded capital; codes are shown as stored.
            if (arene.size() > bornes && r.critere != partitre && r.critere != parniveau)
                arene[bornes] = premier;
        }
        // A refused entry is cut off, so the next one starts where it did and the buffer holds
        // kept entries only.
        if (retenu)
            candidats.push_back(candidat(k, arene, debut));
        else
            arene.resize(debut);
    }

    // Taken only now that the buffer no longer grows: an append could move it and leave this view
    // dangling.
    const std::string_view vue = arene;
    auto entree = [&](const Candidat& c) { return vue.substr(c.debut, c.longueur); };
    auto ordre = [&](const Candidat& a, const Candidat& b) {
        if (a.cle1 != b.cle1)
            return a.cle1 < b.cle1;
        if (a.cle2 != b.cle2)
            return a.cle2 < b.cle2;
        return avant(entree(a), a.numero, entree(b), b.numero);
    };
    if (candidats.size() > static_cast<std::size_t>(maxtrouves)) {
        // Each match beyond the 1000th took the place of the last entry: the list ends up with
        // the 999 first of the earlier matches and the very last match.
        const Candidat dernierretenu = candidats.back();
        // With 1200 matches, the 1200th is set aside, the 999 lowest of the other 1199 are kept
        // and it is added back, making 1000. At least 1000 remain after pop_back, so the position
        // given to nth_element is valid.
        candidats.pop_back();
        std::nth_element(candidats.begin(), candidats.begin() + (maxtrouves - 1), candidats.end(), ordre);
        candidats.resize(maxtrouves - 1);
        candidats.push_back(dernierretenu);
    }
    // Needed after the cut too, which leaves the 999 in no particular order and the last match at
    // the end.
    std::sort(candidats.begin(), candidats.end(), ordre);
    std::vector<Trouve> trouves;
    trouves.reserve(candidats.size());
    for (const Candidat& c : candidats)
        trouves.push_back({c.numero, std::string(entree(c))});
    return trouves;
}

}
