/*
 * Lets the user search the pool for repeated base strands and shows them as a tree, one top row
 * per strand with its occurrences below. A check stores the duplicates, rebuilds summary and tree
 * from them, and then signals the sequences concerned. The constructor runs no check, so the tree
 * stays empty until the first one.
 */
#include "ui/UniquenessDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

UniquenessDialog::UniquenessDialog(const SYSVector<SYSDNA>& pool, unsigned int baseLength, QWidget* parent)
    : QDialog(parent), m_Pool(pool), m_pBaseLength(new QSpinBox), m_pSummary(new QLabel), m_pReport(new QTreeWidget)
{
    setWindowTitle(tr("Check Uniqueness"));
    m_pBaseLength->setRange(1, 1000);
    // Clamped while still unsigned, so that a huge value cannot turn negative in the cast: 0
    // becomes 1 and 5000 becomes 1000.
    m_pBaseLength->setValue(static_cast<int>(std::clamp(baseLength, 1U, 1000U)));
    auto* checkButton = new QPushButton(tr("&Check"));
    connect(checkButton, &QPushButton::clicked, this, &UniquenessDialog::check);

    auto* lengthRow = new QHBoxLayout;
    auto* lengthLabel = new QLabel(tr("&Base strand length:"));
    lengthLabel->setBuddy(m_pBaseLength);
    lengthRow->addWidget(lengthLabel);
    lengthRow->addWidget(m_pBaseLength);
    lengthRow->addWidget(checkButton);
    lengthRow->addStretch();

    m_pSummary->setWordWrap(true);
    m_pReport->setHeaderLabels({tr("Strand"), tr("No."), tr("Position"), tr("As"), tr("Sequence")});
    m_pReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pReport->setUniformRowHeights(true);
    m_pReport->setAlternatingRowColors(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets were made without a parent; adding them to the dialog's layout makes the dialog
    // their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lengthRow);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pReport, 1);
    layout->addWidget(buttons);
    resize(640, 420);
}

void UniquenessDialog::check()
{
    m_vecDuplicates = findDuplicateStrands(m_Pool, static_cast<SizeType>(m_pBaseLength->value()));
    fillReport();
    // The set drops repeats and sorts: strands found in sequences 3 and 1 and again in 3 give 1,
    // 3.
    std::set<SizeType> sequences;
    for (const DuplicateStrand& strand : m_vecDuplicates)
        for (const StrandOccurrence& occurrence : strand.occurrences)
            sequences.insert(occurrence.sequence);
    // Sent after the report is filled, and also with an empty list when the pool is unique, so
    // that a receiver can drop an earlier selection.
    emit sequencesFound(QList<int>(sequences.begin(), sequences.end()));
}

QString UniquenessDialog::summary() const
{
    const int k = m_pBaseLength->value();
    if (m_vecDuplicates.empty())
        return tr("The pool is unique: no base strand of length %1 occurs twice in its sequences and their reverse "
                  "complements.")
            .arg(k);
    const std::size_t count = m_vecDuplicates.size();
    // The count must be filled in first, because arg replaces the lowest-numbered marker left in
    // the text.
    QString text =
        (count == 1
             ? tr("The pool is not unique: 1 base strand of length %1 occurs more than once.").arg(k)
             : tr("The pool is not unique: %1 base strands of length %2 occur more than once.").arg(count).arg(k)) +
        QLatin1Char(' ') + tr("The sequences that hold them are selected in the list.");
    // With exactly 1000 strands all are listed and this sentence is left out; it appears from
    // 1001.
    if (m_vecDuplicates.size() > listedStrands)
        text += QLatin1Char(' ') + tr("The first %1 are listed.").arg(listedStrands);
    return text;
}

void UniquenessDialog::fillReport()
{
    m_pSummary->setText(summary());
    m_pReport->clear();
    // The type is spelled out because the two arguments differ in type.
    const std::size_t shown = std::min<std::size_t>(m_vecDuplicates.size(), listedStrands);
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < shown; ++i) {
        const DuplicateStrand& strand = m_vecDuplicates[i];
        auto* item =
            new QTreeWidgetItem({QString::fromStdString(strand.strand), tr("%1 times").arg(strand.occurrences.size())});
        // Each child belongs to the item passed as its parent, so it needs no further adding. The
        // sequence number indexes the pool directly, which is why the pool must still be as it was
        // when checked. Positions count from 0 inside and from 1 on screen.
        for (const StrandOccurrence& occurrence : strand.occurrences)
            new QTreeWidgetItem(item, {QString(), QString::number(occurrence.sequence),
                                       QString::number(occurrence.position + 1),
                                       occurrence.reverse ? tr("reverse complement") : tr("strand"),
                                       QString::fromStdString(m_Pool[occurrence.sequence].text())});
        items << item;
    }
    // The tree takes ownership here; adding the items in one call spares it an update per strand.
    m_pReport->addTopLevelItems(items);
    // Expanded before the columns are sized, so that the occurrence rows count towards the widths.
    m_pReport->expandAll();
    for (int column = 0; column < m_pReport->columnCount(); ++column)
        m_pReport->resizeColumnToContents(column);
}
