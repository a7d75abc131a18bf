// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTemporaryDir>
#include <string>

namespace norva::tests {

// A fresh folder per test, removed afterwards, with byte-exact file helpers.
class DossierTemp {
public:
    DossierTemp();
    // Path of the folder, ending with "/".
    std::string chemin() const;
    std::string chemin(const std::string& nom) const;
    void ecrire(const std::string& nom, const std::string& octets) const;
    std::string lire(const std::string& nom) const;
    bool existe(const std::string& nom) const;

private:
    QTemporaryDir dossier_;
};

}
