#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Feeds inputs to a fuzz target's entry point as libFuzzer would, for the normal builds:
//   replay [--stretch BYTES] FILE-OR-DIRECTORY...
// Every file named, and every file of every directory named, goes in once as it is. With
// --stretch, each also goes in once more with its longest line repeated in place until that line
// holds at least BYTES bytes, so that long lines are tried without keeping them in the repository.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string stretched(const std::string& input, std::size_t bytes)
{
    std::size_t bestStart = 0;
    std::size_t bestLength = 0;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = input.size();
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        start = end + 1;
    }
    const std::string_view line(input.data() + bestStart, bestLength);
    std::string longLine(line);
    while (!line.empty() && longLine.size() < bytes)
        longLine += line;
    return input.substr(0, bestStart) + longLine + input.substr(bestStart + bestLength);
}

void feed(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t stretch = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--stretch" && i + 1 < argc) {
            stretch = std::stoul(argv[++i]);
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.emplace_back(argument);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "replay: no input\n");
        return 2;
    }
    for (const auto& path : files) {
        const std::string input = contentsOf(path);
        feed(input);
        if (stretch > 0)
            feed(stretched(input, stretch));
    }
    std::printf("replay: %zu inputs%s\n", files.size(), stretch > 0 ? ", each also stretched" : "");
    return 0;
}
