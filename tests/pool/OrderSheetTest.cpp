/*
 * Checks the CSV texts and files that OrderSheet makes from a pool of sequences, as a tube list or
 * as plates of 96 or 384 wells. format returns one text for each plate, and write puts these texts
 * into files named by platePath and returns the paths. The last argument of format and write is
 * the index of the first sequence to order. Refusals arrive as a SYSException whose message names
 * the sequence or the file.
 */
#include "pool/OrderSheet.h"
#include "framework/SYSException.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// The letters are mixed in case, so that the sheets must show them as ACGTTA.
SYSVector<SYSDNA> poolOf(std::size_t count)
{
    SYSVector<SYSDNA> pool;
    for (std::size_t i = 0; i < count; ++i)
        pool.push_back(SYSDNA("acgTTa"));
    return pool;
}

// An empty result means that format accepted the pool.
std::string messageOf(const OrderSheet& sheet, const SYSVector<SYSDNA>& pool)
{
    try {
        sheet.format(pool, 0);
    } catch (const SYSException& error) {
        return error.what();
    }
    return "";
}

// A marker instead of an empty string tells a file that wasn't created from one without content.
std::string fileText(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll().toStdString();
}

TEST(OrderSheetTest, TubeListNamesByPoolNumberInUpperCaseWithTheDefaults)
{
    const SYSVector<SYSDNA> pool{SYSDNA("acgt"), SYSDNA("GGccAA"), SYSDNA("ttt")};
    const OrderSheet sheet(OrderSheet::Layout::Tubes, {});
    EXPECT_EQ(sheet.format(pool, 0), std::vector<std::string>{"Name,Sequence,Scale,Purification\r\n"
                                                              "seq0,ACGT,25nm,STD\r\n"
                                                              "seq1,GGCCAA,25nm,STD\r\n"
                                                              "seq2,TTT,25nm,STD\r\n"});
    // The new sequences of a run keep the numbers they have in the whole pool.
    const OrderSheet custom(OrderSheet::Layout::Tubes, {"run7-", "100nm", "HPLC"});
    EXPECT_EQ(custom.format(pool, 2),
              std::vector<std::string>{"Name,Sequence,Scale,Purification\r\nrun7-2,TTT,100nm,HPLC\r\n"});
}

TEST(OrderSheetTest, FieldsWithSeparatorsOrQuotesAreQuoted)
{
    // The prefix a,"b" gets its number before quoting, so the 0 stands inside the quotes, and the
    // inner quotes are doubled. "25 nm" stays bare because a blank needs no quoting.
    const OrderSheet sheet(OrderSheet::Layout::Tubes, {"a,\"b\"", "25 nm", "PAGE"});
    EXPECT_EQ(sheet.format(SYSVector<SYSDNA>{SYSDNA("ac")}, 0),
              std::vector<std::string>{"Name,Sequence,Scale,Purification\r\n\"a,\"\"b\"\"0\",AC,25 nm,PAGE\r\n"});
}

struct PlateCase {
    OrderSheet::Layout layout;
    std::size_t index;
    const char* well;
};

// The expected row is index / columns and the expected number index % columns + 1, with 12 columns
// or 24. On a 384 plate, index 383 is row 15, P, and column 24.
TEST(OrderSheetTest, WellsAreFilledRowByRow)
{
    const PlateCase cases[] = {
        {OrderSheet::Layout::Plate96, 0, "A1"},     {OrderSheet::Layout::Plate96, 11, "A12"},
        {OrderSheet::Layout::Plate96, 12, "B1"},    {OrderSheet::Layout::Plate96, 95, "H12"},
        {OrderSheet::Layout::Plate384, 23, "A24"},  {OrderSheet::Layout::Plate384, 24, "B1"},
        {OrderSheet::Layout::Plate384, 383, "P24"},
    };
    for (const PlateCase& c : cases)
        EXPECT_EQ(OrderSheet::wellPosition(c.layout, c.index), c.well) << c.index;
}

TEST(OrderSheetTest, AFullPlateStartsTheNextOne)
{
    const OrderSheet sheet(OrderSheet::Layout::Plate96, {});
    // 98 sequences fill 96 wells and leave two, whose names go on with seq96 while the wells start
    // again at A1.
    const std::vector<std::string> plates = sheet.format(poolOf(98), 0);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_TRUE(plates[0].starts_with("Well Position,Name,Sequence\r\nA1,seq0,ACGTTA\r\nA2,seq1,ACGTTA\r\n"));
    EXPECT_TRUE(plates[0].ends_with("H12,seq95,ACGTTA\r\n"));
    EXPECT_EQ(plates[1], "Well Position,Name,Sequence\r\nA1,seq96,ACGTTA\r\nA2,seq97,ACGTTA\r\n");

    // An exactly full plate doesn't open an empty second one, yet an empty pool still gives one
    // sheet with the header line alone.
    EXPECT_EQ(OrderSheet(OrderSheet::Layout::Plate384, {}).format(poolOf(384), 0).size(), 1u);
    EXPECT_EQ(sheet.format(poolOf(0), 0), std::vector<std::string>{"Well Position,Name,Sequence\r\n"});
}

TEST(OrderSheetTest, RefusesEmptySequencesAndLettersOtherThanACGT)
{
    SYSVector<SYSDNA> pool{SYSDNA("acgt"), SYSDNA("acgt")};
    pool[1][2] = 'n'; // the alphabet turns it into the invalid marker
    const OrderSheet sheet(OrderSheet::Layout::Plate96, {});
    // The message counts positions from 1, so the letter at index 2 is position 3, and it shows
    // the stored marker x, not the n that was assigned.
    EXPECT_EQ(messageOf(sheet, pool),
              "OrderSheet::format(): seq1 holds 'x' at position 3; an order takes only A, C, G and T!");
    EXPECT_EQ(messageOf(sheet, SYSVector<SYSDNA>{SYSDNA("")}),
              "OrderSheet::format(): seq0 is empty; an order needs at least one base!");
    // Sequences before first are not ordered and not checked.
    EXPECT_EQ(sheet.format(pool, 2).size(), 1u);
}

TEST(OrderSheetTest, PlatesAfterTheFirstGoToNumberedFiles)
{
    // The number goes before the extension, or at the end when there is none; the first plate
    // keeps the path as given.
    EXPECT_EQ(OrderSheet::platePath("out/order.csv", 1), "out/order.csv");
    EXPECT_EQ(OrderSheet::platePath("out/order.csv", 2), "out/order_2.csv");
    EXPECT_EQ(OrderSheet::platePath("order", 3), "order_3");

    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("order.csv").toStdString();
    const OrderSheet sheet(OrderSheet::Layout::Plate96, {});
    const std::vector<std::string> written = sheet.write(path, poolOf(97), 0);
    EXPECT_EQ(written, (std::vector<std::string>{path, OrderSheet::platePath(path, 2)}));
    EXPECT_EQ(fileText(written[1]), "Well Position,Name,Sequence\r\nA1,seq96,ACGTTA\r\n");
}

TEST(OrderSheetTest, RefusedSequenceWritesNothingAndAFailedFileThrows)
{
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("order.csv").toStdString();
    const OrderSheet sheet(OrderSheet::Layout::Tubes, {});
    EXPECT_THROW(sheet.write(path, SYSVector<SYSDNA>{SYSDNA("")}, 0), SYSException);
    EXPECT_EQ(fileText(path), "(missing)");

    const std::string inMissingFolder = QDir(dir.path()).filePath("none/order.csv").toStdString();
    try {
        sheet.write(inMissingFolder, poolOf(1), 0);
        ADD_FAILURE() << "no exception";
    } catch (const SYSException& error) {
        EXPECT_EQ(std::string(error.what()), "OrderSheet::write(): Couldn't open file: " + inMissingFolder);
    }
}

} // namespace
