// SPDX-License-Identifier: GPL-3.0-or-later
// The timed displays of the reading activities as the child sees them. The program runs on a
// real X display (Xvfb started by bench/ecran.sh, or any display given), full screen at the
// screen's size, on the real clock; a learner plays one activity, "Continue" pressed as soon as
// it takes presses, and each trial's screen opened again once its displays are over. Every
// display is announced to bench_observateur, a separate process that reads the framebuffer
// and times the show and the hide where they reach the screen.
//
//     NORVA_FB=<Xvfb_screen0> NORVA_OBSERVATEUR=<bench_observateur> NORVA_RESULTATS=<file>
//     NORVA_PHASES=<displays per activity> bench_affichage --gtest_filter='Affichages.D'
#include "activities/commun/cadreactivite.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "platform/ordonnanceur.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace norva {
namespace {

std::string variable(const char* nom, const char* defaut = "")
{
    const char* valeur = std::getenv(nom);
    return valeur ? valeur : defaut;
}

struct Activite {
    char lettre;
    int index;           // in the catalogue
    double temps;        // the learner's display time, seconds
    int silencems;       // no display for that long: the trial's displays are over
};

class Affichages : public tests::ProgrammeTest {
protected:
    void jouer(const Activite& a)
    {
        const QSize taille = QGuiApplication::primaryScreen()->size();
        eleve(tests::parcours(a.lettre, {1}), [&](Module11& e) {
            e.tempsaffichage = a.temps;
            e.tempsquilles = a.temps;
        });
        identifier(tests::ecranpixels(taille.width(), taille.height()));
        QWidget& fenetre = programme->fenetre();
        fenetre.setGeometry(0, 0, taille.width(), taille.height());
        fenetre.show();
        Ordonnanceur::instance().horlogevirtuelle(false);

        QProcess observateur;
        observateur.start(QString::fromStdString(variable("NORVA_OBSERVATEUR")),
                          {QString::fromStdString(variable("NORVA_FB")),
                           QString::fromStdString(variable("NORVA_RESULTATS"))});
        ASSERT_TRUE(observateur.waitForStarted());

        const int phases = std::stoi(variable("NORVA_PHASES", "100"));
        int vues = 0;
        QElapsedTimer silence;
        silence.start();
        bool encours = false;
        const ObservateurAffichage avant = CadreActivite::observeraffichages([&](const AffichageMinute& affichage) {
            encours = affichage.debut;
            silence.restart();
            if (!affichage.debut) {
                ++vues;
                return;
            }
            const QPoint coin = affichage.lu->mapToGlobal(QPoint(0, 0));
            const QString annonce = QString("%1 %2 %3 %4 %5 %6\n")
                                        .arg(coin.x()).arg(coin.y()).arg(affichage.lu->width())
                                        .arg(affichage.lu->height()).arg(affichage.ms).arg(a.lettre);
            observateur.write(annonce.toLatin1());
            observateur.waitForBytesWritten();
            while (!observateur.canReadLine())
                if (!observateur.waitForReadyRead(10000))
                    break;
            observateur.readLine();
        });

        const NomEcran nom = tests::ecrannomme(fiche(a.index).ecran);
        QElapsedTimer visible;
        QTimer sonde;
        sonde.setInterval(20);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            auto* cadre = qobject_cast<CadreActivite*>(programme->fenetre().ecran(nom.qnom()));
            if (!cadre)
                return;
            QWidget* continuer = cadre->bouton(boutoncontinuer);
            if (continuer && continuer->isVisible()) {
                if (!visible.isValid())
                    visible.start();
                else if (visible.elapsed() > 200) {
                    QTest::mouseClick(continuer, Qt::LeftButton, {}, QPoint(10, 10));
                    visible.invalidate();
                    silence.restart();
                }
                return;
            }
            // The trial's displays are over: the same lesson opens again for the next trial.
            if (!encours && silence.elapsed() > a.silencems) {
                programme->fenetre().fermerecran(nom);
                programme->g.formeactive = 0;
                programme->ouvrirecran(nom);
                silence.restart();
            }
        });
        sonde.start();
        while (vues < phases)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        sonde.stop();
        CadreActivite::observeraffichages(avant);
        observateur.closeWriteChannel();
        observateur.waitForFinished();
        programme->fenetre().fermerecran(nom);
        Ordonnanceur::instance().horlogevirtuelle(true);
    }
};

// Display times near the bottom of each activity's pace, so that many phases fit in a run.
TEST_F(Affichages, D) { jouer({'D', 3, 0.3, 1500}); }
TEST_F(Affichages, E) { jouer({'E', 4, 0.3, 4500}); }
TEST_F(Affichages, F) { jouer({'F', 5, 0.3, 1500}); }
TEST_F(Affichages, G) { jouer({'G', 6, 0.15, 2500}); }

}
}
