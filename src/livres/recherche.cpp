// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/recherche.h"

#include "livres/banqueformat.h"
#include "livres/casse.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/texte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace norva {
namespace {

// A table for each byte, so that the list's order and the search in titles ignore case without a
// call per character: its capital, and the capital without accent an entry starts with.
std::array<unsigned char, 256> tableoctets(char (*regle)(char))
{
    std::array<unsigned char, 256> t{};
    for (int o = 0; o < 256; ++o)
        t[static_cast<std::size_t>(o)] = static_cast<unsigned char>(regle(static_cast<char>(o)));
    return t;
}

const std::array<unsigned char, 256> pliage = tableoctets(enmajuscule);
const std::array<unsigned char, 256> capitales = tableoctets([](char c) { return sansaccent(enmajuscule(c)); });

unsigned char plie(char c) { return pliage[static_cast<unsigned char>(c)]; }
char capitale(char c) { return static_cast<char>(capitales[static_cast<unsigned char>(c)]); }

std::string_view sansespacesfin(std::string_view texte)
{
    // Titles are mostly padding: it is read eight bytes at a time from the end, and the spaces
    // ending the first word that holds something else are counted at once.
    std::size_t fin = texte.size();
    for (; fin >= 8; fin -= 8) {
        std::uint64_t mot;
        std::memcpy(&mot, texte.data() + fin - 8, 8);
        const std::uint64_t autres = mot ^ 0x2020202020202020u; // a zero byte for each space
        if (autres != 0) {
            const int zeros =
                std::endian::native == std::endian::little ? std::countl_zero(autres) : std::countr_zero(autres);
            return texte.substr(0, fin - static_cast<std::size_t>(zeros / 8));
        }
    }
    while (fin > 0 && texte[fin - 1] == ' ')
        --fin;
    return texte.substr(0, fin);
}

std::string_view sansespacesvue(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string_view::npos ? std::string_view() : sansespacesfin(texte.substr(debut));
}

std::string avecespace(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// A number typed in a box, rounded; one beyond the range of whole numbers ("9E999") stops at
// its end.
int nombretape(std::string_view texte)
{
    constexpr double plusgrand = std::numeric_limits<int>::max();
    return arrondi(std::clamp(valeurnumerique(texte), -plusgrand, plusgrand));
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

// An entry of the list written in place, without allocation. The longest entry, a title of 45
// characters with three articles moved, its code and the dashes, takes 75 characters.
class Entree {
public:
    void append(std::string_view texte)
    {
        if (texte.empty()) // an empty view may hold no address at all
            return;
        std::memcpy(octets_.data() + taille_, texte.data(), texte.size());
        taille_ += texte.size();
    }
    // A number right-aligned in `largeur` places.
    void appendnombre(int n, std::size_t largeur)
    {
        std::array<char, 12> chiffres{};
        const auto fin = std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), n).ptr;
        const auto longueur = static_cast<std::size_t>(fin - chiffres.data());
        for (std::size_t i = longueur; i < largeur; ++i)
            octets_[taille_++] = ' ';
        append({chiffres.data(), longueur});
    }
    // Zero bytes after the entry, so that its first characters are read without a test each.
    void completer(std::size_t nombre) { std::memset(octets_.data() + taille_, 0, nombre); }
    void vider() { taille_ = 0; }
    char& operator[](std::size_t i) { return octets_[i]; }
    const char* data() const { return octets_.data(); }
    std::size_t size() const { return taille_; }
    std::string_view vue() const { return {octets_.data(), taille_}; }

private:
    std::array<char, 128> octets_;
    std::size_t taille_ = 0;
};

template <typename Sortie> void ajoutertitredeplace(Sortie& sortie, std::string_view titre)
{
    // The article moved last is written first: "L'Les x" gives "x (Les) (L')".
    std::array<std::string_view, 3> notes;
    std::size_t nbnotes = 0;
    auto deplacer = [&](std::string_view article, std::string_view note) {
        if (!titre.starts_with(article))
            return;
        titre.remove_prefix(article.size());
        notes[nbnotes++] = note;
    };
    deplacer("L'", " (L')");
    if (titre.starts_with("Le "))
        deplacer("Le ", " (Le)");
    else
        deplacer("La ", " (La)");
    deplacer("Les ", " (Les)");
    sortie.append(titre);
    while (nbnotes > 0)
        sortie.append(notes[--nbnotes]);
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


// The bounds test reads the text from `debut` with its first character a capital without
// accent; only the entries of titles keep that capital, codes are shown as stored.
bool entrebornes(Entree& e, std::size_t debut, const Recherche& r)
{
    if (e.size() == debut)
        return entrebornes(std::string_view(), r);
    const char premier = e[debut];
    e[debut] = capitale(premier);
    const bool retenu = entrebornes(e.vue().substr(debut), r);
    if (r.critere != partitre && r.critere != parniveau)
        e[debut] = premier;
    return retenu;
}

// The entry of questionnaire k under the search, in `e`; false when the rules do not retain it.
// Everything is read in place in the tables.
bool composer(const BanqueQuestionnaires& tables, int k, const Recherche& r, Entree& e)
{
    const std::string_view codebrut = tables.indexcodes[static_cast<std::size_t>(k)];
    if (codeestlibre(codebrut))
        return false;
    const std::string_view code = sansespacesfin(codebrut);
    const std::string_view titre = sansespacesvue(tables.indextitres[static_cast<std::size_t>(k)]);
    const std::string_view suite = tables.indexsuites[static_cast<std::size_t>(k)];
    auto titreetcode = [&] {
        ajoutertitredeplace(e, titre);
        e.append(" -- [");
        e.append(code);
        e.append("]");
        e[0] = capitale(e[0]);
    };
    auto codeettitre = [&] {
        e.append("[");
        e.append(code);
        e.append("] -- ");
        e.append(titre);
    };
    switch (r.critere) {
    case partitre:
        titreetcode();
        return entrebornes(e, 0, r);
    case motstitre:
        if (!contient(titre, r.debutliste))
            return false;
        titreetcode();
        return true;
    case caracterescode:
        if (!contient(code, r.debutliste))
            return false;
        codeettitre();
        return true;
    case parniveau:
        if (!niveauconvient(suite, r.niveaucherche))
            return false;
        titreetcode();
        return entrebornes(e, 0, r);
    case parlecteurs: {
        if (!niveauconvient(suite, r.niveaucherche) || lecteursblancs(suite))
            return false;
        const int lecteurs = lirelecteurs(suite.substr(2, 2));
        if (lecteurs <= r.nombre)
            return false;
        e.append("[");
        e.appendnombre(lecteurs, 5);
        e.append("] -- ");
        e.append(titre);
        return true;
    }
    case parappreciation: {
        if (!niveauconvient(suite, r.niveaucherche) || lecteursblancs(suite) || suite[4] == '\0')
            return false;
        const int cote = coterecherche(lirelecteurs(suite.substr(2, 2)), lirepoints(suite.substr(4, 3)));
        if (cote <= r.nombre)
            return false;
        e.append("[ ");
        e.appendnombre(cote, 2);
        e.append(" ] -- ");
        e.append(titre);
        return true;
    }
    case sanstitre:
        if (!titre.empty())
            return false;
        e.append(code);
        return entrebornes(e, 0, r);
    default: { // parcode, sansniveau, nonlus
        const bool retenu = r.critere == parcode || (r.critere == sansniveau ? suite[0] == ' ' || suite[0] == '\0'
                                                                             : suite[2] == ' ' || suite[2] == '\0');
        if (!retenu)
            return false;
        codeettitre();
        return entrebornes(e, 1, r);
    }
    }
}

// A retained entry while the list is chosen and ordered: its number and its first 16 characters
// folded, most significant first, where most comparisons end.
struct Candidat {
    std::uint64_t cle1;
    std::uint64_t cle2;
    int numero;
};

// The entries written again for the comparisons that their keys leave open. A partition compares
// its pivot with every other entry: the two entries written last are kept, and the one asked for
// just before is never the one written over.
class Reecriture {
public:
    Reecriture(const BanqueQuestionnaires& tables, const Recherche& r) : tables_(tables), recherche_(r) {}

    std::string_view entree(int numero)
    {
        for (std::size_t i = 0; i < ecrites_.size(); ++i)
            if (ecrites_[i].numero == numero) {
                derniere_ = i;
                return ecrites_[i].entree.vue();
            }
        derniere_ = 1 - derniere_;
        Ecrite& e = ecrites_[derniere_];
        e.numero = numero;
        e.entree.vider();
        composer(tables_, numero, recherche_, e.entree);
        return e.entree.vue();
    }

private:
    struct Ecrite {
        int numero = -1;
        Entree entree;
    };
    const BanqueQuestionnaires& tables_;
    const Recherche& recherche_;
    std::array<Ecrite, 2> ecrites_;
    std::size_t derniere_ = 0;
};

// Eight characters folded, most significant first.
std::uint64_t cle(const char* huit)
{
    std::uint64_t c = 0;
    for (int i = 0; i < 8; ++i)
        c = (c << 8) | plie(huit[i]);
    return c;
}

Candidat candidat(int numero, Entree& e)
{
    e.completer(16);
    return {cle(e.data()), cle(e.data() + 8), numero};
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
        r.debutliste = enmajuscules(sansespacesvue(boite0));
        r.finliste = enmajuscules(sansespacesvue(boite1));
        r.niveaucherche = nombretape(boite2);
        r.nombre = nombretape(boite0);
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
    const int dernier = std::min<int>(tables.dernierindex, static_cast<int>(tables.indexcodes.size()) - 1);
    std::vector<Candidat> candidats;
    candidats.reserve(static_cast<std::size_t>(std::max(dernier + 1, 0)));
    for (int k = 0; k <= dernier; ++k) {
        Entree e;
        if (composer(tables, k, r, e))
            candidats.push_back(candidat(k, e));
    }

    // Entries alike in their first 16 characters are written again to be compared whole.
    Reecriture reecriture(tables, r);
    auto ordre = [&](const Candidat& a, const Candidat& b) {
        if (a.cle1 != b.cle1)
            return a.cle1 < b.cle1;
        if (a.cle2 != b.cle2)
            return a.cle2 < b.cle2;
        const std::string_view ea = reecriture.entree(a.numero);
        return avant(ea, a.numero, reecriture.entree(b.numero), b.numero);
    };
    if (candidats.size() > static_cast<std::size_t>(maxtrouves)) {
        // Each match beyond the 1000th took the place of the last entry: the list ends up with
        // the 999 first of the earlier matches and the very last match.
        const Candidat dernierretenu = candidats.back();
        candidats.pop_back();
        std::nth_element(candidats.begin(), candidats.begin() + (maxtrouves - 1), candidats.end(), ordre);
        candidats.resize(maxtrouves - 1);
        candidats.push_back(dernierretenu);
    }
    std::sort(candidats.begin(), candidats.end(), ordre);

    // Only the listed entries become strings.
    std::vector<Trouve> trouves;
    trouves.reserve(candidats.size());
    for (const Candidat& c : candidats) {
        Entree e;
        composer(tables, c.numero, r, e);
        trouves.push_back({c.numero, std::string(e.vue())});
    }
    return trouves;
}

}
