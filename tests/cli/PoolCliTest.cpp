#include "pool/PoolFileReader.h"
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// quorvane-cli with files in the temporary directory, which the tests fill and read.
class PoolCliTest : public CliFixture {
protected:
    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps line ends such as \r\n as given on platforms that would translate
        // them. The unnamed stream dies at the end of the statement, which closes the file before
        // a command reads it.
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(m_dir / name); }
    PoolFileContent readPool(const std::string& name) const
    {
        return PoolFileReader::parse(read(name), QString::fromStdString(name));
    }
};

// The pool holds the one imported sequence at index 0 and the three generated ones after it in
// printed order, so pool index i belongs to output line i - 1.
TEST_F(PoolCliTest, GenerateWritesThePoolWithTheImportedSequencesFirstAndTheRunsRecords)
{
    write("old.txt", "acgtacgtacgtacgtacgt\n");
    const CliOutput result = run("generate --count 3 --length 20 --seed 7 --gc-min 0.3 --salt-conc 0.5 "
                                 "--pool old.txt -o new.pool");
    ASSERT_EQ(result.status, 0) << result.err;
    // Writing a pool file with -o does not replace the printed sequences; both are expected.
    ASSERT_EQ(result.out.size(), 3u);

    const PoolFileContent pool = readPool("new.pool");
    ASSERT_TRUE(pool.result.ok()) << pool.result.message.toStdString();
    ASSERT_EQ(pool.pool.size(), 4u);
    EXPECT_EQ(pool.pool[0], SYSDNA("acgtacgtacgtacgtacgt"));
    EXPECT_EQ(pool.records[0].m_nOrigin, AddedManually);
    EXPECT_EQ(pool.conditions->saltConc, 0.5);
    for (SizeType i = 1; i < 4; ++i) {
        EXPECT_EQ(pool.pool[i].text(), result.out[i - 1]);
        EXPECT_EQ(pool.records[i].m_nOrigin, DeNovo);
        EXPECT_EQ(pool.records[i].m_nNumberOfSequences, 3);
        EXPECT_EQ(pool.records[i].m_nSequenceLength, 20);
        // The command gives no --base-length, so 6 is the default that reaches the record.
        EXPECT_EQ(pool.records[i].m_nBaseLength, 6);
        EXPECT_EQ(pool.records[i].m_nRandomSeed, 7);
        EXPECT_EQ(pool.records[i].m_dGCMin, 0.3);
        EXPECT_EQ(pool.records[i].m_dSaltConc, 0.5);
    }
}

// The records share the run's settings but keep their own length: the second template has 14
// letters, hence 14, while the number of sequences is 2 for the whole run.
TEST_F(PoolCliTest, FillRecordsFilledTemplates)
{
    const CliOutput result = run("fill --base-length 4 --seed 3 acgtnnnnnnnn nnnnnnnnnnnnnn -o filled.pool");
    ASSERT_EQ(result.status, 0) << result.err;
    const PoolFileContent pool = readPool("filled.pool");
    ASSERT_EQ(pool.pool.size(), 2u);
    EXPECT_EQ(pool.records[0].m_nOrigin, FilledTemplate);
    EXPECT_EQ(pool.records[1].m_nSequenceLength, 14);
    EXPECT_EQ(pool.records[1].m_nNumberOfSequences, 2);
    EXPECT_EQ(pool.records[1].m_nBaseLength, 4);
    EXPECT_EQ(pool.records[1].m_nRandomSeed, 3);
}

// The table of a walk's pool file, byte for byte as it has always been written.
TEST_F(PoolCliTest, TheWalksRecordsAreWrittenAsBefore)
{
    ASSERT_EQ(run("generate --count 3 --length 12 --base-length 5 --seed 7 --gc-min 0.3 -o walk.pool").status, 0);
    ASSERT_EQ(run("fill --base-length 5 --seed 7 acgtnnnnnnnn -o fill.pool").status, 0);
    // The settings after GCMin.
    const std::string rest =
        "\t1.000000\t0.000000\t150.000000\t0.000000\t1.000000\t0\t0\t0\t0\t0\t1.000000\t2e-007\t0.05\t0\tAutomatic\r\n";
    // The fixed seed makes the letters repeatable. In these rows one more g or c adds 2 to the
    // column after the GC share: 6 of 12 gives 14.402902, 7 of 12 gives 16.402902.
    const std::string walk = read("walk.pool");
    // find() stops at the line break before row 0 and + 2 skips its two characters, so the
    // comparison runs to the end of the file and also catches anything added after the last row.
    EXPECT_EQ(walk.substr(walk.find("\r\n0\t") + 2),
              "0\tccgatgagttgt\t12\t5\t0.500000\t14.402902\t1\t2\t2\t1\tDeNovo\t3\t7\t0.300000" + rest +
                  "1\tcaccctcaccat\t12\t5\t0.583333\t16.402902\t1\t2\t2\t1\tDeNovo\t3\t7\t0.300000" + rest +
                  "2\tttccccgagatt\t12\t5\t0.500000\t14.402902\t2\t2\t2\t2\tDeNovo\t3\t7\t0.300000" + rest);
    const std::string fill = read("fill.pool");
    EXPECT_EQ(fill.substr(fill.find("\r\n0\t") + 2),
              "0\tacgtcgatttgt\t12\t5\t0.416667\t12.402902\t2\t4\t4\t2\tFilledTemplate\t1\t7\t0.000000" + rest);
}

// A pruned run's de novo rows name the strategy; they keep it through a pool that is read and
// extended, while the walk's new rows beside them stay plain.
TEST_F(PoolCliTest, APrunedRunsRecordsNameTheStrategy)
{
    ASSERT_EQ(run("generate --count 4 --length 14 --base-length 5 --strategy pruned -o pruned.pool").status, 0);
    ASSERT_EQ(run("generate --count 2 --length 14 --base-length 5 --pool pruned.pool -o both.pool").status, 0);
    const std::string both = read("both.pool");
    const std::string pruned = read("pruned.pool");
    // The first four rows must match pruned.pool byte for byte. Cutting before row 4 drops that
    // row's leading line break too, so the final \r\n of pruned.pool is taken off with - 2.
    EXPECT_EQ(both.substr(0, both.find("\r\n4\t")).substr(both.find("[Sequences]")),
              pruned.substr(pruned.find("[Sequences]"), pruned.size() - pruned.find("[Sequences]") - 2));
    const PoolFileContent pool = readPool("both.pool");
    ASSERT_EQ(pool.records.size(), 6u);
    for (SizeType i = 0; i < 6; ++i) {
        EXPECT_EQ(pool.records[i].m_nOrigin, DeNovo);
        // Rows 0 to 3 come from pruned.pool, rows 4 and 5 from the second run.
        EXPECT_EQ(pool.records[i].m_eStrategy, i < 4 ? DesignStrategy::Pruned : DesignStrategy::Walk) << i;
    }
    std::size_t named = 0;
    // The 4 after the name is the pruned run's number of sequences. Searching on from at + 1
    // leaves the match just counted behind; searching from at would find it again without end.
    for (std::size_t at = both.find("\tDeNovo-pruned\t4\t"); at != std::string::npos;
         at = both.find("\tDeNovo-pruned\t4\t", at + 1))
        ++named;
    EXPECT_EQ(named, 4u);
    EXPECT_EQ(both.find("DeNovo-pruned", both.find("\r\n4\t")), std::string::npos);
}

TEST_F(PoolCliTest, PoolFileGivesItsRecordsAndConditionsUnlessOptionsOverrideThem)
{
    ASSERT_EQ(run("generate --count 2 --seed 1 --salt-conc 0.5 --tm-method wallace -o first.pool").status, 0);
    ASSERT_EQ(run("generate --count 2 --seed 2 --pool first.pool --sample-conc 1e-6 -o second.pool").status, 0);
    const PoolFileContent first = readPool("first.pool");
    const PoolFileContent second = readPool("second.pool");
    ASSERT_EQ(second.pool.size(), 4u);
    EXPECT_EQ(second.pool[0], first.pool[0]);
    // An imported record stays equal in all that its comparison covers, while the new records from
    // index 2 on carry the second run's seed.
    EXPECT_EQ(second.records[1], first.records[1]);
    // The second command names neither salt nor method, so 0.5 and Wallace come from first.pool;
    // --sample-conc replaces just its own value.
    EXPECT_EQ(*second.conditions, (TmConditions{1e-6, 0.5, 0.0, Wallace}));
    EXPECT_EQ(second.records[2].m_nRandomSeed, 2);
}

TEST_F(PoolCliTest, OtherExtensionsWriteTheNewSequencesOnly)
{
    write("old.txt", "acgtacgtacgtacgtacgt\n");
    const CliOutput list = run("generate --count 2 --pool old.txt -o new.txt");
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(read("new.txt"), "Number of sequences: 2\r\n" + list.out[0] + "\r\n" + list.out[1] + "\r\n");

    // The command is repeated without --seed and must give the same sequences again, so the lines
    // printed by the first run serve as the expected text for the other formats.
    ASSERT_EQ(run("generate --count 2 --pool old.txt -o new.fa").status, 0);
    EXPECT_EQ(read("new.fa"), ">seq1\n" + list.out[0] + "\n>seq2\n" + list.out[1] + "\n");

    ASSERT_EQ(run("generate --count 2 --pool old.txt -o new.csv").status, 0);
    const std::vector<std::string> rows = linesOf(read("new.csv"));
    ASSERT_EQ(rows.size(), 3u);
    // With start position 0, rfind can match at the beginning alone, so this tests a prefix and
    // leaves further columns open.
    EXPECT_EQ(rows[0].rfind("No.,Length,GC,Tm,Sequence", 0), 0u) << rows[0];
    EXPECT_NE(rows[1].find(list.out[0]), std::string::npos);
}

TEST_F(PoolCliTest, ParameterFileGivesTheSettingsAndOptionsOverrideIt)
{
    write("settings.txt", "NumberOfSequences   = 2\r\nSequenceLength      = 15\r\nBaseLength          = 5\r\n"
                          "GCMin               = 0.200000\r\nGCMax               = 0.800000\r\n"
                          "TmMin               = 0.000000\r\nTmMax               = 150.000000\r\n"
                          "NoGGG               = 1\r\nNoFraying           = 0\r\nNoAUG               = 0\r\n"
                          "NoGUG               = 0\r\nNoUUG               = 0\r\nBaseGCMin           = 0.000000\r\n"
                          "BaseGCMax           = 1.000000\r\nMaxHomology         = 1.000000\r\n"
                          "RandomSeed          = 99\r\n");
    // No --count is given, so the 2 sequences come from the file. The seed is set in both places,
    // and the option's 5 must win over the file's 99.
    const CliOutput result = run("generate --params settings.txt --seed 5 -o new.pool");
    ASSERT_EQ(result.status, 0) << result.err;
    const PoolFileContent pool = readPool("new.pool");
    ASSERT_EQ(pool.pool.size(), 2u);
    const SYSDNAGenParameters& record = pool.records[0];
    EXPECT_EQ(record.m_nSequenceLength, 15);
    EXPECT_EQ(record.m_nBaseLength, 5);
    EXPECT_EQ(record.m_dGCMin, 0.2);
    EXPECT_EQ(record.m_bNoGGG, 1);
    EXPECT_EQ(record.m_nRandomSeed, 5);
}

TEST_F(PoolCliTest, ParameterFileWithoutAParameterLineIsRefused)
{
    write("settings.txt", "acgtacgt\n");
    // --count alone would be enough for a run, yet a settings file without a usable line stops it
    // before a sequence is printed.
    const CliOutput result = run("generate --params settings.txt --count 2");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("holds no parameter line"), std::string::npos) << result.err;
}

TEST_F(PoolCliTest, ConvertKeepsTheSequencesThroughEveryFormat)
{
    write("plain.txt", "acgtacgt\nggccttaa\n");
    ASSERT_EQ(run("convert plain.txt a.pool").status, 0);
    ASSERT_EQ(run("convert a.pool b.fasta").status, 0);
    ASSERT_EQ(run("convert b.fasta c.txt").status, 0);
    ASSERT_EQ(run("convert c.txt d.pool").status, 0);
    EXPECT_EQ(read("c.txt"), "Number of sequences: 2\r\nacgtacgt\r\nggccttaa\r\n");
    // The sequences went from pool to FASTA to text and back, so equal bytes mean that the pool
    // file shows no trace of the format they were imported from.
    EXPECT_EQ(read("d.pool"), read("a.pool"));
    // The two failures are told apart: an unknown output extension gives 2, an input file that
    // does not exist gives 1.
    EXPECT_EQ(run("convert plain.txt e.doc").status, 2);
    EXPECT_EQ(run("convert missing.txt e.pool").status, 1);
}

// Positions count from 1, as the field's tools show them; the sequence itself is not repeated,
// since a long one would fill the output.
TEST_F(PoolCliTest, CheckListsEveryRepeatedBaseStrandAndFailsOnIt)
{
    // With length 4, aacg starts at position 1 of the first sequence and at 3 of the second, and
    // cgtt, its reverse complement, at 2 of the third. The three places are listed under the one
    // strand aacg.
    write("pool.txt", "aacgg\nggaacg\ntcgtt\n");
    const CliOutput repeated = run("check pool.txt --base-length 4");
    EXPECT_EQ(repeated.status, 1);
    EXPECT_EQ(repeated.out, (std::vector<std::string>{"Strand\tNo.\tPosition\tAs", "aacg\t0\t1\tstrand",
                                                      "aacg\t1\t3\tstrand", "aacg\t2\t2\treverse complement"}));
    // The windows of length 5 are aacgg, ggaac, gaacg and tcgtt, and none equals another or
    // another's reverse complement, so check prints nothing and succeeds.
    const CliOutput unique = run("check pool.txt --base-length 5");
    EXPECT_EQ(unique.status, 0) << unique.err;
    EXPECT_TRUE(unique.out.empty());
}

// The reference's first record holds caag of the first sequence and, after the N that splits it,
// agca, the reverse complement of the second's tgct; its second record holds nothing of the pool.
TEST_F(PoolCliTest, CheckWithReferencesListsTheirSharedStrandsAndFailsOnThem)
{
    write("pool.txt", "caaggt\ntgctc\n");
    // Counted from 1, CAAG starts at 3 and agca at 8, since the n at 7 keeps its place in the
    // count. The upper case letters must match the pool's lower case ones.
    write("host.fa", ">chr1 host\nttCAAGnagcaaa\n>chr2\ntttttttt\n");
    const CliOutput shared = run("check pool.txt --base-length 4 --avoid host.fa");
    EXPECT_EQ(shared.status, 1) << shared.err;
    EXPECT_EQ(shared.out, (std::vector<std::string>{"Strand\tNo.\tPosition\tAs\tReference\tReference position",
                                                    "caag\t0\t1\tstrand\tchr1 host\t3",
                                                    "agca\t1\t1\treverse complement\tchr1 host\t8"}));
    // The summary goes to the error text, so the table in out stays free of it.
    EXPECT_NE(shared.err.find("2 windows of length 4 occur in the references too."), std::string::npos) << shared.err;
    write("other.txt", "gggggggg\n");
    EXPECT_EQ(run("check pool.txt --base-length 4 --avoid other.txt").status, 0);
    EXPECT_EQ(run("check pool.txt --base-length 33 --avoid other.txt").status, 2);
}

TEST_F(PoolCliTest, UnknownOutputExtensionFailsBeforeAnyWork)
{
    const CliOutput result = run("generate --count 2 -o new.doc");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    // A refused name must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "new.doc"));
}

} // namespace

// The pool's first two differ by one substitution, the third is the first with a base deleted:
// Hamming distance compares only the first two, edit distance all three.
TEST_F(PoolCliTest, CheckListsEveryPairCloserThanTheDistanceAndFailsOnIt)
{
    write("pool.fa", ">bc1 first\naacgtcag\n>bc2\naacgacag\n>bc3\naacgcag\n>bc4\nttttgggg\n");
    const CliOutput hamming = run("check pool.fa --min-hamming 2");
    EXPECT_EQ(hamming.status, 1) << hamming.err;
    EXPECT_EQ(hamming.out, (std::vector<std::string>{"No.\tName\tOther No.\tOther name\tDistance", "0\tbc1\t1\tbc2\t1"}));
    EXPECT_EQ(hamming.err, "1 pairs of sequences are closer than 2 in Hamming distance.\n");
    const CliOutput edit = run("check pool.fa --min-edit 2 --base-length 6");
    EXPECT_EQ(edit.status, 1) << edit.err;
    EXPECT_EQ(edit.out, (std::vector<std::string>{"No.\tName\tOther No.\tOther name\tDistance", "0\tbc1\t1\tbc2\t1",
                                                  "0\tbc1\t2\tbc3\t1", "1\tbc2\t2\tbc3\t1"}));
    const CliOutput apart = run("check pool.fa --min-edit 1");
    EXPECT_EQ(apart.status, 0) << apart.err;
    EXPECT_EQ(apart.err, "No two of 4 sequences are closer than 1 in edit distance.\n");
    EXPECT_EQ(run("check pool.fa").status, 2);
    EXPECT_EQ(run("check pool.fa --min-edit 0").status, 2);
    EXPECT_EQ(run("check pool.fa --min-edit 2 --avoid pool.fa").status, 2);
}
