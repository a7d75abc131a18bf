// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace norva {

// The teacher chooses a folder: the system's folder dialog, or, while a test's
// ChoixDossierScripte is alive, its answer. An empty text means the choice was given up.
QString choisirdossier(QWidget* parent, const QString& titre, const QString& depart);

// For tests: answers every folder choice with `reponse` and records how often it was asked.
class ChoixDossierScripte {
public:
    explicit ChoixDossierScripte(QString reponse);
    ~ChoixDossierScripte();
    ChoixDossierScripte(const ChoixDossierScripte&) = delete;
    ChoixDossierScripte& operator=(const ChoixDossierScripte&) = delete;

    int demandes() const { return demandes_; }
    QString titre() const { return titre_; }

private:
    friend QString choisirdossier(QWidget*, const QString&, const QString&);

    QString reponse_;
    QString titre_;
    int demandes_ = 0;
    ChoixDossierScripte* precedent_;
};

}
