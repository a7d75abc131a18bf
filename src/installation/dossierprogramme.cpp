// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation/dossierprogramme.h"

#include "installation/fusionbanques.h"
#include "installation/fusionquestionnaires.h"
#include "livres/accesbanque.h"
#include "livres/banqueformat.h"
#include "platform/cp1252.h"
#include "platform/verrou.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <iterator>
#include <system_error>

namespace norva::installation {
namespace fs = std::filesystem;
namespace {

std::string majuscules(std::string nom)
{
    // The bytes pass as unsigned char because toupper is undefined for the negative values that
    // accented letters give where char is signed.
    std::ranges::transform(nom, nom.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return nom;
}

bool fichierquestion(const std::string& nom)
{
    // Nine characters for "QUESTION." and three digits make 12: "question.007" passes,
    // "QUESTION.7" does not.
    const std::string m = majuscules(nom);
    return m.size() == 12 && m.starts_with("QUESTION.")
           && std::all_of(m.begin() + 9, m.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool banque(const std::string& nom)
{
    const std::string m = majuscules(nom);
    return m == "LECONS.LEC" || m == "SEQUENCE.LEC" || m == majuscules(std::string(nomindex)) || fichierquestion(nom);
}

[[noreturn]] void echec(const char* quoi, const fs::path& chemin)
{
    throw fs::filesystem_error(quoi, chemin, std::make_error_code(std::errc::io_error));
}

// An absent file, or a folder of that name, gives nullopt, while an empty file gives an empty
// string. A file that cannot be read throws.
std::optional<std::string> lire(const fs::path& chemin)
{
    if (!fs::is_regular_file(chemin))
        return std::nullopt;
    std::ifstream fichier(chemin, std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    if (!fichier.is_open() || fichier.bad())
        echec("lecture", chemin);
    return octets;
}

// Names are matched without regard to letter case, as the program finds them: a school's
// "lecons.lec" is its lesson bank. A name not found is taken as delivered.
fs::path trouver(const fs::path& dossier, const std::string& nom)
{
    if (fs::is_directory(dossier))
        for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
            if (majuscules(entree.path().filename().string()) == majuscules(nom))
                return entree.path();
    return dossier / nom;
}

void ecrire(const fs::path& chemin, const std::string& octets)
{
    // An absent file never equals octets, so an empty delivered file is still created.
    if (lire(chemin) == octets)
        return;
    fs::create_directories(chemin.parent_path());
    fs::path temporaire = chemin;
    temporaire += ".nouveau";
    {
        // The flush is tested so that a full disk is noticed before the rename. The block closes
        // the stream first, as Windows refuses to rename a file held open this way.
        std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
        if (!fichier.write(octets.data(), static_cast<std::streamsize>(octets.size())) || !fichier.flush())
            echec("ecriture", temporaire);
    }
    fs::rename(temporaire, chemin);
}

FichiersQuestionnaires lirequestionnaires(const fs::path& dossier)
{
    FichiersQuestionnaires banque;
    banque.index = lire(trouver(dossier, std::string(nomindex))).value_or("");
    if (fs::is_directory(dossier))
        for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
            if (const std::string nom = entree.path().filename().string(); fichierquestion(nom))
                banque.questions[majuscules(nom)] = *lire(entree.path());
    return banque;
}

void remplacerfichiers(const fs::path& livraison, const fs::path& dossier)
{
    for (const fs::directory_entry& entree : fs::recursive_directory_iterator(livraison)) {
        const fs::path relatif = fs::relative(entree.path(), livraison);
        // Banks are left to the merges, but only at the top level: a file of the same name in a
        // subfolder is copied like the others.
        if (!entree.is_regular_file() || (relatif.parent_path().empty() && banque(relatif.string())))
            continue;
        ecrire(trouver(dossier / relatif.parent_path(), relatif.filename().string()), *lire(entree.path()));
    }
}

// False when the file could not be had: an editor on another computer sharing the folder kept it,
// and the merge is left for the next start.
bool fusionnerbanque(const fs::path& livraison, const fs::path& dossier, const std::string& nom,
                     const std::vector<Unite>& unites)
{
    const std::optional<std::string> nouvelle = lire(livraison / nom);
    if (!nouvelle)
        return true;
    const Verrou verrou = Verrou::prendre(cheminverrou(depuisutf8(dossier.string()) + "/", nom), 0, 1, attenteverrou);
    if (!verrou.tenu() && !verrou.impossible())
        return false;
    const fs::path chemin = trouver(dossier, nom);
    const std::optional<std::string> ecole = lire(chemin);
    const std::string origine = lire(dossier / nomorigine / nom).value_or("");
    ecrire(chemin, ecole ? fusionner(origine, *ecole, *nouvelle, unites) : *nouvelle);
    return true;
}

// False when the bank could not be had: another computer sharing the folder kept it, and the
// merge is left for the next start.
bool fusionnerlivres(const fs::path& livraison, const fs::path& dossier)
{
    const FichiersQuestionnaires nouvelle = lirequestionnaires(livraison);
    if (nouvelle.index.empty())
        return true;
    Module11 g;
    g.dossierlogiciel = depuisutf8(dossier.string()) + "/";
    const AccesBanque acces(g, AccesBanque::Mode::ecriture);
    if (!acces.tenu())
        return false;
    const bool indexecole = fs::exists(trouver(dossier, std::string(nomindex)));
    const FichiersQuestionnaires origine = indexecole ? lirequestionnaires(dossier / nomorigine) : FichiersQuestionnaires{};
    // Delivered as last time: the merge would change nothing, and a large bank is not read.
    if (indexecole && origine == nouvelle)
        return true;
    const FichiersQuestionnaires ecole = lirequestionnaires(dossier);
    const FichiersQuestionnaires resultat = fusionnerquestionnaires(origine, ecole, nouvelle);
    ecrire(trouver(dossier, std::string(nomindex)), resultat.index);
    for (const auto& [nom, octets] : resultat.questions)
        ecrire(trouver(dossier, nom), octets);
    return true;
}

// The record of what was delivered, written once the banks are merged: a merge cut short is
// done again at the next start from the same record.
void garderorigine(const fs::path& livraison, const fs::path& dossier)
{
    const fs::path origine = dossier / nomorigine;
    fs::create_directories(origine);
    // A bank no longer delivered must leave the record, or a stale questionnaire file would keep
    // origine and nouvelle unequal and force a full merge each time.
    for (const fs::directory_entry& entree : fs::directory_iterator(origine))
        if (!fs::exists(livraison / entree.path().filename()))
            fs::remove(entree.path());
    for (const fs::directory_entry& entree : fs::directory_iterator(livraison))
        if (const std::string nom = entree.path().filename().string(); entree.is_regular_file() && banque(nom))
            ecrire(origine / nom, *lire(entree.path()));
}

}

void preparerdossier(const fs::path& livraison, const fs::path& dossier)
{
    fs::create_directories(dossier);
    remplacerfichiers(livraison, dossier);
    // Each merge is done again at the next start while one of them could not be made.
    const bool lecons = fusionnerbanque(livraison, dossier, "LECONS.LEC", uniteslecons());
    const bool sequences = fusionnerbanque(livraison, dossier, "SEQUENCE.LEC", unitessequences());
    if (fusionnerlivres(livraison, dossier) && lecons && sequences)
        garderorigine(livraison, dossier);
}

}
