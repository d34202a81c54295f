#include <QApplication>

#include <gtest/gtest.h>

// Widgets need an application object before any test runs, and a platform that needs no
// display. Test discovery runs this program outside ctest's environment, hence the default.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
