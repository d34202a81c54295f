/*
 * Translates methods to words and back by linear search through one table, so the two directions
 * cannot disagree.
 */
#include "sequence/TmMethodName.h"

#include "sequence/AsciiCase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Automatic must stay first, because of() falls back to entry 0.
constexpr std::array<std::pair<TmMethod, std::string_view>, 6> kNames{{
    {Automatic, "Automatic"},
    {Wallace, "Wallace"},
    {GCPercent, "GCPercent"},
    {NNBreslauer, "NNBreslauer"},
    {NNSugimoto, "NNSugimoto"},
    {NNSantaLucia, "NNSantaLucia"},
}};

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator std::equal also compares lengths, so neither "Wall" nor an empty word
    // matches "Wallace".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return toLowerAscii(x) == toLowerAscii(y); });
}

} // namespace

std::string_view TmMethodName::of(TmMethod method)
{
    for (const auto& [value, word] : kNames)
        if (value == method)
            return word;
    return kNames[0].second;
}

std::optional<TmMethod> TmMethodName::parse(std::string_view word)
{
    for (const auto& [value, name] : kNames)
        if (equalIgnoringCase(word, name))
            return value;
    return std::nullopt;
}
