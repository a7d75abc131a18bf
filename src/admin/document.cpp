// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/document.h"

#include "admin/miseenpageguide.h"
#include "core/miseechelle.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "core/mdi1.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/messages.h"
#include "platform/polices.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace norva {
namespace {

// Shows the teacher's guide in an editable text box and prints what the box holds, page by page.
// charger sizes the screen, picks a font and has lireguide fill the box; imprimer later takes its
// text from the box, not from the file. The font name kept in nompolice_ by charger is the one
// imprimer uses, so the paper follows the screen. Text crosses between LF in the box and CR LF
// outside it through the two conversion helpers.
constexpr std::uint32_t fondecran = 0xC0C000;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The box shows lines; the guide and its printing have CR LF.
QString pourlaboite(const std::string& guide) { return versqstring(guide).replace("\r\n", "\n"); }
// QString::replace works in place, hence the copy of the argument. Each LF gains a CR, so the
// input must hold bare LF, as toPlainText gives it: "a\r\n" would come out as "a\r\r\n".
std::string pourimprimer(const QString& boite) { return verscp1252(QString(boite).replace('\n', "\r\n")); }

}

document::document(Programme& programme, QWidget* zone) : QWidget(zone), programme_(programme)
{
    setObjectName(ecrans::document.qnom());
    // 9650 x 7000 design twips.
    setGeometry(0, 0, pixelsdesign(9650), pixelsdesign(7000));

    texte1_ = new QPlainTextEdit(this);
    texte1_->setObjectName("Texte1");
    texte1_->setGeometry(pixelsdesign(120), pixelsdesign(120), pixelsdesign(6615), pixelsdesign(6135));
    texte1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden explicitly, so that the show() of the whole screen in charger leaves the box out
    // until its font and text are in place.
    texte1_->hide();

    const char* legendes[2] = {"Imprimer", "Quitter"};
    for (int i = 0; i < 2; ++i) {
        commande1_[i] = new QPushButton(u(legendes[i]), this);
        commande1_[i]->setObjectName(QString("Commande1(%1)").arg(i));
        commande1_[i]->setGeometry(pixelsdesign(7560), pixelsdesign(3960 + 480 * i), pixelsdesign(1455),
                                   pixelsdesign(375));
        commande1_[i]->setFont(police("Arial", 9.75, true));
    }
    connect(commande1_[0], &QPushButton::clicked, this, &document::imprimer);
    connect(commande1_[1], &QPushButton::clicked, this, &document::quitter);
}

void document::charger()
{
    Module11& g = programme_.g;
    g.formeactive = ecrans::document.code();
    mettreaechelle(this, g.echelle);
    peindrefond(this, fondecran);
    placerecran(this);
    show();

    // The first name of the list that can be set; the designed font when neither can.
    for (const auto& [nom, points] : {std::pair{"Arial", 11.0}, std::pair{"Times New Roman", 12.0}}) {
        if (policedisponible(nom)) {
            nompolice_ = nom;
            // This font is set after mettreaechelle has run, so the scale is applied by hand: at
            // 1.5, Arial 11 becomes 16.5 points.
            texte1_->setFont(police(nom, points * g.echelle));
            break;
        }
    }
    lireguide();
    texte1_->show();
    texte1_->setFocus();
}

void document::lireguide()
{
    const Module11& g = programme_.g;
    const auto chemin = fichiers::trouvernom(g.dossierlogiciel, nomguide);
    // A guide that is not found and one that cannot be read both end as an empty optional, and
    // share the message below.
    const auto guide = chemin ? fichiers::lire(*chemin) : std::nullopt;
    if (guide) {
        texte1_->setPlainText(pourlaboite(*guide));
        return;
    }
    const std::string nom = chemin.value_or(g.dossierlogiciel + nomguide);
    boitemessage(versqstring(cp1252(u8"Le fichier « ") + nom + cp1252(u8" » est absent ou défectueux.")),
                 versqstring(g.titremessage), Icone::avertissement);
    texte1_->clear();
}

void document::imprimer()
{
    const Module11& g = programme_.g;
    Imprimante& imprimante = norva::imprimante();
    imprimante.nommerdocument(versqstring(g.dossierlogiciel), u("Guide de NORVA"));
    imprimante.echelletwips();
    // nompolice_ stays empty when neither font of charger's list is available; the box's own
    // family then prints at 12 points, the size of whatever is not Arial.
    const QString nom = nompolice_.isEmpty() ? texte1_->font().family() : nompolice_;
    imprimante.definirpolice(nom, nom == "Arial" ? 11 : 12, false);
    imprimante.definircouleur(0);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The layout measures text with the printer's own widths, so the twip scale and the font must
    // be set on the printer before this call. Pieces measured in another font would not fit the
    // lines they are given.
    const Guideimprime guide = mettreenpage(
        pourimprimer(texte1_->toPlainText()), imprimante.largeurechelle(), imprimante.hauteurechelle(),
        [&imprimante](const std::string& texte) { return imprimante.largeurtexte(versqstring(texte)); });
    // A failure ends the printing where it happens; the end then drops the document.
    int page = 1;
    bool reussi = true;
    for (const Morceau& morceau : guide.morceaux) {
        // Pages count from 1. A piece on page 3 while page is 1 asks for two new pages, which
        // leaves page 2 blank.
        for (; reussi && page < morceau.page; ++page)
            reussi = imprimante.nouvellepage();
        if (!reussi)
            break;
        imprimante.placer(morceau.x, morceau.y);
        reussi = imprimante.imprimertexte(versqstring(morceau.texte));
    }
    // Pages after the last piece hold no text but still count in guide.pages, so they are fed
    // here.
    for (; reussi && page < guide.pages; ++page)
        reussi = imprimante.nouvellepage();
    const FinDocument fin = imprimante.findocument();
    QApplication::restoreOverrideCursor();

    if (fin.reussie && !fin.fichierpdf.isEmpty())
        boitemessage(versqstring(cp1252(u8"Il n'y a pas d'imprimante branchée à cet ordinateur.") + g.finligne
                                 + cp1252(u8"Le guide est enregistré dans le fichier :") + g.finligne + g.finligne)
                         + QDir::toNativeSeparators(fin.fichierpdf),
                     versqstring(g.titremessage), Icone::information);
    texte1_->setFocus();
}

void document::quitter()
{
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::document);
}

}
