// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

// The calls that change what a power cut leaves on the disk: creating and opening files for
// writing, writing, changing a length, flushing a file or a folder, renaming and deleting. Every
// writer of the program's files goes through them, so that tests can watch each one; the program
// itself makes the system calls and nothing more. Paths are native (UTF-8) names; results are
// those of the system calls (-1 and errno on failure).
namespace norva::disque {

int ouvrir(const char* chemin, int options, mode_t droits = 0666);
// pwrite: the count written, which may be short.
ssize_t ecrire(int fd, const void* octets, size_t nombre, off_t decalage);
// ftruncate.
int tronquer(int fd, off_t longueur);
// posix_fallocate: 0 or the error number.
int reserver(int fd, off_t debut, off_t longueur);
// fdatasync: the bytes and the length of the file are on the disk.
int vider(int fd);
int fermer(int fd);
int renommer(const char* ancien, const char* nouveau);
int supprimer(const char* chemin);
// The entries of the folder (files created, renamed or deleted there) are on the disk.
int viderdossier(const char* dossier);

// Test seam: an observer told of each call that succeeded, after it was made. None is installed
// in the program.
namespace essais {
class Observateur {
public:
    virtual ~Observateur() = default;
    // `cree`: the file did not exist before this opening.
    virtual void ouvert(int fd, const char* chemin, int options, bool cree) = 0;
    virtual void ecrit(int fd, const void* octets, size_t nombre, off_t decalage) = 0;
    // The file's length after a truncation or a reservation.
    virtual void longueur(int fd, off_t longueur) = 0;
    virtual void vide(int fd) = 0;
    virtual void ferme(int fd) = 0;
    virtual void renomme(const char* ancien, const char* nouveau) = 0;
    virtual void supprime(const char* chemin) = 0;
    virtual void dossiervide(const char* dossier) = 0;
};
// Installs `observateur` (nullptr removes it).
void observer(Observateur* observateur);
}

}
