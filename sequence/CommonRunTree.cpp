#include "sequence/CommonRunTree.h"

namespace {

// Text symbols: 0 ends the text, 1 separates the strings, a code c is c + 2.
constexpr std::uint8_t kEnd = 0;
constexpr std::uint8_t kSeparator = 1;
constexpr std::uint8_t kFirstCode = 2;
constexpr SuffixArray::Index kAlphabet = kFirstCode + NucleotideCodes::kEmpty + 1;

void appendReversed(std::vector<std::uint8_t>& text, const NucleotideCodes::Codes& codes)
{
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        text.push_back(static_cast<std::uint8_t>(*code + kFirstCode));
}

} // namespace

CommonRunTree::CommonRunTree(const NucleotideCodes::Codes& x, const NucleotideCodes::Codes& y)
    : m_lengthX(static_cast<SizeType>(x.size())), m_lengthY(static_cast<SizeType>(y.size()))
{
    m_text.reserve(x.size() + y.size() + 2);
    appendReversed(m_text, x);
    m_text.push_back(kSeparator);
    appendReversed(m_text, y);
    m_text.push_back(kEnd);
    m_order = SuffixArray::of(m_text, kAlphabet);
    samplePrefixLengths();
}

// The permuted table at sampled positions j: the common prefix length of the suffix at j and
// the one before it in the order. Along the text it falls by at most one a position, so each
// sample starts its comparison kSampling below the last, and the whole pass is linear.
void CommonRunTree::samplePrefixLengths()
{
    const std::size_t length = m_text.size();
    m_sampledPrefix.assign((length + kSampling - 1) / kSampling, -1);
    for (std::size_t rank = 1; rank < length; ++rank) {
        if (rank + kAhead < length)
            __builtin_prefetch(&m_sampledPrefix[static_cast<std::size_t>(m_order[rank + kAhead]) / kSampling], 1);
        if (m_order[rank] % kSampling == 0)
            m_sampledPrefix[static_cast<std::size_t>(m_order[rank]) / kSampling] = m_order[rank - 1];
    }
    SizeType common = 0;
    for (std::size_t sample = 0; sample < m_sampledPrefix.size(); ++sample) {
        if (sample + kAhead < m_sampledPrefix.size() && m_sampledPrefix[sample + kAhead] >= 0)
            __builtin_prefetch(&m_text[static_cast<std::size_t>(m_sampledPrefix[sample + kAhead])]);
        const SuffixArray::Index before = m_sampledPrefix[sample];
        if (before < 0) {
            common = 0;
        } else {
            const std::size_t j = sample * kSampling;
            const auto k = static_cast<std::size_t>(before);
            while (m_text[j + common] == m_text[k + common])
                ++common;
        }
        m_sampledPrefix[sample] = static_cast<SuffixArray::Index>(common);
        common = common > kSampling ? common - kSampling : 0;
    }
}

// From the sample at or before j, which bounds the length from below, by direct comparison; a
// block of kSampling positions costs at most kSampling times the rise between its two samples
// plus kSampling squared, so the whole order costs linear time.
SizeType CommonRunTree::commonPrefixBefore(std::size_t rank) const
{
    if (rank == 0)
        return 0;
    const auto j = static_cast<std::size_t>(m_order[rank]);
    const auto k = static_cast<std::size_t>(m_order[rank - 1]);
    const auto sampled = static_cast<SizeType>(m_sampledPrefix[j / kSampling]);
    const auto offset = static_cast<SizeType>(j % kSampling);
    SizeType common = sampled > offset ? sampled - offset : 0;
    while (m_text[j + common] == m_text[k + common])
        ++common;
    return common;
}

// The comparison at a rank starts at two places of the text far apart and at a sample: a hint to
// have them in cache when the traversal gets there.
void CommonRunTree::fetchEarly(std::size_t rank) const
{
    const auto j = static_cast<std::size_t>(m_order[rank]);
    __builtin_prefetch(&m_sampledPrefix[j / kSampling]);
    __builtin_prefetch(&m_text[j]);
    __builtin_prefetch(&m_text[static_cast<std::size_t>(m_order[rank - 1])]);
}

CommonRunTree::Node CommonRunTree::leaf(SuffixArray::Index position) const
{
    const auto p = static_cast<SizeType>(position);
    Node node;
    if (p < m_lengthX) {
        node.firstEndX = m_lengthX - 1 - p;
    } else if (p > m_lengthX && p <= m_lengthX + m_lengthY) {
        node.firstEndY = m_lengthX + m_lengthY - p;
        node.lastEndY = node.firstEndY;
    }
    return node;
}
