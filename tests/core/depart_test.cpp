// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/depart.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Starts a whole Programme in a temporary folder and checks what the opening makes of the files
// found there: title, first-use notice, parameters, password, absent data files and the change of
// display mode. The fixture makes that folder current and puts the scheduler on virtual time, so a
// test moves the clock by hand. Callbacks set on the Programme record ends, display changes and
// opened screens in fixture members, which the tests then read. A file a test needs must be
// written before demarrer, since the start reads it.
const char* const fichiersdonnees[] = {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"};

// Converts a size in pixels to the twips a MesureEcran holds: 640 x 480 at 15 twips per pixel
// gives 9600 x 7200, with 15 in both directions.
MesureEcran ecran(int largeur, int hauteur, int twipsparpixel = 15)
{
    return {double(largeur * twipsparpixel), double(hauteur * twipsparpixel), double(twipsparpixel),
            double(twipsparpixel)};
}

// A program started in a fresh program folder holding the shipped data files, on the virtual
// clock; screens the program can open are recorded instead of built.
class Demarrage : public ::testing::Test {
protected:
    // The current folder is saved in the initialiser list, before the body replaces it.
    Demarrage() : anciendossier_(QDir::currentPath())
    {
        const QString donnees = qEnvironmentVariable("NORVA_DATA");
        for (const char* nom : fichiersdonnees)
            QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom)));
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);
    }

    ~Demarrage() override
    {
        // The program is destroyed first, while the clock is still virtual, and only then is the
        // scheduler emptied. The old current folder comes back before the temporary one goes,
        // because members are destroyed after this body.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        QDir::setCurrent(anciendossier_);
    }

    // Can be called again within a test: the new program is built, then replaces the old one. The
    // recorded lists and fins are not reset, so they add up over the calls. The callbacks are set
    // before the program's own demarrer, which may already end the program or ask for a display
    // change.
    void demarrer(const MesureEcran& mesure = ecran(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [this] { ++fins; };
        programme->changeraffichage = [this](int largeur, int hauteur) {
            // The request is recorded before it is answered, so a refused one counts too.
            changements.push_back({largeur, hauteur});
            return affichageaccepte;
        };
        for (const char* nom : {"Feuille1", "parametre"})
            programme->enregistrerecran(tests::ecrannomme(nom), [this, nom](Programme&, QWidget*) {
                ouverts.push_back(nom);
                return nullptr;
            });
        programme->demarrer();
    }

    // Gives null when no child has both this name and this type, which lets the tests check that a
    // screen has gone.
    template <typename T> T* controle(const char* nom)
    {
        return programme->fenetre().findChild<T*>(nom);
    }

    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int fins = 0;
    // The answer given to a request for a new display size; a test that wants it accepted sets
    // this before starting.
    bool affichageaccepte = false;
    std::vector<std::pair<int, int>> changements;
    std::vector<std::string> ouverts;

private:
    QString anciendossier_;
};

// A complete parameter file. Its first field, "/eleves", is the learners' folder and ends up in
// g.dossiereleves as "/eleves/", with the slash added.
const std::string parametresvalides = "/eleves\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";

TEST_F(Demarrage, TitleStaysFourSecondsThenFirstUseNoticeLeadsToTheParameters)
{
    RepondeurScripte aucunmessage;
    demarrer();
    ASSERT_NE(controle<depart>("depart"), nullptr);
    EXPECT_TRUE(aucunmessage.boites().empty());
    // These two steps bring the clock to 4000, where the title still stands; one more unit brings
    // the notice, so the limit is checked from both sides.
    Ordonnanceur::instance().avancer(1);
    Ordonnanceur::instance().avancer(3999);
    EXPECT_FALSE(controle<QFrame>("Cadre1")->isVisible());
    tests::sauverecran(&programme->fenetre(), "depart-titre");

    Ordonnanceur::instance().avancer(1);
    ASSERT_TRUE(controle<QFrame>("Cadre1")->isVisible());
    EXPECT_EQ(controle<QLabel>("Etiquette1")->text(),
              QString::fromUtf8("Comme vous utilisez NORVA pour la première fois, nous allons vous "
                                "demander de définir certaines options du logiciel.\r\n\r\n"
                                "Vous pourrez toujours modifier ces choix."));
    EXPECT_FALSE(controle<QLabel>("Etiquette2(0)")->isVisible());
    EXPECT_EQ(programme->g.modegestion, -99);
    EXPECT_EQ(programme->g.dossiereleves, dossierelevespropose(programme->g.dossierlogiciel));
    EXPECT_NE(programme->g.dossiereleves, programme->g.dossierlogiciel) << "not among the program's files";
    // Focus can only be demanded of an active window, and the platform running the tests may not
    // activate it.
    EXPECT_TRUE(controle<QPushButton>("Commande1")->hasFocus() || !programme->fenetre().isActiveWindow());
    tests::sauverecran(&programme->fenetre(), "depart-premiere-utilisation");

    Ordonnanceur::instance().avancer(60000);
    EXPECT_TRUE(ouverts.empty()) << "the notice waits for the button";
    QTest::keyClick(controle<QPushButton>("Commande1"), Qt::Key_Return);
    // Carries out pending deferred deletions now, so that the closed start screen can no longer be
    // found by name below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ouverts, std::vector<std::string>{"parametre"});
    EXPECT_EQ(controle<depart>("depart"), nullptr);
}

TEST(DossierElevesPropose, IsAFolderOfItsOwnBesideTheProgramFolder)
{
    // Trailing slashes are dropped before "-eleves/" is added, even when doubled. The root has no
    // name to extend, so it gives "/eleves/" and not "/-eleves/".
    const std::pair<const char*, const char*> cas[] = {
        {"/home/anne/Norva/", "/home/anne/Norva-eleves/"},
        {"/srv/ecole/NORVA//", "/srv/ecole/NORVA-eleves/"},
        {"/", "/eleves/"},
    };
    for (const auto& [logiciel, eleves] : cas)
        EXPECT_EQ(dossierelevespropose(logiciel), eleves) << logiciel;
}

TEST_F(Demarrage, KnownParametersOpenTheIdentificationAfterTheTitle)
{
    dossier.ecrire("defaut", parametresvalides);
    demarrer();
    // With parameters present there is no notice and no button to press: at 4000 nothing is open,
    // at 4001 the identification is.
    Ordonnanceur::instance().avancer(4000);
    EXPECT_TRUE(ouverts.empty());
    Ordonnanceur::instance().avancer(1);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille1"});
    EXPECT_EQ(programme->g.dossiereleves, "/eleves/");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controle<depart>("depart"), nullptr);
    EXPECT_EQ(fins, 0);
}

TEST_F(Demarrage, BackupParametersAreUsedAndRewritten)
{
    // Only the backup is written here, so "defaut" can exist at the end only if the start created
    // it, with the same text.
    dossier.ecrire("defaut1", parametresvalides);
    demarrer();
    Ordonnanceur::instance().avancer(4001);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille1"});
    EXPECT_EQ(dossier.lire("defaut"), "/eleves\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
}

TEST_F(Demarrage, PasswordFileIsReadAtStart)
{
    dossier.ecrire("motpasse", "111111111000000\r\n\r\n\r\n");
    demarrer();
    EXPECT_EQ(programme->g.droitsmenus, "111111111000000");
    // The folder is joined to the name with nothing between, so dossierlogiciel must already end
    // with its slash.
    EXPECT_EQ(programme->g.fichiermotpasse, programme->g.dossierlogiciel + "motpasse");
}

TEST_F(Demarrage, AMissingDataFileIsNamedAndEndsTheProgram)
{
    // Each turn removes one file and copies it back at the end, so a single file is missing at a
    // time. fins is reset because it would otherwise add up over the turns.
    for (const char* absent : fichiersdonnees) {
        SCOPED_TRACE(absent);
        QFile::remove(QString::fromStdString(dossier.chemin(absent)));
        RepondeurScripte repondeur{Reponse::ok};
        fins = 0;
        demarrer();
        ASSERT_EQ(repondeur.boites().size(), 1u);
        const BoiteMessage& boite = repondeur.boites()[0];
        EXPECT_EQ(boite.texte, QString::fromUtf8("Le fichier «") + versqstring(programme->g.dossierlogiciel)
                                   + absent + QString::fromUtf8("» est absent ou défectueux."));
        EXPECT_EQ(boite.titre, "Message");
        EXPECT_EQ(boite.icone, Icone::avertissement);
        EXPECT_EQ(fins, 1);
        // Goes well past the 4001 at which a normal start opens its next screen.
        Ordonnanceur::instance().avancer(10000);
        EXPECT_TRUE(ouverts.empty());
        QFile::copy(qEnvironmentVariable("NORVA_DATA") + "/" + absent, QString::fromStdString(dossier.chemin(absent)));
    }
}

TEST_F(Demarrage, DataFilesAreFoundWhateverTheCaseOfTheirNames)
{
    // On a file system that tells case apart, the exact names no longer exist after these renames.
    QFile::rename(QString::fromStdString(dossier.chemin("LECONS.LEC")),
                  QString::fromStdString(dossier.chemin("lecons.lec")));
    QFile::rename(QString::fromStdString(dossier.chemin("titre.wmf")),
                  QString::fromStdString(dossier.chemin("TITRE.WMF")));
    demarrer();
    EXPECT_EQ(fins, 0);
}

TEST_F(Demarrage, SmallFontsScreenSwitchesTo640OnlyWithTheMarkerFile)
{
    // Accepted from the outset, so that the empty list below is due to the absent marker file and
    // not to a refusal.
    affichageaccepte = true;
    demarrer(ecran(800, 600));
    EXPECT_TRUE(changements.empty());
    EXPECT_DOUBLE_EQ(programme->g.echelle, 1.25);
    EXPECT_EQ(programme->g.ecranmodifie, 0);

    // The marker is empty: its presence is what counts.
    dossier.ecrire("tail640.oui", "");
    demarrer(ecran(800, 600));
    EXPECT_EQ(changements, (std::vector<std::pair<int, int>>{{640, 480}}));
    EXPECT_DOUBLE_EQ(programme->g.echelle, 1.0);
    EXPECT_EQ(programme->g.ecranmodifie, -1);

    // Closing asks for the size the screen had at the start, 800 x 600, because ecranmodifie says
    // it was changed.
    programme->fermerlogiciel();
    EXPECT_EQ(changements.back(), (std::pair<int, int>{800, 600}));
    EXPECT_EQ(fins, 1);
}

TEST_F(Demarrage, RefusedSwitchKeepsTheScale)
{
    dossier.ecrire("tail640.oui", "");
    // affichageaccepte is still false, so the one request is refused and the scale stays 1024 /
    // 640 = 1.6.
    demarrer(ecran(1024, 768));
    EXPECT_EQ(changements.size(), 1u);
    EXPECT_DOUBLE_EQ(programme->g.echelle, 1.6);
    EXPECT_EQ(programme->g.ecranmodifie, 0);
    programme->fermerlogiciel();
    EXPECT_EQ(changements.size(), 1u) << "nothing to restore";
}

TEST_F(Demarrage, LargeFontsNeverSwitch)
{
    dossier.ecrire("tail640.oui", "");
    affichageaccepte = true;
    // 12 twips per pixel means large fonts, with a point ratio of 15 / 12 = 1.25. A request would
    // be accepted, so the empty list shows that none was made.
    demarrer(ecran(1024, 768, 12));
    EXPECT_TRUE(changements.empty());
    EXPECT_DOUBLE_EQ(programme->g.rapportpoints, 1.25);
}

TEST_F(Demarrage, StartScreenSitsCentredAtTheTopOfTheMainWindow)
{
    demarrer();
    QCoreApplication::processEvents();
    const QWidget* zone = programme->fenetre().zoneecrans();
    auto* ecrandepart = controle<depart>("depart");
    // In a zone of just 640 pixels the centred position would be 0, and the check below could not
    // tell centring from left alignment.
    ASSERT_GT(zone->width(), 640);
    EXPECT_EQ(ecrandepart->geometry(), QRect((zone->width() - 640) / 2, 0, 640, 443));
}

TEST_F(Demarrage, StartScreenGrowsWithTheScreen)
{
    demarrer(ecran(1920, 1080));
    auto* ecrandepart = controle<depart>("depart");
    // The height decides the scale: 1080 / 480 = 2.25 against 1920 / 640 = 3. The 640 x 443 screen
    // becomes 1440 x 996.75, rounded to 997.
    EXPECT_EQ(ecrandepart->size(), QSize(1440, 997));
    EXPECT_EQ(ecrandepart->y(), 0);
    Ordonnanceur::instance().avancer(4001);
    tests::sauverecran(ecrandepart, "depart-premiere-utilisation-1920");
}

TEST_F(Demarrage, ClosingTheMainWindowEndsInOrder)
{
    dossier.ecrire("defaut", parametresvalides);
    demarrer();
    programme->fenetre().close();
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(programme->enfin());
}

}
}
