// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille1.h"

#include "core/fermerbilan.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "learner/fichiereleve.h"
#include "learner/verroueleve.h"
#include "learner/nomfiche.h"
#include "learner/saisienom.h"
#include "learner/sequences.h"
#include "platform/arrondi.h"
#include "platform/boiteimage.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/filtresaisie.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/polices.h"
#include "platform/surface.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace norva {
namespace {

// Hints are centred on this column of the design, right of the card.
constexpr int colonneindices = 513;
// Top of the hint in design pixels; montrerindice scales it when it places the label.
constexpr int hautindices = 278;
// The hint is as wide as its text plus this margin (200 twips).
constexpr int margeindice = 13;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString image(const char* nom) { return QString(":/images/%1.svg").arg(nom); }

// Builds object names in the indexed form, such as "Dessin2(1)" for i = 1.
QString indice(const char* nom, int i) { return u(nom) + QString("(%1)").arg(i); }

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& place, double points,
                  bool gras = false)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setFont(police("AvantGarde Md Bt", points, gras));
    return label;
}

// `genre` becomes a dynamic property that the style sheet of apparence() selects on, so a new
// value needs its own colour rule there.
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place, const char* genre)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police("Arial", 11, true));
    b->setProperty("genre", genre);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLineEdit* boite(QWidget* parent, const QString& nom, const QRect& place, int longueur, double points)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setMaxLength(longueur);
    b->setFont(police("Arial", points, true));
    // Text arrives through the keys, which the screen handles, and is filtered however it comes.
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->setAcceptDrops(false);
    return b;
}

// Both red frames get this same rectangle and start hidden; they take turns in the space to the
// right of the card.
QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& titre)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(nom);
    c->setGeometry(308, 92, 326, 178);
    c->setFont(police("Arial", 11, true));
    c->hide();
    return c;
}

bool entree(const QKeyEvent* touche)
{
    return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
}

// What a name field keeps of a typed character (learner/saisienom.h); null when refused.
QChar lettrenom(QChar c, bool debut)
{
    // The norva:: prefix reaches the function of the outer namespace. Without it the name would
    // find this function again, since a char converts to QChar, and the call would never end.
    const char garde = norva::lettrenom(verscp1252(QString(c))[0], debut);
    return garde == '\0' ? QChar() : versqstring(std::string(1, garde))[0];
}

// Accepts the ASCII digits alone, unlike QChar::isDigit, which also takes the digits of other
// scripts.
bool chiffre(QChar c) { return c >= '0' && c <= '9'; }

// The look of the screen; sizes in design pixels grown with the screen.
QString apparence(double echelle)
{
    // Turns a design size into the digits placed before "px": at a scale of 1.5, px(22) gives
    // "33". Style sheet sizes are text, so they are scaled here, apart from the widgets' geometry.
    const auto px = [echelle](int n) { return QString::number(arrondi(n * echelle)); };
    return "QFrame#Forme1 { background: #d6d6d6; border: " + px(3) + "px solid #808080; border-radius: " + px(22)
        + "px; }"
        "QLabel { color: #1a237e; }"
        "QLabel#Dessin1 { background: white; border: " + px(4) + "px solid white; }"
        "QLabel#Etiquette4 { color: #d50000; background: #fffde7; border: " + px(2) + "px solid #d50000; }"
        "QLineEdit { background: white; color: #0d47a1; border: " + px(2) + "px solid #5c6bc0; border-radius: "
        + px(6) + "px; padding: 0 " + px(4) + "px; }"
        "QLineEdit:focus { border-color: #ff6f00; background: #fffde7; }"
        "QPushButton { color: white; border-radius: " + px(10) + "px; border: " + px(2) + "px solid #37474f; }"
        "QPushButton:focus { border: " + px(3) + "px solid #ffeb3b; }"
        "QPushButton[genre=\"ok\"] { background: #43a047; }"
        "QPushButton[genre=\"corriger\"] { background: #fb8c00; }"
        "QPushButton[genre=\"reponse\"] { background: #1e88e5; }"
        "QPushButton[genre=\"mots\"] { background: #ff8f00; }"
        "QPushButton[genre=\"livres\"] { background: #2e7d32; }"
        // After the colours, so that a disabled button always looks off.
        "QPushButton:disabled { background: #b0bec5; color: #eceff1; border-color: #90a4ae; }"
        "QFrame[genre=\"choix\"] { background: rgba(255, 255, 255, 170); border: " + px(3)
        + "px solid #ffb300; border-radius: " + px(24) + "px; }"
        "QGroupBox { background: #fff3f0; border: " + px(3) + "px solid #d50000; border-radius: " + px(12)
        + "px; margin-top: " + px(10) + "px; color: #d50000; }"
        // The caption sits over the frame's edge, partly on the screen's background: it keeps a
        // light ground of its own so that it stays readable on every colour.
        "QGroupBox::title { subcontrol-origin: margin; left: " + px(14) + "px; padding: 0 " + px(4)
        + "px; background: #fff3f0; border-radius: " + px(6) + "px; }"
        "QGroupBox QLabel { color: #b71c1c; }";
}

}

// The constructor builds the widgets in design pixels; charger() then scales them, applies the
// style and decides what is visible.
Feuille1::Feuille1(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::identification.qnom());
    // Nobody is at work while this screen shows: the last learner's file is free for the others.
    programme_.g.verroueleve.reset();
    // The design surface of every screen, 640 x 443: the menu bar takes the rest of the display.
    setGeometry(0, 0, 640, 443);
    peindrefond(this, programme_.g.couleurfond);

    // The order matters twice. Siblings created later lie on top, so the panel comes last to cover
    // the card. construirepanneau() also raises `quitter_`, which construireimages() must have
    // created by then.
    construirefiche();
    construirecadres();
    construireimages();
    construirepanneau();

    // The timer links the "yes" answer to the enrolment frame: repondre() turns it on, and
    // montrerinscription() turns it off at its tick.
    minuterie1_->setintervalle(1);
    connect(minuterie1_, &Minuterie::tic, this, &Feuille1::montrerinscription);
}

// The title picture and the choice frame are children of `image2_`, which fills the whole surface.
// Hiding `image2_` in choisir() therefore takes all of them away at once and uncovers the card
// beneath.
void Feuille1::construirepanneau()
{
    image2_ = creerimage(QString(), image("panneau"), this);
    image2_->setObjectName("Image2");
    image2_->setGeometry(0, 0, 640, 443);

    dessin1_ = new QLabel(image2_);
    dessin1_->setObjectName("Dessin1");
    dessin1_->setGeometry(170, 14, 300, 225);
    dessin1_->setScaledContents(true);

    image1_ = new QFrame(image2_);
    image1_->setObjectName("Image1");
    image1_->setGeometry(60, 248, 480, 178);
    image1_->setProperty("genre", "choix");
    // The index is the value stored in `choixmotslivres`: 0 for words, 1 for books. These arrays,
    // the pictures and the buttons must keep the same order.
    const char* noms[2] = {"mots", "livres"};
    const char* textes[2] = {" mots", " livres"};
    for (int i = 0; i < 2; ++i) {
        dessin2_[i] = creerboutonimage(QString(), image(noms[i]), image1_);
        dessin2_[i]->setObjectName(indice("Dessin2", i));
        dessin2_[i]->setGeometry(26 + 252 * i, 8, 176, 128);
        // The picture and the button under it do the same thing. `i` is captured by value because
        // the loop variable is gone when the click comes.
        connect(dessin2_[i], &BoiteImage::relachee, this, [this, i] { choisir(i); });
        commande3_[i] = bouton(image1_, indice("Commande3", i), u(textes[i]), QRect(26 + 252 * i, 140, 176, 30),
                               i == 0 ? "mots" : "livres");
        commande3_[i]->setFont(police("AvantGarde Md Bt", 14, true));
        connect(commande3_[i], &QPushButton::clicked, this, [this, i] { choisir(i); });
    }
    // The quit picture stays over the panel.
    quitter_->raise();
}

void Feuille1::construirefiche()
{
    forme1_ = new QFrame(this);
    forme1_->setObjectName("Forme1");
    forme1_->setGeometry(10, 100, 292, 312);

    etiquette2_[3] = etiquette(this, "etiquette2(3)", u("Fiche d'identification"), QRect(20, 110, 272, 30), 15, true);
    etiquette2_[3]->setAlignment(Qt::AlignCenter);
    etiquette2_[0] = etiquette(this, "etiquette2(0)", u("Le numéro de ton groupe : (un nombre entre 0 et 99)"),
                               QRect(26, 148, 180, 46), 10);
    etiquette2_[0]->setWordWrap(true);
    etiquette2_[1] = etiquette(this, "etiquette2(1)", u("Ton prénom :"), QRect(26, 198, 260, 22), 11);
    etiquette2_[2] = etiquette(this, "etiquette2(2)", u("Ton nom :"), QRect(26, 262, 260, 22), 11);

    eleve_[groupe] = boite(this, indice("élève", 0), QRect(228, 152, 58, 36), 2, 16);
    filtrersaisie(eleve_[groupe], chiffreseul);
    eleve_[groupe]->setAlignment(Qt::AlignCenter);
    eleve_[prenom] = boite(this, indice("élève", 1), QRect(26, 220, 260, 36), 24, 14);
    eleve_[nom] = boite(this, indice("élève", 2), QRect(26, 284, 260, 36), 24, 14);
    // The second argument tells lettrenom whether the character stands at the start of the field;
    // touchechamp() makes the same distinction with the cursor position.
    for (int champ : {prenom, nom})
        filtrersaisie(eleve_[champ], [](QChar c, int position) { return lettrenom(c, position == 0); });
    // The filter gives this screen the fields' focus and key events before the fields handle them;
    // the whole keyboard path of the card, from eventFilter() to touchechamp(), depends on it.
    for (QLineEdit* b : eleve_)
        b->installEventFilter(this);

    commande1_ = bouton(this, "Commande1", u("&OK"), QRect(36, 346, 106, 42), "ok");
    connect(commande1_, &QPushButton::clicked, this, &Feuille1::valider);
    commande2_ = bouton(this, "Commande2", u("&Corriger"), QRect(170, 346, 106, 42), "corriger");
    connect(commande2_, &QPushButton::clicked, this, &Feuille1::corriger);
    setTabOrder(eleve_[groupe], eleve_[prenom]);
    setTabOrder(eleve_[prenom], eleve_[nom]);
    setTabOrder(eleve_[nom], commande1_);
    setTabOrder(commande1_, commande2_);

    // The owl watches over the card; the hints appear just above its head.
    auto* hibou = creerimage(QString(), image("hibou"), this);
    hibou->setObjectName("hibou");
    hibou->setGeometry(470, 340, 96, 100);

    // This rectangle is provisional: montrerindice() computes the place and size again for each
    // text.
    etiquette4_ = etiquette(this, "Etiquette4", QString(), QRect(408, hautindices, 219, 60), 10, true);
    etiquette4_->setAlignment(Qt::AlignCenter);
    etiquette4_->hide();
}

void Feuille1::construirecadres()
{
    cadre2_ = cadre(this, "Cadre2", u("Nouvelle inscription ?"));
    etiquette3_ = etiquette(cadre2_, "Etiquette3(1)", QString(), QRect(12, 26, 302, 98), 10, true);
    etiquette3_->setWordWrap(true);
    const char* reponses[2] = {"&Oui", "&Non"};
    for (int i = 0; i < 2; ++i) {
        commande5_[i] = bouton(cadre2_, indice("Commande5", i), u(reponses[i]), QRect(40 + 146 * i, 128, 100, 36),
                               "reponse");
        // With the filter, a plain O or N answers the question while one of these buttons has the
        // focus, without the Alt key that the "&" shortcuts need.
        commande5_[i]->installEventFilter(this);
        connect(commande5_[i], &QPushButton::clicked, this, [this, i] { repondre(i == 0); });
    }

    cadre1_ = cadre(this, "Cadre1", u("Choix de la leçon de départ"));
    auto* consigne = etiquette(cadre1_, "Etiquette3(0)", u("Écrire le numéro de la séquence de leçons."),
                               QRect(12, 24, 302, 46), 11, true);
    consigne->setWordWrap(true);
    consigne->setAlignment(Qt::AlignCenter);
    texte1_ = boite(cadre1_, "Texte1", QRect(133, 74, 60, 40), 2, 16);
    filtrersaisie(texte1_, chiffreseul);
    texte1_->setAlignment(Qt::AlignCenter);
    texte1_->installEventFilter(this);
    const char* boutons[2] = {"&OK", "&Annuler"};
    for (int i = 0; i < 2; ++i)
        commande4_[i] = bouton(cadre1_, indice("Commande4", i), u(boutons[i]), QRect(40 + 146 * i, 128, 100, 36),
                               "reponse");
    // The OK button leads to inscrire(), as does Enter in the number field, which clicks this
    // button. inconnu() turns both buttons off and entrertexte1() turns them on again.
    connect(commande4_[0], &QPushButton::clicked, this, &Feuille1::inscrire);
    connect(commande4_[1], &QPushButton::clicked, this, &Feuille1::annulerinscription);
}

void Feuille1::construireimages()
{
    // The activity's own index, not its rank in the loop, gives the array slot, the column and the
    // argument of the click. Index 2 stands at x = 29 + 148 = 177. An index must therefore be
    // unique and fit in `activites_`.
    for (const FicheActivite& activite : catalogue) {
        const int i = activite.index;
        activites_[i] = creerboutonimage(QString(), image(activite.image), this);
        activites_[i]->setObjectName(indice("Image5", i));
        activites_[i]->setGeometry(29 + 74 * i, 16, 64, 64);
        activites_[i]->setToolTip(versqstring(activite.titre));
        activites_[i]->hide();
        connect(activites_[i], &BoiteImage::relachee, this, [this, i] { ouvrirchoixlecons(i); });
    }
    quitter_ = creerboutonimage(QString(), image("quitter"), this);
    quitter_->setObjectName("Image5(9)");
    quitter_->choisirfondtransparent();
    quitter_->setGeometry(574, 372, 57, 65);
    connect(quitter_, &BoiteImage::relachee, this, [this] { programme_.fermerlogiciel(); });
}

// Sets the screen to its starting state: menus first, then the panel alone with the card hidden.
// When a choice has already been made, it goes straight to the card.
void Feuille1::charger()
{
    Module11& g = programme_.g;
    MDI1& fenetre = programme_.fenetre();
    g.formeactive = ecrans::identification.code();
    // The scaling comes before the title picture is loaded, because that picture is made for the
    // size `dessin1_` has by then. Geometry set after this point must go through echelonner().
    mettreaechelle(this, g.echelle);
    placerecran(this);
    setStyleSheet(apparence(g.echelle));
    titre();

    fenetre.activerredemarrer(true);
    fenetre.activergestionnaire(true);
    fenetre.activerquitte(true);
    fenetre.activerguide(true);
    activerbilan(programme_);
    fenetre.activercouleurs(false);
    fenetre.activerlecons(false);
    fenetre.activeraide(true);
    g.modebilan = 1;

    image2_->show();
    commande1_->hide();
    commande2_->hide();
    forme1_->hide();
    for (QLabel* l : etiquette2_)
        l->hide();
    for (QLineEdit* b : eleve_)
        b->hide();
    quitter_->show();
    show();

    // -1 means that nothing has been chosen yet. Any other value was kept from an earlier passage,
    // so the panel is skipped and choisir() shows the card with that choice.
    if (g.choixmotslivres != -1) {
        choisir(g.choixmotslivres);
        return;
    }
    // The title picture is optional: when the folder has no such file, the label stays empty and
    // the choice is still offered.
    if (auto chemin = fichiers::trouvernom(g.dossierlogiciel, "titre.wmf"))
        dessin1_->setPixmap(QPixmap::fromImage(chargerimage(versqstring(*chemin), dessin1_->size())));
    image1_->show();
}

void Feuille1::titre()
{
    const Module11& g = programme_.g;
    // A first name of at least two characters goes before the program's name, as in "Luc --
    // NORVA"; a shorter or empty one leaves "NORVA" alone.
    programme_.fenetre().definirtitre(g.prenomeleve.size() > 1 ? versqstring(g.prenomeleve + " -- NORVA")
                                                               : QString("NORVA"));
}

int Feuille1::echelonner(int valeur) const { return arrondi(valeur * programme_.g.echelle); }

// The globals hold their strings in Windows-1252, so a field's text is trimmed and converted here
// before it is compared or stored.
std::string Feuille1::texteeleve(int champ) const { return verscp1252(eleve_[champ]->text().trimmed()); }

// Swaps the panel for the card and remembers the choice. It serves both a click on the panel and
// charger() when the choice was made earlier.
void Feuille1::choisir(int choix)
{
    Module11& g = programme_.g;
    image2_->hide();
    forme1_->show();
    for (QLabel* l : etiquette2_)
        l->show();
    for (QLineEdit* b : eleve_)
        b->show();
    commande1_->show();
    commande2_->show();
    g.choixmotslivres = choix;
    focaliser(groupe);
    // The activity pictures and the lessons menu belong to the words choice, and appear only if
    // `menulecons` allows them; for books the method ends here.
    if (choix != 0 || !g.menulecons)
        return;
    programme_.fenetre().activerlecons(true);
    // The pictures are shown in both cases, but they react to a click only if the program has the
    // lesson choice screen.
    const bool choixlecons = programme_.possede(ecrans::choixlecons);
    for (BoiteImage* image : activites_) {
        image->setEnabled(choixlecons);
        image->show();
    }
}

void Feuille1::focaliser(int champ)
{
    // Called directly because setFocus() sends no focus event to a field that already has the
    // focus. When the event does come, entrerchamp() runs a second time and sets the same state.
    entrerchamp(champ);
    eleve_[champ]->setFocus();
}

// Entering a field closes the red frames; the OK button is off in the group field and on in
// the last-name field.
void Feuille1::entrerchamp(int champ)
{
    cadre1_->hide();
    cadre2_->hide();
    commande2_->setEnabled(true);
    commande1_->setDefault(true);
    // The first-name field leaves the button as it was: off when coming down from the group field,
    // on when going back up from the last name.
    if (champ == groupe)
        commande1_->setEnabled(false);
    else if (champ == nom)
        commande1_->setEnabled(true);
}

bool Feuille1::eventFilter(QObject* objet, QEvent* evenement)
{
    for (int champ : {groupe, prenom, nom}) {
        if (objet != eleve_[champ])
            continue;
        // The focus event is observed and then left to the field, hence the false returned below.
        // For a key, touchechamp() decides whether the field still receives it.
        if (evenement->type() == QEvent::FocusIn)
            entrerchamp(champ);
        else if (evenement->type() == QEvent::KeyPress)
            return touchechamp(champ, static_cast<QKeyEvent*>(evenement));
        return false;
    }
    if (objet == texte1_) {
        if (evenement->type() == QEvent::FocusIn)
            entrertexte1();
        else if (evenement->type() == QEvent::KeyPress)
            return touchetexte1(static_cast<QKeyEvent*>(evenement));
        return false;
    }
    // O and N stand for "oui" and "non". The text is put in upper case first, so both cases of the
    // letter work; other keys go on to the button.
    if ((objet == commande5_[0] || objet == commande5_[1]) && evenement->type() == QEvent::KeyPress) {
        const QString texte = static_cast<QKeyEvent*>(evenement)->text().toUpper();
        if (texte == "O" || texte == "N") {
            repondre(texte == "O");
            return true;
        }
    }
    return false;
}

// Returns true when the key has been dealt with here, false to let the field treat it. Enter and
// Down check the field before moving on, while Up goes back without a check so that an incomplete
// field does not hold the learner.
bool Feuille1::touchechamp(int champ, QKeyEvent* touche)
{
    if (entree(touche) || touche->key() == Qt::Key_Down) {
        if (!verifierchamp(champ))
            return true;
        if (champ < nom) {
            focaliser(champ + 1);
        } else {
            commande1_->setDefault(true);
            commande1_->setFocus();
        }
        return true;
    }
    if (touche->key() == Qt::Key_Up) {
        if (champ > groupe) {
            focaliser(champ - 1);
        }
        return true;
    }
    // Pasting by keyboard is swallowed, so that text enters the field one typed character at a
    // time.
    if (touche->matches(QKeySequence::Paste))
        return true;
    const QString texte = touche->text();
    // Keys without text, such as Left, Right or Home, are left to the field, which moves its
    // cursor.
    if (texte.isEmpty())
        return false;
    etiquette4_->hide();
    if (champ == nom)
        commande1_->setEnabled(true);
    // Backspace and the like carry a control character as text: the field must receive them to be
    // able to erase.
    if (!texte[0].isPrint())
        return false;
    QLineEdit* boite = eleve_[champ];
    for (QChar c : texte) {
        // Refused characters come back null and are dropped silently. The cursor position is read
        // again for each one, because an insertion moves it.
        const QChar garde = champ == groupe ? (chiffre(c) ? c : QChar()) : lettrenom(c, boite->cursorPosition() == 0);
        if (!garde.isNull())
            boite->insert(garde);
    }
    // True even when nothing was inserted: otherwise the field would treat the key as well and an
    // accepted letter would appear twice.
    return true;
}

// The group must be readable by numerogroupe(), and a name needs two characters once trimmed, so
// "A" followed by spaces is refused. On failure the hint is shown and the focus goes back to the
// field at fault.
bool Feuille1::verifierchamp(int champ)
{
    static const char* const manques[3] = {"le numéro de ton groupe.", "ton prénom.", "ton nom."};
    const bool rempli = champ == groupe ? numerogroupe(texteeleve(groupe)).has_value()
                                        : eleve_[champ]->text().trimmed().size() >= 2;
    if (rempli)
        return true;
    // montrerindice() expects Windows-1252, so the UTF-8 literal is converted before it is joined
    // to the rest.
    montrerindice(cp1252(u8"Écris ") + verscp1252(u(manques[champ])));
    focaliser(champ);
    return false;
}

// Measures the widest line and centres the label on the hint column. At scale 1, a text 187 pixels
// wide gives a width of 200 and a left edge at 513 - 100 = 413.
void Feuille1::montrerindice(const std::string& texte)
{
    const QFontMetrics mesure(etiquette4_->font());
    int largeur = 0;
    for (const QString& ligne : versqstring(texte).split("\r\n"))
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
    largeur += echelonner(margeindice);
    montrerindice(texte, echelonner(colonneindices) - largeur / 2, largeur);
}

void Feuille1::montrerindice(const std::string& texte, int gauche, int largeur)
{
    const std::string& fl = programme_.g.finligne;
    // The line ends added around the text leave an empty line above and below it.
    const QString encadre = versqstring(fl + texte + fl);
    etiquette4_->setText(encadre);
    // The height follows the number of CR LF pairs: a hint of one line has two of them once
    // framed, so room is made for three lines. `finligne` has to be that pair for the count to be
    // right.
    const int lignes = static_cast<int>(encadre.count("\r\n")) + 1;
    const int hauteur = lignes * QFontMetrics(etiquette4_->font()).lineSpacing() + echelonner(6);
    etiquette4_->setGeometry(gauche, echelonner(hautindices), largeur, hauteur);
    etiquette4_->show();
    etiquette4_->raise();
}

// Takes the learner back to the group field without erasing what was typed, so that a single
// mistake can be corrected.
void Feuille1::corriger()
{
    commande1_->setEnabled(false);
    focaliser(groupe);
}

void Feuille1::valider()
{
    // All the fields are checked again because a click on OK does not pass through the checks made
    // by Enter and Down. The loop stops at the first field at fault, which has then received the
    // hint and the focus.
    for (int champ : {groupe, prenom, nom})
        if (!verifierchamp(champ))
            return;
    Module11& g = programme_.g;
    if (g.dossiereleves.empty()) {
        // Without a learners' folder the learner's file would land in the program folder:
        // the parameters of the first use come first.
        g.modegestion = -99;
        programme_.ouvrirecran(ecrans::parametre);
        programme_.fenetre().fermerecran(ecrans::identification);
        return;
    }
    // The choice made on this screen outlives the initialisation.
    const int choix = g.choixmotslivres;
    // The reset comes before the names, the folder and the file are stored, so that they are set
    // on fresh globals and not on those of the previous learner.
    reinitialiser(g);
    programme_.initialiser();
    g.choixmotslivres = choix;
    programme_.fenetre().activerbilan(false);

    g.prenomeleve = texteeleve(prenom);
    g.nomeleve = texteeleve(nom);
    groupe_ = texteeleve(groupe);
    // numerogroupe() has a value here, because verifierchamp() tested the same text above. Without
    // that check, dereferencing an empty result would be undefined behaviour.
    const std::string dossier = *dossierdugroupe(g.dossiereleves, *numerogroupe(groupe_));
    // The folder is created only where learners may enrol themselves; otherwise an unknown group
    // leaves nothing on the disk.
    if (g.inscriptionimmediate && !creerdossiergroupe(dossier))
        return;
    g.dossiergroupe = dossier;
    // The names and the group folder are stored before this call because nomfiche() receives
    // nothing but the globals. The lock comes next, and the file is read only after verrouiller()
    // has accepted.
    nomfiche(g);
    if (!verrouiller())
        return;
    lirefiche(g, g.fichiereleve, false);

    // 0 means the learner was read, 2 that the file is damaged; other codes lead to the unknown
    // learner frame.
    if (g.codeerreur == 0) {
        titre();
        g.enregistrer = -1;
        // Lessons need both a sequence and the words choice. A learner whose sequence is 0, or who
        // chose the books, goes to the questionnaire.
        if (g.numsequence != 0 && g.choixmotslivres == 0)
            commencerlecons();
        else
            ouvrirquestionnaire();
        return;
    }
    // The correction button stays off while the red frame asks its question; entrerchamp() turns
    // it on again as soon as a field is entered.
    commande2_->setEnabled(false);
    if (g.codeerreur == 2) {
        boitemessage(u("Le fichier de cet utilisateur est abîmé."), versqstring(g.titremessage),
                     Icone::avertissement);
        focaliser(groupe);
        return;
    }
    inconnu();
}

bool Feuille1::verrouiller()
{
    Module11& g = programme_.g;
    // The lock held so far is released before the new one is requested: otherwise a second try on
    // the same card could meet this program's own lock.
    g.verroueleve.reset();
    auto verrou = std::make_shared<Verrou>(verrouillereleve(g.fichiereleve, g.reessaiverrou));
    // The learner is sent back only when the lock is neither held nor impossible. Where locking is
    // impossible, the work goes on without it.
    if (!verrou->tenu() && !verrou->impossible()) {
        focaliser(groupe);
        return false;
    }
    // The lock is kept in the globals so that it outlives this screen while the learner works; the
    // constructor releases it when the identification screen is built again.
    g.verroueleve = std::move(verrou);
    return true;
}

bool Feuille1::creerdossiergroupe(const std::string& dossier)
{
    const Module11& g = programme_.g;
    // Tries again for as long as the user asks for it. Any other answer gives up and returns
    // false, and valider() then stops before it touches the learner's file.
    while (!fichiers::creerdossier(dossier)) {
        if (boitemessage(u("Impossible d'écrire sur le disque."), versqstring(g.titremessage), Icone::avertissement,
                         Boutons::reessayerannuler)
            != Reponse::reessayer) {
            focaliser(groupe);
            return false;
        }
    }
    return true;
}

// The same frame has two forms. With immediate enrolment it asks a yes or no question; without it,
// the second button is hidden and the first becomes "Continuer".
void Feuille1::inconnu()
{
    const Module11& g = programme_.g;
    const bool inscription = g.inscriptionimmediate != 0;
    const std::string question =
        inscription ? "Est-ce une NOUVELLE inscription?" : cp1252(u8"Vérifie la fiche d'identification.");
    etiquette3_->setText(versqstring("Dans le groupe " + groupe_ + ",  personne ne s'appelle " + g.prenomeleve + " "
                                     + g.nomeleve + "." + g.finligne + g.finligne + question));
    cadre2_->setTitle(inscription ? u("Nouvelle inscription ?") : u("Utilisateur inconnu"));
    commande5_[1]->setVisible(inscription);
    commande5_[0]->setText(inscription ? u("&Oui") : u("&Continuer"));
    // A lone button is centred in the frame: 113 + 100 + 113 makes its 326 design pixels. The
    // values are scaled here because charger() has already scaled the rest.
    commande5_[0]->setGeometry(echelonner(inscription ? 40 : 113), echelonner(128), echelonner(100), echelonner(36));
    cadre2_->show();
    cadre2_->raise();
    for (QPushButton* b : commande5_)
        b->setEnabled(true);
    // The enrolment buttons are turned off while the question is open; entrertexte1() turns them
    // on when their own frame appears.
    for (QPushButton* b : commande4_)
        b->setEnabled(false);
    commande5_[0]->setFocus();
}

void Feuille1::repondre(bool oui)
{
    // Once answered, the frame is hidden, and an answer that still arrives is ignored.
    if (!cadre2_->isVisible())
        return;
    cadre2_->hide();
    for (QPushButton* b : commande5_)
        b->setEnabled(false);
    // "Continuer" also arrives here as a yes. Without immediate enrolment it must lead to the
    // correction hint, hence the second condition.
    if (oui && programme_.g.inscriptionimmediate) {
        // The enrolment frame opens at the timer's tick, after the handling of this click or key
        // has ended.
        minuterie1_->setactif(true);
        return;
    }
    const std::string& fl = programme_.g.finligne;
    // This hint takes a fixed place, 408 and 219 design pixels for its left edge and width,
    // instead of being centred on its text.
    montrerindice(cp1252(u8"Corrige le numéro du groupe") + fl + "ou l'orthographe de ton nom.", echelonner(408),
                  echelonner(219));
    focaliser(groupe);
}

void Feuille1::montrerinscription()
{
    // Turned off first so that the timer does not come back and clear the number being typed.
    minuterie1_->setactif(false);
    texte1_->clear();
    cadre1_->show();
    cadre1_->raise();
    // The buttons are prepared directly, without waiting for the focus event of the number field.
    entrertexte1();
    texte1_->setFocus();
}

void Feuille1::entrertexte1()
{
    for (QPushButton* b : commande4_)
        b->setEnabled(true);
    commande4_[0]->setDefault(true);
}

bool Feuille1::touchetexte1(QKeyEvent* touche)
{
    if (entree(touche)) {
        // The click goes through the button so that Enter and the mouse share one path; a button
        // that is off makes Enter do nothing.
        if (commande4_[0]->isEnabled())
            commande4_[0]->click();
        return true;
    }
    if (touche->matches(QKeySequence::Paste))
        return true;
    const QString texte = touche->text();
    if (texte.isEmpty() || !texte[0].isPrint())
        return false;
    // A digit returns false and is typed by the field itself, unlike in the card's fields, where
    // the screen inserts the characters. Other printable text is swallowed.
    return !std::all_of(texte.begin(), texte.end(), chiffre);
}

void Feuille1::inscrire()
{
    Module11& g = programme_.g;
    bool nombre = false;
    const int n = texte1_->text().toInt(&nombre);
    // An empty field fails the conversion and ends here too. The frame stays open with the focus
    // on the number, and nothing has been stored yet.
    if (!nombre || n < 0 || n > 40) {
        montrerindice(cp1252(u8"Écris un numéro entre 0 et 32."));
        texte1_->setFocus();
        return;
    }

    // Comes before the test below, which relies on the lesson list for sequence n.
    nouvelinscrit(g, n, g.motsrestentdefaut, g.quillesdefaut);

    // A list shorter than 2 tells that the sequence does not exist. Sequence 0 is exempt, because
    // it leads to the questionnaire and needs no lessons. After the message the frame is still
    // open for another number.
    if (g.listelecons.size() < 2 && n != 0) {
        boitemessage(versqstring(cp1252(u8"La séquence ") + std::to_string(n) + " n'existe pas."),
                     versqstring(g.titremessage), Icone::avertissement);
        texte1_->setFocus();
        return;
    }
    cadre1_->hide();
    // Set once the number is accepted and before the file is written: a value other than 0 marks
    // an identified learner whose results are kept, as retenirvitesse() tests it.
    g.enregistrer = -1;
    programme_.enregistrereleve();
    if (n != 0 && g.choixmotslivres == 0) {
        commencerlecons();
        return;
    }
    // Sequence 0 has no lesson to play, so the choice becomes books even if the learner had picked
    // words.
    g.choixmotslivres = 1;
    ouvrirquestionnaire();
}

// Leaves before anything is written, so the learner stays unknown; the card keeps its text and can
// be corrected or submitted again.
void Feuille1::annulerinscription()
{
    cadre1_->hide();
    focaliser(groupe);
}

// The runner closes this screen, and brings a new one back when there is nothing to play.
void Feuille1::commencerlecons()
{
    MDI1& fenetre = programme_.fenetre();
    fenetre.activergestionnaire(false);
    fenetre.activerguide(false);
    fenetre.activerlecons(false);
    // Comes last, since the runner closes this screen: the menus are set beforehand and no member
    // is used afterwards.
    leconsuivante(programme_);
}

void Feuille1::ouvrirquestionnaire()
{
    if (!programme_.possede(ecrans::questionnaire)) {
        // Nothing would open: the learner stays on his card and is told why.
        boitemessage(u("Les questionnaires sur les livres ne sont pas encore disponibles."),
                     versqstring(programme_.g.titremessage), Icone::information);
        focaliser(groupe);
        return;
    }
    // The next screen is opened before this one is closed, the same order as in valider(), and
    // nothing follows the closing.
    programme_.ouvrirecran(ecrans::questionnaire);
    programme_.fenetre().fermerecran(ecrans::identification);
}

void Feuille1::ouvrirchoixlecons(int activite)
{
    // The pictures are put away before the lessons of the activity are opened; choisir() is what
    // shows them again.
    for (BoiteImage* image : activites_)
        image->hide();
    ouvrirlecons(programme_, activite);
}

void Feuille1::mousePressEvent(QMouseEvent*) { fermerbilan(programme_); }

// Qt sends a double-click event in place of the second press, so both handlers are needed for each
// click on the background to close the report.
void Feuille1::mouseDoubleClickEvent(QMouseEvent*) { fermerbilan(programme_); }

}
