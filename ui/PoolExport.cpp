#include "ui/PoolExport.h"

#include "framework/SYSException.h"
#include "pool/AtomicFile.h"
#include "pool/ExportFormat.h"

#include <QFile>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Format = PoolExport::Format;

const PoolExport::Choice choiceTable[] = {
    {Format::Fasta, "FASTA Files (*.fasta *.fa)", "fasta"},
    {Format::Csv, "Analysis Tables as CSV (*.csv)", "csv"},
    {Format::SequenceList, "Sequence Lists (*.txt)", "txt"},
    {Format::Tubes, "Order Sheets, Tubes (*.tubes.csv)", "tubes"},
    {Format::Plate96, "Order Sheets, 96-Well Plates (*.plate96.csv)", "plate96"},
    {Format::Plate384, "Order Sheets, 384-Well Plates (*.plate384.csv)", "plate384"},
};

const ExportFormat::Format& exportFormat(Format format)
{
    return *ExportFormat::formatNamed(PoolExport::choiceOf(format).name);
}

QStringList orderSheet(const QString& path, const std::vector<std::string>& files)
{
    try {
        QStringList written;
        for (const std::string& file : OrderSheet::writeFiles(QFile::encodeName(path).toStdString(), files))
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
    // A format without a row gets the first one, FASTA, because the function returns a reference
    // and needs something to refer to.
    return choiceTable[0];
}

QString PoolExport::withSuffix(const QString& path, Format format)
{
    const std::string_view extension = exportFormat(format).extensions.front();
    const QString suffix = QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// FASTA numbers the sequences as the list does; no format offered here holds the records.
QStringList PoolExport::write(const QString& path, Format format, const SYSVector<SYSDNA>& pool,
                              const TmConditions& conditions)
{
    const ExportFormat::Format& chosen = exportFormat(format);
    const SYSVector<SYSDNAGenParameters> noRecords;
    const std::vector<std::string> noNames;
    const std::vector<std::string> files = ExportFormat::files(chosen, {pool, noRecords, noNames, conditions});
    return chosen.orderLayout ? orderSheet(path, files) : whole(path, files.front());
}
