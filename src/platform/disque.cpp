// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disque.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norva::disque {
namespace {

// Wraps the system calls that change the disk and reports the successful ones to this observer
// when one is set. Results are handed back as the system gave them. The pointer is shared by all
// the functions below and is not owned, so an observer must outlive its installation.
essais::Observateur* observateur = nullptr;

}

int ouvrir(const char* chemin, int options, mode_t droits)
{
    // Whether the opening creates the file is only asked when someone watches.
    struct stat etat {};
    // Asked before the opening, after which the file would exist in any case. lstat does not
    // follow links, so a link to a missing file counts as existing.
    const bool nouveau = observateur && (options & O_CREAT) && ::lstat(chemin, &etat) != 0;
    const int fd = ::open(chemin, options, droits);
    if (fd >= 0 && observateur)
        observateur->ouvert(fd, chemin, options, nouveau);
    return fd;
}

ssize_t ecrire(int fd, const void* octets, size_t nombre, off_t decalage)
{
    const ssize_t n = ::pwrite(fd, octets, nombre, decalage);
    if (n > 0 && observateur)
        observateur->ecrit(fd, octets, static_cast<size_t>(n), decalage);
    return n;
}

int tronquer(int fd, off_t longueur)
{
    const int r = ::ftruncate(fd, longueur);
    if (r == 0 && observateur)
        observateur->longueur(fd, longueur);
    return r;
}

int reserver(int fd, off_t debut, off_t longueur)
{
    const int r = ::posix_fallocate(fd, debut, longueur);
    struct stat etat {};
    // The real length is read back because a reservation never shortens a file: reserving 10 bytes
    // at the start of a 50-byte file reports 50.
    if (r == 0 && observateur && ::fstat(fd, &etat) == 0)
        observateur->longueur(fd, etat.st_size);
    return r;
}

int vider(int fd)
{
    const int r = ::fdatasync(fd);
    if (r == 0 && observateur)
        observateur->vide(fd);
    return r;
}

int fermer(int fd)
{
    if (observateur)
        observateur->ferme(fd);
    return ::close(fd);
}

int renommer(const char* ancien, const char* nouveau)
{
    const int r = ::rename(ancien, nouveau);
    if (r == 0 && observateur)
        observateur->renomme(ancien, nouveau);
    return r;
}

int supprimer(const char* chemin)
{
    const int r = ::unlink(chemin);
    if (r == 0 && observateur)
        observateur->supprime(chemin);
    return r;
}

int viderdossier(const char* dossier)
{
    // Opened directly, so the observer hears of the folder's flush but not of this temporary
    // descriptor.
    const int fd = ::open(dossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int r = ::fsync(fd);
    ::close(fd);
    if (r == 0 && observateur)
        observateur->dossiervide(dossier);
    return r;
}

namespace essais {
void observer(Observateur* nouveau) { observateur = nouveau; }
}

}
