#include "ui/CGeneratorStatusDlg.h"

#include "generator/RequestFeasibility.h"
#include "pool/CQuorvaneDoc.h"
#include "ui/RunFigures.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Whether a group of the document's request asks for more than the base strands can hold.
bool beyondCapacity(const CQuorvaneDoc& document)
{
    const std::vector<GenerationGroup>& groups = document.request().groups;
    return std::any_of(groups.begin(), groups.end(),
                       [](const GenerationGroup& group) { return RequestFeasibility::overCapacity(group).has_value(); });
}

// A progress bar counts in int.
int barValue(std::uint64_t value)
{
    // Larger counts stop at the greatest int: 3,000,000,000 becomes 2,147,483,647 instead of
    // turning negative.
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

CGeneratorStatusDlg::CGeneratorStatusDlg(const CQuorvaneDoc& document, QWidget* parent)
    : QDialog(parent),
      m_Document(document),
      m_pOK(new QPushButton(tr("OK"))),
      m_pStatusText(new QLineEdit),
      m_pMessageText(new QPlainTextEdit),
      m_pProgress(new QProgressBar),
      m_pFigures(new QLabel),
      m_pCancel(new QPushButton(tr("Cancel")))
{
    setWindowTitle(tr("Status"));

    m_pStatusText->setObjectName(QStringLiteral("statusText"));
    m_pStatusText->setReadOnly(true);
    m_pMessageText->setObjectName(QStringLiteral("messageText"));
    m_pMessageText->setReadOnly(true);
    m_pMessageText->setFixedHeight(m_pMessageText->fontMetrics().lineSpacing() * 4);
    m_pProgress->setObjectName(QStringLiteral("progress"));
    m_pProgress->setTextVisible(true);
    m_pProgress->setRange(0, 1);
    m_pProgress->setValue(0);

    auto* statusRow = new QHBoxLayout;
    auto* statusLabel = new QLabel(tr("Compiler status:"));
    statusLabel->setBuddy(m_pStatusText);
    statusRow->addWidget(statusLabel);
    statusRow->addWidget(m_pStatusText, 1);

    m_pFigures->setObjectName(QStringLiteral("runFigures"));
    m_pFigures->setWordWrap(true);

    m_pOK->setDefault(true);
    connect(m_pOK, &QPushButton::clicked, this, &QDialog::hide);
    m_pCancel->setObjectName(QStringLiteral("cancelRun"));
    m_pCancel->setAutoDefault(false);
    m_pCancel->setEnabled(false);
    connect(m_pCancel, &QPushButton::clicked, this, &CGeneratorStatusDlg::cancelRequested);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_pOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_pCancel, QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statusRow);
    layout->addSpacing(8);
    layout->addWidget(m_pMessageText);
    layout->addWidget(m_pProgress);
    layout->addWidget(m_pFigures);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 64, 0)));

    connect(&document, &CQuorvaneDoc::statusWindowRequested, this, &CGeneratorStatusDlg::showRunStatus);
    connect(&document, &CQuorvaneDoc::runProgressed, this, [this] {
        const RunStatus status = m_Document.runStatus();
        showProgress(status.progress);
        showFigures(status);
    });
}

void CGeneratorStatusDlg::showRunStatus()
{
    showStatus(m_Document.runStatus());
    show();
    raise();
    activateWindow();
}

void CGeneratorStatusDlg::showStatus(const RunStatus& status)
{
    setWindowTitle(status.title.isEmpty() ? tr("Status") : status.title);
    m_pStatusText->setText(status.status);
    m_pMessageText->setPlainText(status.message);
    m_pOK->setEnabled(status.okEnabled);
    showProgress(status.progress);
    const bool running = status.state == RunState::Running;
    if (running && !m_bRunning)
        m_RunClock.start();
    m_bRunning = running;
    m_pCancel->setEnabled(running);
    showFigures(status);
}

void CGeneratorStatusDlg::showFigures(const RunStatus& status)
{
    const double seconds = m_RunClock.isValid() ? static_cast<double>(m_RunClock.elapsed()) / 1000.0 : 0.0;
    const QString figures = RunFigures::text(status, seconds, beyondCapacity(m_Document));
    m_pFigures->setText(figures);
    m_pFigures->setVisible(!figures.isEmpty());
}

// Accepted of requested; the walk's steps keep moving while a long search finds nothing.
void CGeneratorStatusDlg::showProgress(const GeneratorProgress& progress)
{
    // The maximum is at least 1, because Qt shows a range of 0 to 0 as a busy indicator. The value
    // is capped because the bar ignores one outside its range: 12 accepted of 10 requested fills
    // the bar, while the text still says 12.
    m_pProgress->setRange(0, std::max(barValue(progress.requested), 1));
    m_pProgress->setValue(std::min(barValue(progress.accepted), m_pProgress->maximum()));
    const QLocale locale;
    // The text carries the full 64-bit figures, also where the bar's own values were cut to int.
    m_pProgress->setFormat(tr("%1 of %2, %3 steps")
                               .arg(locale.toString(static_cast<qulonglong>(progress.accepted)),
                                    locale.toString(static_cast<qulonglong>(progress.requested)),
                                    locale.toString(static_cast<qulonglong>(progress.steps))));
}
