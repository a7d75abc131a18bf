// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Changes to several files of one folder made all together or not at all, so that a program
// stopped at any moment (killed, crashed, the power cut) or a full disk never leaves some of
// them made and others not.
//
// The changes are first written whole into a journal file of that folder and flushed to disk;
// only then are the files changed, flushed in turn, and the journal removed. A journal found
// whole by the next program (`reprendrejournal`) is carried out again, which gives the same
// files; one found cut short was never begun on the files and is removed. A whole journal is
// kept until its changes have all been made, however many tries that takes. Room for what the
// files grow by is taken before any byte of them changes: a disk that is full refuses the
// change while the files are still as they were.
//
// Byte layout (integers little-endian): the line "NORVA-JOURNAL 1\n"; u32 number of files, then
// for each its name (u32 length, bytes; one name of the folder, no "/") and its i64 length before
// the change (-1: absent); u32 number of writes, then for each u32 file index, u64 offset, u64
// length and the bytes as pieces ('L' u64 n, n bytes; or 'R' u64 n, one byte repeated n times)
// adding up to that length; last, u64 FNV-1a hash of everything before it.
//
// What is flushed before what: the journal's bytes (fdatasync), then its entry in the folder;
// only then the room for growth, the writes and the files' flush (fdatasync of each); only then is
// the journal removed, its removal made durable. So a journal on the disk whose hash is right
// was whole before any file changed.
//
// What `reprendrejournal` does with a journal found on the disk: none: `aucune`; cut short or
// damaged (wrong line, bounds or hash): no file was touched, removed, `annulee`; whole: carried
// out again (every write is of absolute bytes, so doing it twice gives the same files) and
// removed, `achevee`; whole but a file cannot be opened or grown, or the journal cannot be read:
// kept, files as they are, `echec`, and every later `valider` refuses until it is finished.
//
// The caller keeps other programs off the files meanwhile (see verrou.h).
namespace norva {

// The journal's layout, for the reader of a journal left behind and its tests: the magic line,
// the files (name, length before the change or -1 when absent), the writes (each a place, a
// length, and its bytes as pieces of bytes or of one byte repeated, which keeps the padding of
// records short), and a check sum of everything before it.
struct ContenuJournal {
    struct Fichier {
        std::string nom;
        std::int64_t longueur;
    };
    struct Ecriture {
        std::uint32_t fichier;
        std::uint64_t decalage;
        std::string octets;
    };
    std::vector<Fichier> fichiers;
    std::vector<Ecriture> ecritures;
};

class Journal {
public:
    // `chemin`: the journal file (program text); the files it changes lie in its folder.
    explicit Journal(std::string chemin);

    // Adds the write of `octets` at byte offset `decalage` of the file `nom` of the journal's
    // folder (created when missing; a gap before the bytes reads as NUL bytes). Later writes of
    // the same bytes win.
    void ecrire(const std::string& nom, long decalage, std::string_view octets);
    bool vide() const { return ecritures_.empty(); }

    // Makes every write and forgets them. False when they could not be made; then no file has
    // changed, unless the failure came while they were being carried out (a disk fault after the
    // room was taken), in which case the journal stays and the next `reprendrejournal` finishes.
    bool valider();

    // The journal file's bytes as `valider` writes them (the files' lengths as they are now);
    // empty when a name or an offset cannot be written.
    std::string contenu() const;

private:
    struct Ecriture {
        std::size_t fichier;
        long decalage;
        std::string octets;
    };
    // The files with their lengths now, and the writes.
    ContenuJournal decrire(std::vector<Ecriture> ecritures) const;
    std::string chemin_;
    std::vector<std::string> noms_;
    std::vector<Ecriture> ecritures_;
};

// What `reprendrejournal` found.
enum class Reprise { aucune, achevee, annulee, echec };

// Carries out a whole journal left by a program that stopped (`achevee`), removes one cut short
// or damaged (`annulee`: its changes were never begun), and leaves alone a folder without one
// (`aucune`). `echec`: the journal cannot be read, or is whole but its changes could not all be
// made (a file that cannot be opened, a full disk); it stays, files as they are, and the files it
// names are not to be used until a later call finishes it.
Reprise reprendrejournal(const std::string& chemin);

// Whether the journal file is there (one look at the folder, no reading).
bool journalpresent(const std::string& chemin);

// Reads a journal file's bytes; false for bytes that are not a whole journal.
bool lirejournal(std::string_view octets, ContenuJournal& contenu);

}
