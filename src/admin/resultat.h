// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "admin/bilanregles.h"
#include "core/module11.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace norva {

class ChoixInscriptions;
class Imprimante;
class Minuterie;
class Programme;

// "Bilan des apprentissages", over the current screen. The learner's report (`modebilan` not 0)
// shows one activity's lessons coloured by result; the teacher's report (`modebilan` 0) walks
// the learners chosen on the registration screen, one table at a time, and prints them. The
// learners' files are only read: each into a state of its own, so that nothing of one learner
// shows with another and the current learner stays as he was.
class resultat : public QWidget {
    Q_OBJECT
public:
    resultat(Programme& programme, QWidget* zone);

    void charger();

    // The teacher's report as it is drawn on the screen, in design twips.
    const DessinBilan& dessin() const { return dessin_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    bool enseignant() const;
    void construire();
    QPushButton* bouton(const QString& nom, const QString& texte, const QRect& place);

    // Learner's report.
    void ouvrireleve();
    void tracergrille();
    void activitevoisine(int pas);
    void fermer();

    // Teacher's report.
    ChoixInscriptions* inscriptions() const;
    void ouvrirenseignant();
    void afficherbilan();
    void inscriptionvoisine(int pas);
    bool lire(int indice, Module11& eleve) const;
    void imprimerun();
    void imprimertous();
    void imprimerbilan(Imprimante& imprimante, const Module11& eleve, double offset) const;
    void finimpression(Imprimante& imprimante, const QString& quoi);
    void autregroupe();
    void autresinscriptions();
    void vueensemble();
    void quitter();

    Programme& programme_;
    Minuterie* minuterie1_;
    QLabel* titre_;
    std::array<QLabel*, 4> etiquette1_{};
    std::array<QLabel*, 4> etiquette2_{};
    std::array<QLabel*, 3> etiquette5_{};
    std::vector<QLabel*> etiquette4_;
    QLabel* etiquette3_;
    std::array<QPushButton*, 7> commande1_{};
    QPushButton* commande2_;
    QPushButton* commande3_;

    int activite_ = 0;
    int indice_ = -1; // entry of the list shown
    int pas_ = 1;     // where the next tick looks for a chosen entry
    Module11 eleve_;
    DessinBilan dessin_;
};

}
