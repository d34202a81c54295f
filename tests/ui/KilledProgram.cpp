#include "tests/guitest/ModalAnswer.h"
#include "ui/Autosave.h"
#include "ui/CMainFrame.h"
#include "ui/CQuorvaneApp.h"
#include "ui/PoolCommands.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// The program started as a user starts it, with the settings in the folder given: the start's Tm
// dialog is cancelled, the sequence file given is imported, and once the copy of the modified pool
// has been written, "copy written" is printed. Then the program runs on until it is killed.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return EXIT_FAILURE;
    CQuorvaneApp::selectSettings();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arguments.at(1));

    CQuorvaneApp quorvane;
    const ModalAnswer cancel([](QWidget& dialog) { dialog.close(); });
    if (!quorvane.InitInstance({arguments.at(0)}) || !cancel.answered() ||
        !quorvane.mainFrame()->commands().importFile(arguments.at(2)))
        return EXIT_FAILURE;

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (Autosave::exists()) {
            poll.stop();
            std::puts("copy written");
            std::fflush(stdout);
        }
    });
    poll.start(10);
    quorvane.mainFrame()->autosave().setInterval(20);
    return QApplication::exec();
}
