#include "cli/DistanceCheck.h"

#include "cli/NumberValidator.h"
#include "pool/PoolInput.h"
#include "sequence/FastaReader.h"

#include <string_view>

namespace {

std::string_view nameOf(SizeType sequence, const std::vector<std::string>& names)
{
    return sequence < names.size() ? fastaName(names[sequence]) : std::string_view{};
}

bool reportKind(const PoolInput& input, DistanceKind kind, unsigned int minDistance, std::ostream& out,
                std::ostream& err)
{
    std::vector<std::string_view> texts;
    texts.reserve(input.pool.size());
    for (const SYSDNA& sequence : input.pool.content())
        texts.push_back(sequence.letters());
    const std::vector<ClosePair> pairs = ClosePairs::find(texts, kind, minDistance);
    const char* const distance = kind == DistanceKind::Hamming ? "Hamming distance" : "edit distance";
    if (pairs.empty()) {
        err << "No two of " << texts.size() << " sequences are closer than " << minDistance << " in " << distance
            << ".\n";
        return false;
    }
    DistanceCheck::writePairs(out, pairs, input.names);
    err << pairs.size() << " pairs of sequences are closer than " << minDistance << " in " << distance << ".\n";
    return true;
}

} // namespace

void DistanceCheck::addOptions(CLI::App& command)
{
    command
        .add_option("--min-hamming", m_nMinHamming,
                    "List every pair of sequences of one length that differ in fewer than D positions (1 or more)")
        ->check(NumberValidator::wholeFrom<unsigned int>(1));
    command
        .add_option("--min-edit", m_nMinEdit,
                    "List every pair of sequences closer than D substitutions, insertions and deletions (1 or more)")
        ->check(NumberValidator::wholeFrom<unsigned int>(1));
}

bool DistanceCheck::report(const PoolInput& input, std::ostream& out, std::ostream& err) const
{
    bool tooClose = false;
    if (m_nMinHamming > 0)
        tooClose |= reportKind(input, DistanceKind::Hamming, m_nMinHamming, out, err);
    if (m_nMinEdit > 0)
        tooClose |= reportKind(input, DistanceKind::Edit, m_nMinEdit, out, err);
    return tooClose;
}

void DistanceCheck::writePairs(std::ostream& out, const std::vector<ClosePair>& pairs,
                               const std::vector<std::string>& names)
{
    out << "No.\tName\tOther No.\tOther name\tDistance\n";
    for (const ClosePair& pair : pairs)
        out << pair.first << '\t' << nameOf(pair.first, names) << '\t' << pair.second << '\t'
            << nameOf(pair.second, names) << '\t' << pair.distance << '\n';
}
