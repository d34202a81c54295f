#include "ui/RecentFileMenu.h"

#include "ui/CommandTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString recentFileGroup = QStringLiteral("Recent File List");

QString fileKey(int number)
{
    return QStringLiteral("File%1").arg(number);
}

} // namespace

RecentFileMenu::RecentFileMenu(QObject* parent) : QObject(parent)
{
    using namespace CommandTable;
    for (int i = 0; i < recentFileCount; ++i) {
        auto* entry = new QAction(this);
        entry->setData(FileMruFirst + i);
        entry->setStatusTip(tr(recentFilePrompt));
        connect(entry, &QAction::triggered, this, [this, entry] {
            const QString path = entry->property("path").toString();
            if (!path.isEmpty())
                emit fileChosen(path);
        });
        m_lstEntries << entry;
    }
}

QStringList RecentFileMenu::files()
{
    QSettings settings;
    settings.beginGroup(recentFileGroup);
    QStringList files;
    for (int i = 1; i <= CommandTable::recentFileCount; ++i) {
        const QString file = settings.value(fileKey(i)).toString();
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

void RecentFileMenu::add(const QString& path)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    QSettings settings;
    settings.beginGroup(recentFileGroup);
    for (int i = 0; i < CommandTable::recentFileCount; ++i)
        settings.setValue(fileKey(i + 1), i < list.size() ? list[i] : QString());
    refresh();
}

void RecentFileMenu::refresh()
{
    const QStringList list = files();
    for (int i = 0; i < m_lstEntries.size(); ++i) {
        QAction* entry = m_lstEntries[i];
        const bool used = i < list.size();
        entry->setProperty("path", used ? QVariant(list[i]) : QVariant());
        entry->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(list[i]))
                            : tr("Recent File"));
        entry->setVisible(used || i == 0);
    }
}

void RecentFileMenu::enableFor(bool runActive) const
{
    for (QAction* entry : m_lstEntries)
        entry->setEnabled(!runActive && entry->property("path").isValid());
}
