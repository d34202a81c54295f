/*
 * Feeds the same random text to the fast readers and to plain reference readers and requires
 * identical results, including the failures. Small generators build numbers, separators and
 * sequences, which are combined into rows and then into whole pool files. They all draw from one
 * random engine passed by reference, so adding or moving a draw changes everything generated after
 * it. The first test compares single reads and the position after each; the second compares
 * complete parsed files. A failed comparison usually prints the input, which is enough to repeat
 * it.
 */
#include "pool/FormattedReader.h"
#include "pool/PoolFileReader.h"
#include "tests/pool/PlainFormattedReader.h"
#include "tests/pool/PlainPoolFileReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

namespace {

using Rng = std::mt19937;

// Gives 0 to bound - 1, since the distribution includes both ends. The bound must be at least 1,
// because 0 would wrap round to the largest value. A test such as below(rng, 4) == 0 is therefore
// true one time in four.
std::size_t below(Rng& rng, std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng);
}

// Returns a reference into the list, so the list must outlive its use and must not be empty.
template <class T>
const T& pick(Rng& rng, const std::vector<T>& items)
{
    return items[below(rng, items.size())];
}

// Numbers as files hold them, and the awkward ones: signs, missing digits, exponents without
// digits, out of range both ways, subnormals, long mantissas, inf and nan, hex, trailing junk.
const std::vector<std::string> kReals{"0.550000",
                                      "2e-007",
                                      "1e-7",
                                      "+.5",
                                      "-.5",
                                      "3.",
                                      ".",
                                      "-",
                                      "+",
                                      "1e",
                                      "1e+",
                                      "1E-x",
                                      "-0",
                                      "0",
                                      "72.101916",
                                      "1e999",
                                      "-1e999",
                                      "1e-400",
                                      "4.9e-324",
                                      "2.2250738585072011e-308",
                                      "0.1000000000000000055511151231257827",
                                      "123456789012345678901234567890",
                                      "inf",
                                      "-INF",
                                      "Infinity",
                                      "nan",
                                      "NaN(1)",
                                      "0x1p3",
                                      "12abc",
                                      "abc",
                                      "",
                                      "1.5e+308",
                                      "00012.50",
                                      "9007199254740993",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308"};
// Holds both ends of the 32-bit range, a number beyond it, doubled signs, a fraction, leading
// zeros and an empty text.
const std::vector<std::string> kIntegers{"0", "12",  "-3",  "+7", "99999999999", "2147483647", "-2147483648",
                                         "x", "+-1", "1.5", "",   "007"};
// Mixes origins, methods and unknown words, and has deNovo beside DeNovo so that a difference in
// the handling of case shows.
const std::vector<std::string> kWords{"AddedManually", "DeNovo",     "FilledTemplate", "deNovo",    "Wallace",
                                      "NNSantaLucia",  "NNSugimoto", "Automatic",      "GCPercent", "x"};

// One number in three comes from the awkward list; the others are composed digit by digit.
std::string randomReal(Rng& rng)
{
    if (below(rng, 3) == 0)
        return pick(rng, kReals);
    // A random decimal of up to 25 digits, sometimes with an exponent.
    std::string text = below(rng, 4) == 0 ? "-" : "";
    // The count is drawn once, when the loop starts. Up to 25 digits is more than the 17 that
    // identify a double, so correct rounding is put to the test.
    for (std::size_t i = 0, n = 1 + below(rng, 25); i < n; ++i)
        text += static_cast<char>('0' + below(rng, 10));
    // The point may land anywhere, also at the very end or before a minus sign: -12 can become
    // .-12, which both readers must treat alike.
    if (below(rng, 2) == 0)
        text.insert(below(rng, text.size() + 1), ".");
    // Exponents run to 329 in both directions, past the range of a double, so overflow and
    // underflow occur along with ordinary values.
    if (below(rng, 3) == 0)
        text += (below(rng, 2) == 0 ? "e" : "E") + std::string(below(rng, 2) == 0 ? "-" : "") +
                std::to_string(below(rng, 330));
    return text;
}

std::string randomSeparator(Rng& rng)
{
    // The tab is listed three times among six entries, so half of the separators are a single tab.
    static const std::vector<std::string> kSeparators{"\t", "\t", "\t", " ", "\t\t", " \t"};
    return pick(rng, kSeparators);
}

std::string randomSequence(Rng& rng)
{
    // The last entry is given its length of 5 because a plain literal would end at the embedded
    // zero byte. The one before it is a single letter of two bytes in UTF-8.
    static const std::vector<std::string> kOdd{"-",    "acgtACGT", "ac-gt",    "ac_gt!",
                                               "acgn", "x",        "\xC3\xA9", std::string("ac\0gt", 5)};
    if (below(rng, 4) == 0)
        return pick(rng, kOdd);
    // One in eight of these has up to 2999 letters and may be empty, which puts two separators
    // side by side in the row; the rest have 1 to 40.
    std::string text(below(rng, 8) == 0 ? below(rng, 3000) : 1 + below(rng, 40), 'a');
    for (char& letter : text)
        letter = "acgtACGT"[below(rng, 8)];
    return text;
}

// Good rows, or in a file that is not clean mostly good rows with a bad field now and then.
std::string randomRow(Rng& rng, std::size_t index, bool current, bool clean)
{
    // In a clean file the first condition ends the test without a draw, so bad values cannot
    // appear there.
    const auto integer = [&] {
        return !clean && below(rng, 40) == 0 ? pick(rng, kIntegers) : std::to_string(below(rng, 1000));
    };
    // Ordinary values lie between 0 and 99.999: a draw of 72101 is written as 72.101000.
    const auto real = [&] {
        return !clean && below(rng, 10) == 0 ? randomReal(rng) : std::to_string(below(rng, 100000) / 1000.0);
    };
    // A braced list is evaluated from left to right, which keeps the draws in a fixed order. The
    // length field is drawn independently and need not match the sequence.
    std::vector<std::string> fields{std::to_string(index), randomSequence(rng), integer(), integer(), real(), real()};
    // The current layout has four more columns before the origin: hairpin, palindrome, dimer and
    // repeat.
    if (current)
        for (int i = 0; i < 4; ++i)
            fields.push_back(integer());
    // Includes an unknown origin and two that merely begin with DeNovo, so matching by prefix and
    // matching the whole word give different results.
    static const std::vector<std::string> kOrigins{"AddedManually", "AddedManually", "DeNovo", "FilledTemplate",
                                                   "Other",         "DeNovo-pruned", "DeNovo-"};
    fields.push_back(pick(rng, kOrigins));
    // A manually added row normally ends at its origin; one in ten carries the generation columns
    // anyway. They follow the header: two integers, six bounds, five flags, the homology limit
    // with three concentrations, and the method, 18 fields in all.
    if (fields.back() != "AddedManually" || below(rng, 10) == 0) {
        fields.push_back(integer());
        fields.push_back(integer());
        for (int i = 0; i < 6; ++i)
            fields.push_back(real());
        for (int i = 0; i < 5; ++i)
            fields.push_back(integer());
        for (int i = 0; i < 4; ++i)
            fields.push_back(real());
        fields.push_back(pick(rng, kWords));
    }
    // Cuts the row to fewer fields than it had, possibly to none, which leaves an empty line.
    if (!clean && below(rng, 30) == 0)
        fields.resize(below(rng, fields.size()));
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row += (i == 0 ? "" : randomSeparator(rng)) + fields[i];
    return row;
}

// Builds a whole file, from header to sequence table, with occasional faults in the count, the
// settings, the column header and the rows.
std::string randomPoolFile(Rng& rng)
{
    static const std::vector<std::string> kVersions{"1.01b", "1.01b", "1.01a", "1.01", "1.0", "2.0", "\"1.01b\""};
    const std::string lineEnd = below(rng, 2) == 0 ? "\r\n" : "\n";
    const std::string version = pick(rng, kVersions);
    // Decides the column header and the row layout together, so they agree with each other. The
    // quoted version counts as current as well, because the text is searched and not compared.
    const bool current = version.find("1.01a") != std::string::npos || version.find("1.01b") != std::string::npos;
    const std::size_t rows = below(rng, 30);
    const bool clean = below(rng, 2) == 0;
    // One file in eight may announce up to two rows more than it has; the next step now and then
    // replaces the count with an awkward integer.
    std::string count = std::to_string(below(rng, 8) == 0 ? rows + below(rng, 3) : rows);
    if (below(rng, 30) == 0)
        count = pick(rng, kIntegers);
    // The lower-case section name and the spaces around the key and its value check that both
    // readers are equally lenient.
    std::vector<std::string> lines{"[Header]", "Program=Quorvane", "Version=" + version,
                                   "",         "[pool]",           " NumberOfSequences = " + count};
    // Each setting is left out at times, so missing conditions are covered as well as malformed
    // ones.
    if (below(rng, 3) != 0)
        lines.push_back("SampleConcentration=" + randomReal(rng));
    if (below(rng, 3) != 0)
        lines.push_back("saltconcentration=" + (below(rng, 2) == 0 ? randomReal(rng) : "0.05"));
    if (below(rng, 3) != 0)
        lines.push_back("FormamideConcentration=" + randomReal(rng));
    if (below(rng, 2) != 0)
        lines.push_back("TmMethod=" + pick(rng, kWords));
    lines.push_back("");
    lines.push_back("[Sequences]");
    std::string header = current ? "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tlongest hairpin\tlongest "
                                   "palindrome\tmost stable dimer\tlongest rc repeat\tOrigin\tNoOfSeqs\tRandomSeed\t"
                                   "GCMin\tGCMax\tTmMin\tTmMax\tBaseGCMin\tBaseGCMax\tNoGGG\tNoFraying\tNoAUG\tNoGUG\t"
                                   "NoUUG\tMaxHomology\tSampleConc\tSaltConc\tFormConc\tTmMethod"
                                 : "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tOrigin\tNoOfSeqs\tRandomSeed\t"
                                   "GCMin\tGCMax\tTmMin\tTmMax\tBaseGCMin\tBaseGCMax\tNoGGG\tNoFraying\tNoAUG\t"
                                   "NoGUG\tNoUUG\tMaxHomology\tSampleConc\tSaltConc\tFormConc\tTmMethod";
    // Removes a single character, which tests how exactly the column header must match.
    if (below(rng, 40) == 0)
        header.erase(below(rng, header.size()), 1);
    lines.push_back(header);
    for (std::size_t i = 0; i < rows; ++i) {
        // An empty line or one of blanks only may stand between rows; it does not use up a row
        // index.
        if (below(rng, 15) == 0)
            lines.push_back(below(rng, 2) == 0 ? "" : "  \t");
        lines.push_back(randomRow(rng, i, current, clean));
    }
    // Repeats a section after the sequences with another count. Its inner line end is a bare
    // newline even in a file that otherwise uses carriage returns.
    if (below(rng, 10) == 0)
        lines.push_back("[Pool]\nNumberOfSequences=1");
    std::string file;
    // Every line but the last gets the file's line end; the last goes without it one time in
    // three, so a row that ends with the file is covered.
    for (std::size_t i = 0; i < lines.size(); ++i)
        file += lines[i] + (i + 1 < lines.size() || below(rng, 3) != 0 ? lineEnd : "");
    return file;
}

// Doubles compare by their bits, so that nan equals nan and -0 differs from 0.
void expectSameRecord(const SYSDNAGenParameters& fast, const SYSDNAGenParameters& plain, const std::string& file)
{
    // Viewed as the plain value part, which holds the fields compared here.
    const DNAGenParameterValues& a = fast;
    const DNAGenParameterValues& b = plain;
    const std::vector<std::pair<SYS_DOUBLE, SYS_DOUBLE>> reals{{a.m_dGCMin, b.m_dGCMin},
                                                               {a.m_dGCMax, b.m_dGCMax},
                                                               {a.m_dTmMin, b.m_dTmMin},
                                                               {a.m_dTmMax, b.m_dTmMax},
                                                               {a.m_dBaseGCMin, b.m_dBaseGCMin},
                                                               {a.m_dBaseGCMax, b.m_dBaseGCMax},
                                                               {a.m_dMaxHomology, b.m_dMaxHomology},
                                                               {a.m_dSampleConc, b.m_dSampleConc},
                                                               {a.m_dSaltConc, b.m_dSaltConc},
                                                               {a.m_dFormConc, b.m_dFormConc}};
    // These checks do not stop at the first difference, so one failure lists each field that
    // differs.
    for (const auto& [x, y] : reals)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)) << x << " " << y << "\n" << file;
    const std::vector<std::pair<SYS_INT, SYS_INT>> integers{{a.m_nNumberOfSequences, b.m_nNumberOfSequences},
                                                            {a.m_nSequenceLength, b.m_nSequenceLength},
                                                            {a.m_nBaseLength, b.m_nBaseLength},
                                                            {a.m_bNoGGG, b.m_bNoGGG},
                                                            {a.m_bNoFraying, b.m_bNoFraying},
                                                            {a.m_bNoAUG, b.m_bNoAUG},
                                                            {a.m_bNoGUG, b.m_bNoGUG},
                                                            {a.m_bNoUUG, b.m_bNoUUG},
                                                            {a.m_nTmMethod, b.m_nTmMethod},
                                                            {a.m_nRandomSeed, b.m_nRandomSeed},
                                                            {a.m_nOrigin, b.m_nOrigin}};
    for (const auto& [x, y] : integers)
        EXPECT_EQ(x, y) << file;
    EXPECT_EQ(a.m_eStrategy, b.m_eStrategy) << file;
}

// Runs the same random series of reads on both readers. After a failed read they continue from
// wherever they stopped, so recovery is compared too.
TEST(FastReadersMatchPlainTest, RealsIntegersAndWordsReadAndSkippedAsFormattedInputReadsThem)
{
    Rng rng(2026);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (std::size_t i = 0, n = 1 + below(rng, 4); i < n; ++i)
            text += randomSeparator(rng) + (below(rng, 3) == 0 ? pick(rng, kIntegers) : randomReal(rng));
        FormattedReader fast(text);
        PlainFormattedReader plain(text);
        // Six reads against at most four generated items, so many rounds also read past the end of
        // the text.
        for (int step = 0; step < 6; ++step) {
            const std::size_t kind = below(rng, 4);
            if (kind == 3) {
                // The plain reader has no separate skip, so it reads the number and the value is
                // thrown away; result and position must still agree.
                SYS_DOUBLE ignored = 0.0;
                ASSERT_EQ(fast.skipReal(), plain.readReal(ignored)) << text;
            } else if (kind == 0) {
                // Both start from the same value that is not zero, so a failed read that leaves
                // the variable alone differs from one that sets it to 0.
                SYS_DOUBLE a = 7.0;
                SYS_DOUBLE b = 7.0;
                ASSERT_EQ(fast.readReal(a), plain.readReal(b)) << text;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b)) << text;
            } else if (kind == 1) {
                SYS_INT a = 7;
                SYS_INT b = 7;
                ASSERT_EQ(fast.readInteger(a), plain.readInteger(b)) << text;
                ASSERT_EQ(a, b) << text;
            } else {
                // The fast reader hands out a view and the plain one a string, hence the
                // conversion before they are compared.
                std::string_view a;
                std::string b;
                ASSERT_EQ(fast.readWord(a), plain.readWord(b)) << text;
                ASSERT_EQ(std::string(a), b) << text;
            }
            // Checked after each step, so a reader that consumes too much or too little is caught
            // at the read that caused it.
            ASSERT_EQ(fast.position(), plain.position()) << text;
        }
    }
}

// Covers refused files as well as good ones: status and message must match, and so must whatever
// sequences and records were returned.
TEST(FastReadersMatchPlainTest, PoolFilesReadAsThePlainReaderReadsThem)
{
    Rng rng(12);
    int complete = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string file = randomPoolFile(rng);
        // Both parsers get the same name, so a message that mentions it cannot differ for that
        // reason.
        const PoolFileContent fast = PoolFileReader::parse(file, QStringLiteral("random.pool"));
        const PoolFileContent plain = PlainPoolFileReader::parse(file, QStringLiteral("random.pool"));
        ASSERT_EQ(fast.result.status, plain.result.status) << file;
        ASSERT_EQ(fast.result.message, plain.result.message) << file;
        ASSERT_EQ(fast.conditions.has_value(), plain.conditions.has_value()) << file;
        // Both sides are already known to agree on having conditions, so testing one is enough
        // before both are dereferenced.
        if (fast.conditions) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.conditions->sampleConc),
                      std::bit_cast<std::uint64_t>(plain.conditions->sampleConc));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.conditions->saltConc),
                      std::bit_cast<std::uint64_t>(plain.conditions->saltConc));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.conditions->formamideConc),
                      std::bit_cast<std::uint64_t>(plain.conditions->formamideConc));
            EXPECT_EQ(fast.conditions->method, plain.conditions->method);
        }
        // The sizes must match before the loop, which uses one index for both results.
        ASSERT_EQ(fast.pool.size(), plain.pool.size()) << file;
        ASSERT_EQ(fast.records.size(), plain.records.size()) << file;
        for (std::size_t i = 0; i < fast.pool.size(); ++i) {
            EXPECT_EQ(fast.pool[i].text(), plain.pool[i].text()) << file;
            expectSameRecord(fast.records[i], plain.records[i], file);
        }
        // Counts only files accepted with at least one sequence. The final check wants more than
        // 300 of the 3000, so a change to the generators that made nearly all files invalid would
        // not go unnoticed.
        complete += fast.result.ok() && !fast.pool.empty() ? 1 : 0;
    }
    // The files are not all refused early: many are read to their last row.
    EXPECT_GT(complete, 300);
}

} // namespace
