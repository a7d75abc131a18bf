// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "livres/feuille20disposition.h"
#include "livres/questionnaire.h"
#include "platform/messages.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norva {

class Programme;

// The learner's questionnaire screen "Norva-livres": the learner types the code of a book he
// has read, confirms its title, says how much he liked it, then answers up to five questions
// drawn from the book's questionnaire with a first and a second choice each. The result out of
// 25 may place the book in his library; a failed book may be tried once more with other
// questions, and every 5 or 10 books the learner may print a reading certificate. Always
// returns to the identification screen.
class Feuille20 : public QWidget {
    Q_OBJECT
public:
    Feuille20(Programme& programme, QWidget* zone);

    // Steps run when the screen opens: a due certificate, a pending retry, then the greeting
    // and the code of the book.
    void charger();

    // The result out of 25 of the questionnaire completed during this visit, -1 for none.
    int resultatlivre() const { return resultatlivre_; }

    // Where a question and its choices go at this screen's scale, their texts measured in the
    // screen's own labels.
    DispositionQuestion disposer(const QuestionMelangee& question);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* touche) override;

private:
    void construire();
    void construirecolonnes();

    // "Continuer" and its three uses.
    void continuer();
    void apprecier();
    void verifiercode();
    void repondre();

    void commencerquestionnaire();
    void montrerappreciation();
    void montrerquestion();
    TailleTexte mesurer(QLabel* etiquette, const std::string& texte, double points, bool gras, int largeurmax);
    void placerquestion(const DispositionQuestion& disposition);
    void montrerresultat();

    void quitter();
    void quitterlivres();
    // The failure of a bank file: the learner is told, then the screen ends as by "Quitter".
    void echecbanque();

    // The two questions the screen may ask; "Non" when the parameters do not allow them.
    Reponse demanderreprise(bool annuler);
    bool demandercertificat();
    // Prints the certificate; false when it could not be printed.
    bool imprimercertificat();

    void enregistrerfiche();
    bool boutonvisible(int i) const;
    void montrercode();
    void cacherquestion();
    // The selected button of a column, 1 for the top answer, 0 for none.
    int choix(int colonne) const;
    void viderchoix();

    // Design pixels to screen pixels, design points to screen points.
    int px(double valeur) const;
    QFont policeecran(double points, bool gras = true) const;
    void texteetiquette(QLabel* etiquette, const std::string& texte, double points, bool gras = true);

    Programme& programme_;

    // State of the visit, reset when the screen opens.
    int pointsobtenus_ = 0;
    int pointsmaximum_ = 0;
    int resultatlivre_ = -1;
    int appreciation_ = 0; // 0 until the learner gives it
    int etapequestions_ = 0;
    int numquestion_ = 0;
    int nbquestions_ = 0;
    std::vector<int> ordrequestions_;
    int bonneposition_ = 1;
    bool debutquestionnaire_ = false;
    std::string livrechoisi_;
    int numlivre_ = -1;
    std::vector<std::string> itemslivre_;
    Fraction hasard_;

    QLineEdit* texte1_;
    std::array<QPushButton*, 2> commande1_;
    QLabel* etiquette1_;
    QLabel* etiquette2_;
    QLabel* etiquette5_;
    std::array<QLabel*, 6> etiquette4_;
    std::array<QFrame*, 6> ligne1_;
    std::array<QFrame*, 2> image1_;
    std::array<std::array<QRadioButton*, 6>, 2> options_; // option1(i), Option2(i)
    std::array<QButtonGroup*, 2> colonnes_;
    std::array<QLabel*, 2> etiquette3_;
    QFrame* forme1_;
};

}
