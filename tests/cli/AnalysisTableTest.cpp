#include "cli/AnalysisTable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string tableOf(AnalysisTable::Format format, const TmConditions& conditions, bool allMethods,
                    std::initializer_list<const char*> sequences)
{
    // finish() has to come before the text is read: a JSON array cannot be closed until it is
    // known that no row follows.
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
    // Automatic picks the method by length: 16 bases use NNBreslauer, 6 use Wallace (2 for each of
    // the six a or t, so 12). "12" holds no base letters and still gets a row, with length 0.
    EXPECT_EQ(tableOf(AnalysisTable::Format::Tsv, kMolarSalt, false, {"gattacagattacaga", "aaattt", "12"}),
              "No.\tLength\tGC\tTm\tSequence\tHairpin\tPalindrome\tMSD\tRCRepeat\n"
              "0\t16\t0.312500\t56.912282\tgattacagattacaga\t2\t2\t2\t2\n"
              "1\t6\t0.000000\t12.000000\taaattt\t3\t6\t6\t3\n"
              "2\t0\t0.000000\t0.000000\t\t0\t0\t0\t0\n");
}

TEST(AnalysisTableTest, AllMethodsAppendTheTmOfEveryMethod)
{
    // Tm repeats the TmNNBreslauer value, the method Automatic takes for 16 bases. Wallace's 42 is
    // 2 x 11 for a and t plus 4 x 5 for c and g.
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
    // Without salt the Tm is minus infinity, which JSON numbers cannot express; TSV spells it out.
    const TmConditions noSalt{2e-7, 0.0, 0.0, Wallace};
    EXPECT_NE(tableOf(AnalysisTable::Format::Json, noSalt, false, {"acgt"}).find("\"Tm\": null"), std::string::npos);
    EXPECT_NE(tableOf(AnalysisTable::Format::Tsv, noSalt, false, {"acgt"}).find("\t-inf\t"), std::string::npos);
}

TEST(AnalysisTableTest, EmptyTablesKeepTheirFrame)
{
    EXPECT_EQ(tableOf(AnalysisTable::Format::Json, kMolarSalt, false, {}), "[]\n");
    // The header must appear even though add() is never called.
    EXPECT_EQ(tableOf(AnalysisTable::Format::Csv, kMolarSalt, false, {}),
              "No.,Length,GC,Tm,Sequence,Hairpin,Palindrome,MSD,RCRepeat\n");
}

} // namespace
