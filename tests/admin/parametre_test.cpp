// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/ecrans.h"
#include "admin/parametre.h"
#include "core/depart.h"
#include "core/echelle.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Drives the parameters screen with simulated clicks and keys, then checks the globals in
// programme->g, the bytes of the files defaut and defaut1, and the message boxes shown. The
// fixture makes a temporary folder the current one and puts the scheduler on a virtual clock that
// moves when a test advances it. The screen fills its controls on a clock tick, so a test opens
// it, advances by one and only then uses them. A successful save closes the screen and asks for
// the identification screen, which a counter stands in for. Two tables describe the frames and
// options that the looped tests walk through.
MesureEcran ecran(int largeur, int hauteur) { return {largeur * 15.0, hauteur * 15.0, 15.0, 15.0}; }

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Types the text key by key, accented letters and all.
void taper(QWidget* w, const QString& texte)
{
    // Key_A is sent whatever the letter: a line edit inserts the text carried by the event, not
    // the key code, so characters without a key of their own can be typed too. The text goes in at
    // the cursor, so a caller that wants to replace the content clears the box first.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, QString(c), Qt::NoModifier);
}

// The bytes of a parameter file holding the defaults, for a given learners' folder.
std::string parametresdefaut(const std::string& dossiereleves)
{
    // A number is written with a sign column (a space or a minus), its digits and a space, then a
    // carriage return: 1 gives " 1 " and -1 gives "-1 ". The first record holds the folder and
    // eight numbers, the second three empty fields and three numbers.
    return dossiereleves + "\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
}

// A program in a fresh program folder, on the virtual clock, with the management screens of
// this library; the identification screen is recorded when opened, not built.
class EcranParametres : public ::testing::Test {
protected:
    // The former current folder is kept here because the current folder belongs to the whole
    // process and later tests would otherwise inherit this one.
    EcranParametres() : anciendossier_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);
    }

    ~EcranParametres() override
    {
        // The program goes first, while the scheduler is still on the virtual clock; what remains
        // queued is then dropped before real time returns. The scheduler is a single instance
        // shared by all tests, so nothing may stay in it.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        // This body runs before the members are destroyed, so the process has left the temporary
        // folder by the time dossier goes away.
        QDir::setCurrent(anciendossier_);
    }

    void creer(const MesureEcran& mesure = ecran(640, 480), bool avecidentification = true)
    {
        // When a test calls this again, the new program is built before the assignment destroys
        // the previous one, so for a moment both exist.
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [] {};
        programme->g.echelle = calculerechelle(mesure).echelle;
        // Counting starts again with each program, which lets a looped test expect 1 on every pass
        // rather than a running total.
        identifications = 0;
        enregistrerecransgestion(*programme);
        // Without this registration the program has no identification screen to open after a save;
        // one test passes false to see what is left in the window then.
        if (avecidentification)
            programme->enregistrerecran(tests::ecrannomme("Feuille1"), [this](Programme&, QWidget*) {
                // The opening is counted and nullptr returned, so no widget ever appears for this
                // screen.
                ++identifications;
                return nullptr;
            });
    }

    // Opened from the management menu, the parameters in force being those of a school that
    // keeps its learners in <program folder>/eleves/.
    void ouvrir(const MesureEcran& mesure = ecran(640, 480))
    {
        creer(mesure);
        Module11& g = programme->g;
        g.dossierlogiciel = dossier.chemin();
        g.dossiereleves = dossier.chemin("eleves/");
        // An existing directory makes this return false without throwing, so a test may call
        // ouvrir several times in the same temporary folder.
        std::filesystem::create_directory(g.dossiereleves);
        programme->fenetre().show();
        programme->fenetre().activateWindow();
        // Keyboard focus exists only in an active window, and several tests check hasFocus. The
        // ASSERT macros also require this helper to return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&programme->fenetre()));
        ASSERT_NE(programme->ouvrirecran(tests::ecrannomme("parametre")), nullptr);
        // This tick fills the controls; before it the folder box is still empty.
        Ordonnanceur::instance().avancer(1);
    }

    template <typename T = QWidget> T* controle(const QString& nom)
    {
        // The search goes by object name and type through all levels below the window, and gives
        // nullptr when nothing matches or when the name belongs to a widget of another type.
        return programme->fenetre().findChild<T*>(nom);
    }
    // The index is part of the object name: option(13) looks for "option1(13)". It is not the
    // value that the option stands for.
    QRadioButton* option(int i) { return controle<QRadioButton>(QString("option1(%1)").arg(i)); }
    QLineEdit* dossiertexte() { return controle<QLineEdit>("Texte1"); }
    void cliquer(const char* nom) { QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton); }
    void enregistrer() { cliquer("Commande1(0)"); }
    void remplacerdossier(const std::string& texte)
    {
        // The text is typed rather than set, so the filtering that the box applies to keys applies
        // here as well.
        dossiertexte()->clear();
        taper(dossiertexte(), versqstring(texte));
    }
    bool ouvert()
    {
        // A widget closed with deleteLater lives until its deferred deletion is processed, and
        // findChild would still find it. Processing these events first makes the answer reflect
        // the screens that really remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return controle<parametre>("parametre") != nullptr;
    }

    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int identifications = 0;

private:
    QString anciendossier_;
};

// The start screen needs its data files to be present; their content does not matter to it.
class PremiereUtilisation : public EcranParametres {
protected:
    void demarrer(const MesureEcran& mesure = ecran(640, 480))
    {
        for (const char* nom : {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"})
            dossier.ecrire(nom, "donnees");
        // Unlike ouvrir, this path puts no folder in the globals: the program has to work out both
        // the program folder and the proposed learners' folder by itself.
        creer(mesure);
        // The bilan and the guide are enabled only when the program has their screens.
        for (const char* nom : {"resultat", "document"})
            programme->enregistrerecran(tests::ecrannomme(nom), [](Programme&, QWidget*) { return nullptr; });
        programme->demarrer();
        Ordonnanceur::instance().avancer(4001);
        // This is the start screen's button, named without an index; the buttons of the parameters
        // screen are "Commande1(0)" and "Commande1(1)".
        QTest::mouseClick(controle<QPushButton>("Commande1"), Qt::LeftButton);
        Ordonnanceur::instance().avancer(1);
    }

    void menusdesactives(bool desactives)
    {
        // The same entries are checked in both directions, so one helper covers the state before
        // and after saving. The quit menu and its second entry must stay enabled in both cases, or
        // the user could not leave at first use without saving.
        const Menus& m = programme->fenetre().menus();
        for (QAction* entree : {m.gestionnaire->menuAction(), m.infor[1], m.bilan, m.couleur->menuAction(),
                                m.lecons->menuAction(), m.aide, m.quitter[0]})
            EXPECT_EQ(entree->isEnabled(), !desactives) << entree->objectName().toStdString();
        EXPECT_TRUE(m.quitte->menuAction()->isEnabled());
        EXPECT_TRUE(m.quitter[1]->isEnabled());
    }
};

TEST_F(PremiereUtilisation, ContinueOpensTheScreenWithMenusDisabledUntilSaved)
{
    // No reply is scripted and the object exists before the program starts, so a box shown at any
    // point from the start to the save would appear in its list.
    RepondeurScripte aucunmessage;
    demarrer();
    ASSERT_TRUE(ouvert());
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Modifier les paramètres"));
    EXPECT_EQ(controle<QLabel>("Etiquette2")->text(),
              u("Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel."));
    // The learners' folder proposed is one of its own beside the program folder.
    const std::string eleves = dossierelevespropose(dossier.chemin());
    EXPECT_EQ(dossiertexte()->text(), versqstring(eleves));
    EXPECT_TRUE(option(0)->isChecked());
    menusdesactives(true);
    tests::sauverecran(controle("parametre"), "parametre-premiere-utilisation");

    enregistrer();
    EXPECT_TRUE(aucunmessage.boites().empty()) << "at first use the folder is taken without a question";
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(eleves));
    // Both files receive the same bytes, defaut1 being the backup copy.
    EXPECT_EQ(dossier.lire("defaut1"), parametresdefaut(eleves));
    EXPECT_TRUE(fichiers::dossierexiste(eleves));
    EXPECT_EQ(identifications, 1);
    menusdesactives(false);
    EXPECT_FALSE(ouvert());
}

TEST_F(PremiereUtilisation, ANewFolderIsCreatedLevelByLevelWithoutQuestion)
{
    RepondeurScripte aucunmessage;
    demarrer();
    // Neither Ecole nor Classe1 exists yet, so two levels have to be created. The path is typed
    // without a final slash, and the stored folder must have one.
    remplacerdossier(dossier.chemin("Ecole/Classe1"));
    enregistrer();
    EXPECT_TRUE(aucunmessage.boites().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dossier.chemin("Ecole/Classe1")));
    EXPECT_EQ(programme->g.dossiereleves, dossier.chemin("Ecole/Classe1/"));
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin("Ecole/Classe1/")));
    EXPECT_EQ(identifications, 1);
}

TEST_F(PremiereUtilisation, AFolderThatCannotBeCreatedKeepsTheMenusDisabled)
{
    // A plain file named occupe makes occupe/Classe1 impossible to create, whatever the rights of
    // the user running the test.
    dossier.ecrire("occupe", "");
    demarrer();
    // One reply is enough: at first use there is no question about a changed folder, so the
    // failure message is the only box. In normal use the same folder brings two.
    RepondeurScripte repondeur{Reponse::ok};
    remplacerdossier(dossier.chemin("occupe/Classe1"));
    enregistrer();
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_TRUE(ouvert());
    EXPECT_FALSE(dossier.existe("defaut"));
    menusdesactives(true);
}

TEST_F(PremiereUtilisation, ScreenGrowsWithTheScreen)
{
    demarrer(ecran(1920, 1080));
    auto* e = controle("parametre");
    ASSERT_NE(e, nullptr);
    // The width agrees with a scale of 1080 / 480 = 2.25 applied to 640. The width ratio, 1920 /
    // 640 = 3, is larger, so the height is what limits the growth.
    EXPECT_EQ(e->size(), QSize(1440, 997));
    tests::sauverecran(e, "parametre-premiere-utilisation-1920");
}

TEST_F(EcranParametres, NormalOpeningShowsTheGuideHeadingAndTheValuesInForce)
{
    ouvrir();
    EXPECT_EQ(programme->g.formeactive, 0);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("NORVA -- Modifier les paramètres"));
    // Only this sentence differs from the first use; the window title is the same in both cases.
    EXPECT_EQ(controle<QLabel>("Etiquette2")->text(),
              u("Dans le guide, la section «modifier les paramètres» précise chacun des choix."));
    EXPECT_TRUE(programme->fenetre().menus().quitte->menuAction()->isEnabled());
    EXPECT_EQ(dossiertexte()->text(), versqstring(dossier.chemin("eleves/")));
    EXPECT_TRUE(option(0)->hasFocus());
    tests::sauverecran(controle("parametre"), "parametre");
}

TEST_F(EcranParametres, ControlsAreFilledByTheTimersSingleTick)
{
    // ouvrir would not do here, as it already advances the clock and the empty state before the
    // tick could not be seen.
    creer();
    programme->g.dossiereleves = "/ecole/";
    programme->ouvrirecran(tests::ecrannomme("parametre"));
    EXPECT_TRUE(dossiertexte()->text().isEmpty());
    Ordonnanceur::instance().avancer(1);
    EXPECT_EQ(dossiertexte()->text(), "/ecole/");
    // A value set by hand after the tick must survive: a timer that repeated would put "/ecole/"
    // back over what the user typed.
    dossiertexte()->setText("/ailleurs/");
    Ordonnanceur::instance().avancer(1000);
    EXPECT_EQ(dossiertexte()->text(), "/ailleurs/") << "the timer fills only once";
}

TEST_F(EcranParametres, LargeScreen)
{
    ouvrir(ecran(1920, 1080));
    auto* e = controle("parametre");
    EXPECT_EQ(e->size(), QSize(1440, 997));
    tests::sauverecran(e, "parametre-1920");
}

// Each frame with its caption and question, and each option with its caption and the value it
// gives its parameter.
struct Cadre {
    // Used in two object names, "Cadre(n)" for the frame and "Etiquette1(n)" for its question.
    int numero;
    const char* titre;
    const char* question;
};

// The rows follow the order in which Enter walks through the frames, not the order of their
// numbers. The texts are compared exactly, the run of spaces in the question about LA FORTERESSE
// included.
const Cadre cadres[] = {
    {1, "Le menu «LEÇONS»", "Les leçons seront-elles accessibles à partir du menu?"},
    {3, "L'inscription immédiate",
     "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription présentée au départ?"},
    {2, "L'activité «LES QUILLES»",
     "Par défaut, l'activité «LES QUILLES» fera-t-elle partie du programme de l'élève?"},
    {4, "L'activité «LA FORTERESSE»",
     "Par défaut, les phrases de l'activité               «La forteresse» resteront-elles affichées?"},
    {6, "Le critère de réussite d'une activité",
     "Pour qu'une activité soit considérée comme réussie, l'élève devra obtenir au moins ..."},
    {0, "Critère pour inclure un livre",
     "Dans Norva-livres, un livre sera inclus dans la liste de l'élève si le résultat du questionnaire "
     "est égal ou supérieur à ... (0 % = tous les livres)"},
    {8, "Reprise des questionnaires",
     "L'élève pourra-t-il reprendre un questionnaire qui n'atteint pas le critère ci-dessus?"},
    {7, "L'impression d'un certificat de lecteur",
     "Dans Norva-livres, l'élève pourra imprimer un certificat indiquant le total de ses livres ..."},
    {5, "Le dossier des fichiers", "Les fichiers des élèves sont sauvegardés dans le dossier suivant :"},
};

struct Option {
    int indice;
    const char* legende;
    // A pointer to member lets one loop set and read whichever global the option belongs to.
    int Module11::*parametre;
    int valeur;
};

// The value is neither the index nor always the rank in the group: the book criterion starts at -1
// for 0 %, so 40 % is 1, while the success criterion starts at 0 for 50%. Yes is -1 and No is 0
// for the first four parameters, but reprisepermise has 0 for Yes and 1 for No.
const Option options[] = {
    {0, "Oui", &Module11::menulecons, -1},
    {1, "Non", &Module11::menulecons, 0},
    {2, "Oui", &Module11::inscriptionimmediate, -1},
    {3, "Non", &Module11::inscriptionimmediate, 0},
    {4, "Oui", &Module11::quillesdefaut, -1},
    {5, "Non", &Module11::quillesdefaut, 0},
    {6, "Oui", &Module11::motsrestentdefaut, -1},
    {7, "Non", &Module11::motsrestentdefaut, 0},
    {8, "50%", &Module11::criterereussite, 0},
    {9, "60%", &Module11::criterereussite, 1},
    {10, "70%", &Module11::criterereussite, 2},
    {11, "80%", &Module11::criterereussite, 3},
    {12, "0 %", &Module11::criterelivre, -1},
    {13, "30 %", &Module11::criterelivre, 0},
    {14, "40 %", &Module11::criterelivre, 1},
    {15, "50 %", &Module11::criterelivre, 2},
    {16, "60 %", &Module11::criterelivre, 3},
    {17, "Oui", &Module11::reprisepermise, 0},
    {18, "Non", &Module11::reprisepermise, 1},
    {19, "à tous les 5 livres", &Module11::certificatfrequence, 0},
    {20, "à tous les 10 livres", &Module11::certificatfrequence, 1},
    {21, "jamais", &Module11::certificatfrequence, 2},
};

TEST_F(EcranParametres, FramesCarryTheirCaptionsAndQuestions)
{
    ouvrir();
    for (const Cadre& c : cadres) {
        SCOPED_TRACE(c.numero);
        auto* cadre = controle<QGroupBox>(QString("Cadre(%1)").arg(c.numero));
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->title(), u(c.titre));
        // The question is searched inside its own frame, so a label with the right name placed in
        // another frame fails.
        auto* question = cadre->findChild<QLabel*>(QString("Etiquette1(%1)").arg(c.numero));
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), u(c.question));
    }
    EXPECT_EQ(controle<QPushButton>("Commande1(0)")->text(), u("&Enregistrer ces paramètres"));
    EXPECT_EQ(controle<QPushButton>("Commande1(1)")->text(), u("&Annuler les modifications"));
    EXPECT_EQ(dossiertexte()->parentWidget()->objectName(), "Cadre(5)");
}

TEST_F(EcranParametres, EachOptionShowsAndSavesItsValue)
{
    for (const Option& o : options) {
        SCOPED_TRACE(o.indice);
        // The previous pass has saved or changed parameters, so each pass begins with a new
        // program and a new screen.
        ouvrir();
        ASSERT_NE(option(o.indice), nullptr);
        EXPECT_EQ(option(o.indice)->text(), u(o.legende));
        option(o.indice)->click();
        enregistrer();
        EXPECT_EQ(programme->g.*o.parametre, o.valeur);

        ouvrir();
        // The global is changed behind the open screen, and the cancel button then makes the
        // screen read the globals again. This checks the way from value to option, the first half
        // having checked the way from option to value.
        programme->g.*o.parametre = o.valeur;
        QTest::mouseClick(controle<QPushButton>("Commande1(1)"), Qt::LeftButton);
        EXPECT_TRUE(option(o.indice)->isChecked());
    }
}

TEST_F(EcranParametres, SavingWritesBothFilesByteExactAndKeepsTheYearOfTheLastUpdate)
{
    ouvrir();
    // No option of the screen stands for this year, so saving must carry it over from the globals
    // untouched.
    programme->g.anneemiseajour = 2025;
    // One option is chosen in each of the eight frames of options, each with a value other than
    // the default, so that a field left at its default shows in the bytes.
    for (int i : {1, 3, 5, 6, 11, 12, 18, 21})
        option(i)->click();
    enregistrer();
    // After the folder, the first number is the lessons menu (0), the third the book criterion (-1
    // for 0 %), the fourth the words that stay (-1), the fifth the success criterion (3 for 80%)
    // and the sixth the certificate (2 for never). The year is last in the record, and the 1 in
    // the second record forbids retaking a questionnaire.
    const std::string attendu = dossier.chemin("eleves/")
                                + "\r 0 \r 0 \r-1 \r-1 \r 3 \r 2 \r 0 \r 2025 \r\n\r\r\r 1 \r 0 \r 0 \r\n";
    EXPECT_EQ(dossier.lire("defaut"), attendu);
    EXPECT_EQ(dossier.lire("defaut1"), attendu);
    EXPECT_EQ(identifications, 1);
    EXPECT_FALSE(ouvert());
}

TEST_F(EcranParametres, AnUnchangedFolderIsNotQuestioned)
{
    const std::string eleves = dossier.chemin("eleves/");
    // The folder as stored, the same without its final slash, and the same between spaces must all
    // count as the folder in force, so the comparison has to come after the text is tidied.
    for (const std::string& tape : {eleves, eleves.substr(0, eleves.size() - 1), "  " + eleves + "  "}) {
        SCOPED_TRACE(tape);
        RepondeurScripte aucunmessage;
        ouvrir();
        remplacerdossier(tape);
        enregistrer();
        EXPECT_TRUE(aucunmessage.boites().empty());
        EXPECT_EQ(programme->g.dossiereleves, eleves);
        EXPECT_EQ(identifications, 1);
    }
}

// Shown when the folder typed differs from the one in force. The comparison is exact, line breaks
// included.
const char* const questiondossier =
    "Le nom du dossier où les fichiers des élèves\r\nseront enregistrés a été modifié.\r\n\r\n"
    "Toutes les inscriptions faites antérieurement\r\nne pourront plus être utilisées.\r\n\r\n"
    "Voulez-vous toujours modifier le dossier\r\ndes fichiers des élèves?";

TEST_F(EcranParametres, AChangedFolderIsQuestionedAndYesCreatesIt)
{
    ouvrir();
    RepondeurScripte repondeur{Reponse::oui};
    remplacerdossier(dossier.chemin("Ecole/Classe2"));
    enregistrer();
    ASSERT_EQ(repondeur.boites().size(), 1u);
    // The last value, Reponse::non, belongs to the box itself and not to the answer given, which
    // is scripted as yes.
    EXPECT_EQ(repondeur.boites()[0],
              (BoiteMessage{u(questiondossier), "Message", Icone::question, Boutons::ouinon, Reponse::non}));
    EXPECT_TRUE(std::filesystem::is_directory(dossier.chemin("Ecole/Classe2")));
    // Guards against a path put in lower case before it is created; it relies on a file system
    // that tells upper and lower case apart.
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin("ecole")));
    EXPECT_EQ(programme->g.dossiereleves, dossier.chemin("Ecole/Classe2/"));
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin("Ecole/Classe2/")));
    EXPECT_EQ(identifications, 1);
}

// A relative folder would follow the current folder of the moment: it is stored absolute, taken
// from the program folder (where the program starts), its "." and ".." levels resolved.
TEST_F(EcranParametres, ARelativeFolderIsStoredFromTheProgramFolder)
{
    // "./Ecole/../Classe4/" enters Ecole and leaves it again, giving Classe4/;
    // "Ecole/./CE1/../CE2" drops CE1 and gives Ecole/CE2/.
    const struct {
        const char* tape;
        const char* dossier;
    } cas[] = {
        {"Classe3", "Classe3/"},
        {"./Ecole/../Classe4/", "Classe4/"},
        {"Ecole/./CE1/../CE2", "Ecole/CE2/"},
    };
    std::filesystem::create_directory(dossier.chemin("ailleurs"));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        ouvrir();
        // The current folder moves away once the screen is open, so a path resolved against it
        // would land in ailleurs instead of the program folder.
        QDir::setCurrent(QString::fromStdString(dossier.chemin("ailleurs")));
        RepondeurScripte repondeur{Reponse::oui};
        remplacerdossier(c.tape);
        enregistrer();
        EXPECT_EQ(programme->g.dossiereleves, dossier.chemin(c.dossier));
        EXPECT_TRUE(std::filesystem::is_directory(dossier.chemin(c.dossier)));
        EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin(c.dossier)));
        // The next pass builds a new program, which must start from the program folder again.
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin("ailleurs")));
}

TEST_F(EcranParametres, NoKeepsTheOldFolderButSavesEveryOtherChoice)
{
    ouvrir();
    RepondeurScripte repondeur{Reponse::non};
    remplacerdossier(dossier.chemin("autre"));
    option(1)->click();
    enregistrer();
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin("autre")));
    EXPECT_EQ(programme->g.dossiereleves, dossier.chemin("eleves/"));
    EXPECT_EQ(programme->g.menulecons, 0);
    // Only the first number differs from the defaults: option 1 sets the lessons menu to 0, while
    // the folder stays the old one.
    EXPECT_EQ(dossier.lire("defaut"), dossier.chemin("eleves/") + "\r 0 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    EXPECT_EQ(identifications, 1);
}

TEST_F(EcranParametres, AFolderThatCannotBeCreatedSavesNothing)
{
    dossier.ecrire("occupe", "un fichier");
    // Three ways to fail: a folder below a plain file, the plain file itself, and a text with
    // nothing but spaces. All three differ from the folder in force, so the question comes first
    // and the failure second, which is why two replies are scripted.
    for (const std::string& tape : {dossier.chemin("occupe/Classe1"), dossier.chemin("occupe"), std::string("   ")}) {
        SCOPED_TRACE(tape);
        ouvrir();
        RepondeurScripte repondeur{Reponse::oui, Reponse::ok};
        option(1)->click();
        remplacerdossier(tape);
        enregistrer();
        ASSERT_EQ(repondeur.boites().size(), 2u);
        EXPECT_EQ(repondeur.boites()[1], (BoiteMessage{u("Impossible de créer le dossier indiqué."), "Message",
                                                       Icone::avertissement, Boutons::ok}));
        EXPECT_TRUE(ouvert());
        EXPECT_TRUE(dossiertexte()->hasFocus());
        // The text stays as typed, even when it is only spaces, so that the user can correct it.
        EXPECT_EQ(dossiertexte()->text(), versqstring(tape));
        EXPECT_EQ(programme->g.dossiereleves, dossier.chemin("eleves/"));
        // Option 1 was clicked before saving, yet the global keeps -1: the folder must be settled
        // before any choice is copied to the globals.
        EXPECT_EQ(programme->g.menulecons, -1) << "nothing is taken";
        EXPECT_FALSE(dossier.existe("defaut"));
        EXPECT_FALSE(dossier.existe("defaut1"));
        EXPECT_EQ(identifications, 0);
    }
}

TEST_F(EcranParametres, CancelBringsBackTheValuesInForceIncludingTheFolder)
{
    ouvrir();
    programme->g.criterelivre = 3;
    programme->g.certificatfrequence = 2;
    // The first cancel loads the values just put in the globals; the clicks that follow move away
    // from them, and the second cancel must bring them back.
    cliquer("Commande1(1)");
    option(1)->click();
    option(13)->click();
    option(19)->click();
    remplacerdossier("/ailleurs");
    cliquer("Commande1(1)");
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_TRUE(option(16)->isChecked());
    EXPECT_TRUE(option(21)->isChecked());
    EXPECT_EQ(dossiertexte()->text(), versqstring(dossier.chemin("eleves/")));
    EXPECT_TRUE(option(0)->hasFocus());
    EXPECT_TRUE(ouvert());
    EXPECT_FALSE(dossier.existe("defaut"));
    EXPECT_EQ(identifications, 0);
}

TEST_F(EcranParametres, ValuesNoOptionStandsForShowAndSaveTheDefault)
{
    // The values have to be in the globals before the tick that fills the controls, so the screen
    // is opened by hand here.
    creer();
    Module11& g = programme->g;
    g.dossierlogiciel = dossier.chemin();
    g.dossiereleves = dossier.chemin();
    g.menulecons = 1;
    g.criterelivre = 9;
    g.criterereussite = -2;
    g.certificatfrequence = 3;
    g.reprisepermise = 7;
    programme->ouvrirecran(tests::ecrannomme("parametre"));
    Ordonnanceur::instance().avancer(1);
    EXPECT_TRUE(option(0)->isChecked()) << "any flag other than 0 is Oui";
    EXPECT_TRUE(option(14)->isChecked());
    EXPECT_TRUE(option(9)->isChecked());
    EXPECT_TRUE(option(19)->isChecked());
    EXPECT_TRUE(option(17)->isChecked());
    enregistrer();
    // Saving writes what the options show, not the odd values read: menulecons goes from 1 to -1
    // and criterelivre from 9 to 1.
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin()));
}

TEST_F(EcranParametres, AFailedWriteIsToldAndCancelStillWritesTheBackup)
{
    ouvrir();
    // A directory holding the name of the file makes each attempt to write it fail, so the retry
    // brings the same box again and the second reply gives up.
    std::filesystem::create_directory(dossier.chemin("defaut"));
    RepondeurScripte repondeur{Reponse::reessayer, Reponse::annuler};
    enregistrer();
    ASSERT_EQ(repondeur.boites().size(), 2u);
    const QString echec = u("Impossible d'enregistrer les paramètres dans le fichier «")
                          + versqstring(dossier.chemin("defaut"))
                          + u("».\r\n\r\nLes choix faits restent en vigueur jusqu'à la fermeture du logiciel.");
    EXPECT_EQ(repondeur.boites()[0], (BoiteMessage{echec, "Message", Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_EQ(repondeur.boites()[1], repondeur.boites()[0]);
    EXPECT_EQ(dossier.lire("defaut1"), parametresdefaut(dossier.chemin("eleves/")));
    // The failure does not hold the user back: the screen closes and the identification opens as
    // after a normal save.
    EXPECT_EQ(identifications, 1);
    EXPECT_FALSE(ouvert());
}

TEST_F(EcranParametres, RetryWritesOnceTheWayIsClear)
{
    ouvrir();
    int ecritures = 0;
    // The hook refuses a write by returning false. The counter is 1 at the first call, so 1 > 1
    // refuses it; from the second call on, the writes pass, the backup included.
    fichiers::essais::interrompreecriture([&ecritures](const std::string&) { return ++ecritures > 1; });
    RepondeurScripte repondeur{Reponse::reessayer};
    enregistrer();
    // The hook is global and refers to a local variable of this test, so it has to be removed
    // before the test ends.
    fichiers::essais::interrompreecriture({});
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin("eleves/")));
    EXPECT_EQ(dossier.lire("defaut1"), parametresdefaut(dossier.chemin("eleves/")));
    EXPECT_EQ(programme->g.codeerreur, 0);
    EXPECT_EQ(identifications, 1);
}

TEST_F(EcranParametres, WithoutTheIdentificationScreenTheWindowStaysEmpty)
{
    creer(ecran(640, 480), false);
    programme->g.dossierlogiciel = dossier.chemin();
    programme->g.dossiereleves = dossier.chemin();
    programme->ouvrirecran(tests::ecrannomme("parametre"));
    Ordonnanceur::instance().avancer(1);
    enregistrer();
    EXPECT_FALSE(ouvert());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(programme->fenetre().zoneecrans()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(dossier.lire("defaut"), parametresdefaut(dossier.chemin()));
}

TEST_F(EcranParametres, EnterWalksThroughTheFramesThenToTheFolderAndTheSaveButton)
{
    ouvrir();
    ASSERT_TRUE(programme->fenetre().isActiveWindow());
    // Options 7 and 20 are not the first of their frames, so the walk shows that Enter goes to the
    // checked option of the next frame.
    option(7)->click();
    option(20)->click();
    option(0)->setFocus();
    // menu, immediate registration, LES QUILLES, LA FORTERESSE, success, book, retry, certificate
    const std::vector<int> chemin = {0, 2, 4, 7, 9, 14, 17, 20};
    // The loop presses Return on the first seven stops. The last one gets Key_Enter, the keypad
    // key, so both keys are covered.
    for (std::size_t i = 0; i + 1 < chemin.size(); ++i) {
        ASSERT_TRUE(option(chemin[i])->hasFocus()) << chemin[i];
        QTest::keyClick(option(chemin[i]), Qt::Key_Return);
    }
    EXPECT_TRUE(option(20)->hasFocus());
    QTest::keyClick(option(20), Qt::Key_Enter);
    EXPECT_TRUE(dossiertexte()->hasFocus());
    QTest::keyClick(dossiertexte(), Qt::Key_Return);
    EXPECT_TRUE(controle<QPushButton>("Commande1(0)")->hasFocus());
    EXPECT_EQ(identifications, 0) << "Enter in the folder box only leads to the button";
    QTest::keyClick(controle<QPushButton>("Commande1(0)"), Qt::Key_Return);
    EXPECT_EQ(identifications, 1);
    EXPECT_EQ(programme->g.motsrestentdefaut, 0);
    EXPECT_EQ(programme->g.certificatfrequence, 1);
}

TEST_F(EcranParametres, TheFolderBoxKeepsTheCaseTypedAndRefusesWhatTheFileCannotHold)
{
    ouvrir();
    dossiertexte()->clear();
    // The comma and the quotation marks are dropped one by one as they are typed, while the
    // capitals, accents and spaces stay.
    taper(dossiertexte(), u("/Home/Élèves, \"Classe\" 2"));
    EXPECT_EQ(dossiertexte()->text(), u("/Home/Élèves Classe 2"));
    dossiertexte()->clear();
    taper(dossiertexte(), QString(100, 'a'));
    EXPECT_EQ(dossiertexte()->text().size(), 80);
    dossiertexte()->clear();
    // Windows code page 1252 has the é but not the two Chinese characters, so only these are
    // refused.
    taper(dossiertexte(), u("/école/中文"));
    EXPECT_EQ(dossiertexte()->text(), u("/école/"));
}

}
}
