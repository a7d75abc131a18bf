// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/jumeaux/jumeaux.h"

#include "activities/commun/dessin.h"
#include "activities/commun/banqueicones.h"
#include "activities/jumeaux/jumeauximages.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/images.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace norva::jumeaux {
namespace {

// Pace of the activity, in milliseconds.
constexpr int attentemodele = 3000;
// Keeps the green light of a late answer on screen: essai clears both marks as soon as this wait
// is over.
constexpr int attenteerreurs = 2000;
// Time between two tics of minuterie1_. An ordinary tile blinks for 5 tics, so 5 x 400 = 2000 ms
// pass before the next trial.
constexpr int battementtuile = 400;

// Layout, in design pixels.
constexpr QRect placemodele(12, 149, 104, 104);
constexpr QRect dessinmodele(37, 37, 32, 32);
// Middle of the letters, counted from the square's own corner: 50 of 104 sits slightly above half
// height.
constexpr QPoint centremodele(52, 50);
constexpr int gauchecarres = 272;
constexpr int hautcarres = 24;
// 98 less the side of 94 leaves a gap of 4 between squares.
constexpr int pascarres = 98;
constexpr int cotecarre = 94;
constexpr QRect dessincarre(32, 32, 32, 32);
constexpr QPoint centrecarre(47, 44);
// Just right of the model square, which ends at x = 116, and about level with its middle (149 + 52
// = 201).
constexpr QPoint departlignes(120, 200);
// Stops 10 short of the answer squares, which begin at 272.
constexpr int finlignes = 262;
constexpr int cotemarque = 32;
// Exactly two tiles wide (2 x 119 = 238) and three high (3 x 101 = 303). Change it together with
// tailletuile, or the tiles no longer cover the frame.
constexpr QRect placecadre(384, 64, 238, 303);
constexpr QRect placeimage(392, 72, 224, 291);
constexpr QSize tailletuile(119, 101);
constexpr QPoint placequitter(30, 366);

// Colours, &HBBGGRR.
constexpr std::uint32_t bleucadre = 0xC06515;
constexpr std::uint32_t clair = 0xFFFFFF;
constexpr std::uint32_t sombre = 0x404040;
constexpr std::uint32_t noir = 0x000000;

// Gives design pixels, not screen pixels: square 3 has its top at 24 + 3 x 98 = 318. Code that
// runs after the screen has been scaled must convert the result, as marquer does.
QRect placecarre(int i) { return QRect(gauchecarres, hautcarres + pascarres * i, cotecarre, cotecarre); }

// A line joining the model square to an answer square (Ligne1). It lies in its own box, which
// the screen grows with everything else, and draws itself from corner to corner.
class Ligne : public QWidget {
public:
    // The direction has to be taken from the two points themselves, because normalized() loses it.
    // From y = 200 the lines to squares 0 and 1 (y = 71 and 169) rise, and those to 2 and 3 (267
    // and 365) descend.
    Ligne(const QString& nom, QPoint de, QPoint a, QWidget* parent)
        : QWidget(parent), descend_(a.y() > de.y()), design_(QRect(de, a).normalized())
    {
        setObjectName(nom);
        // The margin leaves room for the thickness of the pen and its round ends, which the widget
        // would otherwise clip.
        setGeometry(design_.adjusted(-marge, -marge, marge, marge));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void choisircouleur(std::uint32_t couleur)
    {
        couleur_ = couleur;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The scale is found again from the present width at each painting, so nothing has to tell
        // the line that the screen was resized.
        const double echelle = width() / static_cast<double>(design_.width() + 2 * marge);
        const double m = marge * echelle;
        const double bas = height() - m;
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QPen(versqcolor(couleur_), 2 * echelle, Qt::SolidLine, Qt::RoundCap));
        peintre.drawLine(QPointF(m, descend_ ? m : bas), QPointF(width() - m, descend_ ? bas : m));
    }

private:
    static constexpr int marge = 2;
    bool descend_;
    QRect design_;
    std::uint32_t couleur_ = noir;
};

// A tile over the hidden picture (Forme2): blue, with a border of 3 and a question mark, so
// that a child wonders what lies under it.
class Tuile : public QWidget {
public:
    Tuile(const QString& nom, QWidget* parent) : QWidget(parent)
    {
        setObjectName(nom);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double echelle = width() / static_cast<double>(tailletuile.width());
        const double bord = 3 * echelle;
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        QLinearGradient degrade(0, 0, 0, height());
        degrade.setColorAt(0, QColor("#42a5f5"));
        degrade.setColorAt(1, QColor("#1565c0"));
        peintre.fillRect(rect(), degrade);
        peintre.setPen(QPen(QColor("#0d2f6e"), bord, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        peintre.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle is drawn in by half the border to keep
        // the full thickness inside the tile.
        peintre.drawRect(QRectF(rect()).adjusted(bord / 2, bord / 2, -bord / 2, -bord / 2));
        QFont lettre = police("Arial", 10, true);
        // The pixel size replaces the 10 points given above. It is held to at least 1 because Qt
        // refuses a pixel size of zero.
        lettre.setPixelSize(std::max(1, static_cast<int>(60 * echelle)));
        peintre.setFont(lettre);
        peintre.setPen(QColor(255, 255, 255, 200));
        peintre.drawText(rect(), Qt::AlignCenter, "?");
    }
};

}

EcranJumeaux::EcranJumeaux(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    // Sibling widgets stack in order of creation, so within this call the frame must come first,
    // then the picture, then the tiles that hide it.
    construirerecompense();
    construirecarres();
    creerbouton(boutonquitter, placequitter);
    connect(minuterie1_, &Minuterie::tic, this, protege([this] { battretuile(); }));
}

void EcranJumeaux::construirecarres()
{
    const std::uint32_t fond = g().couleurfond;
    for (int i = 0; i < nbtermes; ++i) {
        const QRect carre = placecarre(i);
        auto* ligne = new Ligne(nomindice("Ligne1", i), departlignes,
                                QPoint(finlignes, carre.top() + carre.height() / 2), this);
        ligne->choisircouleur(encrelisible(fond));
        ligne->hide();
        ligne1_[i] = ligne;
    }
    // The bound is inclusive: boxes 0 to 3 are the answers and box 4 is the model, which leaves
    // the loop early without a hand cursor or a click handler.
    for (int i = 0; i <= modele; ++i) {
        auto* boite = new BoiteImage(nomindice("Image1", i), this);
        boite->setGeometry(i == modele ? placemodele : placecarre(i));
        boite->suivrefond(true);
        boite->choisirfond(fond);
        // The index is captured by value because the callback runs long after the loop has ended.
        boite->choisirdessin([this, i](Surface& surface) { dessinercarre(surface, i); });
        boite->hide();
        image1_[i] = boite;
        if (i == modele) {
            boite->accepterpressions(false);
            continue;
        }
        boite->setCursor(Qt::PointingHandCursor);
        connect(boite, &BoiteImage::relachee, this, protege([this, i] { relachercarre(i); }));
    }
    // The marks are drawn over what lies under them, the end of a line included.
    for (int m = 0; m < 2; ++m) {
        // Mark 0 is for a right answer and mark 1 for a wrong one, as relachercarre passes them to
        // marquer.
        auto* marque = new QLabel(this);
        marque->setObjectName(nomindice("Dessin2", m));
        marque->setGeometry(0, 0, cotemarque, cotemarque);
        marque->setAttribute(Qt::WA_TransparentForMouseEvents);
        marque->setScaledContents(true);
        marque->hide();
        dessin2_[m] = marque;
    }
}

void EcranJumeaux::construirerecompense()
{
    forme1_ = new QFrame(this);
    forme1_->setObjectName("Forme1");
    forme1_->setGeometry(placecadre);
    forme1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    peindrefond(forme1_, bleucadre);

    dessin1_ = new BoiteImage("Dessin1(0)", this);
    dessin1_->setGeometry(placeimage);
    dessin1_->accepterpressions(false);
    dessin1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dessin1_->choisirfond(bleucadre);

    for (int i = 0; i < nbtuiles; ++i) {
        auto* tuile = new Tuile(nomindice("Forme2", i), this);
        // Tiles fill the frame row by row: tile 3 is in column 1, row 1, at (384 + 119, 64 + 101)
        // = (503, 165).
        tuile->setGeometry(QRect(placecadre.topLeft() + QPoint((i % 2) * tailletuile.width(),
                                                               (i / 2) * tailletuile.height()),
                                 tailletuile));
        forme2_[i] = tuile;
    }
}

BornesReprise EcranJumeaux::bornesreprise() const
{
    // The item in use is counted once advanced: 6 after the fifth.
    return {.itemcourant = jumeaux::nbitems + 1, .historiqueitems = historiquetirages};
}

void EcranJumeaux::commencer()
{
    Module11& etat = g();
    // The corrected number is written back, so that finir counts on from a valid picture.
    etat.imagejumeaux = jumeaux::imagedelecon(etat.imagejumeaux);
    dessin1_->choisirimage(jumeaux::imagecachee(etat.imagejumeaux, dessin1_->size()));
    essai();
}

void EcranJumeaux::recolorerelements()
{
    for (QWidget* ligne : ligne1_)
        static_cast<Ligne*>(ligne)->choisircouleur(encrelisible(g().couleurfond));
}

Items EcranJumeaux::items() const
{
    Items items;
    // Lesson items are numbered from 1, so entry 0 is skipped. Item n ends up at index n - 1,
    // where choisiritem looks for it.
    std::copy_n(g().itemslecon.begin() + 1, jumeaux::nbitems, items.begin());
    return items;
}

Tache EcranJumeaux::essai()
{
    // Clicks are refused until the answer squares are on screen. The flag goes up again only at
    // the end of the coroutine.
    attendreponse_ = false;
    Module11& etat = g();
    // The item number and the history are passed by reference and move on here, in the learner's
    // own data, before the child has answered.
    std::optional<Essai> prepare =
        prepareressai(items(), etat.itemcourant, etat.historiqueitems, Hasard::instance());
    if (!prepare) {
        passerlecon();
        co_return;
    }
    // A new Reponses object also clears the judged squares and the errors of the previous trial.
    reponses_.emplace(std::move(*prepare));
    preparercarres(reponses_->essai());
    co_await attendre(attentemodele);
    montrerreponses(true);
    attendreponse_ = true;
}

void EcranJumeaux::preparercarres(const Essai& essai)
{
    // Hide first, then fill: the new answers must not be seen while the model is shown alone.
    montrerreponses(false);
    for (QLabel* marque : dessin2_)
        marque->hide();
    // Answer square i holds term i, which is why relachercarre can hand a square number straight
    // to juger.
    for (int i = 0; i < nbtermes; ++i)
        remplircarre(i, essai.item, i);
    remplircarre(modele, essai.item, essai.cible);
    image1_[modele]->show();
}

// The square shows the term as its stock picture or in letters; its accessible name says what
// it shows, so that it can be read out.
void EcranJumeaux::remplircarre(int carre, const Item& item, int terme)
{
    BoiteImage* boite = image1_[carre];
    if (item.images) {
        const int numero = item.dessins[terme];
        const QRect zone = carre == modele ? dessinmodele : dessincarre;
        const QRect place(pixels(zone.x()), pixels(zone.y()), pixels(zone.width()), pixels(zone.height()));
        // Without this, dessinercarre would print the letters of an earlier item on this square.
        textes_[carre].clear();
        boite->choisirimage(banqueicones::dessin(numero, place.size()), place);
        boite->setAccessibleName(QString("dessin %1").arg(numero));
    } else {
        textes_[carre] = item.termes[terme];
        boite->choisirimage(QImage());
        boite->setAccessibleName(versqstring(item.termes[terme]));
    }
}

void EcranJumeaux::montrerreponses(bool visibles)
{
    for (int i = 0; i < nbtermes; ++i) {
        image1_[i]->relever();
        image1_[i]->setVisible(visibles);
        ligne1_[i]->setVisible(visibles);
    }
}

// A raised square, like a button to press, with the term in letters when it has one.
void EcranJumeaux::dessinercarre(Surface& surface, int carre) const
{
    const int l = surface.largeur() - 1;
    const int h = surface.hauteur() - 1;
    const int relief = std::max(2, pixels(3));
    surface.boitepleine(QPoint(0, 0), QPoint(l, relief - 1), clair);
    surface.boitepleine(QPoint(0, 0), QPoint(relief - 1, h), clair);
    // The dark edges come after the light ones and therefore win in the two corners where they
    // meet, bottom left and top right.
    surface.boitepleine(QPoint(0, h - relief + 1), QPoint(l, h), sombre);
    surface.boitepleine(QPoint(l - relief + 1, 0), QPoint(l, h), sombre);
    surface.boite(QPoint(0, 0), QPoint(l + 1, h + 1), noir);

    const std::string& texte = textes_[carre];
    if (texte.empty())
        return;
    const Module11& etat = g();
    // The font depends on the number of letters: three letters use entry 2. Longer texts share the
    // last entry, and the text is not empty here, so the index cannot fall below 0.
    const std::size_t taille = std::min(texte.size(), etat.taillespolice.size());
    surface.choisirpolice(police(versqstring(etat.policeactivites), points(etat.taillespolice[taille - 1])));
    surface.choisircouleurstylo(encrelisible(surface.fond()));
    const QPoint centre = carre == modele ? centremodele : centrecarre;
    surface.placer(QPoint(pixels(centre.x()) - surface.largeurtexte(texte) / 2,
                          pixels(centre.y()) - surface.hauteurtexte(texte) / 2));
    surface.ecrire(texte);
}

void EcranJumeaux::relachercarre(int carre)
{
    // The second test covers the blinking of a tile, which belongs to a trial already won.
    if (!attendreponse_ || minuterie1_->actif())
        return;
    switch (reponses_->juger(carre)) {
    case jumeaux::Verdict::dejajuge:
        return;
    case jumeaux::Verdict::faux:
        // There is a single wrong mark, so a second error moves it away from the first square.
        marquer(1, carre);
        return;
    case jumeaux::Verdict::juste:
        // Lowered before anything else, so a further click during the pause or the blinking cannot
        // count the penalty twice.
        attendreponse_ = false;
        // Points are taken off only once the right square is found: none at the first try, one
        // after one error, two after two or more.
        g().pointslecon -= reponses_->penalite();
        marquer(0, carre);
        if (reponses_->premieressai())
            decouvrirtuile();
        else
            apreserreurs();
        return;
    }
}

// The mark beside the square, left of it, level with its picture.
void EcranJumeaux::marquer(int marque, int carre)
{
    const QRect place = placecarre(carre);
    QLabel* image = dessin2_[marque];
    // For square 0 the mark goes from x = 236 to 268 in design pixels and so covers the end of the
    // line at 262.
    image->setGeometry(echelonner(place.left() - 36), echelonner(place.top() + 32), echelonner(cotemarque),
                       echelonner(cotemarque));
    // The picture is loaded only when its size differs from the label's, which happens at first
    // use and after a change of scale.
    if (image->pixmap().size() != image->size())
        image->setPixmap(QPixmap::fromImage(chargerimage(banqueicones::imagemarque(marque), image->size())));
    image->show();
    image->raise();
}

Tache EcranJumeaux::apreserreurs()
{
    co_await attendre(attenteerreurs);
    essai();
}

void EcranJumeaux::decouvrirtuile()
{
    // The tile counts as uncovered from this draw on, before it has blinked, so toutes() already
    // answers for it in battretuile.
    tuile_ = tuiles_.decouvrir(Hasard::instance());
    tics_ = 0;
    minuterie1_->setintervalle(battementtuile);
    minuterie1_->setactif(true);
}

void EcranJumeaux::battretuile()
{
    ++tics_;
    forme2_[tuile_]->setVisible(jumeaux::tuilevisible(tics_));
    // For an ordinary tile, tics 1, 3 and 5 hide it and 2 and 4 show it. It stops on tic 5,
    // hidden.
    if (!jumeaux::clignotementfini(tics_, tuiles_))
        return;
    // The timer stops before the next trial because relachercarre ignores clicks while it runs.
    minuterie1_->setactif(false);
    if (tuiles_.toutes())
        finir();
    else
        essai();
}

void EcranJumeaux::finir()
{
    // Reached only when all the tiles are uncovered, so a lesson that was left keeps its picture.
    // The number may run past the last picture; commencer brings it back to 0.
    ++g().imagejumeaux;
    finirlecon();
}


}
