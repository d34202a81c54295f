#pragma once

#include "pool/PoolColumns.h"

#include <QAbstractTableModel>
#include <QStringList>

// The rows of the pool list: nine columns over a pool, all computed at every rebuild into
// compact arrays and formatted only when a cell is shown. The letters are copied, so the rows can
// be painted while a run appends to the pool.
class PoolTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Length, GC, Tm, Sequence, Hairpin, Palindrome, MSD, RCRepeat, ColumnCount };

    explicit PoolTableModel(QObject* parent = nullptr);

    // Throws the rows away and computes every cell again.
    void rebuild(const SYSVector<SYSDNA>& pool, const TmConditions& conditions);

    // Each comma-terminated title of the list's title string, blanks kept.
    static QStringList columnTitles();
    // The text whose width in the list's font is the column's width.
    static QString sampleText(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellText(int row, int column) const;

    PoolColumns m_Columns;
    QStringList m_lstTitles;
};
