#pragma once

#include <QObject>
#include <QString>

class CQuorvaneDoc;
class QTimer;

// A copy of a pool with unsaved changes, written every few minutes while it is modified into a
// pool file beside the settings, so that a crash loses little. The copy is removed once the pool
// has no unsaved changes any more (saved, or left without saving) and on a clean exit; one found
// at start is offered for recovery.
class Autosave : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultInterval = 3 * 60 * 1000; // ms

    Autosave(const CQuorvaneDoc& document, QObject* parent = nullptr);

    // "Quorvane.autosave.pool" in the folder of the settings file.
    static QString path();
    // The title of the pool that the copy was made of.
    static QString savedTitle();
    static bool exists();

    void setInterval(int milliseconds);
    // Writes the copy when the pool is modified and no run is active (a run owns the pool).
    void saveNow();
    // Removes the copy, if there is one.
    static void discard();
    // Removes the copy when the pool has no unsaved changes.
    void follow();

private:
    const CQuorvaneDoc& m_Document;
    QTimer* const m_pTimer;
};
