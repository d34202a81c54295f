#pragma once

#include "pool/PoolColumns.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of the pool list: nine columns over a pool, all computed at every rebuild into
// compact arrays and formatted only when a cell is shown. The letters are copied, so the rows can
// be painted while a run appends to the pool.
//
// Sorting by a column reorders the rows only as they are shown: each row keeps its number in the
// pool, ties keep the pool's order, and a rebuild keeps the sort.
class PoolTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Length, GC, Tm, Sequence, Hairpin, Palindrome, MSD, RCRepeat, ColumnCount };

    explicit PoolTableModel(QObject* parent = nullptr);

    // Throws the rows away and computes every cell again.
    void rebuild(const SYSVector<SYSDNA>& pool, const TmConditions& conditions);

    // The pool's order again for column -1.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The pool index of a shown row, and the shown row of a pool index.
    int poolRow(int row) const;
    int shownRow(int poolIndex) const;
    const PoolColumns& columns() const { return m_Columns; }

    // Each comma-terminated title of the list's title string, blanks kept.
    static QStringList columnTitles();
    // The text whose width in the list's font is the column's width.
    static QString sampleText(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int poolIndex, int column) const;
    // m_vecOrder and m_vecShownRow for the current sort column and order.
    void computeOrder();

    PoolColumns m_Columns;
    // Shown row i is pool index m_vecOrder[i]; both empty while the rows are in the pool's order.
    std::vector<int> m_vecOrder;
    std::vector<int> m_vecShownRow;
    int m_nSortColumn = -1;
    Qt::SortOrder m_nSortOrder = Qt::AscendingOrder;
    QStringList m_lstTitles;
};
