// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tache.h"

#include "platform/ordonnanceur.h"

#include <QtGlobal>

#include <memory>
#include <stdexcept>
#include <utility>

namespace norva {

namespace {

GestionnaireEchec& gestionnaireechec()
{
    static GestionnaireEchec gestionnaire;
    return gestionnaire;
}

// Holds a suspended coroutine until its pause ends; if the pause is cancelled instead (its owner
// destroyed), the frame is destroyed here without being resumed.
class Reprise {
public:
    explicit Reprise(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
    Reprise(const Reprise&) = delete;
    Reprise& operator=(const Reprise&) = delete;
    ~Reprise()
    {
        if (coroutine_)
            coroutine_.destroy();
    }

    void reprendre() { std::exchange(coroutine_, {}).resume(); }
    // The coroutine goes on by other means (a failure raised from the await).
    void lacher() { coroutine_ = {}; }

private:
    std::coroutine_handle<> coroutine_;
};

}

GestionnaireEchec installergestionnaireechec(GestionnaireEchec gestionnaire)
{
    return std::exchange(gestionnaireechec(), std::move(gestionnaire));
}

void signalerechec(std::exception_ptr echec)
{
    if (gestionnaireechec()) {
        gestionnaireechec()(echec);
        return;
    }
    try {
        std::rethrow_exception(echec);
    } catch (const std::exception& e) {
        qFatal("Norva: échec non traité: %s", e.what());
    } catch (...) {
        qFatal("Norva: échec non traité");
    }
}

Pause::Pause(QObject* proprietaire, int ms)
    : Pause(proprietaire, Ordonnanceur::instance().maintenantns() + std::int64_t{ms} * 1'000'000, ms <= 0)
{
}

Pause Pause::jusqua(QObject* proprietaire, std::int64_t echeancens)
{
    return Pause(proprietaire, echeancens, echeancens <= Ordonnanceur::instance().maintenantns());
}

void Pause::await_suspend(std::coroutine_handle<> coroutine)
{
    auto reprise = std::make_shared<Reprise>(coroutine);
    try {
        Ordonnanceur::instance().programmerpour(echeancens_, proprietaire_, [reprise] { reprise->reprendre(); });
    } catch (...) {
        // A failure leaving await_suspend resumes the coroutine with it, so its frame must live.
        reprise->lacher();
        throw;
    }
}

}
