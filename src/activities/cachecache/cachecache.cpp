// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cachecache/cachecache.h"

#include "activities/cachecache/vignette.h"
#include "activities/commun/banqueicones.h"
#include "activities/commun/dessin.h"
#include "core/module11.h"
#include "platform/arrondi.h"
#include "platform/hasard.h"
#include "platform/minuterie.h"
#include "platform/pointeur.h"

#include <QMouseEvent>

#include <utility>

namespace norva::cachecache {
namespace {

// Pace of the activity, in milliseconds.
constexpr int battementplacement = 300;
constexpr int battementgain = 400;
constexpr int attenteerreur = 2000;

// Layout, in design pixels.
constexpr QRect placeplateau(192, 32, 257, 249);
constexpr int cotecase = 65;
constexpr int cotedessin = 32;
constexpr QRect placebarre(120, 312, 401, 81);
constexpr int cotecreneau = 49;
constexpr QPoint premiercreneau(138, 328);
// Each picture sits 8 pixels inside its 49-pixel slot, since (49 - 32) / 2 rounds down to 8, so
// this point must move together with `premiercreneau`. With the step of 64, the sixth slot starts
// at x 458 and ends before 507, inside the bar.
constexpr QPoint premiergain(146, 336);
constexpr int pascreneaux = 64;
constexpr QPoint placemarques(112, 136);
constexpr QPoint placequitter(30, 366);
constexpr QPoint placecontinuer(468, 122);
constexpr QPoint placeindice(524, 160);
// Where the pointer goes for the picture to be placed: on the board, in the band between the
// cells, so the picture floats under it at its starting place.
constexpr Point depart{352, 156};
// Where a picture in a cell waits, out of sight.
constexpr QPoint garage(-34, 0);

QString image(const char* nom) { return QString(":/activites/cachecache/%1.svg").arg(nom); }

QRect carre(QPoint coin, int cote) { return QRect(coin, QSize(cote, cote)); }

QPoint enqt(Point p) { return QPoint(p.x, p.y); }

}

EcranCacheCache::EcranCacheCache(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1")),
      minuterie2_(new Minuterie(this, "Minuterie2")), minuterie3_(new Minuterie(this, "Minuterie3"))
{
    // Without tracking, Qt reports moves only while a button is held, and the picture has to
    // follow a free pointer.
    setMouseTracking(true);
    construireplateau();
    construirebarre();
    // Index 0 is the mark for a right drop and index 1 the one for a wrong drop; `marquer` relies
    // on this order.
    for (int m = 0; m < 2; ++m) {
        dessin4_[m] = new Vignette(nomindice("Dessin4", m), this);
        dessin4_[m]->setGeometry(carre(placemarques, cotedessin));
        dessin4_[m]->choisirimage(banqueicones::imagemarque(m));
        dessin4_[m]->hide();
    }
    creerbouton(boutonquitter, placequitter);
    creerbouton(boutoncontinuer, placecontinuer);
    creerindice("Dessin3", placeindice, minuterie3_, g().compteurs[0]);
    connect(minuterie1_, &Minuterie::tic, this, protege([this] { battre(); }));
    connect(minuterie2_, &Minuterie::tic, this, protege([this] { battregain(); }));
}

void EcranCacheCache::construireplateau()
{
    forme3_ = new Vignette("Forme3", this);
    forme3_->setGeometry(placeplateau);
    forme3_->choisirimage(image("plateau"));
    forme3_->hide();
    for (int k = 0; k < nbcases; ++k) {
        forme1_[k] = new Vignette(nomindice("Forme1", k), this);
        forme1_[k]->setGeometry(carre(enqt(coincase(k)), cotecase));
        forme1_[k]->choisirimage(image("case"));
        forme1_[k]->hide();
        dessin8_[k] = new Vignette(nomindice("Dessin8", k), this);
        dessin8_[k]->setGeometry(carre(enqt(coindessin(k)), cotedessin));
        dessin8_[k]->hide();
    }
    // Created after the cells and their pictures, so Qt stacks it above them and the floating
    // picture passes over the board.
    dessin1_ = new Vignette("Dessin1", this);
    dessin1_->setGeometry(carre(garage, cotedessin));
    dessin1_->hide();
}

void EcranCacheCache::construirebarre()
{
    auto* barre = new Vignette("Forme4", this);
    barre->setGeometry(placebarre);
    barre->choisirimage(image("barre"));
    for (int i = 0; i < nbemplacements; ++i) {
        auto* creneau = new Vignette(nomindice("Forme2", i), this);
        creneau->setGeometry(carre(premiercreneau + QPoint(pascreneaux * i, 0), cotecreneau));
        creneau->choisirimage(image("emplacement"));
        dessin2_[i] = new Vignette(nomindice("Dessin2", i), this);
        dessin2_[i]->setGeometry(carre(premiergain + QPoint(pascreneaux * i, 0), cotedessin));
        dessin2_[i]->hide();
    }
}

BornesReprise EcranCacheCache::bornesreprise() const
{
    // The item in use is counted once advanced: 6 after the fifth.
    return {.itemcourant = nbitems + 1, .historiqueitems = historiquetirages, .imagesplacees = nbemplacements};
}

// Rebuilds the won pictures from the saved text, then either plays a trial or, with all six slots
// filled, only shows the bar. A trial started with six pictures won would make `gagner` index a
// seventh slot.
void EcranCacheCache::commencer()
{
    banqueicones::charger();
    Module11& etat = g();
    gagnees_ = Gagnees::depuis(etat.imagesplacees);
    // Writes the text back after the cut to six characters, so that later additions and the saved
    // state agree.
    etat.imagesplacees = gagnees_.imagesplacees();
    if (gagnees_.toutes()) {
        montrergagnees();
        revoirbarre();
    } else {
        essai();
    }
}

Items EcranCacheCache::items() const
{
    Items items;
    // Skips element 0 of the lesson's items, so that item 1 lands at index 0 as `Items` expects.
    std::copy_n(g().itemslecon.begin() + 1, nbitems, items.begin());
    return items;
}

void EcranCacheCache::essai()
{
    // Stopping this timer also ends the placing phase for the mouse handlers. It comes before
    // `placement_` is emptied, because `battre` and `survoler` use it without a test.
    minuterie1_->setactif(false);
    montrergagnees();
    cacherplateau();
    placement_.reset();

    Module11& etat = g();
    // The item number and the history are passed by reference, so the learner's progress moves on
    // as soon as a trial is prepared, whether or not it is finished.
    std::optional<Essai> prepare = prepareressai(items(), etat.itemcourant, etat.historiqueitems, Hasard::instance());
    if (!prepare) {
        passerlecon();
        return;
    }
    placement_.emplace(std::move(*prepare));
    const Essai& e = placement_->essai();
    // Only the cells in use are shown again: after a trial of four pictures, a trial of two leaves
    // cells 2 and 3 hidden.
    for (int k = 0; k < e.nbimages(); ++k) {
        dessin8_[k]->choisirdessin(e.dessins[k]);
        dessin8_[k]->show();
        forme1_[k]->show();
    }
    dessin1_->choisirdessin(e.dessincible());
    forme3_->show();
    montrercontinuer();
}

// The pictures already won, each in its slot.
void EcranCacheCache::montrergagnees()
{
    // The count of right answers is derived from the won pictures rather than kept apart, so a
    // resumed lesson gets it back here.
    g().bonnesreponses = gagnees_.nombre();
    for (int i = 0; i < nbemplacements; ++i) {
        const bool gagnee = i < gagnees_.nombre();
        if (gagnee)
            dessin2_[i]->choisirdessin(gagnees_.dessin(i));
        dessin2_[i]->setVisible(gagnee);
    }
}

void EcranCacheCache::cacherplateau()
{
    forme3_->hide();
    for (int k = 0; k < nbcases; ++k) {
        forme1_[k]->hide();
        dessin8_[k]->hide();
    }
    for (Vignette* marque : dessin4_)
        marque->hide();
    dessin1_->hide();
    bouton(boutoncontinuer)->hide();
}

// Starts the placing phase on the trial prepared by `essai`, which must have filled `placement_`.
// The cells stay in view; only their pictures go.
void EcranCacheCache::continuer()
{
    for (Vignette* dessin : dessin8_)
        dessin->hide();
    battements_ = 0;
    visible_ = true;
    ramenerpointeur();
    minuterie1_->setintervalle(battementplacement);
    // From here on the active timer is also the sign, read by the mouse handlers, that moves and
    // releases belong to the game.
    minuterie1_->setactif(true);
}

void EcranCacheCache::ramenerpointeur()
{
    const QPoint point(echelonner(depart.x), echelonner(depart.y));
    placerpointeur(mapToGlobal(point));
    // Places the picture at once instead of waiting for a move event: its corner goes to (336,
    // 140), 16 pixels up and left of the starting point.
    survoler(depart);
}

// Brings widget pixels back to the design pixels the rules work in: at a scale of 2, x 704 becomes
// 352.
Point EcranCacheCache::design(QPoint ecran) const
{
    return {arrondi(ecran.x() / g().echelle), arrondi(ecran.y() / g().echelle)};
}

void EcranCacheCache::mouseMoveEvent(QMouseEvent* evenement)
{
    if (!minuterie1_->actif()) {
        CadreActivite::mouseMoveEvent(evenement);
        return;
    }
    protege([this, evenement] { survoler(design(evenement->position().toPoint())); })();
}

void EcranCacheCache::survoler(Point pointeur)
{
    // Over a cell already tried nothing is redrawn, so the picture stays where it last was.
    if (!placement_->survoler(pointeur))
        return;
    const Essai& e = placement_->essai();
    const int occupee = placement_->caseoccupee();
    // Clears the cell the target has just left. Tried cells are spared because they keep showing
    // their own picture.
    for (int k = 0; k < e.nbimages(); ++k)
        if (k != occupee && !placement_->essayee(k))
            dessin8_[k]->hide();
    if (occupee >= 0) {
        dessin8_[occupee]->choisirdessin(e.dessincible());
        dessin8_[occupee]->setVisible(visible_);
        // `battre` goes on toggling this picture while the target is shown by the cell, so it is
        // parked out of sight rather than just hidden.
        dessin1_->move(echelonner(garage.x()), echelonner(garage.y()));
    } else {
        const Point coin = coinflottant(pointeur);
        dessin1_->move(echelonner(coin.x), echelonner(coin.y));
        dessin1_->setVisible(visible_);
    }
}

// The picture being placed, floating or in a cell, blinks.
void EcranCacheCache::battre()
{
    // The state is taken before the counter advances, so counts 0 to 3 show the picture and count
    // 4 hides it.
    visible_ = imagevisible(battements_);
    battements_ = compteursuivant(battements_);
    dessin1_->setVisible(visible_);
    if (const int occupee = placement_->caseoccupee(); occupee >= 0)
        dessin8_[occupee]->setVisible(visible_);
}

void EcranCacheCache::mousePressEvent(QMouseEvent* evenement)
{
    // Read before the base class handles the press, since the report may be closed once it
    // returns.
    fermeturebilan_ = g().bilanouvert != EtatBilan::ferme;
    CadreActivite::mousePressEvent(evenement);
}

void EcranCacheCache::mouseReleaseEvent(QMouseEvent* evenement)
{
    // The exchange comes first so that the flag is cleared by this release in either case, and at
    // most one release is ignored per press.
    if (std::exchange(fermeturebilan_, false) || !minuterie1_->actif()) {
        CadreActivite::mouseReleaseEvent(evenement);
        return;
    }
    protege([this, evenement] {
        const Point pointeur = design(evenement->position().toPoint());
        // The release point may differ from the last reported move, so the picture is brought
        // there before the drop is judged.
        survoler(pointeur);
        deposer(pointeur);
    })();
}

void EcranCacheCache::deposer(Point pointeur)
{
    const Depot depot = placement_->deposer(pointeur);
    if (depot == Depot::rien)
        return;
    minuterie1_->setactif(false);
    const Essai& e = placement_->essai();
    // The cell is worked out again because judging the drop has reset `caseoccupee`. It cannot be
    // -1 here, as `Depot::rien` has already returned.
    const int cellule = caseen(pointeur, e.nbimages());
    // The cell was showing the target; it now gets its own picture, and is shown in case the
    // blinking had just hidden it.
    dessin8_[cellule]->choisirdessin(e.dessins[cellule]);
    dessin8_[cellule]->show();

    if (depot == Depot::faux) {
        marquer(1);
        visible_ = true;
        // The target floats again from its starting place. The blink counter is not reset, so the
        // blinking resumes where it stopped.
        ramenerpointeur();
        minuterie1_->setactif(true);
        return;
    }
    dessin1_->hide();
    dessin1_->move(echelonner(garage.x()), echelonner(garage.y()));
    // Charged once, when the right cell is found: two wrong drops followed by the right one cost 1
    // point.
    g().pointslecon -= placement_->penalite();
    marquer(0);
    // A picture found after an error is not won: a new trial follows and its slot stays free.
    if (placement_->erreur())
        apreserreur();
    else
        gagner();
}

// Both marks stand at one place: the latest covers the other.
void EcranCacheCache::marquer(int marque)
{
    dessin4_[1 - marque]->hide();
    dessin4_[marque]->show();
}

// Leaves the solved board and its mark in view for 2000 ms. The placing timer is stopped, so
// releases drop nothing meanwhile.
Tache EcranCacheCache::apreserreur()
{
    co_await attendre(attenteerreur);
    essai();
}

void EcranCacheCache::gagner()
{
    tics_ = 0;
    // The picture goes into the next free slot but is not counted yet; `battregain` adds it once
    // the blinking is over.
    dessin2_[gagnees_.nombre()]->choisirdessin(placement_->essai().dessincible());
    minuterie2_->setintervalle(battementgain);
    minuterie2_->setactif(true);
}

// Runs for ticks 0 to 6: the picture shows on 0, 2, 4 and 6 and is hidden between, so it ends
// visible.
void EcranCacheCache::battregain()
{
    const int creneau = gagnees_.nombre();
    dessin2_[creneau]->setVisible(gainvisible(tics_));
    if (!gainfini(tics_)) {
        ++tics_;
        return;
    }
    // Stopped before the picture is added, because the count then points to the next slot, which
    // does not exist after the sixth.
    minuterie2_->setactif(false);
    gagnees_.ajouter(placement_->essai().dessincible());
    Module11& etat = g();
    // Progress is stored only at this point, so a lesson left during the blinking does not keep
    // this picture.
    etat.imagesplacees = gagnees_.imagesplacees();
    etat.bonnesreponses = gagnees_.nombre();
    if (gagnees_.toutes())
        finirlecon();
    else
        essai();
}

Tache EcranCacheCache::revoirbarre()
{
    co_await attendre(attenteerreur);
    finirlecon();
}

}
