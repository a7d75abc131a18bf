// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

class QObject;

namespace norva {

// A failure that nothing caught in a coroutine or in a scheduled action (timer tick, end of a
// pause) goes to one handler, which the program installs to end in order. Without one, the
// program stops with a fatal message naming the failure. The handler must not throw.
using GestionnaireEchec = std::function<void(std::exception_ptr)>;
// Returns the handler it replaces, so a test can put it back.
GestionnaireEchec installergestionnaireechec(GestionnaireEchec gestionnaire);
void signalerechec(std::exception_ptr echec);

// A fire-and-forget coroutine: it starts at once, runs until its first pause, and frees itself
// when it ends or when the owner of the pause it awaits is destroyed (without resuming, so it
// never sees a destroyed `this`). Parameters are best taken by value: a reference may not live
// as long as the coroutine. Locals alive across a pause must not touch the owner in their
// destructors unless the owner cancels its events first thing in its own destructor
// (Ordonnanceur::instance().annulertout(this)).
class Tache {
public:
    struct promise_type {
        Tache get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { signalerechec(std::current_exception()); }
    };
};

// `co_await pause(this, 3000);` resumes the coroutine 3000 ms later on the scheduler, the event
// loop running meanwhile; a pause of 0 ms or less does not suspend. `pausejusqua` resumes it at
// an instant of the scheduler's clock in nanoseconds (at once when that instant is past).
class Pause {
public:
    Pause(QObject* proprietaire, int ms);
    static Pause jusqua(QObject* proprietaire, std::int64_t echeancens);

    bool await_ready() const noexcept { return immediate_; }
    void await_suspend(std::coroutine_handle<> reprise);
    void await_resume() const noexcept {}

private:
    Pause(QObject* proprietaire, std::int64_t echeancens, bool immediate)
        : proprietaire_(proprietaire), echeancens_(echeancens), immediate_(immediate) {}

    QObject* proprietaire_;
    std::int64_t echeancens_;
    bool immediate_;
};

inline Pause pause(QObject* proprietaire, int ms) { return Pause(proprietaire, ms); }
inline Pause pausejusqua(QObject* proprietaire, std::int64_t echeancens)
{
    return Pause::jusqua(proprietaire, echeancens);
}

}
