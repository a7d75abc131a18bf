// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "livres/exportation.h"
#include "livres/recherche.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace norva {

class Programme;

// The questionnaire manager "NORVA-LIVRES": the teacher searches the bank by one of ten criteria,
// chooses books in the list, then reads, changes, deletes, prints or extracts their
// questionnaires; opened for creation it goes straight to the editor of a new questionnaire.
// Every change to an item is written as the teacher moves on. Always returns to the
// identification screen.
class Feuille13 : public QWidget {
    Q_OBJECT
public:
    Feuille13(Programme& programme, QWidget* zone);

    // The screen's own ground, whatever the learner's colour (&HBBGGRR).
    static constexpr std::uint32_t fond = 0x808000;

    // The opening: the yearly halving of the readers, the bank's titles, then the criteria or,
    // for creation, the editor.
    void charger();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construirerecherche();
    void construireliste();
    void construireediteur();

    // Search and list (feuille13.cpp).
    void reductionannuelle();
    void ecranrecherche();
    void choisircritere(int i);
    void commencer();
    // Whether search box `boite` takes a number under the chosen criterion: digits only.
    bool prendnombre(int boite) const;
    void rechercher();
    void selectionner(int i);
    void actionliste(int i);
    void montrerliste();
    void cacherliste();
    void retourliste(const std::string& message = {});
    void panneauattente(bool extraction);
    void finattente();
    void quitter();
    std::vector<int> choisis() const;
    void message(const std::string& texte) const;

    // Editor (feuille13editeur.cpp).
    void ouvrircreation();
    void ecranediteur();
    void afficherquestionnaire();
    void afficheritem();
    enum class Code { refuse, pret, ouvert };
    Code validercode();
    bool enregistreritem();
    bool incompletaccepte();
    void boutonediteur(int i);
    void affichertitres();
    void cacherediteur();
    bool filtreediteur(int boite, QEvent* evenement);
    std::string texteboite(int i) const;
    void ecrireboite(int i, const std::string& texte);
    void focusboite(int i);
    int rangsuivant(int depuis, bool avant) const;

    // Printing, extraction and deletion (feuille13sortie.cpp).
    void detruirechoisis();
    void imprimertitres();
    void imprimerquestionnaires();
    bool imprimerquestionnaire();
    void choixformat();
    void choisirformat(int i);
    void extraire();
    void placer(QWidget* controle, int x, int y, int largeur, int hauteur) const;

    Programme& programme_;

    // Search and list.
    Recherche recherche_;
    std::string descriptionliste_;
    std::vector<Trouve> trouves_;
    std::array<int, 2> boitesrequises_{0, -1}; // premiereboite, derniereboite
    bool extraction_ = false;
    FormatExtraction formatextraction_ = FormatExtraction::norva;
    long tailleestimee_ = 0;

    // Editor.
    bool modification_ = false;
    int numitem_ = 1;
    int rangentree_ = -1;
    bool versavant_ = true;
    int numreserve_ = -1;
    std::string derniercode_;
    int boiteprecedente_ = -1;
    bool chargement_ = false;
    bool verification_ = false;

    std::array<QGroupBox*, 3> cadre1_{};
    std::array<QRadioButton*, 12> option1_{};
    QButtonGroup* criteres_;
    std::array<QLabel*, 2> etiquette5_{};
    std::array<QLineEdit*, 3> texte1_{};
    std::array<QLabel*, 6> etiquette1_{};
    QPushButton* commande3_;
    QLabel* etiquette2_;
    QLabel* etiquette3_;
    QListWidget* liste1_;
    std::array<QPushButton*, 4> commande2_{};
    std::array<QPushButton*, 8> commande1_{};
    QLabel* image1_;
    std::array<QPushButton*, 2> commande5_{};
    std::array<QLabel*, 8> etiquette4_{};
    std::array<QWidget*, 12> texte2_{};
    QPlainTextEdit* question_;
    std::array<QPushButton*, 7> commande4_{};
};

}
