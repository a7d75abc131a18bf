// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille13.h"

#include "core/module11.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"
#include "livres/editeur.h"
#include "livres/questionnaire.h"
#include "platform/contraste.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/polices.h"
#include "platform/surface.h"
#include "platform/texte.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QValidator>

namespace norva {
namespace {

// Edits or displays one questionnaire, one item at a time, in the manager screen. The record being
// worked on is g.fichequestionnaire: afficherquestionnaire loads it, afficheritem shows one item
// of it, and enregistreritem puts the boxes back into it and writes it. boutonediteur saves before
// it moves, so a refused save keeps the teacher in place. In creation no number is held until
// validercode accepts a code; numreserve_ and derniercode_ then remember that number and code.
// filtreediteur follows the focus through boiteprecedente_ to run this check when the code box is
// left.
QString u(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

QFont policeediteur(double points, bool gras = true) { return police("MS Sans Serif", points, gras); }

// These numbers are indexes into texte2_, and their order is also the order Enter and the arrows
// follow. Boxes 5 to 8 are the choices after the question; 9 and 10, used by number, show readers
// and appreciation.
constexpr int boitecode = 0;
constexpr int boitebas = 1;
constexpr int boitehaut = 2;
constexpr int boitetitre = 3;
constexpr int boitequestion = 4;
constexpr int derniereboite = 8;
// A box placed outside the window. In reading mode it holds the focus, so no visible box shows a
// cursor.
constexpr int boitefocus = 11;

// Blue, green, red order, as for the screen's ground, so the low byte is the red.
constexpr std::uint32_t rouge = 0x0000FF;

// Texts of the items: what Windows-1252 holds, without the backslash that separates the parts.
class FiltreTexte : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the change. The round trip through Windows-1252 reveals a
    // character the bytes cannot hold, and a typed backslash would be read back as the start of
    // another part of the item.
    State validate(QString& saisie, int&) const override
    {
        return versqstring(verscp1252(saisie)) == saisie && !saisie.contains('\\') ? Acceptable : Invalid;
    }
};

// The question box wraps its text over several lines, but the text itself is one line: Enter
// moves on, and pasted line breaks and backslashes are refused as typed ones are.
class BoiteQuestion : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Enter does not reach this method while the screen edits: the event filter installed by
    // Feuille13 sees it first and moves the focus.
    void keyPressEvent(QKeyEvent* evenement) override
    {
        if (evenement->text() == "\\")
            return;
        QPlainTextEdit::keyPressEvent(evenement);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        QString texte = source->text();
        // The two-character line break is replaced first, so it leaves one space; handled
        // separately, its halves would leave two.
        texte.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ').remove('\\');
        // The text is converted to the bank's bytes and back before insertion, so what the teacher
        // sees after pasting is what can be stored.
        insertPlainText(versqstring(verscp1252(texte)));
    }
};

}

// The places and lengths are parallel lists indexed by box number, so a box added in one must be
// added in the others. Everything is created hidden, and ecranediteur chooses what to show.
void Feuille13::construireediteur()
{
    struct Etiquette {
        const char8_t* texte;
        QRect place;
    };
    const Etiquette etiquettes[] = {
        {u8"Code du livre :", {16, 40, 100, 20}},
        {u8"Niveau scolaire : de", {384, 40, 150, 20}},
        {u8"à", {570, 40, 20, 20}},
        {u8"Titre du livre :", {16, 69, 100, 20}},
        {u8"Question de l'item 1", {16, 95, 300, 16}},
        {u8"Choix de réponses (Le premier choix est la bonne réponse.)", {16, 173, 500, 16}},
        {u8"Nombre de lecteurs :", {16, 316, 150, 20}},
        {u8"Cote d'appréciation:", {408, 316, 150, 20}},
    };
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLabel(u(etiquettes[i].texte), this);
        e->setObjectName(QString("Etiquette4(%1)").arg(i));
        e->setGeometry(etiquettes[i].place);
        e->setFont(policeediteur(9));
        e->setStyleSheet("color: white;");
        e->hide();
        etiquette4_[static_cast<std::size_t>(i)] = e;
    }
    const QRect boites[] = {{120, 37, 100, 24}, {536, 37, 25, 24}, {592, 37, 25, 24}, {120, 67, 497, 24},
                            {16, 112, 601, 57},  {16, 192, 601, 24}, {16, 220, 601, 24}, {16, 248, 601, 24},
                            {16, 276, 601, 24},  {168, 312, 57, 24}, {560, 312, 57, 24}, {-200, -200, 20, 20}};
    // Entry 4 is a placeholder, because the question is not a line edit. A choice may hold 345
    // characters by itself, but that is also the limit for question and choices together, which
    // enregistreritem has checked through itemsaisi.
    const int longueurs[] = {8, 2, 2, 45, 0, 345, 345, 345, 345, 6, 8, 1};
    for (int i = 0; i < 12; ++i) {
        QWidget* boite;
        if (i == boitequestion) {
            // The same widget is reachable as question_ and as texte2_[4]; texteboite and
            // ecrireboite use the first form because its text methods differ from a line edit's.
            question_ = new BoiteQuestion(this);
            question_->setTabChangesFocus(true);
            boite = question_;
        } else {
            auto* ligne = new QLineEdit(this);
            ligne->setMaxLength(longueurs[i]);
            if (i == boitecode)
                ligne->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]*"), ligne));
            else
                ligne->setValidator(new FiltreTexte(ligne));
            if (i == boitecode)
                connect(ligne, &QLineEdit::textEdited, ligne, [ligne](const QString& t) {
                    if (t != t.toUpper())
                        ligne->setText(t.toUpper());
                });
            boite = ligne;
        }
        boite->setObjectName(QString("Texte2(%1)").arg(i));
        boite->setGeometry(boites[i]);
        boite->setFont(policeediteur(10, false));
        boite->installEventFilter(this);
        boite->hide();
        texte2_[static_cast<std::size_t>(i)] = boite;
    }

    const char8_t* legendes[] = {u8"Voir l'item suivant   ",     u8"Voir l'item précédent",
                                 u8"Voir le questionnaire suivant    ", u8"Voir le questionnaire précédent",
                                 u8"Enregistrer et quitter    ",  u8"Imprimer",
                                 u8"Afficher les titres"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(u(legendes[i]), this);
        b->setObjectName(QString("Commande4(%1)").arg(i));
        // Three buttons to a row: button 4 goes to column 1 of row 1, at 220, 396, and button 6
        // starts the third row at 16, 430.
        b->setGeometry(16 + 204 * (i % 3), 362 + 34 * (i / 3), 200, 28);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { boutonediteur(i); });
        commande4_[static_cast<std::size_t>(i)] = b;
    }
}

// The cast holds because box 4 is handled above and the other boxes are created as line edits.
std::string Feuille13::texteboite(int i) const
{
    if (i == boitequestion)
        return verscp1252(question_->toPlainText());
    return verscp1252(static_cast<QLineEdit*>(texte2_[static_cast<std::size_t>(i)])->text());
}

void Feuille13::ecrireboite(int i, const std::string& texte)
{
    // While this flag is set, filtreediteur ignores focus arrivals, so filling a box from the
    // program is not taken for the teacher moving about.
    chargement_ = true;
    if (i == boitequestion)
        question_->setPlainText(versqstring(texte));
    else
        static_cast<QLineEdit*>(texte2_[static_cast<std::size_t>(i)])->setText(versqstring(texte));
    chargement_ = false;
}

void Feuille13::focusboite(int i) { texte2_[static_cast<std::size_t>(i)]->setFocus(); }

// modification_ must be set before ecranediteur, which uses it to unlock the boxes, and the blank
// record and item number before afficheritem, which reads both. Button 2 is shown by the loop and
// hidden again by ecranediteur, since creation has no list to go through.
void Feuille13::ouvrircreation()
{
    Module11& g = programme_.g;
    commande4_[3]->setText(u(u8"Rédiger un autre questionnaire"));
    for (int i = 0; i <= 5; ++i) {
        commande4_[static_cast<std::size_t>(i)]->show();
        commande4_[static_cast<std::size_t>(i)]->setEnabled(true);
    }
    modification_ = true;
    ecranediteur();
    numitem_ = 1;
    g.fichequestionnaire = fichevide();
    g.numquestionnaire = -1;
    numreserve_ = -1;
    afficheritem();
    // The code box holds the focus: leaving it must check the code.
    boiteprecedente_ = boitecode;
}

// Sets up the editor for reading, changing or creating. Readers and appreciation, labels 6 and 7
// with boxes 9 and 10, appear in reading mode alone and are locked in every mode.
void Feuille13::ecranediteur()
{
    const Module11& g = programme_.g;
    cacherliste();
    commande3_->hide();
    for (QGroupBox* c : cadre1_)
        c->hide();
    etiquette3_->clear();
    const bool creation = g.modegestion == 1;
    const int etiquettes = modification_ ? 5 : 7;
    const int boites = modification_ ? derniereboite : 10;
    for (int i = 0; i < 8; ++i)
        etiquette4_[static_cast<std::size_t>(i)]->setVisible(i <= etiquettes);
    for (int i = 0; i <= 10; ++i) {
        QWidget* boite = texte2_[static_cast<std::size_t>(i)];
        boite->setVisible(i <= boites);
        if (auto* ligne = qobject_cast<QLineEdit*>(boite))
            ligne->setReadOnly(!modification_ || i >= 9);
        else
            question_->setReadOnly(!modification_);
    }
    // Shown although it lies outside the window, because a hidden widget cannot hold the focus.
    texte2_[boitefocus]->show();
    placer(commande1_[7], 424, 430, 200, 28);
    commande1_[7]->show();
    focusboite(boitefocus);
    if (creation) {
        commande4_[2]->hide();
        focusboite(boitecode);
    }
    placer(etiquette2_, 16, 8, 608, 20);
    etiquette2_->setText(u(u8"Un questionnaire doit contenir entre 3 et 20 items ayant chacun 3 ou 4 choix de réponses."));
    etiquette2_->show();
}

// With rows 2, 5 and 9 chosen, going forward from -1 gives 2, from 5 gives 9 and from 9 gives -1;
// going back from 5 gives 2. The start row is excluded, and a start beyond the end of the list is
// brought back to it.
int Feuille13::rangsuivant(int depuis, bool avant) const
{
    const int n = liste1_->count();
    if (avant) {
        for (int r = depuis + 1; r < n; ++r)
            if (liste1_->item(r)->isSelected())
                return r;
    } else {
        for (int r = std::min(depuis, n) - 1; r >= 0; --r)
            if (liste1_->item(r)->isSelected())
                return r;
    }
    return -1;
}

// Loads a questionnaire into the record and the boxes. From the list it first moves to the next or
// previous chosen row; in creation it takes the number validercode has just set and leaves the
// list alone.
void Feuille13::afficherquestionnaire()
{
    Module11& g = programme_.g;
    const bool creation = g.modegestion == 1;
    for (int i = 0; i <= 10; ++i)
        ecrireboite(i, "");
    if (!creation) {
        const int rang = rangsuivant(rangentree_, versavant_);
        // With no row chosen and none open there is nothing to show. When one is already open and
        // no other follows in that direction, the rank stays and the same questionnaire is shown
        // again.
        if (rang < 0 && rangentree_ < 0)
            return;
        if (rang >= 0)
            rangentree_ = rang;
        g.numquestionnaire = trouves_[static_cast<std::size_t>(rangentree_)].numero;
    }
    numitem_ = 1;
    const Questionnaire q = lirequestionnaire(g, g.numquestionnaire);
    placerquestionnaire(g, g.numquestionnaire);
    // The whole record is kept, not just the displayed parts. enregistreritem replaces pieces of
    // it, so the other items and the reader data go back unchanged by the editor.
    g.fichequestionnaire = q.fiche;
    ecrireboite(boitecode, q.code);
    ecrireboite(boitebas, q.niveaubas);
    ecrireboite(boitehaut, q.niveauhaut);
    ecrireboite(boitetitre, q.titre);
    ecrireboite(9, q.lecteurs);
    ecrireboite(10, q.cote);
    // Outside creation the code gets a darker ground, matching filtreediteur, which refuses to
    // change it there.
    for (int i : {boitecode, boitebas, boitehaut, boitetitre, 9, 10})
        texte2_[static_cast<std::size_t>(i)]->setStyleSheet(i == boitecode && !creation ? "background-color: #808080;"
                                                                                        : "background-color: #C0C0C0;");
    for (QPushButton* b : commande4_) {
        b->show();
        b->setEnabled(true);
    }
    // Next and previous are enabled by looking ahead from the current row, so the two ends of the
    // selection disable their button. In creation button 3 starts another questionnaire instead
    // and stays enabled.
    commande4_[2]->setEnabled(!creation && rangsuivant(rangentree_, true) >= 0);
    if (!creation)
        commande4_[3]->setEnabled(rangsuivant(rangentree_, false) >= 0);
    afficheritem();
    ecranediteur();
    if (modification_)
        focusboite(boitebas);
}

void Feuille13::afficheritem()
{
    const Module11& g = programme_.g;
    etiquette4_[4]->setText(u(u8"Question de l'item") + " " + QString::number(numitem_));
    // Emptied first because champsitem may return fewer parts than there are boxes, and a choice
    // from the item shown before would remain.
    for (int i = boitequestion; i <= derniereboite; ++i)
        ecrireboite(i, "");
    // Forgets the last box, so showing an item does not count as leaving the code. Callers that
    // want the code checked set it to boitecode after this call.
    boiteprecedente_ = -1;
    const std::vector<std::string> champs = champsitem(itemfiche(g.fichequestionnaire, numitem_));
    for (std::size_t i = 0; i < champs.size(); ++i)
        ecrireboite(boitequestion + static_cast<int>(i), champs[i]);
    // Items count from 1 to nbslots. These two lines are what keeps numitem_ in that range, since
    // boutonediteur adds or subtracts without testing.
    commande4_[0]->setEnabled(numitem_ < nbslots);
    commande4_[1]->setEnabled(numitem_ > 1);
    commande4_[4]->setEnabled(modification_);
    commande4_[6]->setVisible(g.modegestion != 1);
}

// Gives the typed code a questionnaire number. refuse means no usable code or no number left,
// ouvert that an existing questionnaire has replaced the screen's contents, and pret that the
// current number goes with this code and writing may continue.
Feuille13::Code Feuille13::validercode()
{
    Module11& g = programme_.g;
    const std::string& fl = g.finligne;
    const std::string code = sansespaces(texteboite(boitecode));
    if (code.empty()) {
        message(cp1252(u8"Pour créer un questionnaire,") + fl + "il faut d'abord lui donner un code.");
        focusboite(boitecode);
        return Code::refuse;
    }
    for (int n = 0; n <= g.dernierindex; ++n) {
        // Skips the current number, other codes, and a code already settled here. The last test
        // stops the same questionnaire from being loaded again, over what the teacher has typed,
        // each time the code box is left.
        if (n == g.numquestionnaire || sansespaces(g.indexcodes[static_cast<std::size_t>(n)]) != code || code == derniercode_)
            continue;
        // The code belongs to questionnaire n, so that one is opened for changes instead of a
        // second one with the same code being created. derniercode_ and numreserve_ are set before
        // the display, because moving the focus can bring control back here.
        g.numquestionnaire = n;
        rangentree_ = -1;
        versavant_ = true;
        modification_ = true;
        derniercode_ = code;
        numreserve_ = n;
        afficherquestionnaire();
        return Code::ouvert;
    }
    // A number is already held, so a changed code renames it and does not use up another one.
    if (numreserve_ >= 0) {
        g.numquestionnaire = numreserve_;
        g.indexcodes.placer(static_cast<std::size_t>(numreserve_), code);
    }
    if (g.numquestionnaire < 0) {
        const int numero = numeronouveau(g);
        if (numero < 0) {
            message(cp1252(u8"Le logiciel contient le maximum de questionnaires (20 000)."));
            focusboite(boitecode);
            return Code::refuse;
        }
        // A number past the end adds one entry to each of the three index lists, which must stay
        // the same length as they share their numbering. A freed number inside the range already
        // has its entries, and just its code is replaced.
        if (numero > g.dernierindex) {
            g.indexcodes.push_back("");
            g.indextitres.push_back("");
            g.indexsuites.push_back("");
            g.dernierindex = numero;
        }
        g.numquestionnaire = numreserve_ = numero;
        derniercode_ = code;
        g.indexcodes.placer(static_cast<std::size_t>(numero), code);
        placerquestionnaire(g, numero);
        g.fichequestionnaire = fichevide();
    }
    return Code::pret;
}

// Returns true when the teacher may move on, which includes having nothing to save. The checks run
// on levels, title, item and code in that order and come before the record is changed, so a
// refusal leaves it as it was.
bool Feuille13::enregistreritem()
{
    Module11& g = programme_.g;
    const bool creation = g.modegestion == 1;
    std::array<int, 2> niveaux{};
    for (int i : {boitebas, boitehaut}) {
        if (sansespaces(texteboite(i)).empty())
            ecrireboite(i, "0");
        const auto niveau = niveausaisi(texteboite(i));
        if (!niveau) {
            message(cp1252(u8"Écrire un nombre entre 0 et 12."));
            focusboite(i);
            return false;
        }
        // Boxes 1 and 2 become entries 0 and 1, the lower and the upper level.
        niveaux[static_cast<std::size_t>(i - boitebas)] = *niveau;
    }
    // Equal levels are accepted, so 4 to 4 describes a book for one level, while 6 to 4 is
    // refused.
    if (niveaux[1] < niveaux[0]) {
        message(cp1252(u8"Placer le plus petit des deux nombres à gauche."));
        focusboite(boitebas);
        return false;
    }
    if (creation && sansespaces(texteboite(boitetitre)).empty()) {
        message(cp1252(u8"Écrire le titre du livre"));
        focusboite(boitetitre);
        return false;
    }
    std::array<std::string, 5> boites;
    for (int i = 0; i < 5; ++i)
        boites[static_cast<std::size_t>(i)] = texteboite(boitequestion + i);
    const ItemSaisi saisi = itemsaisi(boites);
    switch (saisi.issue) {
    // An item without a question counts as nothing to save: the method returns before writing, so
    // a blank item can be left freely.
    case ItemSaisi::Issue::sansquestion: return true;
    case ItemSaisi::Issue::reponsemanquante:
        message(cp1252(u8"Chaque item doit offrir au moins 3 choix de réponses."));
        focusboite(saisi.boite);
        return false;
    case ItemSaisi::Issue::troplong:
        message(cp1252(u8"La question et ses réponses doivent contenir au maximum 345 caractères.") + g.finligne + g.finligne
                + cp1252(u8"Réduire la question ou les réponses."));
        focusboite(boitequestion);
        return false;
    case ItemSaisi::Issue::pret: break;
    }
    // A code typed and never left has not been checked yet: it is, before anything is written.
    if (creation && g.numquestionnaire < 0 && validercode() != Code::pret)
        return false;
    // Past this point the code is settled. Had validercode opened another questionnaire, the
    // method would have stopped, since the item read above belongs to the screen before it.
    placeritem(g.fichequestionnaire, numitem_, saisi.item);
    // Code and title are padded to their fixed widths, so the replacement keeps the record's
    // length and the parts behind them stay at their offsets.
    g.fichequestionnaire.replace(0, taillecode, ajuster(sansespaces(texteboite(boitecode)), taillecode));
    g.fichequestionnaire.replace(debuttitre, tailletitre, ajuster(sansespaces(texteboite(boitetitre)), tailletitre));
    g.fichequestionnaire[debutniveaux] = octetniveau(niveaux[0]);
    g.fichequestionnaire[debutniveaux + 1] = octetniveau(niveaux[1]);
    // A new questionnaire moves to another free number when another computer took its own.
    if (creation)
        creerquestionnaire(g);
    else
        ecrirequestionnaire(g);
    if (g.codeerreur != 0) {
        message(cp1252(u8"Impossible d'écrire."));
        return false;
    }
    // The number may have changed during the write. Without this update validercode would return
    // to the old one at the next check of the code.
    if (numreserve_ >= 0)
        numreserve_ = g.numquestionnaire;
    return true;
}

bool Feuille13::incompletaccepte()
{
    const Module11& g = programme_.g;
    // No question is asked in reading mode, before a number or a code exists, or from three usable
    // items on. The count comes from the record, so it is right once enregistreritem has stored
    // the current item.
    if (!modification_ || g.numquestionnaire < 0 || sansespaces(g.fichequestionnaire.substr(0, taillecode)).empty()
        || itemsutilisables(g.fichequestionnaire).size() >= 3)
        return true;
    const std::string question =
        cp1252(u8"Ce questionnaire contient moins de 3 items complets : un élève qui voudra y répondre apprendra qu'il "
               u8"n'est pas complet.")
        + g.finligne + g.finligne + cp1252(u8"Voulez-vous le laisser ainsi?");
    const Reponse reponse =
        boitemessage(versqstring(question), versqstring(g.titremessage), Icone::question, Boutons::ouinon, Reponse::non);
    if (reponse == Reponse::oui)
        return true;
    // No is the default answer, and it brings the teacher back to the question box to complete the
    // items.
    focusboite(boitequestion);
    return false;
}

void Feuille13::boutonediteur(int i)
{
    Module11& g = programme_.g;
    const bool creation = g.modegestion == 1;
    // Saving comes first for every button, printing included, and a refusal cancels the action
    // with the focus on the box to correct.
    if (modification_ && !enregistreritem())
        return;
    // These buttons leave the questionnaire, so its completeness is checked; changing item and
    // printing do not.
    const bool quittequestionnaire = i == 2 || i == 3 || i == 4 || i == 6;
    if (quittequestionnaire && !incompletaccepte())
        return;
    switch (i) {
    case 0:
    case 1:
        numitem_ += i == 0 ? 1 : -1;
        afficheritem();
        focusboite(boitequestion);
        break;
    case 2:
        versavant_ = true;
        afficherquestionnaire();
        if (modification_)
            focusboite(creation ? boitecode : boitebas);
        break;
    case 3:
        if (!creation) {
            versavant_ = false;
            afficherquestionnaire();
            break;
        }
        // Forgetting the code and the held number makes the next code take a new number; kept,
        // they would rename the questionnaire just finished.
        derniercode_.clear();
        numreserve_ = -1;
        boiteprecedente_ = -1;
        for (int b = 0; b <= derniereboite; ++b)
            ecrireboite(b, "");
        g.numquestionnaire = -1;
        g.fichequestionnaire = fichevide();
        numitem_ = 1;
        ecranediteur();
        afficheritem();
        focusboite(boitecode);
        // ecranediteur has already given the code box the focus and afficheritem has since cleared
        // boiteprecedente_. Focusing a box that has the focus sends no event, so the check is
        // armed by hand.
        boiteprecedente_ = boitecode;
        break;
    case 4: quitter(); break;
    case 5: {
        const Reponse reponse = boitemessage(versqstring("Voulez-vous imprimer" + g.finligne + "ce questionnaire?"),
                                             versqstring(g.titremessage), Icone::question, Boutons::ouinon);
        if (reponse == Reponse::oui)
            imprimerquestionnaire();
        break;
    }
    default: affichertitres();
    }
}

void Feuille13::cacherediteur()
{
    for (QLabel* e : etiquette4_)
        e->hide();
    for (QWidget* b : texte2_)
        b->hide();
    for (QPushButton* b : commande4_)
        b->hide();
}

// The list and its selection were merely hidden, so the teacher finds the same results and choices
// again.
void Feuille13::affichertitres()
{
    cacherediteur();
    montrerliste();
}

// Returns true to keep an event from the box. The modes are separated in order: reading, then the
// locked code when changing, then the keys shared by changing and creating, then focus changes.
bool Feuille13::filtreediteur(int boite, QEvent* evenement)
{
    const Module11& g = programme_.g;
    const bool creation = g.modegestion == 1;
    const auto type = evenement->type();
    if (!modification_) {
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
            if (boite != boitefocus)
                focusboite(boitefocus);
            // In reading mode a key or click on a visible box is swallowed after the focus is sent
            // away; the box outside the window swallows keys too, so nothing is typed there.
            return boite != boitefocus || type == QEvent::KeyPress;
        }
        return false;
    }
    if ((boite == 9 || boite == 10) && type == QEvent::MouseButtonPress) {
        focusboite(boitebas);
        return true;
    }
    if (boite == boitecode && !creation && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
        // Tab and Shift+Tab pass through the locked code without the message, so the keyboard can
        // still travel across it.
        const auto* touche = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(evenement) : nullptr;
        if (touche && (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab))
            return false;
        message(cp1252(u8"Cette option ne permet pas de modifier le code du livre.") + g.finligne
                + cp1252(u8"Pour modifier ce dernier, utiliser l'option «Créer un questionnaire»."));
        focusboite(boitebas);
        return true;
    }
    if (type == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // From the last choice Enter returns to the question, so it circles inside the item;
            // from the code it goes down through levels and title to the question.
            focusboite(boite >= derniereboite ? boitequestion : boite + 1);
            return true;
        }
        if (touche == Qt::Key_Up && boite > boitecode && boite <= derniereboite) {
            focusboite(boite - 1);
            return true;
        }
        if (touche == Qt::Key_Down && boite < derniereboite) {
            focusboite(boite + 1);
            return true;
        }
        return false;
    }
    if (type == QEvent::FocusIn && !chargement_ && !verification_) {
        etiquette3_->clear();
        if (boite == boitebas || boite == boitehaut) {
            placer(etiquette3_, 24, 344, 592, 20);
            // Red where red can be read; on this ground it cannot, and the hint takes the ink that can.
            etiquette3_->setStyleSheet("color: " + versqcolor(encrelisible(fond, rouge)).name() + ";");
            etiquette3_->setText(u(u8"Indiquer les niveaux scolaires auxquels ce livre convient (entre 0 et 12)."));
            etiquette3_->show();
        }
        if (creation && boite <= derniereboite) {
            const int precedente = boiteprecedente_;
            boiteprecedente_ = boite;
            // Leaving the code box for another one triggers the check. verification_ covers the
            // focus changes made meanwhile by the message box or by a newly opened questionnaire,
            // which would otherwise start it again.
            if (precedente == boitecode && boite != boitecode) {
                verification_ = true;
                if (validercode() == Code::refuse)
                    boiteprecedente_ = boitecode;
                verification_ = false;
            }
        }
    }
    // Focus events go on to the box, which needs them to show its cursor.
    return false;
}

}
