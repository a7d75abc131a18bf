// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quilles/quilles.h"

#include "activities/commun/dessin.h"
#include "activities/quilles/quillesdessins.h"
#include "activities/train/traindessins.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "platform/arrondi.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/minuterie.h"
#include "platform/polices.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace norva::quilles {
namespace {

// Pace of the activity, in milliseconds.
constexpr int attenteallumage = 2000;
// The dark pause after a button's text, before the next button lights up or the questions begin.
constexpr int attenteeteint = 2000;
constexpr int pasglissement = 100;
constexpr int attentequille = 800;
constexpr int attentepartie = 3000;
constexpr int attentefin = 4000;

// Layout, in design pixels; y counted for nine buttons (v = 0).
constexpr QSize taillebouton(195, 59);
constexpr QSize taillequille(24, 60);
constexpr int largeurmot = 165;
constexpr QPoint placequitter(8, 373);
constexpr QPoint placecontinuer(289, 272);
constexpr QPoint placeindice(352, 304);
constexpr QPoint placeplus(504, 373);
constexpr QPoint placemoins(568, 373);
constexpr QPoint placepile(75, 373);
constexpr int ecartpile = 25;
constexpr QRect placeconsigne(160, 368, 330, 60);
constexpr int hauteurquestion = 30;
constexpr int departquestion = -10;
constexpr int pasquestion = 5;
constexpr int enfoncement = 2;

// Letters on a lit button.
constexpr std::uint32_t encrebouton = 0x5A2010;

// Display times are kept in seconds, while the pauses count in whole milliseconds: 1.25 becomes
// 1250.
int millisecondes(double secondes) { return arrondi(secondes * 1000); }

// In C++20 a u8 literal is made of char8_t, which does not convert to const char*; the cast keeps
// its UTF-8 bytes as they are.
QString u(const char8_t* texte) { return QString::fromUtf8(reinterpret_cast<const char*>(texte)); }

}

EcranQuilles::EcranQuilles(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    // The font settings must be in place before construireetiquettes reads them. Sizes 2 and 3 are
    // the two levels a trial's words can be written in, and size 4 serves the instruction.
    Module11& etat = g();
    // From lesson 36 every activity writes in Arial until the program starts again.
    if (etat.numlecon > derniereleconpolicechoisie) {
        etat.policeactivites = "Arial";
        etat.taillespolice[2] = 14;
        etat.taillespolice[3] = 10;
        etat.taillespolice[4] = 14;
    }
    // Both values come before the construction calls, which place everything from them. Six
    // buttons give v_ = 30, so the board starts at y = 78 and is 253 high; nine give 0, so 48 and
    // 313.
    n_ = nombreboutons(etat.numlecon);
    v_ = decalage(n_);

    construireplateau();
    construirequilles();
    construireetiquettes();
    creerbouton(boutonquitter, placequitter);
    creerbouton(boutoncontinuer, placecontinuer - QPoint(0, v_), this, cyanclair);
    creerbouton(boutonplus, placeplus);
    creerbouton(boutonmoins, placemoins);
    BoiteImage* indice = creerindice("Dessin5", placeindice - QPoint(0, v_), minuterie1_, etat.codeerreur);
    indice->suivrefond(false);
    indice->choisirfond(cyanclair);
    indice->choisirimage(imageindice());
}

// The board, and the buttons on it, dark.
void EcranQuilles::construireplateau()
{
    forme1_ = new Plateau("Forme1", this);
    forme1_->setGeometry(7, v_ + 48, 624, 313 - 2 * v_);
    for (int i = 0; i < n_; ++i) {
        auto* bouton = new BoiteImage(nomindice("Image1", i), this);
        const Point p = placebouton(i, v_);
        bouton->setGeometry(QRect(QPoint(p.x, p.y), taillebouton));
        bouton->accepterpressions(false);
        bouton->choisirfond(cyanclair);
        bouton->choisirimage(imageeteinte());
        // The text is not part of the picture: dessinerbouton looks at ecrit_ and boutons_ at the
        // time of drawing, so a change of either needs a redessiner.
        bouton->choisirdessin([this, i](Surface& surface) { dessinerbouton(surface, i); });
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->installEventFilter(this);
        image1_[i] = bouton;
    }
}

// The two triangles of skittles on the board, and the pile a question can still win below it.
void EcranQuilles::construirequilles()
{
    // The index k is a place on the board, not the order of standing up; quilledurang turns a rank
    // into a place. All start hidden, and commencer shows those already won.
    for (int k = 0; k < quillesmax; ++k) {
        auto* quille = new train::Image(nomindice("Dessin1", k), imagequille(), this);
        const Point p = placequille(k, v_);
        quille->setGeometry(QRect(QPoint(p.x, p.y), taillequille));
        quille->hide();
        dessin1_[k] = quille;
    }
    for (int i = 0; i < pile; ++i) {
        auto* quille = new train::Image(nomindice("Dessin2", i), imagequille(), this);
        quille->setGeometry(QRect(placepile + QPoint(ecartpile * i, 0), taillequille));
        quille->hide();
        dessin2_[i] = quille;
    }
}

void EcranQuilles::construireetiquettes()
{
    const Module11& etat = g();
    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName("Etiquette2");
    etiquette2_->setGeometry(0, v_ / 2 + 12, 640, hauteurquestion);
    etiquette2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiquette2_->setFont(police("Arial", etat.taillespolice[2]));
    etiquette2_->hide();

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName("Etiquette1");
    etiquette1_->setGeometry(placeconsigne.translated(0, -v_));
    etiquette1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiquette1_->setFont(police(versqstring(etat.policeactivites), etat.taillespolice[4]));
    etiquette1_->hide();
}

BornesReprise EcranQuilles::bornesreprise() const
{
    // commencer uses each rank below progreslecon as an index into tables of quillesmax entries,
    // so the progress must not exceed that number.
    return {.progreslecon = quillesmax};
}

void EcranQuilles::commencer()
{
    // Ranks 0 to debout - 1 are shown: a lesson resumed with 3 skittles shows places 0, 3 and 11.
    const int debout = g().progreslecon;
    for (int r = 0; r < debout; ++r)
        dessin1_[quilledurang(r)]->show();
    // A lesson left during its last pause has its twenty skittles: it ends.
    if (debout == quillesmax)
        terminerlecon();
    else
        nouvellespartie();
}

void EcranQuilles::nouvellespartie()
{
    // compteurs[3] is the busy mark read by repos(): 1 refuses clicks, and it stays 1 until
    // questionsuivante has its question in place. compteurs[1] holds the letter level and
    // compteurs[2] the last item asked.
    Module11& etat = g();
    etat.compteurs[3] = 1;
    programme().fenetre().activercouleurs(true);
    activerbilan(programme());
    etiquette2_->hide();
    arreterindice();
    montrerpile(0);
    etiquette1_->hide();
    // Clears the faces left lit by the trial before. This runs on the first trial too, when
    // boutons_ is still empty, as darkening a button does not read its content.
    for (int i = 0; i < n_; ++i)
        eteindrebouton(i);
    preparerrythme(etat.tempsquilles, tempsminimum(etat), tempsmaximum(etat));

    // A surface of one pixel is enough to measure text. The font is the one dessinerbouton uses,
    // and the result is in screen pixels, hence the limit passed through pixels(). The 165 design
    // pixels allowed on a button 195 wide leave 15 on either side.
    const Mesure largeur = [this](const std::string& texte, int niveau) {
        Surface mesure(1, 1);
        mesure.choisirpolice(police(versqstring(g().policeactivites), points(g().taillespolice[niveau])));
        return mesure.largeurtexte(texte);
    };
    const std::optional<Partie> partie = preparerpartie(etat, Hasard::instance(), largeur, pixels(largeurmot));
    // Too few different words for the buttons: the lesson is passed over, and compteurs[3] stays
    // at 1 so that no click is taken meanwhile.
    if (!partie) {
        passerlecon(cp1252(phrases(etat.numlecon) ? u8"elle ne donne pas assez de phrases différentes"
                                                  : u8"elle ne donne pas assez de mots différents"));
        return;
    }
    etat.compteurs[1] = partie->niveau;
    boutons_ = partie->boutons;
    for (int i = 0; i < n_; ++i)
        image1_[i]->show();
    // The search for a question adds 1 before it looks, so 0 makes it begin at item 1.
    etat.compteurs[2] = 0;
    ecrireconsigne(u(u8"Pour lire les mots, clique\nsur le bouton ci-dessus."));
    montrercontinuer();
}

void EcranQuilles::continuer() { allumerboutons(); }

// The buttons go in order: lit without text for 2 s, then with their text for the display time,
// then dark for a pause. Colours and report are switched off for the whole reveal; nouvellespartie
// switches them on again.
Tache EcranQuilles::allumerboutons()
{
    revelation_ = true;
    programme().fenetre().activercouleurs(false);
    programme().fenetre().activerbilan(false);
    ecrireconsigne("");
    for (int i = 0; i < n_; ++i) {
        allumerbouton(i, false);
        co_await attendre(attenteallumage);
        allumerbouton(i, true);
        co_await afficher(*image1_[i], millisecondes(g().tempsquilles), false);
        eteindrebouton(i);
        finiraffichage();
        co_await lire(attenteeteint);
    }
    // Clicks remain refused after this, since compteurs[3] is still 1 until the question has slid
    // into place.
    revelation_ = false;
    questionsuivante();
}

// With ecrit true, i must be a valid index of boutons_, because the accessible name is read from
// it. The flags are set before redessiner, as the drawing depends on them.
void EcranQuilles::allumerbouton(int i, bool ecrit)
{
    allume_[i] = true;
    ecrit_[i] = ecrit;
    // What the button shows, for assistive technology (and for the tests, as a learner reads it).
    image1_[i]->setAccessibleName(ecrit ? versqstring(boutons_[i].texte) : QString());
    image1_[i]->choisirimage(imageallumee());
    image1_[i]->redessiner();
}

void EcranQuilles::eteindrebouton(int i)
{
    allume_[i] = false;
    ecrit_[i] = false;
    // The name goes with the text; otherwise assistive technology would still read out what a dark
    // button holds.
    image1_[i]->setAccessibleName(QString());
    image1_[i]->choisirimage(imageeteinte());
    image1_[i]->redessiner();
}

// The word in the middle of the button, in the trial's letters.
void EcranQuilles::dessinerbouton(Surface& surface, int i) const
{
    // Before the first trial boutons_ is empty, and a repaint can come at any time.
    if (!ecrit_[i] || i >= static_cast<int>(boutons_.size()))
        return;
    const Module11& etat = g();
    surface.choisirpolice(police(versqstring(etat.policeactivites), points(etat.taillespolice[etat.compteurs[1]])));
    const std::string& texte = boutons_[i].texte;
    surface.choisircouleurstylo(encrebouton);
    surface.placer(QPoint((surface.largeur() - surface.largeurtexte(texte)) / 2,
                          (surface.hauteur() - surface.hauteurtexte(texte)) / 2));
    surface.ecrire(texte);
}

// Puts the next question, or starts a new trial when none is left. The search moves compteurs[2]
// on to the item asked, so the following call resumes after it.
Tache EcranQuilles::questionsuivante()
{
    Module11& etat = g();
    etat.compteurs[3] = 1;
    question_ = quilles::questionsuivante(boutons_, etat.compteurs[2]);
    if (question_ < 0) {
        // Questions advance only on a right answer, so by now the words are found and what remains
        // to show is the decoys.
        montrerreste();
        co_await attendre(attentepartie);
        nouvellespartie();
        co_return;
    }
    etiquette2_->setText(u(u8"Trouve ") + u(phrases(etat.numlecon) ? u8"la phrase" : u8"le mot") + u(u8" « ")
                         + versqstring(boutons_[question_].texte) + u(u8" »."));
    encrer(etiquette2_);
    etiquette2_->show();
    // Same resting height as in construireetiquettes. With v_ = 0 it is 12: the label passes -10,
    // -5, 0, 5 and 10, one step every 0.1 s, then is set on 12, which the steps of 5 would miss.
    const int repos = v_ / 2 + 12;
    for (int y = departquestion; y < repos; y += pasquestion) {
        etiquette2_->move(0, echelonner(y));
        co_await attendre(pasglissement);
    }
    etiquette2_->move(0, echelonner(repos));
    ecrireconsigne(u(u8"Clique sur le bouton\nqui contient la réponse."));
    fautes_ = 0;
    agagner_ = quillesparquestion;
    montrerpile(agagner_);
    // Comes last: from here clicks are taken, and they need the question, the faults and the pile
    // set above.
    etat.compteurs[3] = 0;
}

// Nothing is taken while the buttons light up, before "Continue" or while a click is handled.
bool EcranQuilles::repos() const
{
    return !revelation_ && bouton(boutoncontinuer)->isHidden() && g().compteurs[3] == 0;
}

// Handles a click on release. The button is raised first, even when the click is then refused, so
// that it cannot stay pushed in.
Tache EcranQuilles::choisirbouton(int i)
{
    relever(i);
    if (!repos() || boutons_[i].item == itemtrouve)
        co_return;
    Module11& etat = g();
    // Set before the first co_await: the event loop runs during the pauses, and a second click
    // would otherwise start a second handling of the same question.
    etat.compteurs[3] = 1;
    ecrireconsigne("");
    allumerbouton(i, true);
    // A wrong button, decoys included, shows its text for the display time and goes dark again.
    // The pile falls from 3 to 2, 1, then 0, and the same question stays open.
    if (i != question_) {
        ++fautes_;
        agagner_ = quillesagagner(fautes_);
        montrerpile(agagner_);
        co_await afficher(*image1_[i], millisecondes(etat.tempsquilles), false);
        eteindrebouton(i);
        ecrireconsigne(u(u8"Choisis un autre bouton."));
        finiraffichage();
        etat.compteurs[3] = 0;
        co_return;
    }

    // Marks the button as found: it refuses further clicks, montrerreste passes over it, and it
    // stays lit until the next trial.
    boutons_[i].item = itemtrouve;
    const int gagnees = reponsejuste(etat, etat.tempsquilles, etat.tempsbase, n_, fautes_);
    const int debout = etat.progreslecon;
    // With nothing won the loop below does not run, so this gives the answer its pause.
    if (gagnees == 0)
        co_await attendre(attentequille);
    // progreslecon already includes the gain, so the new ranks are the last ones: from 7 to 9
    // skittles, ranks 7 and 8 stand up at places 13 and 5. Each one leaves the pile as it appears.
    // At 19 standing, a gain of 3 is cut to 1 and two stay in the pile.
    for (int r = debout - gagnees; r < debout; ++r) {
        dessin1_[quilledurang(r)]->show();
        montrerpile(--agagner_);
        co_await attendre(attentequille);
    }
    if (debout == quillesmax)
        terminerlecon();
    else
        questionsuivante();
}

Tache EcranQuilles::terminerlecon()
{
    montrerreste();
    co_await attendre(attentefin);
    finirlecon();
}

// Every button not found yet, decoys included, shows what it holds.
void EcranQuilles::montrerreste()
{
    // Bounded by boutons_ rather than n_: when commencer ends a full lesson at once, there are no
    // contents to show.
    for (int i = 0; i < static_cast<int>(boutons_.size()); ++i)
        if (boutons_[i].item != itemtrouve)
            allumerbouton(i, true);
}

void EcranQuilles::montrerpile(int quilles)
{
    for (int i = 0; i < pile; ++i)
        dessin2_[i]->setVisible(i < quilles);
}

void EcranQuilles::ecrireconsigne(const QString& texte)
{
    encrer(etiquette1_);
    etiquette1_->setText(texte);
    etiquette1_->show();
}

// Texts lie on the background the learner chooses: their ink follows it.
void EcranQuilles::encrer(QLabel* etiquette) const
{
    // The palette is copied, changed and set back, which keeps its other colours; QLabel draws its
    // text with WindowText.
    QPalette encrage = etiquette->palette();
    encrage.setColor(QPalette::WindowText, versqcolor(encrelisible(g().couleurfond)));
    etiquette->setPalette(encrage);
}

// The words on the buttons are left alone: they lie on the button's own picture, in the fixed ink
// encrebouton.
void EcranQuilles::recolorerelements()
{
    encrer(etiquette1_);
    encrer(etiquette2_);
}

// A button pressed moves 2 pixels right and down, while a question waits for it.
void EcranQuilles::enfoncer(int i)
{
    // A double click sends its second press as a separate event type that also ends here; the
    // enfonce_ test keeps a button from being moved twice for one release.
    if (enfonce_[i] || !repos() || boutons_.empty() || boutons_[i].item == itemtrouve)
        return;
    enfonce_[i] = true;
    image1_[i]->move(image1_[i]->pos() + QPoint(echelonner(enfoncement), echelonner(enfoncement)));
}

void EcranQuilles::relever(int i)
{
    if (!enfonce_[i])
        return;
    enfonce_[i] = false;
    // Takes back the same scaled shift as enfoncer, so the button returns to its place.
    image1_[i]->move(image1_[i]->pos() - QPoint(echelonner(enfoncement), echelonner(enfoncement)));
}

bool EcranQuilles::eventFilter(QObject* objet, QEvent* evenement)
{
    if (CadreActivite::eventFilter(objet, evenement))
        return true;
    const auto bouton = std::find(image1_.begin(), image1_.end(), objet);
    // With six buttons the last slots of image1_ are null, so a null object would match one of
    // them; the second test excludes it.
    if (bouton == image1_.end() || objet == nullptr)
        return false;
    const QEvent::Type type = evenement->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    // Other mouse buttons are swallowed without effect. The cast is valid because the type was
    // checked just above.
    if (static_cast<QMouseEvent*>(evenement)->button() != Qt::LeftButton)
        return true;
    const int i = static_cast<int>(bouton - image1_.begin());
    // Qt does not support exceptions leaving an event handler, so they are caught here and handed
    // to signalerechec.
    try {
        if (type == QEvent::MouseButtonRelease)
            choisirbouton(i);
        else
            enfoncer(i);
    } catch (...) {
        signalerechec(std::current_exception());
    }
    return true;
}

}
