// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille3.h"

#include "core/aide.h"
#include "core/catalogue.h"
#include "core/fermerbilan.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "platform/arrondi.h"
#include "platform/boiteimage.h"
#include "platform/cp1252.h"
#include "platform/polices.h"
#include "platform/surface.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <array>

// The pictures of the lesson chooser are compiled into the learner library; their resource must
// be named from outside any namespace to be linked in.
static void chargerimageschoixlecons() { Q_INIT_RESOURCE(imageschoixlecons); }

namespace norva {
namespace {

constexpr std::uint32_t fondnonchoisie = 0x808000;
constexpr std::uint32_t fondchoisie = 0xC000C0;
constexpr std::uint32_t jaune = 0x00FFFF;
constexpr std::uint32_t noir = 0x000000;
constexpr std::uint32_t bleu = 0xFF0000;

constexpr int boutoncontinuer = 0;
constexpr int boutonannuler = 1;
constexpr int boutonquitter = 2;

// The screen lies under the main window's menu bar, as the activity screens do.
constexpr int hauteurecran = 443;
// Top of the captions printed in the buttons, in design pixels.
constexpr int hautlegende = 46;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString indice(const char* nom, int i) { return u(nom) + QString("(%1)").arg(i); }

QString imagelecons(int image) { return QString(":/choixlecons/%1.svg").arg(image, 2, 10, QChar('0')); }

QString couleur(std::uint32_t c) { return versqcolor(c).name(); }

// A word printed in a picture button, in black letters of 7 points grown with the screen (8 at
// the least), its cell's top 46 design pixels down: from a given left, or centred 2 pixels right
// of the middle.
BoiteImage::Dessin legende(const Module11& g, std::string texte, std::optional<int> gauche)
{
    const int points = std::max(8, arrondi(7 * g.echelle));
    const double facteur = g.echelle * g.rapportpoints;
    return [=](Surface& surface) {
        surface.choisirpolice(police("Arial", points, true));
        surface.choisircouleurstylo(noir);
        const int x = gauche ? arrondi(*gauche * facteur) : (surface.largeur() - surface.largeurtexte(texte)) / 2 + 2;
        surface.placer(QPoint(x, arrondi(hautlegende * facteur)));
        surface.ecrire(texte);
    };
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& place, double points)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setFont(police("AvantGarde Md Bt", points, true));
    return label;
}

}

Feuille3::Feuille3(Programme& programme, QWidget* zone) : QWidget(zone), programme_(programme)
{
    setObjectName(ecrans::choixlecons.qnom());
    setGeometry(0, 0, 640, hauteurecran);
    peindrefond(this, programme_.g.couleurfond);
}

void Feuille3::charger()
{
    Module11& g = programme_.g;
    if (g.formeactive > ecrans::choixlecons.code())
        return;
    g.codeerreur = 0;
    g.compteurs.fill(0);
    g.formeactive = ecrans::choixlecons.code();

    MDI1& fenetre = programme_.fenetre();
    activerbilan(programme_);
    fenetre.activerlecons(false);
    fenetre.activergestionnaire(false);
    fenetre.activercouleurs(false);
    fenetre.activerguide(false);
    fenetre.activeraide(true);

    preparerparcours();
    const std::string prenom = g.prenomeleve.size() < 2 ? "NORVA" : g.prenomeleve;
    fenetre.definirtitre(versqstring(prenom + " -- " + fiche(g.activite).titre));

    construiregrille();
    construirelegende();
    construireboutons();
    mettreaechelle(this, g.echelle);
    // The instruction's top is a screen position, whatever the scale.
    QLabel* consigne = findChild<QLabel*>("Etiquette1");
    consigne->move(consigne->x(), rangees(fiche(g.activite).nblecons).hautconsigne);
    placerecran(this);
    setMouseTracking(true);
    show();
}

// A free run: no learner file will be written for it (no last name), lessons of E are in, and
// the lesson starts fresh.
void Feuille3::preparerparcours()
{
    Module11& g = programme_.g;
    etatleconfrais(g);
    g.avecquilles = -1;
    g.motsrestent = g.motsrestentdefaut;
    g.tempsaffichage = 0;
    g.rangliste = 0;
    g.nomeleve.clear();
}

void Feuille3::construiregrille()
{
    const Module11& g = programme_.g;
    const int nblecons = fiche(g.activite).nblecons;
    choix_.emplace(g.activite, nblecons);

    auto* consigne = etiquette(this, "Etiquette1", u("Choisir une ou plusieurs leçons."), QRect(0, 0, 640, 26), 14);
    consigne->setAlignment(Qt::AlignCenter);
    consigne->setStyleSheet("color: #1a237e;");

    for (const CaseLecon& c : grille(nblecons)) {
        const int i = (c.lecon - 1) % leconshautes;
        auto* label = new QLabel(QString::number(c.lecon), this);
        label->setObjectName(indice(c.haute ? "Etiquette3" : "Etiquette2", i));
        label->setGeometry(c.x, c.y, largeuretiquette, c.haute ? hauteurhaute : hauteurcourte);
        label->setAlignment(c.haute ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter);
        label->setFont(police("Arial", 10, true));
        label->installEventFilter(this);
        BoiteImage* dessin = nullptr;
        if (c.haute) {
            // In front of its label; a press on it goes on to the label.
            dessin = creerimage(indice("Dessin1", i), imagelecons(c.image), label);
            dessin->setGeometry(decalageimagex, decalageimagey, coteimage, coteimage);
        }
        etiquettes_.push_back(label);
        dessins_.push_back(dessin);
        colorer(c.lecon);
    }
}

void Feuille3::construirelegende()
{
    const Module11& g = programme_.g;
    auto* reussie = etiquette(this, "Etiquette4(0)", u("Numéro : leçon terminée et réussie"), QRect(76, 400, 250, 18), 10);
    reussie->setStyleSheet("color: " + couleur(noir) + ";");
    auto* pasreussie =
        etiquette(this, "Etiquette4(1)", u("Numéro : leçon terminée mais pas réussie"), QRect(340, 400, 287, 18), 10);
    pasreussie->setStyleSheet("color: " + couleur(bleu) + "; text-decoration: underline;");
    // Only the activity whose sentences may stay shown (`motsrestent`) tells which way it is.
    if (!fiche(g.activite).vitessesansphrases)
        return;
    const char* texte = g.motsrestentdefaut ? "Après leur lecture, les mots resteront affichés."
                                            : "Après leur lecture, les mots seront cachés.";
    auto* mots = etiquette(this, "Etiquette5", u(texte), QRect(76, 420, 551, 18), 10);
    mots->setStyleSheet("color: #1a237e;");
}

void Feuille3::construireboutons()
{
    const Module11& g = programme_.g;
    const std::array<const char*, 3> images = {":/choixlecons/continuer.svg", ":/choixlecons/annuler.svg",
                                               ":/images/quitter.svg"};
    const std::array<int, 3> hauts = {80, 170, 364};
    std::array<BoiteImage*, 3> boutons{};
    for (int i = 0; i < 3; ++i) {
        boutons[i] = creerboutonimage(indice("Image5", i), images[i], this);
        boutons[i]->setGeometry(10, hauts[i], 57, 65);
    }
    boutons[boutoncontinuer]->choisirdessin(legende(g, "Continue", std::nullopt));
    boutons[boutonannuler]->choisirdessin(legende(g, "Annule", 12));
    connect(boutons[boutoncontinuer], &BoiteImage::relachee, this, &Feuille3::continuer);
    connect(boutons[boutonannuler], &BoiteImage::relachee, this, &Feuille3::annuler);
    boutons[boutonquitter]->choisirfondtransparent();
    connect(boutons[boutonquitter], &BoiteImage::relachee, this, &Feuille3::quitter);
}

// The label's background says whether the lesson is chosen, its number how the learner did.
void Feuille3::colorer(int lecon)
{
    const Module11& g = programme_.g;
    QLabel* label = etiquettes_[lecon - 1];
    std::uint32_t texte = jaune;
    switch (etatlecon(g.etatlecons, g.activite, lecon, g.criterereussite)) {
    case EtatLecon::jamaisfinie:
        break;
    case EtatLecon::reussie:
        texte = noir;
        break;
    case EtatLecon::pasreussie:
        texte = bleu;
        break;
    }
    const std::uint32_t fond = choix_->choisie(lecon) ? fondchoisie : fondnonchoisie;
    const bool souligne = texte == bleu;
    label->setStyleSheet("QLabel { background: " + couleur(fond) + "; color: " + couleur(texte)
                         + "; border: 1px solid black;" + (souligne ? " text-decoration: underline;" : "") + " }");
    if (BoiteImage* dessin = dessins_[lecon - 1])
        dessin->choisirfond(fond);
}

bool Feuille3::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto label = std::find(etiquettes_.begin(), etiquettes_.end(), objet);
    if (label == etiquettes_.end())
        return false;
    // A double click's second press is not a new choice.
    if (evenement->type() == QEvent::MouseButtonDblClick)
        return true;
    if (evenement->type() != QEvent::MouseButtonPress)
        return false;
    const int lecon = static_cast<int>(label - etiquettes_.begin()) + 1;
    choix_->basculer(lecon);
    colorer(lecon);
    return true;
}

void Feuille3::continuer()
{
    Module11& g = programme_.g;
    g.listelecons = choix_->parcours();
    g.codeerreur = 0;
    g.rangliste = 0;
    if (g.listelecons.empty()) {
        afficheraide(programme_);
        return;
    }
    leconsuivante(programme_);
}

void Feuille3::annuler()
{
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::choixlecons);
}

void Feuille3::quitter()
{
    programme_.fenetre().fermerecran(ecrans::choixlecons);
    programme_.fermerlogiciel();
}

void Feuille3::mousePressEvent(QMouseEvent*) { fermerbilan(programme_); }

void Feuille3::mouseDoubleClickEvent(QMouseEvent*) { fermerbilan(programme_); }

// The report closed by its own button leaves its mark until the pointer comes back.
void Feuille3::mouseMoveEvent(QMouseEvent*)
{
    if (programme_.g.bilanouvert == EtatBilan::fermeparbouton)
        fermerbilan(programme_);
}

QWidget* ouvrirfeuille3(Programme& programme, QWidget* zone)
{
    chargerimageschoixlecons();
    auto* ecran = new Feuille3(programme, zone);
    ecran->charger();
    return ecran;
}

}
