#include "ui/StructureDock.h"

#include "ui/CQuorvaneView.h"
#include "ui/PoolTableModel.h"
#include "ui/StructureView.h"

#include <QScrollArea>
#include <QScrollBar>

StructureDock::StructureDock(QWidget* parent)
    : QDockWidget(tr("Sequence structure"), parent), m_pStructure(new StructureView)
{
    setObjectName(QStringLiteral("structureView"));
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_pStructure);
    scroll->setWidgetResizable(true);
    // The five rows always show whole; only a long sequence scrolls, sideways.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(m_pStructure->sizeHint().height() + 2 * scroll->frameWidth() +
                             scroll->horizontalScrollBar()->sizeHint().height());
    setWidget(scroll);
}

void StructureDock::follow(const CQuorvaneView& list)
{
    const PoolTableModel& rows = list.rows();
    connect(list.selectionModel(), &QItemSelectionModel::currentRowChanged, m_pStructure,
            [this, &rows](const QModelIndex& current) {
                if (!current.isValid()) {
                    m_pStructure->clear();
                    return;
                }
                const int poolIndex = rows.poolRow(current.row());
                const std::string_view letters = rows.columns().letters(static_cast<std::size_t>(poolIndex));
                m_pStructure->showSequence(poolIndex,
                                           QString::fromLatin1(letters.data(), static_cast<qsizetype>(letters.size())));
            });
    connect(&rows, &QAbstractItemModel::modelReset, m_pStructure, &StructureView::clear);
}
