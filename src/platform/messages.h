// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace norva {

enum class Icone { aucune, critique, question, avertissement, information };
enum class Boutons { ok, okannuler, ouinon, ouinonannuler, reessayerannuler };
enum class Reponse { ok, annuler, oui, non, reessayer };

// Shows a modal message box with French buttons ("OK", "Annuler", "&Oui", "&Non",
// "&Réessayer") and returns the button pressed. CR LF in the text break lines. While a
// RepondeurScripte is installed, the box is answered by it instead of being shown.
// `pardefaut` names the button Enter presses when it is not the first one.
Reponse boitemessage(const QString& texte, const QString& titre, Icone icone,
                     Boutons boutons = Boutons::ok, std::optional<Reponse> pardefaut = std::nullopt);

// The look of the boxes: the program's own rather than the system's small grey dialog, so that a
// child reads them as he reads the screens.
struct StyleBoites {
    QString police;               // the font of the screens' texts
    double points = 12;           // its size, already grown with the screen
    double echelle = 1;           // the screen's scale: buttons and the border grow with it
};

// The program tells the boxes how to look when one is shown (its colour may change meanwhile).
// Without it, boxes keep the system's look.
void definirstyleboites(std::function<StyleBoites()> style);

struct BoiteMessage {
    QString texte;
    QString titre;
    Icone icone;
    Boutons boutons;
    std::optional<Reponse> pardefaut = std::nullopt;
    bool operator==(const BoiteMessage&) const = default;
};

// For tests: while alive, records every message box (from any code: handlers, timers,
// coroutines) and answers each with the next scripted answer. A box with no answer left, or
// whose scripted answer is not one of its buttons, is a fault: it is answered as by the Escape
// key (Cancel, OK when alone, No for Yes/No), written to the log at once and kept in
// defauts(); a responder destroyed with faults nobody read stops the test program with a fatal
// message naming them. Responders nest: the latest one answers.
class RepondeurScripte {
public:
    explicit RepondeurScripte(std::initializer_list<Reponse> reponses = {});
    ~RepondeurScripte();
    RepondeurScripte(const RepondeurScripte&) = delete;
    RepondeurScripte& operator=(const RepondeurScripte&) = delete;

    void ajouter(Reponse reponse);
    const std::vector<BoiteMessage>& boites() const;
    // Scripted answers not used yet.
    std::size_t restantes() const;
    // The faults met so far, in UTF-8; reading them counts as having seen them.
    std::vector<std::string> defauts();

private:
    friend Reponse boitemessage(const QString&, const QString&, Icone, Boutons, std::optional<Reponse>);
    Reponse repondre(const BoiteMessage& boite);

    std::deque<Reponse> reponses_;
    std::vector<BoiteMessage> boites_;
    std::vector<std::string> defauts_;
    std::size_t defautslus_ = 0;
    RepondeurScripte* precedent_;
    friend class BoitesReelles;
};

// For tests of the real box itself: while alive, boxes are shown even where a responder is
// installed (the test programs install one for boxes nobody expected).
class BoitesReelles {
public:
    BoitesReelles();
    ~BoitesReelles();
    BoitesReelles(const BoitesReelles&) = delete;
    BoitesReelles& operator=(const BoitesReelles&) = delete;

private:
    RepondeurScripte* suspendu_;
};

}
