#include "framework/SYSException.h"
#include "pool/OrderSheet.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

SYSVector<SYSDNA> poolOf(std::size_t count, const char* letters)
{
    SYSVector<SYSDNA> pool;
    for (std::size_t i = 0; i < count; ++i)
        pool.push_back(SYSDNA(letters));
    return pool;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class OrderSheetFilesTest : public testing::Test {
protected:
    std::filesystem::path file(const std::string& name) const { return m_dir / name; }
    std::string order() const { return file("order.csv").string(); }

    QTemporaryDir m_temporary;
    std::filesystem::path m_dir = m_temporary.path().toStdString();
    OrderSheet m_sheet{OrderSheet::Layout::Plate96, {}};
};

// Files that only look like plates of the order (another extension, another stem, no number) stay.
TEST_F(OrderSheetFilesTest, ASmallerSetRemovesTheOldPlatesItNoLongerHas)
{
    m_sheet.write(order(), poolOf(200, "acgt"), 0);
    for (const char* name : {"order_2.txt", "other_2.csv", "order_x.csv"})
        std::ofstream(file(name)) << "mine";
    const SYSVector<SYSDNA> pool = poolOf(5, "ggcc");
    EXPECT_EQ(m_sheet.write(order(), pool, 0), std::vector<std::string>{order()});
    EXPECT_EQ(namesIn(m_dir), (std::vector<std::string>{"order.csv", "order_2.txt", "order_x.csv", "other_2.csv"}));
    EXPECT_EQ(fileText(order()), m_sheet.format(pool, 0).front());
}

// A plate that cannot be written, after one that could, leaves every old plate as it was.
TEST_F(OrderSheetFilesTest, APlateThatFailsLeavesTheWholeOldSet)
{
    m_sheet.write(order(), poolOf(150, "acgt"), 0);
    const std::string first = fileText(order());
    const std::string second = fileText(file("order_2.csv"));
    std::filesystem::permissions(file("order_2.csv"), std::filesystem::perms::owner_read);
    try {
        m_sheet.write(order(), poolOf(200, "ggcc"), 0);
        ADD_FAILURE() << "no exception";
    } catch (const SYSException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "OrderSheet::write(): Couldn't open file: " + file("order_2.csv").string());
    }
    EXPECT_EQ(fileText(order()), first);
    EXPECT_EQ(fileText(file("order_2.csv")), second);
    EXPECT_EQ(namesIn(m_dir), (std::vector<std::string>{"order.csv", "order_2.csv"}));
}

} // namespace
