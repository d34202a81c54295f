#include "cli/SequenceNames.h"

#include "sequence/FastaReader.h"

#include <algorithm>

SequenceNames SequenceNames::of(const std::vector<std::string>& headers)
{
    SequenceNames names;
    for (std::size_t i = 0; i < headers.size(); ++i)
        names.add(static_cast<SizeType>(i), headers[i]);
    return names;
}

void SequenceNames::add(SizeType sequence, std::string_view header)
{
    if (!m_vecSequences.empty() && m_vecSequences.back() == sequence)
        return;
    m_vecSequences.push_back(sequence);
    m_strText += fastaName(header);
    m_vecEnds.push_back(m_strText.size());
}

std::optional<std::string_view> SequenceNames::find(SizeType sequence) const
{
    const auto at = std::lower_bound(m_vecSequences.begin(), m_vecSequences.end(), sequence);
    if (at == m_vecSequences.end() || *at != sequence)
        return std::nullopt;
    const auto i = static_cast<std::size_t>(at - m_vecSequences.begin());
    const std::size_t start = i == 0 ? 0 : m_vecEnds[i - 1];
    return std::string_view(m_strText).substr(start, m_vecEnds[i] - start);
}
