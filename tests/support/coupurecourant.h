// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/disque.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace norva::tests {

// A folder's files by path under it ("NORV#00/DUPONT.ELV"), with their bytes.
using Dossier = std::map<std::string, std::string>;

// Records every write, flush, rename and deletion the program makes under one folder, then
// rebuilds each folder a power cut could leave: at every moment between two calls, the writes
// made since a file's last flush lost, kept or the last of them written only in part, and the
// files created, renamed or deleted since the folder's last flush there or not.
class CoupureCourant : public disque::essais::Observateur {
public:
    // The files under `racine` as they are now count as on the disk.
    explicit CoupureCourant(const std::string& racine);
    ~CoupureCourant() override;
    CoupureCourant(const CoupureCourant&) = delete;
    CoupureCourant& operator=(const CoupureCourant&) = delete;

    // Stops recording (the replay's own checks must not be recorded).
    void arreter();
    std::size_t appels() const { return journal_.size(); }

    struct Etat {
        Dossier dossier;
        // The cut came after the last recorded call: the writer had returned.
        bool fini;
        // Where the cut came and what reached the disk, for the failure message.
        std::string moment;
    };
    // Calls `verifier` on every distinct folder a cut could leave; returns how many.
    std::size_t rejouer(const std::function<void(const Etat&)>& verifier) const;

    void ouvert(int fd, const char* chemin, int options, bool cree) override;
    void ecrit(int fd, const void* octets, size_t nombre, off_t decalage) override;
    void longueur(int fd, off_t longueur) override;
    void vide(int fd) override;
    void ferme(int fd) override;
    void renomme(const char* ancien, const char* nouveau) override;
    void supprime(const char* chemin) override;
    void dossiervide(const char* dossier) override;

    enum class Genre { creation, ecriture, longueur, vidage, renommage, suppression, dossier };
    struct Appel {
        Genre genre;
        int fichier = -1;
        std::string nom;
        std::string nouveau;
        long decalage = 0;
        std::string octets;
    };

private:
    // The path under the root, or empty when the path lies elsewhere.
    std::string relatif(const char* chemin) const;
    std::string racine_;
    bool actif_ = true;
    std::vector<std::string> initiaux_;
    std::map<std::string, int> depart_;
    std::map<std::string, int> noms_;
    std::map<int, int> ouverts_;
    int fichiers_ = 0;
    std::vector<Appel> journal_;
};

}
