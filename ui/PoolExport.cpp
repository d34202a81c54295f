#include "ui/PoolExport.h"

#include "framework/SYSException.h"
#include "pool/AtomicFile.h"
#include "pool/CsvText.h"
#include "pool/OrderSheet.h"
#include "pool/PoolColumns.h"
#include "pool/SequenceListFile.h"
#include "ui/PoolTableModel.h"

#include <QFile>

#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using Format = PoolExport::Format;

const PoolExport::Choice choiceTable[] = {
    {Format::Fasta, "FASTA Files (*.fasta *.fa)", ".fasta"},
    {Format::Csv, "List Columns as CSV (*.csv)", ".csv"},
    {Format::SequenceList, "Sequence Lists (*.txt)", ".txt"},
    {Format::Tubes, "Order Sheets, Tubes (*.tubes.csv)", ".tubes.csv"},
    {Format::Plate96, "Order Sheets, 96-Well Plates (*.plate96.csv)", ".plate96.csv"},
    {Format::Plate384, "Order Sheets, 384-Well Plates (*.plate384.csv)", ".plate384.csv"},
};

std::string shortest(double value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

std::string fasta(const SYSVector<SYSDNA>& pool)
{
    const std::string prefix = OrderOptions{}.namePrefix;
    std::string text;
    for (SizeType i = 0; i < pool.size(); ++i)
        text += '>' + prefix + std::to_string(i) + '\n' + pool[i].text() + '\n';
    return text;
}

std::string sequenceList(const SYSVector<SYSDNA>& pool)
{
    std::ostringstream out;
    WriteSequenceList(out, pool);
    return out.str();
}

QStringList orderSheet(const QString& path, OrderSheet::Layout layout, const SYSVector<SYSDNA>& pool)
{
    try {
        QStringList written;
        for (const std::string& file : OrderSheet(layout, {}).write(QFile::encodeName(path).toStdString(), pool, 0))
            written << QFile::decodeName(file.c_str());
        return written;
    } catch (const SYSException& error) {
        throw std::runtime_error(error.what());
    }
}

QStringList whole(const QString& path, const std::string& bytes)
{
    const PoolFileResult result = AtomicFile::write(path, bytes);
    if (!result.ok())
        throw std::runtime_error(result.message.toStdString());
    return {path};
}

void appendRecord(std::string& text, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        CsvText::appendField(text, fields[i]);
    }
    text += "\r\n";
}

} // namespace

std::span<const PoolExport::Choice> PoolExport::choices()
{
    return choiceTable;
}

const PoolExport::Choice& PoolExport::choiceOf(Format format)
{
    for (const Choice& choice : choiceTable)
        if (choice.format == format)
            return choice;
    return choiceTable[0];
}

QString PoolExport::withSuffix(const QString& path, Format format)
{
    const QString suffix = QString::fromLatin1(choiceOf(format).suffix);
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

QStringList PoolExport::write(const QString& path, Format format, const SYSVector<SYSDNA>& pool,
                              const TmConditions& conditions)
{
    switch (format) {
    case Format::Fasta:
        return whole(path, fasta(pool));
    case Format::Csv:
        return whole(path, csv(pool, conditions));
    case Format::SequenceList:
        return whole(path, sequenceList(pool));
    case Format::Tubes:
        return orderSheet(path, OrderSheet::Layout::Tubes, pool);
    case Format::Plate96:
        return orderSheet(path, OrderSheet::Layout::Plate96, pool);
    case Format::Plate384:
        return orderSheet(path, OrderSheet::Layout::Plate384, pool);
    }
    return {};
}

// The titles without their leading blanks.
std::string PoolExport::csv(const SYSVector<SYSDNA>& pool, const TmConditions& conditions)
{
    std::vector<std::string> titles;
    for (const QString& title : PoolTableModel::columnTitles())
        titles.push_back(title.trimmed().toStdString());
    std::string text;
    appendRecord(text, titles);
    const PoolColumns columns(pool, conditions);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SequenceAnalysis& a = columns.analysis(i);
        appendRecord(text, {std::to_string(i), std::to_string(a.length), shortest(a.gcContent), shortest(a.tm),
                            std::string(columns.letters(i)), std::to_string(a.hairpin), std::to_string(a.palindrome),
                            std::to_string(a.dimer), std::to_string(a.rcRepeat)});
    }
    return text;
}
