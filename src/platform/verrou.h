// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <string>

// Locks shared by every program that opens the same file, on this computer or another
// one reaching the file through a network share: open-file-description byte-range locks
// (F_OFD_SETLK), which NFS and SMB mounts carry to the server. A lock belongs to its Verrou: two
// Verrous of one program on the same bytes exclude each other as two programs do, and the lock
// goes when its Verrou is destroyed or the program ends, however it ends.
namespace norva {

class Verrou {
public:
    // An exclusive lock keeps every other lock off its bytes; shared locks admit one another
    // (readers), and keep exclusive ones off.
    enum class Mode { exclusif, partage };

    Verrou() = default;
    Verrou(Verrou&& autre) noexcept;
    Verrou& operator=(Verrou&& autre) noexcept;
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    ~Verrou();

    // Tries, for at most `attente`, to lock `longueur` bytes from byte offset `debut` (counted from
    // 0; a length of 0 runs to the end of the file and beyond) of the file `chemin` (program text),
    // which is created empty when missing. The bytes need not exist: a lock may lie beyond the end.
    // The result holds no lock when the time ran out or the file could not be opened.
    static Verrou prendre(const std::string& chemin, long debut, long longueur,
                          std::chrono::milliseconds attente, Mode mode = Mode::exclusif);

    bool tenu() const { return fd_ >= 0; }
    // Why a lock is not held: the file could not be opened (rather than the time running out,
    // or the lock being given back).
    bool impossible() const { return impossible_; }
    // Gives the lock back at once.
    void rendre();

private:
    explicit Verrou(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool impossible_ = false;
};

// The lock file of a file that programs replace whole by a rename and change by reading it,
// changing it and writing it back: the hidden file ".NAME.verrou" beside it, `nom` spelt as the
// program names the file whatever its case on the disk, so that every program takes the same one.
std::string cheminverrou(const std::string& dossier, const std::string& nom);

// How long a program waits for a file another computer is writing before it asks the user: the
// writes it waits for take milliseconds, so three seconds means the other computer is stuck.
inline constexpr std::chrono::milliseconds attenteverrou{3000};

// The message offered with Retry and Cancel when that time ran out, naming the file (program
// text, Windows-1252).
std::string fichieroccupe(const std::string& nomfichier);

// Takes the lock, waiting `attenteverrou` at a time; each time the wait runs out, `reessai` is
// asked with `fichieroccupe(nomfichier)` whether to wait again. The result holds no lock when it
// answered no (or is empty), or at once when the file cannot be opened.
Verrou attendreverrou(const std::string& chemin, long debut, long longueur, const std::string& nomfichier,
                      const std::function<bool(const std::string& message)>& reessai,
                      Verrou::Mode mode = Verrou::Mode::exclusif);

}
