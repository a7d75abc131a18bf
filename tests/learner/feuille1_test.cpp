// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille1.h"

#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/boiteimage.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace norva {
namespace {

const char* const fichiersdonnees[] = {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"};

// Builds the measure from a size in pixels: ecran(640, 480) gives 9600 by 7200, with the factor 15
// repeated for each direction.
MesureEcran ecran(int largeur, int hauteur) { return {largeur * 15.0, hauteur * 15.0, 15, 15}; }

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Types text key by key, accented letters included.
void frapper(QWidget* w, const QString& texte)
{
    // The key code comes from the capital but the event's text keeps the letter as written, so any
    // upper-casing seen in a field was done by the program. Events go straight to the widget,
    // whether or not it has the focus, and an empty text sends nothing.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// The hint label frames its text with line breaks.
QString indice(const char* utf8) { return "\r\n" + u(utf8) + "\r\n"; }

// The program started as at school, in a fresh program folder with the shipped banks, on the
// virtual clock: the title, then the identification screen. Other screens are stand-ins that
// record their opening.
class Identification : public ::testing::Test {
protected:
    Identification() : anciendossier_(QDir::currentPath())
    {
        // NORVA_DATA must name the folder holding the shipped banks. The program works on copies,
        // so a test can't alter the originals.
        const QString donnees = qEnvironmentVariable("NORVA_DATA");
        for (const char* nom : fichiersdonnees)
            QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom)));
        // Relative file names now resolve inside the temporary folder. The old directory was saved
        // in the initializer list, before this change.
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        std::filesystem::create_directory(dossier.chemin("eleves"));
        // Turned on before a Programme exists, so that its delays count on the virtual clock from
        // the start.
        Ordonnanceur::instance().horlogevirtuelle(true);
    }

    ~Identification() override
    {
        // Reset here rather than left to member destruction: ouverts and fins are declared after
        // programme and would be destroyed before it, while its callbacks still refer to them.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        // Leaves the temporary folder before dossier is destroyed, and gives the next test the
        // same starting directory.
        QDir::setCurrent(anciendossier_);
    }

    // Starts or restarts the program, and brings it to the choice panel. A test may call it
    // several times: files already in the folder stay, and so do ouverts and fins, which the test
    // clears itself if it needs to.
    void demarrer(const MesureEcran& mesure = ecran(640, 480))
    {
        // The settings are rewritten at each start from dossiereleves, menulecons and
        // inscriptionimmediate, so changing these members has no effect on a program already
        // running.
        dossier.ecrire("defaut", dossiereleves + "\r" + drapeau(menulecons) + "\r" + drapeau(inscriptionimmediate)
                                     + "\r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
        // The new Programme is built before the assignment destroys the old one, so on a restart
        // the two exist together for a moment.
        programme = std::make_unique<Programme>(mesure);
        // Counts requests to quit, so the test process carries on and can check the number.
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        // The lambda copies nom, because the loop variable is gone when the screen opens, but
        // holds the fixture by pointer.
        for (const std::string& nom : simules)
            programme->enregistrerecran(tests::ecrannomme(nom), [this, nom](Programme& p, QWidget* zone) {
                auto* w = new QWidget(zone);
                w->setObjectName(QString::fromStdString(nom));
                ouverts.push_back(nom);
                // Noted at the moment of opening, since the activity may change afterwards.
                activiteouverte = p.g.activite;
                return w;
            });
        programme->demarrer();
        // Virtual time takes the program past the title with no real waiting; the assertion below
        // confirms that the identification screen is up.
        Ordonnanceur::instance().avancer(4001);
        nettoyer();
        ASSERT_NE(feuille1(), nullptr);
    }

    // Any non-zero value is written as -1, and zero gets a leading space where the sign would be,
    // so both forms are three characters wide.
    static std::string drapeau(int valeur) { return valeur ? "-1 " : " 0 "; }

    // Screens closed by the last action go away, as they would once the event loop turns.
    static void nettoyer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Looked up afresh at each call, so it gives null once the screen is closed and deleted, and
    // the new screen after a restart.
    QWidget* feuille1() const { return programme->fenetre().ecran("Feuille1"); }

    // Gives null when the screen is closed, or when no child has both this name and type T.
    // Helpers that use the result directly therefore need the identification screen open.
    template <typename T = QWidget> T* controle(const char* nom) const
    {
        QWidget* ecran = feuille1();
        return ecran ? ecran->findChild<T*>(u(nom)) : nullptr;
    }

    // Field 0 is the group, 1 the first name and 2 the last name. The accented control name passes
    // through UTF-8, and the temporary bytes live until the call returns.
    QLineEdit* champ(int i) const { return controle<QLineEdit>(QString("élève(%1)").arg(i).toUtf8()); }
    // Asks the window for its own focus child, which Qt keeps even when the window is not the
    // active one, so the tests do not depend on the desktop.
    QWidget* focus() const { return programme->fenetre().focusWidget(); }
    QString etiquette4() const { return controle<QLabel>("Etiquette4")->text(); }

    void clic(const char* nom) const { QTest::mouseClick(controle<QPushButton>(nom), Qt::LeftButton); }

    // The point (10, 10) has to fall inside the picture, as some pictures act on the release.
    void relacher(QWidget* image) const { QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10)); }

    // Types a field as a learner does, ending with Enter.
    void taper(int i, const QString& texte) const
    {
        // Keys are added to what the field already holds: taper(1, "M") followed by taper(1, "A")
        // submits "MA".
        frapper(champ(i), texte);
        QTest::keyClick(champ(i), Qt::Key_Return);
    }

    // Enter in each field moves on to the next when the entry is accepted, and from the last name
    // to the OK button.
    void remplir(const QString& groupe, const QString& prenom, const QString& nom) const
    {
        taper(0, groupe);
        taper(1, prenom);
        taper(2, nom);
    }

    // The card filled and validated with the OK button, from the choice panel.
    void identifier(int choix, const QString& groupe, const QString& prenom, const QString& nom)
    {
        // 0 stands for MOTS and 1 for LIVRES, the same values as choixmotslivres. The choice panel
        // must still be showing, and a responder for an expected box must already exist, because
        // the box comes up during the Enter on OK.
        clic(choix == 0 ? "Commande3(0)" : "Commande3(1)");
        remplir(groupe, prenom, nom);
        QTest::keyClick(controle<QPushButton>("Commande1"), Qt::Key_Return);
        nettoyer();
    }

    // The group folder ends with a slash, so the file name is simply appended. Names are in the
    // program's own Windows-1252, hence cp1252 around accented ones.
    std::string chemineleve(int groupe, const std::string& prenom, const std::string& nom) const
    {
        return *dossierdugroupe(dossiereleves, groupe) + nomfichiereleve(prenom, nom);
    }

    // A registered learner of group 7 with the given run of lessons.
    void eleve(const std::string& listelecons, int numsequence = 3)
    {
        // Sequence 3 is the default so that a test can tell a value read from this file from the
        // sequence 1 typed at registration.
        Module11 e;
        e.prenomeleve = "MARIE";
        e.nomeleve = "DUPONT";
        e.numsequence = numsequence;
        e.listelecons = listelecons;
        e.avecquilles = -1;
        // The group folder has to exist before the file is written; its parent was made by the
        // constructor.
        std::filesystem::create_directory(*dossierdugroupe(dossiereleves, 7));
        ecrirefiche(e, chemineleve(7, "MARIE", "DUPONT"), nullptr);
        ASSERT_EQ(e.codeerreur, 0);
    }

    // Reads the file into a fresh record, so a test checks what was saved and not what the running
    // program holds. A codeerreur of 0 tells that the reading worked.
    Module11 fiche(int groupe, const std::string& prenom, const std::string& nom) const
    {
        Module11 lu;
        lirefiche(lu, chemineleve(groupe, prenom, nom), false);
        return lu;
    }

    // Any box a test does not expect is answered and reported instead of waiting for a user.
    RepondeurScripte filet;
    // Must stay above dossiereleves, whose initializer uses it.
    tests::DossierTemp dossier;
    std::string dossiereleves = dossier.chemin("eleves/");
    // For both flags -1 means yes and 0 means no.
    int menulecons = -1;
    int inscriptionimmediate = -1;
    // feuille20 has to stay last: the test without a questionnaire removes it with pop_back.
    std::vector<std::string> simules{"Feuille6", "Feuille5", "Feuille7", "Feuille4", "Feuille8", "feuille9",
                                     "feuille10", "feuille11", "feuille20"};
    std::unique_ptr<Programme> programme;
    std::vector<std::string> ouverts;
    int activiteouverte = -1;
    int fins = 0;

private:
    QString anciendossier_;
};

TEST_F(Identification, ChoicePanelShowsTheTitleAndBothChoices)
{
    // Each pass restarts the program at another screen size, so the layout is checked both at the
    // base size and enlarged.
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        demarrer(ecran(largeur, hauteur));
        // The scale is read from the program, so the expected sizes follow whatever factor it
        // chose for this screen.
        const double e = programme->g.echelle;
        EXPECT_EQ(programme->g.formeactive, 1);
        EXPECT_EQ(feuille1()->size(), QSize(qRound(640 * e), qRound(443 * e)));
        EXPECT_TRUE(controle("Image2")->isVisible());
        EXPECT_TRUE(controle("Image1")->isVisible());
        EXPECT_FALSE(controle<QLabel>("Dessin1")->pixmap().isNull());
        EXPECT_EQ(controle<QPushButton>("Commande3(0)")->text(), " mots");
        EXPECT_EQ(controle<QPushButton>("Commande3(1)")->text(), " livres");
        EXPECT_FALSE(controle("Forme1")->isVisible());
        EXPECT_FALSE(controle("Commande1")->isVisible());
        EXPECT_TRUE(controle("Image5(9)")->isVisible());
        EXPECT_EQ(programme->fenetre().windowTitle(), "NORVA");
        EXPECT_TRUE(programme->fenetre().menus().quitter[0]->isEnabled());
        EXPECT_FALSE(programme->fenetre().menus().couleur->menuAction()->isEnabled());
        tests::sauverecran(feuille1(), QString("feuille1-choix-%1").arg(largeur));
    }
}

TEST_F(Identification, MotsOpensTheCardWithTheActivityPictures)
{
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        demarrer(ecran(largeur, hauteur));
        clic("Commande3(0)");
        EXPECT_FALSE(controle("Image2")->isVisible());
        EXPECT_TRUE(controle("Forme1")->isVisible());
        EXPECT_EQ(controle<QLabel>("etiquette2(3)")->text(), u("Fiche d'identification"));
        EXPECT_EQ(controle<QLabel>("etiquette2(0)")->text(), u("Le numéro de ton groupe : (un nombre entre 0 et 99)"));
        EXPECT_EQ(controle<QLabel>("etiquette2(1)")->text(), u("Ton prénom :"));
        EXPECT_EQ(controle<QLabel>("etiquette2(2)")->text(), u("Ton nom :"));
        EXPECT_EQ(programme->g.choixmotslivres, 0);
        EXPECT_EQ(focus(), champ(0));
        EXPECT_FALSE(controle("Commande1")->isEnabled()) << "off while in the group field";
        for (int i = 0; i < 8; ++i) {
            auto* image = controle(QString("Image5(%1)").arg(i).toUtf8());
            EXPECT_TRUE(image->isVisible());
            EXPECT_TRUE(image->isEnabled()) << "each opens the lesson chooser";
        }
        remplir("7", u("Marie"), u("Dupont"));
        tests::sauverecran(feuille1(), QString("feuille1-fiche-%1").arg(largeur));
    }
}

TEST_F(Identification, LivresOpensTheCardWithoutActivityPictures)
{
    demarrer();
    // The picture is a second way to choose LIVRES, besides the button used by identifier.
    relacher(controle("Dessin2(1)"));
    EXPECT_TRUE(controle("Forme1")->isVisible());
    EXPECT_EQ(programme->g.choixmotslivres, 1);
    EXPECT_FALSE(controle("Image5(0)")->isVisible());
}

TEST_F(Identification, WithoutTheLessonsMenuMotsShowsNoActivityPicture)
{
    // Set before demarrer, which writes it to the settings. MOTS is still chosen; only the
    // pictures leading to the lessons go.
    menulecons = 0;
    demarrer();
    relacher(controle("Dessin2(0)"));
    EXPECT_EQ(programme->g.choixmotslivres, 0);
    EXPECT_FALSE(controle("Image5(3)")->isVisible());
}

TEST_F(Identification, AnActivityPictureOpensTheLessonChooser)
{
    simules.push_back("Feuille3");
    demarrer();
    clic("Commande3(0)");
    auto* image = controle<BoiteImage>("Image5(2)");
    ASSERT_TRUE(image->isEnabled());
    // Press and release are sent apart because the pressed look exists only between them.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(image->enfonce()) << "pressed look until the release";
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(5, 5));
    // Has to come before nettoyer, which deletes the closed screen and this picture with it.
    EXPECT_FALSE(image->enfonce());
    nettoyer();
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille3"});
    // The index of the picture, 2, is the activity passed on to the chooser.
    EXPECT_EQ(activiteouverte, 2);
    EXPECT_EQ(feuille1(), nullptr);
}

TEST_F(Identification, TheQuitPictureEndsTheProgram)
{
    demarrer();
    relacher(controle("Image5(9)"));
    EXPECT_EQ(fins, 1);
}

// One typing case: the field's index, the keys in UTF-8 and the text the field must end up with.
struct CasFrappe {
    const char* nom;
    int champ;
    const char* tape;
    const char* attendu;
};

// In "a1-b2" the letters and the hyphen are dropped one by one, leaving "12"; of the 26 letters,
// the last two find the name full. Ÿ and Œ lie outside Latin-1 but exist in Windows-1252, the
// encoding of the learner files.
const CasFrappe casfrappes[] = {
    {"small accented letters become their capitals", 1, "éloïse", "ÉLOÏSE"},
    {"every accented capital of French", 2, "âàéèêîôûùç", "ÂÀÉÈÊÎÔÛÙÇ"},
    {"the diaereses and joined letters of French first names", 2, "ëïüÿœæ", "ËÏÜŸŒÆ"},
    {"typed as capitals too", 1, "LOÏC ZOË", "LOÏC ZOË"},
    {"signs outside names give nothing", 2, "d;u,p.o!n?t", "DUPONT"},
    {"apostrophe, hyphen, space and digits stay", 2, "o'neil-roy 2", "O'NEIL-ROY 2"},
    {"a name never starts with a space", 1, "  ana", "ANA"},
    {"the group takes digits only", 0, "a1-b2", "12"},
    {"the group takes two digits", 0, "123", "12"},
    {"a name takes 24 characters", 2, "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWX"},
};

TEST_F(Identification, TypingInTheCard)
{
    demarrer();
    clic("Commande3(0)");
    for (const CasFrappe& c : casfrappes) {
        SCOPED_TRACE(c.nom);
        // The same card serves for all the cases, and typed keys would otherwise add to the
        // previous text.
        champ(c.champ)->clear();
        frapper(champ(c.champ), u(c.tape));
        EXPECT_EQ(champ(c.champ)->text(), u(c.attendu));
    }
}

// Pasted text (keys, menu or the middle button all insert through the box) obeys the same
// rules as typed text; a group box holding no number must not get past OK.
TEST_F(Identification, PastedTextIsFilteredLikeTypedText)
{
    struct CasCollage {
        const char* nom;
        int champ;
        const char* colle;
        const char* attendu;
    };
    // In "é%x y" the sign goes but the inner space stays, giving "ÉX Y"; a leading space is
    // dropped.
    const CasCollage cas[] = {
        {"letters pasted into the group", 0, "ab", ""},
        {"digits kept among letters", 0, "a1", "1"},
        {"a name upper-cased, signs dropped", 1, "é%x y", "ÉX Y"},
        {"no leading space pasted into a name", 2, " dupont", "DUPONT"},
    };
    demarrer();
    clic("Commande3(0)");
    for (const CasCollage& c : cas) {
        SCOPED_TRACE(c.nom);
        champ(c.champ)->clear();
        champ(c.champ)->insert(u(c.colle));
        EXPECT_EQ(champ(c.champ)->text(), u(c.attendu));
    }

    // The refused letters leave the group empty. The names are then typed without Enter, so it is
    // the OK button that has to notice the missing group.
    champ(0)->clear();
    champ(0)->insert("ab");
    frapper(champ(1), "MARIE");
    frapper(champ(2), "DUPONT");
    clic("Commande1");
    EXPECT_EQ(etiquette4(), indice("Écris le numéro de ton groupe."));
    EXPECT_EQ(focus(), champ(0));
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(Identification, EachFieldIsCheckedBeforeMovingOn)
{
    demarrer();
    clic("Commande3(0)");
    const double e = programme->g.echelle;
    QTest::keyClick(champ(0), Qt::Key_Return);
    EXPECT_EQ(etiquette4(), indice("Écris le numéro de ton groupe."));
    EXPECT_TRUE(controle("Etiquette4")->isVisible());
    // The position is scaled, then rounded to whole pixels, hence the tolerance of 1.5.
    EXPECT_NEAR(controle("Etiquette4")->geometry().center().x(), 513 * e, 1.5) << "centred on the hints' column";
    EXPECT_EQ(focus(), champ(0));

    frapper(champ(0), "7");
    EXPECT_FALSE(controle("Etiquette4")->isVisible()) << "a key hides the hint";
    // Down moves on as Enter does once the entry is valid.
    QTest::keyClick(champ(0), Qt::Key_Down);
    EXPECT_EQ(focus(), champ(1));

    // One letter is too short for a first name. The field keeps it, so the "A" typed next makes
    // "MA", which passes.
    taper(1, "M");
    EXPECT_EQ(etiquette4(), indice("Écris ton prénom."));
    EXPECT_EQ(focus(), champ(1));
    tests::sauverecran(feuille1(), "feuille1-indice");
    taper(1, "A");
    EXPECT_EQ(focus(), champ(2));
    EXPECT_TRUE(controle("Commande1")->isEnabled()) << "on in the last-name field";

    // Up goes back even though the last name is still empty.
    QTest::keyClick(champ(2), Qt::Key_Up);
    EXPECT_EQ(focus(), champ(1));
    QTest::keyClick(champ(1), Qt::Key_Down);
    // The space does not make up for a second letter; adding "U" gives "D U", which is accepted.
    taper(2, "D ");
    EXPECT_EQ(etiquette4(), indice("Écris ton nom.")) << "a name of one letter and a space";
    frapper(champ(2), "U");
    QTest::keyClick(champ(2), Qt::Key_Return);
    EXPECT_EQ(focus(), controle("Commande1"));

    clic("Commande2");
    EXPECT_EQ(focus(), champ(0));
    EXPECT_FALSE(controle("Commande1")->isEnabled());
}

TEST_F(Identification, OkChecksTheFieldsInOrder)
{
    demarrer();
    clic("Commande3(0)");
    // The keys go straight to the name fields, so the group's own check on Enter never runs and OK
    // must do it.
    frapper(champ(1), "MARIE");
    frapper(champ(2), "DUPONT");
    ASSERT_TRUE(controle("Commande1")->isEnabled()) << "a key in the last-name field enables OK";
    clic("Commande1");
    EXPECT_EQ(etiquette4(), indice("Écris le numéro de ton groupe."));
    EXPECT_EQ(focus(), champ(0));
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(Identification, AKnownLearnerGoesOnWithHisRun)
{
    // The letter A followed by character 101 is lesson A1, as the title "Leçon 1" shows below.
    // std::string is needed around "A", since adding a char to a literal would move a pointer.
    eleve(std::string("A") + char(101));
    demarrer();
    // Typed in small letters, yet found: the fields turn the names into capitals before the file
    // name is made.
    identifier(0, "7", u("marie"), u("dupont"));
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille6"});
    EXPECT_EQ(feuille1(), nullptr);
    EXPECT_EQ(programme->g.enregistrer, -1);
    EXPECT_EQ(programme->g.numsequence, 3);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("MARIE -- Les jumeaux -- Leçon 1"));
    EXPECT_FALSE(programme->fenetre().menus().gestionnaire->menuAction()->isEnabled());
}

TEST_F(Identification, AKnownLearnerChoosingLivresGoesToTheQuestionnaire)
{
    eleve(std::string("A") + char(101));
    demarrer();
    // "07" leads to the same folder as "7", where eleve put the file.
    identifier(1, "07", u("MARIE"), u("DUPONT"));
    EXPECT_EQ(ouverts, std::vector<std::string>{"feuille20"});
    EXPECT_EQ(feuille1(), nullptr);
    EXPECT_EQ(programme->fenetre().windowTitle(), u("MARIE -- NORVA"));
}

TEST_F(Identification, WithoutTheQuestionnaireTheLearnerIsToldSoAndStays)
{
    // Removes feuille20 before the start, so no screen is registered under that name.
    simules.pop_back();
    eleve(std::string("A") + char(101));
    demarrer();
    // Takes the boxes in place of filet while in scope, so the expected message can be checked
    // without being reported as a surprise.
    RepondeurScripte repondeur{Reponse::ok};
    identifier(1, "7", u("MARIE"), u("DUPONT"));
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].texte, u("Les questionnaires sur les livres ne sont pas encore disponibles."));
    EXPECT_TRUE(ouverts.empty());
    ASSERT_NE(feuille1(), nullptr);
    EXPECT_TRUE(controle("Forme1")->isVisible());
}

TEST_F(Identification, ALearnerWhoseRunIsOverComesBackToTheCard)
{
    // An empty list of lessons means that nothing is left to do.
    eleve("");
    demarrer();
    RepondeurScripte repondeur{Reponse::ok};
    identifier(0, "7", u("MARIE"), u("DUPONT"));
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].texte, u("Tu as terminé les leçons choisies."));
    ASSERT_NE(feuille1(), nullptr);
    EXPECT_TRUE(controle("Forme1")->isVisible()) << "the card is open again for MOTS";
    EXPECT_FALSE(controle("Image2")->isVisible());
    EXPECT_EQ(programme->g.choixmotslivres, 0);
    EXPECT_EQ(programme->g.codeerreur, -97);
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(Identification, ADamagedFileIsToldApartFromAnUnknownLearner)
{
    std::filesystem::create_directory(*dossierdugroupe(dossiereleves, 7));
    // The file stops after the two names and one number. It exists, so the learner is not unknown,
    // but it can't be read in full.
    dossier.ecrire("eleves/NORV#07/" + nomfichiereleve("MARIE", "DUPONT"), "MARIE\r\nDUPONT\r\n 0 \r\n");
    demarrer();
    RepondeurScripte repondeur{Reponse::ok};
    identifier(0, "7", u("MARIE"), u("DUPONT"));
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0], (BoiteMessage{u("Le fichier de cet utilisateur est abîmé."), "Message",
                                                   Icone::avertissement, Boutons::ok}));
    EXPECT_FALSE(controle("Cadre2")->isVisible());
    EXPECT_EQ(focus(), champ(0));
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(Identification, AnUnknownLearnerMayRegisterAtOnce)
{
    for (auto [largeur, hauteur] : {std::pair{1920, 1080}, {640, 480}}) {
        demarrer(ecran(largeur, hauteur));
        identifier(0, "7", u("Léa"), u("Côté"));
        auto* cadre2 = controle<QGroupBox>("Cadre2");
        ASSERT_TRUE(cadre2->isVisible());
        EXPECT_EQ(cadre2->title(), u("Nouvelle inscription ?"));
        EXPECT_EQ(controle<QLabel>("Etiquette3(1)")->text(),
                  u("Dans le groupe 7,  personne ne s'appelle LÉA CÔTÉ.\r\n\r\nEst-ce une NOUVELLE inscription?"));
        EXPECT_EQ(controle<QPushButton>("Commande5(0)")->text(), u("&Oui"));
        EXPECT_TRUE(controle("Commande5(1)")->isVisible());
        EXPECT_FALSE(controle("Commande2")->isEnabled());
        EXPECT_EQ(focus(), controle("Commande5(0)"));
        tests::sauverecran(feuille1(), QString("feuille1-nouvelle-inscription-%1").arg(largeur));

        clic("Commande5(0)");
        EXPECT_FALSE(cadre2->isVisible());
        EXPECT_FALSE(controle("Cadre1")->isVisible()) << "the registration frame comes after the click";
        // The frame is opened by a scheduled task, which runs only when the virtual clock moves.
        Ordonnanceur::instance().avancer(1);
        ASSERT_TRUE(controle("Cadre1")->isVisible());
        EXPECT_EQ(focus(), controle("Texte1"));
        EXPECT_TRUE(controle("Commande4(0)")->isEnabled());
        frapper(controle("Texte1"), "x1");
        EXPECT_EQ(controle<QLineEdit>("Texte1")->text(), "1");
        tests::sauverecran(feuille1(), QString("feuille1-choix-lecon-%1").arg(largeur));

        QTest::keyClick(controle("Texte1"), Qt::Key_Return);
        nettoyer();
        EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille6"}) << "sequence 1 starts with A1";
        // The screen works in Unicode but the record holds Windows-1252, so the expected names are
        // converted.
        const Module11 lu = fiche(7, cp1252(u8"LÉA"), cp1252(u8"CÔTÉ"));
        EXPECT_EQ(lu.codeerreur, 0);
        EXPECT_EQ(lu.numsequence, 1);
        EXPECT_EQ(lu.nomeleve, cp1252(u8"CÔTÉ"));
        EXPECT_EQ(lu.listelecons.substr(0, 2), std::string("A") + char(101));
        EXPECT_EQ(lu.avecquilles, -1);
        EXPECT_EQ(programme->g.enregistrer, -1);
        // Without this the learner would already be known in the second pass, and the registration
        // question would not appear.
        std::filesystem::remove_all(*dossierdugroupe(dossiereleves, 7));
        ouverts.clear();
    }
}

// Ï, Ë, Ü, Ÿ, Œ and Æ stay in the names but not in the file name, whose rule leaves them out:
// a learner registered before they were accepted ("LOC") is found again as "LOÏC".
TEST_F(Identification, ANameKeepsItsDiaeresisAndFindsTheFileItAlwaysHad)
{
    std::filesystem::create_directory(*dossierdugroupe(dossiereleves, 7));
    Module11 ancien;
    ancien.prenomeleve = "LOC";
    ancien.nomeleve = "MARTIN";
    ancien.numsequence = 3;
    ancien.listelecons = std::string("A") + char(101);
    ecrirefiche(ancien, chemineleve(7, "LOC", "MARTIN"), nullptr);
    // The test rests on both spellings giving one path, so it stops here if the file name rule
    // changes.
    ASSERT_EQ(chemineleve(7, cp1252(u8"LOÏC"), "MARTIN"), chemineleve(7, "LOC", "MARTIN"));
    demarrer();
    clic("Commande3(0)");
    remplir("7", u("loïc"), u("martin"));
    EXPECT_EQ(champ(1)->text(), u("LOÏC"));
    tests::sauverecran(feuille1(), "feuille1-fiche-loic");
    QTest::keyClick(controle<QPushButton>("Commande1"), Qt::Key_Return);
    nettoyer();
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille6"});

    // A new learner's file keeps every letter, in Windows-1252.
    ouverts.clear();
    demarrer();
    identifier(0, "7", u("Maëlle"), u("Lefèvre"));
    ASSERT_TRUE(controle("Cadre2")->isVisible());
    clic("Commande5(0)");
    Ordonnanceur::instance().avancer(1);
    frapper(controle("Texte1"), "1");
    QTest::keyClick(controle("Texte1"), Qt::Key_Return);
    nettoyer();
    const std::string contenu = dossier.lire("eleves/NORV#07/" + nomfichiereleve(cp1252(u8"MAËLLE"), cp1252(u8"LEFÈVRE")));
    // In Windows-1252 each accented letter is one byte: 6 letters and a line end make 8, 7 letters
    // and a line end make 9, so 17 bytes cover both lines. UTF-8 would take more.
    EXPECT_EQ(contenu.substr(0, 17), "MA\xCBLLE\r\nLEF\xC8VRE\r\n");
}

TEST_F(Identification, ANewLearnerStartsWithNothingOfThePreviousOne)
{
    demarrer();
    Module11& g = programme->g;
    g.nbquestionnaires = 9;
    identifier(0, "7", u("LEA"), u("ROY"));
    // Set again while the question is open, to stand for leftovers of a previous learner;
    // registering must clear them before the file is written.
    g.nbquestionnaires = 9;
    g.nblivres = 4;
    clic("Commande5(0)");
    Ordonnanceur::instance().avancer(1);
    frapper(controle("Texte1"), "2");
    clic("Commande4(0)");
    const Module11 lu = fiche(7, "LEA", "ROY");
    EXPECT_EQ(lu.nbquestionnaires, 0);
    EXPECT_EQ(lu.nblivres, 0);
    EXPECT_EQ(lu.etatlecons, std::string(550, '#'));
}

TEST_F(Identification, NoIsAnswerToCorrectTheCard)
{
    demarrer();
    identifier(0, "12", u("LEA"), u("ROY"));
    // The letter is sent to the Yes button, which must take "n" as the answer No.
    frapper(controle("Commande5(0)"), "n");
    EXPECT_FALSE(controle("Cadre2")->isVisible());
    EXPECT_FALSE(controle("Commande5(0)")->isEnabled());
    EXPECT_EQ(etiquette4(), indice("Corrige le numéro du groupe\r\nou l'orthographe de ton nom."));
    // Plain pixel figures are enough here, as demarrer uses 640 by 480 unless told otherwise.
    EXPECT_EQ(controle("Etiquette4")->geometry().left(), 408);
    EXPECT_EQ(controle("Etiquette4")->width(), 219);
    EXPECT_EQ(focus(), champ(0));
    // Lets a delayed task run: after Yes the frame appears only once the clock moves, so checking
    // without this would prove nothing.
    Ordonnanceur::instance().avancer(10);
    EXPECT_FALSE(controle("Cadre1")->isVisible());
    // The group folder is made before the question is answered, while the learner's file waits for
    // a completed registration.
    EXPECT_TRUE(std::filesystem::is_directory(dossiereleves + "NORV#12")) << "the group folder is ready";
    EXPECT_FALSE(std::filesystem::exists(chemineleve(12, "LEA", "ROY")));
}

TEST_F(Identification, AnUnknownLearnerWithoutImmediateRegistrationChecksHisCard)
{
    inscriptionimmediate = 0;
    // With a single button, a click, "o" and "n" must all do the same thing: close the message and
    // go back to the card.
    for (const char* reponse : {"clic", "o", "n"}) {
        SCOPED_TRACE(reponse);
        demarrer();
        identifier(0, "7", u("LEA"), u("ROY"));
        auto* cadre2 = controle<QGroupBox>("Cadre2");
        ASSERT_TRUE(cadre2->isVisible());
        EXPECT_EQ(cadre2->title(), u("Utilisateur inconnu"));
        EXPECT_EQ(controle<QLabel>("Etiquette3(1)")->text(),
                  u("Dans le groupe 7,  personne ne s'appelle LEA ROY.\r\n\r\nVérifie la fiche d'identification."));
        EXPECT_FALSE(controle("Commande5(1)")->isVisible());
        auto* continuer = controle<QPushButton>("Commande5(0)");
        EXPECT_EQ(continuer->text(), u("&Continuer"));
        EXPECT_EQ(continuer->geometry(), QRect(113, 128, 100, 36));
        if (std::string(reponse) == "clic") {
            tests::sauverecran(feuille1(), "feuille1-utilisateur-inconnu");
            clic("Commande5(0)");
        } else {
            frapper(continuer, reponse);
        }
        Ordonnanceur::instance().avancer(10);
        EXPECT_FALSE(cadre2->isVisible());
        EXPECT_FALSE(controle("Cadre1")->isVisible()) << "no registration";
        EXPECT_EQ(etiquette4(), indice("Corrige le numéro du groupe\r\nou l'orthographe de ton nom."));
        // Unlike with immediate registration, even the group folder is not made, so the passes
        // leave nothing to remove.
        EXPECT_FALSE(std::filesystem::exists(dossiereleves + "NORV#07")) << "nothing is created";
    }
}

TEST_F(Identification, SequenceZeroLeadsToTheBooksEvenAfterMots)
{
    demarrer();
    identifier(0, "7", u("LEA"), u("ROY"));
    clic("Commande5(0)");
    Ordonnanceur::instance().avancer(1);
    frapper(controle("Texte1"), "0");
    clic("Commande4(0)");
    nettoyer();
    // The learner had chosen MOTS, but sequence 0 carries no lessons, so the choice itself is
    // switched to LIVRES.
    EXPECT_EQ(ouverts, std::vector<std::string>{"feuille20"});
    EXPECT_EQ(programme->g.choixmotslivres, 1);
    const Module11 lu = fiche(7, "LEA", "ROY");
    EXPECT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.numsequence, 0);
    EXPECT_EQ(lu.listelecons, "");
}

TEST_F(Identification, ASequenceThatGivesNoLessonIsRefused)
{
    // Exactly one of message and indice is set: the first for a refusal in a box, the second for a
    // hint on the screen.
    struct Cas {
        const char* tape;
        const char* message;
        const char* indice;
    };
    // 35 is refused by a box, whereas 45 and an empty field get the hint and no box.
    const Cas cas[] = {
        {"35", "La séquence 35 n'existe pas.", nullptr},
        {"45", nullptr, "Écris un numéro entre 0 et 32."},
        {"", nullptr, "Écris un numéro entre 0 et 32."},
    };
    demarrer();
    identifier(0, "7", u("LEA"), u("ROY"));
    clic("Commande5(0)");
    Ordonnanceur::instance().avancer(1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        controle<QLineEdit>("Texte1")->clear();
        frapper(controle("Texte1"), c.tape);
        // A new responder for each case, so that the count of boxes covers this case alone.
        RepondeurScripte repondeur{Reponse::ok};
        clic("Commande4(0)");
        if (c.message) {
            ASSERT_EQ(repondeur.boites().size(), 1u);
            EXPECT_EQ(repondeur.boites()[0],
                      (BoiteMessage{u(c.message), "Message", Icone::avertissement, Boutons::ok}));
        } else {
            EXPECT_TRUE(repondeur.boites().empty());
            EXPECT_EQ(etiquette4(), indice(c.indice));
            EXPECT_TRUE(controle("Etiquette4")->isVisible());
        }
        EXPECT_TRUE(controle("Cadre1")->isVisible());
        EXPECT_EQ(focus(), controle("Texte1"));
        // A refusal must come before anything is saved.
        EXPECT_FALSE(std::filesystem::exists(chemineleve(7, "LEA", "ROY")));
    }
    tests::sauverecran(feuille1(), "feuille1-sequence-refusee");

    clic("Commande4(1)");
    EXPECT_FALSE(controle("Cadre1")->isVisible());
    EXPECT_EQ(focus(), champ(0));
    EXPECT_TRUE(ouverts.empty());
}

TEST_F(Identification, GroupsAreStoredUnderTwoDigitFolders)
{
    const std::pair<const char*, const char*> cas[] = {{"7", "NORV#07"}, {"07", "NORV#07"}, {"12", "NORV#12"},
                                                       {"0", "NORV#00"}};
    demarrer();
    clic("Commande3(0)");
    for (auto [groupe, dossiergroupe] : cas) {
        SCOPED_TRACE(groupe);
        champ(0)->clear();
        champ(1)->clear();
        champ(2)->clear();
        clic("Commande2");
        remplir(u(groupe), "LEA", "ROY");
        clic("Commande1");
        EXPECT_TRUE(std::filesystem::is_directory(dossiereleves + dossiergroupe));
        EXPECT_EQ(programme->g.dossiergroupe, dossiereleves + dossiergroupe + "/");
        EXPECT_EQ(programme->g.fichiereleve, dossiereleves + dossiergroupe + "/" + nomfichiereleve("LEA", "ROY"));
        // The question quotes the group as typed: "07" keeps its zero here, though it shares its
        // folder with "7".
        EXPECT_NE(controle<QLabel>("Etiquette3(1)")->text().indexOf(u("Dans le groupe ") + groupe + ","), -1);
    }
}

TEST_F(Identification, AGroupFolderThatCannotBeMadeOffersRetryAndCancel)
{
    // The parent folder "absent" does not exist, so the group folder can't be created inside it.
    dossiereleves = dossier.chemin("absent/eleves/");
    demarrer();
    // Retry makes a second attempt, which fails in the same way, and Cancel ends it: two answers,
    // two boxes.
    RepondeurScripte repondeur{Reponse::reessayer, Reponse::annuler};
    identifier(0, "7", u("LEA"), u("ROY"));
    ASSERT_EQ(repondeur.boites().size(), 2u);
    EXPECT_EQ(repondeur.boites()[0], (BoiteMessage{u("Impossible d'écrire sur le disque."), "Message",
                                                   Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_FALSE(controle("Cadre2")->isVisible());
    EXPECT_EQ(focus(), champ(0));
}

TEST_F(Identification, AClickOnTheScreenClosesTheResultsReport)
{
    simules.push_back("resultat");
    demarrer();
    programme->ouvrirecran(tests::ecrannomme("resultat"));
    programme->g.bilanouvert = EtatBilan::ouvert;
    QTest::mouseClick(feuille1(), Qt::LeftButton, {}, QPoint(600, 20));
    // The report is deleted only when the deferred deletions are delivered, so the lookup below
    // needs this first.
    nettoyer();
    EXPECT_EQ(programme->fenetre().ecran("resultat"), nullptr);
    EXPECT_EQ(programme->g.bilanouvert, EtatBilan::ferme);
}

}
}
