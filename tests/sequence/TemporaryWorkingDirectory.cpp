#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Exceptions append to "Batch.log" in the working directory; the tests run in a directory of
// their own, removed at the end.
class TemporaryWorkingDirectory : public testing::Environment {
public:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        m_dir = std::filesystem::temp_directory_path() / ("quorvane-sequence-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new TemporaryWorkingDirectory);

} // namespace
