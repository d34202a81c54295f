#include "fuzz/FuzzProperty.h"
#include "pool/SequenceListFile.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// The sequence-list reader, for plain sequences and for templates. The list is emptied first
// whatever the file holds; what was read is written and read back to the same sequences and the
// same file text.
namespace {

template <class Sequence>
std::string written(const SYSVector<Sequence>& list)
{
    std::ostringstream out;
    WriteSequenceList(out, list);
    return out.str();
}

template <class Sequence>
void check(const std::string& bytes)
{
    SYSVector<Sequence> list{Sequence("acgt")};
    std::istringstream in(bytes);
    const SequenceListStatus status = ReadSequenceList(in, list);
    if (status == SequenceListStatus::NoHeader)
        requireProperty(list.empty(), "a file without the header leaves an empty list");

    const std::string text = written(list);
    SYSVector<Sequence> again;
    std::istringstream back(text);
    requireProperty(ReadSequenceList(back, again) == SequenceListStatus::Complete, "a written list reads complete");
    requireProperty(again.size() == list.size(), "a written list reads back with its length");
    for (std::size_t i = 0; i < list.size(); ++i)
        requireProperty(again[i].text() == list[i].text(), "a written list reads back with its sequences");
    requireProperty(written(again) == text, "writing what was read back gives the same file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check<SYSDNA>(bytes);
    check<SYSDNAEx>(bytes);
    return 0;
}
