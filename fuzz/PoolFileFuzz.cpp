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

void checkRoundTrip(const PoolFileContent& content)
{
    requireProperty(content.pool.size() == content.records.size(), "one record per sequence");
    const std::string written = PoolFileWriter::format(content.pool, content.records, *content.conditions);
    const PoolFileContent again = PoolFileReader::parse(written, QStringLiteral("written"));
    requireProperty(again.result.ok(), "what the writer wrote, the reader reads");
    requireProperty(samePool(again.pool, content.pool), "the sequences read back are the sequences written");
    requireProperty(PoolFileWriter::format(again.pool, again.records, *again.conditions) == written,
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
