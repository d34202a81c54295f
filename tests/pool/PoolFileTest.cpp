#include "pool/AtomicFile.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/PoolFileFormat.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/resource.h>

namespace {

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
// on return.
void writeBytes(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

SYSDNAGenParameters manual(SYS_INT length)
{
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    record.m_nSequenceLength = length;
    return record;
}

SYSDNAGenParameters generated(SYS_INT origin, SYS_INT length)
{
    SYSDNAGenParameters record;
    record.m_nOrigin = origin;
    record.m_nSequenceLength = length;
    return record;
}

// The pool of tests/pool/data/current.pool.
struct FixturePool {
    // Sequence i belongs to record i; the constructor pushes the records in the order of the pool.
    // The empty second sequence tests a row whose sequence field has no letters.
    SYSVector<SYSDNA> pool{SYSDNA("acacac"), SYSDNA(""), SYSDNA("aaaaaaaa"), SYSDNA("cacaca")};
    SYSVector<SYSDNAGenParameters> records;
    TmConditions conditions{2e-7, 1.0, 0.0, Wallace};

    FixturePool()
    {
        records.push_back(manual(6));
        records.push_back(manual(0));
        SYSDNAGenParameters deNovo = generated(DeNovo, 8);
        deNovo.m_nNumberOfSequences = 2;
        deNovo.m_nBaseLength = 4;
        deNovo.m_nRandomSeed = 4711;
        deNovo.m_dGCMin = 0.25;
        deNovo.m_dGCMax = 0.75;
        deNovo.m_dTmMin = 10.0;
        deNovo.m_dTmMax = 80.5;
        deNovo.m_dMaxHomology = 0.8;
        // Two values are out of the ordinary: this 5 for a flag and the 7 for a method below. They
        // don't survive a round trip, so tests that compare whole records replace them first.
        deNovo.m_bNoGGG = 5;
        deNovo.m_bNoAUG = 1;
        deNovo.m_bNoUUG = 1;
        deNovo.m_dSampleConc = 2.5e-7;
        deNovo.m_dSaltConc = 0.05;
        deNovo.m_dFormConc = 0.25;
        deNovo.m_nTmMethod = NNSantaLucia;
        records.push_back(deNovo);
        SYSDNAGenParameters filled = generated(FilledTemplate, 6);
        filled.m_nNumberOfSequences = 1;
        filled.m_nBaseLength = 4;
        filled.m_nRandomSeed = -3;
        filled.m_dTmMax = 150.0;
        filled.m_dBaseGCMin = 0.2;
        filled.m_dBaseGCMax = 0.8;
        filled.m_dSampleConc = 1e-6;
        filled.m_nTmMethod = 7;
        records.push_back(filled);
    }
};

std::string withoutAuthorsAndHomepage(const std::string& text)
{
    // With multiline, ^ matches at the start of a line, and [^\r]* stops before the line end,
    // which stays. $1 keeps the key, so the Authors line becomes "Authors=*".
    static const std::regex author("^(Authors|Homepage)=[^\r]*", std::regex::multiline);
    return std::regex_replace(text, author, "$1=*");
}

TEST(PoolFileTest, WritesEveryByteAsTheFormatPrescribes)
{
    const FixturePool fixture;
    const std::string written = PoolFileWriter::format(fixture.pool, fixture.records, fixture.conditions);
    // The stored file is compared unmasked, so it has to carry the asterisks itself.
    EXPECT_EQ(withoutAuthorsAndHomepage(written), fileBytes(QUORVANE_POOL_TEST_DATA "/current.pool"));
}

TEST(PoolFileTest, ReadsThePrescribedFile)
{
    const FixturePool fixture;
    const PoolFileContent content =
        PoolFileReader::parse(fileBytes(QUORVANE_POOL_TEST_DATA "/current.pool"), "current.pool");
    ASSERT_TRUE(content.result.ok()) << content.result.message.toStdString();
    ASSERT_TRUE(content.conditions);
    EXPECT_EQ(*content.conditions, fixture.conditions);
    EXPECT_EQ(content.pool, fixture.pool);
    ASSERT_EQ(content.records.size(), 4u);
    EXPECT_EQ(content.records[0], fixture.records[0]);
    EXPECT_EQ(content.records[1], fixture.records[1]);
    // Flags come back as 0 or 1, a method beyond the table as the last one.
    SYSDNAGenParameters deNovo = fixture.records[2];
    deNovo.m_bNoGGG = 1;
    EXPECT_EQ(content.records[2], deNovo);
    SYSDNAGenParameters filled = fixture.records[3];
    filled.m_nTmMethod = NNSantaLucia;
    EXPECT_EQ(content.records[3], filled);
}

TEST(PoolFileTest, RoundTripKeepsEverySequenceAndRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("round.pool");
    FixturePool fixture;
    fixture.records[2].m_bNoGGG = 1;
    fixture.records[3].m_nTmMethod = NNBreslauer;
    std::string longText;
    for (int i = 0; i < 5000; ++i)
        longText += "acgt"[(i * 7 + i / 3) % 4];
    fixture.pool.push_back(SYSDNA(longText.c_str()));
    fixture.records.push_back(generated(DeNovo, 5000));
    fixture.pool.push_back(SYSDNA("GATTACA"));
    fixture.records.push_back(manual(7));
    fixture.conditions = {1.5e-8, 0.125, 0.5, NNSantaLucia};

    ASSERT_TRUE(PoolFileWriter::write(path, fixture.pool, fixture.records, fixture.conditions).ok());
    const PoolFileContent content = PoolFileReader::read(path);

    ASSERT_TRUE(content.result.ok()) << content.result.message.toStdString();
    EXPECT_EQ(*content.conditions, fixture.conditions);
    EXPECT_EQ(content.pool, fixture.pool);
    EXPECT_EQ(content.pool[4].length(), 5000u);
    EXPECT_EQ(content.records, fixture.records);
}

// A de novo row of another strategy than the walk says so in its origin word, which still reads
// as DeNovo; a template row keeps "FilledTemplate", the only word read as a completed template.
TEST(PoolFileTest, RecordsOfAnotherStrategyThanTheWalkNameItInTheOriginWord)
{
    FixturePool fixture;
    fixture.records[2].m_bNoGGG = 1;
    fixture.records[3].m_nTmMethod = NNBreslauer;
    fixture.records[2].m_eStrategy = DesignStrategy::Pruned;
    fixture.records[3].m_eStrategy = DesignStrategy::Pruned;
    const std::string written = PoolFileWriter::format(fixture.pool, fixture.records, fixture.conditions);
    EXPECT_NE(written.find("\r\n2\taaaaaaaa\t8\t4\t0.000000\t"), std::string::npos);
    EXPECT_NE(written.find("\tDeNovo-pruned\t2\t4711\t"), std::string::npos) << written;
    EXPECT_NE(written.find("\tFilledTemplate\t1\t-3\t"), std::string::npos) << written;

    const PoolFileContent content = PoolFileReader::parse(written, "pruned.pool");
    ASSERT_TRUE(content.result.ok()) << content.result.message.toStdString();
    EXPECT_EQ(content.records[2], fixture.records[2]);
    // The strategy of a template row has no place in the file, so it's lost: it went out as Pruned
    // and comes back as Walk.
    EXPECT_EQ(content.records[3].m_nOrigin, FilledTemplate);
    EXPECT_EQ(content.records[3].m_eStrategy, DesignStrategy::Walk);
    // Writing what was read puts the word at the same offset, so it survives a second save and
    // nothing before it has changed in length.
    EXPECT_EQ(PoolFileWriter::format(content.pool, content.records, fixture.conditions).find("DeNovo-pruned"),
              written.find("DeNovo-pruned"));
}

TEST(PoolFileTest, OriginWordsGiveTheOriginAndTheStrategy)
{
    // A strategy is taken from what follows "DeNovo-", and an unknown or missing name gives Walk.
    // A word that merely begins with "FilledTemplate" isn't a template: "FilledTemplate-pruned"
    // falls back to DeNovo, and its suffix isn't read as a strategy either.
    const struct {
        const char* word;
        SYS_INT origin;
        DesignStrategy strategy;
    } cases[] = {
        {"DeNovo", DeNovo, DesignStrategy::Walk},
        {"DeNovo-pruned", DeNovo, DesignStrategy::Pruned},
        {"DeNovo-walk", DeNovo, DesignStrategy::Walk},
        {"DeNovo-", DeNovo, DesignStrategy::Walk},
        {"DeNovo-unknown", DeNovo, DesignStrategy::Walk},
        {"DeNovopruned", DeNovo, DesignStrategy::Walk},
        {"FilledTemplate", FilledTemplate, DesignStrategy::Walk},
        {"FilledTemplate-pruned", DeNovo, DesignStrategy::Walk},
        {"AddedManually", AddedManually, DesignStrategy::Walk},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PoolFileFormat::originOf(c.word), c.origin) << c.word;
        EXPECT_EQ(PoolFileFormat::strategyOf(c.word), c.strategy) << c.word;
    }
    EXPECT_EQ(PoolFileFormat::originWord(DeNovo, DesignStrategy::Walk), "DeNovo");
    EXPECT_EQ(PoolFileFormat::originWord(DeNovo, DesignStrategy::Pruned), "DeNovo-pruned");
    EXPECT_EQ(PoolFileFormat::originWord(FilledTemplate, DesignStrategy::Pruned), "FilledTemplate");
    EXPECT_EQ(PoolFileFormat::originWord(AddedManually, DesignStrategy::Pruned), "AddedManually");
}

TEST(PoolFileTest, EmptyPoolWritesHeaderLineOnlyAndReadsBackItsConditions)
{
    const TmConditions conditions{2e-7, 0.05, 0.0, Automatic};
    const std::string written = PoolFileWriter::format({}, {}, conditions);
    EXPECT_NE(written.find("NumberOfSequences=0\r\n"), std::string::npos);
    EXPECT_TRUE(written.ends_with("[Sequences]\r\nNo.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tlongest hairpin\t"
                                  "longest palindrome\tmost stable dimer\tlongest rc repeat\tOrigin\tNoOfSeqs\t"
                                  "RandomSeed\tGCMin\tGCMax\tTmMin\tTmMax\tBaseGCMin\tBaseGCMax\tNoGGG\tNoFraying\t"
                                  "NoAUG\tNoGUG\tNoUUG\tMaxHomology\tSampleConc\tSaltConc\tFormConc\tTmMethod\r\n"));
    const PoolFileContent content = PoolFileReader::parse(written, "empty.pool");
    ASSERT_TRUE(content.result.ok());
    EXPECT_TRUE(content.pool.empty());
    EXPECT_EQ(*content.conditions, conditions);
}

// Files of the short layout, without the four structure columns.
struct OldVersionCase {
    const char* name;
    const char* version;
    const char* lineEnd;
    // Used for the [Pool] key and for the second row, so both must follow the same rule.
    const char* rowMethod;
    SYS_INT expectedMethod;
};

void PrintTo(const OldVersionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Row 0 ends after AddedManually, without the parameter columns, and must still be read as
// complete. Both rows go straight from Tm to the origin word, where the current layout has four
// more columns.
std::string shortLayoutFile(const OldVersionCase& c)
{
    const std::string e = c.lineEnd;
    return "[Header]" + e + "Program=Quorvane" + e + "Version=" + c.version + e + "[Pool]" + e + "NumberOfSequences=2" +
           e + "SampleConcentration=3e-007" + e + "SaltConcentration=0.1" + e + "FormamideConcentration=0" + e +
           "TmMethod=" + c.rowMethod + e + e + "[Sequences]" + e +
           "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tOrigin\tNoOfSeqs\tRandomSeed\tGCMin\tGCMax\tTmMin\tTmMax\t"
           "BaseGCMin\tBaseGCMax\tNoGGG\tNoFraying\tNoAUG\tNoGUG\tNoUUG\tMaxHomology\tSampleConc\tSaltConc\t"
           "FormConc\tTmMethod" +
           e + "0\tacgtacgt\t8\t6\t0.500000\t24.000000\tAddedManually" + e +
           "1\tggccaatt\t8\t5\t0.500000\t24.000000\tDeNovo\t1\t42\t0.100000\t0.900000\t5.000000\t95.000000\t"
           "0.000000\t1.000000\t0\t1\t0\t0\t0\t0.750000\t2e-007\t1\t0\t" +
           c.rowMethod + e;
}

class PoolFileOldVersionTest : public ::testing::TestWithParam<OldVersionCase> {};

TEST_P(PoolFileOldVersionTest, ReadsTheShortLayoutWithTheVersionsMethodRule)
{
    const OldVersionCase& c = GetParam();
    std::string bytes = shortLayoutFile(c);
    const PoolFileContent content = PoolFileReader::parse(bytes, "old.pool");

    ASSERT_TRUE(content.result.ok()) << content.result.message.toStdString();
    EXPECT_EQ(content.conditions->method, c.expectedMethod);
    EXPECT_EQ(content.conditions->sampleConc, 3e-7);
    ASSERT_EQ(content.pool.size(), 2u);
    EXPECT_EQ(content.pool[1], SYSDNA("ggccaatt"));
    EXPECT_EQ(content.records[0].m_nOrigin, AddedManually);
    EXPECT_EQ(content.records[0].m_nBaseLength, 6);
    const SYSDNAGenParameters& record = content.records[1];
    EXPECT_EQ(record.m_nOrigin, DeNovo);
    EXPECT_EQ(record.m_nBaseLength, 5);
    EXPECT_EQ(record.m_nRandomSeed, 42);
    EXPECT_EQ(record.m_dTmMax, 95.0);
    EXPECT_EQ(record.m_bNoFraying, 1);
    EXPECT_EQ(record.m_dMaxHomology, 0.75);
    EXPECT_EQ(record.m_nTmMethod, c.expectedMethod);
}

// These versions don't know NNSantaLucia and take NNSugimoto for a word they don't know. Words are
// compared with case, so "wallace" isn't Wallace. The last argument names the tests after their
// cases, and GoogleTest wants such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Versions, PoolFileOldVersionTest,
                         ::testing::Values(OldVersionCase{"V10Lf", "1.0", "\n", "Wallace", Wallace},
                                           OldVersionCase{"V101Crlf", "1.01", "\r\n", "NNSugimoto", NNSugimoto},
                                           OldVersionCase{"V101SantaLuciaIsUnknown", "1.01", "\r\n", "NNSantaLucia",
                                                          NNSugimoto},
                                           OldVersionCase{"V10UnknownWord", "1.0", "\n", "Marmur", NNSugimoto},
                                           OldVersionCase{"V101CaseCounts", "1.01", "\n", "wallace", NNSugimoto}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoolFileTest, CurrentVersionReadsSantaLuciaAndUnknownWordsAsFive)
{
    std::string bytes = fileBytes(QUORVANE_POOL_TEST_DATA "/current.pool");
    // find hits the key in [Pool], as the table's header line has TmMethod without an equals sign;
    // 16 is the length of the text replaced. The rows keep their own words, so record 2 shows that
    // NNSantaLucia is known to this version.
    bytes.replace(bytes.find("TmMethod=Wallace"), 16, "TmMethod=Marmur");
    const PoolFileContent content = PoolFileReader::parse(bytes, "current.pool");
    ASSERT_TRUE(content.result.ok());
    EXPECT_EQ(content.conditions->method, NNSantaLucia);
    EXPECT_EQ(content.records[2].m_nTmMethod, NNSantaLucia);
}

TEST(PoolFileTest, MissingPoolKeysGiveTheFormatsDefaultsAndKeysIgnoreCase)
{
    // A version is enough for a file to be accepted: without a [Pool] section the conditions take
    // their defaults and no table is asked for.
    const PoolFileContent content = PoolFileReader::parse("[HEADER]\nversion = 1.01a\n", "bare.pool");
    ASSERT_TRUE(content.result.ok());
    EXPECT_EQ(*content.conditions, (TmConditions{2e-7, 1.0, 0.0, Automatic}));
    EXPECT_TRUE(content.pool.empty());
}

// Bad files: each is refused with its own status and leaves no pool.
struct BadFileCase {
    const char* name;
    // A std::string, not a char pointer, because one case contains zero bytes.
    std::string bytes;
    PoolFileResult::Status status;
    // Tells whether the parse got past the [Pool] values before it failed; the conditions then
    // stay available even though the pool is dropped.
    bool conditionsRead;
};

void PrintTo(const BadFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Changes the first place where from occurs. If the stored file no longer contains it, find gives
// npos and replace throws std::out_of_range, so a case can't silently run on the unchanged file.
std::string currentWith(std::string_view from, std::string_view to)
{
    std::string bytes = fileBytes(QUORVANE_POOL_TEST_DATA "/current.pool");
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

std::string currentCutAfter(std::string_view marker)
{
    std::string bytes = fileBytes(QUORVANE_POOL_TEST_DATA "/current.pool");
    return bytes.substr(0, bytes.find(marker) + marker.size());
}

class PoolFileBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(PoolFileBadFileTest, IsRefusedWithoutAPool)
{
    const BadFileCase& c = GetParam();
    const PoolFileContent content = PoolFileReader::parse(c.bytes, "bad.pool");
    EXPECT_EQ(content.result.status, c.status);
    EXPECT_FALSE(content.result.message.isEmpty());
    EXPECT_EQ(content.conditions.has_value(), c.conditionsRead);
    // Holds even when good rows came first, as with five sequences announced and four present.
    EXPECT_TRUE(content.pool.empty());
    EXPECT_TRUE(content.records.empty());
}

using Status = PoolFileResult::Status;

INSTANTIATE_TEST_SUITE_P(
    Files, PoolFileBadFileTest,
    ::testing::Values(
        BadFileCase{"Empty", "", Status::InvalidVersion, false},
        BadFileCase{"NotAPoolFile", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Status::InvalidVersion, false},
        BadFileCase{"UnknownVersion", currentWith("Version=1.01b", "Version=1.02"), Status::InvalidVersion, false},
        BadFileCase{"VersionCaseCounts", currentWith("Version=1.01b", "Version=1.01B"), Status::InvalidVersion, false},
        BadFileCase{"CountNotANumber", currentWith("NumberOfSequences=4", "NumberOfSequences=four"),
                    Status::InvalidValue, false},
        BadFileCase{"NegativeCount", currentWith("NumberOfSequences=4", "NumberOfSequences=-4"), Status::InvalidValue,
                    false},
        BadFileCase{"SaltNotANumber", currentWith("SaltConcentration=1", "SaltConcentration=high"),
                    Status::InvalidValue, false},
        BadFileCase{"MoreSequencesAnnounced", currentWith("NumberOfSequences=4", "NumberOfSequences=5"),
                    Status::Incomplete, true},
        BadFileCase{"TruncatedInARow", currentCutAfter("2\taaaaaaaa\t8\t4\t0.0000"), Status::Incomplete, true},
        BadFileCase{"TruncatedAfterTheHeaderLine", currentCutAfter("TmMethod\r\n"), Status::Incomplete, true},
        BadFileCase{"NoTable", currentCutAfter("TmMethod=Wallace\r\n"), Status::Incomplete, true},
        BadFileCase{"GarbageInANumberField", currentWith("\t4711\t", "\tx4711\t"), Status::Incomplete, true},
        BadFileCase{"GarbageInAComputedField", currentWith("\t18.000000\t0\t0", "\tabc\t0\t0"), Status::Incomplete,
                    true},
        BadFileCase{"HeaderLineOfTheOtherLayout", currentWith("Version=1.01b", "Version=1.01"), Status::Incomplete,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolFileTest, OpeningARefusedFileEmptiesTheDocumentUnderTheFilesName)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.pool");
    writeBytes(bad, currentWith("NumberOfSequences=4", "NumberOfSequences=5"));
    CQuorvaneDoc doc;
    doc.pool().push_back(SYSDNA("acgt"));
    doc.parameters().push_back(manual(4));

    const PoolFileResult result = doc.OnOpenDocument(bad);
    EXPECT_EQ(result.status, Status::Incomplete);
    EXPECT_TRUE(doc.pool().empty());
    EXPECT_TRUE(doc.parameters().empty());
    EXPECT_EQ(doc.title(), "bad.pool");
    // The header was read before the table failed, so the document has the file's conditions,
    // though not its sequences.
    EXPECT_EQ(doc.tmConditions(), (TmConditions{2e-7, 1.0, 0.0, Wallace}));
}

TEST(PoolFileTest, OpeningAMissingFileLeavesTheDocumentAsItWas)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.pool");
    CQuorvaneDoc doc;
    doc.pool().push_back(SYSDNA("acgt"));
    doc.parameters().push_back(manual(4));

    const PoolFileResult result = doc.OnOpenDocument(missing);
    EXPECT_EQ(result.status, Status::CannotOpen);
    EXPECT_EQ(result.message, "Couldn't open file: " + missing);
    EXPECT_EQ(doc.pool().size(), 1u);
    EXPECT_EQ(doc.title(), "Untitled");
}

TEST(PoolFileTest, SavingIntoAFolderThatIsARegularFileFails)
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("file");
    writeBytes(notAFolder, "x");
    // A regular file can't serve as a folder for any user, so this fails for root too, whom
    // cleared permission bits might not stop.
    const QString path = notAFolder + "/pool.pool";
    const FixturePool fixture;
    const PoolFileResult result = PoolFileWriter::write(path, fixture.pool, fixture.records, fixture.conditions);
    EXPECT_EQ(result.status, Status::CannotOpen);
    EXPECT_EQ(result.message, "Couldn't open file: " + path);
    EXPECT_EQ(fileBytes(notAFolder.toStdString()), "x");
}

// Its write bits cleared, the file is kept also from root, who could otherwise replace it.
TEST(PoolFileTest, SavingOverAReadOnlyFileFailsAndKeepsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.pool");
    writeBytes(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    CQuorvaneDoc doc;
    doc.pool().push_back(SYSDNA("acgtacgt"));
    doc.parameters().push_back(manual(8));
    // Set here so that the check after the save means something: a save that failed must not mark
    // the document as saved.
    doc.setModifiedFlag();

    const PoolFileResult result = doc.OnSaveDocument(path);
    EXPECT_EQ(result.status, Status::CannotOpen);
    EXPECT_EQ(result.message, "Couldn't open file: " + path);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(fileBytes(path.toStdString()), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.pool"});
}

// The file-size limit's signal kills the writer part way through: the folder then holds the old
// file and nothing else.
TEST(PoolFileDeathTest, WriterKilledWhileWritingLeavesTheOldFileAndNothingElse)
{
    // In this style the child starts the test program anew and runs this test from its beginning
    // up to the death statement, instead of going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The same folder for the test and the child that runs the statement anew.
    QDir dir(QString::fromStdString(testing::TempDir()) + QStringLiteral("/killed-while-writing"));
    // The child runs these steps too, so the folder holds just the old file before the write
    // starts. A QTemporaryDir would give the child a folder of its own, and the checks below would
    // look at one where nothing had been written.
    dir.removeRecursively();
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    const QString path = dir.filePath("kept.pool");
    writeBytes(path, "old");
    const auto writeBeyondTheLimit = [&] {
        rlimit limit{};
        // 16 KiB against the 1 MiB written below, so the limit is hit after part of the data. The
        // hard limit may go down as well, since the child ends here and needs no way back.
        limit.rlim_cur = limit.rlim_max = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored signal stays ignored in a newly started program; the write would then return
        // an error and the child wouldn't be killed.
        std::signal(SIGXFSZ, SIG_DFL);
        AtomicFile::write(path.toStdString(), std::string(1 << 20, 'a'));
        // Reached if the write comes back without the signal; the normal exit then fails the
        // EXPECT_EXIT.
        std::exit(0);
    };
    EXPECT_EXIT(writeBeyondTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(fileBytes(path.toStdString()), "old");
    // Hidden files are included, since a temporary file may have a name with a leading dot.
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pool"});
}

// The file-size limit holds for every user, root included: a save that outgrows it fails part
// way through writing.
TEST(PoolFileTest, SaveThatFailsPartWayLeavesThePreviousFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pool.pool");
    CQuorvaneDoc doc;
    doc.pool().push_back(SYSDNA("acgtacgt"));
    doc.parameters().push_back(manual(8));
    ASSERT_TRUE(doc.OnSaveDocument(path).ok());
    const std::string previous = fileBytes(path.toStdString());
    // 2000 sequences of 32 letters make at least 64000 bytes, well over the limit of 16384 set
    // below.
    for (int i = 0; i < 2000; ++i) {
        doc.pool().push_back(SYSDNA("acgtacgtacgtacgtacgtacgtacgtacgt"));
        doc.parameters().push_back(manual(32));
    }
    doc.setModifiedFlag();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With the signal ignored, the process lives on and the write fails with EFBIG, which the save
    // can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The soft limit alone is lowered: it can be raised again, while an unprivileged process can't
    // raise a hard limit it has lowered.
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const PoolFileResult result = doc.OnSaveDocument(path);
    // Limit and handler are restored before the first check, because they hold for the whole
    // process, including the output of the test program and the later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result.status, Status::CannotWrite);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(fileBytes(path.toStdString()), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pool.pool"});
}

} // namespace
