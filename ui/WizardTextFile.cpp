/*
 * Asks for a file name, opens a stream on that file and hands it to the caller's function, which
 * does the actual reading or writing. Cancelling returns false without a message, while a file
 * error returns false after a warning.
 */
#include "ui/WizardTextFile.h"

#include "framework/ProgramInfo.h"
#include "ui/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QObject>

#include <fstream>

namespace {

QString filter()
{
    return QObject::tr("Text Files (*.txt);;All Files (*.*)");
}

const QString suffix = QStringLiteral("txt");

void reportUnableToOpen(QWidget* parent, const QString& path)
{
    QMessageBox::warning(parent, QString::fromLatin1(ProgramInfo::name),
                         QObject::tr("Unable to open file %1!").arg(QDir::toNativeSeparators(path)));
}

} // namespace

// Binary mode: the files carry their own line ends, and the readers take either kind.
bool WizardTextFile::import(QWidget* parent, const std::function<void(std::istream&)>& read)
{
    const QString path = FileDialogs::openFileName(parent, filter(), suffix);
    if (path.isEmpty())
        return false;
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    if (!in) {
        reportUnableToOpen(parent, path);
        return false;
    }
    // Only the opening is checked here; judging the content is up to the callback.
    read(in);
    return true;
}

bool WizardTextFile::exportTo(QWidget* parent, const std::function<void(std::ostream&)>& write)
{
    const QString path = FileDialogs::saveFileName(parent, filter(), suffix);
    if (path.isEmpty())
        return false;
    // Opening already empties an existing file, before write runs.
    std::ofstream out(QFile::encodeName(path).constData(), std::ios::binary | std::ios::trunc);
    if (out)
        write(out);
    // Closed before the test because buffered data may reach the file only now. Closing a stream
    // that never opened also sets its fail state, so both cases end in the one report below.
    out.close();
    if (!out) {
        reportUnableToOpen(parent, path);
        return false;
    }
    return true;
}
