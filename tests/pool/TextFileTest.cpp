#include "pool/ParameterFile.h"
#include "pool/SequenceListFile.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <sstream>

namespace {

template <class Sequence>
SequenceListStatus readList(const std::string& text, SYSVector<Sequence>& list)
{
    std::istringstream in(text);
    return ReadSequenceList(in, list);
}

TEST(SequenceListFileTest, WritesTheCountAndOneSequencePerLine)
{
    std::ostringstream out;
    WriteSequenceList(out, SYSVector<SYSDNA>{SYSDNA("acgt"), SYSDNA("GGCC"), SYSDNA("")});
    EXPECT_EQ(out.str(), "Number of sequences: 3\r\nacgt\r\nGGCC\r\n-\r\n");

    std::ostringstream empty;
    WriteSequenceList(empty, SYSVector<SYSDNAEx>{});
    EXPECT_EQ(empty.str(), "Number of sequences: 0\r\n");
}

// The target list starts with "tttt", so the comparison also fails if reading appends instead of
// replacing. The empty sequence survives because it is written as "-", a word that reads back as a
// sequence without letters.
TEST(SequenceListFileTest, RoundTripKeepsEveryElementAlsoAnEmptyOne)
{
    const SYSVector<SYSDNA> list{SYSDNA("acgt"), SYSDNA(""), SYSDNA(std::string(300, 'g').c_str())};
    std::stringstream file;
    WriteSequenceList(file, list);
    SYSVector<SYSDNA> read{SYSDNA("tttt")};
    EXPECT_EQ(ReadSequenceList(file, read), SequenceListStatus::Complete);
    EXPECT_EQ(read, list);
}

TEST(SequenceListFileTest, ElementTypeDecidesWhichLettersAreKept)
{
    SYSVector<SYSDNAEx> templates;
    EXPECT_EQ(readList("Number of sequences: 1\nacgt\n", templates), SequenceListStatus::Complete);
    EXPECT_EQ(templates, SYSVector<SYSDNAEx>{SYSDNAEx("acgt")});

    // The letters n, r and y are dropped rather than refused, so "acnnrygt" arrives as "acgt" and
    // the status is still Complete.
    SYSVector<SYSDNA> plain;
    EXPECT_EQ(readList("Number of sequences: 1\r\nacnnrygt\r\n", plain), SequenceListStatus::Complete);
    EXPECT_EQ(plain, SYSVector<SYSDNA>{SYSDNA("acgt")});
}

// Line ends have no special meaning between sequences. With a count of 3 the words ac, gt and gg
// are taken, and "left over" stays unread without changing the status. The header itself tolerates
// a doubled blank and a tab.
TEST(SequenceListFileTest, EveryBlankSeparatedWordCountsAsASequence)
{
    SYSVector<SYSDNA> list;
    EXPECT_EQ(readList("Number  of sequences:\t3\nac gt\n\tgg\nleft over\n", list), SequenceListStatus::Complete);
    EXPECT_EQ(list, (SYSVector<SYSDNA>{SYSDNA("ac"), SYSDNA("gt"), SYSDNA("gg")}));
}

// The old content is gone even when the header is missing, so a caller can't count on keeping its
// list after a failure. A negative count is treated like a missing header.
TEST(SequenceListFileTest, WithoutTheHeaderNothingIsRead)
{
    SYSVector<SYSDNA> list{SYSDNA("acgt")};
    EXPECT_EQ(readList("acgt\nggcc\n", list), SequenceListStatus::NoHeader);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(readList("Number of sequences: -2\nacgt\n", list), SequenceListStatus::NoHeader);
    EXPECT_TRUE(list.empty());
}

TEST(SequenceListFileTest, BlankLinesBeforeTheHeaderAreSkipped)
{
    SYSVector<SYSDNA> list;
    EXPECT_EQ(readList("\r\n  \nNumber of sequences: 1\r\nacgt\r\n", list), SequenceListStatus::Complete);
    EXPECT_EQ(list, (SYSVector<SYSDNA>{SYSDNA("acgt")}));
}

TEST(SequenceListFileTest, FileThatEndsEarlyKeepsTheSequencesThereWere)
{
    SYSVector<SYSDNA> list;
    // 4000000000 is above 2147483647, the largest signed 32-bit value, and is refused as a header.
    // 2000000000 is below it, so reading starts and stops after the two words present, which stay
    // in the list.
    EXPECT_EQ(readList("Number of sequences: 4000000000\nacgt\nggcc", list), SequenceListStatus::NoHeader);
    EXPECT_EQ(readList("Number of sequences: 2000000000\nacgt\nggcc", list), SequenceListStatus::EndedEarly);
    EXPECT_EQ(list, (SYSVector<SYSDNA>{SYSDNA("acgt"), SYSDNA("ggcc")}));
}

TEST(SequenceListFileTest, ReadsWordsLongerThan255LettersWhole)
{
    const std::string word(1000, 'a');
    SYSVector<SYSDNA> list;
    EXPECT_EQ(readList("Number of sequences: 1\n" + word + "\n", list), SequenceListStatus::Complete);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].length(), 1000u);
}

// The reader as it was first written, the stream taken through a stream buffer iterator and each
// element moved in from a temporary: the oracle of the reader that reads in blocks.
template <class Sequence>
SequenceListStatus plainReadList(std::istream& in, SYSVector<Sequence>& list)
{
    // Clearing comes before the header check so that NoHeader leaves an empty list, as the tests
    // above require.
    list.clear();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FormattedReader reader(text);
    SYS_INT count = 0;
    if (!SequenceListFormat::readHeader(reader, count))
        return SequenceListStatus::NoHeader;
    std::string word;
    for (SYS_INT i = 0; i < count; ++i) {
        if (!reader.readWord(word))
            return SequenceListStatus::EndedEarly;
        // Only a pointer is passed, so a word holding a NUL is cut there. The block reader has to
        // give the same shortened sequence.
        list.push_back(Sequence(word.c_str()));
    }
    return SequenceListStatus::Complete;
}

// Runs both readers on the same text and compares status, size and letters. The fast list starts
// with one element so that a missing clear shows up. Each reader gets its own stream, because
// reading consumes it.
template <class Sequence>
void expectSameListAsPlainReader(const std::string& text)
{
    SYSVector<Sequence> fast{Sequence("acgt")};
    SYSVector<Sequence> plain;
    std::istringstream fastIn(text);
    std::istringstream plainIn(text);
    ASSERT_EQ(ReadSequenceList(fastIn, fast), plainReadList(plainIn, plain)) << text;
    ASSERT_EQ(fast.size(), plain.size()) << text;
    // Comparing the stored text makes upper and lower case count. The size check above keeps the
    // index valid for both lists.
    for (std::size_t i = 0; i < fast.size(); ++i)
        ASSERT_EQ(fast[i].text(), plain[i].text()) << text;
}

TEST(SequenceListFileTest, ReadsAsThePlainReaderOnRandomFiles)
{
    // The fixed seed makes each run produce the same 3000 texts, so a failing one can be repeated.
    std::mt19937 rng(7);
    // The NUL is appended as a single character because inside the literal it would end the
    // string. The last two bytes are above 127 and so negative where char is signed.
    const std::string alphabet = std::string("acgtACGTnNxX-u .\t\r\n") + '\0' + "\xC3\xA9";
    for (int round = 0; round < 3000; ++round) {
        const std::size_t words = rng() % 20;
        std::string text = rng() % 8 == 0 ? "\r\n \n" : "";
        // About one text in ten gets a misspelt header and about one in ten an "x" for the count,
        // so the NoHeader path is taken often enough to be compared.
        text += rng() % 10 == 0 ? "Number of sequence: " : "Number  of sequences:";
        // In a third of the numeric cases the count is raised by 0 to 2. With 5 words a count of 7
        // can result, which makes the readers run out of text.
        text += rng() % 10 == 0 ? "x" : std::to_string(rng() % 3 == 0 ? words + rng() % 3 : words);
        for (std::size_t i = 0; i < words; ++i) {
            text += rng() % 2 == 0 ? "\r\n" : rng() % 5 == 0 ? "\n\n" : "\n";
            // Mostly letters, sometimes any characters, now and then a word of 70,000 letters.
            std::string word(rng() % 500 == 0 ? 70000 : rng() % 40, 'a');
            // About one word in four draws from the whole alphabet, blanks and line ends included,
            // so it may fall apart into several words or none. The number of words read can
            // therefore differ from the loop's count.
            const bool any = rng() % 4 == 0;
            for (char& c : word)
                c = any ? alphabet[rng() % alphabet.size()] : "acgtACGT"[rng() % 8];
            text += word;
        }
        // Without the closing line end the last word is ended by the end of the text.
        if (rng() % 2 == 0)
            text += "\r\n";
        expectSameListAsPlainReader<SYSDNA>(text);
        expectSameListAsPlainReader<SYSDNAEx>(text);
    }
}

// What a parameter file carries: one group with its seed, and the constraints.
struct Settings {
    GenerationRequest request;
    GenerationConstraints constraints;

    // Doubles are compared exactly. That holds after a round trip because the sample values need
    // no more than six decimals: 0.4 is written as 0.400000 and parses to the same double.
    bool operator==(const Settings&) const = default;
};

// The settings that kSomeOptionsFile spells out; the two must be changed together. Flags not set
// here keep their defaults, which appear in the file as 0.
Settings someSettings()
{
    Settings settings;
    settings.request = {{{25, 18, 7}}, -42};
    GenerationConstraints& c = settings.constraints;
    c.gcMin = 0.4;
    c.gcMax = 0.55;
    c.tmMin = 40.0;
    c.tmMax = 120.0;
    c.noGGG = 1;
    c.noGUG = 1;
    c.baseGCMin = 0.125;
    c.baseGCMax = 0.875;
    c.maxHomology = 0.8;
    return settings;
}

// Names are padded to 20 columns, reals have six decimals and lines end in CR LF. The writer is
// compared with this text byte for byte.
constexpr const char* kSomeOptionsFile = "NumberOfSequences   = 25\r\n"
                                         "SequenceLength      = 18\r\n"
                                         "BaseLength          = 7\r\n"
                                         "GCMin               = 0.400000\r\n"
                                         "GCMax               = 0.550000\r\n"
                                         "TmMin               = 40.000000\r\n"
                                         "TmMax               = 120.000000\r\n"
                                         "NoGGG               = 1\r\n"
                                         "NoFraying           = 0\r\n"
                                         "NoAUG               = 0\r\n"
                                         "NoGUG               = 1\r\n"
                                         "NoUUG               = 0\r\n"
                                         "BaseGCMin           = 0.125000\r\n"
                                         "BaseGCMax           = 0.875000\r\n"
                                         "MaxHomology         = 0.800000\r\n"
                                         "RandomSeed          = -42\r\n";

// Returns the number of fields read: 16 for a whole file, 0 if the first one already fails.
int readParameters(const std::string& text, Settings& settings)
{
    std::istringstream in(text);
    return ReadParameters(in, settings.request, settings.constraints);
}

void writeParameters(std::ostream& out, const Settings& settings)
{
    WriteParameters(out, settings.request, settings.constraints);
}

TEST(ParameterFileTest, WritesSixteenPaddedLines)
{
    Settings settings = someSettings();
    // A flag is written as 1 whatever its non-zero value, so 7 still gives the expected text.
    settings.constraints.noGGG = 7;
    std::ostringstream out;
    writeParameters(out, settings);
    EXPECT_EQ(out.str(), kSomeOptionsFile);
}

TEST(ParameterFileTest, ReadsBackWhatWasWrittenWithAnyWhiteSpace)
{
    Settings read;
    EXPECT_EQ(readParameters(kSomeOptionsFile, read), 16);
    EXPECT_EQ(read, someSettings());

    std::string loose = "NumberOfSequences=25\nSequenceLength\t=\t18 BaseLength = 7\n";
    // The first "GCMin" is the fourth line, ahead of BaseGCMin, so exactly the three fields
    // rewritten above are replaced.
    loose += std::string(kSomeOptionsFile).substr(std::string(kSomeOptionsFile).find("GCMin"));
    Settings looseRead;
    EXPECT_EQ(readParameters(loose, looseRead), 16);
    EXPECT_EQ(looseRead, someSettings());
}

// Structure and run bounds follow the seed, each only when set, and read back in any order; a
// line after them that names no bound ends the reading, and the check says so.
TEST(ParameterFileTest, SetStructureBoundsFollowTheSeed)
{
    Settings settings = someSettings();
    settings.constraints.maxRun = 3;
    settings.constraints.maxHairpin = 2.5;
    std::ostringstream out;
    writeParameters(out, settings);
    EXPECT_EQ(out.str(), std::string(kSomeOptionsFile) + "MaxHairpin          = 2.500000\r\n"
                                                         "MaxRun              = 3.000000\r\n");
    Settings read;
    EXPECT_EQ(readParameters(std::string(kSomeOptionsFile) + "MaxRun = 3\nMaxHairpin = 2.5\nMaxRun2 = 1\n", read), 18);
    EXPECT_EQ(read, settings);

    EXPECT_FALSE(checkParameters(out.str(), "p").refusal);
    EXPECT_TRUE(checkParameters(out.str(), "p").warnings.empty());
    const ParameterCheck unknown = checkParameters(std::string(kSomeOptionsFile) + "MaxRun2 = 1\n", "p");
    ASSERT_EQ(unknown.warnings.size(), 1u);
    EXPECT_EQ(unknown.warnings.front(), "p:17: expected the key of a bound = ...; this line and the ones after it "
                                        "are not read");
    EXPECT_EQ(checkParameters(std::string(kSomeOptionsFile) + "MaxRun = x\n", "p").refusal,
              "p:17: the value of MaxRun is not a number");
}

TEST(ParameterFileTest, AnyNonZeroFlagIsOnAndUnsignedFieldsTakeTheBitsAsRead)
{
    std::string text = kSomeOptionsFile;
    text.replace(text.find("NoAUG               = 0"), 23, "NoAUG = 7");
    // The first "= 25" belongs to NumberOfSequences. Its -1 becomes 4294967295, which is 2^32 - 1,
    // in the unsigned count.
    text.replace(text.find("= 25"), 4, "= -1");
    Settings read;
    EXPECT_EQ(readParameters(text, read), 16);
    EXPECT_EQ(read.constraints.noAUG, 1);
    EXPECT_EQ(read.request.groups.front().count, 4294967295u);
}

TEST(ParameterFileTest, LineThatDoesNotMatchEndsTheReadingAndLaterFieldsKeepTheirValues)
{
    std::string text = kSomeOptionsFile;
    text.replace(text.find("NoFraying"), 9, "nofraying");
    Settings read;
    // Set to 1 while the file says 0, so the check below would notice if the misspelt line were
    // read after all. Eight fields precede it, hence the 8.
    read.constraints.noFraying = 1;
    EXPECT_EQ(readParameters(text, read), 8);
    EXPECT_EQ(read.constraints.tmMax, 120.0);
    EXPECT_EQ(read.constraints.noGGG, 1);
    EXPECT_EQ(read.constraints.noFraying, 1);
    EXPECT_EQ(read.constraints.maxHomology, GenerationConstraints{}.maxHomology);
    EXPECT_EQ(read.request.randomSeed, GenerationRequest{}.randomSeed);

    Settings none;
    EXPECT_EQ(readParameters("NumberOfSequences = many\n", none), 0);
    EXPECT_EQ(none, Settings{});
}

// Zeros in the file are values like others: they replace the 25 and 18 already present, while the
// base length stays 7.
TEST(ParameterFileTest, FileOfTheTemplatesPageSetsCountAndLengthToZero)
{
    Settings templatePage = someSettings();
    templatePage.request.groups.front().count = 0;
    templatePage.request.groups.front().length = 0;
    std::stringstream file;
    writeParameters(file, templatePage);
    Settings generatorPage = someSettings();
    EXPECT_EQ(ReadParameters(file, generatorPage.request, generatorPage.constraints), 16);
    EXPECT_EQ(generatorPage.request.groups.front(), (GenerationGroup{0, 0, 7}));
}

// The file holds one group; reading keeps the first of a request and updates it.
TEST(ParameterFileTest, WritesTheFirstGroupAndReadsIntoASingleGroup)
{
    Settings twoGroups = someSettings();
    twoGroups.request.groups.push_back({3, 30, 9});
    std::stringstream file;
    writeParameters(file, twoGroups);
    EXPECT_EQ(file.str(), kSomeOptionsFile);
    // Reading starts from two groups and ends with one, so the extra group is removed and not
    // merely left unchanged.
    Settings read = twoGroups;
    EXPECT_EQ(readParameters(file.str(), read), 16);
    EXPECT_EQ(read, someSettings());
}

} // namespace
