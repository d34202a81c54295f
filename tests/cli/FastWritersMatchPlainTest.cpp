/*
 * Compares the pool, txt and fasta formats of PoolOutput byte for byte with simple reference
 * writers, over 300 randomly filled pools. RandomPool draws sequences, records, names and
 * conditions from one generator, which the test seeds with a constant, so a failing round comes
 * back when the same build runs again. The draws favour awkward values such as infinities, NaN,
 * empty sequences and missing names, where two ways of formatting are most likely to part. A
 * deliberate change to a format has to be made in the reference writer too.
 */
#include "cli/PoolOutput.h"
#include "pool/IniProfile.h"
#include "pool/Origin.h"
#include "pool/PoolFileFormat.h"
#include "sequence/AnalysisBatches.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The writers as they were first written, each field a string of its own and the list through a
// stream: the oracles of the writers that append to one string.
namespace plain {

std::string integer(SYS_INT value)
{
    return std::to_string(value);
}

std::string toChars(SYS_DOUBLE value, std::chars_format format, int precision)
{
    // The longest fixed text of a double has a sign, 309 digits, a point and 6 decimals, 317
    // characters in all, so 400 are enough and the result's error code needs no check.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

std::string fixed(SYS_DOUBLE value)
{
    return toChars(value, std::chars_format::fixed, 6);
}

// Six significant digits, with the exponent padded to at least three digits: 2e-7 comes from
// to_chars as 2e-07 and leaves as 2e-007, while 1e+300 stays as it is. inf and nan hold no letter
// e and pass unchanged.
std::string general(SYS_DOUBLE value)
{
    std::string text = toChars(value, std::chars_format::general, 6);
    const auto e = text.find('e');
    if (e != std::string::npos && text.size() - (e + 2) < 3)
        text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    return text;
}

void field(std::string& out, const std::string& text)
{
    out += text;
    out += '\t';
}

// Expands a format text that takes no arguments, as printing it in text mode with CRLF line ends
// would: %% becomes one % and a newline gets a carriage return before it. A % that no second one
// follows is copied.
std::string printed(std::string_view format)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%')
            ++i;
        if (format[i] == '\n')
            text += '\r';
        text += format[i];
    }
    return text;
}

void appendRow(std::string& out, SizeType index, const SYSDNA& sequence, const SYSDNAGenParameters& record,
               const SequenceAnalysis& analysis)
{
    const std::string text = sequence.text();
    field(out, integer(static_cast<SYS_INT>(index)));
    // An empty sequence is written as a marker word, so that its column is not blank.
    field(out, text.empty() ? std::string(PoolFileFormat::kEmptySequence) : text);
    field(out, integer(static_cast<SYS_INT>(analysis.length)));
    field(out, integer(record.m_nBaseLength));
    field(out, fixed(analysis.gcContent));
    field(out, fixed(analysis.tm));
    for (SizeType length : {analysis.hairpin, analysis.palindrome, analysis.dimer, analysis.rcRepeat})
        field(out, integer(static_cast<SYS_INT>(length)));
    const std::string origin = PoolFileFormat::originWord(record.m_nOrigin, record.m_eStrategy);
    // A sequence added by hand ends its row at the origin word, without the columns of the
    // generator's settings and without a tab before the line end.
    if (record.m_nOrigin == AddedManually) {
        out += origin + "\r\n";
        return;
    }
    field(out, origin);
    field(out, integer(record.m_nNumberOfSequences));
    field(out, integer(record.m_nRandomSeed));
    const GenerationConstraints c = record.constraints();
    for (SYS_DOUBLE bound : {c.gcMin, c.gcMax, c.tmMin, c.tmMax, c.baseGCMin, c.baseGCMax})
        field(out, fixed(bound));
    // The bans are flags held as integers; whatever is not zero, such as the -1 that randomInteger
    // may draw, is written as 1.
    for (SYS_INT ban : {c.noGGG, c.noFraying, c.noAUG, c.noGUG, c.noUUG})
        field(out, integer(ban != 0 ? 1 : 0));
    field(out, fixed(c.maxHomology));
    for (SYS_DOUBLE conc : {record.m_dSampleConc, record.m_dSaltConc, record.m_dFormConc})
        field(out, general(conc));
    out += std::string(PoolFileFormat::tmMethodWord(record.m_nTmMethod)) + "\r\n";
}

std::string poolFile(const PoolOutput::Content& c)
{
    IniProfile profile;
    profile.writeString("Header", "Program", PoolFileFormat::kProgram);
    profile.writeString("Header", "Version", PoolFileFormat::kVersion);
    profile.writeString("Header", "Authors", PoolFileFormat::kAuthors);
    profile.writeString("Header", "Homepage", PoolFileFormat::kHomepage);
    profile.writeString("Pool", "NumberOfSequences", integer(static_cast<SYS_INT>(c.pool.size())));
    profile.writeString("Pool", "SampleConcentration", general(c.conditions.sampleConc));
    profile.writeString("Pool", "SaltConcentration", general(c.conditions.saltConc));
    profile.writeString("Pool", "FormamideConcentration", general(c.conditions.formamideConc));
    profile.writeString("Pool", "TmMethod", PoolFileFormat::tmMethodWord(c.conditions.method));
    std::string out = profile.text();
    out += printed("\n[Sequences]\n");
    out += printed(PoolFileFormat::kHeaderCurrent);
    // Rows are appended in the order in which the callbacks come; i only picks the sequence and
    // its record and fills the first column.
    AnalysisBatches::forEach(c.pool, 0, c.conditions, [&](SizeType i, const SequenceAnalysis& analysis) {
        appendRow(out, i, c.pool[i], c.records[i], analysis);
    });
    return out;
}

std::string sequenceList(const PoolOutput::Content& c)
{
    // first may lie past the end, as 3 does for a pool of 2; the count is then 0 and not the
    // result of 2 - 3, and the loop adds no line.
    std::string out =
        "Number of sequences: " + integer(static_cast<SYS_INT>(c.pool.size() > c.first ? c.pool.size() - c.first : 0)) +
        "\r\n";
    for (SizeType i = c.first; i < c.pool.size(); ++i) {
        const std::string text = c.pool[i].text();
        out += (text.empty() ? std::string(PoolFileFormat::kEmptySequence) : text) + "\r\n";
    }
    return out;
}

std::string fasta(const PoolOutput::Content& c)
{
    std::string out;
    for (SizeType i = c.first; i < c.pool.size(); ++i) {
        // names may be shorter than the pool or hold blanks; both fall back to seq and the index
        // in the whole pool, so a list that starts at 2 begins with seq2, not seq0. Line ends are
        // a bare newline here, unlike in the other two formats.
        const bool named = i < c.names.size() && !c.names[i].empty();
        out += '>' + (named ? c.names[i] : "seq" + std::to_string(i)) + '\n' + c.pool[i].text() + '\n';
    }
    return out;
}

} // namespace plain

using Rng = std::mt19937;

// Draws from 0 to bound - 1. bound must be at least 1, since 0 - 1 would wrap to the largest size;
// callers whose bound comes from a size that may be 0 add to it first.
std::size_t below(Rng& rng, std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng);
}

// One draw in three takes a listed edge case; the others spread from -200 to 200, scaled by a
// power of ten from -10 to 9, so that both notations of the general format turn up.
SYS_DOUBLE randomReal(Rng& rng)
{
    static const std::vector<SYS_DOUBLE> kOdd{0.0,
                                              -0.0,
                                              2e-7,
                                              1e-300,
                                              4.9e-324,
                                              1e300,
                                              -1e15,
                                              std::numeric_limits<SYS_DOUBLE>::max(),
                                              std::numeric_limits<SYS_DOUBLE>::infinity(),
                                              -std::numeric_limits<SYS_DOUBLE>::infinity(),
                                              std::numeric_limits<SYS_DOUBLE>::quiet_NaN(),
                                              0.0000005,
                                              123456.5};
    if (below(rng, 3) == 0)
        return kOdd[below(rng, kOdd.size())];
    return std::uniform_real_distribution<SYS_DOUBLE>(-200.0, 200.0)(rng) * std::pow(10.0, double(below(rng, 20)) - 10);
}

SYS_INT randomInteger(Rng& rng)
{
    static const std::vector<SYS_INT> kOdd{0, -1, std::numeric_limits<SYS_INT>::min(),
                                           std::numeric_limits<SYS_INT>::max(), 7};
    return below(rng, 4) == 0 ? kOdd[below(rng, kOdd.size())] : static_cast<SYS_INT>(rng());
}

struct RandomPool {
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    std::vector<std::string> names;
    TmConditions conditions;

    explicit RandomPool(Rng& rng)
    {
        conditions = {randomReal(rng), randomReal(rng), randomReal(rng), static_cast<TmMethod>(below(rng, 8))};
        // n is drawn once, before the loop, and may be 0, which tests the writers on an empty
        // pool.
        for (std::size_t i = 0, n = below(rng, 40); i < n; ++i) {
            // About one sequence in six may reach 399 bases, the others at most 39; length 0 is
            // possible in both cases and leads to the marker for an empty sequence.
            std::string text(below(rng, 6) == 0 ? below(rng, 400) : below(rng, 40), 'a');
            for (char& letter : text)
                letter = "acgtACGT"[below(rng, 8)];
            pool.push_back(SYSDNA(text.c_str()));
            SYSDNAGenParameters record;
            record.m_nOrigin = static_cast<SYS_INT>(below(rng, 4)) - 1;
            record.m_eStrategy = below(rng, 2) == 0 ? DesignStrategy::Walk : DesignStrategy::Pruned;
            record.m_nNumberOfSequences = randomInteger(rng);
            record.m_nRandomSeed = randomInteger(rng);
            record.m_nBaseLength = randomInteger(rng);
            record.setConstraints({randomReal(rng), randomReal(rng), randomReal(rng), randomReal(rng), randomReal(rng),
                                   randomReal(rng), randomReal(rng), randomInteger(rng), randomInteger(rng),
                                   randomInteger(rng), randomInteger(rng), randomInteger(rng)});
            // The remainder keeps the sign of the drawn integer, so the method's value runs from
            // -7 to 7, unlike the pool's own, which runs from 0 to 7.
            record.setTmConditions(
                {randomReal(rng), randomReal(rng), randomReal(rng), static_cast<TmMethod>(randomInteger(rng) % 8)});
            records.push_back(record);
            static const std::vector<std::string> kNames{
                "", "seq7", "name with blanks", "tab\there", "\xC3\xA9t\xC3\xA9", "a>b;c", "quote\"s"};
            names.push_back(kNames[below(rng, kNames.size())]);
        }
        // Cuts the names to a random length from 0 to all of them, so that fasta also meets
        // sequences beyond the end of the list.
        names.resize(below(rng, names.size() + 1));
    }
};

TEST(FastWritersMatchPlainTest, PoolFilesListsAndFastaAreTheBytesOfThePlainWriters)
{
    Rng rng(99);
    for (int round = 0; round < 300; ++round) {
        const RandomPool random(rng);
        // first runs from 0 to one past the pool's size, which covers the whole pool, a part of
        // it, nothing, and a start beyond the end.
        const PoolOutput::Content content{random.pool, random.records, random.names, random.conditions,
                                          static_cast<SizeType>(below(rng, random.pool.size() + 2))};
        EXPECT_EQ(PoolOutput::formatNamed("fasta")->bytes(content), plain::fasta(content));
        EXPECT_EQ(PoolOutput::formatNamed("txt")->bytes(content), plain::sequenceList(content));
        // The pool file is compared without a start index, because its reference writer covers the
        // pool from 0 whatever first says.
        const PoolOutput::Content whole{random.pool, random.records, random.names, random.conditions};
        ASSERT_EQ(PoolOutput::formatNamed("pool")->bytes(whole), plain::poolFile(whole));
    }
}

} // namespace
