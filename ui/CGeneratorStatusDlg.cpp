#include "ui/CGeneratorStatusDlg.h"

#include "pool/CQuorvaneDoc.h"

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

// A progress bar counts in int.
int barValue(std::uint64_t value)
{
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

CGeneratorStatusDlg::CGeneratorStatusDlg(const CQuorvaneDoc& document, QWidget* parent)
    : QDialog(parent),
      m_Document(document),
      m_pOK(new QPushButton(tr("OK"))),
      m_pStatusText(new QLineEdit),
      m_pMessageText(new QPlainTextEdit),
      m_pProgress(new QProgressBar)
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

    m_pOK->setDefault(true);
    connect(m_pOK, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_pOK, QDialogButtonBox::AcceptRole);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statusRow);
    layout->addSpacing(8);
    layout->addWidget(m_pMessageText);
    layout->addWidget(m_pProgress);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 50, 0)));

    connect(&document, &CQuorvaneDoc::statusWindowRequested, this, &CGeneratorStatusDlg::showRunStatus);
    connect(&document, &CQuorvaneDoc::runProgressed, this, [this] { showProgress(m_Document.runStatus().progress); });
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
}

// Accepted of requested; the walk's steps keep moving while a long search finds nothing.
void CGeneratorStatusDlg::showProgress(const GeneratorProgress& progress)
{
    m_pProgress->setRange(0, std::max(barValue(progress.requested), 1));
    m_pProgress->setValue(std::min(barValue(progress.accepted), m_pProgress->maximum()));
    const QLocale locale;
    m_pProgress->setFormat(tr("%1 of %2, %3 steps")
                               .arg(locale.toString(static_cast<qulonglong>(progress.accepted)),
                                    locale.toString(static_cast<qulonglong>(progress.requested)),
                                    locale.toString(static_cast<qulonglong>(progress.steps))));
}
