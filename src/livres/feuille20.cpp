// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille20.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/fichiereleve.h"
#include "livres/banquelivres.h"
#include "livres/certificat.h"
#include "platform/arrondi.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/imprimante.h"
#include "platform/polices.h"
#include "platform/surface.h"
#include "platform/texte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace norva {
namespace {

constexpr int boutoncontinuer = 0;
constexpr int boutonquitter = 1;
// An exclusive button group does not let its checked button be unchecked by itself; checking this
// sixth, hidden one is how viderchoix empties a column.
constexpr int aucun = 5; // the invisible button that clears a column

constexpr int largeurcolonne = 32;
constexpr int largeurbouton = 20;

// Ordered from best to worst. apprecier turns the rank into a mark by counting backwards, so
// changing the order would change the marks recorded.
const char8_t* const phrases[5] = {
    u8"Ce livre est EXCELLENT.\r\nC'est l'un des meilleurs livres que j'ai lus.",
    u8"Ce livre est TRÈS BON.\r\nJe l'ai trouvé intéressant du début à la fin.",
    u8"Ce livre est BON.\r\nJ'ai aimé ce livre, mais certaines pages manquaient d'intérêt.",
    u8"Ce livre est PEU INTÉRESSANT.\r\nDans l'ensemble, j'ai trouvé ce livre un peu ennuyeux.",
    u8"Ce livre est TRÈS PEU INTÉRESSANT.\r\nJe n'ai pas du tout aimé ce livre.",
};

// Literals are brought to cp1252 first, like the program's strings, then to QString.
QString u(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

QString indice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

QLabel* etiquette(QWidget* parent, const QString& nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    // Plain text keeps Qt from reading a title or an answer that contains "<" as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const char* genre)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    // The "genre" property is what the selectors in apparence look for, as in
    // QPushButton[genre="quitter"].
    b->setProperty("genre", genre);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Gives a control another look of the style sheet.
void regenre(QWidget* w, const char* genre)
{
    // Qt does not re-evaluate property selectors when a dynamic property changes; the unpolish and
    // polish pair makes the new look take effect.
    w->setProperty("genre", genre);
    w->style()->unpolish(w);
    w->style()->polish(w);
}

// Navy, &HBBGGRR.
constexpr std::uint32_t marine = 0x4A1B0D;

bool entree(const QKeyEvent* touche) { return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter; }

// The look of the screen; sizes in design pixels grown with the screen. Texts on the background
// take their colour from it (navy where readable), so that every colour of "&Couleurs" suits.
QString apparence(double echelle, std::uint32_t fond)
{
    // At least one pixel, so that thin borders survive a small screen: a width of 1 at a scale of
    // 0.4 would otherwise round to 0.
    const auto px = [echelle](int n) { return QString::number(std::max(1, arrondi(n * echelle))); };
    return "QFrame#Forme1 { background: #56626e; border: " + px(3) + "px solid #2f3940; border-radius: " + px(18)
        + "px; }"
        "QLabel { color: " + versqcolor(encrelisible(fond, marine)).name() + "; }"
        "QLabel[genre=\"blanc\"] { color: white; }"
        "QLabel#Etiquette2[genre=\"resultat\"] { color: #0d2bd6; background: #fffde7; border: " + px(3)
        + "px solid #0d2bd6; border-radius: " + px(14) + "px; padding: " + px(10) + "px; }"
        "QLabel[genre=\"alerte\"] { color: #c62828; background: #fffde7; border-radius: " + px(8) + "px; }"
        "QFrame[genre=\"colonne\"] { background: #eceff1; border: " + px(1) + "px solid #2f3940; border-radius: "
        + px(6) + "px; }"
        "QFrame[genre=\"ligne\"] { background: #aab6bf; border: none; }"
        "QLineEdit { background: white; color: #0d47a1; border: " + px(2) + "px solid #ffb300; border-radius: "
        + px(6) + "px; padding: 0 " + px(4) + "px; }"
        "QPushButton { color: white; border-radius: " + px(10) + "px; border: " + px(2) + "px solid #37474f; }"
        "QPushButton:focus { border: " + px(3) + "px solid #ffeb3b; }"
        "QPushButton[genre=\"continuer\"] { background: #43a047; }"
        "QPushButton[genre=\"quitter\"] { background: #e53935; }";
}

}

// Builds every control once, hidden and at the design size of 640 by 480. charger then scales the
// screen, resets its state and decides which step comes first.
Feuille20::Feuille20(Programme& programme, QWidget* zone) : QWidget(zone), programme_(programme)
{
    setObjectName(ecrans::questionnaire.qnom());
    setWindowTitle("Norva-livres");
    setGeometry(0, 0, 640, 480);
    peindrefond(this, programme_.g.couleurfond);
    construire();
}

void Feuille20::construire()
{
    forme1_ = new QFrame(this);
    forme1_->setObjectName("Forme1");
    forme1_->hide();

    etiquette1_ = etiquette(this, "Etiquette1");
    etiquette1_->setWordWrap(true);
    etiquette1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette5_ = etiquette(this, "Etiquette5");
    etiquette2_ = etiquette(this, "Etiquette2");
    etiquette2_->setWordWrap(true);
    for (int i = 0; i < 6; ++i) {
        etiquette4_[i] = etiquette(this, indice("Etiquette4", i));
        etiquette4_[i]->setProperty("genre", "blanc");
        // A QLabel has no click signal; the filter lets eventFilter turn a click on a rating
        // phrase into a choice.
        etiquette4_[i]->installEventFilter(this);
        etiquette4_[i]->hide();
        ligne1_[i] = new QFrame(this);
        ligne1_[i]->setObjectName(indice("Ligne1", i));
        ligne1_[i]->setProperty("genre", "ligne");
        ligne1_[i]->hide();
    }

    texte1_ = new QLineEdit(this);
    texte1_->setObjectName("Texte1");
    texte1_->setMaxLength(static_cast<int>(taillecode));
    texte1_->setAlignment(Qt::AlignCenter);
    // The context menu and drag and drop would both put text in the field without passing through
    // the key filter, which admits only capitals and digits.
    texte1_->setContextMenuPolicy(Qt::NoContextMenu);
    texte1_->setAcceptDrops(false);
    texte1_->installEventFilter(this);
    texte1_->hide();

    commande1_[boutoncontinuer] = bouton(this, "Commande1(0)", "Continuer", "continuer");
    commande1_[boutonquitter] = bouton(this, "Commande1(1)", "Quitter", "quitter");
    connect(commande1_[boutoncontinuer], &QPushButton::clicked, this, &Feuille20::continuer);
    connect(commande1_[boutonquitter], &QPushButton::clicked, this, &Feuille20::quitter);
    for (QPushButton* b : commande1_)
        b->hide();

    construirecolonnes();
}

// Builds the two answer columns. The first also serves for the rating of the book, which needs a
// single choice.
void Feuille20::construirecolonnes()
{
    const char8_t* const titres[2] = {u8"Premier choix", u8"Deuxième choix"};
    const char* const noms[2] = {"option1", "Option2"};
    for (int c = 0; c < 2; ++c) {
        image1_[c] = new QFrame(this);
        image1_[c]->setObjectName(indice("Image1", c));
        image1_[c]->setProperty("genre", "colonne");
        image1_[c]->hide();
        colonnes_[c] = new QButtonGroup(this);
        for (int i = 0; i < 6; ++i) {
            // The radio buttons are children of the column frame: they show and hide with it, and
            // their positions are relative to its corner.
            auto* option = new QRadioButton(image1_[c]);
            option->setObjectName(indice(noms[c], i));
            option->setCursor(Qt::PointingHandCursor);
            option->setProperty("coteoption", 20);
            option->setVisible(i != aucun);
            // The id is the rank in the column, and choix relies on it; the clearing button takes
            // part in the group under id 5.
            colonnes_[c]->addButton(option, i);
            options_[c][i] = option;
        }
        etiquette3_[c] = etiquette(this, indice("Etiquette3", c));
        etiquette3_[c]->setText(u(titres[c]));
        etiquette3_[c]->setProperty("genre", "blanc");
        etiquette3_[c]->setAlignment(Qt::AlignCenter);
        etiquette3_[c]->hide();
    }
}

// Converts design pixels to screen pixels: 30 at a scale of 1.5 gives 45.
int Feuille20::px(double valeur) const { return arrondi(valeur * programme_.g.echelle); }

QFont Feuille20::policeecran(double points, bool gras) const
{
    return police("Arial", points * programme_.g.echelle, gras);
}

void Feuille20::texteetiquette(QLabel* etiquette, const std::string& texte, double points, bool gras)
{
    etiquette->setFont(policeecran(points, gras));
    etiquette->setText(versqstring(texte));
}

// Starts a visit: resets the state, scales the screen, then settles what is pending in a fixed
// order. A certificate due comes first, then a retry left from an earlier visit, and failing that
// the entry of a book code. resultatlivre_ at -1 means that no series is finished yet, which
// quitter checks.
void Feuille20::charger()
{
    Module11& g = programme_.g;
    pointsobtenus_ = 0;
    pointsmaximum_ = 0;
    resultatlivre_ = -1;
    appreciation_ = 0;
    etapequestions_ = 0;
    numquestion_ = 0;
    nbquestions_ = 0;
    ordrequestions_.clear();
    debutquestionnaire_ = false;
    livrechoisi_.clear();
    numlivre_ = -1;
    itemslivre_.clear();
    g.formeactive = ecrans::questionnaire.code();
    // The generator is seeded before hasard_ is drawn; hasard_ is then used both for the order of
    // the questions and for the shuffling of their answers.
    Hasard::instance().semerhorloge();
    hasard_ = fractionprogramme();

    mettreaechelle(this, g.echelle);
    placerecran(this);
    setStyleSheet(apparence(g.echelle, static_cast<std::uint32_t>(g.couleurfond)));
    for (QPushButton* b : commande1_)
        b->setFont(policeecran(12));
    texte1_->setFont(policeecran(16));
    show();
    MDI1& fenetre = programme_.fenetre();
    fenetre.activerlecons(false);
    fenetre.activergestionnaire(false);
    fenetre.activerguide(false);
    fenetre.activerbilan(false);
    fenetre.activercouleurs(false);
    fenetre.activeraide(false);

    // The certificate is marked as no longer due before the question is asked, so a refusal here
    // drops it, whereas a refusal in quitter leaves it due. The learner's file is saved in either
    // case.
    if (g.certificatfrequence < 2 && g.certificatdu) {
        g.certificatdu = 0;
        // A certificate that could not be printed is offered again at the next visit.
        if (demandercertificat() && !imprimercertificat())
            g.certificatdu = -1;
        enregistrerfiche();
    }

    // An accepted retry sets livrechoisi_ and numlivre_ as verifiercode would have done, and
    // debutquestionnaire_ makes commencerquestionnaire skip the rating. g.reprise stays set during
    // the retry.
    if (g.reprise.size() > 53) {
        commande1_[boutonquitter]->hide();
        const int numero = numerolivre(g.reprise);
        if (numero >= 0 && demanderreprise(false) == Reponse::oui) {
            livrechoisi_ = g.reprise;
            numlivre_ = numero;
            debutquestionnaire_ = true;
            commencerquestionnaire();
            return;
        }
    }
    // Reached when the stored retry is too short, names a book that is not found, or is refused;
    // it will not be offered again.
    g.reprise.clear();

    texteetiquette(etiquette1_, textebienvenue(g), 11, false);
    montrercode();
}

// Shows the code entry. The visible Quit button is more than decoration here: continuer recognizes
// this step by it.
void Feuille20::montrercode()
{
    const std::string& fl = programme_.g.finligne;
    etiquette1_->setGeometry(px(30), px(10), px(580), px(236));
    etiquette1_->show();
    forme1_->setGeometry(px(100), px(252), px(440), px(200));
    forme1_->show();
    // The panel has an opaque background, so it has to lie behind the labels and the field placed
    // over it.
    forme1_->lower();
    texteetiquette(etiquette4_[0],
                   cp1252(u8"Écris le code du livre que tu viens de lire;") + fl
                       + cp1252(u8"puis, appuie sur le bouton « Continuer »."),
                   12);
    etiquette4_[0]->setGeometry(px(116), px(264), px(408), px(48));
    etiquette4_[0]->setAlignment(Qt::AlignCenter);
    texteetiquette(etiquette4_[1], "Code du livre :", 12);
    etiquette4_[1]->setGeometry(px(150), px(322), px(150), px(36));
    etiquette4_[1]->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    etiquette4_[2]->setGeometry(px(116), px(362), px(408), px(28));
    etiquette4_[2]->setAlignment(Qt::AlignCenter);
    regenre(etiquette4_[2], "alerte");
    etiquette4_[2]->clear();
    // The alert, on its light ground, shows only with its text.
    etiquette4_[2]->hide();
    for (int i = 0; i < 2; ++i)
        etiquette4_[i]->show();
    texte1_->setGeometry(px(310), px(322), px(150), px(36));
    texte1_->show();
    commande1_[boutoncontinuer]->setGeometry(px(150), px(398), px(150), px(40));
    commande1_[boutonquitter]->setGeometry(px(340), px(398), px(150), px(40));
    for (QPushButton* b : commande1_)
        b->show();
    // Enter is handled by the filter of texte1_ at this step, so the button is not made the
    // default one.
    commande1_[boutoncontinuer]->setDefault(false);
    texte1_->setFocus();
}

// Serves two kinds of controls: the code field, whose typing it filters, and the rating phrases,
// which it makes clickable. Returning true swallows the event; false lets the control handle it as
// usual.
bool Feuille20::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == texte1_ && evenement->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        if (entree(touche)) {
            continuer();
            return true;
        }
        // Pasting is swallowed whole, since it would add several characters without the test
        // below.
        if (touche->matches(QKeySequence::Paste))
            return true;
        const QString texte = touche->text();
        // Keys without a printable character, such as Backspace, Tab or the arrows, go on to the
        // field, which needs them for editing.
        if (texte.isEmpty() || !texte[0].isPrint())
            return false;
        // "b" is inserted as "B"; a space, "é" or "-" gives nothing. The loop is there because an
        // upper-case form can be longer than the key typed: "ß" becomes "SS".
        for (QChar c : texte.toUpper())
            if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                texte1_->insert(c);
        return true;
    }
    // Both conditions are needed: the same labels carry the question and its answers later on,
    // when label 0 is no longer a choice, and the column is hidden while the code is being
    // entered.
    if (evenement->type() == QEvent::MouseButtonPress && etapequestions_ == 0)
        for (int i = 0; i < 5; ++i)
            if (objet == etiquette4_[i] && !image1_[0]->isHidden()) {
                options_[0][i]->setChecked(true);
                return true;
            }
    return false;
}

// Enter presses the default button, wherever the focus is.
void Feuille20::keyPressEvent(QKeyEvent* touche)
{
    if (entree(touche))
        for (QPushButton* b : commande1_)
            if (b->isDefault() && !b->isHidden()) {
                b->click();
                return;
            }
    QWidget::keyPressEvent(touche);
}

// Reads the button's own hidden flag, which does not depend on whether the parent window is
// currently on screen.
bool Feuille20::boutonvisible(int i) const { return !commande1_[i]->isHidden(); }

// The step is deduced from two things. Quit visible means that a code is being entered; Quit
// hidden with etapequestions_ at 0 means the rating; Quit hidden with etapequestions_ at 1 means a
// question. Showing Quit during the questions would send the answers to verifiercode.
void Feuille20::continuer()
{
    if (etapequestions_ == 0 && !boutonvisible(boutonquitter))
        apprecier();
    else if (boutonvisible(boutonquitter))
        verifiercode();
    else
        repondre();
}

void Feuille20::apprecier()
{
    const int phrase = choix(0);
    if (phrase == 0) {
        boitemessage("Clique sur une des phrases.", versqstring(programme_.g.titremessage), Icone::information);
        return;
    }
    // Turns the rank of the phrase into a mark where more is better: the first phrase gives 6 - 1
    // = 5, the fifth gives 1.
    appreciation_ = 6 - phrase;
    numquestion_ = 1;
    etapequestions_ = 1;
    montrerquestion();
}

// Takes the typed code through successive checks: empty, already read, absent from the bank, then
// title confirmed by the learner. A refusal leaves the entry screen in place for another try,
// while a bank that cannot be read ends the visit through echecbanque.
void Feuille20::verifiercode()
{
    Module11& g = programme_.g;
    const QString titre = versqstring(g.titremessage);
    const std::string code = sansespaces(verscp1252(texte1_->text()));
    if (code.empty()) {
        boitemessage(u(u8"Écris le code de ton livre."), titre, Icone::information);
        texte1_->setFocus();
        return;
    }
    if (dejalu(g.codeslus, code)) {
        boitemessage(versqstring(cp1252(u8"Tu as déjà lu le livre dont le code est «") + code + cp1252(u8"».")),
                     titre, Icone::information);
        return;
    }
    const std::string cherche = codelivre(code);
    const int numero = chercherlivre(g, cherche);
    // The error is tested before the number, so that an unreadable index is not announced as a
    // code that does not exist.
    if (g.codeerreur != 0) {
        echecbanque();
        return;
    }
    if (numero < 0) {
        std::string court = cherche;
        // Drops the trailing spaces for display: "AB12  " is shown as "AB12". For a text made of
        // spaces alone, npos + 1 wraps to 0 and everything is erased.
        court.erase(court.find_last_not_of(' ') + 1);
        boitemessage(versqstring(cp1252(u8"Le code « ") + court + cp1252(u8" » n'existe pas.") + g.finligne
                                 + g.finligne + cp1252(u8"Vérifie le code de ton livre.")),
                     titre, Icone::information);
        texte1_->setFocus();
        return;
    }
    const std::string enregistrement = lireindex(g, numero);
    if (g.codeerreur != 0) {
        echecbanque();
        return;
    }
    // Set before the learner confirms; after a "no" these values remain but are replaced by the
    // next code accepted this far.
    numlivre_ = numero;
    livrechoisi_ = livrechoisi(enregistrement, numero);
    const std::string question =
        "Le titre de ton livre est-il ... ?" + g.finligne + g.finligne + sansespaces(titrelivre(livrechoisi_));
    if (boitemessage(versqstring(question), titre, Icone::question, Boutons::ouinon) != Reponse::oui) {
        texteetiquette(etiquette4_[2], cp1252(u8"Vérifie le code de ton livre."), 14);
        etiquette4_[2]->show();
        texte1_->setFocus();
        return;
    }
    commencerquestionnaire();
}

// Common entry for a new book and for a retry; numlivre_ and livrechoisi_ must be set beforehand.
// It clears the entry screen, loads the questions and draws their order, then goes to the rating,
// or straight to question 1 when debutquestionnaire_ is set.
void Feuille20::commencerquestionnaire()
{
    Module11& g = programme_.g;
    for (QPushButton* b : commande1_)
        b->hide();
    forme1_->hide();
    texte1_->hide();
    etiquette1_->clear();
    for (int i = 0; i < 3; ++i)
        etiquette4_[i]->clear();
    // Label 2 served as the alert on the code screen; it becomes a phrase or an answer from here
    // on and must lose that look.
    regenre(etiquette4_[2], "blanc");

    const Questionnaire questionnaire = lirequestionnaire(g, numlivre_);
    if (g.codeerreur != 0) {
        echecbanque();
        return;
    }
    itemslivre_ = itemsutilisables(questionnaire.fiche);
    // Fewer than three usable items do not make a series. quitter has by then closed the visit,
    // hence the return right after it.
    if (itemslivre_.size() < 3) {
        boitemessage(versqstring(cp1252(u8"Le questionnaire de ton livre n'est pas complet.") + g.finligne
                                 + g.finligne + "Avertis ton professeur."),
                     versqstring(g.titremessage), Icone::avertissement);
        quitter();
        return;
    }
    // A short questionnaire gives a shorter series instead of repeating items; a long one is cut
    // at maxquestions, the draw deciding which items are seen.
    nbquestions_ = std::min(static_cast<int>(itemslivre_.size()), maxquestions);
    ordrequestions_ = tirerquestions(static_cast<int>(itemslivre_.size()), hasard_);
    // Each series is scored on its own, a retry included.
    pointsobtenus_ = 0;
    pointsmaximum_ = 0;

    if (debutquestionnaire_) {
        // The flag serves once: it is lowered here so that a later book goes through the rating.
        debutquestionnaire_ = false;
        numquestion_ = 1;
        etapequestions_ = 1;
        montrerquestion();
        return;
    }
    montrerappreciation();
}

// Reuses the controls of the questions for the rating: labels 0 to 4 hold the phrases and the
// first column their buttons.
void Feuille20::montrerappreciation()
{
    const std::string& fl = programme_.g.finligne;
    texteetiquette(etiquette1_,
                   cp1252(u8"Donne ton appréciation du livre que tu viens de lire.") + fl
                       + cp1252(u8"Avec la souris, clique sur la phrase qui convient le mieux à ce livre."),
                   12);
    etiquette1_->setGeometry(px(30), px(24), px(580), px(56));
    etiquette1_->show();
    forme1_->setGeometry(px(36), px(90), px(568), px(292));
    forme1_->show();
    forme1_->lower();
    // Five rows, 55 apart and 50 high, make a column of 55 * 4 + 50 = 270 design pixels.
    image1_[0]->setGeometry(px(52), px(100), px(largeurcolonne), px(55 * 4 + 50));
    image1_[0]->show();
    viderchoix();
    for (int i = 0; i < 5; ++i) {
        QLabel* phrase = etiquette4_[i];
        texteetiquette(phrase, cp1252(phrases[i]), 12, false);
        phrase->setWordWrap(true);
        phrase->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        phrase->setGeometry(px(90), px(100 + 55 * i), px(500), px(50));
        phrase->setCursor(Qt::PointingHandCursor);
        phrase->show();
        // Relative to the column, whose top is at 100. For row 0 the button spans 115 to 135 and
        // the phrase 100 to 150, so both are centred on 125; across, (32 - 20) / 2 leaves 6 on
        // each side.
        options_[0][i]->setGeometry(px((largeurcolonne - largeurbouton) / 2.0), px(55 * i + 15), px(largeurbouton),
                                    px(largeurbouton));
        options_[0][i]->show();
    }
    commande1_[boutoncontinuer]->setGeometry(px(245), px(400), px(150), px(40));
    commande1_[boutoncontinuer]->setDefault(true);
    commande1_[boutoncontinuer]->show();
    commande1_[boutoncontinuer]->setFocus();
}

void Feuille20::viderchoix()
{
    for (int c = 0; c < 2; ++c)
        options_[c][aucun]->setChecked(true);
}

// Gives 1 for the first button, 2 for the second and so on, and 0 when nothing is chosen: id 2
// gives 3, while both -1 and the clearing button's id give 0.
int Feuille20::choix(int colonne) const
{
    const int coche = colonnes_[colonne]->checkedId();
    return coche < 0 || coche == aucun ? 0 : coche + 1;
}

// Hides everything a question or the rating may have shown. Since the number of answers varies,
// leftovers of a longer question would otherwise remain under a shorter one.
void Feuille20::cacherquestion()
{
    for (int i = 0; i < 6; ++i) {
        etiquette4_[i]->hide();
        etiquette4_[i]->setCursor(Qt::ArrowCursor);
        ligne1_[i]->hide();
    }
    for (int c = 0; c < 2; ++c) {
        image1_[c]->hide();
        etiquette3_[c]->hide();
    }
    forme1_->hide();
    etiquette5_->clear();
}

// Draws question numquestion_ of the series. It serves for the first question and for each
// following one, so it begins by removing the previous question, its reminder and its choices.
void Feuille20::montrerquestion()
{
    const std::string& fl = programme_.g.finligne;
    cacherquestion();
    etiquette2_->clear();
    regenre(etiquette2_, "");
    viderchoix();
    commande1_[boutoncontinuer]->hide();

    // Both numberings start at 1, hence the two subtractions: for question 1, if
    // ordrequestions_[0] is 4, the item taken is itemslivre_[3].
    const QuestionMelangee question = melangerquestion(itemslivre_[ordrequestions_[numquestion_ - 1] - 1], hasard_);
    // Kept for repondre, since the shuffled question itself does not outlive this method.
    bonneposition_ = question.bonneposition;

    texteetiquette(etiquette1_,
                   cp1252(u8"Tu réponds à chaque question en pointant deux choix de réponses.") + fl
                       + cp1252(u8"Comme premier choix, indique celui que tu penses le meilleur.") + fl
                       + cp1252(u8"Si tu es certain de ta réponse, tu donnes deux fois le même choix."),
                   10);
    etiquette1_->setGeometry(px(30), px(8), px(580), px(54));
    texteetiquette(etiquette5_, "Question " + std::to_string(numquestion_), 12);
    etiquette5_->setGeometry(px(24), px(64), px(200), px(26));
    etiquette5_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiquette5_->show();

    placerquestion(disposer(question));
}

DispositionQuestion Feuille20::disposer(const QuestionMelangee& question)
{
    // The layout is computed by disposerquestion, which calls back to measure each text at the
    // sizes it tries. Label 0, the question, is measured in bold and the answers in normal weight.
    return disposerquestion(question, programme_.g.echelle,
                            [this](int i, const std::string& texte, double points, int largeurmax) {
                                return mesurer(etiquette4_[i], texte, points, i == 0, largeurmax);
                            });
}

// A text that fits in one line is not wrapped; the others wrap at the widest allowed.
TailleTexte Feuille20::mesurer(QLabel* etiquette, const std::string& texte, double points, bool gras, int largeurmax)
{
    // Measures on the real label, so the font, text and wrapping of the last measurement are those
    // displayed; placerquestion only has to set the geometry. The third value returned is the
    // height of one line.
    texteetiquette(etiquette, texte, points, gras);
    etiquette->setWordWrap(false);
    const int ligne = QFontMetrics(etiquette->font()).height();
    const QSize uneligne = etiquette->sizeHint();
    if (uneligne.width() <= largeurmax)
        return {uneligne.width(), uneligne.height(), ligne};
    etiquette->setWordWrap(true);
    return {largeurmax, etiquette->heightForWidth(largeurmax), ligne};
}

// Applies a computed layout as it stands: its rectangles are used without px, the scale having
// already been given to disposerquestion.
void Feuille20::placerquestion(const DispositionQuestion& d)
{
    const auto rect = [](const Cadre& c) { return QRect(c.x, c.y, c.largeur, c.hauteur); };
    // Label 0 is the question, so k is the number of answers. With five labels k is 4: buttons 0
    // to 3 of each column show and button 4 is hidden.
    const int k = static_cast<int>(d.etiquettes.size()) - 1;
    for (int i = 0; i <= k; ++i) {
        etiquette4_[i]->setGeometry(rect(d.etiquettes[i]));
        etiquette4_[i]->setAlignment(i == 0 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        etiquette4_[i]->show();
    }
    for (int c = 0; c < 2; ++c) {
        image1_[c]->setGeometry(rect(d.colonnes[c]));
        for (int i = 0; i < aucun; ++i) {
            QRadioButton* option = options_[c][i];
            option->setVisible(i < k);
            if (i < k)
                option->setGeometry((d.colonnes[c].largeur - d.tailleboutons) / 2, d.boutons[i], d.tailleboutons,
                                    d.tailleboutons);
        }
        image1_[c]->show();
        etiquette3_[c]->setFont(policeecran(9));
        etiquette3_[c]->setGeometry(rect(d.titres[c]));
        etiquette3_[c]->show();
    }
    for (std::size_t i = 0; i < d.lignes.size(); ++i) {
        ligne1_[i]->setGeometry(rect(d.lignes[i]));
        ligne1_[i]->show();
    }
    forme1_->setGeometry(rect(d.forme));
    forme1_->show();
    forme1_->lower();

    etiquette2_->setFont(policeecran(12));
    etiquette2_->setGeometry(rect(d.rappel));
    etiquette2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    etiquette2_->show();
    commande1_[boutoncontinuer]->setGeometry(rect(d.continuer));
    commande1_[boutoncontinuer]->setDefault(true);
    commande1_[boutoncontinuer]->show();
    commande1_[boutoncontinuer]->setFocus();
}

// Scores the current question once both columns have a choice; the same answer twice is accepted.
// With both columns empty, the reminder names the first one, and nothing is counted until the
// choices are complete.
void Feuille20::repondre()
{
    const int premier = choix(0);
    const int second = choix(1);
    if (premier == 0 || second == 0) {
        const std::string colonne = premier == 0 ? cp1252(u8"Premier choix ».") : cp1252(u8"Deuxième choix ».");
        etiquette2_->setText(versqstring(cp1252(u8"Place un point dans la colonne « ") + colonne));
        return;
    }
    // The maximum grows with each question answered, so the result is measured against the length
    // of the series actually played.
    pointsmaximum_ += pointsparquestion;
    pointsobtenus_ += pointsquestion(premier, second, bonneposition_);
    ++numquestion_;
    if (numquestion_ <= nbquestions_)
        montrerquestion();
    else
        montrerresultat();
}

// Ends the series: computes the result, records it, saves the learner's file, then shows the
// message with Quit as the only button. A resultatlivre_ that is no longer -1 tells quitter that
// there may be a retry or a certificate to offer.
void Feuille20::montrerresultat()
{
    Module11& g = programme_.g;
    cacherquestion();
    commande1_[boutoncontinuer]->hide();
    etiquette1_->clear();

    resultatlivre_ = resultatsur25(pointsobtenus_, pointsmaximum_);
    const Conclusion conclusion = conclurequestionnaire(g, livrechoisi_, resultatlivre_);
    if (conclusion.inclus) {
        ajouterlecteur(g, numlivre_, appreciation_);
        if (g.codeerreur != 0) {
            // The book stays in the learner's library: only the bank's statistics are lost.
            echecbanque();
            return;
        }
    }
    enregistrerfiche();

    regenre(etiquette2_, "resultat");
    texteetiquette(etiquette2_, conclusion.message, 14);
    etiquette2_->setAlignment(Qt::AlignCenter);
    etiquette2_->setGeometry(px(50), px(40), px(540), px(340));
    etiquette2_->show();
    commande1_[boutonquitter]->setGeometry(px(245), px(404), px(150), px(40));
    commande1_[boutonquitter]->setDefault(true);
    commande1_[boutonquitter]->show();
    commande1_[boutonquitter]->setFocus();
}

// Leaves the screen, but after a finished series first offers a retry, then a certificate.
// Quitting from the code entry skips both, as resultatlivre_ is still -1.
void Feuille20::quitter()
{
    Module11& g = programme_.g;
    // Hidden before anything else: if a retry starts, continuer must not take the learner's
    // answers for a code.
    commande1_[boutonquitter]->hide();
    if (resultatlivre_ >= 0) {
        if (!g.reprise.empty()) {
            const Reponse reponse = demanderreprise(true);
            if (reponse == Reponse::oui) {
                debutquestionnaire_ = true;
                numquestion_ = 1;
                etapequestions_ = 1;
                // Back to -1 so that, if the questionnaire cannot be loaded, the nested call to
                // quitter leaves directly instead of offering the retry again.
                resultatlivre_ = -1;
                etiquette2_->clear();
                etiquette2_->hide();
                commencerquestionnaire();
                return;
            }
            // A "no" drops the retry, whereas cancelling keeps it in the file saved below.
            // demanderreprise also answers no, without asking, when reprisepermise is not 0.
            if (reponse == Reponse::non)
                g.reprise.clear();
        }
        // Cleared only after a successful printing; a refusal or a failure leaves the certificate
        // due for charger to offer.
        if (g.certificatdu && demandercertificat() && imprimercertificat())
            g.certificatdu = 0;
    }
    enregistrerfiche();
    quitterlivres();
}

// Opens the identification screen before closing this one. The callers return straight away and do
// nothing more with the controls.
void Feuille20::quitterlivres()
{
    Module11& g = programme_.g;
    g.enregistrer = 0;
    g.choixmotslivres = -1;
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::questionnaire);
}

// Reports the failure and then goes through quitter, which may close the screen or even start a
// retry. A caller must therefore return at once after this call.
void Feuille20::echecbanque()
{
    Module11& g = programme_.g;
    boitemessage(
        versqstring("Impossible de lire le fichier" + g.finligne + cp1252(u8"« ") + cheminindex(g) + cp1252(u8" ».")),
        versqstring(g.titremessage), Icone::avertissement);
    quitter();
}

// Asks only when a retry exists and is allowed. annuler adds the Cancel button, used at the end of
// a series; at the start of a visit the choice is yes or no.
Reponse Feuille20::demanderreprise(bool annuler)
{
    const Module11& g = programme_.g;
    if (g.reprise.empty() || g.reprisepermise != 0)
        return Reponse::non;
    return boitemessage(versqstring(questionreprise(g, annuler)), versqstring(g.titremessage), Icone::question,
                        annuler ? Boutons::ouinonannuler : Boutons::ouinon);
}

// A frequency of 2 or more answers no without showing anything.
bool Feuille20::demandercertificat()
{
    const Module11& g = programme_.g;
    if (g.certificatfrequence >= 2)
        return false;
    return boitemessage(versqstring(questioncertificat(g)), versqstring(g.titremessage), Icone::question,
                        Boutons::ouinon)
        == Reponse::oui;
}

// Prints the certificate and tells the learner how it went. The return value decides whether it
// remains due, so a certificate saved as a PDF for want of a printer counts as delivered.
bool Feuille20::imprimercertificat()
{
    const Module11& g = programme_.g;
    etiquette2_->clear();
    texteetiquette(etiquette5_, cp1252(u8"  J'imprime ton certificat."), 18);
    etiquette5_->setGeometry(0, px(180), px(640), px(100));
    etiquette5_->setAlignment(Qt::AlignCenter);
    etiquette5_->show();
    etiquette5_->raise();
    // Draws the notice now, because the printing that follows holds the event loop.
    etiquette5_->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FinDocument fin = norva::imprimercertificat(imprimante(), g);
    // Each override cursor set must be restored; doing it before the message boxes gives the
    // learner a normal pointer to answer them.
    QApplication::restoreOverrideCursor();
    etiquette5_->clear();

    const std::string& fl = g.finligne;
    if (!fin.reussie) {
        boitemessage(versqstring(cp1252(u8"L'impression de ton certificat n'a pas réussi.") + fl + fl
                                 + cp1252(u8"Avertis ton professeur : ton certificat te sera offert de nouveau "
                                          u8"la prochaine fois.")),
                     versqstring(g.titremessage), Icone::avertissement);
        return false;
    }
    if (!fin.fichierpdf.isEmpty())
        boitemessage(versqstring(cp1252(u8"Il n'y a pas d'imprimante branchée à cet ordinateur.") + fl
                                 + cp1252(u8"Ton certificat est enregistré dans le fichier :") + fl + fl)
                         + QDir::toNativeSeparators(fin.fichierpdf) + "\r\n\r\n"
                         + u(u8"Montre ce message à ton enseignant ou à ton enseignante, qui pourra l'imprimer."),
                     versqstring(g.titremessage), Icone::information);
    return true;
}

// Saves the learner's file; the callback shows the message received and answers true when Retry is
// chosen.
void Feuille20::enregistrerfiche()
{
    Module11& g = programme_.g;
    ecrirefiche(g, g.fichiereleve, [&g](const std::string& message) {
        return boitemessage(versqstring(message), versqstring(g.titremessage), Icone::avertissement,
                            Boutons::reessayerannuler)
            == Reponse::reessayer;
    });
}

}
