/*
 * Presents the analysed pool as a flat table that can be sorted without moving the data. m_Columns
 * stays in pool order; m_vecOrder maps a shown row to its pool index and m_vecShownRow maps back.
 * rebuild and sort both call computeOrder, which refills the two maps from the columns and the
 * current sort, and data goes through poolRow before it reads a value. When both maps are empty,
 * shown rows and pool indexes are the same.
 */
#include "ui/PoolTableModel.h"

#include "pool/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The comma at the end leaves an empty last piece for columnTitles to remove; without it RC repeat
// would be lost.
const QString titleString = QStringLiteral("No.,Length,GC%,Tm,Sequence,Hairpin, Palindrome, MSD, RC repeat,");

const char* const sampleTexts[PoolTableModel::ColumnCount] = {
    "99999", "Length  ", "99.999", "999.99", "AAAAAAAAAAAAAAAAAAAA", "Hairpin ", "Palindrome ", "MSD ", "RC repeat",
};

QString number(SizeType value)
{
    return QString::number(value);
}

QString fixed(SYS_DOUBLE value, int decimals)
{
    return QString::fromStdString(NumberText::fixed(value, decimals));
}

constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

// The number that a column sorts by. A Tm that is not a number (no salt) sorts after all others,
// which keeps the order strict.
double sortKey(const SequenceAnalysis& analysis, int column)
{
    switch (column) {
    case PoolTableModel::Length:
        return static_cast<double>(analysis.length);
    case PoolTableModel::GC:
        return analysis.gcContent;
    case PoolTableModel::Tm:
        // Positive infinity stands in for NaN, so such rows come last in ascending and first in
        // descending order.
        return std::isnan(analysis.tm) ? HUGE_VAL : analysis.tm;
    case PoolTableModel::Hairpin:
        return static_cast<double>(analysis.hairpin);
    case PoolTableModel::Palindrome:
        return static_cast<double>(analysis.palindrome);
    case PoolTableModel::MSD:
        return static_cast<double>(analysis.dimer);
    case PoolTableModel::RCRepeat:
        return static_cast<double>(analysis.rcRepeat);
    default:
        return 0.0;
    }
}

} // namespace

PoolTableModel::PoolTableModel(QObject* parent) : QAbstractTableModel(parent), m_lstTitles(columnTitles())
{
}

void PoolTableModel::rebuild(const SYSVector<SYSDNA>& pool, const TmConditions& conditions)
{
    // Computed before the reset begins, so an exception here leaves the old table intact.
    PoolColumns columns(pool, conditions);
    beginResetModel();
    m_Columns = std::move(columns);
    // Reads m_Columns, so it must follow the assignment; the chosen sort stays in force for the
    // new pool.
    computeOrder();
    endResetModel();
}

void PoolTableModel::sort(int column, Qt::SortOrder order)
{
    // A negative column passes and brings back the pool's order.
    if (column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Fetched after the signal, since views may create persistent indexes in answer to it. The
    // pool indexes must be read through the old maps, before computeOrder replaces them.
    const QModelIndexList before = persistentIndexList();
    QList<int> poolIndexes;
    for (const QModelIndex& index : before)
        poolIndexes << poolRow(index.row());
    m_nSortColumn = column;
    m_nSortOrder = order;
    computeOrder();
    QModelIndexList after;
    // Each index follows its sequence: one that pointed at pool index 2 now points at the row
    // where 2 is shown.
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(shownRow(poolIndexes[i]), before[i].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorting by the row number ascending is the pool's order; descending it is the reverse.
void PoolTableModel::computeOrder()
{
    m_vecOrder.clear();
    m_vecShownRow.clear();
    // Leaves both maps empty, which poolRow and shownRow take as identity.
    if (m_nSortColumn < 0 || (m_nSortColumn == Number && m_nSortOrder == Qt::AscendingOrder))
        return;
    const int rows = static_cast<int>(m_Columns.size());
    m_vecOrder.resize(static_cast<std::size_t>(rows));
    std::iota(m_vecOrder.begin(), m_vecOrder.end(), 0);
    if (m_nSortColumn == Number) {
        std::reverse(m_vecOrder.begin(), m_vecOrder.end());
    } else if (m_nSortColumn == Sequence) {
        const auto letters = [this](int i) { return m_Columns.letters(static_cast<std::size_t>(i)); };
        // Descending swaps the operands instead of reversing the result, so equal rows keep pool
        // order both ways, here and for the numbers below: keys 5, 7, 5 give 0, 2, 1 ascending and
        // 1, 0, 2 descending.
        if (m_nSortOrder == Qt::AscendingOrder)
            std::ranges::stable_sort(m_vecOrder, [&](int a, int b) { return letters(a) < letters(b); });
        else
            std::ranges::stable_sort(m_vecOrder, [&](int a, int b) { return letters(b) < letters(a); });
    } else {
        // Keys are worked out once per row rather than in each comparison.
        std::vector<double> keys(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i)
            keys[static_cast<std::size_t>(i)] = sortKey(m_Columns.analysis(static_cast<std::size_t>(i)), m_nSortColumn);
        const auto key = [&](int i) { return keys[static_cast<std::size_t>(i)]; };
        if (m_nSortOrder == Qt::AscendingOrder)
            std::ranges::stable_sort(m_vecOrder, [&](int a, int b) { return key(a) < key(b); });
        else
            std::ranges::stable_sort(m_vecOrder, [&](int a, int b) { return key(b) < key(a); });
    }
    // The inverse map: order 2, 0, 1 gives shown rows 1, 2, 0.
    m_vecShownRow.resize(m_vecOrder.size());
    for (int row = 0; row < rows; ++row)
        m_vecShownRow[static_cast<std::size_t>(m_vecOrder[static_cast<std::size_t>(row)])] = row;
}

int PoolTableModel::poolRow(int row) const
{
    return m_vecOrder.empty() ? row : m_vecOrder[static_cast<std::size_t>(row)];
}

int PoolTableModel::shownRow(int poolIndex) const
{
    return m_vecShownRow.empty() ? poolIndex : m_vecShownRow[static_cast<std::size_t>(poolIndex)];
}

// Text after the last comma is no title.
QStringList PoolTableModel::columnTitles()
{
    QStringList titles = titleString.split(QLatin1Char(','));
    titles.removeLast();
    return titles;
}

QString PoolTableModel::sampleText(int column)
{
    return QString::fromLatin1(sampleTexts[column]);
}

int PoolTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_Columns.size());
}

int PoolTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lstTitles.size());
}

QVariant PoolTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(poolRow(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(leftAligned);
    return {};
}

QVariant PoolTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the vertical header from 1 by shown row, unlike the No. column.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_lstTitles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_lstTitles[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(leftAligned);
    if (role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder;
    return {};
}

QString PoolTableModel::cellText(int poolIndex, int column) const
{
    const SequenceAnalysis& analysis = m_Columns.analysis(static_cast<std::size_t>(poolIndex));
    switch (column) {
    case Number:
        // The pool index, from 0, which stays with its sequence under any sort.
        return QString::number(poolIndex);
    case Length:
        return number(analysis.length);
    case GC:
        // Rounded for display only; sorting uses the full value, so cells that read alike may
        // still be ordered by hidden digits.
        return fixed(analysis.gcContent, 2);
    case Tm:
        return fixed(analysis.tm, 1);
    case Sequence: {
        const std::string_view letters = m_Columns.letters(static_cast<std::size_t>(poolIndex));
        return QString::fromLatin1(letters.data(), static_cast<qsizetype>(letters.size()));
    }
    case Hairpin:
        return number(analysis.hairpin);
    case Palindrome:
        return number(analysis.palindrome);
    case MSD:
        return number(analysis.dimer);
    case RCRepeat:
        return number(analysis.rcRepeat);
    default:
        return {};
    }
}
