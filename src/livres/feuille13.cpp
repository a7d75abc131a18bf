// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille13.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "livres/banqueindex.h"
#include "livres/casse.h"
#include "livres/reduction.h"
#include "platform/cp1252.h"
#include "platform/filtresaisie.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"
#include "platform/texte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace norva {
namespace {

// Builds the search and list part of the manager screen and drives it. Control runs from charger
// to ecranrecherche, then through choisircritere, rechercher and montrerliste, and actionliste
// starts whatever is done with the chosen books. rechercher fills trouves_ and the visible list in
// the same order, so a row number is an index into both. While extraction_ is set, Enter in a
// search box, commande3_ and the last action button change meaning, which is why retourliste
// clears it. Controls are built once in 640 by 480 coordinates; later moves go through placer,
// which applies the screen's scale.
QString u(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

QFont policeecran(double points, bool gras = true) { return police("MS Sans Serif", points, gras); }

// Bounds are letters and digits that the bank's code page holds, in capitals when asked.
QChar lettreouchiffre(QChar c, bool majuscules)
{
    // A character that Windows-1252 lacks does not survive the trip to bytes and back, so the
    // comparison catches it. A Greek letter, for instance, is a letter for Qt but returns changed,
    // and gives the null QChar that stands for a refusal.
    if (!c.isLetterOrNumber() || versqstring(verscp1252(QString(c))) != QString(c))
        return {};
    return majuscules ? versqstring(enmajuscules(verscp1252(QString(c))))[0] : c;
}

// The position here is the radio button's number, which choisircritere stores as the criterion.
// Moving a line without renumbering the criteria would put a caption on another search.
const char8_t* const legendescriteres[] = {
    u8"de leur TITRE",
    u8"de leur CODE",
    u8"d'un ou plusieurs MOTS du titre",
    u8"de caractères du CODE",
    u8"de leur niveau scolaire",
    u8"de leur nombre de lecteurs",
    u8"de l'appréciation des lecteurs",
    u8"qui n'ont pas de titres",
    u8"qui n'ont pas de niveau scolaire",
    u8"qui n'ont pas été lus",
};

}

// The three construction methods come first because the closing loop finds the buttons through the
// widget tree: a button created after it would keep the default font size. The controls built here
// hold their unscaled places until charger calls mettreaechelle.
Feuille13::Feuille13(Programme& programme, QWidget* zone) : QWidget(zone), programme_(programme)
{
    setObjectName(ecrans::gestionlivres.qnom());
    setGeometry(0, 0, 640, 480);
    setFont(policeecran(9));
    construirerecherche();
    construireliste();
    construireediteur();

    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName("Etiquette2");
    etiquette2_->setFont(policeecran(10));
    etiquette2_->setStyleSheet("color: white;");
    etiquette2_->setWordWrap(true);
    etiquette3_ = new QLabel(this);
    etiquette3_->setObjectName("Etiquette3");
    etiquette3_->setFont(policeecran(9));
    etiquette3_->setWordWrap(true);
    etiquette3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    image1_ = new QLabel(this);
    image1_->setObjectName("Image1");
    image1_->setFont(policeecran(18));
    image1_->setStyleSheet("background-color: #000080; color: red;");
    image1_->setAlignment(Qt::AlignCenter);
    image1_->hide();
    // Each button names its font, so that it grows with the screen like the labels beside it.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->testAttribute(Qt::WA_SetFont))
            b->setFont(policeecran(9));
}

// The three frames start hidden, and a criterion decides which of them appear. Boxes 0 and 1 sit
// in frame 1 as bounds, box 2 sits alone in frame 2, and the frame's visibility therefore decides
// whether a box counts as visible in rechercher and eventFilter.
void Feuille13::construirerecherche()
{
    auto cadre = [this](int i, const char8_t* titre, QRect place) {
        cadre1_[static_cast<std::size_t>(i)] = new QGroupBox(u(titre), this);
        cadre1_[static_cast<std::size_t>(i)]->setObjectName(QString("Cadre1(%1)").arg(i));
        cadre1_[static_cast<std::size_t>(i)]->setGeometry(place);
        cadre1_[static_cast<std::size_t>(i)]->setFont(policeecran(9));
        cadre1_[static_cast<std::size_t>(i)]->setStyleSheet("QGroupBox { color: white; }");
        cadre1_[static_cast<std::size_t>(i)]->hide();
        return cadre1_[static_cast<std::size_t>(i)];
    };
    auto etiquette = [](QWidget* parent, const QString& nom, QRect place) {
        auto* e = new QLabel(parent);
        e->setObjectName(nom);
        e->setGeometry(place);
        e->setFont(policeecran(8));
        e->setStyleSheet("color: white;");
        e->setWordWrap(true);
        return e;
    };

    QGroupBox* criteres = cadre(0, u8"Critère de sélection des livres", {16, 60, 280, 320});
    etiquette5_[0] = etiquette(criteres, "Etiquette5(0)", {10, 20, 260, 20});
    etiquette5_[0]->setText(u(u8"La liste présentera les livres triés à partir ..."));
    etiquette5_[1] = etiquette(criteres, "Etiquette5(1)", {10, 210, 260, 20});
    etiquette5_[1]->setText(u(u8"La liste présentera les codes des livres ..."));
    criteres_ = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        // Number 10 has no button, so option1_[10] stays null and a loop over the array must allow
        // for it. Number 11 is a hidden button without caption, kept in the same exclusive group.
        if (i == 10)
            continue;
        auto* o = new QRadioButton(i < 10 ? u(legendescriteres[i]) : QString(), criteres);
        o->setObjectName(QString("option1(%1)").arg(i));
        o->setFont(policeecran(8));
        o->setStyleSheet("color: white;");
        // Two blocks, each under its own heading, with 23 units between lines: button 6 lands at
        // 44 + 138 = 182, and button 7 starts the second block at 234, below the heading placed at
        // 210.
        o->setGeometry(i < 7 ? QRect(20, 44 + 23 * i, 250, 20) : QRect(20, 234 + 23 * (i - 7), 250, 20));
        o->setVisible(i != 11);
        criteres_->addButton(o, i);
        option1_[static_cast<std::size_t>(i)] = o;
        if (i != 11)
            connect(o, &QRadioButton::clicked, this, [this, i] { choisircritere(i); });
    }

    QGroupBox* balises = cadre(1, u8"Balises de la sélection", {310, 115, 310, 110});
    etiquette1_[0] = etiquette(balises, "Etiquette1(0)", {10, 20, 290, 34});
    etiquette1_[1] = etiquette(balises, "Etiquette1(1)", {10, 66, 60, 20});
    etiquette1_[2] = etiquette(balises, "Etiquette1(2)", {160, 66, 40, 20});
    QGroupBox* termes = cadre(2, u8"Termes cherchés", {310, 115, 310, 100});
    etiquette1_[5] = etiquette(termes, "Etiquette1(5)", {10, 20, 290, 34});
    for (int i = 0; i < 3; ++i) {
        auto* boite = new QLineEdit(i < 2 ? balises : termes);
        boite->setObjectName(QString("Texte1(%1)").arg(i));
        boite->setFont(policeecran(10, false));
        boite->installEventFilter(this);
        texte1_[static_cast<std::size_t>(i)] = boite;
    }
    texte1_[0]->setGeometry(70, 62, 80, 26);
    texte1_[1]->setGeometry(200, 62, 80, 26);
    texte1_[2]->setGeometry(10, 62, 150, 26);
    // The rule of each box follows the criterion, whatever way the text arrives.
    for (int i = 0; i < 3; ++i)
        filtrersaisie(texte1_[static_cast<std::size_t>(i)], [this, i](QChar c, int position) {
            if (prendnombre(i))
                return chiffreseul(c, position);
            return i == 2 ? c : lettreouchiffre(c, recherche_.critere == parcode);
        });

    commande3_ = new QPushButton(u(u8"Commencer la recherche"), this);
    commande3_->setObjectName("Commande3");
    commande3_->setGeometry(370, 320, 200, 32);
    commande3_->hide();
    connect(commande3_, &QPushButton::clicked, this, &Feuille13::commencer);

    const char8_t* formats[] = {u8"Sous le format Norva-livres  (ROVIVIZA.*)", u8"Sous le format du logiciel Paginote (*.TXT)"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(u(formats[i]), this);
        b->setObjectName(QString("Commande5(%1)").arg(i));
        b->setGeometry(160, 290 + 40 * i, 320, 32);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { choisirformat(i); });
        commande5_[static_cast<std::size_t>(i)] = b;
    }
}

// List and buttons are created hidden; montrerliste and cacherliste show and hide them together,
// apart from the last action button, which stays available on the other views.
void Feuille13::construireliste()
{
    liste1_ = new QListWidget(this);
    liste1_->setObjectName("Liste1");
    liste1_->setGeometry(8, 28, 352, 332);
    liste1_->setFont(police("Courier New", 9));
    // In this mode a click toggles one row and leaves the others as they are, so a choice can be
    // built up without holding a key.
    liste1_->setSelectionMode(QAbstractItemView::MultiSelection);
    liste1_->hide();

    const char8_t* selections[] = {u8"Choisir les 100 premiers", u8"Choisir les 100 derniers", u8"Choisir tous les livres",
                                   u8"Annuler la sélection"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(u(selections[i]), this);
        b->setObjectName(QString("Commande2(%1)").arg(i));
        b->setGeometry(i % 2 == 0 ? 8 : 187, i < 2 ? 368 : 400, 173, 28);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { selectionner(i); });
        commande2_[static_cast<std::size_t>(i)] = b;
    }
    const char8_t* actions[] = {u8"Lire les questionnaires choisis",     u8"Modifier les questionnaires choisis",
                                u8"Détruire les questionnaires choisis", u8"Imprimer les titres choisis",
                                u8"Imprimer les questionnaires choisis", u8"Extraire les questionnaires choisis",
                                u8"Effectuer une nouvelle recherche   ",  u8"Quitter sans enregistrer"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(u(actions[i]), this);
        b->setObjectName(QString("Commande1(%1)").arg(i));
        // The last button falls at 112 + 40 * 7 = 392, the same place charger and montrerliste
        // give it again after the editor has moved it.
        b->setGeometry(368, 112 + 40 * i, 256, 32);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { actionliste(i); });
        commande1_[static_cast<std::size_t>(i)] = b;
    }
}

// Scaling comes before the calls to placer, since those already multiply by the scale and would
// otherwise be scaled twice. The yearly reduction runs before chargerindex, so the titles are
// loaded once that step is over.
void Feuille13::charger()
{
    Module11& g = programme_.g;
    g.formeactive = ecrans::gestionlivres.code();
    mettreaechelle(this, g.echelle);
    peindrefond(this, fond);
    placerecran(this);
    extraction_ = false;
    // -1 means that no questionnaire is open, and in numreserve_ that creation has not taken a
    // number. A value left from an earlier visit would make validercode reuse that number.
    g.numquestionnaire = -1;
    numreserve_ = -1;

    MDI1& fenetre = programme_.fenetre();
    fenetre.activermenus(false);
    fenetre.activerquitte(false);
    fenetre.definirtitre("NORVA-LIVRES");
    show();

    reductionannuelle();
    // Deleting requires access level 2 or more; below that the button is still shown with the
    // list, but disabled.
    commande1_[2]->setEnabled(g.niveauacces >= 2);

    placer(etiquette2_, 215, 180, 300, 24);
    etiquette2_->setText("LECTURE DES TITRES");
    etiquette2_->show();
    // Loading keeps the event loop busy, so a normal update would be painted only afterwards.
    // repaint draws the notice at once.
    etiquette2_->repaint();
    chargerindex(g);
    fenetre.definirtitre(versqstring(textebanque(g)));
    etiquette2_->clear();
    placer(commande1_[7], 368, 392, 256, 32);
    commande1_[7]->show();

    if (g.modegestion == 1)
        ouvrircreation();
    else
        ecranrecherche();
}

// The answer decides whether the year is recorded. Cancel returns before noterannee, so the stored
// year is unchanged and the question can come back at a later opening; yes reduces the counts and
// then records the year; no records it without touching them.
void Feuille13::reductionannuelle()
{
    Module11& g = programme_.g;
    const QDate aujourdhui = Ordonnanceur::instance().aujourdhui();
    const Reduction due = reductiondue(g.anneemiseajour, aujourdhui.year(), aujourdhui.month());
    if (due == Reduction::aucune)
        return;
    if (due == Reduction::demander) {
        const std::string& fl = g.finligne;
        const std::string question =
            cp1252(u8"La popularité d'un livre peut beaucoup varier dans le temps.  Pour que les titres très recherchés il "
                   u8"y a quelques années ne figurent pas toujours comme des livres populaires, il est conseillé de "
                   u8"réduire le nombre de lecteurs de 50 % à chaque année.")
            + fl + fl
            + cp1252(u8"La période choisie pour cette mise à jour est la première utilisation du gestionnaire après le "
                     u8"premier juillet.")
            + fl + fl
            + cp1252(u8"Voulez-vous modifier le nombre de lecteurs de chaque livre en tenant compte de ce critère?") + fl
            + fl + cp1252(u8"Si vous désirez effectuer cette mise à jour plus tard, appuyer sur « ANNULER ».");
        const Reponse reponse =
            boitemessage(versqstring(question), versqstring(g.titremessage), Icone::question, Boutons::ouinonannuler);
        if (reponse == Reponse::annuler)
            return;
        if (reponse == Reponse::oui) {
            placer(etiquette2_, 215, 180, 300, 24);
            etiquette2_->show();
            // reduireindex calls this during its work, and the immediate repaint makes the count
            // move while the event loop is blocked.
            reduireindex(g, [this](int visites) {
                etiquette2_->setText(QString(" %1 titres mis à jour").arg(visites));
                etiquette2_->repaint();
            });
            etiquette2_->clear();
        }
    }
    // Also reached when a reduction state other than aucune or demander is returned: the year is
    // then recorded without a question.
    noterannee(g, aujourdhui.year());
}

void Feuille13::ecranrecherche()
{
    placer(etiquette2_, 16, 18, 624, 40);
    etiquette2_->setText(u(u8"Le logiciel peut afficher jusqu'à 1000 titres à la fois.") + "\r\n"
                         + u(u8"Pointer votre critère de sélection."));
    etiquette2_->show();
    etiquette3_->clear();
    cadre1_[0]->show();
    cadre1_[1]->hide();
    cadre1_[2]->hide();
    commande3_->hide();
    // The group is exclusive, so checking the hidden button is what clears the visible choice.
    // Unchecking the selected one directly would be refused by the group.
    option1_[11]->setChecked(true);
    option1_[11]->setFocus();
}

// Restores the boxes, captions and places to a common state, then adjusts them for the criterion.
// The reset matters because the numeric criteria shorten, move or hide controls that the next
// choice needs as they were.
void Feuille13::choisircritere(int i)
{
    // Set before any text is written: the input filter and prendnombre read it, and would
    // otherwise apply the previous criterion's rule to the starting values.
    recherche_.critere = i;
    cadre1_[1]->hide();
    cadre1_[2]->hide();
    cadre1_[1]->setTitle(u(u8"Balise de la sélection"));
    cadre1_[2]->setTitle(u(u8"Termes cherchés"));
    for (QLineEdit* boite : texte1_) {
        boite->show();
        boite->clear();
    }
    // The default bounds cover the range from 0 to Z, so a teacher who wants no limits can start
    // at once. Box 1 keeps its Z even under the criteria that hide it.
    texte1_[0]->setText("0");
    texte1_[1]->setText("Z");
    placer(etiquette1_[1], 10, 66, 60, 20);
    placer(texte1_[0], 70, 62, 80, 26);
    placer(texte1_[2], 10, 62, 150, 26);
    etiquette1_[1]->setText(u(u8"Début :"));
    etiquette1_[2]->setText(u(u8"Fin :"));
    texte1_[0]->setMaxLength(8);
    texte1_[1]->setMaxLength(8);

    switch (i) {
    case motstitre:
    case caracterescode:
        etiquette1_[5]->setText(u(u8"Écrire la suite de caractères à trouver.") + "\r\n" + u(u8"(Maximum : 15)"));
        texte1_[2]->setMaxLength(15);
        placer(cadre1_[2], 310, 115, 310, 100);
        cadre1_[2]->show();
        // First and last box that rechercher checks, both included: {2, 2} asks for the search
        // text alone, {0, 2} for the numeric criteria's boxes and {0, 1} for the two bounds.
        boitesrequises_ = {2, 2};
        texte1_[2]->setFocus();
        break;
    case parniveau:
    case parlecteurs:
    case parappreciation:
        cadre1_[2]->setTitle("Niveau scolaire");
        placer(cadre1_[2], 310, 60, 310, 100);
        etiquette1_[5]->setText(u(u8"Écrire le niveau scolaire des livres à chercher. (0 à 12)"));
        texte1_[2]->setMaxLength(2);
        placer(texte1_[2], 10, 62, 40, 26);
        cadre1_[2]->show();
        placer(cadre1_[1], 310, 175, 310, 110);
        cadre1_[1]->show();
        boitesrequises_ = {0, 2};
        if (i == parniveau) {
            etiquette1_[0]->setText(u(u8"Écrire le premier caractère du premier et du dernier titre de la liste."));
            texte1_[0]->setMaxLength(1);
            texte1_[1]->setMaxLength(1);
        } else {
            etiquette1_[0]->setText(
                i == parlecteurs ? u(u8"Écrire le nombre minimum de lecteurs qui auront lu les livres de cette liste.")
                                 : u(u8"La cote d'appréciation des livres de cette liste. (Un nombre entre 0 et 8)"));
            etiquette1_[1]->setText(i == parlecteurs ? u(u8"Plus de                              lecteurs")
                                                     : u(u8"Plus grande que"));
            // The label is widened to 290 units because its text has a gap in the middle for
            // readers, and box 0 is laid over it at 70. For the appreciation the words are longer
            // and come first, so the box starts at 120.
            placer(etiquette1_[1], 10, 66, 290, 20);
            placer(texte1_[0], i == parlecteurs ? 70 : 120, 62, 60, 26);
            texte1_[0]->clear();
            texte1_[0]->setMaxLength(i == parlecteurs ? 5 : 1);
            // Hiding box 1 also takes it out of the required range, since rechercher skips
            // invisible boxes; Enter passes over it for the same reason.
            texte1_[1]->hide();
            etiquette1_[2]->clear();
        }
        texte1_[2]->setFocus();
        break;
    // The remaining criteria use the two bounds. They limit titles for partitre and codes for the
    // others, including the searches for books with missing data.
    default:
        etiquette1_[0]->setText(u(u8"Écrire les premiers caractères du premier et du dernier")
                                + (i == partitre ? u(u8" titres de la liste.") : u(u8" codes de la liste.")));
        placer(cadre1_[1], 310, 115, 310, 110);
        cadre1_[1]->show();
        boitesrequises_ = {0, 1};
        texte1_[0]->setFocus();
    }
    placer(etiquette3_, 310, 290, 310, 24);
    etiquette3_->setStyleSheet("color: black;");
    etiquette3_->setText(u(u8"Après chaque donnée, appuie sur la touche « ENTER »."));
    etiquette3_->show();
    placer(commande3_, 370, 330, 200, 32);
    commande3_->setText(u(u8"Commencer la recherche"));
    commande3_->show();
}

void Feuille13::commencer()
{
    if (extraction_)
        extraire();
    else
        rechercher();
}

// Box 0 is a number for readers and appreciation, but a first letter of a title under parniveau,
// where box 2 alone is numeric. Extraction switches the rule off, because the last criterion is
// still stored and could otherwise restrict what is typed then.
bool Feuille13::prendnombre(int boite) const
{
    const int c = recherche_.critere;
    if (extraction_)
        return false;
    return boite == 2 ? c == parniveau || c == parlecteurs || c == parappreciation
                      : boite == 0 && (c == parlecteurs || c == parappreciation);
}

// The required boxes are checked while their frames are still shown, because the test relies on
// isVisible; hiding the frames first would let empty boxes through. The first one left blank, or
// holding just spaces, gets the focus and stops the search.
void Feuille13::rechercher()
{
    const Module11& g = programme_.g;
    for (int i = boitesrequises_[0]; i <= boitesrequises_[1]; ++i) {
        QLineEdit* boite = texte1_[static_cast<std::size_t>(i)];
        if (boite->isVisible() && boite->text().trimmed().isEmpty()) {
            message(cp1252(u8"Compléter toutes les informations demandées."));
            boite->setFocus();
            return;
        }
    }
    etiquette3_->clear();
    commande3_->hide();
    for (QGroupBox* c : cadre1_)
        c->hide();
    placer(etiquette2_, 215, 180, 300, 24);
    etiquette2_->setText(u(u8"EXÉCUTION DE LA RECHERCHE"));
    etiquette2_->repaint();

    // The typed texts remain readable after their frames are hidden. The criterion is passed in
    // from the old value and comes back inside the new one, so the whole request is replaced in
    // one step.
    recherche_ = lirerecherche(recherche_.critere, verscp1252(texte1_[0]->text()), verscp1252(texte1_[1]->text()),
                               verscp1252(texte1_[2]->text()));
    descriptionliste_ = descriptionliste(recherche_);
    // The namespace is needed: inside the class the plain name means this method, which takes no
    // arguments.
    trouves_ = norva::rechercher(g, recherche_);
    liste1_->clear();
    if (trouves_.empty()) {
        message(cp1252(u8"AUCUN TITRE N'A ÉTÉ TROUVÉ."));
        ecranrecherche();
        return;
    }
    // One row per result, in order. The editor turns a row back into a questionnaire number
    // through trouves_, so sorting or filtering the widget alone would open the wrong book.
    for (const Trouve& t : trouves_)
        liste1_->addItem(versqstring(t.entree));
    descriptionliste_ = lignestatut(descriptionliste_, static_cast<int>(trouves_.size()));
    montrerliste();
    liste1_->setFocus();
}

// Restores the list view from either the editor or the extraction panel. Colour, text and places
// are set again because the editor reuses both labels for its hints and moves the last button.
void Feuille13::montrerliste()
{
    placer(etiquette2_, 8, 8, 624, 18);
    etiquette2_->setText(versqstring(descriptionliste_));
    etiquette2_->show();
    placer(etiquette3_, 368, 40, 256, 60);
    etiquette3_->setStyleSheet("color: black;");
    etiquette3_->setText(u(u8"Cliquer sur les titres que vous désirez choisir."));
    etiquette3_->show();
    liste1_->show();
    for (QPushButton* b : commande2_)
        b->show();
    for (int i = 0; i < 7; ++i)
        commande1_[static_cast<std::size_t>(i)]->show();
    placer(commande1_[7], 368, 392, 256, 32);
    commande1_[7]->show();
}

// Hiding the list does not clear its selection, which the editor still walks through with
// rangsuivant. The last action button is left out on purpose of the loop, so a way out remains.
void Feuille13::cacherliste()
{
    liste1_->hide();
    etiquette3_->clear();
    etiquette2_->clear();
    for (QPushButton* b : commande2_)
        b->hide();
    for (int i = 0; i < 7; ++i)
        commande1_[static_cast<std::size_t>(i)]->hide();
}

void Feuille13::selectionner(int i)
{
    for (QPushButton* b : commande2_)
        b->setEnabled(false);
    const int n = liste1_->count();
    // Adds one range to the present selection without clearing it. An empty list gives an end of
    // -1, which is below the start, and nothing is selected.
    auto choisir = [this](int debut, int fin) {
        if (debut > fin)
            return;
        const QItemSelection selection(liste1_->model()->index(debut, 0), liste1_->model()->index(fin, 0));
        liste1_->selectionModel()->select(selection, QItemSelectionModel::Select);
    };
    switch (i) {
    case 0: choisir(0, std::min(n, 100) - 1); break;
    // With 250 rows this selects 150 to 249; with 60 rows the start is held at 0 and the whole
    // list is taken. Between 100 and 200 rows the first and last hundred overlap, and the shared
    // rows simply stay selected.
    case 1: choisir(std::max(n - 100, 0), n - 1); break;
    case 2: choisir(0, n - 1); break;
    default: liste1_->clearSelection();
    }
    for (QPushButton* b : commande2_)
        b->setEnabled(true);
}

// Rows come back in list order, whatever order they were clicked in.
std::vector<int> Feuille13::choisis() const
{
    std::vector<int> rangs;
    for (int r = 0; r < liste1_->count(); ++r)
        if (liste1_->item(r)->isSelected())
            rangs.push_back(r);
    return rangs;
}

void Feuille13::actionliste(int i)
{
    // Actions 0 to 5 work on the chosen books; a new search and leaving do not need a selection.
    if (i <= 5 && choisis().empty()) {
        message(cp1252(u8"Aucun livre n'a été choisi."));
        return;
    }
    switch (i) {
    case 0:
    case 1:
        modification_ = i == 1;
        // Starting before row 0 and going forward makes afficherquestionnaire open the first
        // chosen row. With the rank left from an earlier visit it would open the one after it.
        rangentree_ = -1;
        versavant_ = true;
        afficherquestionnaire();
        break;
    case 2: detruirechoisis(); break;
    case 3: imprimertitres(); break;
    case 4: imprimerquestionnaires(); break;
    case 5: choixformat(); break;
    case 6:
        cacherliste();
        ecranrecherche();
        break;
    default:
        // During extraction this button goes back to the list instead of leaving the screen.
        if (extraction_)
            retourliste();
        else
            quitter();
    }
}

// Common way back from extraction, with or without a report. The wait cursor is removed before the
// message box opens, and the flag is cleared so that Enter, commande3_ and the last button regain
// their usual meaning.
void Feuille13::retourliste(const std::string& texte)
{
    for (QPushButton* b : commande5_)
        b->hide();
    cadre1_[2]->hide();
    etiquette3_->clear();
    finattente();
    commande3_->hide();
    extraction_ = false;
    commande1_[7]->setText(u(u8"Quitter sans enregistrer"));
    if (!texte.empty())
        boitemessage(versqstring(texte), versqstring(programme_.g.titremessage), Icone::information);
    montrerliste();
}

void Feuille13::panneauattente(bool extraction)
{
    if (extraction) {
        placer(image1_, 100, 350, 160, 60);
        image1_->setText(u(u8"J'enregistre."));
    } else {
        placer(image1_, 190, 150, 257, 100);
        image1_->setText(u(u8"Impression en cours"));
    }
    image1_->show();
    image1_->raise();
    image1_->repaint();
    // Override cursors are stacked, so this push needs exactly one restore, made by finattente.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Feuille13::finattente()
{
    // The visible panel is the record that a cursor was pushed. A second call finds it hidden and
    // does nothing, so retourliste can call this without knowing whether a wait was under way.
    if (image1_->isVisible()) {
        image1_->hide();
        QApplication::restoreOverrideCursor();
    }
}

void Feuille13::quitter()
{
    // The next screen is opened before this one is closed, and nothing of this screen is used
    // after the closing call.
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::gestionlivres);
}

void Feuille13::message(const std::string& texte) const
{
    boitemessage(versqstring(texte), versqstring(programme_.g.titremessage), Icone::avertissement);
}

void Feuille13::placer(QWidget* controle, int x, int y, int largeur, int hauteur) const
{
    const double e = programme_.g.echelle;
    // Adding 0.5 before the cut rounds to the nearest pixel for the positive values used here: at
    // a scale of 1.25, 215 gives 268.75 and becomes 269.
    auto p = [e](int v) { return static_cast<int>(v * e + 0.5); };
    controle->setGeometry(p(x), p(y), p(largeur), p(hauteur));
}

// Handles Enter in the search boxes and hands the editor's boxes to filtreediteur. Returning true
// keeps the key from the box; other keys go on to it.
bool Feuille13::eventFilter(QObject* objet, QEvent* evenement)
{
    for (int i = 0; i < 3; ++i) {
        if (objet != texte1_[static_cast<std::size_t>(i)] || evenement->type() != QEvent::KeyPress)
            continue;
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
            return false;
        if (extraction_) {
            extraire();
            return true;
        }
        // Enter in an empty box is swallowed and the focus stays, so the teacher cannot walk past
        // a missing value.
        if (texte1_[static_cast<std::size_t>(i)]->text().isEmpty())
            return true;
        // Looks for the next visible box in a circle. From box 0 with box 1 hidden, the second
        // step reaches box 2; when no other box is visible, the third step comes back to the same
        // one.
        for (int pas = 1; pas <= 3; ++pas) {
            QLineEdit* suivante = texte1_[static_cast<std::size_t>((i + pas) % 3)];
            if (suivante->isVisible()) {
                suivante->setFocus();
                break;
            }
        }
        return true;
    }
    for (int i = 0; i < 12; ++i)
        if (objet == texte2_[static_cast<std::size_t>(i)])
            return filtreediteur(i, evenement);
    return QWidget::eventFilter(objet, evenement);
}

}
