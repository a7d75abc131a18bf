// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "admin/choixinscriptions.h"
#include "admin/inscriptionregles.h"
#include "platform/messages.h"

#include <QWidget>

#include <array>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace norva {

class Minuterie;
class Programme;

// The registration screen, in the mode `modegestion` gives it: 0 registers learners group by
// group on a card, 1 modifies a learner's names, sequence and options, 2 deletes learners, a
// group or every group, 3 chooses the learners whose results the teacher's report shows. Each
// mode starts on the group choice; leaving leads to the identification screen.
class inscription : public QWidget, public ChoixInscriptions {
    Q_OBJECT
public:
    inscription(Programme& programme, QWidget* zone);

    // Layout and captions of the mode; the group choice shows on the timer's first tick.
    void charger();

    int dernier() const override;
    bool choisi(int indice) const override;
    void autregroupe() override;
    void autreschoix() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    void construirehaut();
    void construirelistes();
    void construirefiche();
    void construireboutons();
    void disposer();

    void choixgroupe();
    void ouvrirgroupe();
    void montrergroupe();
    void montrerfiche();
    void quitter();

    void commande3(int bouton);
    void inscrirecarte(int bouton);
    void choisirnom();
    void modifiercarte(int bouton);
    void supprimerinscriptions(int bouton);
    void supprimertout();
    void afficherresultats(int bouton);
    void ouvrirbilan();

    // Checks the three card boxes in order, focusing the first that fails; fills `carte`.
    bool lirecarte(Carte& carte);
    bool verifiercase(Case quelle);
    void viderfiche();
    void activerfiche(bool actif);
    void remplirliste(QListWidget* liste);
    std::vector<int> choix() const;
    void focaliser(Case quelle);
    void pardefaut(QPushButton* bouton);
    bool touchecase(Case quelle, QKeyEvent* touche);
    void taper(Case quelle, const QString& texte);
    void optionchoisie(int option);
    void informer(const std::string& texte, Icone icone) const;
    bool demander(const std::string& texte) const;
    DemandeReessai reessai() const;
    QLineEdit* boite(Case quelle) const { return eleve_[static_cast<int>(quelle)]; }

    Programme& programme_;
    int mode_ = 0;
    int groupe_ = 0;
    PanneauSequences sequences_;
    int sequencelue_ = 0;
    bool modification_ = false;

    QLabel* etiquette1haut_;
    QWidget* groupes_;
    QLabel* etiquette2_;
    std::array<QLineEdit*, 4> eleve_{};
    QPushButton* commande1_;
    QPushButton* commande2_;
    QWidget* image1_;

    QLabel* etiquette3_;
    QLabel* image3_;
    QListWidget* liste1_;
    QListWidget* liste2_;
    QListWidget* liste3_;

    QWidget* fiche_;
    QLabel* etiquette1fiche_;
    std::array<QLabel*, 3> libelles_{};
    std::array<QLabel*, 2> questions_{};
    std::array<QRadioButton*, 4> option1_{};
    std::array<QButtonGroup*, 2> paires_{};

    std::array<QPushButton*, 5> commande3_{};
    std::array<QPushButton*, 2> commande4_{};
    QPushButton* defaut_ = nullptr;
    Minuterie* minuterie1_;
};

}
