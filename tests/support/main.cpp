// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/francais.h"
#include "platform/imprimantesysteme.h"
#include "platform/messages.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs offscreen with one application object, so screen tests and plain
// tests share the same entry. Tests find the built program folder in $NORVA_DATA and save the
// screens they visit in $NORVA_SCREENS (both default to this build's folders).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("NORVA_DATA"))
        qputenv("NORVA_DATA", NORVA_DONNEES);
    if (qEnvironmentVariableIsEmpty("NORVA_SCREENS"))
        qputenv("NORVA_SCREENS", NORVA_ECRANS);
    QApplication app(argc, argv);
    // Tests see the program as it runs: in French whatever the machine's language.
    norva::parlerfrancais(app);
    // No test ever sends a job to a real printer.
    norva::forcerimpressionpdf(true);
    // A message box no test expected is answered at once and reported, never left waiting.
    norva::RepondeurScripte inattendues;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
