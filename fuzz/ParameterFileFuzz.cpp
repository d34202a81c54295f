/*
 * Feeds arbitrary text to ReadParameters and checks what it leaves in a default Settings. Results
 * are compared as the lines WriteParameters makes of them, which ties values to line numbers and
 * needs no equality on the structures.
 */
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

struct Settings {
    GenerationRequest request;
    GenerationConstraints constraints;
};

std::string written(const Settings& settings)
{
    std::ostringstream out;
    WriteParameters(out, settings.request, settings.constraints);
    return out.str();
}

int read(const std::string& text, Settings& settings)
{
    std::istringstream in(text);
    return ReadParameters(in, settings.request, settings.constraints);
}

std::vector<std::string> writtenLines(const Settings& settings)
{
    std::istringstream in(written(settings));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Settings before;
    Settings settings = before;
    const int lines = read(std::string(reinterpret_cast<const char*>(data), size), settings);
    // The count is also the index of the first unread line below, so a negative one must stop
    // here, before the cast to std::size_t.
    requireProperty(lines >= 0 && lines <= 16, "at most sixteen lines are read");

    const std::vector<std::string> old = writtenLines(before);
    const std::vector<std::string> now = writtenLines(settings);
    // After 5 lines read, indexes 0 to 4 may differ and the rest must equal the defaults.
    for (std::size_t line = static_cast<std::size_t>(lines); line < old.size(); ++line)
        requireProperty(now[line] == old[line], "a line not read keeps its value");

    // Starts from the defaults, not from settings, so a changed value that gets lost in writing or
    // reading shows up as a difference.
    Settings again;
    requireProperty(read(written(settings), again) == 16, "a written file reads whole");
    requireProperty(writtenLines(again) == now, "a written file reads back with its values");
    return 0;
}
