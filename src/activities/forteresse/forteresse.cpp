// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteresse.h"

#include "activities/commun/dessin.h"
#include "activities/commun/banqueicones.h"
#include "activities/forteresse/forteressedessins.h"
#include "platform/arrondi.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/minuterie.h"
#include "platform/polices.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace norva::forteresse {
namespace {


// Pace of the activity, in milliseconds.
constexpr int battementstock = 300;
// Time of one stone's flight, shared over `etapesvol` steps: 400 / 8 = 50 for each.
constexpr int deplacementpierre = 400;
constexpr int etapesvol = 8;
constexpr int attentefin = 2000;

// Layout, in design pixels.
constexpr int hautphrase = 24;
constexpr QRect placeconsigne(195, 75, 250, 38);
constexpr QPoint placecontinuer(289, 115);
constexpr QPoint placeindice(352, 131);
// The ground reaches the screen's edges and no further (its design size, 647 x 255, would run
// past the 640 x 443 surface and be cut).
constexpr QRect placesol(0, 208, 640, 235);
constexpr QPoint placequitter(8, 373);
constexpr QPoint placeplus(8, 216);
constexpr QPoint placemoins(568, 216);
constexpr int cotepierre = 32;
constexpr int cotemarque = 32;
constexpr int margeetiquette = 4;
constexpr int hauteurvol = 70;

// Lessons above this one print their sentence in Arial 18 points, whatever the chosen font.
constexpr int derniereleconpolicechoisie = 35;

constexpr std::uint32_t clair = 0xFFFFFF;
constexpr std::uint32_t noir = 0x000000;

int millisecondes(double secondes) { return arrondi(secondes * 1000); }

// The sentence's words on small cards, the answers on buttons of the same paper.
const char* const stylecarte =
    "QLabel { background: #fffdf2; color: #1a1a1a; border: 1px solid #c9b98a; border-radius: 6px; }";
const char* const stylereponse =
    "QPushButton { background: #fffdf2; color: #10205a; border: 2px solid #1f4fb8; border-radius: 8px; }"
    "QPushButton:pressed { background: #ffd43b; }";

}

// Builds everything hidden or empty in design pixels; the trial itself starts from commencer().
// The hint keeps its count in `compteurs[0]`, which this screen must not use for anything else.
EcranForteresse::EcranForteresse(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    const Module11& etat = g();
    const QFont lettres = etat.numlecon > derniereleconpolicechoisie
                              ? police("Arial", 18)
                              : police(versqstring(etat.policeactivites), etat.taillespolice[2]);
    setFont(lettres);

    // Qt stacks later children above earlier ones, so the ground is made first and the stones,
    // cards and buttons lie over it.
    construiresol();
    construirephrase(lettres);
    construirereponses(lettres);
    creerbouton(boutoncontinuer, placecontinuer);
    creerindice("Dessin5", placeindice, minuterie1_, g().compteurs[0]);
}

void EcranForteresse::construiresol()
{
    auto* sol = new Sol("Forme1", this);
    sol->setGeometry(placesol);
    const auto& pierres = forteresse();
    // The index of a stone is also its building order: `progreslecon` stones built means that
    // stones 0 to `progreslecon` - 1 show.
    for (int i = 0; i < pierresforteresse; ++i) {
        auto* pierre = new PierreImage(nomindice("Dessin1", i), pierres[i].image, this);
        pierre->setGeometry(pierres[i].x, pierres[i].y, cotepierre, cotepierre);
        pierre->hide();
        dessin1_[i] = pierre;
    }
    for (int i = 0; i < pierresstock; ++i) {
        auto* pierre = new PierreImage(nomindice("Dessin3", i), 3, this);
        pierre->setGeometry(placesstock[i][0], placesstock[i][1], cotepierre, cotepierre);
        pierre->hide();
        dessin3_[i] = pierre;
    }
    // One stone serves for all the flights; construire() gives it the look of the place it flies
    // to.
    volante_ = new PierreImage("volante", 3, this);
    volante_->setGeometry(0, 0, cotepierre, cotepierre);
    volante_->hide();
    // These three lie on the ground, so they get its colour and do not follow the chosen
    // background.
    creerbouton(boutonquitter, placequitter, this, bleusol);
    creerbouton(boutonplus, placeplus, this, bleusol);
    creerbouton(boutonmoins, placemoins, this, bleusol);
}

// Each control is given the sentence's letters itself: a style sheet does not let it inherit
// them from the screen.
void EcranForteresse::construirephrase(const QFont& lettres)
{
    for (int i = 0; i < etiquettesphrase; ++i) {
        auto* etiquette = new QLabel(this);
        etiquette->setObjectName(nomindice("Etiquette1", i));
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setStyleSheet(stylecarte);
        etiquette->setFont(lettres);
        etiquette->hide();
        etiquette1_[i] = etiquette;
        auto* masque = new Masque(nomindice("Forme3", i), this);
        masque->hide();
        forme3_[i] = masque;
    }
    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName("Etiquette2");
    etiquette2_->setGeometry(placeconsigne);
    etiquette2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiquette2_->setFont(police("Arial", 11, true));
    ecrireconsigne("");
}

void EcranForteresse::construirereponses(const QFont& lettres)
{
    for (int i = 0; i < 4; ++i) {
        auto* bouton = new QPushButton(this);
        bouton->setObjectName(nomindice("Commande1", i));
        bouton->setStyleSheet(stylereponse);
        bouton->setFont(lettres);
        bouton->setCursor(Qt::PointingHandCursor);
        // Without keyboard focus an answer cannot be pressed with the space bar.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->hide();
        connect(bouton, &QPushButton::clicked, this, protege([this, i](bool) { repondre(i); }));
        commande1_[i] = bouton;

        auto* marque = new BoiteImage(nomindice("Dessin6", i), this);
        marque->setGeometry(0, 0, cotemarque, cotemarque);
        marque->accepterpressions(false);
        // A click on a mark goes to what lies beneath it.
        marque->setAttribute(Qt::WA_TransparentForMouseEvents);
        marque->suivrefond(true);
        marque->choisirfond(g().couleurfond);
        marque->hide();
        dessin6_[i] = marque;
    }
}

// The bound on `progreslecon` keeps the loop of commencer() inside `dessin1_`. The two texts have
// no bound here and stay as they were read.
BornesReprise EcranForteresse::bornesreprise() const
{
    return {.itemcourant = activite().nbitems, .progreslecon = pierresforteresse};
}

void EcranForteresse::commencer()
{
    // Shows again what an interrupted lesson had built: a progress of 12 shows stones 0 to 11.
    const int construites = g().progreslecon;
    for (int i = 0; i < construites; ++i)
        dessin1_[i]->show();
    preparer();
}

// Writes the same text again so that its ink is chosen anew for the new background; the label's
// text goes back to cp1252, the form ecrireconsigne() takes.
void EcranForteresse::recolorerelements() { ecrireconsigne(verscp1252(etiquette2_->text())); }

void EcranForteresse::ecrireconsigne(const std::string& texte)
{
    QPalette encrage = etiquette2_->palette();
    encrage.setColor(QPalette::WindowText, versqcolor(encrelisible(g().couleurfond)));
    etiquette2_->setPalette(encrage);
    etiquette2_->setText(versqstring(texte));
}

// Starts a trial: clears what the last one left, draws a sentence, lays it out under its masks and
// waits for "Continue". The phase changes first, so answer clicks are refused from here until
// proposerfins().
void EcranForteresse::preparer()
{
    phase_ = Phase::phrasemasquee;
    arreterindice();
    for (int i = 0; i < etiquettesphrase; ++i) {
        etiquette1_[i]->hide();
        forme3_[i]->hide();
        // Needed when the words stay visible: lecture() then hides the masks while they are still
        // highlighted.
        forme3_[i]->surligner(false);
    }
    for (int i = 0; i < 4; ++i) {
        commande1_[i]->hide();
        dessin6_[i]->hide();
    }
    for (PierreImage* pierre : dessin3_)
        pierre->hide();
    // `stock_` is the index of the last stone left, not a count; an empty stock is -1.
    stock_ = pierresstock - 1;
    erreurs_ = 0;

    Module11& etat = g();
    preparerrythme(etat.tempsaffichage, tempsminimum(etat), tempsmaximum(etat));
    // A result of 0 means that no sentence could be drawn, and the lines below need a chosen item.
    if (choisiritem(etat, Hasard::instance()) == 0)
        throw std::runtime_error("lesson of activity D without any sentence");
    phrase_ = phrase(etat.itemslecon[etat.itemcourant]);
    placerphrase();

    ecrireconsigne("Pour lire la phrase,\nappuie sur le bouton ci-dessous.");
    montrercontinuer();
}

// Each group on its card, the "..." last; a mask of the same size over each group.
void EcranForteresse::placerphrase()
{
    // The loop runs one past the groups: three groups fill cards 0 to 2 and "..." goes on card 3.
    // The sentence may therefore have at most `etiquettesphrase` - 1 groups.
    const std::size_t groupes = phrase_.groupes.size();
    std::vector<int> largeurs;
    for (std::size_t i = 0; i <= groupes; ++i) {
        QLabel* etiquette = etiquette1_[i];
        etiquette->setText(versqstring(i < groupes ? phrase_.groupes[i] : std::string(troispoints)));
        // The font's measures are already in screen units, so the margin alone is scaled: a text
        // of 40 at scale 1.5 gives 40 + 2 x 6 = 52.
        largeurs.push_back(etiquette->fontMetrics().horizontalAdvance(etiquette->text()) + 2 * echelonner(margeetiquette));
    }
    const int hauteur = etiquette1_[0]->fontMetrics().height() + echelonner(margeetiquette);
    const std::vector<int> gauches = gauchesphrase(largeurs, g().echelle);
    for (std::size_t i = 0; i <= groupes; ++i) {
        const QRect place(gauches[i], echelonner(hautphrase), largeurs[i], hauteur);
        etiquette1_[i]->setGeometry(place);
        forme3_[i]->setGeometry(place);
        // The "..." has no mask and shows from the start.
        forme3_[i]->setVisible(i < groupes);
        forme3_[i]->raise();
    }
    etiquette1_[groupes]->show();
}

void EcranForteresse::continuer()
{
    ecrireconsigne("");
    lecture();
}

// Reads the sentence group by group: the mask lights up as a warning, the card takes its place for
// the display time, then the mask returns unless the words are to stay. The pauses take presses,
// so the pace buttons work meanwhile.
Tache EcranForteresse::lecture()
{
    phase_ = Phase::lecture;
    Module11& etat = g();
    secondeslues_ = 0;
    // Worked out once for the sentence, while the display time is read again for each group: a
    // pace button pressed during the reading changes the next cards but not this warning.
    const int annonce = millisecondes(tempsannonce(etat.tempsaffichage));
    for (std::size_t i = 0; i < phrase_.groupes.size(); ++i) {
        forme3_[i]->surligner(true);
        co_await lire(annonce);
        forme3_[i]->hide();
        etiquette1_[i]->show();
        co_await afficher(*etiquette1_[i], millisecondes(etat.tempsaffichage));
        // The card is hidden before finiraffichage(), which presents the screen and measures up to
        // that moment; the other way round, the card would still be showing when its time was
        // taken.
        if (!etat.motsrestent) {
            etiquette1_[i]->hide();
            forme3_[i]->surligner(false);
            forme3_[i]->show();
        }
        secondeslues_ += finiraffichage();
    }
    proposerfins();
}

// Four buttons of one size in two columns, the stock beside the fortress.
void EcranForteresse::proposerfins()
{
    fins_ = finsproposees(g(), Hasard::instance());
    const QFontMetrics mesure = commande1_[0]->fontMetrics();
    // The widest ending sets the size of all four buttons, so their size does not tell which one
    // is right.
    int largeur = 0;
    int hauteur = 0;
    for (const std::string& fin : fins_.textes) {
        largeur = std::max(largeur, mesure.horizontalAdvance(versqstring(fin)));
        hauteur = std::max(hauteur, mesure.height());
    }
    const std::array<Zone, 4> zones = placesboutons(largeur, hauteur, g().echelle);
    for (int i = 0; i < 4; ++i) {
        commande1_[i]->setText(versqstring(fins_.textes[i]));
        commande1_[i]->setGeometry(zones[i].x, zones[i].y, zones[i].largeur, zones[i].hauteur);
        commande1_[i]->show();
    }
    for (PierreImage* pierre : dessin3_)
        pierre->show();
    // From here repondre() takes clicks; in the other phases it drops them.
    phase_ = Phase::choix;
}

void EcranForteresse::repondre(int bouton)
{
    if (phase_ != Phase::choix)
        return;
    // Both coroutines move to another phase, so further answers are refused while the stones move.
    if (bouton == fins_.bonne)
        construire(bouton);
    else
        retirerstock(bouton);
}

// Takes stones away one by one after a wrong answer, then lets the child choose again. The wrong
// button stays in place, and pressing it again counts as another error.
Tache EcranForteresse::retirerstock(int bouton)
{
    phase_ = Phase::retrait;
    const int reste = stockapres(erreurs_ + 1);
    // Stops when `reste` stones are left: from `stock_` 6 with `reste` 4, stones 6, 5 and 4 go and
    // `stock_` ends at 3, which leaves stones 0 to 3.
    while (stock_ >= reste) {
        co_await lire(battementstock);
        dessin3_[stock_--]->hide();
    }
    ++erreurs_;
    marquer(bouton, 1);
    phase_ = Phase::choix;
}

// Ends a trial after the right answer: the result is recorded first, with the errors and reading
// time of this sentence, then the remaining stock flies to the fortress. The pauses ignore
// presses.
Tache EcranForteresse::construire(int bouton)
{
    phase_ = Phase::construction;
    Module11& etat = g();
    phrasecomplete(etat, erreurs_, secondeslues_, phrase_.caracteres);
    marquer(bouton, 0);

    // Each stock stone flies up and lands in its place in the fortress.
    while (stock_ >= 0 && etat.progreslecon < pierresforteresse) {
        PierreImage* cible = dessin1_[etat.progreslecon];
        const QPointF depart = dessin3_[stock_]->pos();
        const QPointF arrivee = cible->pos();
        dessin3_[stock_--]->hide();
        volante_->choisirtype(forteresse()[etat.progreslecon].image);
        volante_->raise();
        volante_->show();
        for (int etape = 1; etape <= etapesvol; ++etape) {
            const double t = etape / double(etapesvol);
            // A straight line plus an arch, subtracted because y grows downwards: at step 4, t is
            // 0.5 and the stone is the full `hauteurvol` above the line; at step 8 the arch is
            // back to zero and it lands on its place.
            const QPointF point = depart + t * (arrivee - depart)
                - QPointF(0, echelonner(hauteurvol) * std::sin(M_PI * t));
            volante_->move(point.toPoint());
            co_await attendre(deplacementpierre / etapesvol);
        }
        volante_->hide();
        cible->show();
        // Counted after the stone has landed, so a flight cut short by the closing of the screen
        // adds nothing to the progress.
        ++etat.progreslecon;
    }

    co_await attendre(attentefin);
    // A finished fortress stays for a second wait, 4000 in all. finirlecon() closes this screen,
    // so the coroutine must return without touching it again.
    if (etat.progreslecon >= pierresforteresse) {
        co_await attendre(attentefin);
        finirlecon();
        co_return;
    }
    preparer();
}

// The mark beside its button: left of a left-column button, right of a right-column one.
void EcranForteresse::marquer(int bouton, int marque)
{
    // The button's geometry is already in screen units, so only the side of the mark is scaled.
    // The mark stays until preparer() hides it.
    const QRect b = commande1_[bouton]->geometry();
    const Zone place = placemarque({b.x(), b.y(), b.width(), b.height()}, bouton, echelonner(cotemarque), g().echelle);
    BoiteImage* image = dessin6_[bouton];
    image->choisirimage(banqueicones::imagemarque(marque));
    image->setGeometry(place.x, place.y, place.largeur, place.hauteur);
    image->show();
    image->raise();
}

}
