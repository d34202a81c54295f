#include "ui/PoolTableModel.h"

#include "pool/NumberText.h"

namespace {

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

} // namespace

PoolTableModel::PoolTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_lstTitles(columnTitles())
{
}

void PoolTableModel::rebuild(const SYSVector<SYSDNA>& pool, const TmConditions& conditions)
{
    PoolColumns columns(pool, conditions);
    beginResetModel();
    m_Columns = std::move(columns);
    endResetModel();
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
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(leftAligned);
    return {};
}

QVariant PoolTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_lstTitles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_lstTitles[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(leftAligned);
    return {};
}

QString PoolTableModel::cellText(int row, int column) const
{
    const SequenceAnalysis& analysis = m_Columns.analysis(static_cast<std::size_t>(row));
    switch (column) {
    case Number:
        return QString::number(row);
    case Length:
        return number(analysis.length);
    case GC:
        return fixed(analysis.gcContent, 2);
    case Tm:
        return fixed(analysis.tm, 1);
    case Sequence: {
        const std::string_view letters = m_Columns.letters(static_cast<std::size_t>(row));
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
