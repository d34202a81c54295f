#include "fuzz/FuzzProperty.h"
#include "pool/ParameterFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// The parameter-file reader. The lines it could not read keep the values they had; the lines it
// read are written and read back to the same values.
namespace {

std::vector<std::string> writtenLines(const GenerationOptions& options)
{
    std::ostringstream out;
    WriteParameters(out, options);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const GenerationOptions before;
    GenerationOptions options = before;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const int read = ReadParameters(in, options);
    requireProperty(read >= 0 && read <= 16, "at most sixteen lines are read");

    const std::vector<std::string> old = writtenLines(before);
    const std::vector<std::string> now = writtenLines(options);
    for (std::size_t line = static_cast<std::size_t>(read); line < old.size(); ++line)
        requireProperty(now[line] == old[line], "a line not read keeps its value");

    std::ostringstream out;
    WriteParameters(out, options);
    GenerationOptions again;
    std::istringstream back(out.str());
    requireProperty(ReadParameters(back, again) == 16, "a written file reads whole");
    requireProperty(writtenLines(again) == now, "a written file reads back with its values");
    return 0;
}
