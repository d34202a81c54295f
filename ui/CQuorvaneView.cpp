#include "ui/CQuorvaneView.h"

#include "pool/CQuorvaneDoc.h"
#include "ui/PoolTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

CQuorvaneView::CQuorvaneView(const CQuorvaneDoc& document, QWidget* parent)
    : QTableView(parent), m_Document(document), m_pModel(new PoolTableModel(this))
{
    OnCreate();
    OnUpdate();
}

void CQuorvaneView::OnUpdate()
{
    m_pModel->rebuild(m_Document.pool(), m_Document.tmConditions());
}

// A report list: whole rows, no grid, no row headers, rows of one height (which keeps a million
// of them cheap to lay out).
void CQuorvaneView::OnCreate()
{
    setModel(m_pModel);
    setFont(listFont());
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(font());
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setFont(font());
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    // No indicator at first: the rows start in the pool's order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    setSortingEnabled(true);
    setColumnWidths();
    createContextMenu();
}

// The Edit menu's Copy keeps its keys and stays disabled; the rows are copied from here.
void CQuorvaneView::createContextMenu()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_pCopyRows = new QAction(tr("&Copy Rows"), this);
    m_pCopyRows->setStatusTip(tr("Copy the selected rows to the Clipboard as tab-separated text"));
    connect(m_pCopyRows, &QAction::triggered, this, &CQuorvaneView::copySelectedRows);
    auto* selectAll = new QAction(tr("Select &All Rows"), this);
    selectAll->setStatusTip(tr("Select every row of the list"));
    connect(selectAll, &QAction::triggered, this, &QTableView::selectAll);
    addActions({m_pCopyRows, selectAll});
    // Ctrl+C in the list, where the Edit menu's Copy stays disabled: a table for a spreadsheet,
    // with the column titles first.
    auto* copyTable = new QShortcut(QKeySequence::Copy, this, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyTable, &QShortcut::activated, this, [this] {
        QStringList titles;
        for (const QString& title : PoolTableModel::columnTitles())
            titles << title.trimmed();
        QApplication::clipboard()->setText(titles.join(QLatin1Char('\t')) + QLatin1Char('\n') + selectedRowsText());
    });
}

// Read by ranges: the selection model's own list of rows asks every range about every row, which
// after a check of a large pool takes minutes. A range across every column selects its rows; the
// rows of narrower ranges are asked about one by one.
QList<int> CQuorvaneView::selectedShownRows() const
{
    std::vector<char> selected(static_cast<std::size_t>(m_pModel->rowCount()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const bool wholeRows = range.left() == 0 && range.right() == PoolTableModel::ColumnCount - 1;
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (wholeRows || selectionModel()->isRowSelected(row, {}))
                selected[static_cast<std::size_t>(row)] = 1;
    }
    QList<int> shown;
    for (std::size_t row = 0; row < selected.size(); ++row)
        if (selected[row])
            shown << static_cast<int>(row);
    return shown;
}

QList<int> CQuorvaneView::selectedPoolRows() const
{
    QList<int> poolIndexes;
    for (int row : selectedShownRows())
        poolIndexes << m_pModel->poolRow(row);
    return poolIndexes;
}

void CQuorvaneView::selectPoolRows(const QList<int>& poolIndexes)
{
    // One range for each run of neighbouring rows: a pool of a million rows selected row by row
    // takes the selection model minutes.
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(poolIndexes.size()));
    for (int poolIndex : poolIndexes)
        rows.push_back(m_pModel->shownRow(poolIndex));
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.append(QItemSelectionRange(m_pModel->index(rows[first], 0),
                                             m_pModel->index(rows[last], PoolTableModel::ColumnCount - 1)));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!poolIndexes.isEmpty()) {
        const QModelIndex first = m_pModel->index(m_pModel->shownRow(poolIndexes.first()), 0);
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        scrollTo(first);
    }
}

QString CQuorvaneView::selectedRowsText() const
{
    QString text;
    for (int row : selectedShownRows()) {
        QStringList cells;
        for (int column = 0; column < PoolTableModel::ColumnCount; ++column)
            cells << m_pModel->index(row, column).data().toString();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void CQuorvaneView::copySelectedRows() const
{
    QApplication::clipboard()->setText(selectedRowsText());
}

// As wide as a cell that holds the sample text, and never narrower than a header section that
// holds the title (" RC repeat" is wider than its sample).
void CQuorvaneView::setColumnWidths()
{
    const QStringList titles = PoolTableModel::columnTitles();
    for (int column = 0; column < PoolTableModel::ColumnCount; ++column)
        setColumnWidth(column, std::max(cellWidth(PoolTableModel::sampleText(column)), headerWidth(titles[column])));
}

int CQuorvaneView::cellWidth(const QString& text) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

int CQuorvaneView::headerWidth(const QString& title) const
{
    QStyleOptionHeader option;
    option.initFrom(horizontalHeader());
    option.fontMetrics = QFontMetrics(horizontalHeader()->font());
    option.text = title;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), horizontalHeader()).width();
}

// "Courier New" where it is installed, otherwise the system's fixed-pitch font, at the default size.
// Some monospaced families are not marked fixed-pitch by the font configuration (a few of their
// glyphs are double width); where the system's font is one of them, the first installed family
// that is marked fixed-pitch is taken instead.
QFont CQuorvaneView::listFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (QFontInfo(font).fixedPitch())
        return font;
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QStringList families = QFontDatabase::families();
    const auto fixed = std::find_if(families.begin(), families.end(),
                                    [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
    if (QFontInfo(system).fixedPitch() || fixed == families.end())
        return system;
    font.setFamilies({*fixed});
    return font;
}
