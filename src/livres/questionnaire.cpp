// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/questionnaire.h"

#include "livres/banqueformat.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/texte.h"

#include <algorithm>
#include <charconv>

namespace norva {
namespace {

// Turns a book's record into quiz questions, scores the answers, and keeps the pupil's reading
// history in Module11. Items are filtered first, then drawn by number, then each has its answers
// shuffled; points become a result out of 25, which conclurequestionnaire judges against the
// threshold. That method is the one that changes the pupil's state, and the texts at the end read
// the state it leaves. The history strings have no separators: they are fixed-width entries, so
// their lengths must stay whole multiples of the entry size.
constexpr std::size_t longueurlivre = taillecode + tailletitre;
constexpr std::size_t longueurentree = longueurlivre + 1; // code, title and result
// Ten entries of 54 bytes: cutting the string here removes whole entries, the oldest ones.
constexpr std::size_t maxdernierslivres = 540;
// Room for 500 codes of 8 bytes, again a whole number of entries.
constexpr std::size_t maxcodeslus = 4000;

// The texts between backslashes, the piece after the last backslash included.
std::vector<std::string_view> parties(std::string_view texte)
{
    // The pieces are views into the given text, which must outlive them. There is at least one
    // piece, even for an empty text.
    std::vector<std::string_view> morceaux;
    std::size_t debut = 0;
    for (std::size_t barre = texte.find('\\'); barre != std::string_view::npos; barre = texte.find('\\', debut)) {
        morceaux.push_back(texte.substr(debut, barre - debut));
        debut = barre + 1;
    }
    morceaux.push_back(texte.substr(debut));
    return morceaux;
}

// A number in a message: one leading space when not negative.
std::string nombre(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// A count of books, " 1 livre" or " 7 livres": a count of one never meets a plural.
std::string livres(int n) { return nombre(n) + (n == 1 ? " livre" : " livres"); }

const char8_t* const premieresphrases[] = {u8"On dirait que tu as répondu au hasard.",
                                           u8"Ton résultat est insuffisant.",
                                           u8"Ton résultat est faible.",
                                           u8"Tu peux faire mieux!",
                                           u8"C'est excellent!",
                                           u8"Fantastique!  Super!"};
const char8_t* const secondesphrases[] = {u8"J'ai l'impression que tu n'as pas vraiment lu ce livre.",
                                          u8"Quand tu lis, sois attentif; ne te laisse pas distraire.",
                                          u8"Va chercher un autre livre et montre-moi que tu peux faire mieux.",
                                          u8"Essaie d'être plus attentif quand tu liras ton prochain livre.",
                                          u8"Tu te souviens très bien du livre que tu as lu.",
                                          u8"Tu as bien répondu à toutes les questions."};

// The appraisal of a result: 0-4, 5-9, 10-14, 15-19, 20-24, then 25 alone.
std::string appreciationresultat(int resultat, const std::string& fl)
{
    // A result of 17 gives band 3, "Tu peux faire mieux!". The clamp keeps the index within both
    // tables, which need six phrases each, in matching order.
    const int bande = std::clamp(resultat / 5, 0, 5);
    return cp1252(premieresphrases[bande]) + fl + fl + cp1252(secondesphrases[bande]);
}

}

// The draws below take their source of fractions as a parameter, so a caller can pass a fixed
// sequence and get a repeatable quiz.
Fraction fractionprogramme()
{
    return [] { return Hasard::instance().fraction(); };
}

// Unusable slots are skipped and the search goes on, unlike the printed questionnaire, which stops
// at the first blank question. Kept items stay in slot order and end with a backslash.
std::vector<std::string> itemsutilisables(std::string_view fiche)
{
    std::vector<std::string> items;
    for (int k = 1; k <= nbslots; ++k) {
        const std::string slot = itemfiche(fiche, k);
        if (slot.empty() || slot.front() == '\0')
            continue;
        const std::string item = sansespaces(slot);
        if (item.empty())
            continue;
        const std::string termine = item + "\\";
        int pleines = 0;
        for (std::string_view partie : parties(termine)) {
            // Only the pieces before the first blank one count: a question and three answers in a
            // row are required. "Q\A\B\C" has four and is kept; "Q\A\\C" stops at two and is
            // dropped.
            if (sansespaces(partie).empty())
                break;
            ++pleines;
        }
        if (pleines >= 4)
            items.push_back(termine);
    }
    return items;
}

std::vector<int> tirerquestions(int nbitems, const Fraction& fraction)
{
    std::vector<int> ordre;
    const int nombrequestions = std::min(nbitems, maxquestions);
    // Numbers already drawn are drawn again, so the source must vary: a constant one would never
    // end the loop once two questions are needed. With no items the loop does not run, which also
    // keeps the clamp's bounds in order.
    while (static_cast<int>(ordre.size()) < nombrequestions) {
        // Item numbers start at 1. With 5 items, a fraction of 0.5 gives 0.5 x 6 = 3; the clamp
        // brings roundings to 0 or 6 back to 1 or 5.
        const int e = std::clamp(arrondi(fraction() * (nbitems + 1)), 1, nbitems);
        if (std::find(ordre.begin(), ordre.end(), e) == ordre.end())
            ordre.push_back(e);
    }
    return ordre;
}

QuestionMelangee melangerquestion(std::string_view item, const Fraction& fraction)
{
    std::vector<std::string> morceaux;
    for (std::string_view partie : parties(item)) {
        std::string propre = sansespaces(partie);
        if (!propre.empty())
            morceaux.push_back(std::move(propre));
    }
    QuestionMelangee q;
    if (morceaux.empty())
        return q;
    q.question = morceaux.front();
    const std::size_t reponses = std::min<std::size_t>(morceaux.size() - 1, maxreponses);
    q.choix.assign(morceaux.begin() + 1, morceaux.begin() + 1 + static_cast<std::ptrdiff_t>(reponses));
    // The right answer changes places ten times; "Aucune de ces réponses" stays last.
    const int k = static_cast<int>(q.choix.size());
    // Positions count from 1, and the item's first answer is the right one before shuffling.
    q.bonneposition = 1;
    for (int fois = 0; fois < 10 && k > 0; ++fois) {
        // With 3 answers, a fraction of 0.4 gives 0.4 x 3 + 1 = 2.2, so position 2: the right
        // answer trades places with the second. bonneposition must follow each swap.
        const int u = std::min(arrondi(fraction() * k + 1), k);
        if (u != q.bonneposition) {
            std::swap(q.choix[u - 1], q.choix[q.bonneposition - 1]);
            q.bonneposition = u;
        }
    }
    q.choix.push_back(cp1252(u8"Aucune de ces réponses"));
    return q;
}

int pointsquestion(int premier, int second, int bonneposition)
{
    // Both answers right must be tested first, or the next test would give such a question 3
    // points instead of 5.
    if (premier == bonneposition && second == bonneposition)
        return 5;
    if (premier == bonneposition)
        return 3;
    if (second == bonneposition)
        return 1;
    return 0;
}

int resultatsur25(int pointsobtenus, int pointsmaximum)
{
    if (pointsmaximum <= 0)
        return 0;
    // The division drops the fraction: 37 points out of 50 give 925 / 50 = 18.
    return std::min(pointsobtenus * 25 / pointsmaximum, 25);
}

int seuillivre(int criterelivre)
{
    // A criterion of 1 gives 40 x 0.25 + 0.4 = 10.4, so a threshold of 10. A criterion of -1 gives
    // 5, below 6, hence 0: a negative criterion sets no threshold.
    const int seuil = arrondi((criterelivre * 10 + 30) * 0.25 + 0.4);
    return seuil < 6 ? 0 : seuil;
}

std::string codelivre(std::string_view code) { return ajuster(code, taillecode); }

bool dejalu(const std::string& codeslus, std::string_view code)
{
    const std::string cherche = codelivre(code);
    // Steps by whole codes, because a plain text search could match the end of one code joined to
    // the start of the next.
    for (std::size_t p = 0; p + taillecode <= codeslus.size(); p += taillecode)
        if (codeslus.compare(p, taillecode, cherche) == 0)
            return true;
    return false;
}

std::string livrechoisi(std::string_view enregistrement, int numero)
{
    // The bank number follows the 53 bytes of code and title, where numerolivre reads it back.
    return ajuster(enregistrement, longueurlivre) + nombre(numero);
}

int numerolivre(std::string_view livre)
{
    if (livre.size() <= longueurlivre)
        return -1;
    const std::string chiffres = sansespaces(livre.substr(longueurlivre));
    int n = -1;
    const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
    // The digits must fill all the rest of the text: letters after them, an empty text, a number
    // too large for an int or a negative one all give -1.
    if (erreur != std::errc() || fin != chiffres.data() + chiffres.size() || n < 0)
        return -1;
    return n;
}

std::string titrelivre(std::string_view livre)
{
    if (livre.size() <= taillecode)
        return {};
    std::string titre(livre.substr(taillecode, longueurlivre - taillecode));
    // For a title of spaces alone, find_last_not_of returns npos, and npos + 1 is 0, so everything
    // is erased.
    titre.erase(titre.find_last_not_of(' ') + 1);
    return titre;
}

Conclusion conclurequestionnaire(Module11& g, const std::string& livre, int resultat)
{
    const std::string& fl = g.finligne;
    Conclusion c;
    c.message = appreciationresultat(resultat, fl) + fl + fl + "Tu as obtenu" + nombre(resultat) + " sur 25.";

    const std::string code = codelivre(livre);
    // Done before the result is judged: a failed questionnaire counts as answered too, and its
    // code is remembered.
    if (!dejalu(g.codeslus, code)) {
        g.codeslus = (g.codeslus + code).substr(0, maxcodeslus);
        ++g.nbquestionnaires;
    }

    c.seuil = seuillivre(g.criterelivre);
    c.inclus = resultat >= c.seuil;
    if (!c.inclus) {
        // A failed retry leaves nothing to retry.
        g.reprise = g.reprise.empty() ? livre : std::string();
        // With this setting no retry is kept, whatever the line above stored.
        if (g.reprisepermise == 1)
            g.reprise.clear();
        if (g.criterelivre >= 0)
            c.message += fl + fl + cp1252(u8"Comme ton résultat est inférieur à") + nombre(c.seuil) + "," + fl
                + cp1252(u8"je ne place pas ce livre dans ta bibliothèque personnelle.");
        return c;
    }

    g.reprise.clear();
    // Must come before the certificate test, which uses the new total: with a frequency of 0, the
    // fifth book makes certificatdu -1. A frequency of 2 or more leaves it at 0.
    ++g.nblivres;
    g.certificatdu = 0;
    if (g.certificatfrequence < 2) {
        const int periode = g.certificatfrequence == 0 ? 5 : 10;
        if (g.nblivres % periode == 0)
            g.certificatdu = -1;
    }
    // The newest entry goes in front. The result is one byte, shifted by 33 to be a printable
    // character: 20 is stored as 53, the character "5", and textebienvenue subtracts 33 again.
    g.dernierslivres = (ajuster(livre, longueurlivre) + static_cast<char>(33 + resultat) + g.dernierslivres)
                           .substr(0, maxdernierslivres);
    if (g.criterelivre >= 0)
        c.message += fl + fl + cp1252(u8"Je place ce livre dans ta bibliothèque personnelle.");
    if (g.nblivres > 1)
        c.message += fl + fl + cp1252(u8"Jusqu'à présent, tu as lu") + livres(g.nblivres) + ".";
    return c;
}

std::string textebienvenue(const Module11& g)
{
    const std::string& fl = g.finligne;
    if (g.nblivres <= 0)
        return cp1252(u8"Bienvenue au logiciel NORVA-LIVRES.") + fl + fl
            + cp1252(u8"La lecture te fera vivre mille et une aventures et te permettra de découvrir les merveilles "
                     "de notre monde.")
            + fl + fl
            + cp1252(u8"Pour bien apprécier tes livres, tu dois les lire attentivement afin de pouvoir les raconter "
                     "à d'autres.")
            + fl + fl + cp1252(u8"Pour vérifier si tu as bien lu tes livres, je vais te poser quelques questions.");

    std::vector<std::string> entrees;
    // At most the five newest entries, and only complete ones; a blank title ends the list early.
    for (std::size_t p = 0; entrees.size() < 5 && p + longueurentree <= g.dernierslivres.size();
         p += longueurentree) {
        const std::string_view entree = std::string_view(g.dernierslivres).substr(p, longueurentree);
        const std::string titre = sansespaces(entree.substr(taillecode, longueurlivre - taillecode));
        if (titre.empty())
            break;
        const int resultat = static_cast<unsigned char>(entree[longueurlivre]) - 33;
        entrees.push_back(titre + " (" + std::to_string(resultat) + "/25)");
    }
    // Without a threshold there is nothing to pass, so the text says the questionnaires were
    // answered rather than passed.
    const std::string reussi = g.criterelivre < 0 ? cp1252(u8"répondu au") : cp1252(u8"réussi le");
    // The plural follows the books listed, so that one book is never "des 1 derniers livres".
    const bool plusieurs = entrees.size() > 1;
    const std::string s = plusieurs ? "s" : "";
    const std::string d = plusieurs ? "des" + nombre(static_cast<int>(entrees.size())) : "du";
    std::string t = "Bonjour " + g.prenomeleve + " !" + fl + fl
        + cp1252(u8"Depuis que tu me demandes de vérifier tes lectures, tu as ") + reussi + " questionnaire de" + fl
        + livres(g.nblivres) + "." + fl + fl
        + cp1252(u8"Voici les résultats que tu as obtenus au questionnaire ") + d + " dernier" + s + " livre" + s
        + " :" + fl;
    for (const std::string& entree : entrees)
        t += entree + fl;
    return t;
}

std::string questionreprise(const Module11& g, bool annuler)
{
    // Reads the title from g.reprise, which conclurequestionnaire fills after a first failure and
    // clears on success.
    const std::string& fl = g.finligne;
    std::string t = cp1252(u8"Tu n'as pas réussi le questionnaire du livre") + fl + cp1252(u8"«")
        + titrelivre(g.reprise) + cp1252(u8"».") + fl + fl
        + cp1252(u8"Désires-tu te reprendre en répondant à une deuxième série de questions sur ce livre?");
    if (annuler)
        t += fl + fl
            + cp1252(u8"Si tu désires répondre au questionnaire plus tard ou une autre journée, appuie sur le bouton "
                     "«Annuler».");
    return t;
}

std::string questioncertificat(const Module11& g)
{
    const std::string& fl = g.finligne;
    // livres() begins with its own space, so none stands after "de".
    return cp1252(u8"Jusqu'à présent, tu as réussi le questionnaire de") + livres(g.nblivres) + "." + fl + fl
        + cp1252(u8"Désires-tu imprimer ton certificat?");
}

}
