#include "framework/SYSErrorLog.h"
#include "framework/SYSExceptionRange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as an empty string, so an empty result does not tell a
// missing log from an emptied one.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs each test in a fresh working directory, where the program's log "Batch.log" is written.
class ExceptionTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's logs.
        m_dir = std::filesystem::temp_directory_path() / ("quorvane-log-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
        // create_directories accepts a directory that already exists, so a log left in it has to
        // go first.
        std::filesystem::remove("Batch.log");
    }
    void TearDown() override
    {
        // The working directory is restored before the one in use is removed.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    std::string log() const { return readFile(m_dir / "Batch.log"); }

    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};

TEST_F(ExceptionTest, ReportsFollowOneAnotherOnOneLine)
{
    SYSException first("A::f(): one");
    SYSException second("B::g(): two");
    EXPECT_EQ(log(), "ERROR: Runtime error A::f(): one;ERROR: Runtime error B::g(): two;");
}

TEST_F(ExceptionTest, CopyingDoesNotReport)
{
    const SYSException original("C::h(): kept");
    const SYSException copy(original);
    SYSException assigned("D::i(): other");
    assigned = original;
    EXPECT_EQ(copy.message().str(), "C::h(): kept");
    EXPECT_EQ(assigned.message().str(), "C::h(): kept");
    EXPECT_EQ(log(), "ERROR: Runtime error C::h(): kept;ERROR: Runtime error D::i(): other;");
}

TEST_F(ExceptionTest, RangeErrorReportsOnceWithTheRuntimeDescription)
{
    const SYS_INT before = SYSException::classMeta().count();
    {
        const SYSExceptionRange range("Reference SYSVector<T, A>::operator[]");
        EXPECT_EQ(log(), "ERROR: Runtime error Reference SYSVector<T, A>::operator[];");
        EXPECT_STREQ(SYSExceptionRange::classMeta().description(), "Out of range");
        EXPECT_EQ(SYSException::classMeta().count(), before + 1);
        EXPECT_TRUE(range.IsDerivedFrom(typeid(SYSException)));
    }
    EXPECT_EQ(SYSException::classMeta().count(), before);
}

TEST_F(ExceptionTest, PrintWritesDescriptionAndMessage)
{
    std::ostringstream out;
    out << SYSExceptionRange("E::j(): bad");
    EXPECT_EQ(out.str(), "Runtime error\nE::j(): bad\n");
}

TEST_F(ExceptionTest, UnwritableLogIsSkippedSilently)
{
    // A directory under the log's name makes opening it as a file fail.
    std::filesystem::create_directory("Batch.log");
    EXPECT_NO_THROW(SYSException("F::k(): unlogged"));
}

TEST_F(ExceptionTest, ClearEmptiesTheLog)
{
    SYSException("G::l(): old");
    SYSErrorLog log("Batch.log");
    log.clear();
    EXPECT_EQ(this->log(), "");
}

// A link of the log's name may point at a user's file: neither emptying nor reporting touches it.
TEST_F(ExceptionTest, LogNeverFollowsASymbolicLink)
{
    std::ofstream("precious.txt") << "keep";
    std::filesystem::create_symlink("precious.txt", "Batch.log");
    SYSErrorLog log("Batch.log");
    log.clear();
    SYSException("H::m(): not through the link");
    EXPECT_EQ(readFile(m_dir / "precious.txt"), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "Batch.log"));
}

TEST_F(ExceptionTest, RestartMovesTheProgramLogOrTurnsItOff)
{
    SYSErrorLog& program = SYSErrorLog::program();
    program.restart("");
    SYSException("I::n(): unlogged");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Batch.log"));
    std::ofstream("mine.log") << "old";
    program.restart("mine.log");
    SYSException("J::o(): logged");
    program.restart("Batch.log");
    EXPECT_EQ(readFile(m_dir / "mine.log"), "ERROR: Runtime error J::o(): logged;");
}

} // namespace
