#pragma once

#include "framework/SYSVector.h"
#include "generator/DuplicateStrands.h"
#include "sequence/SYSDNA.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// "Check Uniqueness": the base strands of a chosen length that occur more than once across the
// pool and its reverse complements, each with the sequences (numbered from 0, as in the list) and
// the positions (from 1, as the command-line tool's check shows them) where it occurs. A check
// tells the sequences found, so that the list can select them.
//
// A check runs on a thread of its own over a copy of the pool's letters, so that a pool of
// millions of sequences leaves the window responsive; Cancel abandons it, and its result is then
// dropped. A length above the longest sequence is refused.
class UniquenessDialog : public QDialog {
    Q_OBJECT

public:
    UniquenessDialog(const SYSVector<SYSDNA>& pool, unsigned int baseLength, QWidget* parent = nullptr);
    ~UniquenessDialog() override;

    // Starts a check with the length in the spin box, as its Check button does; the result
    // comes with sequencesFound.
    void check();
    void cancel();
    bool isChecking() const;
    const RepeatedStrands& repeats() const;
    QSpinBox& baseLengthBox() const { return *m_pBaseLength; }
    QString summary() const;
    QTreeWidget& report() const { return *m_pReport; }
    QProgressBar& progress() const { return *m_pProgress; }

    // Strands beyond these are counted in the summary but not listed, and of each strand the
    // places beyond these are counted: a short strand in a large pool occurs at thousands.
    static constexpr int listedStrands = 1000;
    static constexpr std::size_t listedPlaces = 20;

    struct Outcome; // what a check found, with the letters it found them in

signals:
    // The pool indexes of the sequences that hold a strand found twice, each once, in order.
    void sequencesFound(const QList<int>& poolIndexes);

private:
    struct Watch;

    void showChecking(bool checking);
    void take(std::shared_ptr<const Outcome> outcome);
    void fillReport();

    SizeType m_nLongest = 0;
    QSpinBox* const m_pBaseLength;
    QPushButton* const m_pCheck;
    QPushButton* const m_pCancel;
    QProgressBar* const m_pProgress;
    QLabel* const m_pSummary;
    QTreeWidget* const m_pReport;
    std::shared_ptr<const std::vector<std::string>> m_pTexts;
    std::shared_ptr<Watch> m_pWatch;
    std::shared_ptr<const Outcome> m_pOutcome;
    SizeType m_nCheckedLength = 0;
};
