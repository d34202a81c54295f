#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

std::string readFile(const std::filesystem::path& path);
std::vector<std::string> linesOf(const std::string& text);

struct CliOutput {
    int status;
    std::vector<std::string> out; // standard output, line by line
    std::string err;
    std::string text; // standard output as written
};

// Runs the built quorvane-cli in a temporary directory of its own, which tests may fill and read.
class CliFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // arguments are shell words; input is standard input; prefix goes before the program (e.g. a
    // timeout).
    CliOutput run(const std::string& arguments, const std::string& input = "", const std::string& prefix = "");

    std::filesystem::path m_dir;
};
