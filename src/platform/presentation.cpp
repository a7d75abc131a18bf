// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/presentation.h"

#include "platform/ordonnanceur.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <QDBusConnection>
#include <QDBusMessage>

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace norva {

std::int64_t presenter(QWidget& widget)
{
    // The update request paints only what changed, into the backing store, and flushes it.
    QEvent demande(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget.window(), &demande);
    QGuiApplication::sync();
    return Ordonnanceur::instance().maintenantns();
}

namespace {

struct Priorite {
    int niveaux = 0;
    bool tempsreel = false;
    bool releve = false;
    int politique = SCHED_OTHER;
    sched_param parametres{};
    int gentillesse = 0;
    unsigned long mou = 0;
};

Priorite& priorite()
{
    static Priorite etat;
    return etat;
}

constexpr int prioritetempsreel = 10;
constexpr int gentillesseaffichage = -10;
constexpr int attenteservicems = 200;

// The desktop's real-time service raises a thread only within its own limits; a refusal, or no
// answer within a moment, leaves the thread as it was.
bool releverparservice()
{
    QDBusConnection systeme = QDBusConnection::systemBus();
    if (!systeme.isConnected())
        return false;
    QDBusMessage demande = QDBusMessage::createMethodCall("org.freedesktop.RealtimeKit1", "/org/freedesktop/RealtimeKit1",
                                                          "org.freedesktop.RealtimeKit1", "MakeThreadHighPriority");
    demande << static_cast<qulonglong>(gettid()) << gentillesseaffichage;
    return systeme.call(demande, QDBus::Block, attenteservicems).type() == QDBusMessage::ReplyMessage;
}

}

void priorisertaffichage()
{
    Priorite& etat = priorite();
    // Nothing is timed on the virtual clock of the tests, and nothing else should wait for them.
    if (Ordonnanceur::instance().estvirtuelle() || etat.niveaux++ > 0)
        return;
    etat.mou = static_cast<unsigned long>(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    // Thread 0 is the calling thread; the programs it starts do not inherit the priority.
    etat.politique = sched_getscheduler(0);
    sched_getparam(0, &etat.parametres);
    sched_param tempsreel{};
    tempsreel.sched_priority = prioritetempsreel;
    etat.tempsreel = sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &tempsreel) == 0;
    if (!etat.tempsreel) {
        etat.gentillesse = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        etat.releve = releverparservice();
    }
}

void finirprioriteaffichage()
{
    Priorite& etat = priorite();
    if (etat.niveaux == 0 || --etat.niveaux > 0)
        return;
    if (etat.tempsreel)
        sched_setscheduler(0, etat.politique, &etat.parametres);
    if (etat.releve)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), etat.gentillesse);
    prctl(PR_SET_TIMERSLACK, etat.mou, 0, 0, 0);
    etat.tempsreel = false;
    etat.releve = false;
}

}
