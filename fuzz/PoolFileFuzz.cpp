#include "fuzz/FuzzProperty.h"
#include "fuzz/FuzzTempFile.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The pool file reader, all versions. What it accepts is written and read back to the same file
// text and sequences; what it refuses leaves no sequence behind, and the document that opens the
// file keeps its pool and records parallel either way.
namespace {

bool samePool(const SYSVector<SYSDNA>& a, const SYSVector<SYSDNA>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text() != b[i].text())
            return false;
    return true;
}

// The file keeps the concentrations to the format's six significant digits, and the Tm column is
// computed from them: the first file written may round what was read, and from then on a file read
// and written again is the same file.
void checkRoundTrip(const PoolFileContent& content)
{
    requireProperty(content.pool.size() == content.records.size(), "one record per sequence");
    const std::string first = PoolFileWriter::format(content.pool, content.records, *content.conditions);
    const PoolFileContent again = PoolFileReader::parse(first, QStringLiteral("written"));
    requireProperty(again.result.ok(), "what the writer wrote, the reader reads");
    requireProperty(samePool(again.pool, content.pool), "the sequences read back are the sequences written");
    const std::string written = PoolFileWriter::format(again.pool, again.records, *again.conditions);
    const PoolFileContent third = PoolFileReader::parse(written, QStringLiteral("written again"));
    requireProperty(third.result.ok() && samePool(third.pool, content.pool), "a file written again reads again");
    requireProperty(PoolFileWriter::format(third.pool, third.records, *third.conditions) == written,
                    "writing what was read back gives the same file");
}

void checkDocument(const std::string& path, const PoolFileContent& content)
{
    CQuorvaneDoc doc;
    doc.pool().push_back(SYSDNA("acgtacgt"));
    doc.parameters().push_back(SYSDNAGenParameters());
    const PoolFileResult result = doc.OnOpenDocument(QString::fromStdString(path));
    requireProperty(result.status == content.result.status, "the document reports what the reader found");
    requireProperty(doc.pool().size() == doc.parameters().size(), "the document keeps one record per sequence");
    requireProperty(samePool(doc.pool(), content.pool), "the document holds what was read, or nothing when refused");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PoolFileContent content = PoolFileReader::parse(bytes, QStringLiteral("input"));
    if (content.result.ok())
        checkRoundTrip(content);
    else
        requireProperty(content.pool.empty() && content.records.empty(), "a refused file yields no sequence");
    checkDocument(FuzzTempFile::holding(bytes), content);
    return 0;
}
