#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;

// The most recently used pool files, kept in the settings store, and their entries in the File
// menu: "&1 path" and so on, the latest first; without any file the first entry stands as the
// disabled "Recent File".
class RecentFileMenu : public QObject {
    Q_OBJECT

public:
    explicit RecentFileMenu(QObject* parent = nullptr);

    const QList<QAction*>& entries() const { return m_lstEntries; }
    static QStringList files();
    // Puts the file first, once, and shows the list.
    void add(const QString& path);
    void refresh();
    // A file's entry is enabled while no run is active.
    void enableFor(bool runActive) const;

signals:
    void fileChosen(const QString& path);

private:
    QList<QAction*> m_lstEntries;
};
