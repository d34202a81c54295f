#pragma once

#include "framework/SYSVector.h"
#include "pool/FormattedReader.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

// Sequence-list text files: the line "Number of sequences: n", then one sequence text per
// line. The element type (SYSDNA or SYSDNAEx) builds each element from its word, dropping every
// character that is not one of its letters. Lines end in CR LF; either line end is read.

enum class SequenceListStatus {
    Complete,
    NoHeader,   // the first line is not the header: nothing is read
    EndedEarly, // fewer words than the header announced: the words there were are kept
};

namespace SequenceListFormat {
// Written for an element without any letter, so that it keeps its line when read back.
inline constexpr std::string_view kEmptySequence = "-";

void writeHeader(std::ostream& out, std::size_t count);
void writeLine(std::ostream& out, const std::string& text);
bool readHeader(FormattedReader& reader, SYS_INT& count);
} // namespace SequenceListFormat

template <class Sequence>
void WriteSequenceList(std::ostream& out, const SYSVector<Sequence>& list)
{
    SequenceListFormat::writeHeader(out, list.size());
    for (const Sequence& element : list)
        SequenceListFormat::writeLine(out, element.text());
}

// Empties list, then reads the file into it. Words of any length are read whole.
template <class Sequence>
SequenceListStatus ReadSequenceList(std::istream& in, SYSVector<Sequence>& list)
{
    list.clear();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FormattedReader reader(text);
    SYS_INT count = 0;
    if (!SequenceListFormat::readHeader(reader, count))
        return SequenceListStatus::NoHeader;
    std::string word;
    for (SYS_INT i = 0; i < count; ++i) {
        if (!reader.readWord(word))
            return SequenceListStatus::EndedEarly;
        list.push_back(Sequence(word.c_str()));
    }
    return SequenceListStatus::Complete;
}
