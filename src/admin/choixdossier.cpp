// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/choixdossier.h"

#include <QFileDialog>

namespace norva {
namespace {

// Answers a folder request from the current `ChoixDossierScripte`, or through Qt's dialog when
// there is none; each one restores its predecessor when destroyed, so nested ones must end in
// reverse order.
ChoixDossierScripte* scripte = nullptr;

}

QString choisirdossier(QWidget* parent, const QString& titre, const QString& depart)
{
    if (scripte) {
        ++scripte->demandes_;
        scripte->titre_ = titre;
        return scripte->reponse_;
    }
    return QFileDialog::getExistingDirectory(parent, titre, depart);
}

ChoixDossierScripte::ChoixDossierScripte(QString reponse) : reponse_(std::move(reponse)), precedent_(scripte)
{
    scripte = this;
}

ChoixDossierScripte::~ChoixDossierScripte() { scripte = precedent_; }

}
