#include "ui/UniquenessDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>

struct UniquenessDialog::Outcome {
    std::shared_ptr<const std::vector<std::string>> texts;
    RepeatedStrands repeats;
    QList<int> sequences;
};

// The dialog that a check reports to, read on the dialog's thread only; a check whose watch is no
// longer the dialog's was cancelled or followed by another.
struct UniquenessDialog::Watch {
    QPointer<UniquenessDialog> dialog;
};

namespace {

std::shared_ptr<const std::vector<std::string>> lettersOf(const SYSVector<SYSDNA>& pool)
{
    auto texts = std::make_shared<std::vector<std::string>>();
    texts->reserve(pool.size());
    for (const SYSDNA& sequence : pool)
        texts->push_back(sequence.text());
    return texts;
}

QList<int> sequencesIn(const RepeatedStrands& repeats, std::size_t poolSize)
{
    std::vector<char> holds(poolSize, 0);
    for (const StrandOccurrence& occurrence : repeats.occurrences)
        holds[occurrence.sequence] = 1;
    QList<int> sequences;
    for (std::size_t i = 0; i < poolSize; ++i)
        if (holds[i])
            sequences.append(static_cast<int>(i));
    return sequences;
}

} // namespace

UniquenessDialog::UniquenessDialog(const SYSVector<SYSDNA>& pool, unsigned int baseLength, QWidget* parent)
    : QDialog(parent),
      m_pBaseLength(new QSpinBox),
      m_pCheck(new QPushButton(tr("&Check"))),
      m_pCancel(new QPushButton(tr("C&ancel"))),
      m_pProgress(new QProgressBar),
      m_pSummary(new QLabel),
      m_pReport(new QTreeWidget),
      m_pTexts(lettersOf(pool))
{
    setWindowTitle(tr("Check Uniqueness"));
    for (const std::string& text : *m_pTexts)
        m_nLongest = std::max<SizeType>(m_nLongest, text.size());
    m_pBaseLength->setRange(1, 1000);
    m_pBaseLength->setValue(static_cast<int>(std::clamp(baseLength, 1U, 1000U)));
    connect(m_pCheck, &QPushButton::clicked, this, &UniquenessDialog::check);
    connect(m_pCancel, &QPushButton::clicked, this, &UniquenessDialog::cancel);
    // No share of the work is known while it runs: the bar shows that it goes on.
    m_pProgress->setRange(0, 0);

    auto* lengthRow = new QHBoxLayout;
    auto* lengthLabel = new QLabel(tr("&Base strand length:"));
    lengthLabel->setBuddy(m_pBaseLength);
    lengthRow->addWidget(lengthLabel);
    lengthRow->addWidget(m_pBaseLength);
    lengthRow->addWidget(m_pCheck);
    lengthRow->addWidget(m_pProgress, 1);
    lengthRow->addWidget(m_pCancel);
    lengthRow->addStretch();

    m_pSummary->setWordWrap(true);
    m_pReport->setHeaderLabels({tr("Strand"), tr("No."), tr("Position"), tr("As"), tr("Sequence")});
    m_pReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pReport->setUniformRowHeights(true);
    m_pReport->setAlternatingRowColors(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lengthRow);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pReport, 1);
    layout->addWidget(buttons);
    resize(640, 420);
    showChecking(false);
}

UniquenessDialog::~UniquenessDialog() = default;

// The check's thread holds the letters and the watch; it reports through the application, which
// outlives any dialog, and the report is dropped when the watch has changed meanwhile.
void UniquenessDialog::check()
{
    cancel();
    const auto k = static_cast<SizeType>(m_pBaseLength->value());
    if (!m_pTexts->empty() && k > m_nLongest) {
        m_pOutcome.reset();
        m_pReport->clear();
        m_pSummary->setText(tr("The base strand length %1 is above the length of the longest sequence, %2: "
                               "choose a length of at most %2.")
                                .arg(k)
                                .arg(m_nLongest));
        return;
    }
    auto watch = std::make_shared<Watch>();
    watch->dialog = this;
    m_pWatch = watch;
    m_nCheckedLength = k;
    m_pOutcome.reset();
    showChecking(true);
    std::thread([texts = m_pTexts, k, watch] {
        auto outcome = std::make_shared<Outcome>();
        outcome->texts = texts;
        outcome->repeats = findRepeatedStrands(*texts, k);
        outcome->sequences = sequencesIn(outcome->repeats, texts->size());
        QMetaObject::invokeMethod(
            qApp,
            [watch, outcome] {
                UniquenessDialog* dialog = watch->dialog;
                if (dialog && dialog->m_pWatch == watch)
                    dialog->take(outcome);
            },
            Qt::QueuedConnection);
    }).detach();
}

void UniquenessDialog::cancel()
{
    if (!m_pWatch)
        return;
    m_pWatch.reset();
    showChecking(false);
    m_pSummary->setText(tr("The check was cancelled."));
}

bool UniquenessDialog::isChecking() const
{
    return m_pWatch != nullptr;
}

const RepeatedStrands& UniquenessDialog::repeats() const
{
    static const RepeatedStrands none;
    return m_pOutcome ? m_pOutcome->repeats : none;
}

void UniquenessDialog::showChecking(bool checking)
{
    m_pProgress->setVisible(checking);
    m_pCancel->setVisible(checking);
    m_pCheck->setEnabled(!checking);
    m_pBaseLength->setEnabled(!checking);
    if (checking) {
        m_pSummary->setText(tr("Checking the base strands of length %1...").arg(m_nCheckedLength));
        m_pReport->clear();
    }
}

void UniquenessDialog::take(std::shared_ptr<const Outcome> outcome)
{
    m_pWatch.reset();
    m_pOutcome = std::move(outcome);
    showChecking(false);
    fillReport();
    emit sequencesFound(m_pOutcome->sequences);
}

QString UniquenessDialog::summary() const
{
    const auto k = static_cast<qulonglong>(m_nCheckedLength);
    const std::size_t count = repeats().size();
    if (count == 0)
        return tr("The pool is unique: no base strand of length %1 occurs twice in its sequences and their reverse "
                  "complements.")
            .arg(k);
    QString text =
        (count == 1
             ? tr("The pool is not unique: 1 base strand of length %1 occurs more than once.").arg(k)
             : tr("The pool is not unique: %1 base strands of length %2 occur more than once.").arg(count).arg(k)) +
        QLatin1Char(' ') + tr("The sequences that hold them are selected in the list.");
    if (count > listedStrands)
        text += QLatin1Char(' ') + tr("The first %1 are listed.").arg(listedStrands);
    return text;
}

void UniquenessDialog::fillReport()
{
    m_pSummary->setText(summary());
    m_pReport->clear();
    const RepeatedStrands& found = repeats();
    const std::size_t shown = std::min<std::size_t>(found.size(), listedStrands);
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < shown; ++i) {
        const std::span<const StrandOccurrence> occurrences = found.occurrencesOf(i);
        auto* item =
            new QTreeWidgetItem({QString::fromStdString(found.strand(i)), tr("%1 times").arg(occurrences.size())});
        for (const StrandOccurrence& occurrence :
             occurrences.first(std::min<std::size_t>(occurrences.size(), listedPlaces)))
            new QTreeWidgetItem(item, {QString(), QString::number(occurrence.sequence),
                                       QString::number(occurrence.position + 1),
                                       occurrence.reverse ? tr("reverse complement") : tr("strand"),
                                       QString::fromStdString((*m_pOutcome->texts)[occurrence.sequence])});
        if (occurrences.size() > listedPlaces)
            new QTreeWidgetItem(item, {QString(), tr("and %1 more").arg(occurrences.size() - listedPlaces)});
        items << item;
    }
    m_pReport->addTopLevelItems(items);
    m_pReport->expandAll();
    for (int column = 0; column < m_pReport->columnCount(); ++column)
        m_pReport->resizeColumnToContents(column);
}
