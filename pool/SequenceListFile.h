#pragma once

#include "framework/SYSVector.h"
#include "pool/FormattedReader.h"

#include <istream>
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
inline constexpr std::size_t kHeaderRoom = 40;

void appendHeader(std::string& out, std::size_t count);
void appendLine(std::string& out, std::string_view letters);
bool readHeader(FormattedReader& reader, SYS_INT& count);
// What is left in the stream's buffer, read a block at a time.
std::string readAll(std::istream& in);
} // namespace SequenceListFormat

// The file of the elements from first on, made in one string.
template <class Sequence>
std::string sequenceListText(const SYSVector<Sequence>& list, std::size_t first = 0)
{
    std::string out;
    std::size_t size = SequenceListFormat::kHeaderRoom;
    for (std::size_t i = first; i < list.size(); ++i)
        size += list[i].letters().size() + 3;
    out.reserve(size);
    SequenceListFormat::appendHeader(out, list.size() > first ? list.size() - first : 0);
    for (std::size_t i = first; i < list.size(); ++i)
        SequenceListFormat::appendLine(out, list[i].letters());
    return out;
}

template <class Sequence>
void WriteSequenceList(std::ostream& out, const SYSVector<Sequence>& list)
{
    out << sequenceListText(list);
}

// Empties list, then reads the file into it. Words of any length are read whole.
template <class Sequence>
SequenceListStatus ReadSequenceList(std::istream& in, SYSVector<Sequence>& list)
{
    list.clear();
    const std::string text = SequenceListFormat::readAll(in);
    FormattedReader reader(text);
    SYS_INT count = 0;
    if (!SequenceListFormat::readHeader(reader, count))
        return SequenceListStatus::NoHeader;
    std::string_view word;
    std::string letters; // the word as the C string that the element is made from, its room kept
    for (SYS_INT i = 0; i < count; ++i) {
        if (!reader.readWord(word))
            return SequenceListStatus::EndedEarly;
        letters.assign(word);
        list.emplace_back(letters.c_str());
    }
    return SequenceListStatus::Complete;
}
