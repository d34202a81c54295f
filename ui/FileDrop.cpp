#include "ui/FileDrop.h"

#include "ui/PoolCommands.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace {

QStringList localFilesOf(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

bool isPoolFile(const QString& file)
{
    return file.endsWith(QStringLiteral(".pool"), Qt::CaseInsensitive);
}

} // namespace

FileDrop::FileDrop(PoolCommands& commands, QObject* parent) : QObject(parent), m_Commands(commands)
{
}

void FileDrop::enter(QDragEnterEvent& event) const
{
    if (!localFilesOf(event.mimeData()).isEmpty())
        event.acceptProposedAction();
}

void FileDrop::drop(QDropEvent& event)
{
    const QStringList files = localFilesOf(event.mimeData());
    if (files.isEmpty())
        return;
    event.acceptProposedAction();
    // The drop ends before the save question can open.
    QTimer::singleShot(0, this, [this, files] {
        if (isPoolFile(files.front())) {
            m_Commands.openFile(files.front());
            return;
        }
        for (const QString& file : files)
            if (!isPoolFile(file))
                m_Commands.importFile(file);
    });
}
