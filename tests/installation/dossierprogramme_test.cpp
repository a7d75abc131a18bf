// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation/dossierprogramme.h"

#include "core/module11.h"
#include "support/dossiertemp.h"
#include "learner/banquelecons.h"
#include "livres/banqueformat.h"
#include "platform/cp1252.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <filesystem>

namespace norva::installation {
namespace {
namespace fs = std::filesystem;

// Where lesson n of an activity (0 = A) lies in LECONS.LEC, offset from 0, and its length.
std::pair<long, long> placelecon(int activite, int n)
{
    // The place comes from the program's own placerlecon, so the tests follow its layout.
    // positionlecon counts from 1, hence the minus one, and the length is the number of items
    // times their width.
    Module11 g;
    g.activite = activite;
    g.numlecon = n;
    placerlecon(g, false);
    return {g.positionlecon - 1, static_cast<long>(g.nbitems) * g.largeuritem};
}

// Three deliveries of the program and a school's folder, with helpers to read and change the
// banks of each.
class MiseAJour : public ::testing::Test {
protected:
    // Makes three identical deliveries from the folder named by NORVA_DATA. Tests then change v2
    // or v3 to make a newer version. The school's folder is not made here: it appears with the
    // first call of preparer, or by a plain copy where a test needs a folder without a record.
    void SetUp() override
    {
        for (const char* version : {"v1", "v2", "v3"})
            fs::copy(qEnvironmentVariable("NORVA_DATA").toStdString(), d.chemin(version), fs::copy_options::recursive);
    }

    std::string dossier() const { return d.chemin("Norva"); }
    // Runs the code under test: the delivery comes first, the school's folder second.
    void preparer(const char* version) { preparerdossier(d.chemin(version), dossier()); }

    // ou is a folder inside the temporary one, such as "Norva" or "v2", so one helper reads the
    // school's bank and the delivered ones.
    std::string lecon(const std::string& ou, int activite, int n) const
    {
        const auto [debut, longueur] = placelecon(activite, n);
        return d.lire(ou + "/LECONS.LEC").substr(debut, longueur);
    }
    // The text is fitted to the exact length of the lesson's place; a shorter or longer one would
    // move all the lessons behind it.
    void ecrirelecon(const std::string& ou, int activite, int n, const std::string& texte)
    {
        const auto [debut, longueur] = placelecon(activite, n);
        std::string banque = d.lire(ou + "/LECONS.LEC");
        banque.replace(debut, longueur, ajuster(texte, longueur));
        d.ecrire(ou + "/LECONS.LEC", banque);
    }
    // Sequence n: its title and its record.
    std::string sequence(const std::string& ou, int n) const
    {
        const std::string fichier = d.lire(ou + "/SEQUENCE.LEC");
        // Titles are 25 bytes each from offset 0 and records 800 bytes each from offset 1000. For
        // sequence 3 these are offsets 50 and 2600.
        return fichier.substr(25 * (n - 1), 25) + fichier.substr(800 * n + 200, 800);
    }
    // Both parts are fitted to their slots, so the file keeps its length and the neighbouring
    // sequences stay in place.
    void ecriresequence(const std::string& ou, int n, const std::string& titre, const std::string& lecons)
    {
        std::string fichier = d.lire(ou + "/SEQUENCE.LEC");
        fichier.replace(25 * (n - 1), 25, ajuster(titre, 25));
        fichier.replace(800 * n + 200, 800, ajuster(lecons, 800));
        d.ecrire(ou + "/SEQUENCE.LEC", fichier);
    }
    // The first item of questionnaire n (QUESTION.000) and its readers in index.liv.
    std::string question(const std::string& ou, int n) const
    {
        // The offset is right for the numbers held in QUESTION.000 alone; a later file starts
        // again at its own first record.
        return itemfiche(d.lire(ou + "/QUESTION.000").substr(n * taillefiche, taillefiche), 1);
    }
    // Replaces item 1 inside the existing record and writes the record back, so its index part and
    // its other items stay as they were.
    void ecrirequestion(const std::string& ou, int n, const std::string& item)
    {
        std::string fichier = d.lire(ou + "/QUESTION.000");
        std::string texte = fichier.substr(n * taillefiche, taillefiche);
        placeritem(texte, 1, item);
        fichier.replace(n * taillefiche, taillefiche, texte);
        d.ecrire(ou + "/QUESTION.000", fichier);
    }
    Entete entete(const std::string& ou, int n) const
    {
        return lireentete(d.lire(ou + "/index.liv").substr(n * tailleindex, tailleindex));
    }

    tests::DossierTemp d;
};

// The first start must copy each delivered file unchanged and keep a second copy of the banks in
// .livraison. Later updates compare with that copy to tell the school's changes from the delivered
// text.
TEST_F(MiseAJour, LePremierDemarrageFaitLeDossierDesFichiersLivres)
{
    preparer("v1");
    for (const auto& entree : fs::directory_iterator(d.chemin("v1"))) {
        const std::string nom = entree.path().filename().string();
        EXPECT_EQ(d.lire("Norva/" + nom), d.lire("v1/" + nom)) << nom;
    }
    EXPECT_EQ(d.lire("Norva/.livraison/LECONS.LEC"), d.lire("v1/LECONS.LEC"));
    EXPECT_EQ(d.lire("Norva/.livraison/index.liv"), d.lire("v1/index.liv"));
    EXPECT_FALSE(d.existe("Norva/.livraison/titre.wmf")) << "only the banks are kept as delivered";
}

TEST_F(MiseAJour, UneNouvelleVersionArriveSansPerdreLeTravailDeLEcole)
{
    // Follows one folder through three versions. A unit the school changed stays, a unit it left
    // alone takes the new text, and files that are not merged are replaced or added whole.
    preparer("v1");
    // The school: a teacher's lesson A 2 and sequence 3 and a questionnaire; learners' results.
    ecrirelecon("Norva", 0, 2, "notre lecon");
    // The literal is split because B is a hexadecimal digit: written in one piece, \x65B would be
    // read as a single escape.
    ecriresequence("Norva", 3, cp1252(u8"Séquence de la classe"), "A\x65" "B\x66");
    // The backslashes part the question from its three answers.
    ecrirequestion("Norva", 1, "Notre question\\oui\\non\\bof");
    std::string index = d.lire("Norva/index.liv");
    // These are the readers and points of book 0, whose record starts the file. The two fields
    // fill exactly the 5 bytes replaced; another length would shift the rest of the index.
    index.replace(debutlecteurs, 5, ecrirelecteurs(4) + ecrirepoints(17));
    d.ecrire("Norva/index.liv", index);
    // The learner's folder and the two files after it stand for the school's own data, which an
    // update must leave byte for byte.
    fs::create_directories(d.chemin("Norva/NORV#07"));
    d.ecrire("Norva/NORV#07/DUPONT MARIE", "les résultats de Marie");
    d.ecrire("Norva/defaut", "parametres");
    d.ecrire("Norva/motpasse", "secret");

    // Version 2 changes lessons A 1 and A 2, D 12 (also E 17), sequences 3 and 4, both
    // questionnaires, the pictures and title list, and brings a guide and a new book.
    ecrirelecon("v2", 0, 1, "nouvelle A1");
    ecrirelecon("v2", 0, 2, "nouvelle A2");
    ecrirelecon("v2", 3, 12, "nouvelle D12");
    ecriresequence("v2", 3, "Nouvelle 3", "C\x65");
    ecriresequence("v2", 4, "Nouvelle 4", "C\x66");
    ecrirequestion("v2", 0, "Nouvelle question 0\\a\\b\\c");
    ecrirequestion("v2", 1, "Nouvelle question 1\\a\\b\\c");
    d.ecrire("v2/liste.liv", "nouvelle liste");
    d.ecrire("v2/titre.wmf", "nouveau titre");
    d.ecrire("v2/Norva.txx", "Le guide");
    std::string index2 = d.lire("v2/index.liv");
    const std::string fiche2 = enregistrementindex("NOUVEAU", "Un nouveau livre", 3, 6);
    index2 += fiche2;
    d.ecrire("v2/index.liv", index2);
    // The new record is the last one, so its number is the count of records less one.
    const int nouveau = static_cast<int>(index2.size() / tailleindex) - 1;
    std::string question2 = d.lire("v2/QUESTION.000");
    // Pads or cuts the file to end just before the new number, so that the record appended next
    // lands at its own place.
    question2.resize(nouveau * taillefiche, ' ');
    // A record in QUESTION.000 opens with the book's index record; the rest comes from an empty
    // one.
    question2 += fiche2 + fichevide().substr(tailleindex);
    d.ecrire("v2/QUESTION.000", question2);
    ecrirequestion("v2", nouveau, "Qui est nouveau ?\\moi\\toi\\lui");

    preparer("v2");
    EXPECT_EQ(lecon("Norva", 0, 1), lecon("v2", 0, 1));
    EXPECT_EQ(lecon("Norva", 0, 2), ajuster("notre lecon", 100));
    // Nothing was written through activity 4. Lesson 17 there shares its bytes with D 12, so the
    // change must show through both.
    EXPECT_EQ(lecon("Norva", 4, 17), lecon("v2", 4, 17));
    // Neither side changed this lesson, so it must simply come through intact.
    EXPECT_EQ(lecon("Norva", 1, 5), lecon("v2", 1, 5));
    // The accented title takes 21 bytes in Windows-1252, one for each character.
    EXPECT_EQ(sequence("Norva", 3).substr(0, 21), cp1252(u8"Séquence de la classe"));
    EXPECT_EQ(sequence("Norva", 4), sequence("v2", 4));
    // Book 0 shows both halves of the rule: the question comes from version 2 while the reader
    // count of 4 is the school's.
    EXPECT_EQ(question("Norva", 0), question("v2", 0));
    EXPECT_EQ(entete("Norva", 0).lecteurs, 4) << "the learners' readers stay";
    EXPECT_EQ(question("Norva", 1).substr(0, 14), "Notre question");
    EXPECT_EQ(question("Norva", nouveau), question("v2", nouveau));
    EXPECT_EQ(entete("Norva", nouveau).code, "NOUVEAU");
    for (const char* livre : {"liste.liv", "titre.wmf", "Norva.txx", "DESSINS.LEC"})
        EXPECT_EQ(d.lire(std::string("Norva/") + livre), d.lire(std::string("v2/") + livre)) << livre;
    EXPECT_EQ(d.lire("Norva/NORV#07/DUPONT MARIE"), "les résultats de Marie");
    EXPECT_EQ(d.lire("Norva/defaut"), "parametres");
    EXPECT_EQ(d.lire("Norva/motpasse"), "secret");

    // Version 3 changes A 1, A 2 and sequence 4 again: the school's lesson still stays.
    fs::remove_all(d.chemin("v3"));
    // Version 3 is built on version 2, so it also holds the earlier changes and the new book.
    fs::copy(d.chemin("v2"), d.chemin("v3"), fs::copy_options::recursive);
    ecrirelecon("v3", 0, 1, "troisieme A1");
    ecrirelecon("v3", 0, 2, "troisieme A2");
    ecriresequence("v3", 4, "Troisieme 4", "C\x67");
    preparer("v3");
    EXPECT_EQ(lecon("Norva", 0, 1), lecon("v3", 0, 1));
    EXPECT_EQ(lecon("Norva", 0, 2).substr(0, 11), "notre lecon");
    // This holds only if the second update also renewed the copy in .livraison. Against version
    // 1's copy, the sequence 4 taken from version 2 would look like the school's own change and
    // would stay.
    EXPECT_EQ(sequence("Norva", 4), sequence("v3", 4));
    EXPECT_EQ(sequence("Norva", 3).substr(0, 21), cp1252(u8"Séquence de la classe"));
}

// Each bank is merged by its own units: in SEQUENCE.LEC a sequence's title slot with its record,
// so that a title the school changed keeps its sequence and leaves its neighbours to the new
// version, at the first, a middle and the last sequence.
TEST_F(MiseAJour, UnTitreDeSequenceChangeParLEcoleGardeSaSequenceEtSeulementElle)
{
    // Each sequence gets its own title and its own last byte, 101 to 132, so a record taken from
    // the wrong sequence is noticed.
    for (int n = 1; n <= 32; ++n)
        ecriresequence("v2", n, "Nouvelle " + std::to_string(n), std::string("C") + static_cast<char>(100 + n));
    for (const int changee : {1, 17, 32}) {
        SCOPED_TRACE(changee);
        // Each round starts again from version 1, so the title changed in one round cannot count
        // in the next.
        fs::remove_all(dossier());
        preparer("v1");
        std::string fichier = d.lire("Norva/SEQUENCE.LEC");
        fichier.replace(25 * (changee - 1), 25, ajuster("Notre titre", 25));
        d.ecrire("Norva/SEQUENCE.LEC", fichier);
        // Read before the update, this holds the school's title together with the delivered
        // lessons, and both must stay.
        const std::string ecole = sequence("Norva", changee);
        preparer("v2");
        for (int n = 1; n <= 32; ++n)
            EXPECT_EQ(sequence("Norva", n), n == changee ? ecole : sequence("v2", n)) << "sequence " << n;
    }
}

// A folder an older launcher filled without keeping what it was made from: nothing of the
// school's is lost, and from then on new versions reach what the school left alone.
TEST_F(MiseAJour, UnDossierSansTraceDeSaLivraisonNePerdRien)
{
    // The plain copy makes the folder without .livraison, so the update has nothing to compare it
    // with.
    fs::copy(d.chemin("v1"), dossier());
    ecrirelecon("Norva", 0, 2, "notre lecon");
    ecrirelecon("v2", 0, 2, "nouvelle A2");
    ecrirelecon("v2", 0, 3, "nouvelle A3");
    preparer("v2");
    EXPECT_EQ(lecon("Norva", 0, 2).substr(0, 11), "notre lecon");
    EXPECT_EQ(lecon("Norva", 0, 3), lecon("v1", 0, 3)) << "without a record, a differing lesson may be the school's";

    // The update to v2 left a record behind. The folder's A 4 is equal to that record, so it
    // counts as untouched and takes the new text, while A 2 differs from it and stays.
    ecrirelecon("v3", 0, 4, "troisieme A4");
    preparer("v3");
    EXPECT_EQ(lecon("Norva", 0, 4), lecon("v3", 0, 4));
    EXPECT_EQ(lecon("Norva", 0, 2).substr(0, 11), "notre lecon");
}

TEST_F(MiseAJour, LaMemeVersionNeReecritRien)
{
    preparer("v1");
    // The write times are compared because equal contents would not reveal that a file had been
    // written again.
    const auto avant = fs::last_write_time(d.chemin("Norva/LECONS.LEC"));
    const auto avantindex = fs::last_write_time(d.chemin("Norva/index.liv"));
    preparer("v1");
    EXPECT_EQ(fs::last_write_time(d.chemin("Norva/LECONS.LEC")), avant);
    EXPECT_EQ(fs::last_write_time(d.chemin("Norva/index.liv")), avantindex);
}

TEST_F(MiseAJour, UneBanqueNommeeEnMinusculesEstCelleQuiEstMiseAJour)
{
    preparer("v1");
    ecrirelecon("Norva", 0, 2, "notre lecon");
    // The update must find the bank under its lower-case name. A second LECONS.LEC beside it would
    // leave the school's work in a file that is no longer updated.
    fs::rename(d.chemin("Norva/LECONS.LEC"), d.chemin("Norva/lecons.lec"));
    ecrirelecon("v2", 0, 1, "nouvelle A1");
    preparer("v2");
    EXPECT_FALSE(d.existe("Norva/LECONS.LEC"));
    // The bank is read directly because the lecon helper opens it by its upper-case name.
    std::string banque = d.lire("Norva/lecons.lec");
    EXPECT_EQ(banque.substr(placelecon(0, 1).first, 11), "nouvelle A1");
    EXPECT_EQ(banque.substr(placelecon(0, 2).first, 11), "notre lecon");
}

TEST_F(MiseAJour, UneBanqueEffaceeEstLivreeEntiere)
{
    preparer("v1");
    // A deleted bank is not kept deleted like a change of the school. It returns whole, even
    // though the version is the same and .livraison still holds its copy.
    fs::remove(d.chemin("Norva/LECONS.LEC"));
    fs::remove(d.chemin("Norva/index.liv"));
    preparer("v1");
    EXPECT_EQ(d.lire("Norva/LECONS.LEC"), d.lire("v1/LECONS.LEC"));
    EXPECT_EQ(d.lire("Norva/index.liv"), d.lire("v1/index.liv"));
}

TEST_F(MiseAJour, UnDossierImpossibleAFaireEstSignale)
{
    // The parent of the wanted folder is an ordinary file, so the folder cannot be created and the
    // error must reach the caller.
    d.ecrire("fichier", "pas un dossier");
    EXPECT_THROW(preparerdossier(d.chemin("v1"), d.chemin("fichier/Norva")), fs::filesystem_error);
}

}
}
