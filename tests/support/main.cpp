#include "platform/imprimantesysteme.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs offscreen with one application object, so screen tests and plain
// tests share the same entry.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No test ever sends a job to a real printer.
    norva::forcerimpressionpdf(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
