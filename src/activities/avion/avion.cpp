// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/avion/avion.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace norva::avion {
namespace {

// Pace of the activity, in milliseconds.
constexpr int cadence = 100;   // a step of the banner, a frame of a flight
constexpr int attentefin = 2000;

// Layout, in design pixels.
constexpr int largeurdesign = 640;
constexpr int hautbanniere = 16;
constexpr int departbanniere = -16;
constexpr int pasbanniere = 4;
constexpr QRect placeconsigne(120, 368, 401, 30); // Etiquette1(1)
constexpr QRect placevaleur(120, 408, 401, 30);   // Etiquette1(0)
constexpr int hautfin = 190;
constexpr QRect placepoints(556, 378, 68, 22);    // Etiquette2(1)
constexpr QRect placetotal(556, 408, 68, 22);     // Etiquette2(0)
constexpr QRect placeligne(566, 403, 48, 2);      // Ligne1
constexpr QPoint placequitter(8, 373);
constexpr int cotenuage = 21;
constexpr int hauteurcase = 23;
constexpr QSize tailleavion(97, 73);
constexpr int longueuravion = 96;
constexpr int pasvol = 30;
// In design pixels, with steps of 30, the last frame of a delivery is drawn with x between -129
// and -100, so the plane, 97 wide, has wholly left the screen.
constexpr int finlivraison = -130;

constexpr std::uint32_t rouge = 0x0000FF;

// Windows-1252 bytes, decoded by versqstring. The character after a hexadecimal escape must not be
// a hexadecimal digit, or the escape would swallow it.
const std::string consigne = "Clique sur les mots qui compl\xE8tent la phrase.";

// The colour is set on each call, so an ordinary message written after the red one comes back in
// black without a separate reset.
void ecrire(QLabel* etiquette, const std::string& texte, std::uint32_t couleur = noir)
{
    QPalette encrage = etiquette->palette();
    encrage.setColor(QPalette::WindowText, versqcolor(couleur));
    etiquette->setPalette(encrage);
    etiquette->setText(versqstring(texte));
}

QLabel* etiquette(const QString& nom, const QRect& place, const QFont& lettres, QWidget* parent)
{
    auto* e = new QLabel(parent);
    e->setObjectName(nom);
    e->setGeometry(place);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(lettres);
    return e;
}

}

// The widgets are placed in design pixels. The surfaces are one pixel wide for now: commencer
// gives surface_ and image7_ their real sizes, and preparerprise sizes image1_ for each piece.
EcranAvion::EcranAvion(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), surface_(1, 1, gris), image7_(1, 1), image1_(1, 1)
{
    peindrefond(this, gris);
    const QFont lettres = police("Arial", 12, true);

    etiquette4_ = etiquette("Etiquette4", QRect(0, hautbanniere, largeurdesign, 26), police("Arial", 14, true), this);
    etiquette4_->hide();
    etiquette1_[1] = etiquette("Etiquette1(1)", placeconsigne, lettres, this);
    etiquette1_[0] = etiquette("Etiquette1(0)", placevaleur, lettres, this);
    etiquette2_[1] = etiquette("Etiquette2(1)", placepoints, lettres, this);
    etiquette2_[0] = etiquette("Etiquette2(0)", placetotal, lettres, this);
    ecrire(etiquette2_[0], std::to_string(pointsfin));
    ligne1_ = new QFrame(this);
    ligne1_->setObjectName("Ligne1");
    ligne1_->setGeometry(placeligne);
    ligne1_->setStyleSheet("background: black;");

    image9_ = creerimage("Image9", ":/activites/avion/nuage.svg", this);
    image9_->setGeometry(0, 0, cotenuage, cotenuage);
    // Presses go through the cloud to the screen, which finds the box from the point.
    image9_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image9_->hide();

    creerbouton(boutonquitter, placequitter, this, gris);
}

BornesReprise EcranAvion::bornesreprise() const
{
    return {.itemcourant = activite().nbitems, .progreslecon = pointsfin};
}

// The order counts: the font has to be chosen on the surface before nouvelessaiavion, which
// measures the pieces with it, and image7_ takes the plane's size because it holds the ground the
// plane covers.
void EcranAvion::commencer()
{
    surface_ = Surface(width(), height(), gris);
    lettres_ = police("Arial", points(11));
    surface_.choisirpolice(lettres_);
    avion_ = avion(QSize(pixels(tailleavion.width()), pixels(tailleavion.height())));
    image7_ = Surface(avion_->image.largeur(), avion_->image.hauteur());
    nouvelessaiavion();
}

// Steps of an animation fall due every 0.1 s from its start, however late one step was drawn.
Attente EcranAvion::battement(std::int64_t& echeance)
{
    echeance += cadence;
    // If a step due at 100 ms is finished at 130, the next is due at 200 and the wait is 70 ms.
    // Past the deadline the wait is 0, so late steps catch up.
    return attendre(static_cast<int>(std::max<std::int64_t>(echeance - Ordonnanceur::instance().maintenantms(), 0)));
}

// Drawing is done on surface_, followed by update(); this just copies the result, so a repaint at
// any moment shows the last complete state.
void EcranAvion::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, surface_.image());
}

void EcranAvion::nouvelessaiavion()
{
    prepareressai();
    afficherphrase(true);
}

// Builds the trial and its panel, which afficherphrase needs. occupe_ is raised here and stays so
// until the first sentence is in place, so presses during the banner of a new trial are refused.
void EcranAvion::prepareressai()
{
    setCursor(Qt::WaitCursor);
    occupe_ = true;
    etiquette4_->hide();
    activerbilan(programme());
    montrerscore();
    ecrire(etiquette1_[0], "");
    ecrire(etiquette1_[1], "");

    Module11& etat = g();
    essai_.emplace(etat, avanceritem(etat, Hasard::instance()));
    std::vector<int> largeurs;
    std::vector<std::string> textes(essai_->recueillis().begin(), essai_->recueillis().begin() + essai_->montres());
    // Each width handed to the panel is the text's plus 8 design pixels, since the text is set 3
    // in from the left of its box.
    for (const std::string& texte : textes)
        largeurs.push_back(surface_.largeurtexte(texte) + pixels(8));
    panneau_.emplace(textes, largeurs, etat.echelle * etat.rapportpoints);
    poses_.clear();
    dessinerpanneau();
}

// Clears the whole surface, the sentence included, so a caller that redraws in the middle of a
// trial has to call dessinerphrase afterwards. A box with an empty text has been taken and stays
// bare.
void EcranAvion::dessinerpanneau()
{
    surface_.effacer();
    const QPoint coin(pixels(8), panneau_->ypremiere() - pixels(12));
    const QPoint oppose(pixels(632), panneau_->yderniere() + pixels(30));
    surface_.boitepleine(coin, oppose, bleu);
    surface_.boite(coin, oppose, noir);
    const int h = pixels(hauteurcase);
    surface_.choisircouleurstylo(gris);
    for (const Case& c : panneau_->cases()) {
        if (c.texte.empty())
            continue;
        const QPoint de(c.x, c.y);
        // The same rectangle is painted blue in preparerprise and choisirsegment when the piece
        // leaves; the three must stay alike or an edge of the box would remain.
        const QPoint a(c.x + c.largeur - 1, c.y - 2 + h);
        surface_.boitepleine(de, a, rougefonce);
        surface_.boite(de, a, noir);
        surface_.placer(QPoint(c.x + pixels(3), c.y + pixels(3)));
        surface_.ecrire(c.texte);
    }
    update();
}

Tache EcranAvion::afficherphrase(bool nouveau)
{
    // Wipes the former sentence and the pieces hung on it, stopping 14 above the first row; the
    // panel's frame starts at 12 above and is left whole.
    surface_.boitepleine(QPoint(-pixels(2), -pixels(2)), QPoint(pixels(644), panneau_->ypremiere() - pixels(14)), gris);
    update();
    poses_.clear();
    ecrire(etiquette4_, "Trouve la phrase que pourrait dire \xAB " + essai_->devinette().reponse + " \xBB.", bleu);
    std::int64_t echeance = Ordonnanceur::instance().maintenantms();
    // Nine places, from -16 to 16 by 4, with eight waits between them: the banner takes about 0.8
    // s to come down. The loop leaves before waiting once the last place is shown.
    for (int haut = departbanniere;; haut += pasbanniere) {
        etiquette4_->move(0, echelonner(haut));
        etiquette4_->show();
        if (haut >= hautbanniere)
            break;
        co_await battement(echeance);
    }
    dessinerphrase();
    // Must follow dessinerphrase, which sets bordphrase_, the right edge from which the pieces are
    // lined up.
    ligne_ = lignedepart(bordphrase_, g().echelle * g().rapportpoints);
    ecrire(etiquette1_[1], consigne);
    // After a sentence completed on the same panel, choisirsegment has already rewritten the
    // points and lowered occupe_, so this is for a new trial.
    if (nouveau) {
        afficherpoints();
        occupe_ = false;
        unsetCursor();
    }
}

void EcranAvion::dessinerphrase()
{
    const std::string& debut = essai_->devinette().debut;
    // For a text 100 wide at scale 1 the box runs from 8 to 112; the text, begun at 11, ends at
    // 111, inside the edge.
    bordphrase_ = pixels(8) + surface_.largeurtexte(debut) + pixels(4);
    const QPoint de(pixels(8), pixels(56));
    const QPoint a(bordphrase_, pixels(56) + pixels(hauteurcase) - 2);
    surface_.boitepleine(de, a, cyanclair);
    surface_.boite(de, a, noir);
    surface_.choisircouleurstylo(noir);
    surface_.placer(QPoint(pixels(11), pixels(59)));
    surface_.ecrire(debut);
    const double s = g().echelle * g().rapportpoints;
    // Pieces already delivered are laid again from poses_, for a redraw after the report closes. A
    // sentence just begun has none.
    for (const Pose& pose : poses_)
        poser(surface_, pose.place, morceau(pose.texte, lettres_, pose.taille, s));
    update();
}

void EcranAvion::afficherpoints()
{
    const int v = essai_->valeur().courante;
    // The plural starts at two: 0 and 1 give "point", 2 gives "points".
    ecrire(etiquette1_[0], "Cette r\xE9ponse vaut " + std::to_string(v) + " point" + (v > 1 ? "s" : "") + ".");
}

void EcranAvion::montrerscore() { ecrire(etiquette2_[1], std::to_string(g().progreslecon)); }

// A press that closes the results report over the screen is that press's only effect: the
// panel and the sentence, pieces found included, are drawn again.
void EcranAvion::mousePressEvent(QMouseEvent* evenement)
{
    if (!fermerbilan()) {
        QWidget::mousePressEvent(evenement);
        return;
    }
    // The release that follows this press would otherwise choose the piece under the pointer.
    relachementignore_ = true;
    if (panneau_) {
        dessinerpanneau();
        dessinerphrase();
    }
}

void EcranAvion::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (relachementignore_) {
        relachementignore_ = false;
        return;
    }
    choisirsegment(evenement->position().toPoint());
}

void EcranAvion::effacernuage()
{
    const QPoint coin = image9_->pos();
    surface_.boitepleine(coin, coin + QPoint(pixels(cotenuage), pixels(cotenuage)), bleu);
    update();
}

// A piece is chosen on release. A wrong one costs a fault and leaves the learner free to try again
// at once; a right one is counted, fetched and delivered in two flights, with presses refused
// through occupe_ until both are over.
Tache EcranAvion::choisirsegment(QPoint point)
{
    if (occupe_ || !panneau_)
        co_return;
    const int i = panneau_->touche(point.x(), point.y());
    if (nuagemontre_)
        effacernuage();
    if (i < 0)
        co_return;
    programme().fenetre().activerbilan(false);
    // This reference is used after the waits below, so the panel must not be rebuilt during the
    // flights; prepareressai, which replaces it, is called again at the very end of this method.
    Case& c = (*panneau_)[static_cast<std::size_t>(i)];
    if (c.texte.empty())
        co_return;

    if (!essai_->attendu(c.texte)) {
        const auto [x, y] = panneau_->placenuage(c);
        image9_->move(x, y);
        image9_->show();
        nuagemontre_ = true;
        essai_->faute();
        afficherpoints();
        ecrire(etiquette1_[1], "ESSAIE D'AUTRES MOTS.", rouge);
        co_return;
    }

    occupe_ = true;
    Module11& etat = g();
    // Counted before the flights and before trouver, with the value and errors the answer was
    // given with. The result is kept and acted on once the piece is delivered.
    const bool fini = compterbonne(etat, essai_->valeur().courante, essai_->erreur());
    montrerscore();
    if (nuagemontre_) {
        image9_->move(-echelonner(20), image9_->y());
        image9_->hide();
        nuagemontre_ = false;
    }
    ecrire(etiquette1_[1], "");

    // The plane fetches the piece...
    const int pas = echelonner(pasvol);
    Vol vol = preparerprise(c);
    std::int64_t echeance = Ordonnanceur::instance().maintenantms();
    do {
        tracer(vol);
        co_await battement(echeance);
        vol.x -= pas;
    } while (vol.x > vol.fin);
    surface_.boitepleine(QPoint(c.x, c.y), QPoint(c.x + c.largeur - 1, c.y - 2 + pixels(hauteurcase)), bleu);

    // ... and drops it at the end of the sentence.
    const double s = etat.echelle * etat.rapportpoints;
    const Depot depot = deposer(ligne_, c.largeur, s);
    // The plane flies at depot.y - 12 and tows the piece 11 lower, so the piece lands at depot.y -
    // 1, the place noted here for later redraws.
    poses_.push_back({c.texte, QPoint(depot.x, depot.y - pixels(1)), QSize(c.largeur, pixels(hauteurcase))});
    vol = preparerlivraison(depot);
    ecrire(etiquette1_[0], "");
    do {
        tracer(vol);
        co_await battement(echeance);
        vol.x -= pas;
    } while (vol.x > vol.fin);
    occupe_ = false;

    // Emptied after the sprite and the pose have used it; from now on the box is skipped in
    // drawing and a press on it does nothing.
    c.texte.clear();
    essai_->trouver();
    afficherpoints();

    if (fini) {
        image9_->hide();
        surface_.effacer();
        update();
        etiquette4_->hide();
        ecrire(etiquette1_[1], "");
        QLabel* fin = etiquette1_[0];
        fin->setFont(police("Arial", points(24), true));
        fin->setGeometry(echelonner(placevaleur.x()), echelonner(hautfin), echelonner(placevaleur.width()), echelonner(50));
        ecrire(fin, "Fin de la le\xE7on");
        co_await attendre(attentefin);
        finirlecon();
        co_return;
    }
    // The order of the tests matters: phrasesuivante is asked once the current sentence needs no
    // more pieces. If it gives another sentence the panel is kept, otherwise a new trial is built.
    if (essai_->encours())
        ecrire(etiquette1_[1], consigne);
    else if (essai_->phrasesuivante())
        afficherphrase(false);
    else
        nouvelessaiavion();
}

// The piece's sprite laid over its box, the plane far enough right that its steps pass through
// the point where it takes the piece.
EcranAvion::Vol EcranAvion::preparerprise(const Case& c)
{
    const int pas = echelonner(pasvol);
    const int h = pixels(hauteurcase);
    Vol vol;
    // The piece is towed 96 right of the plane. For a box at 396 the target is 300, where the
    // towed place is 396 again: the piece does not jump sideways when taken.
    vol.cible = c.x - pixels(longueuravion);
    vol.x = departvol(vol.cible, pixels(largeurdesign), pas);
    vol.y = c.y - pixels(12);
    // For a piece 80 wide and steps of 30 this is -206. The last frame then has x at -176 or less,
    // which puts the right end of the piece at 0 or beyond the left edge.
    vol.fin = -(pixels(longueuravion) + c.largeur + pas);
    vol.prise = true;
    g().compteurs[3] = vol.cible;
    g().compteurs[4] = 1;

    piece_ = morceau(c.texte, lettres_, QSize(c.largeur, h), g().echelle * g().rapportpoints);
    image1_ = Surface(c.largeur, h);
    // The box is made bare before image1_ saves it and the piece is laid last, so lifting the
    // piece with image1_ uncovers an empty box rather than the old drawing.
    surface_.boitepleine(QPoint(c.x, c.y), QPoint(c.x + c.largeur - 1, c.y - 2 + h), bleu);
    const QSize taille(avion_->image.largeur(), avion_->image.hauteur());
    avionprecedent_ = QPoint(vol.x, vol.y);
    image7_.copier(QPoint(0, 0), surface_, QRect(avionprecedent_, taille), OperationCopie::copie);
    pieceprecedente_ = QPoint(c.x, c.y);
    remorquait_ = false;
    image1_.copier(QPoint(0, 0), surface_, QRect(pieceprecedente_, QSize(c.largeur, h)), OperationCopie::copie);
    poser(surface_, pieceprecedente_, *piece_);
    update();
    return vol;
}

// Sprites, saved grounds and last places carry over from preparerprise's flight, which ended
// towing past the left edge. The first frame therefore lifts from there, and the piece enters
// already in tow.
EcranAvion::Vol EcranAvion::preparerlivraison(const Depot& depot)
{
    Vol vol;
    vol.cible = depot.largage;
    vol.x = departvol(vol.cible, pixels(largeurdesign), echelonner(pasvol));
    vol.y = depot.y - pixels(12);
    vol.fin = pixels(finlivraison);
    vol.prise = false;
    g().compteurs[3] = vol.cible;
    g().compteurs[4] = 0;
    return vol;
}

// One frame: the plane moved by restoring what lay under it and laying it again; the piece
// with it while it is towed. What was laid last is lifted first: the towed piece, laid after the
// plane, comes off before it, while the piece waiting in its box lies under the plane and comes
// off after it. The plane and the piece touch by one column, so any other order leaves a trace.
void EcranAvion::tracer(Vol& vol)
{
    // The plane flies left, so x shrinks. With a target of 300 and steps of 30, a fetch tows from
    // 300 on, then 270, 240; a delivery tows down to 330, 300 and lets go at 270.
    const bool remorque = vol.prise ? vol.x <= vol.cible : vol.x >= vol.cible;
    const QRect avion(QPoint(0, 0), QSize(avion_->image.largeur(), avion_->image.hauteur()));
    const QRect piece(QPoint(0, 0), QSize(image1_.largeur(), image1_.hauteur()));
    if (remorquait_)
        surface_.copier(pieceprecedente_, image1_, piece, OperationCopie::copie);
    surface_.copier(avionprecedent_, image7_, avion, OperationCopie::copie);
    if (remorque && !remorquait_)
        surface_.copier(pieceprecedente_, image1_, piece, OperationCopie::copie);
    // Let go of: laid again where it was, now under nothing.
    if (remorquait_ && !remorque)
        poser(surface_, pieceprecedente_, *piece_);

    const QPoint place(vol.x, vol.y);
    // The ground is saved before the plane is laid on it; saved afterwards, it would hold the
    // plane itself and each frame would leave a copy behind.
    image7_.copier(QPoint(0, 0), surface_, avion.translated(place), OperationCopie::copie);
    poser(surface_, place, *avion_);
    avionprecedent_ = place;

    if (remorque) {
        const QPoint suivante(vol.x + pixels(longueuravion), vol.y + pixels(11));
        // Saved with the plane already laid, so it includes the plane's last column, which the
        // piece covers.
        image1_.copier(QPoint(0, 0), surface_, piece.translated(suivante), OperationCopie::copie);
        poser(surface_, suivante, *piece_);
        pieceprecedente_ = suivante;
        // Leftovers past the right margin of a grown screen.
        if (g().echelle > 1)
            surface_.boitepleine(QPoint(pixels(634), pixels(36)), QPoint(arrondi(650 * g().echelle), pixels(135)), gris);
        // While fetching, the plane climbs 3 pixels with each towed frame, 30 after ten. A
        // delivery stays level, so that the piece comes in at the height of its line.
        if (vol.prise)
            vol.y -= 3;
    }
    remorquait_ = remorque;
    update();
}

}
