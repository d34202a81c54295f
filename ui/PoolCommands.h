#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "ui/RunOptionsBox.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CGeneratorStatusDlg;
class CQuorvaneDoc;
class CSeqWizSheet;
class PoolChange;
struct PoolFileResult;
class QUndoStack;
class QWidget;
class ReferenceStrands;
class SeqWizOptionsPage;

// The pool's commands, on the user-interface thread. Owns the status window. A window given at
// construction owns the commands, as a widget owns its children.
//
// Start, Set Tm Conditions, New, Open and Save refuse to work while a run is active; Cancel does
// something only then. After a run the document's poolChanged tells the views; the signals
// below tell of the commands' own changes.
class PoolCommands : public QObject {
    Q_OBJECT

public:
    PoolCommands(CQuorvaneDoc& document, QWidget* window); // window: parent of its dialogs
    ~PoolCommands() override;

    void start();                       // 32774: the wizard and what follows
    void cancel();                      // 32779
    void setTmConditions();             // 32781
    void PrepareNewPool();              // refresh, the Tm dialog, modified flag cleared
    bool newPool();                     // 57600: the save question first; false when abandoned
    bool open();                        // file dialog; false when abandoned or failed
    bool openFile(const QString& path); // command line, recent-file list, drop
    bool save();                        // Save As when the pool has no path yet
    bool saveAs();
    bool saveModified();    // the save question for a modified pool; false: abandon (Cancel or failed save)
    bool importSequences(); // File > Import...: a file dialog, then importFile
    bool importFile(const QString& path); // also a dropped file; false when nothing was added
    bool exportPool();                    // File > Export...: a file dialog titled "Export" with the formats
    // Replaces the pool by the autosaved copy at path: unnamed, titled as the pool was, modified.
    bool recover(const QString& path, const QString& title);
    // Adds the sequences as the wizard's add page does, after its uniqueness question.
    bool addSequences(const SYSVector<SYSDNA>& sequences);
    // Deletes the rows of these pool indexes, as one change that can be undone.
    bool deleteRows(const QList<int>& poolIndexes);
    bool isRunActive() const;
    // The changes to this pool, to undo and redo: additions, imports, runs, deletions and Tm
    // conditions. A new, opened or recovered pool starts without any.
    QUndoStack& history() const { return *m_pHistory; }

signals:
    void viewsNeedRefresh();                  // the pool or its Tm conditions changed
    void documentStateChanged();              // title, path or modified flag changed
    void recentFileUsed(const QString& path); // opened or saved: put it on the recent-file list
    void runStateChanged(bool active);        // a run started or ended: update enabling
    void helpRequested(const QString& topic); // a dialog's Help button (topic may be empty)

private:
    void fillOptionPages(CSeqWizSheet& sheet) const;
    void refuseImpossibleAtFinish(CSeqWizSheet& sheet);
    void onWizardFinished(const CSeqWizSheet& sheet);
    void addExisting(const CSeqWizSheet& sheet);
    void completeTemplates(const CSeqWizSheet& sheet);
    void generateDeNovo(const CSeqWizSheet& sheet);
    // Reads the references of the page's run; false, after saying why, when one cannot be read.
    bool readReferences(const SeqWizOptionsPage& options);
    // The strategy and the references go to the generator, and are offered again next time.
    void applyRunOptions(const SeqWizOptionsPage& options);
    bool saveTo(const QString& path);
    void showRunState();
    // The sequences of the run that has ended, as one change.
    void recordRun();
    // Pushes a change that has been made already, or is made by the push.
    void record(std::unique_ptr<PoolChange> change);
    // What a change calls after each step: the views and the title follow.
    std::function<void()> refresh();
    void warn(const QString& message, QWidget* over = nullptr) const; // over the window unless over is given
    void warnWhileRunning(const QString& message) const;
    // A pool file read, but with lines that its writer does not write.
    void warnOfFlaws(const PoolFileResult& result) const;

    CQuorvaneDoc& m_Document;
    QWidget* const m_pWindow;
    QPointer<CGeneratorStatusDlg> m_pStatusDlg;
    QUndoStack* const m_pHistory;
    std::optional<SizeType> m_nRunFirst; // the pool's size when a run of the commands started
    RunOptions m_LastRunOptions;
    std::shared_ptr<const ReferenceStrands> m_pReferences;
};
