// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include "platform/arrondi.h"
#include "platform/polices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>

namespace norva {

namespace {

RepondeurScripte* repondeuractif = nullptr;

std::function<StyleBoites()>& styleboites()
{
    static std::function<StyleBoites()> style;
    return style;
}

// The buttons of each set, in the order they stand in the box, with their captions.
std::vector<std::pair<Reponse, QString>> boutonsde(Boutons boutons)
{
    const std::pair<Reponse, QString> ok{Reponse::ok, "OK"}, annuler{Reponse::annuler, "Annuler"},
        oui{Reponse::oui, "&Oui"}, non{Reponse::non, "&Non"},
        reessayer{Reponse::reessayer, QString::fromUtf8("&Réessayer")};
    switch (boutons) {
    case Boutons::ok: return {ok};
    case Boutons::okannuler: return {ok, annuler};
    case Boutons::ouinon: return {oui, non};
    case Boutons::ouinonannuler: return {oui, non, annuler};
    case Boutons::reessayerannuler: return {reessayer, annuler};
    }
    return {ok};
}

// The button the Escape key presses: Cancel where there is one, OK when alone; a Yes/No box
// has none and cannot be closed without an answer.
std::optional<Reponse> boutonechap(Boutons boutons)
{
    switch (boutons) {
    case Boutons::ok: return Reponse::ok;
    case Boutons::ouinon: return std::nullopt;
    default: return Reponse::annuler;
    }
}

// The answer of a box left without a press.
Reponse sanspression(Boutons boutons) { return boutonechap(boutons).value_or(Reponse::non); }

bool proposee(Reponse reponse, Boutons boutons)
{
    auto liste = boutonsde(boutons);
    return std::any_of(liste.begin(), liste.end(),
                       [reponse](const auto& bouton) { return bouton.first == reponse; });
}

QMessageBox::Icon iconeqt(Icone icone)
{
    switch (icone) {
    case Icone::aucune: return QMessageBox::NoIcon;
    case Icone::critique: return QMessageBox::Critical;
    case Icone::question: return QMessageBox::Question;
    case Icone::avertissement: return QMessageBox::Warning;
    case Icone::information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

const char* nomreponse(Reponse reponse)
{
    switch (reponse) {
    case Reponse::ok: return "ok";
    case Reponse::annuler: return "annuler";
    case Reponse::oui: return "oui";
    case Reponse::non: return "non";
    case Reponse::reessayer: return "reessayer";
    }
    return "?";
}

// Texts keep the program's CR LF; the box breaks lines on LF alone.
QString lignes(const QString& texte)
{
    QString resultat = texte;
    resultat.replace("\r\n", "\n");
    resultat.replace('\r', '\n');
    return resultat;
}

// The program's look: its font, a light paper ground ringed in blue that stands out from the
// screen behind whatever its colour (a classroom session often has no window manager to frame
// the box), dark ink, and large buttons.
void habiller(QMessageBox& boite, const StyleBoites& style, int largeurmax)
{
    boite.setFont(police(style.police, style.points));
    const auto px = [&style](int design) { return QString::number(arrondi(design * style.echelle)); };
    boite.setStyleSheet("QMessageBox { background: #fff8e1; border: " + px(3) + "px solid #1f4fb8; }"
                        "QMessageBox QLabel { color: #10205a; }"
                        // Wide enough for the usual line, so the box does not break it, and
                        // narrow enough that a long text wraps inside the window.
                        "QMessageBox QLabel#qt_msgbox_label { min-width: "
                        + QString::number(std::min(arrondi(380 * style.echelle), largeurmax)) + "px; max-width: "
                        + QString::number(largeurmax) + "px; }"
                        "QPushButton { background: #dce8ff; color: #10205a; border: " + px(2)
                        + "px solid #1f4fb8; border-radius: " + px(10) + "px; min-width: " + px(110)
                        + "px; min-height: " + px(36) + "px; padding: 0 " + px(12) + "px; }"
                        "QPushButton:default { border: " + px(3) + "px solid #ff6f00; }"
                        "QPushButton:pressed { background: #ffd43b; }");
}

// Every button takes the same role so the box keeps the order above on every desktop; the
// answer is read from the button pressed, not from the role.
Reponse montrer(const QString& texte, const QString& titre, Icone icone, Boutons boutons,
                std::optional<Reponse> pardefaut)
{
    QWidget* fenetre = QApplication::activeWindow();
    QMessageBox boite(iconeqt(icone), titre, lignes(texte), QMessageBox::NoButton, fenetre);
    boite.setTextFormat(Qt::PlainText);
    // The text's width leaves room for the icon, the margins and the border within the window.
    const int largeur = fenetre ? fenetre->width() : boite.screen()->availableGeometry().width();
    if (styleboites())
        habiller(boite, styleboites()(), largeur * 3 / 5);
    std::vector<std::pair<QAbstractButton*, Reponse>> reponses;
    for (const auto& [reponse, legende] : boutonsde(boutons)) {
        QPushButton* bouton = boite.addButton(legende, QMessageBox::ActionRole);
        reponses.emplace_back(bouton, reponse);
        if (reponse == boutonechap(boutons))
            boite.setEscapeButton(bouton);
    }
    // The buttons speak as loud as the text.
    for (const auto& [bouton, reponse] : reponses)
        bouton->setFont(boite.font());
    auto defaut = reponses.front().first;
    for (const auto& [bouton, reponse] : reponses)
        if (pardefaut == reponse)
            defaut = bouton;
    boite.setDefaultButton(static_cast<QPushButton*>(defaut));
    boite.exec();
    for (const auto& [bouton, reponse] : reponses)
        if (bouton == boite.clickedButton())
            return reponse;
    return sanspression(boutons);
}

}

void definirstyleboites(std::function<StyleBoites()> style) { styleboites() = std::move(style); }

Reponse boitemessage(const QString& texte, const QString& titre, Icone icone, Boutons boutons,
                     std::optional<Reponse> pardefaut)
{
    if (repondeuractif)
        return repondeuractif->repondre({texte, titre, icone, boutons, pardefaut});
    return montrer(texte, titre, icone, boutons, pardefaut);
}

RepondeurScripte::RepondeurScripte(std::initializer_list<Reponse> reponses)
    : reponses_(reponses), precedent_(std::exchange(repondeuractif, this))
{
}

RepondeurScripte::~RepondeurScripte()
{
    repondeuractif = precedent_;
    if (defautslus_ < defauts_.size()) {
        std::string liste;
        for (const auto& defaut : defauts_)
            liste += "\n  " + defaut;
        qFatal("RepondeurScripte: défauts non vérifiés par le test:%s", liste.c_str());
    }
}

BoitesReelles::BoitesReelles() : suspendu_(std::exchange(repondeuractif, nullptr)) {}

BoitesReelles::~BoitesReelles() { repondeuractif = suspendu_; }

void RepondeurScripte::ajouter(Reponse reponse) { reponses_.push_back(reponse); }

const std::vector<BoiteMessage>& RepondeurScripte::boites() const { return boites_; }

std::size_t RepondeurScripte::restantes() const { return reponses_.size(); }

std::vector<std::string> RepondeurScripte::defauts()
{
    defautslus_ = defauts_.size();
    return defauts_;
}

Reponse RepondeurScripte::repondre(const BoiteMessage& boite)
{
    boites_.push_back(boite);
    std::string cite = " : « " + boite.texte.toStdString() + " »";
    std::string defaut;
    if (reponses_.empty()) {
        defaut = "boîte sans réponse prévue" + cite;
    } else if (!proposee(reponses_.front(), boite.boutons)) {
        defaut = std::string("réponse « ") + nomreponse(reponses_.front())
                 + " » absente des boutons de la boîte" + cite;
        reponses_.pop_front();
    } else {
        Reponse reponse = reponses_.front();
        reponses_.pop_front();
        return reponse;
    }
    qCritical("RepondeurScripte: %s", defaut.c_str());
    defauts_.push_back(defaut);
    return sanspression(boite.boutons);
}

}
