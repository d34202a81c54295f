#include "ui/CQuorvaneView.h"

#include "pool/CQuorvaneDoc.h"
#include "ui/PoolTableModel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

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
    setColumnWidths();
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
QFont CQuorvaneView::listFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}
