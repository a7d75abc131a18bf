// SPDX-License-Identifier: GPL-3.0-or-later
// A power cut at any moment while the program saves a file leaves that file, once the program
// starts again, either as it was or as it was being written, and once the save has returned,
// exactly as the program left it. Each writer below is recorded through the platform's disk
// calls, and every state a cut could leave between two of them is rebuilt and read back.
#include "core/module11.h"
#include "core/motpasse.h"
#include "core/parametres.h"
#include "learner/banquelecons.h"
#include "learner/fichiereleve.h"
#include "learner/sequences.h"
#include "livres/accesbanque.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/fichiers.h"

#include "support/coupurecourant.h"
#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>

namespace norva {
namespace {

namespace fs = std::filesystem;
using tests::CoupureCourant;
using tests::Dossier;

// Every file under the folder, as the replay names them.
Dossier contenu(const std::string& racine)
{
    // Keys are paths relative to the root, so the contents of two different temporary folders can
    // be compared directly. Only regular files are listed: an empty folder leaves no trace.
    Dossier dossier;
    for (const auto& entree : fs::recursive_directory_iterator(racine))
        if (entree.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, since the comparison is exact.
            std::ifstream fichier(entree.path(), std::ios::binary);
            dossier[fs::relative(entree.path(), racine).string()] = {std::istreambuf_iterator<char>(fichier),
                                                                    std::istreambuf_iterator<char>()};
        }
    return dossier;
}

// Parent folders are made first because a name may hold one, as NORV#00/MARTIN.LEA does. Nothing
// is removed from the target, so it must start empty.
void recreer(const tests::DossierTemp& cible, const Dossier& dossier)
{
    for (const auto& [nom, octets] : dossier) {
        fs::create_directories(fs::path(cible.chemin(nom)).parent_path());
        cible.ecrire(nom, octets);
    }
}

// The files a writer must keep whole: absent ones count as such.
using Fichiers = std::map<std::string, std::optional<std::string>>;

// Narrows a folder to the files being checked, so journals or temporary files beside them do not
// count. A missing file becomes nullopt, which differs from an empty one.
Fichiers garder(const Dossier& dossier, const std::vector<std::string>& noms)
{
    Fichiers fichiers;
    for (const std::string& nom : noms) {
        const auto it = dossier.find(nom);
        fichiers[nom] = it == dossier.end() ? std::nullopt : std::optional(it->second);
    }
    return fichiers;
}

// Puts the mark in the title and in every slot, so a card half v1 and half v2 equals neither
// version.
std::string questionnaire(int n, const std::string& marque)
{
    std::string fiche = enregistrementindex("Q" + std::to_string(n), "Titre " + marque, 1, 2);
    // The card is padded to its full fixed size before the slots are filled in.
    fiche.resize(taillefiche, ' ');
    for (int k = 1; k <= nbslots; ++k)
        placeritem(fiche, k, marque + " question " + std::to_string(k) + " ?\\" + marque + "\\b\\c");
    return fiche;
}

// The writer takes the card and its number from g, so both are set before the call.
void stocker(Module11& g, int n, const std::string& marque)
{
    g.numquestionnaire = n;
    g.fichequestionnaire = questionnaire(n, marque);
    ecrirequestionnaire(g);
}

// Relative to the program folder, and spelled as contenu lists it, since garder looks it up by
// that name.
const std::string eleve = "NORV#00/MARTIN.LEA";

// Only the state of lesson 3 differs between two calls; the name stays the same, so the same file
// is rewritten.
void ecrireeleve(Module11& g, char etat)
{
    g.prenomeleve = "LEA";
    g.nomeleve = "MARTIN";
    g.etatlecons[3] = etat;
    ecrirefiche(g, g.dossierlogiciel + eleve, nullptr);
}

// Position and sizes are the same at every call, so a second call replaces the first one's words
// in place. Words are numbered from 1.
void ecrireitems(Module11& g, const std::string& marque)
{
    g.nbitems = 5;
    g.largeuritem = 40;
    g.positionlecon = 201;
    for (int i = 1; i <= g.nbitems; ++i)
        g.itemslecon[static_cast<std::size_t>(i)] = marque + " mot " + std::to_string(i);
    ecrirelecon(g);
}

// The titles are read first and handed back to the writer, which changes sequence n with them at
// hand.
void ecrireune(Module11& g, int n, const std::string& titre, const std::string& lecons)
{
    std::string titres = liresequence(g, 1, 1000);
    ecriresequence(g, n, titres, titre, lecons);
}

// One row of the table: a starting state, the change that is recorded, and the files that must
// survive it. Both functions receive the same Module11, so what the first sets in it is still
// there for the second.
struct Ecrivain {
    const char* nom;
    // Leaves the folder as it is before the change (through the program's own writers).
    std::function<void(Module11&)> avant;
    // Must alter at least one of the listed files, or the test stops before the replay.
    std::function<void(Module11&)> changer;
    std::vector<std::string> fichiers;
    // A journal left behind is finished by the bank's next reader.
    bool banque = false;
};

// Lets the test library print a row by its name.
std::ostream& operator<<(std::ostream& flux, const Ecrivain& e) { return flux << e.nom; }

// Defined above the table, as eleve is, because the rows copy it while the table is being built.
// QUESTION.001 may be absent in a row, which counts as a state of its own.
const std::vector<std::string> banque{"index.liv", "QUESTION.000", "QUESTION.001"};

const Ecrivain ecrivains[] = {
    {"BankReplacesAQuestionnaire",
     [](Module11& g) {
         // Cards 0 and 2 surround the one replaced, and whole files are compared, so damage to a
         // neighbour shows too.
         for (int n = 0; n < 3; ++n)
             stocker(g, n, "v1");
     },
     [](Module11& g) { stocker(g, 1, "v2"); }, banque, true},
    {"BankAddsAQuestionnairePastTheEnd", [](Module11& g) { stocker(g, 0, "v1"); },
     [](Module11& g) { stocker(g, 3, "v2"); }, banque, true},
    {"BankStartsAQuestionnaireFile", [](Module11& g) { stocker(g, 0, "v1"); },
     [](Module11& g) { stocker(g, fichesparfichier, "v2"); }, banque, true},
    {"BankFreesAQuestionnaire",
     [](Module11& g) {
         for (int n = 0; n < 2; ++n)
             stocker(g, n, "v1");
     },
     [](Module11& g) { libererquestionnaire(g, 0); }, banque, true},
    {"LearnerFileRewritten",
     [](Module11& g) {
         // The learners' folder is made here, outside the recording, so that only the writing of
         // the file is replayed.
         fichiers::creerdossier(g.dossierlogiciel + "NORV#00");
         ecrireeleve(g, 'a');
     },
     [](Module11& g) { ecrireeleve(g, 'b'); }, {eleve}},
    {"LearnerFileCreated", [](Module11& g) { fichiers::creerdossier(g.dossierlogiciel + "NORV#00"); },
     [](Module11& g) { ecrireeleve(g, 'b'); }, {eleve}},
    {"ParameterFile",
     [](Module11& g) {
         g.criterelivre = 15;
         ecrireparametres(g, g.dossierlogiciel + "defaut");
     },
     [](Module11& g) {
         g.criterelivre = 20;
         ecrireparametres(g, g.dossierlogiciel + "defaut");
     },
     {"defaut"}},
    {"ParameterBackup",
     [](Module11& g) { ecrireparametres(g, g.dossierlogiciel + "defaut1"); },
     [](Module11& g) {
         g.criterereussite = 60;
         ecrireparametres(g, g.dossierlogiciel + "defaut1");
     },
     {"defaut1"}},
    {"PasswordFile",
     [](Module11& g) {
         // This path stays in g and serves the recorded change as well.
         g.fichiermotpasse = g.dossierlogiciel + "motpasse";
         ecrirepasse(g, std::string(15, '0'), "ANCIEN", "GESTION");
     },
     [](Module11& g) { ecrirepasse(g, std::string(15, '1'), "NOUVEAU", "GESTION"); }, {"motpasse"}},
    {"LessonBank",
     [](Module11& g) {
         // The file already exists, full of blanks, so both lesson writes go into a file of
         // ordinary length instead of creating one.
         fichiers::ecrireatomique(g.dossierlogiciel + "LECONS.LEC", std::string(2000, ' '));
         ecrireitems(g, "v1");
     },
     [](Module11& g) { ecrireitems(g, "v2"); }, {"LECONS.LEC"}},
    {"SequenceFile",
     [](Module11& g) {
         fichiers::ecrireatomique(g.dossierlogiciel + "SEQUENCE.LEC", std::string(26600, ' '));
         ecrireune(g, 2, "Ancien titre", "A1 B2");
     },
     [](Module11& g) { ecrireune(g, 2, "Nouveau titre", "C3 D4 E5"); }, {"SEQUENCE.LEC"}},
};

class CoupureCourantEcrivain : public testing::TestWithParam<Ecrivain> {};

TEST_P(CoupureCourantEcrivain, EveryStateAPowerCutLeavesComesBackWholeOldOrNew)
{
    const Ecrivain& ecrivain = GetParam();
    tests::DossierTemp d;
    Module11 g;
    // Writers append file names straight to this path, so it has to end with a separator.
    g.dossierlogiciel = d.chemin();
    ecrivain.avant(g);
    ASSERT_EQ(g.codeerreur, 0);
    const Fichiers avant = garder(contenu(d.chemin()), ecrivain.fichiers);

    // Recording starts after the preparation and stops before the folder is read, so only the
    // change itself is cut.
    CoupureCourant coupure(d.chemin());
    ecrivain.changer(g);
    coupure.arreter();
    ASSERT_EQ(g.codeerreur, 0);
    const Dossier laisse = contenu(d.chemin());
    const Fichiers apres = garder(laisse, ecrivain.fichiers);
    // If the change did nothing, every replayed state would match and the test would prove
    // nothing.
    ASSERT_NE(avant, apres);

    int abimes = 0;
    const std::size_t etats = coupure.rejouer([&](const CoupureCourant::Etat& etat) {
        // Reports at most four damaged states; the remaining ones are then passed over.
        if (abimes > 3)
            return;
        // A fresh folder for each state keeps the recovery of one from touching the next.
        tests::DossierTemp reprise;
        recreer(reprise, etat.dossier);
        // Opening the bank for reading finishes any journal the cut left, so this must come before
        // the files are compared; otherwise a half-applied change would be taken for damage.
        if (ecrivain.banque) {
            Module11 lecteur;
            lecteur.dossierlogiciel = reprise.chemin();
            EXPECT_TRUE(AccesBanque(lecteur, AccesBanque::Mode::lecture).tenu()) << etat.moment;
        }
        const Fichiers lus = garder(contenu(reprise.chemin()), ecrivain.fichiers);
        // After the save has returned, the old version is no longer accepted: the folder as the
        // cut left it, before any recovery, must equal the final one, extra files included.
        // Earlier, the listed files must be all old or all new together, so a new index.liv beside
        // an old QUESTION.000 fails when the change touched both.
        if (etat.fini) {
            if (etat.dossier != laisse) {
                ++abimes;
                ADD_FAILURE() << "once the save returned, the cut changed the folder: " << etat.moment;
            }
        } else if (lus != avant && lus != apres) {
            ++abimes;
            ADD_FAILURE() << "neither old nor new: " << etat.moment;
        }
    });
    EXPECT_EQ(abimes, 0);
    std::cout << ecrivain.nom << ": " << coupure.appels() << " disk calls, " << etats
              << " power-cut states replayed, " << (abimes == 0 ? "all whole" : "some torn") << "\n";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
std::string nomecrivain(const testing::TestParamInfo<Ecrivain>& info) { return info.param.nom; }

INSTANTIATE_TEST_SUITE_P(Ecrivains, CoupureCourantEcrivain, testing::ValuesIn(ecrivains), nomecrivain);

}
}
