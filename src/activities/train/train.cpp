// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/train.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/dessin.h"
#include "activities/train/traindessins.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "platform/contraste.h"
#include "platform/hasard.h"
#include "platform/images.h"
#include "platform/minuterie.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace norva::train {
namespace {

// Pace of the activity, in milliseconds.
constexpr int battementpointeur = 300;
// The wait follows each piece, the last one included, so a full stock of seven takes 2.8 seconds
// to lay.
constexpr int attentepiece = 400;
constexpr int attentefin = 2000;

// Layout, in design pixels.
constexpr int largeurecran = 641;
constexpr int hauteurbande = 97;
constexpr QSize tailletrain(490, 116);
// The picture is 116 high and starts 10 above the band, so the band, 97 high, cuts 10 off its top
// and 9 off its foot.
constexpr int hauttrain = -10;
constexpr int hautrail = 91;
constexpr int epaisseurrail = 3;
constexpr int cote = 32; // stock pictures, pieces, tokens, marks, the wagon pointer
constexpr int cotebouton = 73;
// The 32 wide picture leaves 21 on the left of the 73 wide face and 20 on the right. gauchemarque
// adds the same 21, which puts a wrong mark straight below the picture of its button.
constexpr QRect dessinbouton(21, 21, cote, cote);
constexpr QRect placeetagere(104, 168, 417, 3);
constexpr QRect placeplateau(120, 200, 387, 250);
constexpr QPoint placecontinuer(280, 104);
constexpr QPoint placeindice(343, 120);
constexpr QPoint placequitter(30, 366);

// The light panel of a wagon, which its picture lies on (&HBBGGRR).
constexpr std::uint32_t panneauwagon = 0xE7FDFF;

constexpr int marquefausse = 1;

}

// Builds every widget once; the later methods only move, fill, show and hide them. The order of
// creation matters, because Qt stacks a later sibling above an earlier one. minuterie2_ has to
// exist before creerindice receives it.
EcranTrain::EcranTrain(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1")),
      minuterie2_(new Minuterie(this, "Minuterie2"))
{
    construiretrain();
    construirevoie();
    construireboutons();
    creerbouton(boutonquitter, placequitter);
    creerbouton(boutoncontinuer, placecontinuer);
    creerindice("Dessin8", placeindice, minuterie2_, g().compteurs[0]);
    connect(minuterie1_, &Minuterie::tic, this, protege([this] { battrepointeur(); }));
}

// The rail across the screen, and the band that shows the train on it.
void EcranTrain::construiretrain()
{
    const std::uint32_t fond = g().couleurfond;
    ligne1_ = new QWidget(this);
    ligne1_->setObjectName("Ligne1(1)");
    ligne1_->setGeometry(0, hautrail, largeurecran, epaisseurrail);
    ligne1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    peindrefond(ligne1_, encrelisible(fond));

    image3_ = new BoiteImage("Image3", this);
    image3_->setGeometry(0, 0, largeurecran, hauteurbande);
    image3_->accepterpressions(false);
    image3_->suivrefond(true);
    image3_->choisirfond(fond);

    dessin3_ = new Image("Dessin3", imagetrain(), image3_);
    dessin3_->setGeometry(QRect(QPoint(0, hauttrain), tailletrain));

    // The band lies over ligne1_ and hides that part of the rail, so it carries its own stretch at
    // the same height and in the same ink. The two must stay alike for the rail to look unbroken
    // where the band ends.
    ligne0_ = new QWidget(image3_);
    ligne0_->setObjectName("Ligne1(0)");
    ligne0_->setGeometry(0, hautrail, largeurecran, epaisseurrail);
    ligne0_->setAttribute(Qt::WA_TransparentForMouseEvents);
    peindrefond(ligne0_, encrelisible(fond));

    for (int j = 0; j < maxwagons; ++j) {
        auto* contenu = new BoiteImage(nomindice("Dessin14", j), image3_);
        contenu->setGeometry(0, hautwagon, cote, cote);
        contenu->accepterpressions(false);
        contenu->setAttribute(Qt::WA_TransparentForMouseEvents);
        contenu->choisirfond(panneauwagon);
        contenu->hide();
        dessin14_[j] = contenu;
    }

    // Created last in the band, so that the pointer is drawn above the train, the rail and the
    // wagon pictures.
    dessin6_ = new Image("Dessin6", imagepointeur(), image3_);
    dessin6_->setGeometry(0, hautpointeur, cote, cote);
    dessin6_->hide();
}

// The board, the places of the pieces to lay on it, and the stock beside it.
void EcranTrain::construirevoie()
{
    // The board comes before the pieces so that they are stacked on top of it.
    auto* plateau = new Image("Dessin1", imageplateau(), this);
    plateau->setGeometry(placeplateau);
    // One widget for each piece of the map, hidden in the corner until poser gives it a picture
    // and a place. Its index is the order of laying, not the map position.
    for (int j = 0; j < piecescarte; ++j) {
        auto* piece = new Image(nomindice("Dessin5", j), imagepiece(0), this);
        piece->setGeometry(0, 0, cote, cote);
        piece->hide();
        dessin5_[j] = piece;
    }
    for (int k = 0; k < stockplein; ++k) {
        const Point place = placejeton(k);
        auto* jeton = new Image(nomindice("Dessin7", k), imagepiece(3), this);
        jeton->setGeometry(place.x, place.y, cote, cote);
        jeton->hide();
        dessin7_[k] = jeton;
    }
}

// The answer buttons on their shelf, and the wrong mark under each.
void EcranTrain::construireboutons()
{
    image6_ = new BoiteImage("Image6", this);
    image6_->setGeometry(placeetagere);
    image6_->accepterpressions(false);
    image6_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image6_->suivrefond(true);
    image6_->choisirfond(g().couleurfond);
    image6_->choisirimage(imageetagere());
    image6_->hide();

    // The places set here suit a full row of four; continuer moves the row once the train's number
    // of buttons is known.
    for (int i = 0; i < maxboutons; ++i) {
        auto* bouton = new BoiteImage(nomindice("Image1", i), this);
        bouton->setGeometry(gauchebouton(i, maxboutons), hautboutons, cotebouton, cotebouton);
        bouton->suivrefond(true);
        bouton->choisirfond(g().couleurfond);
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->hide();
        connect(bouton, &BoiteImage::relachee, this, protege([this, i] { relacherbouton(i); }));
        image1_[i] = bouton;

        auto* marque = new QLabel(this);
        marque->setObjectName(nomindice("Dessin2", i));
        marque->setGeometry(gauchemarque(i, maxboutons), hautmarques, cote, cote);
        marque->setAttribute(Qt::WA_TransparentForMouseEvents);
        marque->setScaledContents(true);
        marque->hide();
        dessin2_[i] = marque;
    }
}

// progreslecon counts positions passed, so its top value is 40 and not 39: posersuivante leaves it
// there when the map is finished, and commencer then goes to revoirvoie.
BornesReprise EcranTrain::bornesreprise() const
{
    // The item count runs on through the lesson, taken modulo the items.
    return {.itemcourant = std::numeric_limits<std::int16_t>::max(), .progreslecon = positions};
}

void EcranTrain::commencer()
{
    // A lesson taken up again shows at once the track it had laid.
    Module11& etat = g();
    const int pieces = piecesjusqua(etat.progreslecon);
    // The count of pieces is taken before this reset, because posersuivante walks the map again
    // from its start and brings progreslecon back up. A saved 14 gives 13 pieces, and laying them
    // ends at 14 again.
    etat.progreslecon = 0;
    for (int j = 0; j < pieces; ++j)
        if (const std::optional<Piece> piece = posersuivante(etat.progreslecon, montres_))
            poser(*piece);
    // With the map finished there is nothing left to lay, so no further train is prepared.
    if (voiecomplete(etat.progreslecon))
        revoirvoie();
    else
        essai();
}

// The rail stays readable on every background colour; the band, the shelf and the buttons
// follow the colour with the frame.
void EcranTrain::recolorerelements()
{
    peindrefond(ligne1_, encrelisible(g().couleurfond));
    peindrefond(ligne0_, encrelisible(g().couleurfond));
}

// Brings the screen back to its state before a train, whatever the last one left, then prepares
// the next. It runs from commencer and after each train that does not complete the track;
// continuer takes over from here.
void EcranTrain::essai()
{
    phase_ = Phase::memorisation;
    minuterie1_->setactif(false);
    image6_->hide();
    dessin6_->hide();
    for (BoiteImage* contenu : dessin14_)
        contenu->hide();
    for (int i = 0; i < maxboutons; ++i) {
        image1_[i]->relever();
        image1_[i]->hide();
        dessin2_[i]->hide();
    }
    montrerstock(stockplein);

    Module11& etat = g();
    Items items;
    // Item 1 is at index 1 in itemslecon but at index 0 in Items, hence the shift by one.
    std::copy_n(etat.itemslecon.begin() + 1, nbitems, items.begin());
    std::optional<Item> train = preparertrain(items, etat.itemcourant, Hasard::instance());
    // preparertrain advances etat.itemcourant itself, so the next call goes on to the following
    // item. Without a playable item there is no train to fill and the lesson is passed over.
    if (!train) {
        passerlecon();
        return;
    }
    // This replaces the filling of the last train and resets wagon, errors and stock together. The
    // reference t below points into it and holds until the next emplace.
    remplissage_.emplace(std::move(*train));
    const Item& t = remplissage_->train();

    dimensionnertrain(static_cast<int>(t.sequence.size()));
    for (std::size_t j = 0; j < t.sequence.size(); ++j) {
        BoiteImage* contenu = dessin14_[j];
        contenu->choisirimage(banqueicones::dessin(t.sequence[j], contenu->size()));
        contenu->setAccessibleName(QString("dessin %1").arg(t.sequence[j]));
        contenu->show();
    }
    for (std::size_t i = 0; i < t.boutons.size(); ++i) {
        BoiteImage* bouton = image1_[i];
        // The button face and the stock picture are merged into one image at the button's real
        // size. This is done while the buttons are hidden, so continuer has only to place and show
        // them.
        QImage face = chargerimage(imagebouton(), bouton->size());
        QPainter peintre(&face);
        const QRect zone(pixels(dessinbouton.x()), pixels(dessinbouton.y()), pixels(dessinbouton.width()),
                         pixels(dessinbouton.height()));
        peintre.drawImage(zone, banqueicones::dessin(t.boutons[i], zone.size()));
        // Painting ends before the face is handed over, so that no open painter still holds the
        // image.
        peintre.end();
        bouton->choisirimage(face);
        bouton->setAccessibleName(QString("dessin %1").arg(t.boutons[i]));
    }
    montrercontinuer();
}

// The band as wide as the locomotive and the wagons of this train; the wagons' pictures in place.
void EcranTrain::dimensionnertrain(int wagons)
{
    // Kept in a member because montrerpointeur needs the same measures later, each time the
    // pointer moves on.
    gabarit_ = gabarit(wagons);
    const int largeur = echelonner(gabarit_.largeur);
    image3_->resize(largeur, image3_->height());
    dessin3_->move(echelonner(gabarit_.decalage), echelonner(hauttrain));
    ligne0_->resize(largeur, ligne0_->height());
    for (int j = 0; j < maxwagons; ++j)
        dessin14_[j]->move(echelonner(gauchewagon(gabarit_, j)), echelonner(hautwagon));
}

// The train read: the wagons empty, the buttons come, the pointer blinks over the first wagon.
void EcranTrain::continuer()
{
    // The boxes are hidden but keep their pictures: relacherbouton fills a wagon simply by showing
    // its box again.
    for (BoiteImage* contenu : dessin14_)
        contenu->hide();
    const int nombre = static_cast<int>(remplissage_->train().boutons.size());
    for (int i = 0; i < nombre; ++i) {
        image1_[i]->move(echelonner(gauchebouton(i, nombre)), echelonner(hautboutons));
        image1_[i]->show();
        dessin2_[i]->move(echelonner(gauchemarque(i, nombre)), echelonner(hautmarques));
    }
    image6_->show();
    montrerpointeur(0);
    dessin6_->show();
    tics_ = 0;
    minuterie1_->setintervalle(battementpointeur);
    minuterie1_->setactif(true);
    phase_ = Phase::remplissage;
}

void EcranTrain::montrerpointeur(int wagon)
{
    dessin6_->move(echelonner(gauchewagon(gabarit_, wagon)), echelonner(hautpointeur));
}

// Hidden one tick in five.
void EcranTrain::battrepointeur()
{
    // Ticks 0 to 3 show the pointer and tick 4 hides it, so it is gone for 300 ms in every 1500.
    // continuer sets tics_ back to 0, so each train starts with the pointer in view.
    dessin6_->setVisible(tics_ % 5 != 4);
    ++tics_;
}

void EcranTrain::relacherbouton(int bouton)
{
    if (phase_ != Phase::remplissage)
        return;
    // Read before judging, because a right press moves wagon() on to the next one while the
    // picture to show belongs to this one.
    const int wagon = remplissage_->wagon();
    switch (remplissage_->juger(bouton)) {
    case Verdict::horsjeu:
        return;
    case Verdict::faux: {
        montrerstock(remplissage_->stock());
        QLabel* marque = dessin2_[bouton];
        // An unset pixmap measures 0 by 0, so the first fault on a button loads the mark; later
        // ones reuse it unless the label has changed size.
        if (marque->pixmap().size() != marque->size())
            marque->setPixmap(
                QPixmap::fromImage(chargerimage(banqueicones::imagemarque(marquefausse), marque->size())));
        marque->show();
        marque->raise();
        return;
    }
    case Verdict::juste:
    case Verdict::complet:
        break;
    }
    dessin14_[wagon]->show();
    // Wrong marks gather while the same wagon is tried and go together at the next right press.
    for (QLabel* marque : dessin2_)
        marque->hide();
    if (remplissage_->wagon() < static_cast<int>(remplissage_->train().sequence.size())) {
        montrerpointeur(remplissage_->wagon());
        return;
    }
    minuterie1_->setactif(false);
    dessin6_->hide();
    g().pointslecon -= remplissage_->penalite();
    // Set before the track is laid, so that presses made during the waits of terminertrain are
    // dropped.
    phase_ = Phase::pose;
    terminertrain();
}

void EcranTrain::montrerstock(int jetons)
{
    for (int k = 0; k < stockplein; ++k)
        dessin7_[k]->setVisible(k < jetons);
}

// Spends the stock piece by piece, the waits giving control back between steps. After two faults
// the stock is 0: no piece is laid, progreslecon stays put and another train follows.
Tache EcranTrain::terminertrain()
{
    Module11& etat = g();
    // A copy to count down, since the filling keeps its own stock unchanged.
    stock_ = remplissage_->stock();
    if (stock_ == 0) {
        co_await attendre(attentefin);
        essai();
        co_return;
    }
    while (stock_ > 0) {
        const std::optional<Piece> piece = posersuivante(etat.progreslecon, montres_);
        // The map can run out before the stock. Four faultless trains lay 28 pieces and reach
        // position 36; the fifth lays the last 4 and stops here with 3 tokens left.
        if (!piece)
            break;
        poser(*piece);
        // Tokens go from the highest index down, which matches montrerstock showing the lowest
        // ones.
        dessin7_[--stock_]->hide();
        co_await attendre(attentepiece);
    }
    if (voiecomplete(etat.progreslecon)) {
        co_await attendre(attentefin);
        finirlecon();
        co_return;
    }
    essai();
}

// The piece at its place on the board, its edges on the grid's so that pieces side by side meet.
void EcranTrain::poser(const Piece& piece)
{
    const Point place = placeposition(piece.position);
    Image* image = dessin5_[piece.numero];
    image->choisirimage(imagepiece(piece.image));
    // The far edges are scaled from the next cell's start, not from a scaled width. Position 0
    // ends at echelonner(186) - 1 and position 1 starts at echelonner(186), so rounding can open
    // no gap between them.
    image->setGeometry(QRect(QPoint(echelonner(place.x), echelonner(place.y)),
                             QPoint(echelonner(place.x + cote) - 1, echelonner(place.y + cote) - 1)));
    image->show();
    // posersuivante takes this count as the number of the next piece, so it must grow by one for
    // each piece shown.
    ++montres_;
}

Tache EcranTrain::revoirvoie()
{
    co_await attendre(attentefin);
    finirlecon();
}

}
