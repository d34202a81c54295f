#pragma once

#include <QDialog>
#include <QElapsedTimer>

class CQuorvaneDoc;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
struct GeneratorProgress;
struct RunStatus;

// The modeless status window of generator runs. It is created hidden and shows itself, on top,
// whenever the document asks for it; OK and closing the window hide it. Its progress bar follows
// the run's progress reports, and shows the final figures with the run's end; the line under it
// gives the time taken, the rate and the time left, and after a run that ended short, why. Cancel
// stops a run that goes on.
class CGeneratorStatusDlg : public QDialog {
    Q_OBJECT

public:
    CGeneratorStatusDlg(const CQuorvaneDoc& document, QWidget* parent = nullptr);

    // The document's run status in the controls, the window shown and raised.
    void showRunStatus();

signals:
    void cancelRequested();

private:
    void showStatus(const RunStatus& status);
    void showProgress(const GeneratorProgress& progress);
    void showFigures(const RunStatus& status);

    const CQuorvaneDoc& m_Document;
    QPushButton* const m_pOK;
    QLineEdit* const m_pStatusText;
    QPlainTextEdit* const m_pMessageText;
    QProgressBar* const m_pProgress;
    QLabel* const m_pFigures;
    QPushButton* const m_pCancel;
    QElapsedTimer m_RunClock; // since the run that goes on, or went on last, started
    bool m_bRunning = false;
};
