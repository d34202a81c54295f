#include "framework/SYSErrorLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A log named by setPath goes on after the entries it holds, whoever wrote them.
TEST(ErrorLogTest, SetPathKeepsTheEntriesOfAnExistingLog)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quorvane-kept-" + std::to_string(::getpid()) + ".log");
    std::ofstream(path) << "ERROR: Runtime error A::b(): earlier;";
    SYSErrorLog log("");
    log.setPath(path.string());
    log.append("ERROR: Runtime error C::d(): later;");
    log.setPath("");
    log.append("unlogged");
    EXPECT_EQ(readFile(path), "ERROR: Runtime error A::b(): earlier;ERROR: Runtime error C::d(): later;");
    std::filesystem::remove(path);
}

} // namespace
