#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class OrderSheetCliTest : public CliFixture {
protected:
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::vector<std::string> lines(const std::string& name) const { return linesOf(readFile(m_dir / name)); }
};

TEST_F(OrderSheetCliTest, GenerateWritesTheNewSequencesAsATubeListWithTheGivenOptions)
{
    // The pool sequence is only to be avoided, so the sheet holds a header and the 2 new
    // sequences, not 3 rows.
    write("old.txt", "acgtacgtacgtacgtacgt\n");
    const CliOutput result =
        run("generate --count 2 --pool old.txt -o new.tubes.csv --name-prefix L7- --scale 100nm --purification HPLC");
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size(), 2u);
    const std::vector<std::string> sheet = lines("new.tubes.csv");
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[0], "Name,Sequence,Scale,Purification\r");
    for (std::size_t i = 0; i < 2; ++i) {
        // Standard output has lower-case bases and the sheet upper-case ones, so the expected row
        // is converted first. With a prefix, names count from 1: L7-1, L7-2.
        std::string upper = result.out[i];
        // The cast to unsigned char is needed because toupper() is undefined for negative values.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(sheet[i + 1], "L7-" + std::to_string(i + 1) + "," + upper + ",100nm,HPLC\r");
    }
}

TEST_F(OrderSheetCliTest, ConvertFillsPlatesAndStartsANewFileForTheNextPlate)
{
    std::string list;
    // 97 is one more than a 96-well plate holds. The first file gets a header and 96 rows, ending
    // with seq95 in H12; seq96 starts again at A1 in a file with _2 before .csv.
    for (int i = 0; i < 97; ++i)
        list += "acgt\n";
    write("many.txt", list);
    ASSERT_EQ(run("convert many.txt order.plate96.csv").status, 0);
    EXPECT_EQ(lines("order.plate96.csv").size(), 97u);
    EXPECT_EQ(lines("order.plate96.csv")[96], "H12,seq95,ACGT\r");
    EXPECT_EQ(lines("order.plate96_2.csv"),
              (std::vector<std::string>{"Well Position,Name,Sequence\r", "A1,seq96,ACGT\r"}));

    // The same 97 fit on one 384-well plate: 98 lines with the header and no second file.
    ASSERT_EQ(run("convert many.txt order.plate384.csv").status, 0);
    EXPECT_EQ(lines("order.plate384.csv").size(), 98u);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "order.plate384_2.csv"));
}

TEST_F(OrderSheetCliTest, AnEmptySequenceIsRefusedAndNoSheetWritten)
{
    // The - stands for an empty sequence in a counted list, the second one here and so seq1. The
    // valid first sequence must not leave a partial sheet behind.
    write("list.txt", "Number of sequences: 2\r\nacgt\r\n-\r\n");
    const CliOutput result = run("convert list.txt order.tubes.csv");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "quorvane-cli convert: OrderSheet::format(): seq1 is empty; an order needs at least one base!\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "order.tubes.csv"));
}

// Plate 2 of the new order names its sequences with more digits than plate 1, so a file-size limit of
// plate 1's size lets plate 1 be written and fails plate 2: the old order stays whole.
TEST_F(OrderSheetCliTest, APlateThatFailsHalfwayLeavesTheOldOrderWhole)
{
    std::string oldList;
    std::string newList;
    for (int i = 0; i < 200; ++i) {
        oldList += i < 150 ? "acgt\n" : "";
        newList += "ggccaa\n";
    }
    write("old.txt", oldList);
    write("new.txt", newList);
    ASSERT_EQ(run("convert new.txt sizes.plate96.csv").status, 0);
    const std::size_t firstPlate = readFile(m_dir / "sizes.plate96.csv").size();
    ASSERT_GT(readFile(m_dir / "sizes.plate96_2.csv").size(), firstPlate);
    ASSERT_EQ(run("convert old.txt order.plate96.csv").status, 0);
    const std::string first = readFile(m_dir / "order.plate96.csv");
    const std::string second = readFile(m_dir / "order.plate96_2.csv");

    const CliOutput result =
        run("convert new.txt order.plate96.csv", "", "prlimit --fsize=" + std::to_string(firstPlate));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quorvane-cli convert: OrderSheet::write(): Couldn't write file: order.plate96_2.csv: File "
                          "too large\n");
    EXPECT_EQ(readFile(m_dir / "order.plate96.csv"), first);
    EXPECT_EQ(readFile(m_dir / "order.plate96_2.csv"), second);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "order.plate96_3.csv"));
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(OrderSheetCliTest, FewerPlatesReplaceALargerOrderWhole)
{
    std::string list;
    for (int i = 0; i < 300; ++i)
        list += "acgt\n";
    write("many.txt", list);
    write("few.txt", "ggcc\n");
    ASSERT_EQ(run("convert many.txt order.plate96.csv").status, 0);
    ASSERT_TRUE(std::filesystem::exists(m_dir / "order.plate96_4.csv"));
    EXPECT_EQ(run("convert few.txt order.plate96.csv").status, 0);
    EXPECT_EQ(lines("order.plate96.csv"),
              (std::vector<std::string>{"Well Position,Name,Sequence\r", "A1,seq0,GGCC\r"}));
    for (const char* plate : {"order.plate96_2.csv", "order.plate96_3.csv", "order.plate96_4.csv"})
        EXPECT_FALSE(std::filesystem::exists(m_dir / plate)) << plate;
}

} // namespace
