// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/francais.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Whatever the machine's language (the tests run under the C locale), the program's own
// dialogs speak French, and dates read the French way.
TEST(Francais, QtsDialogsAndDatesAreFrenchWhateverTheSystemsLanguage)
{
    // Everything below depends on this call having changed the process-wide default locale, so a
    // failure here stops the test. It needs a live application object, which it dereferences.
    ASSERT_TRUE(parlerfrancais(*QCoreApplication::instance())) << "Qt's French translations are installed";
    EXPECT_EQ(QLocale().language(), QLocale::French);
    const QDate date(2027, 1, 5);
    // The C locale's short format spells the month, as in "5 Jan 2027", while the French one is
    // numeric.
    EXPECT_EQ(QLocale().toString(date, QLocale::ShortFormat).toStdString().find("Jan"), std::string::npos);
    EXPECT_TRUE(QLocale().toString(date, QLocale::LongFormat).contains("janvier"));
    // The expected text comes from a French QLocale and not from a literal, because the
    // digit-group separator depends on Qt's locale data.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QLocale(QLocale::French).toString(1234.5, 'f', 1));

    QFileDialog dialogue(nullptr, "Dossier");
    // A native dialog would have no Qt child widgets, and the searches below would find no text to
    // check.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::Directory);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    QStringList textes;
    for (const QLabel* etiquette : dialogue.findChildren<QLabel*>())
        textes << etiquette->text();
    for (const QAbstractButton* bouton : dialogue.findChildren<QAbstractButton*>())
        textes << bouton->text();
    for (const char* anglais : {"Look in:", "Directory:", "&Choose", "Cancel"})
        EXPECT_FALSE(textes.contains(anglais)) << anglais << " in " << textes.join(" | ").toStdString();
    EXPECT_TRUE(textes.contains(QString::fromUtf8("Annuler"))) << textes.join(" | ").toStdString();
}

}
}
