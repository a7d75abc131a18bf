// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/depart.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "livres/banquelivres.h"
#include "livres/ecrans.h"
#include "livres/echangeextraction.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "livres/lignes.h"
#include "support/ecrans.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>

namespace norva {
namespace {

using tests::lignes;

// Starts the whole program in a temporary folder holding exchange files, then checks what became
// of each file, the message box and the progress panel. The fixture makes that folder the current
// directory and switches the shared scheduler to a virtual clock; demarrer() then hooks the
// importer and the title's next screen before starting. Files must therefore be written, and the
// scripted replies set up, before demarrer() is called. The text built here is a valid
// questionnaire of three questions with three answers, the last right answer varying by file.
std::string questionnaire(const std::string& couleur)
{
    return lignes({"3,3", "Qui mange la grand-m\x8Are?", "Le chat", "Le loup*", "Le chasseur",
                   "Que porte l'enfant?", "Une galette*", "Une pomme", "Un g\x83teau",
                   "Quelle couleur?", "Bleu", couleur + "*", "Jaune"});
}

// The program started in a program folder where a teacher copied exchange files, good and bad.
class ImportAuDemarrage : public ::testing::Test {
protected:
    ImportAuDemarrage() : anciendossier_(QDir::currentPath())
    {
        const QString donnees = qEnvironmentVariable("NORVA_DATA");
        for (const char* nom : {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf", "index.liv",
                                "QUESTION.000", "liste.liv"})
            QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom)));
        dossier.ecrire("defaut", "/eleves\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
        // The folder is not passed to Programme, so the current directory is what leads it to
        // these files.
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);
    }

    // The scheduler outlives the test, so its queue is emptied and its real clock restored for the
    // next one. The current directory goes back here because the temporary folder, a member, is
    // destroyed only after this body.
    ~ImportAuDemarrage() override
    {
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        QDir::setCurrent(anciendossier_);
    }

    void demarrer()
    {
        programme = std::make_unique<Programme>(MesureEcran{9600, 7200, 15, 15});
        programme->terminer = [] {};
        // The screen that follows the title is only noted by name; no window is built for it.
        programme->enregistrerecran(tests::ecrannomme("Feuille1"), [this](Programme&, QWidget*) {
            ouverts.push_back("Feuille1");
            return nullptr;
        });
        enregistrerecranslivres(*programme);
        // Each progress line is looked at while the panel shows it.
        const auto importer = programme->importerquestionnaires;
        // The wrapper calls a copy of the importer taken beforehand. Going through the member
        // instead would make it call itself without end.
        programme->importerquestionnaires = [this, importer](Module11& g, const auto& progression) {
            return importer(g, [this, &progression](const std::string& ligne) {
                // The real progress callback runs first, so that the label read next already shows
                // this line.
                progression(ligne);
                vues.push_back(controle<QLabel>("Image1")->text());
                EXPECT_TRUE(controle<QFrame>("Forme2")->isVisible());
                if (vues.size() == 1)
                    tests::sauverecran(&programme->fenetre(), "depart-import");
            });
        };
        programme->demarrer();
    }

    template <typename T> T* controle(const char* nom) { return programme->fenetre().findChild<T*>(nom); }

    // Declared before programme, hence destroyed after it.
    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    std::vector<std::string> ouverts;
    std::vector<QString> vues;

private:
    QString anciendossier_;
};

TEST_F(ImportAuDemarrage, BonsFichiersImportesMauvaisMisDeCoteEtNommes)
{
    dossier.ecrire("NOUVEAU1.TXT", questionnaire("Rouge"));
    dossier.ecrire("NOUVEAU2.TXT", questionnaire("Vert"));
    // The blank second answer of Q2 leaves only two, so the file is rejected. PETIT.QST announces
    // 2 x 4 = 8, under 9, and is merely left unimported; the message lists the two outcomes
    // separately.
    dossier.ecrire("COURT.TXT", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a*", "", "c", "Q3", "a*", "b", "c"}));
    dossier.ecrire("PETIT.QST", lignes({"2 4", "Q1", "a*", "b", "c", "d", "Q2", "a*", "b", "c", "d"}));
    // The size is that of one full record, but a blank one lacks the mark that identifies an
    // extraction file.
    dossier.ecrire("ROVIVIZA.000", std::string(7160, ' '));

    RepondeurScripte repondeur{Reponse::ok};
    demarrer();

    Module11& g = programme->g;
    EXPECT_GE(chercherlivre(g, "NOUVEAU1"), 0);
    EXPECT_GE(chercherlivre(g, "NOUVEAU2"), 0);
    EXPECT_EQ(chercherlivre(g, "COURT"), -1);
    // Good or bad, every exchange file must leave the program folder, or the next start would meet
    // it again.
    for (const char* nom : {"NOUVEAU1.TXT", "NOUVEAU2.TXT", "COURT.TXT", "PETIT.QST", "ROVIVIZA.000"})
        EXPECT_FALSE(dossier.existe(nom)) << nom;
    for (const char* nom : {"COURT.TXT", "PETIT.QST", "ROVIVIZA.000"})
        EXPECT_TRUE(dossier.existe(std::string("non importés/") + nom)) << nom;

    // An ASSERT, since the next line indexes the first box.
    ASSERT_EQ(repondeur.boites().size(), 1u);
    const BoiteMessage& boite = repondeur.boites()[0];
    EXPECT_EQ(boite.titre, "Message");
    EXPECT_EQ(boite.boutons, Boutons::ok);
    EXPECT_EQ(boite.texte, QString::fromUtf8("Les fichiers suivants ont été rejetés : \r\n\r\nCOURT.TXT  \r\n"
                                             "\r\nLes fichiers suivants n'ont pas été importés : \r\n\r\n"
                                             "PETIT.QST  ROVIVIZA.000  \r\n"
                                             "\r\nCes fichiers ont été placés dans le dossier « non importés » du "
                                             "dossier de NORVA.\r\n"));
    EXPECT_EQ(vues, (std::vector<QString>{QString::fromUtf8(" 2 fichiers ont été convertis."),
                                          QString::fromUtf8("Destruction des fichiers « *.TXT »"),
                                          QString::fromUtf8("Destruction des fichiers « *.QST »"),
                                          "Recherche des titres des livres",
                                          QString::fromUtf8("Copie des questionnaires importés"),
                                          QString::fromUtf8("Destruction des fichiers « ROVIVIZA.* »")}));
    EXPECT_FALSE(controle<QFrame>("Forme2")->isVisible()) << "the panel goes with the message";
    EXPECT_EQ(controle<QLabel>("Etiquette5")->text(), QString::fromUtf8("Entrée de questionnaires pour NORVA-LIVRES"));

    // Two milliseconds are enough here, against more than 4000 when nothing was imported.
    Ordonnanceur::instance().avancer(2);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille1"}) << "after an import the title does not wait";
}

TEST_F(ImportAuDemarrage, SansFichierNiPanneauNiMessage)
{
    RepondeurScripte aucunmessage;
    demarrer();
    EXPECT_TRUE(vues.empty());
    EXPECT_TRUE(aucunmessage.boites().empty());
    EXPECT_FALSE(controle<QFrame>("Forme2")->isVisible());
    // The limit is tested on both sides: at 4000 ms the title is still there, at 4001 the next
    // screen opens.
    Ordonnanceur::instance().avancer(4000);
    EXPECT_TRUE(ouverts.empty()) << "the title stays four seconds";
    Ordonnanceur::instance().avancer(1);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille1"});
}

}
}
