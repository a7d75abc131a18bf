// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/importation.h"

#include "livres/banqueformat.h"
#include "livres/banqueimport.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "livres/listelivres.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace norva {
namespace {

constexpr std::size_t taillelisteliv = 53;
constexpr std::size_t tailleentetelivretit = 60;
constexpr int maxdoublons = 99;
constexpr std::size_t maxenattente = std::size_t{16} << 20;
// A Paginote questionnaire of 20 questions with their answers takes a few tens of kilobytes: a
// file far larger is not one.
constexpr std::size_t maxpaginote = std::size_t{1} << 20;
constexpr std::size_t maxextraction = static_cast<std::size_t>(fichesparfichier) * taillefiche;

// The outcome decides the fate of the file in terminer: importe deletes it, while the other two
// set it aside and differ only in the list of the final message that names it.
enum class Issue { importe, rejete, nonimporte };

// The files of one pattern and what became of each.
struct Traites {
    std::vector<std::pair<std::string, Issue>> fichiers;
    void noter(const std::string& nom, Issue issue) { fichiers.emplace_back(nom, issue); }
};

class Import {
public:
    Import(Module11& g, const std::function<void(const std::string&)>& progression)
        : g_(g), progression_(progression), banque_(g)
    {
    }

    BilanImport executer()
    {
        // Tested before any file is touched: with an unreadable bank, nothing is renamed, moved or
        // deleted.
        if (!banque_.lue()) {
            bilan_.erreur = cp1252(u8"La banque de questionnaires ne peut pas être lue : aucun questionnaire n'a été "
                                   u8"importé.");
            return bilan_;
        }
        // Must come before the listing, or "livres.999" would be missing from noms_ and
        // listespaginote would not read it.
        renommerlivretit();
        noms_ = fichiers::lister(g_.dossierlogiciel, "*");
        // A step returns false only when the bank could not be saved, and the later ones are then
        // skipped. titresliste does not save by itself, so the last enregistrer is what writes its
        // titles when no list or extraction file follows.
        if (paginote("*.TXT") && paginote("*.QST") && titresliste() && listespaginote() && extractions() &&
            !banque_.enregistrer())
            arreter();
        return bilan_;
    }

private:
    std::string chemin(const std::string& nom) const { return g_.dossierlogiciel + nom; }

    // The files of the program folder matching a pattern, as listed once at the start.
    std::vector<std::string> fichiersdumotif(const std::string& motif) const
    {
        std::vector<std::string> noms;
        for (const std::string& nom : noms_)
            if (fichiers::correspond(nom, motif))
                noms.push_back(nom);
        return noms;
    }

    // "livretit.txt" is a book list, to be read with the "livres.*" files rather than as a
    // questionnaire.
    void renommerlivretit()
    {
        // An existing "livres.999" is not overwritten; "livretit.txt" then keeps its name.
        const auto livretit = fichiers::trouvernom(g_.dossierlogiciel, "livretit.txt");
        if (livretit && !fichiers::trouvernom(g_.dossierlogiciel, "livres.999"))
            fichiers::renommer(*livretit, chemin("livres.999"));
    }

    // The records waiting are written once they make a large amount, so that a big import needs
    // neither the whole bank in memory nor a journal of its size. Files are deleted only at the end
    // of their pattern: a crash in between imports them again, onto the same numbers.
    bool soulager() { return banque_.enattente() < maxenattente || banque_.enregistrer(); }

    bool arreter()
    {
        bilan_.erreur = cp1252(u8"Impossible d'écrire sur le disque.");
        return false;
    }

    // Step 2: the Paginote questionnaires of one pattern.
    bool paginote(const std::string& motif)
    {
        Traites traites;
        for (const std::string& nom : fichiersdumotif(motif)) {
            traites.noter(nom, convertir(nom));
            if (!soulager())
                return arreter();
        }
        return terminer(motif, traites);
    }

    Issue convertir(const std::string& nom)
    {
        const auto octets = fichiers::lire(chemin(nom), maxpaginote);
        if (!octets || octets->size() > maxpaginote)
            return Issue::rejete;
        const LecturePaginote lecture = lirepaginote(*octets, codepaginote(nom));
        if (lecture.issue == LecturePaginote::Issue::rejetee)
            return Issue::rejete;
        if (lecture.issue == LecturePaginote::Issue::ignoree)
            return Issue::nonimporte;

        const std::string code = lecture.fiche.substr(0, taillecode);
        const BanqueImport::Place place = banque_.placer(code);
        if (place.numero < 0) {
            bilan_.banquepleine = true;
            return Issue::nonimporte;
        }
        if (!place.existant)
            banque_.ecrireindex(place.numero, code);
        banque_.ecrirequestion(place.numero, lecture.fiche);
        if (++bilan_.convertis >= 2)
            progression_(" " + std::to_string(bilan_.convertis) + cp1252(u8" fichiers ont été convertis."));
        return Issue::importe;
    }

    // Step 3: the titles of the supplied list, for the questionnaires that came without one.
    bool titresliste()
    {
        if (bilan_.convertis == 0)
            return true;
        const auto nomliste = fichiers::trouvernom(g_.dossierlogiciel, "liste.liv");
        auto liste = nomliste ? fichiers::lire(*nomliste, maxliste * tailleliste) : std::nullopt;
        if (!liste)
            return true;
        liste->resize(std::min(liste->size(), maxliste * tailleliste));
        progression_("Recherche des titres des livres");
        std::unordered_map<std::string_view, std::size_t> titres;
        for (std::size_t debut = 0; debut + taillecode <= liste->size(); debut += taillelisteliv)
            titres.emplace(std::string_view(*liste).substr(debut, taillecode), debut);

        for (int n = 0; n < banque_.nombre(); ++n) {
            const auto trouve = titres.find(banque_.code(n));
            if (trouve == titres.end())
                continue;
            const std::string index = banque_.index(n);
            const std::string titre = ajuster(std::string_view(*liste).substr(trouve->second, taillelisteliv),
                                              taillelisteliv);
            if (index.compare(0, taillelisteliv, titre) != 0)
                banque_.ecrireindex(n, titre + index.substr(taillelisteliv));
            if (banque_.lirequestion(n, taillelisteliv) != titre)
                banque_.ecrirequestion(n, titre);
        }
        return true;
    }

    // Step 4: titles, readers and points of the Paginote book lists, for the books of the bank.
    bool listespaginote()
    {
        const std::string motif = "livres.*";
        const auto noms = fichiersdumotif(motif);
        if (noms.empty())
            return true;
        progression_("Recherche des titres des livres");
        Traites traites;
        for (const std::string& nom : noms)
            traites.noter(nom, lireliste(nom));
        return terminer(motif, traites);
    }

    Issue lireliste(const std::string& nom)
    {
        const auto octets = fichiers::lire(chemin(nom), maxlivretit);
        if (!octets || octets->size() > maxlivretit)
            return Issue::nonimporte;
        for (const std::string& livre : enregistrementslivretit(*octets)) {
            const int n = banque_.chercher(std::string_view(livre).substr(0, taillecode));
            if (n < 0)
                continue;
            const std::string index = indexdepuislivretit(livre);
            banque_.ecrireindex(n, index);
            banque_.ecrirequestion(n, index.substr(0, tailleentetelivretit));
        }
        return Issue::importe;
    }

    // Step 5: the extraction files of another copy of the program.
    bool extractions()
    {
        const std::string motif = "ROVIVIZA.*";
        const auto noms = fichiersdumotif(motif);
        if (noms.empty())
            return true;
        progression_(cp1252(u8"Copie des questionnaires importés"));
        Traites traites;
        for (const std::string& nom : noms) {
            traites.noter(nom, copier(nom));
            if (!soulager())
                return arreter();
        }
        return terminer(motif, traites);
    }

    Issue copier(const std::string& nom)
    {
        // An extraction file holds at most 200 questionnaires: a longer one is not read further.
        const auto octets = fichiers::lire(chemin(nom), maxextraction);
        if (!octets || octets->size() > maxextraction || !estextraction(*octets))
            return Issue::nonimporte;
        const auto fiches = fichesextraction(*octets);
        if (fiches.empty())
            return Issue::nonimporte;
        for (const std::string& fiche : fiches) {
            if (banque_.nombre() >= maxquestionnaires) {
                bilan_.banquepleine = true;
                return Issue::nonimporte;
            }
            const int n = banque_.placer(fiche.substr(0, taillecode)).numero;
            banque_.ecrireindex(n, fiche.substr(0, tailleentete));
            banque_.ecrirequestion(n, fiche);
        }
        return Issue::importe;
    }

    // The end of a pattern: once the bank is written, the imported files are deleted and the
    // others set aside and named.
    bool terminer(const std::string& motif, const Traites& traites)
    {
        if (traites.fichiers.empty())
            return true;
        // The save comes first because the files may hold the only copy of the questionnaires. If
        // it fails, all the files of the pattern stay where they are.
        if (!banque_.enregistrer())
            return arreter();
        progression_(cp1252(u8"Destruction des fichiers « ") + motif + cp1252(u8" »"));
        for (const auto& [nom, issue] : traites.fichiers) {
            if (issue == Issue::importe) {
                fichiers::supprimer(chemin(nom));
                continue;
            }
            (issue == Issue::rejete ? bilan_.rejetes : bilan_.nonimportes) += nom + "  ";
            // mettredecote stands on the left of the || so that it runs for each file; the other
            // way round, the first successful move would stop the following ones.
            bilan_.deplaces = mettredecote(nom) || bilan_.deplaces;
        }
        return true;
    }

    // Moves a file into the folder of the files not imported, under a new name when its own is
    // taken there; a file that cannot be moved stays where it is.
    bool mettredecote(const std::string& nom)
    {
        const std::string dossier = dossiernonimportes(g_);
        if (!fichiers::creerdossier(dossier.substr(0, dossier.size() - 1)))
            return false;
        const std::size_t point = nom.rfind('.');
        const std::string base = nom.substr(0, point);
        const std::string extension = point == std::string::npos ? "" : nom.substr(point);
        // For "lit.txt" the names tried are "lit.txt", "lit (2).txt" and so on up to "lit
        // (99).txt"; a name without a dot gets the number at its end. A failed rename also leads
        // to the next name.
        for (int essai = 1; essai <= maxdoublons; ++essai) {
            const std::string cible = essai == 1 ? nom : base + " (" + std::to_string(essai) + ")" + extension;
            if (!fichiers::trouvernom(dossier, cible) && fichiers::renommer(chemin(nom), dossier + cible))
                return true;
        }
        return false;
    }

    Module11& g_;
    // Held by reference, so the caller's function must outlive this object; importerquestionnaires
    // uses the object for a single call.
    const std::function<void(const std::string&)>& progression_;
    BanqueImport banque_;
    BilanImport bilan_;
    // Bare names, to be completed by chemin. The list is not updated when files are deleted or
    // moved.
    std::vector<std::string> noms_;
};

}

std::string dossiernonimportes(const Module11& g) { return g.dossierlogiciel + cp1252(u8"non importés/"); }

BilanImport importerquestionnaires(Module11& g, const std::function<void(const std::string&)>& progression)
{
    return Import(g, progression).executer();
}

std::string messageimport(const Module11& g, const BilanImport& bilan)
{
    // The text stays empty when there is nothing to report. The last two paragraphs start with a
    // line break without testing for earlier text: a moved file has already been named in a list,
    // and a full bank comes with a file not imported or a write error.
    const std::string& fl = g.finligne;
    std::string message = bilan.erreur.empty() ? "" : bilan.erreur + fl;
    if (!bilan.rejetes.empty())
        message += cp1252(u8"Les fichiers suivants ont été rejetés : ") + fl + fl + bilan.rejetes + fl;
    if (!bilan.nonimportes.empty())
        message += (message.empty() ? "" : fl) + cp1252(u8"Les fichiers suivants n'ont pas été importés : ") + fl +
                   fl + bilan.nonimportes + fl;
    if (bilan.deplaces)
        message += fl + cp1252(u8"Ces fichiers ont été placés dans le dossier « non importés » du dossier de NORVA.") +
                   fl;
    if (bilan.banquepleine)
        message += fl +
                   cp1252(u8"Comme le nombre des questionnaires dépassait le maximum permis (20 000), certains n'ont "
                          u8"pas été enregistrés.") +
                   fl + cp1252(u8"Détruire des questionnaires et recommencer l'opération.");
    return message;
}

}
