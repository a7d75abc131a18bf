// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/tableau/tableau.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/dessin.h"
#include "activities/forteresse/forteressedessins.h"
#include "activities/tableau/tableaudessins.h"
#include "activities/train/traindessins.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "platform/contraste.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/pointeur.h"
#include "platform/polices.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace norva::tableau {
namespace {

// Pace of the activity, in milliseconds.
constexpr int attenteelement = 400;
constexpr int attentefin = 2000;

// Layout, in design pixels.
constexpr QRect placetitre(0, 8, 640, 24);
constexpr std::array<int, 2> hautsaffirmations = {40, 70};
// Widens a card by this much on both sides, but adds it only once to the height.
constexpr int margeaffirmation = 4;
constexpr QSize tailleconsigne(330, 40);
constexpr std::array<QRect, 2> placespanneaux = {QRect(84, 172, 210, 84), QRect(346, 172, 210, 84)};
constexpr QRect placeetiquettepanneau(8, 6, 194, 24);
// In its panel: "vraie", "fausse", then the option that clears the choice, out of sight.
constexpr std::array<QRect, 3> placesoptions = {QRect(24, 42, 80, 28), QRect(112, 42, 90, 28),
                                                QRect(-100, 42, 20, 28)};
constexpr QRect placetableau(88, 264, 462, 178);
constexpr int gauchepile = 576;
constexpr int cote = 32; // elements, pile slots, marks
constexpr int gauchemarques = 304;
constexpr std::array<int, 2> hautsmarques = {80, 108};
constexpr QPoint placequitter(16, 370);
constexpr QPoint placecontinuer(289, 104);
constexpr QPoint placeindice(352, 120);
constexpr QPoint placeplus(570, 108);
constexpr QPoint placemoins(570, 175);
// Where the mouse pointer goes once the statements are read: a point of the screen, unscaled.
constexpr QPoint pointeurreponse(400, 250);

// These two numbers index dessin4_ and are also the numbers handed to banqueicones::imagemarque(),
// so the order of the marks must match in both places.
constexpr int marquejuste = 0;
constexpr int marquefausse = 1;

// The answer panels (&HBBGGRR) and their yellow writing.
constexpr std::uint32_t bleupanneau = 0xB84F1F;
const char* const stylepanneau = "QLabel, QRadioButton { color: #ffe14d; }";
// The statements on cards of paper, readable on every background colour.
const char* const stylecarte =
    "QLabel { background: #fffdf2; color: #1a1a1a; border: 1px solid #c9b98a; border-radius: 6px; }";

// Changes only the text colour, on a copy of the label's palette; the answer panels and the cards
// take theirs from style sheets instead.
void encrer(QLabel* etiquette, std::uint32_t couleur)
{
    QPalette encrage = etiquette->palette();
    encrage.setColor(QPalette::WindowText, versqcolor(couleur));
    etiquette->setPalette(encrage);
}

int millisecondes(double secondes) { return arrondi(secondes * 1000); }

QString libelle(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

}

// Builds the fixed widgets once; the statements, panels, marks and pile stay hidden until a trial
// shows them. Positions here are plain design pixels, whereas those set from commencer() on go
// through echelonner().
EcranTableau::EcranTableau(Programme& programme, QWidget* zone)
    : CadreActivite(programme, zone, ficheactivite()), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    etiquette3_ = new QLabel(libelle(u8"Cherche si les phrases sont vraies ou fausses."), this);
    etiquette3_->setObjectName("Etiquette3");
    etiquette3_->setGeometry(placetitre);
    etiquette3_->setAlignment(Qt::AlignCenter);
    etiquette3_->setFont(police("Arial", 12, true));
    etiquette3_->setAttribute(Qt::WA_TransparentForMouseEvents);
    encrer(etiquette3_, encrelisible(g().couleurfond));

    etiquette4_ = new QLabel(this);
    etiquette4_->setObjectName("Etiquette4");
    etiquette4_->resize(tailleconsigne);
    etiquette4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette4_->setFont(police("Arial", 11, true));
    etiquette4_->setAttribute(Qt::WA_TransparentForMouseEvents);

    construireaffirmations();
    construirepanneaux();
    construiretableau();
    creerbouton(boutonquitter, placequitter);
    creerbouton(boutoncontinuer, placecontinuer);
    creerbouton(boutonplus, placeplus);
    creerbouton(boutonmoins, placemoins);
    creerindice("Dessin5", placeindice, minuterie1_, g().codeerreur);
}

// Each statement on its card, under its cover.
void EcranTableau::construireaffirmations()
{
    const QFont lettres = police(versqstring(g().policeactivites), 14);
    for (int i = 0; i < 2; ++i) {
        auto* etiquette = new QLabel(this);
        etiquette->setObjectName(nomindice("Etiquette1", i));
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setStyleSheet(stylecarte);
        etiquette->setFont(lettres);
        etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiquette->hide();
        etiquette1_[i] = etiquette;
        auto* boite = new forteresse::Masque(nomindice("Forme3", i), this);
        boite->hide();
        forme3_[i] = boite;
    }
}

// Two blue panels, each asking whether its statement is true or false.
void EcranTableau::construirepanneaux()
{
    const std::array<const char8_t*, 2> questions = {u8"La première phrase est ...", u8"La deuxième phrase est ..."};
    const std::array<const char8_t*, 3> reponses = {u8"vraie", u8"fausse", u8""};
    for (int i = 0; i < 2; ++i) {
        auto* panneau = new QWidget(this);
        panneau->setObjectName(nomindice("Image1", i));
        panneau->setGeometry(placespanneaux[i]);
        peindrefond(panneau, bleupanneau);
        panneau->setStyleSheet(stylepanneau);
        panneau->hide();
        image1_[i] = panneau;

        auto* question = new QLabel(libelle(questions[i]), panneau);
        question->setObjectName(nomindice("Etiquette2", i));
        question->setGeometry(placeetiquettepanneau);
        question->setFont(police("Arial", 11, true));

        for (int j = 0; j < 3; ++j) {
            // Panel 0 holds options 0 to 2 and panel 1 options 3 to 5, so "vraie" is 0 or 3,
            // "fausse" 1 or 4 and the hidden one 2 or 5. verifierchoix() and effacerchoix() rely
            // on these numbers.
            const int k = 3 * i + j;
            // Radio buttons with the same parent exclude each other, so giving each panel its own
            // three keeps the two answers independent.
            auto* option = new QRadioButton(libelle(reponses[j]), panneau);
            option->setObjectName(nomindice("Option1", k));
            option->setGeometry(placesoptions[j]);
            option->setFont(police("Arial", 12, true));
            option->setFocusPolicy(Qt::NoFocus);
            option->setCursor(Qt::PointingHandCursor);
            // The third one only clears the panel's choice: never shown.
            option->setVisible(j != 2);
            // Qt emits clicked for a user's click but not for setChecked(), so effacerchoix() can
            // reset the panels without having an answer judged.
            connect(option, &QRadioButton::clicked, this, protege([this](bool) { verifierchoix(); }));
            option1_[k] = option;
        }
    }
}

// The board, the reward pile beside it and the two marks.
void EcranTableau::construiretableau()
{
    dessin1_ = new train::Image("Dessin1", imagetableau(), this);
    dessin1_->setGeometry(placetableau);
    // The pile and the drawing ask for the same lesson's picture, so an element looks the same in
    // both.
    const QString element = cheminelement(imageelement(g().numlecon));
    for (int j = 0; j < pilemax; ++j) {
        auto* place = new train::Image(nomindice("Dessin2", j), element, this);
        place->setGeometry(gauchepile, hautpile(pilemax, j), cote, cote);
        place->hide();
        dessin2_[j] = place;
    }
    for (int i = 0; i < 2; ++i) {
        auto* marque = new BoiteImage(nomindice("Dessin4", i), this);
        marque->setGeometry(gauchemarques, hautsmarques[i], cote, cote);
        marque->accepterpressions(false);
        marque->setAttribute(Qt::WA_TransparentForMouseEvents);
        marque->suivrefond(true);
        marque->choisirfond(g().couleurfond);
        marque->choisirimage(banqueicones::imagemarque(i));
        marque->hide();
        dessin4_[i] = marque;
    }
}

BornesReprise EcranTableau::bornesreprise() const
{
    // poserelement() stops at dessincomplet and tireraffirmations() cuts its letters to souvenirs,
    // so these are the highest values a trial leaves behind.
    return {.progreslecon = dessincomplet, .imagesplacees = souvenirs};
}

// The order matters: the drawing must be read before its images are counted, and the images must
// exist before saved progress is shown or a reward is worked out from their number.
void EcranTableau::commencer()
{
    if (!lirelecondessin())
        return;
    Module11& etat = g();
    // tireraffirmations() loops until it finds two different playable items, so a lesson with
    // fewer is skipped before any draw.
    if (affirmationsutilisables(etat) < 2) {
        passerlecon();
        return;
    }

    // One element image per cell of the drawing, shown on its cell when earned.
    const QString element = cheminelement(imageelement(etat.numlecon));
    for (int i = 0; i < elementsdessin(dessin_); ++i) {
        auto* image = new train::Image(nomindice("Dessin3", i), element, this);
        image->resize(echelonner(cote), echelonner(cote));
        image->hide();
        dessin3_.push_back(image);
    }
    // reussir() sets this counter to 1 and pauses between elements only while it still reads 1.
    etat.compteurs[4] = 0;
    // reprise() takes progreslecon by reference, sets it to 0 and builds it up again while
    // collecting the cells, so the saved value must be in place before this call.
    for (int cellule : reprise(dessin_, etat.progreslecon))
        montrerelement(cellule);
    nouvellesaffirmations();
}

// liredessin() reports failure through codeerreur. The false returned then makes commencer() stop
// before it uses dessin_.
bool EcranTableau::lirelecondessin()
{
    Module11& etat = g();
    dessin_ = liredessin(etat, dessindelecon(etat.numlecon));
    if (etat.codeerreur == 0)
        return true;
    // The run goes past this lesson when the program starts again.
    ++etat.rangliste;
    // When the file is not found, the message still names the path where it was expected.
    const std::string chemin =
        fichiers::trouvernom(etat.dossierlogiciel, "DESSINS.LEC").value_or(etat.dossierlogiciel + "DESSINS.LEC");
    boitemessage(versqstring(cp1252(u8"Le fichier «") + chemin + cp1252(u8"» est absent ou défectueux.")),
                 versqstring(etat.titremessage), Icone::avertissement, Boutons::ok);
    programme().fermerlogiciel();
    return false;
}

void EcranTableau::recolorerelements()
{
    encrer(etiquette3_, encrelisible(g().couleurfond));
    // Writes the same instruction again at the same place to refresh its ink. The text goes back
    // to CP1252 because ecrireconsigne() expects that, and consignebleue_ keeps a blue call blue.
    ecrireconsigne(etiquette4_->x(), etiquette4_->y(), verscp1252(etiquette4_->text()), consignebleue_);
}

// Black (or white on a dark background) for instructions; the call to try again in blue, a light
// blue on a dark background.
void EcranTableau::ecrireconsigne(int x, int y, const std::string& texte, bool bleu)
{
    const std::uint32_t fond = g().couleurfond;
    // Black readable ink means the background is light. Colours are written BBGGRR, so 0xFF0000 is
    // pure blue.
    const bool clair = encrelisible(fond) == 0x000000;
    encrer(etiquette4_, bleu ? (clair ? 0xFF0000 : 0xFFC080) : encrelisible(fond));
    etiquette4_->move(x, y);
    etiquette4_->setText(versqstring(texte));
    consignebleue_ = bleu;
}

// Puts the screen back to its covered state, whatever the last trial left visible, then draws two
// statements and waits for "Continue". It also runs after a second failure, hence the reset of
// marks, choices and failure count.
void EcranTableau::nouvellesaffirmations()
{
    phase_ = Phase::couverte;
    arreterindice();
    for (int i = 0; i < 2; ++i) {
        etiquette1_[i]->hide();
        forme3_[i]->hide();
        forme3_[i]->surligner(false);
        image1_[i]->hide();
        dessin4_[i]->hide();
    }
    echecs_ = 0;
    effacerchoix();
    // At least 2, so that a zero can later mean that the first attempt was missed.
    recompense_ = recompense(static_cast<int>(dessin3_.size()));

    Module11& etat = g();
    preparerrythme(etat.tempsaffichage, tempsminimum(etat), tempsmaximum(etat));
    // The same object is passed twice: once as the lesson to read items from, once as the progress
    // whose recent letters are updated.
    const Paire paire = tireraffirmations(etat, etat, Hasard::instance());
    affirmations_ = {affirmation(etat.itemslecon[paire.a]), affirmation(etat.itemslecon[paire.b])};
    // Counts both texts without their final "v" or "f", since that letter is not shown;
    // essaireussi() adds the sum to the reading measure.
    caracteres_ = static_cast<int>(affirmations_[0].texte.size() + affirmations_[1].texte.size());
    placeraffirmations();

    ecrireconsigne(echelonner(220), echelonner(170), cp1252(u8"Pour lire la phrase, clique\nsur le bouton ci-dessus."));
    montrerpile(recompense_);
    montrercontinuer();
}

// Both cards and their covers take the width of the wider statement, centred.
void EcranTableau::placeraffirmations()
{
    // Both texts are set and measured before either card is placed, because the cards share the
    // wider width. At scale 1 on a 640-pixel-wide screen, a widest text of 300 gives cards 308
    // wide starting at 166.
    int largeur = 0;
    for (int i = 0; i < 2; ++i) {
        QLabel* etiquette = etiquette1_[i];
        etiquette->setText(versqstring(affirmations_[i].texte));
        largeur = std::max(largeur, etiquette->fontMetrics().horizontalAdvance(etiquette->text()));
    }
    largeur += 2 * echelonner(margeaffirmation);
    const int hauteur = etiquette1_[0]->fontMetrics().height() + echelonner(margeaffirmation);
    for (int i = 0; i < 2; ++i) {
        const QRect place((width() - largeur) / 2, echelonner(hautsaffirmations[i]), largeur, hauteur);
        etiquette1_[i]->setGeometry(place);
        forme3_[i]->setGeometry(place);
        forme3_[i]->show();
        forme3_[i]->raise();
    }
}

// The first p slots of the pile, centred beside the board.
void EcranTableau::montrerpile(int p)
{
    // Remembers how many slots are visible so that reussir() can hide them from the last one down.
    // Three slots have their tops at 299, 333 and 367; zero hides the whole pile.
    pilemontree_ = std::max(p, 0);
    for (int j = 0; j < pilemax; ++j) {
        dessin2_[j]->setVisible(j < pilemontree_);
        if (j < pilemontree_)
            dessin2_[j]->move(echelonner(gauchepile), echelonner(hautpile(pilemontree_, j)));
    }
}

void EcranTableau::continuer()
{
    // An empty text at the label's present position removes the instruction while the statements
    // are read.
    ecrireconsigne(etiquette4_->x(), etiquette4_->y(), "");
    lecture();
}

// For each statement in turn: the cover glows, gives way to the text, then comes back. The panels
// appear only after the second, so both answers are given from memory.
Tache EcranTableau::lecture()
{
    phase_ = Phase::lecture;
    Module11& etat = g();
    secondeslues_ = 0;
    // A display time of 0.8 s makes the cover glow for 1200 ms; 0.5 s would give 750 ms and is
    // raised to 1000.
    const int flash = millisecondes(tempsflash(etat.tempsaffichage));
    for (int i = 0; i < 2; ++i) {
        forme3_[i]->surligner(true);
        co_await lire(flash);
        forme3_[i]->hide();
        forme3_[i]->surligner(false);
        etiquette1_[i]->show();
        co_await afficher(*etiquette1_[i], millisecondes(2 * etat.tempsaffichage));
        etiquette1_[i]->hide();
        forme3_[i]->show();
        // Adds up the time of both showings; essaireussi() halves the sum later.
        secondeslues_ += finiraffichage();
    }
    for (QWidget* panneau : image1_) {
        panneau->show();
        panneau->raise();
    }
    placerpointeur(pointeurreponse);
    ecrireconsigne(echelonner(190), echelonner(144), cp1252(u8"Clique sur les bonnes réponses."));
    // From here on verifierchoix() judges clicks; in the other phases it returns at once.
    phase_ = Phase::reponse;
}

// Choosing the hidden option of each panel leaves both without a choice.
void EcranTableau::effacerchoix()
{
    // Qt does not let the checked button of an exclusive set be unchecked directly, so another one
    // has to take the choice.
    option1_[2]->setChecked(true);
    option1_[5]->setChecked(true);
}

void EcranTableau::verifierchoix()
{
    if (phase_ != Phase::reponse)
        return;
    // Counts the visible options only. As a panel allows one choice, a total of 2 means that both
    // statements are answered; a single answer just waits for the other.
    const int choix = option1_[0]->isChecked() + option1_[1]->isChecked() + option1_[3]->isChecked()
                      + option1_[4]->isChecked();
    if (choix < 2)
        return;
    ecrireconsigne(etiquette4_->x(), etiquette4_->y(), "");
    // Testing "vraie" is enough, since an answered panel without it has "fausse". For a true first
    // statement and a false second one, option 0 must be checked and option 3 not.
    const bool juste = option1_[0]->isChecked() == affirmations_[0].vraie
                       && option1_[3]->isChecked() == affirmations_[1].vraie;
    if (juste)
        reussir();
    else
        echouer();
}

Tache EcranTableau::reussir()
{
    // Blocks further clicks during the pauses below, which would otherwise start a second
    // judgement of the same trial.
    phase_ = Phase::suite;
    Module11& etat = g();
    ++etat.questionsposees;
    // After a missed first attempt the statements are still on show, and the wrong mark too, so
    // both are cleared here.
    for (int i = 0; i < 2; ++i) {
        etiquette1_[i]->hide();
        forme3_[i]->hide();
    }
    dessin4_[marquejuste]->show();
    dessin4_[marquefausse]->hide();

    // echouer() sets the reward to zero and a new trial gives at least 2, so a non-zero reward
    // identifies the first attempt.
    const bool premieressai = recompense_ != 0;
    if (premieressai) {
        int& anime = etat.compteurs[4];
        anime = 1;
        for (int reste = recompense_; reste > 0; --reste) {
            const auto cellule = poserelement(dessin_, etat.progreslecon);
            // The last reward may be larger than what is left: with two cells to fill and a reward
            // of 3, the third pass ends here.
            if (!cellule)
                break;
            montrerelement(*cellule);
            // Read again for each element, so if the counter changes during a pause the remaining
            // elements are placed at once.
            if (anime == 1) {
                // The pile empties from its last slot; the others stay where they are.
                if (pilemontree_ > 0)
                    dessin2_[static_cast<std::size_t>(--pilemontree_)]->hide();
                co_await attendre(attenteelement);
            }
        }
        // Needed for the end test below: the last element may lie before the final cell, and
        // progreslecon would then stay short of dessincomplet.
        completer(dessin_, etat.progreslecon);
    }
    essaireussi(etat, etat.tempsaffichage, etat.tempsbase, premieressai, secondeslues_, caracteres_);

    co_await attendre(attentefin);
    if (etat.progreslecon >= dessincomplet) {
        // The finished drawing stays on view for a second pause, 4 seconds in all, before the
        // lesson ends.
        co_await attendre(attentefin);
        finirlecon();
        co_return;
    }
    nouvellesaffirmations();
}

// The first failure leaves the phase at reponse, so the panels accept a second answer while the
// statements are readable. The second one closes the trial.
Tache EcranTableau::echouer()
{
    dessin4_[marquefausse]->show();
    for (int i = 0; i < 2; ++i) {
        forme3_[i]->hide();
        etiquette1_[i]->show();
    }
    montrerpile(0);
    ++echecs_;
    // Makes a right second attempt add no element and count as a later attempt in reussir().
    recompense_ = 0;
    effacerchoix();
    if (echecs_ == 1) {
        ecrireconsigne(echelonner(208), etiquette4_->y(), "ESSAIE UNE AUTRE FOIS.", true);
        co_return;
    }
    // Stops the panels from being judged during the pause before the next trial.
    phase_ = Phase::suite;
    co_await attendre(attentefin);
    nouvellesaffirmations();
}

// The next element image not yet shown goes onto the cell, in front.
void EcranTableau::montrerelement(int cellule)
{
    // The index stays in range because commencer() makes one image per drawing cell and
    // progreslecon only moves forward, so no cell comes up twice.
    train::Image* image = dessin3_[static_cast<std::size_t>(places_++)];
    const Point place = placecellule(cellule);
    image->move(echelonner(place.x), echelonner(place.y));
    image->show();
    image->raise();
}

}
