#include "ui/PoolCountPane.h"

#include "ui/CQuorvaneView.h"
#include "ui/PoolTableModel.h"

#include <QItemSelectionModel>
#include <QLocale>

PoolCountPane::PoolCountPane(const CQuorvaneView& view, QWidget* parent) : QLabel(parent), m_View(view)
{
    setObjectName(QStringLiteral("poolCount"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    connect(&view.rows(), &QAbstractItemModel::modelReset, this, &PoolCountPane::showCount);
    connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, this, &PoolCountPane::showCount);
    showCount();
}

// Counting the selected rows walks the selection's ranges, not its rows: a million selected rows
// are one range.
void PoolCountPane::showCount()
{
    const QLocale locale;
    const int rows = m_View.rows().rowCount();
    qsizetype selected = 0;
    for (const QItemSelectionRange& range : m_View.selectionModel()->selection())
        selected += range.height();
    QString text = rows == 1 ? tr("1 sequence") : tr("%1 sequences").arg(locale.toString(rows));
    if (selected > 0)
        text += tr(", %1 selected").arg(locale.toString(selected));
    setText(text);
}
