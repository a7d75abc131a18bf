// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

namespace norva {

// A screen's timer: while enabled with a positive interval it emits tic() every interval
// milliseconds, on the program's scheduler (so tests drive it on the virtual clock). Setting the
// interval, even to the same value, restarts the count while enabled; an interval of 0 stops the
// ticks without disabling the timer. Disabled at first.
class Minuterie : public QObject {
    Q_OBJECT
public:
    explicit Minuterie(QObject* parent = nullptr, const QString& nom = QString());

    void setintervalle(int ms);
    int intervalle() const;
    void setactif(bool actif);
    bool actif() const;

signals:
    void tic();

private:
    void armer();
    void desarmer();
    void sonner();

    int intervalle_ = 0;
    bool actif_ = false;
    int evenement_ = 0;
};

}
