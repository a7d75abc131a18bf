// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/resultat.h"

#include "admin/choixinscriptions.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/programme.h"
#include "learner/fichiereleve.h"
#include "platform/cp1252.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"
#include "platform/surface.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace norva {
namespace {

// Shows one report widget in two modes, told apart by g.modebilan: a learner's coloured grid of
// one activity's lessons, or a teacher's table for each chosen learner, also printable. charger
// lays out the mode, then a single timer tick fills it through tracergrille or afficherbilan. The
// previous and next buttons only change activite_ or pas_ and restart that timer. On the teacher's
// side, lire loads a file into a Module11, tracerbilan turns it into lines and texts, and dessin_
// keeps them for paintEvent. Printing calls tracerbilan again with the printer's measures.
constexpr std::uint32_t fondpasterminee = 0x80FFFF;
constexpr std::uint32_t fondreussie = 0xFFFF00;
constexpr std::uint32_t fondpasreussie = 0x0000FF;
// Size of the pool of lesson labels. tracergrille indexes it with the lesson number less one, so
// the numbers in a grid must stay between 1 and 116.
constexpr int nbetiquettes = 116;

// These ranks index commande1_ and follow the order of the texts and places in construire.
// imprimertous hides ranks 0 to imprimertoutes in one loop, so quitter_ must stay after them to
// remain on the screen.
constexpr int suivante = 0;
constexpr int precedente = 1;
constexpr int autregroupe_ = 2;
constexpr int autreschoix = 3;
constexpr int imprimerci = 4;
constexpr int imprimertoutes = 5;
constexpr int quitter_ = 6;

// Design pixels: the learner's report leaves the bottom of the screen below it visible.
constexpr int hauteureleve = 340;
// The lowest teacher's buttons start at 402 and are 26 high, so they end at 428, inside this
// height.
constexpr int hauteurenseignant = 443;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
// Gives the object name of one element of a group: rank 3 of "Commande1" becomes "Commande1(3)".
QString indice(const char* nom, int i) { return QString("%1(%2)").arg(u(nom)).arg(i); }
QString couleur(std::uint32_t c) { return versqcolor(c).name(); }
int px(int twips) { return pixelsdesign(twips); }

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& place)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setFont(police("Arial", 9, true));
    return label;
}

// The screen's texts: 8 points grown with the screen, 10 for a books-only learner.
QFont policetableau(const Module11& eleve, double echelle)
{
    // afficherbilan measures with this font and paintEvent draws with it. Both must pass the same
    // learner and scale, or the texts would no longer fit the positions held in dessin_.
    return police("MS Sans Serif", (eleve.numsequence == 0 ? 10 : 8) * echelle);
}

}

resultat::resultat(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::resultat.qnom());
    peindrefond(this, programme_.g.couleurfond);
    construire();
    minuterie1_->setintervalle(1);
    connect(minuterie1_, &Minuterie::tic, this, [this] {
        // Stopping the timer first makes it fire once per setactif(true), so a page is filled once
        // for each request.
        minuterie1_->setactif(false);
        if (enseignant())
            afficherbilan();
        else
            tracergrille();
    });
}

bool resultat::enseignant() const { return programme_.g.modebilan == 0; }

// Builds the controls of both modes in design pixels. ouvrireleve or ouvrirenseignant then hides,
// renames or enables them, and charger scales the result.
void resultat::construire()
{
    titre_ = etiquette(this, "Titre", u("Bilan des apprentissages"), QRect(0, 0, 640, 20));
    titre_->setAlignment(Qt::AlignCenter);
    titre_->setStyleSheet("color: white; background: #000080;");

    // Ranks are shared by captions and values: 0 the name, 1 the lessons passed, 2 the lessons
    // finished, 3 the criterion. afficherbilan hides ranks 1 to 3 for a books-only learner, which
    // leaves the name alone.
    const std::array<const char*, 4> libelles = {"Nom :", "Leçons réussies :", "Leçons terminées :",
                                                 "Critère de réussite :"};
    const std::array<QRect, 4> places1 = {QRect(16, 26, 50, 16), QRect(16, 46, 118, 16), QRect(196, 46, 124, 16),
                                          QRect(388, 46, 136, 16)};
    const std::array<QRect, 4> places2 = {QRect(66, 26, 500, 16), QRect(134, 46, 50, 16), QRect(320, 46, 50, 16),
                                          QRect(524, 46, 110, 16)};
    for (int i = 0; i < 4; ++i) {
        etiquette1_[i] = etiquette(this, indice("Etiquette1", i), u(libelles[i]), places1[i]);
        etiquette2_[i] = etiquette(this, indice("Etiquette2", i), QString(), places2[i]);
    }

    const std::array<const char*, 3> legendes = {"Leçon pas encore terminée", "Leçon terminée et réussie",
                                                 "Leçon terminée mais pas réussie"};
    // Same order as the captions above and same constants as tracergrille, so the legend always
    // matches the colours of the grid.
    const std::array<std::uint32_t, 3> fonds = {fondpasterminee, fondreussie, fondpasreussie};
    for (int i = 0; i < 3; ++i) {
        // Left edges fall at 16, 220 and 424; the last box ends at 620, within the 640 of the
        // screen.
        etiquette5_[i] = etiquette(this, indice("Etiquette5", i), u(legendes[i]), QRect(16 + 204 * i, 236, 196, 20));
        etiquette5_[i]->setFont(police("Arial", 9));
        etiquette5_[i]->setAlignment(Qt::AlignCenter);
        etiquette5_[i]->setStyleSheet("background: " + couleur(fonds[i]) + "; border: 1px solid black;");
        etiquette5_[i]->hide();
    }

    // Notice shown by imprimertous while more than two reports are printed; hidden the rest of the
    // time.
    etiquette3_ = etiquette(this, "Etiquette3", QString(), QRect(120, 318, 400, 80));
    etiquette3_->setAlignment(Qt::AlignCenter);
    etiquette3_->setFont(police("Arial", 12, true));
    etiquette3_->setStyleSheet("color: #000080; background: #ffffe0; border: 2px solid #000080;");
    etiquette3_->hide();

    const std::array<const char*, 7> textes = {"Lire l'inscription &suivante   ", "Lire l'inscription &précédente",
                                               "&Choisir un autre groupe      ", "Choisir d'&autres inscriptions",
                                               "&Imprimer le bilan ci-dessus",
                                               "Imprimer &toutes les inscriptions choisies", "&Quitter"};
    // Places follow the rank constants, not the reading order: the next button (rank 0) is on the
    // right and the previous one (rank 1) on the left.
    const std::array<QRect, 7> places = {QRect(325, 312, 305, 26), QRect(10, 312, 305, 26), QRect(325, 372, 305, 26),
                                         QRect(10, 372, 305, 26), QRect(10, 342, 305, 26), QRect(325, 342, 305, 26),
                                         QRect(325, 402, 305, 26)};
    for (int i = 0; i < 7; ++i)
        commande1_[i] = bouton(indice("Commande1", i), u(textes[i]), places[i]);
    commande3_ = bouton("Commande3", u("&Vue d'ensemble du groupe"), QRect(10, 402, 305, 26));
    commande2_ = bouton("Commande2", u("&Continuer"), QRect(px(5600), px(4440), 120, 26));
    commande2_->hide();

    // The two paging buttons serve both modes. The mode is tested at the click, so the same
    // connection moves through learners or through activities.
    connect(commande1_[suivante], &QPushButton::clicked, this, [this] {
        enseignant() ? inscriptionvoisine(1) : activitevoisine(1);
    });
    connect(commande1_[precedente], &QPushButton::clicked, this, [this] {
        enseignant() ? inscriptionvoisine(-1) : activitevoisine(-1);
    });
    connect(commande1_[autregroupe_], &QPushButton::clicked, this, &resultat::autregroupe);
    connect(commande1_[autreschoix], &QPushButton::clicked, this, &resultat::autresinscriptions);
    connect(commande1_[imprimerci], &QPushButton::clicked, this, &resultat::imprimerun);
    connect(commande1_[imprimertoutes], &QPushButton::clicked, this, &resultat::imprimertous);
    connect(commande1_[quitter_], &QPushButton::clicked, this, &resultat::quitter);
    connect(commande3_, &QPushButton::clicked, this, &resultat::vueensemble);
    connect(commande2_, &QPushButton::clicked, this, &resultat::fermer);
}

QPushButton* resultat::bouton(const QString& nom, const QString& texte, const QRect& place)
{
    auto* b = new QPushButton(texte, this);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police("MS Sans Serif", 9, true));
    // Key presses go to the button that has the focus, so every button needs this filter for the
    // screen's keys to work wherever the focus is.
    b->installEventFilter(this);
    return b;
}

// The order matters: the mode's opening still works in design pixels and creates the lesson
// labels, so it has to come before the scaling. The learner's opening appends its labels to
// etiquette4_, so this is meant to run once per widget.
void resultat::charger()
{
    Module11& g = programme_.g;
    setGeometry(0, 0, 640, enseignant() ? hauteurenseignant : hauteureleve);
    if (enseignant())
        ouvrirenseignant();
    else
        ouvrireleve();
    mettreaechelle(this, g.echelle);
    placerecran(this);
    g.bilanouvert = EtatBilan::ouvert;
    show();
    raise();
    // The content is filled by the tick, after the screen has been shown and raised.
    minuterie1_->setactif(true);
}

// ---- Learner's report ----

void resultat::ouvrireleve()
{
    const Module11& g = programme_.g;
    // All seven buttons are hidden, then only the two paging ones are brought back with activity
    // captions; the others belong to the teacher's report.
    for (QPushButton* b : commande1_)
        b->hide();
    commande3_->hide();
    for (QLabel* l : etiquette5_)
        l->show();
    // The labels are created once, hidden and without a place. tracergrille moves, colours and
    // shows the ones an activity needs, and the pool is reused when the activity changes.
    for (int i = 0; i < nbetiquettes; ++i) {
        auto* l = etiquette(this, indice("Etiquette4", i), QString(), QRect(0, 0, 27, 18));
        l->setAlignment(Qt::AlignCenter);
        l->hide();
        etiquette4_.push_back(l);
    }
    // An activity number out of range falls back to activity 0, so that the later look-up with
    // fiche gets a valid one.
    activite_ = activitevalide(g.activite) ? g.activite : 0;
    etiquette2_[0]->setText(versqstring(g.prenomeleve + "  " + g.nomeleve));

    commande1_[suivante]->setText(u("Lire l'activité &suivante"));
    // Here the next button is on the left, unlike the teacher's layout. In twips it covers 100 to
    // 2600, the previous one 2700 to 5400, and the Continuer button starts at 5600.
    commande1_[suivante]->setGeometry(px(100), px(4440), px(2500), 26);
    commande1_[precedente]->setText(u("Lire l'activité &précédente"));
    commande1_[precedente]->setGeometry(px(2700), px(4440), px(2700), 26);
    commande1_[suivante]->show();
    commande1_[precedente]->show();
    commande2_->show();
    commande2_->setDefault(true);
    // With the focus here, Escape and Space reach eventFilter at once and close the report.
    commande2_->setFocus();
}

void resultat::tracergrille()
{
    const Module11& g = programme_.g;
    const double e = g.echelle;
    // The next activity may have fewer lessons than the last one, so every label is hidden before
    // the needed ones are shown again.
    for (QLabel* l : etiquette4_)
        l->hide();
    titre_->setText(u("Bilan des apprentissages  ----  Activité : ") + versqstring(fiche(activite_).titre));
    etiquette2_[3]->setText(versqstring(textecritere(g.criterereussite)));

    const GrilleBilan grille = grillebilan(g.etatlecons, activite_, g.criterereussite);
    for (const CaseBilan& c : grille.cases) {
        // Lesson numbers start at 1, labels at 0.
        QLabel* l = etiquette4_[c.numero - 1];
        l->setText(QString::number(c.numero));
        // These labels are placed after charger has scaled the screen, so the scale has to be
        // applied here. Adding 0.5 before the cut to int rounds to the nearest pixel: at a scale
        // of 1.25 a box of 27 by 18 gives 33.75 and 22.5, hence 34 by 23.
        l->setGeometry(QRect(QPoint(int(px(c.x) * e + 0.5), int(px(c.y) * e + 0.5)), QSize(int(27 * e + 0.5), int(18 * e + 0.5))));
        // Any state other than passed or failed takes the colour of a lesson not yet finished.
        const std::uint32_t fond = c.etat == EtatCase::reussie      ? fondreussie
                                   : c.etat == EtatCase::pasreussie ? fondpasreussie
                                                                    : fondpasterminee;
        // A failed lesson is underlined as well as coloured, so it can be told apart without the
        // colour.
        const bool souligne = c.etat == EtatCase::pasreussie;
        l->setStyleSheet("background: " + couleur(fond) + "; border: 1px solid black;"
                         + (souligne ? " text-decoration: underline;" : ""));
        QFont f = l->font();
        f.setUnderline(souligne);
        l->setFont(f);
        l->show();
    }
    etiquette2_[1]->setText(QString::number(grille.reussies));
    etiquette2_[2]->setText(QString::number(grille.terminees));
}

void resultat::activitevoisine(int pas)
{
    // Adding the number of activities before the modulo keeps the value from going negative: from
    // activity 0, a step of -1 leads to the last one, and a step of 1 from the last leads back to
    // 0.
    activite_ = (activite_ + pas + int(nbactivites)) % int(nbactivites);
    minuterie1_->setactif(true);
}

void resultat::fermer()
{
    Module11& g = programme_.g;
    // The test reads g.activite, the current activity of the program, and not activite_, which the
    // learner may have changed by paging through this report.
    const bool effacealafin = (activitevalide(g.activite) && fiche(g.activite).bilanaudessin)
                              || g.formeactive == ecrans::choixlecons.code();
    // The way the report was closed is left in the shared state, and it is written before the
    // screen is closed.
    g.bilanouvert = effacealafin ? EtatBilan::fermeparbouton : EtatBilan::ferme;
    programme_.fenetre().fermerecran(ecrans::resultat);
}

bool resultat::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, evenement);
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    // For a learner, Escape or Space closes the report from any button. Space is consumed because
    // it would otherwise press the focused button, such as a paging one.
    if (!enseignant()) {
        if (touche == Qt::Key_Escape || touche == Qt::Key_Space) {
            fermer();
            return true;
        }
        return false;
    }
    // For the teacher, Page Down and Page Up stand for the next and previous buttons; -1 means
    // that the key is neither and goes on to the button.
    const int voisin = touche == Qt::Key_PageDown ? suivante : touche == Qt::Key_PageUp ? precedente : -1;
    if (voisin >= 0) {
        // Going through click() keeps one path for mouse and keys. The key is consumed even when
        // the button is disabled or hidden, so at the end of the list it does nothing.
        if (commande1_[voisin]->isEnabled() && commande1_[voisin]->isVisible())
            commande1_[voisin]->click();
        return true;
    }
    return false;
}

// ---- Teacher's report ----

ChoixInscriptions* resultat::inscriptions() const
{
    // Looked up at each use rather than kept. The result is null when the screen found is not a
    // ChoixInscriptions, and each caller tests it before using it.
    return dynamic_cast<ChoixInscriptions*>(programme_.fenetre().ecran(ecrans::inscription.qnom()));
}

void resultat::ouvrirenseignant()
{
    titre_->setText(u("Bilan des apprentissages"));
    etiquette2_[3]->setText(versqstring(textecritere(programme_.g.criterereussite)));
    const ChoixInscriptions* liste = inscriptions();
    // Entries run from 0 to dernier(), so this asks for at least two entries in the list.
    commande1_[autreschoix]->setEnabled(liste && liste->dernier() >= 1);
    commande3_->setEnabled(programme_.possede(ecrans::classe));
    // Starting before entry 0 with a step of 1 makes the first tick look at entry 0 first.
    indice_ = -1;
    pas_ = 1;
}

// Reads the learner of entry `indice` into a fresh state holding the parameters; false when
// his file could not be read whole.
bool resultat::lire(int indice, Module11& eleve) const
{
    const Module11& g = programme_.g;
    eleve = Module11();
    // Copies only the Parametres part of the current state, so nothing of the current learner's
    // results gets into the new one. finligne is copied separately below.
    static_cast<Parametres&>(eleve) = g;
    eleve.finligne = g.finligne;
    // A rank outside the list of files fails with the state already reset, so the caller finds
    // nothing of the learner read before.
    if (indice < 0 || indice >= int(g.listefichiers.size()))
        return false;
    eleve.fichiereleve = g.listefichiers[indice];
    lirefiche(eleve, eleve.fichiereleve, false);
    return eleve.codeerreur == 0;
}

void resultat::afficherbilan()
{
    const Module11& g = programme_.g;
    const ChoixInscriptions* liste = inscriptions();
    if (!liste)
        return;
    const int dernier = liste->dernier();
    int trouve = -1;
    // Walks from the entry shown in the direction of pas_ until it meets a chosen one. With
    // entries 0 and 2 chosen, 2 shown and a step of -1, it passes over 1 and stops at 0.
    for (int i = indice_ + pas_; trouve < 0 && i >= 0 && i <= dernier; i += pas_)
        if (liste->choisi(i))
            trouve = i;
    // No chosen entry that way: the present table and indice_ stay as they are.
    if (trouve < 0)
        return;
    indice_ = trouve;
    // Looks for chosen entries on each side of the one shown, so that a paging button is enabled
    // only when it leads somewhere.
    bool apres = false;
    bool avant = false;
    for (int i = 0; i <= dernier; ++i)
        if (i != indice_ && liste->choisi(i))
            (i > indice_ ? apres : avant) = true;
    commande1_[suivante]->setEnabled(apres);
    commande1_[precedente]->setEnabled(avant);

    const bool lu = lire(indice_, eleve_);
    if (!lu) {
        // Replaces whatever part of the results was read, so that no half-read table is shown.
        eleve_.etatlecons = std::string(550, '#');
        // A learner whose file gave nothing is shown as the empty table of a learner with lessons.
        if (eleve_.numsequence == 0)
            eleve_.numsequence = -1;
    }
    const bool livresseuls = eleve_.numsequence == 0;
    for (int i = 1; i < 4; ++i) {
        etiquette1_[i]->setVisible(!livresseuls);
        etiquette2_[i]->setVisible(!livresseuls);
    }
    // When the file gave neither first name nor surname, the name in the registration list stands
    // in, provided the list reaches that rank.
    const std::string nom = eleve_.prenomeleve.empty() && eleve_.nomeleve.empty() && indice_ < int(g.listenoms.size())
                                ? g.listenoms[indice_]
                                : eleve_.prenomeleve + "  " + eleve_.nomeleve;
    etiquette2_[0]->setText(versqstring(nom));

    const QFontMetricsF mesure(policetableau(eleve_, g.echelle));
    // Converts screen pixels to design twips, the unit of dessin_. At a scale of 2 a word 80
    // pixels wide counts as 80 x 7.5 = 600 twips, and paintEvent turns 600 back into 600 x 2 / 15
    // = 80 pixels.
    const double twips = 15 / g.echelle;
    dessin_ = tracerbilan(
        eleve_, Cible::ecran, 0, [&](const std::string& t) { return mesure.horizontalAdvance(versqstring(t)) * twips; },
        mesure.height() * twips);
    etiquette2_[1]->setText(QString::number(dessin_.reussies));
    etiquette2_[2]->setText(QString::number(dessin_.terminees));
    // Asks for a repaint; the table itself is drawn from dessin_ in paintEvent.
    update();

    if (!lu)
        boitemessage(versqstring(cp1252(u8"Le fichier de cet utilisateur est abîmé.")), versqstring(g.titremessage),
                     Icone::avertissement);
    // The button just used may now be disabled. The focus goes to one that can still be used, so
    // that the Page keys keep reaching eventFilter.
    QPushButton* focus = apres ? commande1_[suivante] : avant ? commande1_[precedente] : commande1_[autregroupe_];
    focus->setFocus();
}

void resultat::paintEvent(QPaintEvent* evenement)
{
    QWidget::paintEvent(evenement);
    // The learner's report is made of labels only, and until a first entry is found dessin_ holds
    // nothing to draw.
    if (!enseignant() || indice_ < 0)
        return;
    const double f = programme_.g.echelle / 15;
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    for (const TraitBilan& t : dessin_.traits)
        p.drawLine(QPointF(t.x1 * f, t.y1 * f), QPointF(t.x2 * f, t.y2 * f));
    QFont police = policetableau(eleve_, programme_.g.echelle);
    p.setPen(Qt::black);
    for (const TexteBilan& t : dessin_.textes) {
        police.setUnderline(t.souligne);
        p.setFont(police);
        const QFontMetricsF m(police);
        // The y of a text is its top, whereas drawText expects the baseline, hence the ascent.
        p.drawText(QPointF(t.x * f, t.y * f + m.ascent()), versqstring(t.texte));
    }
}

void resultat::inscriptionvoisine(int pas)
{
    // Only the direction is noted here. indice_ moves in afficherbilan, once a chosen entry has
    // been found that way.
    pas_ = pas;
    minuterie1_->setactif(true);
}

// Prints one report, shifted by offset so that two can share a sheet. The page and the end of the
// document are left to the callers, which must have set the twips scale first.
void resultat::imprimerbilan(Imprimante& imprimante, const Module11& eleve, double offset) const
{
    imprimante.imprimerligne();
    imprimante.definirpolice("Arial", 10, false);
    imprimante.definircouleur(0);
    // The layout is worked out again instead of reusing dessin_, because text widths and heights
    // on the printer are not those of the screen.
    const DessinBilan dessin = tracerbilan(
        eleve, Cible::papier, offset, [&](const std::string& t) { return imprimante.largeurtexte(versqstring(t)); },
        imprimante.hauteurtexte("X"));
    for (const TraitBilan& t : dessin.traits)
        imprimante.ligne(t.x1, t.y1, t.x2, t.y2, 0);
    for (const TexteBilan& t : dessin.textes) {
        imprimante.placer(t.x, t.y);
        imprimante.imprimertexte(versqstring(t.texte));
        // The underline is drawn as a line of its own, one text height below the top of the text
        // and as wide as the text.
        if (t.souligne) {
            const double bas = t.y + imprimante.hauteurtexte("X");
            imprimante.ligne(t.x, bas, t.x + imprimante.largeurtexte(versqstring(t.texte)), bas, 0);
        }
    }
    const QString date = QLocale().toString(Ordonnanceur::instance().aujourdhui(), QLocale::ShortFormat);
    // Columns of the font's mean lower-case letter, as the classic printers counted them: the
    // mean over every glyph of the free fonts is wider and would push column 100 off the sheet.
    const double colonne = imprimante.largeurtexte("abcdefghijklmnopqrstuvwxyz") / 26;
    for (const LignePapier& l : entetepapier(eleve, verscp1252(date), groupefichier(eleve.fichiereleve), dessin, offset)) {
        // Columns count from 1: column 1 is at the left edge and column 100 lies 99 letter widths
        // from it.
        imprimante.placer((l.colonne - 1) * colonne, l.y);
        imprimante.imprimertexte(versqstring(l.texte));
    }
}

void resultat::imprimerun()
{
    Imprimante& imprimante = norva::imprimante();
    imprimante.nommerdocument(versqstring(programme_.g.dossiereleves),
                              versqstring("Bilan de " + eleve_.prenomeleve + " " + eleve_.nomeleve));
    // finimpression removes this wait cursor, so each printing path has to end there.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    imprimante.echelletwips();
    imprimante.definirpolice("Arial", 11, false);
    // Prints the learner already in memory, the one on the screen, without reading the file again.
    imprimerbilan(imprimante, eleve_, offsethaut);
    finimpression(imprimante, u("Le bilan"));
}

void resultat::imprimertous()
{
    const Module11& g = programme_.g;
    const ChoixInscriptions* liste = inscriptions();
    if (!liste)
        return;
    // The chosen entries are gathered first because their number decides on the notice, and the
    // first one gives the group named in the document.
    std::vector<int> choisis;
    for (int i = 0; i <= liste->dernier(); ++i)
        if (liste->choisi(i))
            choisis.push_back(i);

    Imprimante& imprimante = norva::imprimante();
    const std::string groupe = groupefichier(choisis.empty() ? std::string() : g.listefichiers[choisis.front()]);
    imprimante.nommerdocument(versqstring(g.dossiereleves), versqstring("Bilans du groupe " + groupe));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    imprimante.echelletwips();
    imprimante.definirpolice("Arial", 11, false);
    const bool progres = choisis.size() > 2;
    if (progres) {
        // Stops at imprimertoutes, so the Quitter button stays visible.
        for (int i = 0; i <= imprimertoutes; ++i)
            commande1_[i]->hide();
        commande3_->hide();
        etiquette3_->setText("\r\n" + u("Impression du bilan") + "\r\ndes "
                             + QString::number(choisis.size()) + u(" inscriptions choisies"));
        etiquette3_->show();
        // Painted at once: the printing loop below does not go back to the event loop by itself,
        // so a mere update() would wait.
        etiquette3_->repaint();
    }
    int surlapage = 0;
    for (int i : choisis) {
        Module11 eleve;
        // A learner whose file cannot be read is passed over and takes no place on the sheet.
        if (!lire(i, eleve))
            continue;
        // The page is changed only when a third report is about to be printed, so none is left
        // blank at the end. Five readable reports give changes before the third and the fifth,
        // hence three sheets.
        if (surlapage == 2) {
            imprimante.nouvellepage();
            surlapage = 0;
        }
        imprimerbilan(imprimante, eleve, surlapage == 0 ? offsethaut : offsetbas);
        ++surlapage;
    }
    etiquette3_->hide();
    for (int i = 0; i <= imprimertoutes; ++i)
        commande1_[i]->show();
    commande3_->show();
    finimpression(imprimante, u("Les bilans"));
}

// Ends the document and tells where it went when the machine has no printer, or that it failed.
void resultat::finimpression(Imprimante& imprimante, const QString& quoi)
{
    const Module11& g = programme_.g;
    const FinDocument fin = imprimante.findocument();
    // The normal pointer is back before any message asks for an answer.
    QApplication::restoreOverrideCursor();
    const QString fl = versqstring(g.finligne);
    // The wording depends on the caller's text: "Les bilans" takes the plural sentences, "Le
    // bilan" the singular ones. When the document went to a printer without failure, no message is
    // shown.
    const bool plusieurs = quoi.startsWith(u("Les "));
    if (!fin.reussie)
        boitemessage(quoi + (plusieurs ? u(" n'ont pas pu être imprimés.") : u(" n'a pas pu être imprimé.")) + fl
                         + u("Vérifier l'imprimante, puis recommencer."),
                     versqstring(g.titremessage), Icone::avertissement);
    else if (!fin.fichierpdf.isEmpty())
        boitemessage(u("Il n'y a pas d'imprimante branchée à cet ordinateur.") + fl + quoi
                         + (plusieurs ? u(" sont enregistrés dans le fichier :") : u(" est enregistré dans le fichier :"))
                         + fl + fl + QDir::toNativeSeparators(fin.fichierpdf),
                     versqstring(g.titremessage), Icone::information);
}

void resultat::autregroupe()
{
    // The list is fetched before this screen closes and kept in a local variable, so the last call
    // uses no member of the closed report.
    ChoixInscriptions* liste = inscriptions();
    programme_.g.bilanouvert = EtatBilan::ferme;
    programme_.fenetre().fermerecran(ecrans::resultat);
    if (liste)
        liste->autregroupe();
}

void resultat::autresinscriptions()
{
    // Same order as autregroupe: fetch the list, close the report, then let the list go on.
    ChoixInscriptions* liste = inscriptions();
    programme_.g.bilanouvert = EtatBilan::ferme;
    programme_.fenetre().fermerecran(ecrans::resultat);
    if (liste)
        liste->autreschoix();
}

void resultat::vueensemble()
{
    // The report is not closed here, and its state stays marked as open.
    programme_.ouvrirecran(ecrans::classe);
}

void resultat::quitter()
{
    Module11& g = programme_.g;
    // Clears the learner's session before going back to identification. The two fields below are
    // set after both resets, so that these cannot overwrite them.
    reinitialiser(g);
    programme_.initialiser();
    g.choixmotslivres = -1;
    g.bilanouvert = EtatBilan::ferme;
    // The identification screen is opened before the others are closed, and the report, whose
    // method is still running, closes last.
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::inscription);
    programme_.fenetre().fermerecran(ecrans::resultat);
}

}
