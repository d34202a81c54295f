/*
 * Runs the command-line program through the shell in a per-process directory, passing the input
 * and both output streams through files there, and collects the results once the program has
 * ended.
 */
#include "tests/cli/CliFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

std::string readFile(const std::filesystem::path& path)
{
    // A file that can't be opened reads as an empty string, not as an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

void CliFixture::SetUp()
{
    m_dir = std::filesystem::temp_directory_path() / ("quorvane-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
}

void CliFixture::TearDown()
{
    std::filesystem::remove_all(m_dir);
}

CliOutput CliFixture::run(const std::string& arguments, const std::string& input, const std::string& prefix)
{
    std::ofstream(m_dir / "in", std::ios::binary) << input;
    const std::string command =
        "cd '" + m_dir.string() + "' && " + prefix + " '" QUORVANE_CLI_PATH "' " + arguments + " <in >out 2>err";
    const int status = std::system(command.c_str());
    const std::string text = readFile(m_dir / "out");
    // -1 marks a shell that did not exit normally; it can't be mistaken for an exit code, which
    // lies from 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, linesOf(text), readFile(m_dir / "err"), text};
}
