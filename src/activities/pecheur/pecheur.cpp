// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pecheur/pecheur.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/dessin.h"
#include "activities/forteresse/forteressedessins.h"
#include "activities/pecheur/pecheurdessins.h"
#include "activities/train/traindessins.h"
#include "core/miseechelle.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/minuterie.h"
#include "platform/pointeur.h"
#include "platform/polices.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace norva::pecheur {
namespace {

// Pace of the activity, in milliseconds.
constexpr int battementprise = 500;
// The count is odd so that the last state, number 6, is a shown one and the fish stays visible in
// the tray; seven beats of 500 ms make 3.5 s.
constexpr int etatsprise = 7; // shown, hidden, ... shown
constexpr int attenteessai = 3000;
constexpr int attentefin = 4000;

// Layout, in design pixels.
constexpr QRect placetitre(10, 4, 300, 28);
constexpr QRect placescene(0, 84, 640, 359);
constexpr QRect placeeau(173, 159, 467, 200);   // in the scene
constexpr QRect placepanier(420, 10, 117, 67);  // in the scene
constexpr QRect placeconsigne(350, 88, 215, 44); // in the scene
constexpr QPoint placemarque(305, 88);          // in the scene
constexpr QPoint placeindice(352, 40);          // in the scene
constexpr QPoint placequitter(6, 372);
constexpr QPoint placecontinuer(289, 96);
constexpr QPoint placeplus(570, 108);
constexpr QPoint placemoins(570, 175);
constexpr int cote = 32;
constexpr QSize taillehamecon(14, 17);
constexpr int hauteurpoisson = 60;
constexpr int margeetiquette = 4;
constexpr int taillegroupes = 14;

// The fishing line: the rod's tip in the scene, where a point of the water lies in the scene,
// the row of the water's edge and where its scan starts and ends.
constexpr QPoint boutcanne(262, 24);
// The water's origin (173, 159) plus the point (2, 1) of the hook where the line is tied: a hook
// at p in the water has its knot at p + (175, 160) in the scene. Moving the water means changing
// this, and the offsets in placerhamecon, as well.
constexpr QPoint eauversscene(175, 160);
constexpr int bordeau = 157;
constexpr int debutbalayage = 170;
constexpr int finbalayage = 640;

constexpr int marquejuste = 0;
constexpr int marquefausse = 1;

int millisecondes(double secondes) { return arrondi(secondes * 1000); }

const char* const stylecarte =
    "QLabel { background: #fffdf2; color: #1a1a1a; border: 1px solid #8a8a8a; border-radius: 6px; }";

}

// The scene is built first because the water and the tray are its children and the hint button is
// given image1_. The buttons are children of the screen made after the scene, so they stack above
// it where the two overlap, as "Continue" and the quit button do.
EcranPecheur::EcranPecheur(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    peindrefond(this, gris);
    construirescene();
    construireeau();
    construirepanier();
    construirephrase();
    creerbouton(boutonquitter, placequitter, this, gris);
    creerbouton(boutoncontinuer, placecontinuer, this, gris);
    creerbouton(boutonplus, placeplus, this, gris);
    creerbouton(boutonmoins, placemoins, this, gris);
    BoiteImage* indice = creerindice("Dessin5", placeindice, minuterie1_, g().codeerreur, image1_);
    indice->choisirfond(gris);
}

// Factor given to the layout rules, which take design pixels and multiply by it themselves; widget
// code in this class mostly goes through pixels() instead.
double EcranPecheur::s() const { return g().echelle * g().rapportpoints; }

// The scene, with the instruction, the marks and the line above the water.
void EcranPecheur::construirescene()
{
    etiquette2_ = new QLabel("Qui suis-je?", this);
    etiquette2_->setObjectName("Etiquette2");
    etiquette2_->setGeometry(placetitre);
    etiquette2_->setFont(police("Arial", 13, true));

    image1_ = new BoiteImage("Image1", this);
    image1_->setGeometry(placescene);
    image1_->accepterpressions(false);
    image1_->choisirfond(gris);
    image1_->choisirimage(imagescene());

    // The line's upper part lies under the water, which hides what of it goes below the edge.
    ligne1_[0] = new Ligne("Ligne1(0)", image1_);
    ligne1_[0]->hide();

    etiquette4_ = new QLabel(image1_);
    etiquette4_->setObjectName("Etiquette4");
    etiquette4_->setGeometry(placeconsigne);
    etiquette4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette4_->setFont(police("Arial", 10, true));
    etiquette4_->hide();

    for (int i = 0; i < 2; ++i) {
        auto* marque = new BoiteImage(nomindice("Dessin4", i), image1_);
        marque->setGeometry(QRect(placemarque, QSize(cote, cote)));
        marque->accepterpressions(false);
        marque->setAttribute(Qt::WA_TransparentForMouseEvents);
        marque->choisirfond(gris);
        marque->choisirimage(banqueicones::imagemarque(i));
        marque->hide();
        dessin4_[i] = marque;
    }
}

// The water with its six fishes and their labels, the hook and the line's lower part. The
// pointer moving over it moves the hook; a release on it, a fish or a label is the answer.
void EcranPecheur::construireeau()
{
    image3_ = new BoiteImage("Image3", image1_);
    image3_->setGeometry(placeeau);
    image3_->accepterpressions(false);
    image3_->choisirfond(gris);
    image3_->choisirimage(imageeau());
    // Without tracking, Qt reports moves only while a button is held, and the hook would not
    // follow a free pointer. The fishes need it too, since they receive the moves made over them.
    image3_->setMouseTracking(true);
    image3_->installEventFilter(this);

    for (int i = 0; i < poissons; ++i) {
        auto* poisson = new train::Image(nomindice("Dessin8", i), imagepoisson(), image3_);
        // Fishes take mouse events themselves, so a move over one reaches eventFilter with that
        // fish as its object and no position has to be worked out.
        poisson->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        poisson->setMouseTracking(true);
        poisson->installEventFilter(this);
        poisson->hide();
        dessin8_[i] = poisson;

        // A label lets the pointer through to its fish; a release on it still answers.
        auto* etiquette = new QLabel(image3_);
        etiquette->setObjectName(nomindice("Etiquette3", i));
        etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette blanc = etiquette->palette();
        blanc.setColor(QPalette::WindowText, Qt::white);
        etiquette->setPalette(blanc);
        etiquette->installEventFilter(this);
        etiquette->hide();
        etiquette3_[i] = etiquette;
    }

    // Made after the fishes, so the line and then the hook start above them in the water's
    // stacking order.
    ligne1_[1] = new Ligne("Ligne1(1)", image3_);
    ligne1_[1]->hide();
    dessin2_ = new train::Image("Dessin2", imagehamecon(), image3_);
    dessin2_->setGeometry(QRect(QPoint(), taillehamecon));
    dessin2_->hide();
}

// The tray of caught fishes: two rows of six, each overlapping the one before.
void EcranPecheur::construirepanier()
{
    image4_ = new BoiteImage("Image4", image1_);
    image4_->setGeometry(placepanier);
    image4_->accepterpressions(false);
    image4_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image4_->choisirfond(gris);
    image4_->choisirimage(imagepanier());
    for (int i = 0; i < poissonsalesson; ++i) {
        auto* prise = new train::Image(nomindice("Dessin3", i), imageprise(), image4_);
        // Steps of 17 and 35 with 32-pixel pictures fill the tray exactly: the last column ends at
        // 5 * 17 + 32 = 117 and the second row at 35 + 32 = 67. Fish 7 lies at (17, 35).
        prise->setGeometry((i % 6) * 17, (i / 6) * 35, cote, cote);
        prise->hide();
        dessin3_[i] = prise;
    }
}

// Each group on its card, a cover box of the same size over it. Each label is given the
// letters itself: a style sheet does not let it inherit them from the screen.
void EcranPecheur::construirephrase()
{
    const QFont lettres = police(versqstring(g().policeactivites), taillegroupes);
    for (int i = 0; i < maxgroupes; ++i) {
        auto* etiquette = new QLabel(this);
        etiquette->setObjectName(nomindice("Etiquette1", i));
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setStyleSheet(stylecarte);
        etiquette->setFont(lettres);
        etiquette->hide();
        etiquette1_[i] = etiquette;
        auto* boite = new forteresse::Masque(nomindice("Forme3", i), this);
        boite->hide();
        forme3_[i] = boite;
    }
}

// Limits for the values a resumed lesson brings back. commencer uses progreslecon directly as the
// number of tray pictures to show, so it must not go past the size of dessin3_.
BornesReprise EcranPecheur::bornesreprise() const
{
    return {.itemcourant = activite().nbitems, .progreslecon = poissonsalesson};
}

void EcranPecheur::commencer()
{
    const int prises = g().progreslecon;
    for (int i = 0; i < prises; ++i)
        dessin3_[i]->show();
    // A lesson left during its last pause has its twelve fishes: it ends.
    if (prises == poissonsalesson)
        terminerlecon();
    else
        nouvellephrase();
}

// Start of the trial cycle: "Continue" leads to lecture, which ends by building the fishes; the
// right fish leads to finiressai, which comes back here or ends the lesson. Everything the
// previous trial left on screen is reset first.
void EcranPecheur::nouvellephrase()
{
    phase_ = Phase::attente;
    arreterindice();
    etiquette4_->hide();
    dessin2_->hide();
    for (Ligne* ligne : ligne1_)
        ligne->hide();
    // All the slots are cleared, not just those of the coming riddle, because the previous one may
    // have had more groups.
    for (int i = 0; i < maxgroupes; ++i) {
        etiquette1_[i]->hide();
        forme3_[i]->hide();
        forme3_[i]->surligner(false);
    }
    premieressai_ = true;

    Module11& etat = g();
    preparerrythme(etat.tempsaffichage, tempsminimum(etat), tempsmaximum(etat));
    // A result of 0 means there is no riddle to play, so the lesson is passed before devinette_ is
    // touched. Otherwise itemcourant has moved to the chosen item and is the index read below.
    if (choisiritem(etat, Hasard::instance()) == 0) {
        passerlecon();
        return;
    }
    devinette_ = devinette(etat.itemslecon[etat.itemcourant]);
    placerphrase();

    etiquette4_->setText(QString::fromUtf8(u8"Pour lire la phrase, clique\nsur le bouton ci-dessus."));
    etiquette4_->show();
    for (BoiteImage* marque : dessin4_)
        marque->hide();
    montrercontinuer();
}

// The groups flow from the left in rows; the answer's label takes its place after them, hidden.
void EcranPecheur::placerphrase()
{
    // The loops run to groupes inclusive, the extra slot being the answer's. It stays within the
    // arrays because devinette cuts at most maxgroupes pieces and takes the last one out as the
    // answer.
    const int groupes = static_cast<int>(devinette_.groupes.size());
    std::vector<int> largeurs;
    for (int i = 0; i <= groupes; ++i) {
        QLabel* etiquette = etiquette1_[i];
        etiquette->setText(versqstring(i < groupes ? devinette_.groupes[i] : devinette_.reponse));
        // Each width is the text plus one margin on either side; the same number places the group
        // and sizes both its card and its box, so the box covers the card exactly.
        largeurs.push_back(etiquette->fontMetrics().horizontalAdvance(etiquette->text())
                           + 2 * echelonner(margeetiquette));
    }
    const int hauteur = etiquette1_[0]->fontMetrics().height() + echelonner(margeetiquette);
    const std::vector<Point> places = placesgroupes(largeurs, s());
    for (int i = 0; i <= groupes; ++i) {
        const QRect place(places[i].x, places[i].y, largeurs[i], hauteur);
        etiquette1_[i]->setGeometry(place);
        // The card is raised before its box, which therefore ends up on top and hides it.
        etiquette1_[i]->raise();
        forme3_[i]->setGeometry(place);
        forme3_[i]->raise();
        // The answer's slot gets no box, and its label is not shown either: lecture and
        // montrerphrase both stop at the last group.
        forme3_[i]->setVisible(i < groupes);
    }
}

void EcranPecheur::continuer()
{
    etiquette4_->hide();
    lecture();
}

// Runs as a coroutine: each group's box is highlighted for the flash, gives way to the card for
// the display time, then comes back before the next group starts. The phase keeps pointer moves
// and clicks without effect meanwhile. With a display time of 1.2 s, the flash lasts 600 ms and
// the card 1200 ms.
Tache EcranPecheur::lecture()
{
    phase_ = Phase::lecture;
    Module11& etat = g();
    secondeslues_ = 0;
    const int flash = millisecondes(tempsflash(etat.tempsaffichage));
    for (std::size_t i = 0; i < devinette_.groupes.size(); ++i) {
        forme3_[i]->surligner(true);
        co_await lire(flash);
        forme3_[i]->hide();
        etiquette1_[i]->show();
        co_await afficher(*etiquette1_[i], millisecondes(etat.tempsaffichage));
        etiquette1_[i]->hide();
        forme3_[i]->surligner(false);
        forme3_[i]->show();
        // Adds up the time finiraffichage returns for each group rather than the planned display
        // time; reponsejuste uses the total if the first answer is right.
        secondeslues_ += finiraffichage();
    }
    construirepoissons();
}

// Six answers shuffled until they fit their rows, on fishes as long as their texts.
void EcranPecheur::construirepoissons()
{
    Module11& etat = g();
    const QString famille = versqstring(etat.policeactivites);
    // Widths are measured at the bare font size, without points(), because the rules compare them
    // with a fixed row width and apply the scale afterwards. The font is bold, like the one the
    // labels get below, so that the measure matches the text shown.
    const Mesure mesure = [this, &famille](const std::string& texte, int taille) {
        return QFontMetrics(police(famille, taille, true), image1_).horizontalAdvance(versqstring(texte));
    };
    banc_ = melanger(candidats(etat), Hasard::instance(), mesure);
    etat.compteurs[2] = banc_.bonne;
    // Only the labels get the masked texts. banc_.textes keeps the whole answers, from which
    // choisirpoisson and finiressai restore them.
    const std::array<std::string, poissons> montres = textesmontres(banc_.textes, etat.numlecon);
    places_ = placerpoissons(banc_.largeurs, pixels(hauteurpoisson), s());
    const QFont lettres = police(famille, points(banc_.taille), true);
    for (int i = 0; i < poissons; ++i) {
        const Zone& z = places_.zones[i];
        dessin8_[i]->setGeometry(z.x, z.y, z.largeur, z.hauteur);
        dessin8_[i]->show();
        QLabel* etiquette = etiquette3_[i];
        etiquette->setFont(lettres);
        etiquette->setText(versqstring(montres[i]));
        etiquette->adjustSize();
        etiquette->move(places_.etiquettes[i].x, places_.etiquettes[i].y);
        etiquette->show();
        etiquette->raise();
    }
    // Forgets the fish of the previous trial; if that was fish 0, placerhamecon(0) would otherwise
    // return at once and leave the hook and the line hidden.
    hamecon_ = -1;
    phase_ = Phase::peche;
    placerhamecon(0);
    // The pointer is put on the hook, so that the hook stays where it is until the pointer moves.
    placerpointeur(image3_->mapToGlobal(dessin2_->pos()));
    etiquette4_->setText(QString::fromUtf8(u8"Clique sur le poisson\nqui a la bonne réponse."));
    etiquette4_->show();
}

// Puts the hook before a fish and draws the line again in two parts, one in the scene and one in
// the water, that meet at the water's edge. When the fish has not changed nothing is done, so the
// mark of a wrong answer stays until the hook goes to another fish.
void EcranPecheur::placerhamecon(int poisson)
{
    if (poisson == hamecon_)
        return;
    const double facteur = s();
    const Point h = hamecon(places_.zones[poisson], facteur);
    const QPoint crochet(h.x, h.y);
    const QPoint bout = g().echelle > 1 ? QPoint(pixels(boutcanne.x()), pixels(boutcanne.y())) : boutcanne;
    const QPoint versscene(pixels(eauversscene.x()), pixels(eauversscene.y()));
    // The scene's column where the straight line from the rod to the hook passes the edge row; the
    // lower part starts there, so the two parts look like one line.
    const int x = croisement(bout, crochet + versscene, pixels(bordeau), pixels(debutbalayage), pixels(finbalayage));
    const int epaisseur = std::max(1, arrondi(facteur));
    ligne1_[0]->tracer(bout, crochet + versscene, epaisseur);
    // Turns the crossing into water coordinates: the edge row 157 of the scene is row -2 of the
    // water, whose top is at 159. The far end is the knot, at (2, 1) in the hook.
    ligne1_[1]->tracer(QPoint(x - pixels(172), -pixels(2)), crochet + QPoint(pixels(2), pixels(1)), epaisseur);
    dessin2_->setGeometry(QRect(crochet, QSize(pixels(taillehamecon.width()), pixels(taillehamecon.height()))));
    for (Ligne* ligne : ligne1_) {
        ligne->raise();
        ligne->show();
    }
    // Raised after the lower line, which was itself just raised, so that the hook stays in front
    // of it and of the fishes' labels.
    dessin2_->raise();
    dessin2_->show();
    hamecon_ = poisson;
    for (BoiteImage* marque : dessin4_)
        marque->hide();
}

// The base class sees each event first and may keep it. A release is consumed whatever the phase,
// choisirpoisson deciding whether it counts; moves are passed on after the hook has followed them.
bool EcranPecheur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (CadreActivite::eventFilter(objet, evenement))
        return true;
    const QEvent::Type type = evenement->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // Exceptions must not travel through Qt's event dispatch, so they are caught here and
    // reported.
    try {
        if (type == QEvent::MouseButtonRelease) {
            choisirpoisson();
            return true;
        }
        if (phase_ != Phase::peche || dessin2_->isHidden())
            return false;
        // Over a fish, its index is the answer; over open water, the nearest choice comes from the
        // position, which Qt gives relative to the receiving widget and so already in water
        // coordinates.
        const auto poisson = std::find(dessin8_.begin(), dessin8_.end(), objet);
        if (poisson != dessin8_.end()) {
            placerhamecon(static_cast<int>(poisson - dessin8_.begin()));
        } else if (objet == image3_) {
            const QPoint p = static_cast<QMouseEvent*>(evenement)->position().toPoint();
            placerhamecon(poissonpointe(places_, p.x(), p.y(), s()));
        }
    } catch (...) {
        signalerechec(std::current_exception());
    }
    return false;
}

// Judges the fish the hook stands before, not the spot clicked. A fish without text is refused:
// its item was empty, or its answer was already found wrong and cleared.
void EcranPecheur::choisirpoisson()
{
    if (phase_ != Phase::peche || dessin2_->isHidden() || hamecon_ < 0 || etiquette3_[hamecon_]->text().isEmpty())
        return;
    if (hamecon_ != banc_.bonne) {
        // The wrong answer goes; the others are shown whole, and the riddle with them.
        banc_.textes[hamecon_].clear();
        for (int i = 0; i < poissons; ++i) {
            etiquette3_[i]->setText(versqstring(banc_.textes[i]));
            etiquette3_[i]->adjustSize();
        }
        dessin4_[marquefausse]->show();
        dessin4_[marquefausse]->raise();
        // Any number of wrong tries may follow, and fishing goes on; this flag alone records them,
        // and finiressai reads it to decide whether the fish is caught.
        premieressai_ = false;
        montrerphrase();
        return;
    }
    finiressai();
}

void EcranPecheur::montrerphrase()
{
    for (std::size_t i = 0; i < devinette_.groupes.size(); ++i) {
        forme3_[i]->hide();
        etiquette1_[i]->show();
    }
}

// Closes the trial. Leaving the fishing phase at the start makes further clicks during the pauses
// without effect, so an answer is counted once.
Tache EcranPecheur::finiressai()
{
    phase_ = Phase::prise;
    Module11& etat = g();
    etiquette4_->setText("");
    dessin4_[marquejuste]->show();
    dessin4_[marquejuste]->raise();
    QLabel* etiquette = etiquette3_[hamecon_];
    // The label may still show the masked answer when the first try is right, so the whole text is
    // put back.
    etiquette->setText(versqstring(banc_.textes[hamecon_]));
    etiquette->adjustSize();
    dessin2_->hide();
    for (Ligne* ligne : ligne1_)
        ligne->hide();
    // The answer is counted before the pauses, whereas progreslecon grows only once the blinking
    // is over.
    reponsejuste(etat, premieressai_, secondeslues_, devinette_.caracteres);

    // After a mistake the riddle earns no fish: the tray and progreslecon stay as they are and
    // another riddle follows.
    if (!premieressai_) {
        co_await attendre(attenteessai);
        cacherpoissons();
        nouvellephrase();
        co_return;
    }
    // The number of fishes already caught is also the index of the next free place: with three
    // caught, dessin3_[3] blinks. The clamp keeps the index inside the tray.
    train::Image* prise = dessin3_[std::clamp(etat.progreslecon, 0, poissonsalesson - 1)];
    for (int fois = 0; fois < etatsprise; ++fois) {
        prise->setVisible(fois % 2 == 0);
        co_await attendre(battementprise);
    }
    ++etat.progreslecon;
    cacherpoissons();
    if (etat.progreslecon < poissonsalesson)
        nouvellephrase();
    else
        terminerlecon();
}

// Also reached straight from commencer with a full tray, hence the phase set again here.
Tache EcranPecheur::terminerlecon()
{
    phase_ = Phase::prise;
    co_await attendre(attentefin);
    finirlecon();
}

void EcranPecheur::cacherpoissons()
{
    // Labels are children of the water, not of their fishes, so hiding a fish would leave its text
    // behind.
    for (int i = 0; i < poissons; ++i) {
        dessin8_[i]->hide();
        etiquette3_[i]->hide();
    }
}

}
