#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

class PlotCliTest : public CliFixture {
protected:
    // The base SetUp() has to run first, since an override replaces it and the pool goes into the
    // fixture's m_dir.
    void SetUp() override
    {
        CliFixture::SetUp();
        std::ofstream(m_dir / "pool.fa") << ">a\nacgtacgtggcc\n>b\nttttccccaaaa\n>c\ngattacagattaca\n";
    }
};

// Reads four bytes, highest first, so at + 4 must not pass the end of bytes. The cast stops bytes
// above 127 from being sign-extended. For example, 00 00 07 80 gives 7 * 256 + 128 = 1920.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// No display: the tool draws on the offscreen platform whatever DISPLAY says.
TEST_F(PlotCliTest, DrawsTheOverviewAsSvgOrAsPngAtTwiceItsSize)
{
    const CliOutput svg = run("plot pool.fa -o overview.svg", "", "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(svg.status, 0) << svg.err;
    const std::string picture = readFile(m_dir / "overview.svg");
    EXPECT_EQ(picture.rfind("<?xml", 0), 0U);
    EXPECT_NE(picture.find("<title>pool.fa: 3 sequences</title>"), std::string::npos);
    EXPECT_NE(picture.find("Hairpin stem"), std::string::npos);

    // The upper-case ending must work too. In a PNG, 8 signature bytes and 8 bytes of chunk length
    // and type come before the width at 16 and the height at 20; 1920 by 1240 is twice 960 by 620.
    const CliOutput png = run("plot pool.fa -o overview.PNG", "", "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(png.status, 0) << png.err;
    const std::string image = readFile(m_dir / "overview.PNG");
    ASSERT_GT(image.size(), 24U);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    EXPECT_EQ(bigEndian(image, 16), 1920U);
    EXPECT_EQ(bigEndian(image, 20), 1240U);
}

TEST_F(PlotCliTest, RefusesOtherPicturesAndUnreadablePools)
{
    // An unknown ending is a usage error, status 2, whereas a missing pool or folder fails with 1.
    const CliOutput gif = run("plot pool.fa -o overview.gif");
    EXPECT_EQ(gif.status, 2);
    EXPECT_NE(gif.err.find(".svg or .png"), std::string::npos) << gif.err;
    const CliOutput missing = run("plot none.fa -o overview.svg");
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "overview.svg"));
    const CliOutput unwritable = run("plot pool.fa -o no/such/folder/overview.png");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("couldn't open no/such/folder/overview.png: No such file or directory"),
              std::string::npos)
        << unwritable.err;
}

TEST_F(PlotCliTest, APictureOntoItsPoolIsRefused)
{
    std::filesystem::copy_file(m_dir / "pool.fa", m_dir / "pool.svg");
    std::filesystem::create_symlink("pool.svg", m_dir / "link.svg");
    for (const char* output : {"pool.svg", "./pool.svg", "link.svg"}) {
        const CliOutput result = run(std::string("plot pool.svg -o ") + output);
        EXPECT_EQ(result.status, 2) << output;
        EXPECT_EQ(result.err,
                  "quorvane-cli plot: the picture " + std::string(output) + " is the pool; name another file\n");
        EXPECT_EQ(readFile(m_dir / "pool.svg"), readFile(m_dir / "pool.fa")) << output;
    }
}

// Beyond a file-size limit the old picture stays as it was. The limit holds for the error file too,
// which takes a line of Qt's besides the message.
TEST_F(PlotCliTest, AFailedWriteKeepsTheOldPicture)
{
    for (const char* name : {"overview.svg", "overview.png"}) {
        std::ofstream(m_dir / name) << "old";
        // 2000 bytes must stay below the size of either picture, yet leave room for the messages.
        const CliOutput result = run(std::string("plot pool.fa -o ") + name, "", "prlimit --fsize=2000");
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_NE(result.err.find(std::string("couldn't write ") + name + ": File too large"), std::string::npos)
            << result.err;
        EXPECT_EQ(readFile(m_dir / name), "old") << name;
    }
}

} // namespace
