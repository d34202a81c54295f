#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class PoolFileRefusalCliTest : public CliFixture {
protected:
    // The pool file of acgtacgt and ggccggcc that convert writes: the table's rows are lines 16 and 17.
    std::string written()
    {
        std::ofstream(m_dir / "two.txt") << "acgtacgt\nggccggcc\n";
        EXPECT_EQ(run("convert two.txt two.pool").status, 0);
        return readFile(m_dir / "two.pool");
    }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
};

// As a letter of any other input is refused: dropping it would join its neighbours into windows
// that are not in the file.
TEST_F(PoolFileRefusalCliTest, LettersOtherThanBasesAreRefusedWithTheLineAndThePosition)
{
    std::string pool = written();
    pool.replace(pool.find("ggccggcc"), 8, "ggcc|NNggcc");
    write("bad.pool", pool);
    const CliOutput checked = run("check bad.pool -k 4");
    EXPECT_EQ(checked.status, 1);
    EXPECT_TRUE(checked.out.empty());
    EXPECT_EQ(checked.err,
              "quorvane-cli check: bad.pool:17: sequence No. 1: '|' at position 5 is not one of a, c, g and t\n");
    const CliOutput dropped = run("convert bad.pool - --format txt --drop-invalid");
    EXPECT_EQ(dropped.status, 0) << dropped.err;
    EXPECT_EQ(dropped.text, "Number of sequences: 2\r\nacgtacgt\r\nggccggcc\r\n");
}

TEST_F(PoolFileRefusalCliTest, FilesCutBeforeOrInTheirTableAreRefused)
{
    const std::string pool = written();
    write("header.pool", pool.substr(0, pool.find("NumberOfSequences") + 8));
    write("rows.pool", pool.substr(0, pool.find("1\tggccggcc")));
    std::string joined = pool;
    joined.replace(joined.find("AddedManually\r\n"), 15, "AddedManually\t");
    write("joined.pool", joined);
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"header.pool", "quorvane-cli check: header.pool: the file ends before its [Sequences] table\n"},
        {"rows.pool", "quorvane-cli check: rows.pool:17: the table ends after 1 of the 2 rows that NumberOfSequences "
                      "states\n"},
        {"joined.pool", "quorvane-cli check: joined.pool:16: sequence No. 0: the line goes on after the row's last "
                        "field\n"},
    };
    for (const auto& c : cases) {
        const CliOutput checked = run(std::string("check ") + c.file + " -k 4");
        EXPECT_EQ(checked.status, 1) << c.file;
        EXPECT_EQ(checked.err, c.message);
    }
}

} // namespace
