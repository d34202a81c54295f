#pragma once

#include "framework/SYSTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The FASTA names of some of a pool's sequences, by number, held in one text: those of every
// sequence, or of the few that a report names.
class SequenceNames {
public:
    // The names of the headers, sequence 0 onwards.
    static SequenceNames of(const std::vector<std::string>& headers);

    // The name of the header of sequence, numbers given in increasing order.
    void add(SizeType sequence, std::string_view header);
    // The sequence's name, or nothing for a sequence without a header.
    std::optional<std::string_view> find(SizeType sequence) const;

private:
    std::vector<SizeType> m_vecSequences;
    std::vector<std::size_t> m_vecEnds;
    std::string m_strText;
};
