#pragma once

#include <QDialog>

class CQuorvaneDoc;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
struct GeneratorProgress;
struct RunStatus;

// The modeless status window of generator runs. It is created hidden and shows itself, on top,
// whenever the document asks for it; OK and closing the window hide it. Its progress bar follows
// the run's progress reports, and shows the final figures with the run's end.
class CGeneratorStatusDlg : public QDialog {
    Q_OBJECT

public:
    CGeneratorStatusDlg(const CQuorvaneDoc& document, QWidget* parent = nullptr);

    // The document's run status in the controls, the window shown and raised.
    void showRunStatus();

private:
    void showStatus(const RunStatus& status);
    void showProgress(const GeneratorProgress& progress);

    const CQuorvaneDoc& m_Document;
    QPushButton* const m_pOK;
    QLineEdit* const m_pStatusText;
    QPlainTextEdit* const m_pMessageText;
    QProgressBar* const m_pProgress;
};
