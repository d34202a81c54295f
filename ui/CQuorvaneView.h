#pragma once

#include <QTableView>

class CQuorvaneDoc;
class PoolTableModel;

// The pool list: one row per pool sequence with its number, length, GC content, Tm under the
// pool's conditions, letters and four structure scans, in a fixed-pitch font. It keeps no data
// of its own beyond the rows of the last update.
//
// Rows can be selected, several at once, and copied as tab-separated text from the context menu;
// a click on a column title sorts the rows as shown by that column, a second click reverses it.
class CQuorvaneView : public QTableView {
    Q_OBJECT

public:
    explicit CQuorvaneView(const CQuorvaneDoc& document, QWidget* parent = nullptr);

    // Rebuilds every row from the pool.
    void OnUpdate();

    PoolTableModel& rows() const { return *m_pModel; }
    // The pool indexes of the selected rows, in the order shown.
    QList<int> selectedPoolRows() const;
    // Selects the rows of these pool indexes alone and shows the first of them.
    void selectPoolRows(const QList<int>& poolIndexes);
    // The selected rows as shown, one line each, cells separated by tabs.
    QString selectedRowsText() const;
    void copySelectedRows() const;
    QAction& copyRowsAction() const { return *m_pCopyRows; }

private:
    void OnCreate();
    void createContextMenu();
    QList<int> selectedShownRows() const;
    void setColumnWidths();
    int cellWidth(const QString& text) const;
    int headerWidth(const QString& title) const;
    static QFont listFont();

    const CQuorvaneDoc& m_Document;
    PoolTableModel* const m_pModel;
    QAction* m_pCopyRows = nullptr;
};
