#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Widgets need an application object before any test runs, and a platform that needs no
// display. Test discovery runs this program outside ctest's environment, hence the default.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings that widgets keep, such as the file dialogs' last folder, go to a test location
    // and never into the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
