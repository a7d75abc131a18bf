// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banquesource.h"

#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"
#include "livres/listelivres.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/texte.h"
#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva {
namespace {

const std::string entete = "Code : LOUP\nTitre : Le Petit Chaperon rouge\nNiveaux : 1 à 3\n";

std::string question(int n) { return "Question : Question " + std::to_string(n) + " ?\n+ oui\n- non\n- peut-être\n"; }

// Three questions is the lowest count accepted, so a refused source built on this fails for the
// defect it was given and not for its number of questions.
std::string troisquestions() { return question(1) + question(2) + question(3); }

// Covers the freedoms the format gives the writer: a byte order mark, comment lines, mixed CRLF
// and LF endings, blank lines, spaces around the text, and a sign with no space after it.
TEST(SourceLivre, LectureDUnQuestionnaire)
{
    const LectureSource lecture = lirelivresource("\xEF\xBB\xBF# Un commentaire\r\n" + entete +
                                                      "\n  Question :  Que porte-t-elle ?  \r\n"
                                                      "- Un panier de pommes\n"
                                                      "+ Une galette et un petit pot de beurre\n"
                                                      "# entre deux réponses\n"
                                                      "-Une soupe\n"
                                                      "- Un gâteau\n" +
                                                      question(2) + question(3),
                                                  "chaperon.txt");
    ASSERT_EQ(lecture.erreur, "");
    const LivreSource& livre = lecture.livre;
    EXPECT_EQ(livre.code, "LOUP");
    EXPECT_EQ(livre.titre, "Le Petit Chaperon rouge");
    EXPECT_EQ(livre.niveaubas, 1);
    EXPECT_EQ(livre.niveauhaut, 3);
    ASSERT_EQ(livre.items.size(), 3u);
    // The right answer comes second in the source but first in the item, right after the question;
    // the wrong ones keep their order. The source is UTF-8 and the item Windows-1252, hence the
    // conversion of the expected text.
    EXPECT_EQ(livre.items[0], cp1252(u8"Que porte-t-elle ?\\Une galette et un petit pot de beurre\\Un panier de pommes"
                                     u8"\\Une soupe\\Un gâteau"));
    EXPECT_EQ(livre.items[2], cp1252(u8"Question 3 ?\\oui\\non\\peut-être"));

    const std::string fiche = fichelivre(livre);
    // The size does not depend on the number of questions. With a fixed size, a record's place in
    // a QUESTION file is a multiplication.
    ASSERT_EQ(fiche.size(), 7160u);
    // A record opens with the same 60 bytes as its entry in the index, so the two can be compared
    // directly.
    EXPECT_EQ(fiche.substr(0, 60), enregistrementindex("LOUP", "Le Petit Chaperon rouge", 1, 3));
    // itemfiche counts from 1 while livre.items counts from 0: item 2 of the record is items[1].
    EXPECT_EQ(sansespaces(itemfiche(fiche, 2)), cp1252(u8"Question 2 ?\\oui\\non\\peut-être"));
    // The place of a question that does not exist is filled with spaces, not NUL bytes.
    EXPECT_EQ(itemfiche(fiche, 4), std::string(350, ' '));
}

TEST(SourceLivre, SourcesRefusees)
{
    struct Cas {
        const char* nom;
        std::string source;
        const char* erreur;
    };
    // Used twice in one question: 300 characters stay under the limit of 350, but the two answers
    // together pass it. The limit bears on the whole item, so the message gives the line of the
    // question.
    const std::string longue(300, 'x');
    const std::vector<Cas> cas = {
        {"code en minuscules", "Code : loup\nTitre : T\nNiveaux : 1 à 2\n" + troisquestions(),
         "f.txt, ligne 1 : le code doit avoir de 1 à 8 lettres majuscules (A à Z) ou chiffres."},
        {"code trop long", "Code : CHAPERONS\nTitre : T\nNiveaux : 1 à 2\n" + troisquestions(),
         "f.txt, ligne 1 : le code doit avoir de 1 à 8 lettres majuscules (A à Z) ou chiffres."},
        {"titre trop long", "Code : A\nTitre : " + std::string(46, 't') + "\nNiveaux : 1 à 2\n" + troisquestions(),
         "f.txt, ligne 2 : le titre a plus de 45 caractères."},
        {"niveau 13", "Code : A\nTitre : T\nNiveaux : 1 à 13\n" + troisquestions(),
         "f.txt, ligne 3 : écrire les niveaux ainsi : « Niveaux : 1 à 3 » (niveaux de 0 à 12)."},
        {"niveaux inversés", "Code : A\nTitre : T\nNiveaux : 3 à 1\n" + troisquestions(),
         "f.txt, ligne 3 : placer le plus petit des deux niveaux en premier."},
        {"niveaux sans à", "Code : A\nTitre : T\nNiveaux : 1-3\n" + troisquestions(),
         "f.txt, ligne 3 : écrire les niveaux ainsi : « Niveaux : 1 à 3 » (niveaux de 0 à 12)."},
        {"sans code", "Titre : T\nNiveaux : 1 à 2\n" + troisquestions(), "f.txt : il manque la ligne « Code : »."},
        {"deux questions", entete + question(1) + question(2), "f.txt : un questionnaire a de 3 à 20 questions."},
        {"deux bonnes réponses", entete + "Question : Q ?\n+ a\n+ b\n- c\n" + question(2) + question(3),
         "f.txt, ligne 4 : une question a exactement une bonne réponse (« + »)."},
        {"aucune bonne réponse", entete + question(1) + "Question : Q ?\n- a\n- b\n- c\n" + question(3),
         "f.txt, ligne 8 : une question a exactement une bonne réponse (« + »)."},
        {"cinq réponses", entete + "Question : Q ?\n+ a\n- b\n- c\n- d\n- e\n" + question(2) + question(3),
         "f.txt, ligne 4 : une question a 3 ou 4 réponses."},
        {"deux réponses", entete + question(1) + question(2) + "Question : Q ?\n+ a\n- b\n",
         "f.txt, ligne 12 : une question a 3 ou 4 réponses."},
        {"item trop long", entete + "Question : Q ?\n+ " + longue + "\n- " + longue + "\n- c\n" + question(2) + question(3),
         "f.txt, ligne 4 : la question et ses réponses dépassent 350 caractères."},
        {"contre-oblique", entete + "Question : Q ?\n+ a\\b\n- b\n- c\n" + question(2) + question(3),
         "f.txt, ligne 5 : la barre oblique inverse (\\) et les caractères de contrôle sont interdits."},
        {"caractère hors de l'alphabet", entete + "Question : Q → ?\n+ a\n- b\n- c\n" + question(2) + question(3),
         "f.txt, ligne 4 : un caractère n'existe pas dans l'alphabet du logiciel (Windows-1252)."},
        {"réponse avant une question", entete + "+ a\n" + troisquestions(),
         "f.txt, ligne 4 : une réponse doit suivre une ligne « Question : »."},
        {"réponse vide", entete + "Question : Q ?\n+ \n- b\n- c\n" + question(2) + question(3),
         "f.txt, ligne 5 : la réponse est vide."},
        {"en-tête après les questions", entete + troisquestions() + "Titre : Autre\n",
         "f.txt, ligne 16 : après les questions, seules les lignes « Question : », « + » et « - » sont permises."},
        {"ligne incomprise", "Auteur : Perrault\n" + entete + troisquestions(),
         "f.txt, ligne 1 : ligne incomprise : « Auteur : Perrault »."},
        {"code deux fois", entete + "Code : B\n" + troisquestions(), "f.txt, ligne 4 : le code est donné deux fois."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(lirelivresource(c.source, "f.txt").erreur, c.erreur);
    }
}

TEST(SourceLivre, VingtQuestionsAuPlus)
{
    // Tries both sides of the upper limit: 20 questions are read, and the same source with one
    // more is refused.
    std::string source = entete;
    for (int n = 1; n <= 20; ++n)
        source += question(n);
    EXPECT_EQ(lirelivresource(source, "f.txt").livre.items.size(), 20u);
    EXPECT_EQ(lirelivresource(source + question(21), "f.txt").erreur, "f.txt : un questionnaire a de 3 à 20 questions.");
}

TEST(ConstructionBanque, FichiersDeLaBanque)
{
    std::vector<LivreSource> livres;
    // One book more than a QUESTION file holds, to see the bank go on into a second file.
    for (int n = 0; n < 201; ++n) {
        LivreSource livre = lirelivresource(entete + troisquestions(), "f.txt").livre;
        // The books come from the same source, so they need distinct codes before they can share a
        // bank.
        livre.code = "L" + std::to_string(n);
        livres.push_back(livre);
    }
    const ConstructionBanque construction = construirebanque(livres);
    ASSERT_EQ(construction.erreur, "");
    const BanqueConstruite& banque = construction.banque;
    EXPECT_EQ(banque.index.size(), 201u * 60u);
    // Books 0 to 199 fill the first file with 200 * 7160 bytes, and book 200 opens the second at
    // offset 0.
    ASSERT_EQ(banque.fichiersquestion.size(), 2u);
    EXPECT_EQ(banque.fichiersquestion[0].size(), 200u * 7160u);
    EXPECT_EQ(banque.fichiersquestion[1].substr(0, 8), "L200    ");
    // An entry of the list is 53 bytes, 8 for the code and 45 for the title. Entry 1 therefore
    // starts at byte 53, in the order the books were given.
    EXPECT_EQ(banque.liste.size(), 201u * 53u);
    EXPECT_EQ(banque.liste.substr(53, 53), enregistrementliste("L1", "Le Petit Chaperon rouge"));
    EXPECT_EQ(banque.index.substr(60, 60), enregistrementindex("L1", "Le Petit Chaperon rouge", 1, 3));

    // Book 3 already has this code. The message names no source file, because construirebanque
    // receives books that have already been read.
    livres[7].code = "L3";
    EXPECT_EQ(construirebanque(livres).erreur, "le code L3 est donné à deux livres.");
}

// The starter bank shipped in data/livres, as the build writes it into the program folder.
TEST(BanqueDeDepart, QuestionnairesLivres)
{
    const std::string sources = NORVA_SOURCE_DIR "/data/livres/";
    std::vector<LivreSource> livres;
    // The order of this list becomes the numbering of the bank: the loop further down expects the
    // book at position n to be questionnaire n.
    for (const auto& nom : fichiers::lister(sources, "*.txt")) {
        SCOPED_TRACE(nom);
        const auto contenu = fichiers::lire(sources + nom);
        ASSERT_TRUE(contenu);
        LectureSource lecture = lirelivresource(*contenu, nom);
        ASSERT_EQ(lecture.erreur, "");
        // The shipped books keep to narrower limits than the reader accepts: 8 to 12 questions
        // instead of 3 to 20, and levels 1 to 6 instead of 0 to 12.
        EXPECT_GE(lecture.livre.items.size(), 8u);
        EXPECT_LE(lecture.livre.items.size(), 12u);
        EXPECT_GE(lecture.livre.niveaubas, 1);
        EXPECT_LE(lecture.livre.niveauhaut, 6);
        livres.push_back(std::move(lecture.livre));
    }
    ASSERT_GE(livres.size(), 8u);
    const ConstructionBanque construction = construirebanque(livres);
    ASSERT_EQ(construction.erreur, "");

    // The built bank is written to disk and read back through the functions that serve a bank in
    // use, so the writing and reading sides must agree on the layout.
    tests::DossierTemp dossier;
    dossier.ecrire("index.liv", construction.banque.index);
    // One QUESTION file is enough as long as there are no more than 200 books.
    dossier.ecrire("QUESTION.000", construction.banque.fichiersquestion.at(0));
    dossier.ecrire("liste.liv", construction.banque.liste);
    Module11 g;
    g.dossierlogiciel = dossier.chemin();
    const auto liste = ListeLivres::charger(dossier.chemin("liste.liv"));
    ASSERT_TRUE(liste);
    for (std::size_t n = 0; n < livres.size(); ++n) {
        SCOPED_TRACE(livres[n].code);
        // chargerindex has not been called on g yet: the lookup and the reading must work without
        // that call.
        EXPECT_EQ(chercherlivre(g, livres[n].code), static_cast<int>(n));
        const Questionnaire q = lirequestionnaire(g, static_cast<int>(n));
        EXPECT_EQ(q.titre, livres[n].titre);
        EXPECT_EQ(q.lecteurs, "0");
        // The first 8 characters of a list entry are the code; the rest is the title padded to 45.
        EXPECT_EQ(liste->chercher(livres[n].code)->substr(8), ajuster(livres[n].titre, 45));
    }
    chargerindex(g);
    EXPECT_EQ(textebanque(g), "NORVA-LIVRES  --  " + std::to_string(livres.size()) + " questionnaires");
}

}
}
