#include "pool/StreamedExport.h"

#include "pool/AtomicFile.h"
#include "pool/SpoolFile.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <stdexcept>

namespace {

using Batch = SequenceStream::Batch;

void appendBatch(std::string& text, const Batch& batch)
{
    text.clear();
    for (std::size_t i = 0; i < batch.size(); ++i)
        ExportFormat::appendFasta(text, batch.header(i), batch.letters(i), batch.first() + static_cast<SizeType>(i));
}

} // namespace

bool StreamedExport::streams(const ExportFormat::Format& format)
{
    return format.name == "fasta";
}

void StreamedExport::write(SequenceStream& input, const std::string& path, std::ostream& out)
{
    std::string text;
    if (path == "-") {
        SpoolFile spool;
        bool kept = true;
        input.forEach([&](const Batch& batch) {
            appendBatch(text, batch);
            kept = kept && spool.append(text);
        });
        // A failure of out is kept by the stream for the caller, as for output written whole.
        const auto give = [&out](std::string_view part) {
            out.write(part.data(), static_cast<std::streamsize>(part.size()));
            return true;
        };
        if (!kept || !spool.handOn(give))
            throw std::runtime_error(std::string("couldn't keep the output for standard output: ") +
                                     std::strerror(errno));
        return;
    }
    AtomicFile::Writer file(path);
    input.forEach([&](const Batch& batch) {
        appendBatch(text, batch);
        file.append(text);
    });
    const AtomicFile::Result result = file.commit();
    if (!result.ok())
        ExportFormat::refuseWrite(path, result.status == AtomicFile::Result::Status::CannotOpen, result.reason);
}
