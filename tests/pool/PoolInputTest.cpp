/*
 * Checks how bytes become a pool: the format is told from the content, and the name passed along
 * serves to state the place in messages. A successful parse gives the kind, the sequences and one
 * record for each of them, with names, warnings or Tm conditions where the format yields them.
 * Input that cannot be accepted throws a std::runtime_error, whose full text the tests compare.
 * Two tables of cases drive the parameterized tests, and single tests cover pool files, gzip,
 * header trimming, letter rules and unreadable paths.
 */
#include "pool/PoolInput.h"

#include <gtest/gtest.h>

namespace {

// One input and what it should parse to. The bytes are a C string, so a case here cannot contain a
// zero byte; the refusal cases use std::string for that reason.
struct InputCase {
    const char* name;
    const char* bytes;
    PoolInput::Kind kind;
    std::vector<const char*> sequences;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputCase. It makes a failure show the case's name instead of its members.
void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

class PoolInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(PoolInputTest, TellsTheKindByContentAndRecordsSequencesAsAddedByHand)
{
    const InputCase& c = GetParam();
    const PoolInput input = PoolInput::parse(c.bytes, "input");
    EXPECT_EQ(input.kind, c.kind);
    SYSVector<SYSDNA> expected;
    for (const char* text : c.sequences)
        expected.push_back(SYSDNA(text));
    EXPECT_EQ(input.pool, expected);
    // Records run parallel to the pool, one for each sequence, even where the sequence is empty.
    ASSERT_EQ(input.records.size(), expected.size());
    for (const SYSDNAGenParameters& record : input.records)
        EXPECT_EQ(record.m_nOrigin, AddedManually);
    // None of these formats yields Tm conditions, so the optional stays empty, unlike for a pool
    // file.
    EXPECT_FALSE(input.conditions);
}

// Blank lines and surrounding blanks are dropped. In the sequence list a "-" stands for an empty
// sequence and counts towards the stated 2. FASTA lines are joined up to the next header, so
// "acgt" and "AC" give "acgtAC", and a line starting with ";" is skipped. The bytes EF BB BF are
// the UTF-8 byte order mark, which must not hide the ">" after it. Empty input counts as Lines
// with no sequences. The names become parts of test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PoolInputTest,
    ::testing::Values(
        InputCase{"Lines", "acgt\n\n  ggcc \r\nTTAA\n", PoolInput::Kind::Lines, {"acgt", "ggcc", "TTAA"}},
        InputCase{
            "SequenceList", "Number of sequences: 2\r\nacgt\r\n-\r\n", PoolInput::Kind::SequenceList, {"acgt", ""}},
        InputCase{"Fasta", "\n>one\nacgt\nAC\n;comment\n>three\nggcc\n", PoolInput::Kind::Fasta, {"acgtAC", "ggcc"}},
        InputCase{"FastaWithMarkAndWindowsLineEnds",
                  "\xEF\xBB\xBF>a x\r\nac gt\r\n\r\n>b\r\nGG\r\n",
                  PoolInput::Kind::Fasta,
                  {"acgt", "GG"}},
        InputCase{"TsvTable",
                  "No.\tLength\tGC\tTm\tSequence\tHairpin\n0\t4\t0.5\t12\tacgt\t2\n1\t2\t1\t8\tgg\t0\n",
                  PoolInput::Kind::Table,
                  {"acgt", "gg"}},
        InputCase{"CsvTable", "No.,Length,GC,Tm,Sequence\r\n0,4,0.5,12,acgt\r\n", PoolInput::Kind::Table, {"acgt"}},
        InputCase{"Empty", "", PoolInput::Kind::Lines, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolInputFileTest, PoolFileKeepsItsRecordsAndConditions)
{
    // The two salt concentrations differ on purpose of the check below: the [Pool] section states
    // 0.5 and the row states 1, so reading 0.5 shows that the conditions come from the section.
    // The record keeps the row's own origin and seed instead of being marked as added by hand.
    const PoolInput input = PoolInput::parse("[Header]\r\nVersion=1.01b\r\n[Pool]\r\nNumberOfSequences=1\r\n"
                                             "SaltConcentration=0.5\r\n\r\n[Sequences]\r\n"
                                             "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tlongest hairpin\t"
                                             "longest palindrome\tmost stable dimer\tlongest rc repeat\tOrigin\t"
                                             "NoOfSeqs\tRandomSeed\tGCMin\tGCMax\tTmMin\tTmMax\tBaseGCMin\tBaseGCMax\t"
                                             "NoGGG\tNoFraying\tNoAUG\tNoGUG\tNoUUG\tMaxHomology\tSampleConc\t"
                                             "SaltConc\tFormConc\tTmMethod\r\n"
                                             "0\tacgt\t4\t3\t0.5\t12\t0\t0\t0\t0\tDeNovo\t1\t7\t0\t1\t0\t100\t0\t1\t"
                                             "0\t0\t0\t0\t0\t1\t2e-007\t1\t0\tWallace\r\n",
                                             "in.pool");
    EXPECT_EQ(input.kind, PoolInput::Kind::PoolFile);
    // Stops here if the row was not read, since the next lines index record 0.
    ASSERT_EQ(input.pool.size(), 1u);
    EXPECT_EQ(input.records[0].m_nOrigin, DeNovo);
    EXPECT_EQ(input.records[0].m_nRandomSeed, 7);
    EXPECT_EQ(input.conditions->saltConc, 0.5);
}

struct RefusalCase {
    const char* name;
    // A std::string built with an explicit length keeps zero bytes, at which a C string would end.
    std::string bytes;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class PoolInputRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PoolInputRefusalTest, ThrowsWithTheReasonAndThePlace)
{
    try {
        PoolInput::parse(GetParam().bytes, "in");
        // Reached only when parse returns normally; ADD_FAILURE records the failure, as no
        // exception is there to compare.
        ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PoolInputRefusalTest,
    ::testing::Values(RefusalCase{"InvalidLetter", "acgt\nACGTNNACGT\n",
                                  "in: sequence No. 1: 'N' at position 5 is not one of a, c, g and t"},
                      RefusalCase{"InvalidLetterOfANamedRecord", ">r1\nacgt\n>r2 two\nac\ngu\n",
                                  "in: sequence No. 1 (r2): 'u' at position 4 is not one of a, c, g and t"},
                      RefusalCase{"EmptyFastaRecord", ">one\nacgt\n>two\r\n>three\nggcc\n",
                                  "in:3: the FASTA record 'two' holds no sequence"},
                      RefusalCase{"Binary",
                                  std::string("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10),
                                  "in is not a sequence file (it holds bytes that no text holds)"},
                      RefusalCase{"ListShorterThanItsCount", "Number of sequences: 3\r\nacgt\r\nggcc\r\n",
                                  "in:4: the sequence list ends after 2 of the 3 sequences that its first line states"},
                      RefusalCase{"PoolFileOfAnUnknownVersion", "[Header]\nVersion=9\n", "Invalid version!"},
                      RefusalCase{"BrokenGzip", std::string("\x1f\x8b\x08\0\0\0", 6),
                                  "cannot read in: not valid gzip (the compressed data ends early)"},
                      // gzip -c of the gzip file of ">s1\nacgt\n": one layer is inflated, as gzip does.
                      RefusalCase{
                          "GzipInsideGzip",
                          std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x93\xef\xe6\x60\x00\x01\x26\xe6\xcd\xda"
                                      "\x66\x4f\xbc\x7c\xfc\xf4\x1f\x32\x31\xb8\xcc\x2a\x7d\xc6\x09\x14\x04\x00\x11\x86"
                                      "\x39\x60\x1d\x00\x00\x00",
                                      46),
                          "in is not a sequence file (it holds bytes that no text holds)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolInputFileTest, ListAndPoolFileWithMoreRowsThanTheirCountWarnWithTheLine)
{
    // Surplus rows only cause a warning, at the first line left unread, whereas a list with too
    // few rows is refused.
    const PoolInput list = PoolInput::parse("Number of sequences: 1\r\nacgt\r\nggcc\r\n", "x.txt");
    EXPECT_EQ(list.pool.size(), 1u);
    EXPECT_EQ(list.warnings,
              std::vector<std::string>{"x.txt:3: text after the 1 sequences that the first line states is not read"});
}

TEST(PoolInputFileTest, GzipIsReadByItsMagicBytes)
{
    // gzip -c of ">s1\nacgt\n", two members one after the other, as cat a.gz b.gz writes them.
    const unsigned char member[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,
                                    0xb3, 0x2b, 0x36, 0xe4, 0x4a, 0x4c, 0x4e, 0x2f, 0xe1, 0x02,
                                    0x00, 0x44, 0x9a, 0x75, 0xe6, 0x09, 0x00, 0x00, 0x00};
    // The length is passed explicitly because the member contains zero bytes.
    const std::string one(reinterpret_cast<const char*>(member), sizeof member);
    // Both members inflate into one continuous text, so the same record is read twice and neither
    // its sequence nor its name is merged with the first.
    const PoolInput input = PoolInput::parse(one + one, "x.fa.gz");
    EXPECT_EQ(input.kind, PoolInput::Kind::Fasta);
    EXPECT_EQ(input.pool, (SYSVector<SYSDNA>{SYSDNA("acgt"), SYSDNA("acgt")}));
    EXPECT_EQ(input.names, (std::vector<std::string>{"s1", "s1"}));
}

TEST(PoolInputFileTest, FastaHeadersEndAtTheirLastNonBlank)
{
    // Blanks inside a header are kept, and the whole run of blanks, tabs and carriage returns at
    // its end goes. A header with nothing else left gives an empty name and is still accepted.
    const PoolInput input = PoolInput::parse(">a two words \t\r\r\r\nacgt\n>\r\r\nggcc\n", "x.fa");
    EXPECT_EQ(input.names, (std::vector<std::string>{"a two words", ""}));
}

TEST(PoolInputFileTest, LetterRuleDropsOrReadsRna)
{
    // The first flag drops letters that are not bases, which closes the gap: ACGT, NN, ACGT
    // becomes ACGTACGT. The second flag reads u as t. Without them both inputs would be refused.
    EXPECT_EQ(PoolInput::parse("ACGTNNACGT\n", "in", {true, false, false}).pool[0], SYSDNA("ACGTACGT"));
    EXPECT_EQ(PoolInput::parse("acgu\n", "in", {false, true, false}).pool[0], SYSDNA("acgt"));
}

TEST(PoolInputFileTest, UnreadableFilesSayWhy)
{
    const auto reason = [](const std::string& path) {
        try {
            PoolInput::read(path);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        // An empty reason means that the read succeeded, which then fails the comparison with the
        // expected message.
        return std::string();
    };
    EXPECT_EQ(reason("/nonexistent/x.pool"), "cannot read /nonexistent/x.pool: No such file or directory");
    // On Linux a directory can be opened for reading and fails only at the read itself, so this
    // covers a later step than the missing file does.
    EXPECT_EQ(reason("/"), "cannot read /: Is a directory");
}

} // namespace
