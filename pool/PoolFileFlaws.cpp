#include "pool/PoolFileFlaws.h"

#include <QStringList>

#include <stdexcept>

namespace {

// Enough for the user to find the rows; the count tells how many more there are.
constexpr std::size_t kLinesNamed = 5;

} // namespace

std::string PoolFileFlaws::at(std::size_t line) const
{
    return m_strPath + ":" + std::to_string(line);
}

std::string PoolFileFlaws::rowAt(std::size_t line, std::size_t index) const
{
    return at(line) + ": sequence No. " + std::to_string(index);
}

void PoolFileFlaws::rowOffItsLine(std::size_t line, const std::string& refusal)
{
    if (m_bStrict)
        throw std::runtime_error(refusal);
    m_rowsOffTheirLines.add(line);
}

void PoolFileFlaws::textAfterRow(std::size_t line, std::size_t index)
{
    rowOffItsLine(line, rowAt(line, index) + ": the line goes on after the row's last field");
}

void PoolFileFlaws::rowAcrossLines(std::size_t line, std::size_t index)
{
    rowOffItsLine(line, rowAt(line, index) + ": the line ends before the row's last field");
}

void PoolFileFlaws::textAfterHeader(std::size_t line)
{
    rowOffItsLine(line, at(line) + ": the line goes on after the table's header line");
}

void PoolFileFlaws::lettersDropped(std::size_t line)
{
    m_lettersDropped.add(line);
}

QString PoolFileFlaws::warning() const
{
    const QString path = QString::fromStdString(m_strPath);
    QStringList sentences;
    if (m_lettersDropped.count > 0)
        sentences << QStringLiteral(
                         "Letters other than a, c, g and t were dropped from the sequences on %1 of file: %2")
                         .arg(m_lettersDropped.text(), path);
    if (m_rowsOffTheirLines.count > 0)
        sentences << QStringLiteral(
                         "The rows on %1 of file: %2 do not stand one to a line; they were read field by field")
                         .arg(m_rowsOffTheirLines.text(), path);
    return sentences.join(QLatin1Char('\n'));
}

// The lines come in order; a line with two flaws of a kind counts once.
void PoolFileFlaws::Lines::add(std::size_t line)
{
    if (line == last)
        return;
    last = line;
    if (first.size() < kLinesNamed)
        first.push_back(line);
    ++count;
}

// "line 7", "lines 7 and 9", "lines 1, 2, 3, 4, 5 and 6 more".
QString PoolFileFlaws::Lines::text() const
{
    QStringList numbers;
    for (std::size_t line : first)
        numbers << QString::number(line);
    const std::size_t more = count > first.size() ? count - first.size() : 0;
    QString text = numbers.size() == 1 && more == 0 ? QStringLiteral("line ") : QStringLiteral("lines ");
    if (more > 0)
        return text + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(more);
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? text + last : text + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
