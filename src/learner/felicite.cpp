// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/felicite.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "learner/feliciteregles.h"
#include "platform/arrondi.h"
#include "platform/boiteimage.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/etiquetteajustee.h"
#include "platform/minuterie.h"
#include "platform/polices.h"
#include "platform/surface.h"
#include "platform/tache.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include <array>

// The congratulation pictures are compiled into the learner library; their resource must be
// named from outside any namespace to be linked in.
static void chargerimagesfelicite() { Q_INIT_RESOURCE(imagesfelicite); }

namespace norva {
namespace {

const std::array<const char*, 3> imagesfelicite = {":/felicite/etoile.svg", ":/felicite/coupe.svg",
                                                   ":/felicite/fusee.svg"};

// The hand-over comes once the one-second timer has passed 20 ticks.
constexpr int intervalle = 1000;
constexpr int derniertic = 20;

// The continue button carries a badge with the lesson's score: the score, "sur" and the
// denominator, 12 points grown with the screen, in design pixels of the button brought to the
// screen by `facteurpixels`.
void dessinerbadge(Surface& surface, int score, int denominateur, double echelle, double facteurpixels)
{
    surface.choisirpolice(police("Arial", 12 * echelle, true));
    surface.choisircouleurstylo(0x7E231A);
    // The text's cell has its top at y; either centred on x or starting at x.
    const auto ecrire = [&](const std::string& texte, int x, int y, bool centre) {
        int gauche = arrondi(x * facteurpixels);
        if (centre)
            gauche -= surface.largeurtexte(texte) / 2;
        surface.placer(QPoint(gauche, arrondi(y * facteurpixels)));
        surface.ecrire(texte);
    };
    ecrire(std::to_string(score), 36, 17, true);
    ecrire("sur", 26, 31, false);
    ecrire(std::to_string(denominateur), 36, 47, true);
}

QLabel* etiquette(QWidget* parent, const char* nom, const QRect& place, double points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setFont(police("AvantGarde Md Bt", points, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}

felicite::felicite(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::felicite.qnom());
    // Under the main window's menu bar, like the activity screens it follows.
    setGeometry(0, 0, 640, 443);
    peindrefond(this, programme_.g.couleurfond);
    // The line on the background takes its colour from it (navy where readable); the speed keeps
    // its own light card.
    const QString encre = versqcolor(encrelisible(static_cast<std::uint32_t>(programme_.g.couleurfond), 0x7E231A)).name();
    setStyleSheet("QLabel { color: " + encre + "; }"
                  "QLabel#Etiquette1 { color: #1a237e; background: #fffde7; border: 2px solid #ffb300; border-radius: 10px; }"
                  "QFrame[genre=\"carre\"] { background: #fffde7; border: 3px solid #ffb300; border-radius: 24px; }");

    forme1_ = new QFrame(this);
    forme1_->setObjectName("Forme1(0)");
    forme1_->setProperty("genre", "carre");
    forme1_->setGeometry(112, 14, 417, 417);

    dessin1_ = new QLabel(this);
    dessin1_->setObjectName("Dessin1(0)");
    dessin1_->hide();

    etiquette1_ = etiquette(this, "Etiquette1", QRect(4, 40, 104, 96), 11);
    etiquette1_->hide();
    etiquette2_ = etiquette(this, "Etiquette2", QRect(532, 210, 106, 120), 11);
    etiquette2_->setText(versqstring(cp1252(u8"Pour continuer, cliquer sur le bouton de droite.")));

    quitter_ = creerboutonimage(QString(), ":/images/quitter.svg", this);
    quitter_->setObjectName("Image5(0)");
    quitter_->choisirfondtransparent();
    quitter_->setGeometry(27, 364, 57, 65);
    connect(quitter_, &BoiteImage::relachee, this, [this] { programme_.fermerlogiciel(); });

    continuer_ = creerboutonimage("Image5(1)", ":/felicite/continuer.svg", this);
    continuer_->setGeometry(548, 358, 72, 72);
    continuer_->hide();
    connect(continuer_, &BoiteImage::relachee, this, [this] { continuer(); });

    // Hidden in plain sight: no size, but it holds the focus so that Enter and Escape continue.
    commande1_ = new QPushButton(this);
    commande1_->setObjectName("Commande1");
    commande1_->setGeometry(0, 0, 0, 0);
    commande1_->hide();
    connect(commande1_, &QPushButton::clicked, this, [this] { continuer(); });

    connect(minuterie1_, &Minuterie::tic, this, [this] { battre(); });
}

int felicite::pixels(double design) const
{
    return arrondi(design * programme_.g.echelle * programme_.g.rapportpoints);
}

void felicite::charger()
{
    try {
        Module11& g = programme_.g;
        MDI1& fenetre = programme_.fenetre();
        fenetre.activerbilan(false);
        fenetre.activercouleurs(false);
        fenetre.activeraide(false);
        mettreaechelle(this, g.echelle);
        placerecran(this);

        const FinLecon fin = finirlecon(programme_);
        // The card is narrow: the speed and its unit each keep a line of their own.
        etiquette1_->setText(versqstring(fin.etiquette).replace(" mots ", " mots\r\n"));
        ajusterpolice(etiquette1_);
        etiquette1_->setVisible(!fin.etiquette.empty());
        placerimage(fin.note.facteurimage, choisirimagefelicite(g));
        continuer_->choisirdessin([points = fin.note.points, sur = fin.note.denominateur, e = g.echelle,
                                   f = g.echelle * g.rapportpoints](Surface& surface) {
            dessinerbadge(surface, points, sur, e, f);
        });
        continuer_->show();

        show();
        commande1_->show();
        commande1_->setFocus();
        g.compteurs[0] = 0;
        minuterie1_->setintervalle(intervalle);
        minuterie1_->setactif(true);
    } catch (...) {
        signalerechec(std::current_exception());
    }
}

// The picture grows with the score, centred in its light square: side 40 N + 17 design pixels.
void felicite::placerimage(int facteur, int image)
{
    const PlaceImage place = placeimage(facteur);
    const QSize taille(pixels(place.cote), pixels(place.cote));
    QPixmap dessin(taille);
    dessin.fill(Qt::transparent);
    QPainter peintre(&dessin);
    peintre.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QString(imagesfelicite[image])).render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    dessin1_->setPixmap(dessin);
    dessin1_->setGeometry(pixels(place.x), pixels(place.y), taille.width(), taille.height());
    dessin1_->show();
}

void felicite::battre()
{
    Module11& g = programme_.g;
    ++g.compteurs[0];
    if (g.compteurs[0] > derniertic) {
        minuterie1_->setactif(false);
        continuer();
    }
}

// Once only: the timer and a click may meet, and a double click on the button acts twice.
void felicite::continuer()
{
    if (fini_)
        return;
    fini_ = true;
    try {
        minuterie1_->setactif(false);
        programme_.fenetre().fermerecran(ecrans::felicite);
        leconsuivante(programme_);
    } catch (...) {
        signalerechec(std::current_exception());
    }
}

void felicite::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        continuer();
        break;
    default:
        QWidget::keyPressEvent(evenement);
    }
}

QWidget* ouvrirfelicite(Programme& programme, QWidget* zone)
{
    chargerimagesfelicite();
    auto* ecran = new felicite(programme, zone);
    ecran->charger();
    return ecran;
}

}
