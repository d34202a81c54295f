#pragma once

#include "framework/SYSVector.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

class CQuorvaneDoc;

// One change to a pool that can be undone and redone: rows appended (added, imported or found by
// a run), rows deleted, or new Tm conditions. The rows that a step takes out are kept in the
// change, each with its record, so that the other step puts back exactly those. After each step
// the pool is modified and `changed` is called.
class PoolChange : public QUndoCommand {
public:
    using Changed = std::function<void()>;

    // The rows from first to the end were appended already; the first redo does nothing.
    static std::unique_ptr<PoolChange> appended(CQuorvaneDoc& document, SizeType first, const QString& text,
                                                Changed changed);
    // The rows at these pool indexes, in any order, are deleted by the first redo.
    static std::unique_ptr<PoolChange> deleting(CQuorvaneDoc& document, std::vector<SizeType> rows, Changed changed);
    // The conditions were set already; the first redo does nothing.
    static std::unique_ptr<PoolChange> tmConditions(CQuorvaneDoc& document, const TmConditions& before,
                                                    Changed changed);

    void undo() override;
    void redo() override;

private:
    enum class Kind { Append, Delete, Tm };

    PoolChange(CQuorvaneDoc& document, Kind kind, const QString& text, Changed changed);

    void takeTail();
    void putBackTail();
    void takeRows();
    void putBackRows();
    void swapConditions();
    void finish();

    CQuorvaneDoc& m_Document;
    const Kind m_eKind;
    const Changed m_changed;
    bool m_bDone = false; // the change has been made, by its caller or a redo
    SizeType m_nFirst = 0;
    std::vector<SizeType> m_vecRows; // sorted, of a deletion
    SYSVector<SYSDNA> m_vecSequences;
    SYSVector<SYSDNAGenParameters> m_vecRecords;
    TmConditions m_Other; // the conditions that the next step sets
};
