// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/minuterie.h"

#include "platform/ordonnanceur.h"

namespace norva {

Minuterie::Minuterie(QObject* parent, const QString& nom) : QObject(parent)
{
    setObjectName(nom);
}

void Minuterie::setintervalle(int ms)
{
    intervalle_ = ms;
    desarmer();
    armer();
}

int Minuterie::intervalle() const { return intervalle_; }

void Minuterie::setactif(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    desarmer();
    armer();
}

bool Minuterie::actif() const { return actif_; }

void Minuterie::armer()
{
    if (actif_ && intervalle_ > 0)
        evenement_ = Ordonnanceur::instance().programmer(intervalle_, this, [this] { sonner(); });
}

void Minuterie::desarmer()
{
    if (evenement_)
        Ordonnanceur::instance().annuler(evenement_);
    evenement_ = 0;
}

// The next tick is programmed before the handlers run, so a handler that changes the interval
// or disables the timer replaces or cancels it; nothing is touched after the signal, which may
// have destroyed this timer.
void Minuterie::sonner()
{
    evenement_ = 0;
    armer();
    emit tic();
}

}
