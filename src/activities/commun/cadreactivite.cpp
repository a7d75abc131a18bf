// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/cadreactivite.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/dessin.h"
#include "core/fermerbilan.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "platform/arrondi.h"
#include "platform/contraste.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"
#include "platform/presentation.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace norva {
namespace {

// The design surface of an activity screen: 9600 x 6645 twips.
constexpr int largeurdesign = 640;
constexpr int hauteurdesign = 443;
constexpr QSize tailleboutons(57, 65);
constexpr QSize tailleindice(32, 32);

// Intervals given to the hint's timer: the first tick comes after 9000, the later ones every 300.
// With the count of battreindice() the pointer then shows for 1200 and hides for 300.
constexpr int attenteindice = 9000;
constexpr int battementindice = 300;

// Releases count as well as presses, so a click or key begun before a pause cannot finish inside
// it. Other event types, paints and timers among them, pass.
bool pression(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}

// Building an Attente does not start the pause yet: the frame's counts move in await_suspend(), so
// one that is never suspended has nothing to give back.
Attente::Attente(CadreActivite& cadre, Pause pause, bool pressions)
    : cadre_(&cadre), pause_(pause), pressions_(pressions)
{
}

// Serves the coroutine destroyed while it waits: await_resume() does not run then, and the frame's
// counts would stay raised.
Attente::~Attente() { finir(); }

// The frame enters the pause before the wait is scheduled. If scheduling throws, await_resume()
// will not follow, so the pause is given back here and the error goes on into the coroutine.
void Attente::await_suspend(std::coroutine_handle<> reprise)
{
    cadre_->entrerpause(pressions_);
    encours_ = true;
    try {
        pause_.await_suspend(reprise);
    } catch (...) {
        finir();
        throw;
    }
}

void Attente::await_resume() noexcept { finir(); }

// May be called twice: after a normal wait both await_resume() and the destructor come here, and
// the cleared flag makes the second call do nothing.
void Attente::finir() noexcept
{
    if (!encours_)
        return;
    encours_ = false;
    cadre_->sortirpause(pressions_);
}

// Keeps a reference to the catalogue entry, which must outlive the screen. Sizes are still in
// design pixels here; charger() scales them.
CadreActivite::CadreActivite(Programme& programme, QWidget* zone, const FicheActivite& activite)
    : QWidget(zone), programme_(programme), activite_(activite)
{
    setObjectName(ecranactivite(activite).qnom());
    setGeometry(0, 0, largeurdesign, hauteurdesign);
    peindrefond(this, g().couleurfond);
    decalagelegende_ = activite.decalagelegende;
}

CadreActivite::~CadreActivite()
{
    // Coroutines still waiting end here, while the frame's members they touch are alive.
    detruit_ = true;
    Ordonnanceur::instance().annulertout(this);
    // Given back only if charger() got as far as taking it.
    if (prioritaire_)
        finirprioriteaffichage();
    if (pausesinertes_ > 0)
        qApp->removeEventFilter(this);
}

Module11& CadreActivite::g() const { return programme_.g; }

// At scale 1.5 a design length of 32 gives 48; pixels() also multiplies by `rapportpoints`, so
// with a ratio of 2 it gives 96.
int CadreActivite::echelonner(double design) const { return arrondi(design * g().echelle); }

int CadreActivite::pixels(double design) const { return arrondi(design * g().echelle * g().rapportpoints); }

double CadreActivite::points(double design) const { return design * g().echelle; }

// The virtual calls bornesreprise() and commencer() are made from here because a base constructor
// cannot reach the derived screen's versions. The saved state is bounded just before commencer(),
// which may use it as an index.
void CadreActivite::charger()
{
    try {
        Module11& etat = g();
        etat.codeerreur = 0;
        etat.compteurs.fill(0);
        etat.formeactive = activite_.code;

        MDI1& fenetre = programme_.fenetre();
        fenetre.activeraide(true);
        fenetre.activerlecons(false);
        fenetre.activergestionnaire(false);
        fenetre.activerguide(false);
        // An activity with this flag leaves the colour and results entries as it found them.
        if (!activite_.menusinchanges) {
            fenetre.activercouleurs(!activite_.sanscouleurs);
            activerbilan(programme_);
        }

        mettreaechelle(this, etat.echelle);
        placerecran(this);
        priorisertaffichage();
        prioritaire_ = true;
        show();
        bornerreprise(etat, bornesreprise());
        commencer();
    } catch (...) {
        signalerechec(std::current_exception());
    }
}

void CadreActivite::recolorer()
{
    if (activite_.couleurspropres)
        return;
    try {
        const std::uint32_t couleur = g().couleurfond;
        peindrefond(this, couleur);
        // The caption printed again sits one pixel further right.
        decalagelegende_ = 3;
        // Boxes made with a colour of their own do not follow the background and keep it.
        for (BoiteImage* boite : findChildren<BoiteImage*>())
            if (boite->suitfond())
                boite->choisirfond(couleur);
        // On a coloured area "Continue" is passed over by the loop above, yet its caption has a
        // new offset, so it is redrawn by itself.
        if (boutons_[boutoncontinuer] && !boutons_[boutoncontinuer]->suitfond())
            boutons_[boutoncontinuer]->redessiner();
        recolorerelements();
    } catch (...) {
        signalerechec(std::current_exception());
    }
}

// Without `fond` the button follows the screen's background through later colour changes; with it,
// the button keeps that colour and recolorer() leaves it alone.
BoiteImage* CadreActivite::creerbouton(int index, QPoint place, QWidget* parent, std::optional<std::uint32_t> fond)
{
    auto* bouton = new BoiteImage(QString("Image5(%1)").arg(index), parent ? parent : this);
    bouton->setGeometry(QRect(place, tailleboutons));
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->suivrefond(!fond);
    bouton->choisirfond(fond.value_or(g().couleurfond));
    bouton->choisirimage(banqueicones::imagebouton(index));
    if (index == boutoncontinuer)
        bouton->choisirdessin([this](Surface& surface) { ecrirecontinuer(surface); });
    // Quit is the one button visible from the start; the others wait for montrercontinuer() or
    // preparerrythme().
    if (index == boutonquitter)
        bouton->choisirfondtransparent();
    else
        bouton->hide();
    // The handler acts on release and runs under the error trap, so no exception passes through
    // Qt's signal delivery.
    connect(bouton, &BoiteImage::relachee, this, protege([this, index] { relacher(index); }));
    boutons_[index] = bouton;
    return bouton;
}

void CadreActivite::relacher(int index)
{
    switch (index) {
    case boutonquitter:
        programme_.fermerlogiciel();
        break;
    case boutoncontinuer:
        prendrecontinuer();
        break;
    default:
        // Stops the blinking without hiding the pointer, which stays as the last tick left it
        // until arreterindice(). The next montrercontinuer() starts the timer again.
        if (minuterieindice_)
            minuterieindice_->setactif(false);
        changerrythme(index == boutonplus ? 1 : -1);
        break;
    }
}

// "Continue" printed in its button: 7 points grown with the screen (8 at the least), 46 pixels
// from the top, centred.
void CadreActivite::ecrirecontinuer(Surface& surface) const
{
    // At scale 1 this is 7 and the caption is printed at 8; at scale 2 it is printed at 14. The
    // font is chosen before the text is measured for centring.
    const int taille = arrondi(7 * g().echelle);
    surface.choisirpolice(police("Arial", taille > 7 ? taille : 8, true));
    const std::string texte = "Continue";
    // On a surface 57 wide a caption of 41 starts at (57 - 41) / 2 = 8, plus the offset of 2, so
    // at 10.
    const QPoint place((surface.largeur() - surface.largeurtexte(texte)) / 2 + decalagelegende_, pixels(46));
    // The caption lies over the picture: its ink is taken from what lies under it.
    surface.choisircouleurstylo(
        encrelisible(fondsous(surface, QRect(place, QSize(surface.largeurtexte(texte), surface.hauteurtexte(texte))))));
    surface.placer(place);
    surface.ecrire(texte);
}

// Keeps the addresses of `minuterie` and `compteur`; both must live as long as the hint can blink.
BoiteImage* CadreActivite::creerindice(const QString& nom, QPoint place, Minuterie* minuterie, int& compteur,
                                       QWidget* parent)
{
    indice_ = new BoiteImage(nom, parent ? parent : this);
    indice_->setGeometry(QRect(place, tailleindice));
    indice_->accepterpressions(false);
    indice_->suivrefond(!parent || parent == this);
    indice_->choisirfond(g().couleurfond);
    indice_->choisirimage(banqueicones::imageindice());
    indice_->hide();
    minuterieindice_ = minuterie;
    compteurindice_ = &compteur;
    connect(minuterie, &Minuterie::tic, this, protege([this] { battreindice(); }));
    return indice_;
}

// The screen must have made button 1 with creerbouton() first. Without a hint the button works
// alone.
void CadreActivite::montrercontinuer()
{
    BoiteImage* bouton = boutons_[boutoncontinuer];
    bouton->relever();
    bouton->show();
    bouton->raise();
    // A press is taken only a moment after the button shows, so that the second half of a double
    // click on an earlier target cannot start the next trial.
    continuerdes_ = Ordonnanceur::instance().maintenantms() + activite_.gardecontinuer;
    if (minuterieindice_) {
        *compteurindice_ = 0;
        // The long wait is set again for each showing, since battreindice() leaves the timer at
        // its short interval.
        minuterieindice_->setintervalle(attenteindice);
        minuterieindice_->setactif(true);
    }
}

// Shows for four ticks, hides for one.
void CadreActivite::battreindice()
{
    minuterieindice_->setintervalle(battementindice);
    int& compteur = *compteurindice_;
    indice_->setVisible(compteur % 5 != 4);
    ++compteur;
    // Count 10000 shows the pointer and is followed by 0, so at that one restart it stays for five
    // ticks instead of four.
    if (compteur > 10000)
        compteur = 0;
}

// Stopping the timer alone could leave the pointer on screen. Screens without a hint may call this
// too.
void CadreActivite::arreterindice()
{
    if (minuterieindice_)
        minuterieindice_->setactif(false);
    if (indice_)
        indice_->hide();
}

// A press that comes too early is dropped and the button stays for another. With a guard of 100, a
// button shown at 5000 ignores a release at 5080 and takes one at 5100. The button is hidden
// before continuer() runs, because that call may lead to montrercontinuer() again.
void CadreActivite::prendrecontinuer()
{
    BoiteImage* bouton = boutons_[boutoncontinuer];
    if (bouton->isHidden() || Ordonnanceur::instance().maintenantms() < continuerdes_)
        return;
    bouton->hide();
    arreterindice();
    continuer();
}

// Keeps the address of `temps`, so the variable must outlive the trial. The comparisons are
// strict: a time exactly on a bound does not offer the button that would pass it.
void CadreActivite::preparerrythme(double& temps, double bas, double haut)
{
    rythme_ = &temps;
    rythmebas_ = bas;
    rythmehaut_ = haut;
    if (boutons_[boutonplus])
        boutons_[boutonplus]->setVisible(temps < haut);
    if (boutons_[boutonmoins])
        boutons_[boutonmoins]->setVisible(temps > bas);
}

void CadreActivite::changerrythme(int sens)
{
    if (!rythme_)
        return;
    double& temps = *rythme_;
    if (sens > 0)
        temps = std::min(temps + g().pasvitesse, rythmehaut_);
    else
        temps = std::max(temps - g().pasvitesse, rythmebas_);
    boutons_[sens > 0 ? boutonplus : boutonmoins]->hide();
}

namespace {

// One watcher shared by the screens, built at first use and empty until somebody sets it.
ObservateurAffichage& observateuraffichage()
{
    static ObservateurAffichage observateur;
    return observateur;
}

}

ObservateurAffichage CadreActivite::observeraffichages(ObservateurAffichage observateur)
{
    return std::exchange(observateuraffichage(), std::move(observateur));
}

// The screen is presented during this call, before the caller awaits the result. One time stamp is
// kept, so finiraffichage() must come before the next afficher().
Attente CadreActivite::afficher(const QWidget& lu, int ms, bool pressions)
{
    affichage_ = AffichageMinute{&lu, ms, true};
    if (observateuraffichage())
        observateuraffichage()(affichage_);
    affichagens_ = presenter(*this);
    // The end is a fixed moment in nanoseconds: a stamp of 2,000,000,000 and 500 ms give
    // 2,500,000,000. The 64-bit factor is needed because 3000 x 1,000,000 already overflows a
    // 32-bit int.
    return Attente(*this, pausejusqua(this, affichagens_ + std::int64_t{ms} * 1'000'000), pressions);
}

// Pairs with the last afficher(): stamps of 2,000,000,000 and 2,516,000,000 give 0.516 seconds.
double CadreActivite::finiraffichage()
{
    affichage_.debut = false;
    if (observateuraffichage())
        observateuraffichage()(affichage_);
    return static_cast<double>(presenter(*this) - affichagens_) / 1e9;
}

// Counts instead of flags, so that pauses may overlap: with one lire() and one attendre() running,
// `pauses_` is 2 and `pausesinertes_` is 1. The first pause of each kind makes the change and the
// last one undoes it.
void CadreActivite::entrerpause(bool pressions)
{
    if (pauses_++ == 0)
        programme_.fenetre().activerredemarrer(false);
    if (!pressions && pausesinertes_++ == 0)
        qApp->installEventFilter(this);
}

// Must get the same `pressions` as the matching entrerpause(), or the two counts drift apart.
// While the screen is being destroyed the main window is left untouched.
void CadreActivite::sortirpause(bool pressions)
{
    if (!pressions && --pausesinertes_ == 0)
        qApp->removeEventFilter(this);
    if (--pauses_ == 0 && !detruit_)
        programme_.fenetre().activerredemarrer(true);
}

// During a pause that takes no presses, presses and keys meant for this screen are dropped;
// the quit button still ends the program.
bool CadreActivite::eventFilter(QObject* objet, QEvent* evenement)
{
    if (pausesinertes_ == 0 || !pression(evenement->type()))
        return false;
    auto* cible = qobject_cast<QWidget*>(objet);
    // The filter sits on the whole application, so events for widgets outside this screen, such as
    // the menus, must pass.
    if (!cible || (cible != this && !isAncestorOf(cible)) || cible == boutons_[boutonquitter])
        return false;
    // The box will not see this release, so it is raised here; otherwise one pressed just before
    // the pause would keep its pressed look.
    if (auto* boite = qobject_cast<BoiteImage*>(cible); boite && evenement->type() == QEvent::MouseButtonRelease)
        boite->relever();
    return true;
}

void CadreActivite::finirlecon()
{
    // The program is taken into a local reference because nothing of this screen is used after
    // fermer().
    Programme& programme = programme_;
    fermer();
    programme.ouvrirecran(ecrans::felicite);
}

void CadreActivite::passerlecon() { passerlecon(leconinutilisable()); }

void CadreActivite::passerlecon(std::string raison)
{
    // `raison` is copied into the handler, which runs later. The task belongs to this screen, so
    // closing it first cancels the task.
    Ordonnanceur::instance().programmer(
        0, this, protege([this, raison] { norva::passerlecon(programme_, raison); }));
}

// Nothing of a closing screen runs again: its timers stop and its waiting coroutines end.
void CadreActivite::fermer()
{
    for (Minuterie* minuterie : findChildren<Minuterie*>())
        minuterie->setactif(false);
    Ordonnanceur::instance().annulertout(this);
    programme_.fenetre().fermerecran(ecranactivite(activite_));
}

bool CadreActivite::fermerbilan() { return norva::fermerbilan(programme_); }

void CadreActivite::mousePressEvent(QMouseEvent* evenement)
{
    if (!fermerbilan())
        QWidget::mousePressEvent(evenement);
}

// Qt sends the second press of a double click here and not to mousePressEvent(), so the report
// needs the same test.
void CadreActivite::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    if (!fermerbilan())
        QWidget::mouseDoubleClickEvent(evenement);
}

}
