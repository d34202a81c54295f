#include "framework/SYSErrorLog.h"
#include "ui/CQuorvaneApp.h"
#include "ui/DialogPlacer.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

// Started for embedding or automation, the program has nothing to serve and ends before it
// needs a display.
int main(int argc, char** argv)
{
    // A file-size limit then fails a save, which is reported and leaves the old file, instead of
    // killing the program with the pool unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every start begins with an empty error log.
    SYSErrorLog::program().restart("Batch.log");
    if (CQuorvaneApp::isAutomationLaunch(argc, argv))
        return EXIT_SUCCESS;
    QApplication application(argc, argv);
    DialogPlacer placer;
    application.installEventFilter(&placer);
    CQuorvaneApp quorvane;
    if (!quorvane.InitInstance(QApplication::arguments()))
        return EXIT_FAILURE;
    return QApplication::exec();
}
