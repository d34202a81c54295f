#pragma once

#include <QTableView>

class CQuorvaneDoc;
class PoolTableModel;

// The pool list: one row per pool sequence with its number, length, GC content, Tm under the
// pool's conditions, letters and four structure scans, in a fixed-pitch font. It keeps no data
// of its own beyond the rows of the last update.
class CQuorvaneView : public QTableView {
    Q_OBJECT

public:
    explicit CQuorvaneView(const CQuorvaneDoc& document, QWidget* parent = nullptr);

    // Rebuilds every row from the pool.
    void OnUpdate();

private:
    void OnCreate();
    void setColumnWidths();
    int cellWidth(const QString& text) const;
    int headerWidth(const QString& title) const;
    static QFont listFont();

    const CQuorvaneDoc& m_Document;
    PoolTableModel* const m_pModel;
};
