// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/programmetest.h"

#include "activities/commun/ecrans.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/menus.h"
#include "learner/banquelecons.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/fichiers.h"
#include "platform/ordonnanceur.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace norva::tests {
namespace {

// Sets up a private copy of the program's data in a temporary folder, makes it the current folder
// and runs the program there on a virtual clock. A test usually writes a learner's record or a
// lesson, has the program started and the learner identified by typed keys, then moves the clock
// forward and looks at screens or at the record on disk. Failures caught by the installed handler
// are gathered in `echecs` and reported by the destructor, which also puts back the clock, the
// handler and the current folder.
const char* const fichiersdonnees[] = {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"};

constexpr int groupe = 7;
// Virtual milliseconds that `identifier` lets pass before it looks for the identification screen.
constexpr int findutitre = 4001;

}

// 1024 by 768 pixels become 15360 by 11520, with 15 units per pixel each way.
MesureEcran ecranpixels(int largeur, int hauteur) { return {largeur * 15.0, hauteur * 15.0, 15, 15}; }

std::string enfiche(const std::string& texte) { return texte + "\r\n"; }

// A space stands where the minus sign would be, and another follows the number: 7 gives " 7 \r\n"
// and -1 gives "-1 \r\n".
std::string enfiche(long valeur) { return (valeur < 0 ? "" : " ") + std::to_string(valeur) + " \r\n"; }

// Each lesson takes two characters, the letter and then the character of code 100 + n: 'D' with
// lessons 1 and 2 gives "DeDf".
std::string parcours(char lettre, std::initializer_list<int> lecons)
{
    std::string codes;
    for (int n : lecons) {
        codes += lettre;
        codes += static_cast<char>(100 + n);
    }
    return codes;
}

void frapper(QWidget* champ, const QString& texte)
{
    // Qt's key codes for letters are those of the capitals, while the text keeps the case typed:
    // "m" is sent as Key_M with the text "m".
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

ProgrammeTest::ProgrammeTest() : anciendossier_(QDir::currentPath())
{
    const QString donnees = qEnvironmentVariable("NORVA_DATA");
    for (const char* nom : fichiersdonnees) {
        const QString copie = QString::fromStdString(dossier.chemin(nom));
        QFile::copy(donnees + "/" + nom, copie);
        // QFile::copy also copies permissions, so a read-only source would leave a copy that
        // `lecon` could not change.
        QFile::setPermissions(copie, QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(QString::fromStdString(dossier.chemin()));
    std::filesystem::create_directory(dossier.chemin("eleves"));
    dossier.ecrire("defaut", dossiereleves + "\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    Ordonnanceur::instance().horlogevirtuelle(true);
    ancien_ = installergestionnaireechec([this](std::exception_ptr echec) {
        try {
            std::rethrow_exception(echec);
        } catch (const std::exception& e) {
            echecs.push_back(e.what());
        } catch (...) {
            echecs.push_back("?");
        }
    });
}

ProgrammeTest::~ProgrammeTest()
{
    // `front()` is evaluated only when the check fails, so never on an empty list.
    EXPECT_TRUE(echecs.empty()) << echecs.front();
    programme.reset();
    Ordonnanceur::instance().vider();
    Ordonnanceur::instance().horlogevirtuelle(false);
    // The installed handler holds `this` and must not outlive the test object.
    installergestionnaireechec(ancien_);
    QDir::setCurrent(anciendossier_);
}

void ProgrammeTest::eleve(const std::string& listelecons, const std::function<void(Module11&)>& etat)
{
    Module11 e;
    e.prenomeleve = "MARIE";
    e.nomeleve = "DUPONT";
    e.numsequence = 3;
    e.listelecons = listelecons;
    e.avecquilles = -1;
    // Runs after the defaults, so a test can replace any of them before the record is written.
    if (etat)
        etat(e);
    std::filesystem::create_directory(*dossierdugroupe(dossiereleves, groupe));
    ecrirefiche(e, chemineleve(), nullptr);
    // ASSERT leaves only this function; the calling test goes on unless it checks for the failure
    // itself.
    ASSERT_EQ(e.codeerreur, 0);
}

std::string ProgrammeTest::chemineleve() const
{
    return *dossierdugroupe(dossiereleves, groupe) + nomfichiereleve("MARIE", "DUPONT");
}

Module11 ProgrammeTest::fichelue() const
{
    Module11 lu;
    lirefiche(lu, chemineleve(), false);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(lu.codeerreur, 0);
    return lu;
}

std::string ProgrammeTest::lignesfiche(int premiere, int derniere) const
{
    const std::string octets = fichiers::lire(chemineleve()).value_or("");
    std::vector<std::size_t> debuts{0};
    for (std::size_t fin = octets.find("\r\n"); fin != std::string::npos; fin = octets.find("\r\n", fin + 2))
        debuts.push_back(fin + 2);
    // debuts[k] is where line k + 1 begins; the last one is the end of the file.
    if (premiere < 1 || derniere < premiere || static_cast<std::size_t>(derniere) >= debuts.size())
        return {};
    const std::size_t debut = debuts[static_cast<std::size_t>(premiere - 1)];
    return octets.substr(debut, debuts[static_cast<std::size_t>(derniere)] - debut);
}

void ProgrammeTest::lecon(int activite, int n, const std::vector<std::string>& items) const
{
    Module11 b;
    b.dossierlogiciel = dossier.chemin();
    b.activite = activite;
    b.numlecon = n;
    placerlecon(b, false);
    // `nbitems` is read once the lesson is placed; too many items fail here, before anything is
    // written. Below, lesson items count from 1 and those given from 0, and places without an item
    // are emptied.
    ASSERT_LE(items.size(), static_cast<std::size_t>(b.nbitems));
    for (int i = 1; i <= b.nbitems; ++i)
        b.itemslecon[i] = static_cast<std::size_t>(i) <= items.size() ? items[i - 1] : std::string();
    ecrirelecon(b);
    ASSERT_EQ(b.codeerreur, 0);
}

void ProgrammeTest::identifier(const MesureEcran& mesure)
{
    // The previous program goes first and the tasks still scheduled next, so that none of them
    // runs during the new start.
    programme.reset();
    Ordonnanceur::instance().vider();
    programme = std::make_unique<Programme>(mesure);
    programme->terminer = [this] { ++fins; };
    enregistrerecranseleve(*programme);
    enregistrerecransactivites(*programme);
    programme->demarrer();
    avancer(findutitre);
    QWidget* feuille1 = ecran(ecrans::identification.nom());
    ASSERT_NE(feuille1, nullptr);
    QTest::mouseClick(feuille1->findChild<QPushButton*>("Commande3(0)"), Qt::LeftButton);
    const char* textes[3] = {"7", "marie", "dupont"};
    for (int i = 0; i < 3; ++i) {
        auto* champ = feuille1->findChild<QLineEdit*>(QString::fromUtf8("élève(%1)").arg(i));
        ASSERT_NE(champ, nullptr);
        frapper(champ, QString::fromUtf8(textes[i]));
        QTest::keyClick(champ, Qt::Key_Return);
    }
    QTest::keyClick(feuille1->findChild<QPushButton*>("Commande1"), Qt::Key_Return);
    nettoyer();
}

void ProgrammeTest::avancer(int ms)
{
    Ordonnanceur::instance().avancer(ms);
    nettoyer();
}

bool ProgrammeTest::avancerjusqua(const std::function<bool()>& condition, int limitems)
{
    // The condition is tested before each step of 10 ms, so a condition already true costs no
    // time. A limit that is not a multiple of 10 is passed slightly: 25 allows up to 30 ms.
    for (int ms = 0; ms < limitems && !condition(); ms += 10)
        avancer(10);
    return condition();
}

// Objects given to deleteLater stay until this event is delivered, so without it a closed screen
// could still be found.
void ProgrammeTest::nettoyer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QWidget* ProgrammeTest::ecran(const char* nom) const { return programme->fenetre().ecran(QString::fromLatin1(nom)); }

bool ProgrammeTest::redemarreractif() const { return programme->fenetre().menus().quitter[0]->isEnabled(); }

}
