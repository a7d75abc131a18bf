// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/verrou.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace norva {
namespace {

// Asks once for the lock without waiting; true when it is held.
bool essayer(int fd, long debut, long longueur, Verrou::Mode mode)
{
    struct flock zone {};
    zone.l_type = mode == Verrou::Mode::exclusif ? F_WRLCK : F_RDLCK;
    zone.l_whence = SEEK_SET;
    zone.l_start = debut;
    zone.l_len = longueur;
    zone.l_pid = 0;
    while (::fcntl(fd, F_OFD_SETLK, &zone) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}

Verrou::Verrou(Verrou&& autre) noexcept : fd_(autre.fd_), impossible_(autre.impossible_) { autre.fd_ = -1; }

Verrou& Verrou::operator=(Verrou&& autre) noexcept
{
    if (this != &autre) {
        rendre();
        fd_ = autre.fd_;
        impossible_ = autre.impossible_;
        autre.fd_ = -1;
    }
    return *this;
}

Verrou::~Verrou() { rendre(); }

void Verrou::rendre()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

Verrou Verrou::prendre(const std::string& chemin, long debut, long longueur,
                       std::chrono::milliseconds attente, Mode mode)
{
    const int fd = ::open(versutf8(chemin).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        Verrou refuse;
        refuse.impossible_ = true;
        return refuse;
    }
    // Polled rather than waited for with F_OFD_SETLKW, which has no time limit: a lock held by a
    // computer that stopped answering must end in a message, not a frozen screen.
    const auto fin = std::chrono::steady_clock::now() + attente;
    auto pause = std::chrono::milliseconds(2);
    while (!essayer(fd, debut, longueur, mode)) {
        const auto maintenant = std::chrono::steady_clock::now();
        if (maintenant >= fin) {
            ::close(fd);
            return Verrou();
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, fin - maintenant));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return Verrou(fd);
}

std::string cheminverrou(const std::string& dossier, const std::string& nom)
{
    return dossier + "." + nom + ".verrou";
}

std::string fichieroccupe(const std::string& nomfichier)
{
    // "Ce fichier est utilisé par un autre ordinateur…", then the file and what to do.
    return "Ce fichier est utilis\xE9 par un autre ordinateur\x85\r\n\xAB" + nomfichier
           + "\xBB\r\n\r\nCliquez sur \xAB R\xE9" "essayer \xBB dans un instant, ou sur \xAB Annuler \xBB.";
}

Verrou attendreverrou(const std::string& chemin, long debut, long longueur, const std::string& nomfichier,
                      const std::function<bool(const std::string& message)>& reessai, Verrou::Mode mode)
{
    for (;;) {
        Verrou verrou = Verrou::prendre(chemin, debut, longueur, attenteverrou, mode);
        if (verrou.tenu() || verrou.impossible() || !reessai || !reessai(fichieroccupe(nomfichier)))
            return verrou;
    }
}

}
