#pragma once

#include "framework/SYSVector.h"
#include "generator/DuplicateStrands.h"
#include "sequence/SYSDNA.h"

#include <QDialog>

#include <vector>

class QLabel;
class QSpinBox;
class QTreeWidget;

// "Check Uniqueness": the base strands of a chosen length that occur more than once across the
// pool and its reverse complements, each with the sequences (numbered from 0, as in the list) and
// the positions (from 1, as the command-line tool's check shows them) where it occurs. A check
// tells the sequences found, so that the list can select them.
class UniquenessDialog : public QDialog {
    Q_OBJECT

public:
    // The pool is read at every check; it must not change while the dialog is open.
    UniquenessDialog(const SYSVector<SYSDNA>& pool, unsigned int baseLength, QWidget* parent = nullptr);

    // Checks with the length in the spin box, as its Check button does.
    void check();
    const std::vector<DuplicateStrand>& duplicates() const { return m_vecDuplicates; }
    QSpinBox& baseLengthBox() const { return *m_pBaseLength; }
    QString summary() const;
    QTreeWidget& report() const { return *m_pReport; }

    // Strands beyond these are counted in the summary but not listed.
    static constexpr int listedStrands = 1000;

signals:
    // The pool indexes of the sequences that hold a strand found twice, each once, in order.
    void sequencesFound(const QList<int>& poolIndexes);

private:
    void fillReport();

    const SYSVector<SYSDNA>& m_Pool;
    QSpinBox* const m_pBaseLength;
    QLabel* const m_pSummary;
    QTreeWidget* const m_pReport;
    std::vector<DuplicateStrand> m_vecDuplicates;
};
