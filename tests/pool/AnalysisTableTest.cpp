#include "pool/AnalysisTable.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

std::string tableOf(AnalysisTable::Format format, const TmConditions& conditions, bool allMethods,
                    std::initializer_list<const char*> sequences)
{
    std::ostringstream out;
    AnalysisTable table(out, format, conditions, allMethods);
    for (const char* text : sequences)
        table.add(SYSDNA(text));
    table.finish();
    return out.str();
}

const TmConditions kMolarSalt{2e-7, 1.0, 0.0, Automatic};

TEST(AnalysisTableTest, TsvHasAHeaderAndOneRowPerSequence)
{
    EXPECT_EQ(tableOf(AnalysisTable::Format::Tsv, kMolarSalt, false, {"gattacagattacaga", "aaattt", "12"}),
              "No.\tLength\tGC\tTm\tSequence\tHairpin\tPalindrome\tMSD\tRCRepeat\n"
              "0\t16\t0.312500\t56.912282\tgattacagattacaga\t2\t2\t2\t2\n"
              "1\t6\t0.000000\t12.000000\taaattt\t3\t6\t6\t3\n"
              "2\t0\t0.000000\t0.000000\t\t0\t0\t0\t0\n");
}

TEST(AnalysisTableTest, AllMethodsAppendTheTmOfEveryMethod)
{
    EXPECT_EQ(tableOf(AnalysisTable::Format::Csv, kMolarSalt, true, {"gattacagattacaga"}),
              "No.,Length,GC,Tm,Sequence,Hairpin,Palindrome,MSD,RCRepeat,TmWallace,TmGCPercent,TmNNBreslauer,"
              "TmNNSugimoto,TmNNSantaLucia\n"
              "0,16,0.312500,56.912282,gattacagattacaga,2,2,2,2,42.000000,63.062500,56.912282,54.555774,50.636082\n");
}

TEST(AnalysisTableTest, JsonIsAnArrayOfObjectsWithNullForNonFiniteTm)
{
    EXPECT_EQ(tableOf(AnalysisTable::Format::Json, kMolarSalt, false, {"gAAttc", ""}),
              "[\n"
              "  {\"No.\": 0, \"Length\": 6, \"GC\": 0.333333, \"Tm\": 16.000000, \"Sequence\": \"gAAttc\", "
              "\"Hairpin\": 3, \"Palindrome\": 6, \"MSD\": 6, \"RCRepeat\": 2},\n"
              "  {\"No.\": 1, \"Length\": 0, \"GC\": 0.000000, \"Tm\": 0.000000, \"Sequence\": \"\", "
              "\"Hairpin\": 0, \"Palindrome\": 0, \"MSD\": 0, \"RCRepeat\": 0}\n"
              "]\n");
    const TmConditions noSalt{2e-7, 0.0, 0.0, Wallace};
    EXPECT_NE(tableOf(AnalysisTable::Format::Json, noSalt, false, {"acgt"}).find("\"Tm\": null"), std::string::npos);
    EXPECT_NE(tableOf(AnalysisTable::Format::Tsv, noSalt, false, {"acgt"}).find("\t-inf\t"), std::string::npos);
}

TEST(AnalysisTableTest, EmptyTablesKeepTheirFrame)
{
    EXPECT_EQ(tableOf(AnalysisTable::Format::Json, kMolarSalt, false, {}), "[]\n");
    EXPECT_EQ(tableOf(AnalysisTable::Format::Csv, kMolarSalt, false, {}),
              "No.,Length,GC,Tm,Sequence,Hairpin,Palindrome,MSD,RCRepeat\n");
}

struct RandomPool {
    SYSVector<SYSDNA> pool;
    std::vector<std::string> names;
};

// Lengths 0 to 40 in both cases; names with the characters JSON must escape.
RandomPool randomPool(unsigned seed, std::size_t size)
{
    std::mt19937 rng(seed);
    const auto below = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng); };
    static constexpr char kLetters[] = "acgtACGT";
    static constexpr char kNameCharacters[] = "seq0129 _\"\\\x01\x1f";
    RandomPool random;
    for (std::size_t i = 0; i < size; ++i) {
        std::string letters(below(41), ' ');
        for (char& c : letters)
            c = kLetters[below(sizeof kLetters - 1)];
        random.pool.push_back(SYSDNA(letters.c_str()));
        std::string name(below(8), ' ');
        for (char& c : name)
            c = kNameCharacters[below(sizeof kNameCharacters - 1)];
        random.names.push_back(name);
    }
    return random;
}

// The rows written in batches on all cores are byte for byte those written one by one, across
// batch boundaries and from a first sequence other than the pool's first.
TEST(AnalysisTableTest, RowsWrittenInBatchesMatchRowsAddedOneByOne)
{
    struct Case {
        AnalysisTable::Format format;
        bool allMethods;
        bool names;
        std::size_t size;
        SizeType first;
    };
    const Case cases[] = {
        {AnalysisTable::Format::Tsv, false, false, 300, 0},    {AnalysisTable::Format::Tsv, true, true, 300, 5},
        {AnalysisTable::Format::Csv, true, false, 300, 17},    {AnalysisTable::Format::Csv, false, true, 300, 0},
        {AnalysisTable::Format::Json, false, true, 300, 1},    {AnalysisTable::Format::Json, true, false, 300, 0},
        {AnalysisTable::Format::Json, false, false, 300, 300}, {AnalysisTable::Format::Tsv, false, true, 40000, 3},
    };
    const TmConditions conditions{2e-7, 0.05, 0.0, Automatic};
    unsigned seed = 1;
    for (const Case& c : cases) {
        const RandomPool random = randomPool(seed++, c.size);
        std::ostringstream oneByOne;
        AnalysisTable plain(oneByOne, c.format, conditions, c.allMethods, c.names);
        for (SizeType i = c.first; i < random.pool.size(); ++i)
            plain.add(random.pool[i], SequenceAnalysis::of(random.pool[i], conditions), random.names[i]);
        plain.finish();
        std::ostringstream inBatches;
        AnalysisTable batched(inBatches, c.format, conditions, c.allMethods, c.names);
        SizeType written = 0;
        batched.addAll(
            random.pool, c.first, [&](SizeType i) { return random.names[i]; },
            [&](SizeType count) { written += count; });
        batched.finish();
        EXPECT_EQ(written, random.pool.size() - c.first);
        EXPECT_TRUE(inBatches.str() == oneByOne.str())
            << "format " << static_cast<int>(c.format) << ", size " << c.size << ", first " << c.first;
    }
}

} // namespace
