// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banquesource.h"

#include "livres/banqueformat.h"
#include "livres/listelivres.h"
#include "platform/cp1252.h"

#include <optional>
#include <set>

namespace norva {
namespace {

// Turns the UTF-8 text of a book into a checked questionnaire, then a list of books into the
// contents of a whole bank. The reader goes line by line, sending each line to the handler of its
// keyword; a question stays open until the next one or the end of the text, when its answers can
// be counted and packed into an item. The first refusal stops the reading and is the one reported.
// The building step numbers the books by their order in the list and lays out the index, the
// question files and the list side by side.
constexpr int minimumquestions = 3;
constexpr std::size_t minimumreponses = 3;
constexpr std::size_t maximumreponses = 4;

std::string sansblancs(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1));
}

// "Mot : valeur" (the colon may touch the word): the value, or nothing for another line.
std::optional<std::string> champ(const std::string& ligne, std::string_view mot)
{
    if (ligne.compare(0, mot.size(), mot) != 0)
        return std::nullopt;
    const std::string reste = sansblancs(std::string_view(ligne).substr(mot.size()));
    // What follows the word must start with the colon, so "Codes : X" is not taken for "Code".
    // Only this first colon is removed: "Titre : Paris : la nuit" gives "Paris : la nuit".
    if (reste.empty() || reste[0] != ':')
        return std::nullopt;
    return sansblancs(std::string_view(reste).substr(1));
}

// A school level, 0 to 12, written in digits.
std::optional<int> niveau(std::string_view texte)
{
    const std::string chiffres = sansblancs(texte);
    // Two digits at most, and nothing else, so `stoi` below can neither throw nor overflow.
    if (chiffres.empty() || chiffres.size() > 2 || chiffres.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int valeur = std::stoi(chiffres);
    return valeur <= maxniveau ? std::optional<int>(valeur) : std::nullopt;
}

struct Question {
    // Kept because the faults of a question are found later, when `ligne_` has moved on.
    int ligne = 0;
    std::string texte;
    std::optional<std::string> bonne;
    // Counted apart from `bonne`, which keeps just the last "+" answer; the count is what reveals
    // a second one.
    int bonnes = 0;
    std::vector<std::string> mauvaises;
};

class Lecteur {
public:
    explicit Lecteur(std::string nomfichier) : nomfichier_(std::move(nomfichier)) {}

    LectureSource lire(std::string_view utf8)
    {
        if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
            utf8.remove_prefix(3);
        int numero = 0;
        std::size_t debut = 0;
        // `<=` lets a text ending in a newline give one last empty line, which `traiter` skips;
        // `debut` then passes the size and the loop ends.
        while (debut <= utf8.size() && resultat_.erreur.empty()) {
            std::size_t fin = utf8.find('\n', debut);
            if (fin == std::string_view::npos)
                fin = utf8.size();
            std::string_view ligne = utf8.substr(debut, fin - debut);
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.remove_suffix(1);
            ligne_ = ++numero;
            traiter(sansblancs(ligne));
            debut = fin + 1;
        }
        if (resultat_.erreur.empty())
            terminer();
        // The result is moved out and the fields are not reset, so a `Lecteur` serves for one
        // text.
        return std::move(resultat_);
    }

private:
    void refuser(int ligne, const std::string& raison)
    {
        if (resultat_.erreur.empty())
            resultat_.erreur = nomfichier_ + (ligne > 0 ? ", ligne " + std::to_string(ligne) : "") + " : " + raison;
    }

    // The Windows-1252 bytes of a source text, or a refusal.
    std::string texte(const std::string& utf8)
    {
        const std::string octets = cp1252(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
        // Converting back and comparing detects a character that Windows-1252 lacks, since it does
        // not return as the same UTF-8.
        if (versutf8(octets) != utf8) {
            refuser(ligne_, "un caractère n'existe pas dans l'alphabet du logiciel (Windows-1252).");
            return {};
        }
        for (const char c : octets)
            if (static_cast<unsigned char>(c) < 32 || c == '\\') {
                refuser(ligne_, "la barre oblique inverse (\\) et les caractères de contrôle sont interdits.");
                return {};
            }
        return octets;
    }

    void traiter(const std::string& ligne)
    {
        if (ligne.empty() || ligne[0] == '#')
            return;
        // Answers are recognised by their first character, before any keyword is tried.
        if (ligne[0] == '+' || ligne[0] == '-')
            return reponse(ligne[0] == '+', sansblancs(std::string_view(ligne).substr(1)));
        if (auto valeur = champ(ligne, "Question"))
            return question(*valeur);
        // The header lines may come in any order, but all before the first question: once one is
        // open, this test comes ahead of theirs.
        if (question_)
            return refuser(ligne_, "après les questions, seules les lignes « Question : », « + » et « - » sont permises.");
        if (auto valeur = champ(ligne, "Code"))
            return code(*valeur);
        if (auto valeur = champ(ligne, "Titre"))
            return titre(*valeur);
        if (auto valeur = champ(ligne, "Niveaux"))
            return niveaux(*valeur);
        refuser(ligne_, "ligne incomprise : « " + ligne + " ».");
    }

    void code(const std::string& valeur)
    {
        if (code_)
            return refuser(ligne_, "le code est donné deux fois.");
        // The size is in bytes, which equals the characters here because the allowed ones are all
        // ASCII; the code therefore needs no conversion through `texte`.
        const bool valide = !valeur.empty() && valeur.size() <= taillecode &&
                            valeur.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
        if (!valide)
            return refuser(ligne_, "le code doit avoir de 1 à 8 lettres majuscules (A à Z) ou chiffres.");
        code_ = ligne_;
        resultat_.livre.code = valeur;
    }

    void titre(const std::string& valeur)
    {
        if (titre_)
            return refuser(ligne_, "le titre est donné deux fois.");
        // The line number doubles as the mark that the title was given, for the duplicate test
        // above and the check in `terminer`.
        titre_ = ligne_;
        resultat_.livre.titre = texte(valeur);
        // Measured after conversion, so an accented letter counts as one character, where UTF-8
        // takes two bytes.
        if (resultat_.livre.titre.size() > tailletitre)
            refuser(ligne_, "le titre a plus de 45 caractères.");
    }

    void niveaux(const std::string& valeur)
    {
        if (niveaux_)
            return refuser(ligne_, "les niveaux sont donnés deux fois.");
        niveaux_ = ligne_;
        const std::size_t a = valeur.find("à");
        const auto bas = a == std::string::npos ? std::nullopt : niveau(valeur.substr(0, a));
        // "à" takes two bytes in UTF-8, and its whole length is skipped. In "1 à 3" it is found at
        // 2, leaving "1 " and " 3", which `niveau` trims.
        const auto haut = a == std::string::npos ? std::nullopt : niveau(valeur.substr(a + std::string_view("à").size()));
        if (!bas || !haut)
            return refuser(ligne_, "écrire les niveaux ainsi : « Niveaux : 1 à 3 » (niveaux de 0 à 12).");
        if (*haut < *bas)
            return refuser(ligne_, "placer le plus petit des deux niveaux en premier.");
        resultat_.livre.niveaubas = *bas;
        resultat_.livre.niveauhaut = *haut;
    }

    void question(const std::string& valeur)
    {
        // The previous question must be checked and stored before `question_` is replaced, or it
        // would be lost.
        fermerquestion();
        question_ = Question{};
        question_->ligne = ligne_;
        question_->texte = texte(valeur);
        if (valeur.empty())
            refuser(ligne_, "la question est vide.");
    }

    void reponse(bool bonne, const std::string& valeur)
    {
        if (!question_)
            return refuser(ligne_, "une réponse doit suivre une ligne « Question : ».");
        if (valeur.empty())
            return refuser(ligne_, "la réponse est vide.");
        std::string octets = texte(valeur);
        if (bonne) {
            ++question_->bonnes;
            question_->bonne = std::move(octets);
        } else
            question_->mauvaises.push_back(std::move(octets));
    }

    // Checks the open question and adds its item to the book. It does nothing when no question is
    // open or an error is already recorded.
    void fermerquestion()
    {
        if (!question_ || !resultat_.erreur.empty())
            return;
        const Question& q = *question_;
        const std::size_t reponses = q.mauvaises.size() + static_cast<std::size_t>(q.bonnes);
        // This test comes before `*q.bonne` is read: exactly one "+" line guarantees that the
        // value is there.
        if (q.bonnes != 1)
            return refuser(q.ligne, "une question a exactement une bonne réponse (« + »).");
        if (reponses < minimumreponses || reponses > maximumreponses)
            return refuser(q.ligne, "une question a 3 ou 4 réponses.");
        // The right answer goes first, wherever it stood among the lines; the wrong ones follow in
        // their source order.
        std::vector<std::string> ordre = {*q.bonne};
        ordre.insert(ordre.end(), q.mauvaises.begin(), q.mauvaises.end());
        std::string item = composeritem(q.texte, ordre);
        // The limit applies to the composed item in Windows-1252 bytes, not to the UTF-8 source.
        if (item.size() > tailleitem)
            return refuser(q.ligne, "la question et ses réponses dépassent 350 caractères.");
        resultat_.livre.items.push_back(std::move(item));
    }

    void terminer()
    {
        // No other question follows the last one, so it is closed here, before the items are
        // counted. If it is refused, that message is kept over those below.
        fermerquestion();
        if (!code_)
            refuser(0, "il manque la ligne « Code : ».");
        else if (!titre_)
            refuser(0, "il manque la ligne « Titre : ».");
        else if (!niveaux_)
            refuser(0, "il manque la ligne « Niveaux : ».");
        else if (resultat_.livre.items.size() < static_cast<std::size_t>(minimumquestions) ||
                 resultat_.livre.items.size() > static_cast<std::size_t>(nbslots))
            refuser(0, "un questionnaire a de 3 à 20 questions.");
    }

    std::string nomfichier_;
    int ligne_ = 0;
    std::optional<int> code_;
    std::optional<int> titre_;
    std::optional<int> niveaux_;
    std::optional<Question> question_;
    LectureSource resultat_;
};

}

LectureSource lirelivresource(std::string_view utf8, const std::string& nomfichier)
{
    return Lecteur(nomfichier).lire(utf8);
}

std::string fichelivre(const LivreSource& livre)
{
    // The record begins with the same bytes as the book's index record, which lets
    // `construirebanque` cut the index out of it.
    std::string fiche = enregistrementindex(livre.code, livre.titre, livre.niveaubas, livre.niveauhaut);
    fiche.resize(taillefiche, ' ');
    for (std::size_t k = 0; k < livre.items.size(); ++k)
        placeritem(fiche, static_cast<int>(k) + 1, livre.items[k]);
    return fiche;
}

ConstructionBanque construirebanque(const std::vector<LivreSource>& livres)
{
    ConstructionBanque construction;
    if (livres.size() > static_cast<std::size_t>(maxquestionnaires)) {
        construction.erreur = "la banque contient au plus 20 000 questionnaires.";
        return construction;
    }
    std::set<std::string> codes;
    BanqueConstruite& banque = construction.banque;
    for (std::size_t n = 0; n < livres.size(); ++n) {
        const LivreSource& livre = livres[n];
        // `insert` reports false for a code already seen. The bank then holds the books before
        // this one, so `erreur` must be tested before `banque` is used.
        if (!codes.insert(livre.code).second) {
            construction.erreur = "le code " + livre.code + " est donné à deux livres.";
            return construction;
        }
        const std::string fiche = fichelivre(livre);
        banque.index += fiche.substr(0, tailleindex);
        // Book n belongs to file n / `fichesparfichier`, the grouping `BanqueImport` uses as well.
        // The test is true for n = 0, so `back()` has a file to add to.
        if (n % fichesparfichier == 0)
            banque.fichiersquestion.emplace_back();
        banque.fichiersquestion.back() += fiche;
        banque.liste += enregistrementliste(livre.code, livre.titre);
    }
    return construction;
}

}
