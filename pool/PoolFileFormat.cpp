#include "pool/PoolFileFormat.h"

#include "pool/Origin.h"
#include "sequence/TmMethod.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, 6> kTmMethodWords{
    "Automatic", "Wallace", "GCPercent", "NNBreslauer", "NNSugimoto", "NNSantaLucia",
};

// The columns up to the record's seed, then the constraint columns and the Tm conditions.
std::string headerOf(bool structureColumns)
{
    std::string header = "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%%\tTm\t";
    if (structureColumns)
        header += "longest hairpin\tlongest palindrome\tmost stable dimer\tlongest rc repeat\t";
    header += "Origin\tNoOfSeqs\tRandomSeed\t";
    for (const ConstraintField* column : PoolFileFormat::kConstraintColumns) {
        header += column->key;
        header += '\t';
    }
    return header + "SampleConc\tSaltConc\tFormConc\tTmMethod\n";
}

const std::string kCurrentHeader = headerOf(true);
const std::string kShortHeader = headerOf(false);

} // namespace

const std::string_view PoolFileFormat::kHeaderCurrent = kCurrentHeader;
const std::string_view PoolFileFormat::kHeaderShort = kShortHeader;

std::optional<PoolFileFormat::Layout> PoolFileFormat::layoutOf(std::string_view version)
{
    if (version == "1.0" || version == "1.01")
        return Layout::Short;
    if (version == "1.01a" || version == "1.01b")
        return Layout::Current;
    return std::nullopt;
}

std::string_view PoolFileFormat::header(Layout layout)
{
    return layout == Layout::Short ? kHeaderShort : kHeaderCurrent;
}

std::string PoolFileFormat::columnTitle(Layout layout, std::size_t field)
{
    std::string_view rest = header(layout);
    for (; field > 0 && rest.find('\t') != std::string_view::npos; --field)
        rest.remove_prefix(rest.find('\t') + 1);
    if (field > 0)
        return {};
    std::string title(rest.substr(0, rest.find_first_of("\t\n")));
    if (const std::size_t percent = title.find("%%"); percent != std::string::npos)
        title.erase(percent, 1);
    return title;
}

std::string_view PoolFileFormat::originWord(SYS_INT origin)
{
    switch (origin) {
    case AddedManually:
        return "AddedManually";
    case FilledTemplate:
        return "FilledTemplate";
    default:
        return "DeNovo";
    }
}

std::string PoolFileFormat::originWord(SYS_INT origin, DesignStrategy strategy)
{
    const std::string word(originWord(origin));
    // Only a de novo row of another strategy gets the suffix; the other two origins return the
    // bare word whatever strategy is passed.
    if (origin == AddedManually || origin == FilledTemplate || strategy == DesignStrategy::Walk)
        return word;
    return word + kStrategySeparator + strategyName(strategy);
}

DesignStrategy PoolFileFormat::strategyOf(std::string_view word)
{
    const std::string_view denovo = originWord(DeNovo);
    // The size test comes first so that the index behind it stays inside the word: "DeNovo" alone
    // gives the walk, "DeNovo-" plus a name goes on to the lookup.
    if (word.size() <= denovo.size() || word.substr(0, denovo.size()) != denovo ||
        word[denovo.size()] != kStrategySeparator)
        return DesignStrategy::Walk;
    return strategyNamed(word.substr(denovo.size() + 1)).value_or(DesignStrategy::Walk);
}

SYS_INT PoolFileFormat::originOf(std::string_view word)
{
    if (word == "AddedManually")
        return AddedManually;
    return word == "FilledTemplate" ? FilledTemplate : DeNovo;
}

std::string_view PoolFileFormat::tmMethodWord(SYS_INT method)
{
    // The range test keeps a value such as -1 or 9 from indexing outside the table.
    return method >= Automatic && method <= NNSugimoto ? kTmMethodWords[static_cast<std::size_t>(method)]
                                                       : kTmMethodWords[NNSantaLucia];
}

SYS_INT PoolFileFormat::tmMethodOf(std::string_view word, Layout layout)
{
    const SYS_INT last = layout == Layout::Short ? NNSugimoto : NNSantaLucia;
    for (SYS_INT method = Automatic; method <= last; ++method)
        if (word == kTmMethodWords[static_cast<std::size_t>(method)])
            return method;
    return last;
}
