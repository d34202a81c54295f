#include "ui/PoolChange.h"

#include "pool/CQuorvaneDoc.h"

#include <algorithm>
#include <utility>

PoolChange::PoolChange(CQuorvaneDoc& document, Kind kind, const QString& text, Changed changed)
    : m_Document(document), m_eKind(kind), m_changed(std::move(changed))
{
    setText(text);
}

std::unique_ptr<PoolChange> PoolChange::appended(CQuorvaneDoc& document, SizeType first, const QString& text,
                                                 Changed changed)
{
    std::unique_ptr<PoolChange> change(new PoolChange(document, Kind::Append, text, std::move(changed)));
    change->m_nFirst = first;
    change->m_bDone = true;
    return change;
}

std::unique_ptr<PoolChange> PoolChange::deleting(CQuorvaneDoc& document, std::vector<SizeType> rows, Changed changed)
{
    std::unique_ptr<PoolChange> change(
        new PoolChange(document, Kind::Delete, QObject::tr("Delete Rows"), std::move(changed)));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    change->m_vecRows = std::move(rows);
    return change;
}

std::unique_ptr<PoolChange> PoolChange::tmConditions(CQuorvaneDoc& document, const TmConditions& before,
                                                     Changed changed)
{
    std::unique_ptr<PoolChange> change(
        new PoolChange(document, Kind::Tm, QObject::tr("Set Tm Conditions"), std::move(changed)));
    change->m_Other = before;
    change->m_bDone = true;
    return change;
}

void PoolChange::redo()
{
    if (std::exchange(m_bDone, true))
        return;
    switch (m_eKind) {
    case Kind::Append:
        putBackTail();
        break;
    case Kind::Delete:
        takeRows();
        break;
    case Kind::Tm:
        swapConditions();
        break;
    }
    finish();
}

void PoolChange::undo()
{
    m_bDone = false;
    switch (m_eKind) {
    case Kind::Append:
        takeTail();
        break;
    case Kind::Delete:
        putBackRows();
        break;
    case Kind::Tm:
        swapConditions();
        break;
    }
    finish();
}

void PoolChange::takeTail()
{
    SYSVector<SYSDNA>& pool = m_Document.pool();
    SYSVector<SYSDNAGenParameters>& records = m_Document.parameters();
    for (SizeType i = m_nFirst; i < pool.size(); ++i) {
        m_vecSequences.push_back(std::move(pool[i]));
        m_vecRecords.push_back(std::move(records[i]));
    }
    pool.resize(m_nFirst);
    records.resize(m_nFirst);
}

void PoolChange::putBackTail()
{
    for (SizeType i = 0; i < m_vecSequences.size(); ++i) {
        m_Document.pool().push_back(std::move(m_vecSequences[i]));
        m_Document.parameters().push_back(std::move(m_vecRecords[i]));
    }
    m_vecSequences.clear();
    m_vecRecords.clear();
}

// One pass over the pool: the rows kept move down, the rows deleted move into the change.
void PoolChange::takeRows()
{
    SYSVector<SYSDNA>& pool = m_Document.pool();
    SYSVector<SYSDNAGenParameters>& records = m_Document.parameters();
    SizeType kept = 0;
    std::size_t next = 0;
    for (SizeType i = 0; i < pool.size(); ++i) {
        if (next < m_vecRows.size() && m_vecRows[next] == i) {
            m_vecSequences.push_back(std::move(pool[i]));
            m_vecRecords.push_back(std::move(records[i]));
            ++next;
            continue;
        }
        if (kept != i) {
            pool[kept] = std::move(pool[i]);
            records[kept] = std::move(records[i]);
        }
        ++kept;
    }
    pool.resize(kept);
    records.resize(kept);
}

void PoolChange::putBackRows()
{
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    const SizeType total = m_Document.pool().size() + m_vecSequences.size();
    pool.reserve(total);
    records.reserve(total);
    SizeType kept = 0;
    std::size_t next = 0;
    for (SizeType i = 0; i < total; ++i) {
        const bool back = next < m_vecRows.size() && m_vecRows[next] == i;
        pool.push_back(std::move(back ? m_vecSequences[next] : m_Document.pool()[kept]));
        records.push_back(std::move(back ? m_vecRecords[next] : m_Document.parameters()[kept]));
        if (back)
            ++next;
        else
            ++kept;
    }
    m_Document.pool() = std::move(pool);
    m_Document.parameters() = std::move(records);
    m_vecSequences.clear();
    m_vecRecords.clear();
}

void PoolChange::swapConditions()
{
    const TmConditions now = m_Document.tmConditions();
    m_Document.setTmConditions(m_Other);
    m_Other = now;
}

void PoolChange::finish()
{
    m_Document.setModifiedFlag();
    m_changed();
}
