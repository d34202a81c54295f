#include "cli/PoolOutput.h"
#include "fuzz/FuzzProperty.h"
#include "pool/PoolInput.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command-line tool's input reader: pool files, sequence lists, FASTA, analysis tables and
// one sequence per line, plain or gzip-compressed, as sequences and as template texts. A file is
// read or refused with a runtime_error, nothing else; what is read has one record per sequence
// (and one name per FASTA record), and what the tool's writers make of it reads back to the same
// sequences.
namespace {

std::vector<std::string> textsOf(const SYSVector<SYSDNA>& pool)
{
    std::vector<std::string> texts;
    for (const SYSDNA& sequence : pool)
        texts.push_back(sequence.text());
    return texts;
}

bool holdsEmpty(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        if (text.empty())
            return true;
    return false;
}

// The pool file and the tables hold each sequence's structure scans, whose time grows with the
// square of its length: a long sequence is only written to the formats without them.
bool holdsLong(const std::vector<std::string>& texts)
{
    constexpr std::size_t kLongest = 4096;
    for (const std::string& text : texts)
        if (text.size() > kLongest)
            return true;
    return false;
}

// The headers that FASTA written from the input holds: a sequence without a name (or with an
// empty header) is "seq" and its number.
std::vector<std::string> writtenNames(const PoolInput& input)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < input.pool.size(); ++i)
        names.push_back(i < input.names.size() && !input.names[i].empty() ? input.names[i] : "seq" + std::to_string(i));
    return names;
}

void checkWritten(const PoolInput& input, std::string_view formatName)
{
    const PoolOutput::Format* format = PoolOutput::formatNamed(std::string(formatName));
    requireProperty(format != nullptr, "the format is known");
    const PoolOutput::Content content{input.pool, input.records, input.names,
                                      input.conditions.value_or(TmConditions())};
    const PoolInput again = PoolInput::parse(format->bytes(content), "written");
    requireProperty(textsOf(again.pool) == textsOf(input.pool), "what the tool wrote reads back to its sequences");
    if (formatName == "fasta")
        requireProperty(again.names == writtenNames(input), "FASTA keeps the headers and names the others by number");
}

void checkSequences(std::string_view bytes)
{
    PoolInput input;
    try {
        input = PoolInput::parse(bytes, "input");
    } catch (const std::runtime_error&) {
        return;
    }
    requireProperty(input.pool.size() == input.records.size(), "one record per sequence");
    if (input.kind == PoolInput::Kind::Fasta)
        requireProperty(input.names.size() == input.pool.size(), "one name per FASTA record");
    const std::vector<std::string> texts = textsOf(input.pool);
    const bool scanned = !holdsLong(texts);
    if (scanned)
        checkWritten(input, "pool");
    checkWritten(input, "txt");
    // FASTA, the tables and the lines have no way to hold an empty sequence.
    if (holdsEmpty(texts))
        return;
    checkWritten(input, "fasta");
    if (scanned)
        checkWritten(input, "tsv");
}

void checkTemplates(std::string_view bytes)
{
    try {
        const SequenceTexts texts = SequenceTexts::parse(bytes, "input");
        if (texts.kind == PoolInput::Kind::Fasta)
            requireProperty(texts.names.size() == texts.texts.size(), "one name per FASTA template");
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkSequences(bytes);
    checkTemplates(bytes);
    return 0;
}
