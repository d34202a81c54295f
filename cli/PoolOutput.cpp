#include "cli/PoolOutput.h"

#include "cli/AnalysisTable.h"
#include "framework/SYSException.h"
#include "pool/PoolFileWriter.h"
#include "pool/SequenceListFile.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

SYSVector<SYSDNA> from(const SYSVector<SYSDNA>& pool, SizeType first)
{
    SYSVector<SYSDNA> part;
    for (SizeType i = first; i < pool.size(); ++i)
        part.push_back(pool[i]);
    return part;
}

void writeTable(std::ostream& out, AnalysisTable::Format format, const SYSVector<SYSDNA>& pool,
                const TmConditions& conditions, SizeType first)
{
    AnalysisTable table(out, format, conditions, false);
    for (SizeType i = first; i < pool.size(); ++i)
        table.add(pool[i]);
    table.finish();
}

void writeFasta(std::ostream& out, const SYSVector<SYSDNA>& pool, SizeType first)
{
    for (SizeType i = first; i < pool.size(); ++i)
        out << ">seq" << i << '\n' << pool[i].text() << '\n';
}

void writeOrder(const std::string& path, OrderSheet::Layout layout, const SYSVector<SYSDNA>& pool, SizeType first,
                const OrderOptions& order)
{
    try {
        OrderSheet(layout, order).write(path, pool, first);
    } catch (const SYSException& error) {
        throw std::runtime_error(error.what());
    }
}

} // namespace

std::optional<PoolOutput::Format> PoolOutput::formatOf(const std::string& path)
{
    std::string name = std::filesystem::path(path).filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.ends_with(".tubes.csv"))
        return Format::Tubes;
    if (name.ends_with(".plate96.csv"))
        return Format::Plate96;
    if (name.ends_with(".plate384.csv"))
        return Format::Plate384;
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".pool")
        return Format::Pool;
    if (extension == ".txt")
        return Format::SequenceList;
    if (extension == ".fasta" || extension == ".fa")
        return Format::Fasta;
    if (extension == ".csv")
        return Format::Csv;
    if (extension == ".tsv")
        return Format::Tsv;
    return std::nullopt;
}

std::optional<OrderSheet::Layout> PoolOutput::orderLayoutOf(Format format)
{
    switch (format) {
    case Format::Tubes:
        return OrderSheet::Layout::Tubes;
    case Format::Plate96:
        return OrderSheet::Layout::Plate96;
    case Format::Plate384:
        return OrderSheet::Layout::Plate384;
    default:
        return std::nullopt;
    }
}

void PoolOutput::write(const std::string& path, const SYSVector<SYSDNA>& pool,
                       const SYSVector<SYSDNAGenParameters>& records, const TmConditions& conditions, SizeType first,
                       const OrderOptions& order)
{
    const auto format = formatOf(path);
    if (!format)
        throw std::runtime_error("unknown output format of " + path + " (expected " + std::string(kExtensions) + ")");
    if (*format == Format::Pool) {
        const PoolFileResult result = PoolFileWriter::write(QString::fromStdString(path), pool, records, conditions);
        if (!result.ok())
            throw std::runtime_error(result.message.toStdString());
        return;
    }
    if (const std::optional<OrderSheet::Layout> layout = orderLayoutOf(*format)) {
        writeOrder(path, *layout, pool, first, order);
        return;
    }
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("Couldn't open file: " + path);
    switch (*format) {
    case Format::SequenceList:
        WriteSequenceList(out, from(pool, first));
        break;
    case Format::Fasta:
        writeFasta(out, pool, first);
        break;
    case Format::Csv:
        writeTable(out, AnalysisTable::Format::Csv, pool, conditions, first);
        break;
    default:
        writeTable(out, AnalysisTable::Format::Tsv, pool, conditions, first);
        break;
    }
    out.flush();
    if (!out)
        throw std::runtime_error("Couldn't write file: " + path);
}
