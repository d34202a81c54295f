#include "framework/SYSErrorLog.h"
#include "ui/CQuorvaneApp.h"

#include <QApplication>

#include <cstdlib>

// Started for embedding or automation, the program has nothing to serve and ends before it
// needs a display.
int main(int argc, char** argv)
{
    // Every start begins with an empty error log.
    SYSErrorLog::Program().Restart("Batch.log");
    if (CQuorvaneApp::IsAutomationLaunch(argc, argv))
        return EXIT_SUCCESS;
    QApplication application(argc, argv);
    CQuorvaneApp quorvane;
    if (!quorvane.InitInstance(QApplication::arguments()))
        return EXIT_FAILURE;
    return QApplication::exec();
}
