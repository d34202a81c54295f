#include "pool/ParameterFile.h"
#include "pool/SequenceListFile.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <gtest/gtest.h>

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

    SYSVector<SYSDNA> plain;
    EXPECT_EQ(readList("Number of sequences: 1\r\nacnnrygt\r\n", plain), SequenceListStatus::Complete);
    EXPECT_EQ(plain, SYSVector<SYSDNA>{SYSDNA("acgt")});
}

TEST(SequenceListFileTest, EveryBlankSeparatedWordCountsAsASequence)
{
    SYSVector<SYSDNA> list;
    EXPECT_EQ(readList("Number  of sequences:\t3\nac gt\n\tgg\nleft over\n", list), SequenceListStatus::Complete);
    EXPECT_EQ(list, (SYSVector<SYSDNA>{SYSDNA("ac"), SYSDNA("gt"), SYSDNA("gg")}));
}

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
    EXPECT_EQ(list[0].Length(), 1000u);
}

GenerationOptions someOptions()
{
    GenerationOptions options;
    options.m_nNumberOfSequences = 25;
    options.m_nSequenceLength = 18;
    options.m_nBaseLength = 7;
    options.m_dGCMin = 0.4;
    options.m_dGCMax = 0.55;
    options.m_dTmMin = 40.0;
    options.m_dTmMax = 120.0;
    options.m_bNoGGG = 1;
    options.m_bNoGUG = 1;
    options.m_dBaseGCMin = 0.125;
    options.m_dBaseGCMax = 0.875;
    options.m_dMaxHomology = 0.8;
    options.m_nRandomSeed = -42;
    return options;
}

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

int readParameters(const std::string& text, GenerationOptions& options)
{
    std::istringstream in(text);
    return ReadParameters(in, options);
}

TEST(ParameterFileTest, WritesSixteenPaddedLines)
{
    GenerationOptions options = someOptions();
    options.m_bNoGGG = 7;
    std::ostringstream out;
    WriteParameters(out, options);
    EXPECT_EQ(out.str(), kSomeOptionsFile);
}

TEST(ParameterFileTest, ReadsBackWhatWasWrittenWithAnyWhiteSpace)
{
    GenerationOptions read;
    EXPECT_EQ(readParameters(kSomeOptionsFile, read), 16);
    EXPECT_EQ(read, someOptions());

    std::string loose = "NumberOfSequences=25\nSequenceLength\t=\t18 BaseLength = 7\n";
    loose += std::string(kSomeOptionsFile).substr(std::string(kSomeOptionsFile).find("GCMin"));
    GenerationOptions looseRead;
    EXPECT_EQ(readParameters(loose, looseRead), 16);
    EXPECT_EQ(looseRead, someOptions());
}

TEST(ParameterFileTest, AnyNonZeroFlagIsOnAndUnsignedFieldsTakeTheBitsAsRead)
{
    std::string text = kSomeOptionsFile;
    text.replace(text.find("NoAUG               = 0"), 23, "NoAUG = 7");
    text.replace(text.find("= 25"), 4, "= -1");
    GenerationOptions read;
    EXPECT_EQ(readParameters(text, read), 16);
    EXPECT_EQ(read.m_bNoAUG, 1);
    EXPECT_EQ(read.m_nNumberOfSequences, 4294967295u);
}

TEST(ParameterFileTest, LineThatDoesNotMatchEndsTheReadingAndLaterFieldsKeepTheirValues)
{
    std::string text = kSomeOptionsFile;
    text.replace(text.find("NoFraying"), 9, "nofraying");
    GenerationOptions read;
    read.m_bNoFraying = 1;
    EXPECT_EQ(readParameters(text, read), 8);
    EXPECT_EQ(read.m_dTmMax, 120.0);
    EXPECT_EQ(read.m_bNoGGG, 1);
    EXPECT_EQ(read.m_bNoFraying, 1);
    EXPECT_EQ(read.m_dMaxHomology, GenerationOptions{}.m_dMaxHomology);
    EXPECT_EQ(read.m_nRandomSeed, GenerationOptions{}.m_nRandomSeed);

    GenerationOptions none;
    EXPECT_EQ(readParameters("NumberOfSequences = many\n", none), 0);
    EXPECT_EQ(none, GenerationOptions{});
}

TEST(ParameterFileTest, FileOfTheTemplatesPageSetsCountAndLengthToZero)
{
    GenerationOptions templatePage = someOptions();
    templatePage.m_nNumberOfSequences = 0;
    templatePage.m_nSequenceLength = 0;
    std::stringstream file;
    WriteParameters(file, templatePage);
    GenerationOptions generatorPage = someOptions();
    EXPECT_EQ(ReadParameters(file, generatorPage), 16);
    EXPECT_EQ(generatorPage.m_nNumberOfSequences, 0u);
    EXPECT_EQ(generatorPage.m_nSequenceLength, 0u);
}

} // namespace
