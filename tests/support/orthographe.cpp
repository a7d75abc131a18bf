// SPDX-License-Identifier: GPL-3.0-or-later
#include "orthographe.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace tests {
namespace {

// The words of each text hunspell does not know: one list per text, in order.
std::vector<QStringList> motsinconnus(const QStringList& textes)
{
    QProcess hunspell;
    hunspell.start("hunspell", {"-a", "-d", "fr_FR", "-i", "utf-8", "-p",
                                QString(NORVA_SOURCE_DIR) + "/tests/support/motsnorva.dic"});
    if (!hunspell.waitForStarted()) {
        ADD_FAILURE() << "hunspell and hunspell-fr are needed: scripts/install-deps.sh";
        return {};
    }
    // One line per text; "^" keeps a line from being read as a command.
    QByteArray entree;
    for (QString texte : textes)
        entree += "^" + texte.replace('\n', ' ').replace('\r', ' ').toUtf8() + "\n";
    hunspell.write(entree);
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000)) {
        ADD_FAILURE() << "hunspell did not answer";
        return {};
    }
    const QStringList lignes = QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n').mid(1);
    if (lignes.isEmpty()) {
        ADD_FAILURE() << "no dictionary fr_FR: scripts/install-deps.sh installs hunspell-fr";
        return {};
    }
    // Each text gets one line per word it questions, then a blank line.
    std::vector<QStringList> inconnus(static_cast<std::size_t>(textes.size()));
    std::size_t courant = 0;
    for (const QString& ligne : lignes) {
        if (ligne.isEmpty())
            ++courant;
        else if ((ligne.startsWith('&') || ligne.startsWith('#')) && courant < inconnus.size())
            inconnus[courant].append(ligne.section(' ', 1, 1));
    }
    EXPECT_EQ(courant, inconnus.size() + 1) << "one answer per text";
    return inconnus;
}

}

void sansfautes(const std::vector<Texte>& textes)
{
    QStringList contenus;
    for (const Texte& t : textes)
        contenus.append(t.contenu);
    const auto inconnus = motsinconnus(contenus);
    for (std::size_t i = 0; i < inconnus.size(); ++i)
        for (const QString& mot : inconnus[i])
            ADD_FAILURE() << textes[i].lieu << " « " << mot.toStdString() << " » dans « "
                          << textes[i].contenu.toStdString() << " »";
}

}
