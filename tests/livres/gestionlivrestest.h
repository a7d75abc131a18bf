// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/echelle.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/ecrans.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/ecrans.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// GoogleTest finds PrintTo through argument-dependent lookup, so the overload has to sit in the
// same namespace as QString, which these macros open when Qt is built with one. Elsewhere a failed
// comparison would not pick it up.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texte, std::ostream* sortie) { *sortie << '"' << texte.toStdString() << '"'; }
QT_END_NAMESPACE

namespace norva::tests {

// Takes the literal through Windows-1252 before making a QString, so expected texts follow the
// same conversion as the bank's byte strings.
inline QString u(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

// A book of the test bank.
struct Livre {
    std::string code;
    std::string titre;
    int bas = 1;
    int haut = 3;
    int lecteurs = 0; // 0: never read
    // Written only when lecteurs is above 0; otherwise livre() ignores it.
    long points = 0;
    int items = 3;    // usable items "Question k\Juste k\Faux k\Autre k"
};

// The program in a fresh program folder with a questionnaire bank, opened on the manager screen
// as the menu leaves it (creation or management, with or without the manager's password).
// Every message box is answered by `filet`.
class GestionLivres : public ::testing::Test {
protected:
    GestionLivres() : anciendossier_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);
        Ordonnanceur::instance().fixerdateheure(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        banque.dossierlogiciel = dossier.chemin();
    }

    ~GestionLivres() override
    {
        // The program goes first, while the scheduler, the temporary folder and the scripted
        // answers still exist. The current directory is restored here because members are
        // destroyed after this body, so the process has already left the folder when dossier goes.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        QDir::setCurrent(anciendossier_);
        // An answer that was scripted but never asked for fails the test. EXPECT is needed because
        // ASSERT macros cannot be used in a destructor.
        EXPECT_EQ(filet.restantes(), 0u);
    }

    void livres(const std::vector<Livre>& l)
    {
        // The position in the vector becomes the record number: three books fill records 0, 1 and
        // 2.
        for (std::size_t n = 0; n < l.size(); ++n)
            livre(static_cast<int>(n), l[n]);
    }

    void livre(int numero, const Livre& l)
    {
        std::string index = enregistrementindex(l.code, l.titre, l.bas, l.haut);
        // Must come before the index is copied into the fiche, since the same header is written to
        // both places. The two encoded fields together replace 5 characters.
        if (l.lecteurs > 0)
            index.replace(debutlecteurs, 5, ecrirelecteurs(l.lecteurs) + ecrirepoints(l.points));
        std::string fiche = fichevide();
        fiche.replace(0, tailleindex, index);
        // Items are numbered from 1; k = 2 gives "Question 2\Juste 2\Faux 2\Autre 2".
        for (int k = 1; k <= l.items; ++k) {
            const std::string n = std::to_string(k);
            placeritem(fiche, k, "Question " + n + "\\Juste " + n + "\\Faux " + n + "\\Autre " + n);
        }
        ecrireindex(banque, numero, index);
        ecrirefichequestion(banque, numero, fiche);
        ASSERT_EQ(banque.codeerreur, 0);
    }

    // Opens the manager: mode 1 creates, 0 manages; level 2 is the manager's password.
    void ouvrir(int mode, int niveau = 2, int annee = 2026)
    {
        // 15 units per pixel make 9600 by 7200, matching the 640 by 480 window set below.
        const MesureEcran mesure{640 * 15.0, 480 * 15.0, 15, 15};
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [] {};
        enregistrerecranseleve(*programme);
        enregistrerecranslivres(*programme);
        programme->initialiser();
        // Filled in after initialiser() and before ouvrirecran(), so the screen opens with these
        // values.
        Module11& g = programme->g;
        const Echelle e = calculerechelle(mesure);
        g.echelle = e.echelle;
        g.rapportpoints = e.rapportpoints;
        g.dossierlogiciel = dossier.chemin();
        g.modegestion = mode;
        g.niveauacces = niveau;
        g.anneemiseajour = annee;
        programme->fenetre().resize(640, 480);
        programme->fenetre().show();
        programme->fenetre().activateWindow();
        // Key events and setFocus() depend on an active window. A failed ASSERT leaves only this
        // method, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&programme->fenetre()));
        programme->ouvrirecran(ecrans::gestionlivres);
        nettoyer();
        ASSERT_NE(ecran(), nullptr);
    }

    // Widgets released with deleteLater() stay findable until their deletion event runs; flushing
    // it keeps later lookups from returning a closed screen.
    static void nettoyer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget* ecran() const { return programme->fenetre().ecran("Feuille13"); }
    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        // Looked up afresh on each call, as a click may replace the screen. Gives null when the
        // screen or the named control is absent.
        QWidget* e = ecran();
        return e ? e->findChild<T*>(nom) : nullptr;
    }
    QPushButton* bouton(const char* nom, int i) const { return controle<QPushButton>(QString("%1(%2)").arg(nom).arg(i)); }
    QLineEdit* texte1(int i) const { return controle<QLineEdit>(QString("Texte1(%1)").arg(i)); }
    QListWidget* liste() const { return controle<QListWidget>("Liste1"); }
    QString statut() const { return controle<QLabel>("Etiquette2")->text(); }
    void cliquer(QWidget* w) const
    {
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        // A radio button takes clicks on its circle and caption, at its left.
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        // A null QPoint makes QTest click the centre. For a radio button 20 pixels high the click
        // lands at (6, 10). The widget may be gone after nettoyer().
        QTest::mouseClick(w, Qt::LeftButton, {}, radio ? QPoint(6, w->height() / 2) : QPoint());
        nettoyer();
    }

    // Chooses criterion i, fills the boxes that are given, and starts the search.
    void chercher(int critere, const QString& b0 = {}, const QString& b1 = {}, const QString& b2 = {})
    {
        cliquer(controle(QString("option1(%1)").arg(critere)));
        const QString textes[] = {b0, b1, b2};
        // A null string leaves its box untouched, while an empty but non-null one clears it. Text
        // is typed as key events, so the box's own key handling takes part.
        for (int i = 0; i < 3; ++i)
            if (!textes[i].isNull()) {
                texte1(i)->setFocus();
                texte1(i)->selectAll();
                QTest::keyClick(texte1(i), Qt::Key_Backspace);
                QTest::keyClicks(texte1(i), textes[i]);
            }
        cliquer(controle("Commande3"));
    }

    QStringList entrees() const
    {
        QStringList e;
        for (int r = 0; r < liste()->count(); ++r)
            e << liste()->item(r)->text();
        return e;
    }

    void choisir(std::initializer_list<int> rangs) const
    {
        // Rows count from 0 and must exist, because item() returns null outside the list.
        for (int r : rangs)
            liste()->item(r)->setSelected(true);
    }

    // Reads through banque, not the running program's own state, so a test checks what was stored.
    Entete entete(int numero) { return lireentete(lireindex(banque, numero)); }

    RepondeurScripte filet;
    DossierTemp dossier;
    Module11 banque;
    // Null until ouvrir(), which lets a test write its books first.
    std::unique_ptr<Programme> programme;

private:
    QString anciendossier_;
};

}
