#pragma once

#include <QObject>

class PoolCommands;
class QDragEnterEvent;
class QDropEvent;

// Files dropped onto the main window: a pool file first opens, as one; otherwise the sequences of
// every file but a pool file are added to the pool, file by file.
class FileDrop : public QObject {
    Q_OBJECT

public:
    explicit FileDrop(PoolCommands& commands, QObject* parent = nullptr);

    // A drag that brings local files is taken.
    void enter(QDragEnterEvent& event) const;
    void drop(QDropEvent& event);

private:
    PoolCommands& m_Commands;
};
