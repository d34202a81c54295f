#include "pool/StreamedExport.h"

#include "pool/AtomicFile.h"
#include "pool/SpoolFile.h"
#include "sequence/FastaReader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

using Batch = SequenceStream::Batch;

// Where the text goes: the new file beside path, or a spool file that out receives at the end.
class Destination {
public:
    Destination(const std::string& path, std::ostream& out) : m_strPath(path), m_out(out)
    {
        if (path == "-")
            m_pSpool = std::make_unique<SpoolFile>();
        else
            m_pFile = std::make_unique<AtomicFile::Writer>(path);
    }

    void append(std::string_view text)
    {
        if (m_pFile)
            m_pFile->append(text);
        else
            m_bKept = m_bKept && m_pSpool->append(text);
    }

    void commit()
    {
        if (m_pFile) {
            const AtomicFile::Result result = m_pFile->commit();
            if (!result.ok())
                ExportFormat::refuseWrite(m_strPath, result.status == AtomicFile::Result::Status::CannotOpen,
                                          result.reason);
            return;
        }
        // A failure of out is kept by the stream for the caller, as for output written whole.
        const auto give = [this](std::string_view part) {
            m_out.write(part.data(), static_cast<std::streamsize>(part.size()));
            return true;
        };
        if (!m_bKept || !m_pSpool->handOn(give))
            throw std::runtime_error(std::string("couldn't keep the output for standard output: ") +
                                     std::strerror(errno));
    }

private:
    std::string m_strPath;
    std::ostream& m_out;
    std::unique_ptr<AtomicFile::Writer> m_pFile;
    std::unique_ptr<SpoolFile> m_pSpool;
    bool m_bKept = true;
};

void fastaText(const Batch& batch, std::string& text)
{
    for (std::size_t i = 0; i < batch.size(); ++i)
        ExportFormat::appendFasta(text, batch.header(i), batch.letters(i), batch.first() + static_cast<SizeType>(i));
}

// The table's text a batch at a time: the rows go into a string stream, emptied after each batch.
void streamTable(SequenceStream& input, Destination& destination, AnalysisTable::Format format,
                 const TmConditions& conditions, bool allMethods, bool names)
{
    std::ostringstream text;
    AnalysisTable table(text, format, conditions, allMethods, names);
    const auto handOn = [&] {
        destination.append(text.view());
        text.str({});
    };
    SYSVector<SYSDNA> pool;
    input.forEach([&](const Batch& batch) {
        pool.clear();
        for (std::size_t i = 0; i < batch.size(); ++i)
            pool.push_back(SYSDNA(std::string(batch.letters(i)).c_str()));
        table.addAll(pool, 0,
                     [&](SizeType i) {
                         return batch.named() ? std::string(fastaName(batch.header(i)))
                                              : std::to_string(batch.first() + i);
                     },
                     {});
        handOn();
    });
    table.finish();
    handOn();
}

} // namespace

bool StreamedExport::streams(const ExportFormat::Format& format)
{
    return format.name == "fasta" || format.name == "csv" || format.name == "tsv";
}

void StreamedExport::write(SequenceStream& input, const std::string& path, const ExportFormat::Format& format,
                           std::ostream& out)
{
    Destination destination(path, out);
    if (format.name == "fasta") {
        std::string text;
        input.forEach([&](const Batch& batch) {
            text.clear();
            fastaText(batch, text);
            destination.append(text);
        });
    } else {
        streamTable(input, destination, format.name == "csv" ? AnalysisTable::Format::Csv : AnalysisTable::Format::Tsv,
                    TmConditions{}, false, false);
    }
    destination.commit();
}

void StreamedExport::analyze(SequenceStream& input, std::ostream& out, AnalysisTable::Format format,
                             const TmConditions& conditions, bool allMethods, bool names)
{
    Destination destination("-", out);
    streamTable(input, destination, format, conditions, allMethods, names);
    destination.commit();
}
