// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille13.h"

#include "core/mdi1.h"
#include "core/module11.h"
#include "core/programme.h"
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"
#include "livres/impressionlivres.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/texte.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace norva {
namespace {

// Goes through cp1252 so that accented literals take the same road to a QString as the program's
// own strings, which are held in cp1252.
QString u(const char8_t* utf8) { return versqstring(cp1252(utf8)); }

// Yes/no question under the program's usual title. It is true only for an explicit yes, so every
// other outcome leaves the caller's action undone; pardefaut, when given, is passed on as the
// answer preselected in the box.
bool demander(const Module11& g, const std::string& question, std::optional<Reponse> pardefaut = std::nullopt)
{
    return boitemessage(versqstring(question), versqstring(g.titremessage), Icone::question, Boutons::ouinon,
                        pardefaut)
        == Reponse::oui;
}

// Tells the teacher what became of a printed document: nothing when it went to the printer.
void finimpression(const Module11& g, const FinDocument& fin)
{
    if (!fin.reussie)
        boitemessage(u(u8"L'impression n'a pas réussi."), versqstring(g.titremessage), Icone::avertissement);
    else if (!fin.fichierpdf.isEmpty())
        boitemessage(u(u8"Il n'y a pas d'imprimante branchée à cet ordinateur.") + "\r\n"
                         + u(u8"Le document est enregistré dans le fichier :") + "\r\n\r\n"
                         + QDir::toNativeSeparators(fin.fichierpdf),
                     versqstring(g.titremessage), Icone::information);
}

}

// Works in two passes: the chosen questionnaires are freed in the bank first, then the list is
// rebuilt from the state of the index rather than from the selection. When a write fails midway,
// those already freed still leave the list and the others stay in it.
void Feuille13::detruirechoisis()
{
    Module11& g = programme_.g;
    if (!demander(g, cp1252(u8"Voulez-vous détruire") + g.finligne + "les questionnaires choisis?", Reponse::non))
        return;
    // choisis() gives rows of the list, not questionnaire numbers; trouves_, kept parallel to
    // liste1_, translates one into the other.
    for (int rang : choisis()) {
        libererquestionnaire(g, trouves_[static_cast<std::size_t>(rang)].numero);
        if (g.codeerreur != 0) {
            message(cp1252(u8"Impossible d'écrire."));
            break;
        }
    }
    // Walks from the last row up because each removal shifts the rows below it: with rows 2 and 5
    // to remove, 5 goes first and 2 still points at the right entry. The widget row and the
    // trouves_ entry must go together, or later lookups by row would reach another questionnaire.
    for (int rang = liste1_->count() - 1; rang >= 0; --rang) {
        const int numero = trouves_[static_cast<std::size_t>(rang)].numero;
        if (g.indexcodes[static_cast<std::size_t>(numero)] == codelibre) {
            // takeItem hands the item over to the caller, hence the delete.
            delete liste1_->takeItem(rang);
            trouves_.erase(trouves_.begin() + rang);
        }
    }
    // Keeps the text up to and including " - (" and writes the new count after it: "Romans - (12
    // items)" with 9 rows left becomes "Romans - (9 items)". A description without that mark is
    // left as it is.
    const auto coupe = descriptionliste_.find(" - (");
    if (coupe != std::string::npos)
        descriptionliste_ = descriptionliste_.substr(0, coupe + 4) + std::to_string(trouves_.size()) + " items)";
    etiquette2_->setText(versqstring(descriptionliste_));
    programme_.fenetre().definirtitre(versqstring(textebanque(g)));
}

// Prints one list of the chosen titles. Code and title come from the index in memory, so no
// questionnaire is read from the bank here; the result is announced once the waiting panel is
// gone.
void Feuille13::imprimertitres()
{
    const Module11& g = programme_.g;
    if (!demander(g, "Voulez-vous imprimer" + g.finligne + "tous les titres choisis?"))
        return;
    panneauattente(false);
    std::vector<TitreChoisi> titres;
    for (int rang : choisis()) {
        const Trouve& t = trouves_[static_cast<std::size_t>(rang)];
        titres.push_back({std::string(g.indexcodes[static_cast<std::size_t>(t.numero)]),
                          std::string(g.indextitres[static_cast<std::size_t>(t.numero)]), t.entree});
    }
    // The qualifier is required: the local variable bears the function's name and already hides it
    // in its own initializer.
    Imprimante& imprimante = norva::imprimante();
    imprimante.nommerdocument(versqstring(g.dossierlogiciel), u(u8"Titres des livres"));
    // Without norva:: the call would resolve to this method, which has the same name, and not to
    // the function that does the printing.
    const FinDocument fin = norva::imprimertitres(imprimante, recherche_, titres, datecourte());
    finattente();
    finimpression(g, fin);
}

// Prints each chosen questionnaire as a document of its own. The current one is passed to
// imprimerquestionnaire through g.numquestionnaire, which keeps the last number tried after the
// loop.
void Feuille13::imprimerquestionnaires()
{
    Module11& g = programme_.g;
    if (!demander(g, "Voulez-vous vraiment imprimer" + g.finligne + "tous les QUESTIONNAIRES choisis?"))
        return;
    panneauattente(false);
    for (int rang : choisis()) {
        g.numquestionnaire = trouves_[static_cast<std::size_t>(rang)].numero;
        // Stops at the first failure, so that a printer out of order gives one warning instead of
        // one per questionnaire.
        if (!imprimerquestionnaire())
            break;
    }
    finattente();
}

// Prints the questionnaire designated by g.numquestionnaire and reports the outcome itself. A
// negative number means nothing to print and counts as success, so a caller's loop goes on.
bool Feuille13::imprimerquestionnaire()
{
    Module11& g = programme_.g;
    if (g.numquestionnaire < 0)
        return true;
    const Questionnaire q = lirequestionnaire(g, g.numquestionnaire);
    Imprimante& imprimante = norva::imprimante();
    imprimante.nommerdocument(versqstring(g.dossierlogiciel), versqstring("Questionnaire " + q.code));
    const FinDocument fin = norva::imprimerquestionnaire(imprimante, q, datecourte());
    finimpression(g, fin);
    return fin.reussie;
}

// First step of an extraction: replaces the list with an explanation and the format buttons. The
// chosen rows stay as they are, since choisirformat and extraire both ask choisis() for them
// again.
void Feuille13::choixformat()
{
    const std::string& fl = programme_.g.finligne;
    cacherliste();
    commande1_[7]->setText(u(u8"Retourner à la liste"));
    placer(commande1_[7], 368, 392, 256, 32);
    extraction_ = true;
    for (QPushButton* b : commande5_)
        b->show();
    placer(etiquette3_, 80, 40, 480, 240);
    etiquette3_->setStyleSheet("color: black;");
    etiquette3_->setText(versqstring(
        cp1252(u8"Cette option permet d'extraire des questionnaires afin de les inclure dans une autre banque.") + fl + fl
        + cp1252(u8"Les questionnaires peuvent être sauvegardés sous deux formats :") + fl
        + cp1252(u8"-Le format NORVA-LIVRES rassemble 200 questionnaires dans un même fichier, conserve le titre des "
                 u8"livres et leur niveau scolaire.  Les fichiers créés ne pourront être utilisés que par les "
                 u8"utilisateurs de NORVA.")
        + fl
        + cp1252(u8"-Le format du logiciel PAGINOTE crée un fichier pour chaque questionnaire et conserve le titre des "
                 u8"livres; toutefois, le niveau scolaire n'est pas transmis.  Ce format est compatible avec la plupart "
                 u8"des autres gestionnaires de lecture.")
        + fl + fl + cp1252(u8"Indiquer sous quel format les fichiers seront sauvegardés.")));
    etiquette3_->show();
}

// Second step: i is the rank of the format button and doubles as the FormatExtraction value, 0
// being the one whose files begin with the fixed prefix. The estimated size is kept in
// tailleestimee_ because extraire needs it again to check the destination.
void Feuille13::choisirformat(int i)
{
    const std::string& fl = programme_.g.finligne;
    for (QPushButton* b : commande5_)
        b->hide();
    formatextraction_ = static_cast<FormatExtraction>(i);
    tailleestimee_ = tailleestimee(static_cast<int>(choisis().size()), formatextraction_);
    placer(etiquette3_, 24, 30, 592, 140);
    etiquette3_->setText(versqstring(
        cp1252(u8"Les questionnaires choisis seront sauvegardés dans des fichiers ")
        + (i == 0 ? cp1252(u8"commençant par « ROVIVIZA. » .") : cp1252(u8"se terminant par « *.TXT » .")) + fl + fl
        + cp1252(u8"Le lecteur où ces fichiers seront enregistrés devra disposer de plus de ") + textetaille(tailleestimee_)
        + " octets de libre."));
    cadre1_[2]->setTitle("Destination");
    placer(cadre1_[2], 16, 180, 608, 100);
    cadre1_[2]->show();
    etiquette1_[5]->setText(u(u8"Indiquer le lecteur et le dossier où les fichiers seront enregistrés."));
    placer(etiquette1_[5], 10, 20, 588, 34);
    placer(texte1_[2], 10, 60, 588, 26);
    texte1_[2]->show();
    texte1_[2]->setMaxLength(200);
    texte1_[2]->setText(QDir::toNativeSeparators(QDir::homePath() + "/EXTRAIT"));
    commande3_->setText("Enregistrer");
    placer(commande3_, 125, 305, 105, 32);
    commande3_->setDefault(true);
    commande3_->show();
    texte1_[2]->setFocus();
}

// Last step: the destination is prepared before anything is hidden, so after an error the teacher
// finds the form intact, with the focus on the folder to correct.
void Feuille13::extraire()
{
    Module11& g = programme_.g;
    const Destination destination =
        preparerdestination(verscp1252(QDir::fromNativeSeparators(texte1_[2]->text())), tailleestimee_);
    if (!destination.erreur.empty()) {
        message(destination.erreur);
        texte1_[2]->setFocus();
        return;
    }
    commande3_->hide();
    commande3_->setDefault(false);
    panneauattente(true);
    placer(etiquette3_, 45, 150, 400, 50);
    etiquette3_->clear();
    std::vector<int> numeros;
    for (int rang : choisis())
        numeros.push_back(trouves_[static_cast<std::size_t>(rang)].numero);
    const ResultatExtraction e = norva::extraire(g, numeros, formatextraction_, destination.dossier, Hasard::instance(),
                                                 [&](const std::string& ligne) {
                                                     // Extraction runs without returning to the event
                                                     // loop; repaint draws the progress line at once,
                                                     // where setText alone would wait until the end.
                                                     etiquette3_->setText(versqstring(ligne));
                                                     etiquette3_->repaint();
                                                 });
    if (!e.erreur.empty())
        message(e.erreur);
    // The list comes back whether or not an error was shown just before.
    retourliste(e.message);
}

}
