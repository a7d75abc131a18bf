// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/echangepaginote.h"

#include "livres/banqueformat.h"
#include "livres/codepage.h"
#include "platform/arrondi.h"
#include "platform/hasard.h"
#include "platform/texte.h"

#include <algorithm>
#include <cctype>

namespace norva {
namespace {

// Keeps the product of the two counts at 10^12 at most, well inside a long long.
constexpr long long nombremax = 1000000;
// Answer lines read after a question; further ones are skipped.
constexpr std::size_t lignesreponses = 4;
constexpr std::size_t reponsesparitem = 4;
constexpr std::size_t minimumreponses = 3;
constexpr int minimumitems = 3;

// The lines of a text file, ended by CR LF, LF or CR.
class Lignes {
public:
    explicit Lignes(std::string_view octets) : octets_(octets) {}
    bool suivante(std::string& ligne)
    {
        // A line end closing the file gives no extra empty line, whereas an empty line between two
        // others is returned as an empty text.
        if (position_ >= octets_.size())
            return false;
        std::size_t fin = octets_.find_first_of("\r\n", position_);
        if (fin == std::string_view::npos)
            fin = octets_.size();
        ligne.assign(octets_.substr(position_, fin - position_));
        position_ = fin;
        // CR and LF are each optional but tested in this order, so CR LF counts as one line end
        // and two LF as two.
        if (position_ < octets_.size() && octets_[position_] == '\r')
            ++position_;
        if (position_ < octets_.size() && octets_[position_] == '\n')
            ++position_;
        return true;
    }

private:
    std::string_view octets_;
    std::size_t position_ = 0;
};

// A number the way the first line is read: blanks anywhere are skipped, an optional sign, then
// the digits up to the first other character; no digit reads as 0.
long long valeur(std::string_view texte)
{
    long long v = 0;
    bool negatif = false;
    bool debut = true;
    for (const char c : texte) {
        if (c == ' ' || c == '\t')
            continue;
        if (debut && (c == '-' || c == '+')) {
            negatif = c == '-';
            debut = false;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        debut = false;
        // Capped at each digit, so a very long run of digits cannot overflow.
        v = std::min(v * 10 + (c - '0'), nombremax);
    }
    return negatif ? -v : v;
}

// Q and C: around the first comma (at most 90 characters after it), else the first space.
std::pair<long long, long long> entete(std::string_view ligne)
{
    // "20,4" and "20 4" both give 20 and 4. The caller trims the line first, so a leading space is
    // not taken for the separator.
    std::size_t separateur = ligne.find(',');
    if (separateur == std::string_view::npos)
        separateur = ligne.find(' ');
    if (separateur == std::string_view::npos)
        return {0, 0};
    return {valeur(ligne.substr(0, separateur)), valeur(ligne.substr(separateur + 1, 90))};
}

// A line of the file as the bank keeps it; a backslash would split the item it goes into. The
// line is trimmed once converted, since DOS bytes FF and BB are spaces: a question made of them
// is empty.
std::string lignebanque(const std::string& ligne)
{
    std::string texte = sansespaces(depuisdos(ligne));
    std::replace(texte.begin(), texte.end(), '\\', '/');
    return texte;
}

bool etoilee(const std::string& reponse) { return !reponse.empty() && reponse.back() == '*'; }

enum class Question { stockee, laissee, rejet };

// Reads one question and its `c` answer lines into the next slot of `fiche`.
Question lirequestion(Lignes& lignes, long long c, std::string& fiche, int& stockes)
{
    std::string question;
    std::vector<std::string> reponses;
    std::string ligne;
    for (long long i = 0; i <= c; ++i) {
        if (!lignes.suivante(ligne))
            return Question::rejet;
        if (i == 0)
            question = lignebanque(ligne);
        else if (static_cast<std::size_t>(i) <= lignesreponses) {
            std::string reponse = lignebanque(ligne);
            if (!reponse.empty())
                reponses.push_back(std::move(reponse));
        }
    }
    if (question.empty() || reponses.size() < minimumreponses)
        return Question::rejet;

    std::vector<std::string> autres;
    std::string bonne;
    bool trouvee = false;
    for (auto& reponse : reponses) {
        if (etoilee(reponse)) {
            bonne = sansespaces(std::string_view(reponse).substr(0, reponse.size() - 1));
            trouvee = true;
        } else
            autres.push_back(std::move(reponse));
    }
    if (!trouvee)
        return Question::laissee;
    // A right answer of a lone star would be stored empty, and the export would then star a wrong
    // answer in its place.
    if (bonne.empty())
        return Question::rejet;
    autres.insert(autres.begin(), bonne);
    autres.resize(std::min(autres.size(), reponsesparitem));
    const std::string item = composeritem(question, autres);
    if (item.size() > tailleitem)
        return Question::laissee;
    placeritem(fiche, ++stockes, item);
    return Question::stockee;
}

// The question and the answers of an item slot: its texts between backslashes, trimmed, the
// empty ones dropped.
std::vector<std::string> segments(std::string_view item)
{
    std::vector<std::string> parties;
    std::size_t debut = 0;
    // The bound is inclusive so that debut can equal the size after a final backslash; the last
    // pass sets it to the size plus one, which ends the loop.
    while (debut <= item.size()) {
        std::size_t fin = item.find('\\', debut);
        if (fin == std::string_view::npos)
            fin = item.size();
        std::string partie = sansespaces(item.substr(debut, fin - debut));
        if (!partie.empty())
            parties.push_back(std::move(partie));
        debut = fin + 1;
    }
    return parties;
}

// Whether the slot's question and right answer, the texts before and after its first backslash,
// are both there: dropping an empty one would make the next text the question or the right answer.
bool questionetbonnereponse(std::string_view item)
{
    const std::size_t debut = item.find('\\');
    if (debut == std::string_view::npos)
        return false;
    const std::size_t fin = std::min(item.find('\\', debut + 1), item.size());
    return !sansespaces(item.substr(0, debut)).empty() && !sansespaces(item.substr(debut + 1, fin - debut - 1)).empty();
}

}

std::string codepaginote(std::string_view nomfichier)
{
    // A name shorter than four characters gives a code made only of spaces.
    return ajuster(nomfichier.substr(0, nomfichier.size() >= 4 ? nomfichier.size() - 4 : 0), taillecode);
}

LecturePaginote lirepaginote(std::string_view octets, std::string_view code)
{
    LecturePaginote lecture;
    Lignes lignes(octets);
    std::string premiere;
    // The result starts as rejetee, so each early return below rejects the file unless it sets
    // another issue.
    if (octets.empty() || !lignes.suivante(premiere))
        return lecture;
    const auto [q, c] = entete(sansespaces(premiere));
    // "3,3" is just enough, while "2,4" is ignored. A first line without a separator counts as 0
    // and 0, so an ordinary text file is ignored too.
    if (q * c < 9) {
        lecture.issue = LecturePaginote::Issue::ignoree;
        return lecture;
    }

    std::string fiche = fichevide();
    fiche.replace(0, taillecode, ajuster(code, taillecode));
    int stockes = 0;
    // Once the slots are full the remaining lines are not read, so a fault further down no longer
    // rejects the file.
    for (long long question = 0; question < q && stockes < nbslots; ++question)
        if (lirequestion(lignes, c, fiche, stockes) == Question::rejet)
            return lecture;
    if (stockes < minimumitems)
        return lecture;
    lecture.issue = LecturePaginote::Issue::convertie;
    lecture.fiche = std::move(fiche);
    return lecture;
}

std::string ecrirepaginote(std::string_view fiche, SourceHasard& hasard)
{
    std::string dos = versdos(ajuster(fiche, taillefiche));
    std::replace_if(dos.begin(), dos.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    std::vector<std::vector<std::string>> items;
    std::size_t a = reponsesparitem;
    for (int k = 1; k <= nbslots; ++k) {
        const std::string item = itemfiche(dos, k);
        auto parties = segments(item);
        if (parties.size() < 1 + minimumreponses || !questionetbonnereponse(item))
            continue;
        a = std::min(a, parties.size() - 1);
        items.push_back(std::move(parties));
    }

    std::string texte = std::to_string(items.size()) + "," + std::to_string(a) + "\r\n";
    for (auto& parties : items) {
        parties[1] += '*';
        const int r = std::min(arrondi(static_cast<double>(a) * hasard.fraction() + 1), static_cast<int>(a));
        if (r >= 2)
            std::swap(parties[1], parties[static_cast<std::size_t>(r)]);
        for (std::size_t i = 0; i <= a; ++i)
            texte += parties[i] + "\r\n";
    }
    return texte;
}

}
