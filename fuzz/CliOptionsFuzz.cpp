#include "cli/CliProgram.h"
#include "fuzz/FuzzProperty.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

// The command-line tool's option parsing, as far as it goes before a command runs. The input is
// the argument list, one argument per line. Parsing either succeeds or ends in CLI11's ParseError,
// nothing else; a refused command line gets the usage status with a message, and only --help and
// --version end with status 0.
namespace {

std::vector<std::string> argumentsOf(const std::string& bytes)
{
    std::vector<std::string> arguments{"quorvane-cli"};
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);)
        arguments.push_back(line);
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = argumentsOf(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    CliProgram program;
    try {
        program.app().parse(static_cast<int>(arguments.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        const int status = program.app().exit(error, out, err);
        const bool helpOrVersion = dynamic_cast<const CLI::CallForHelp*>(&error) ||
                                   dynamic_cast<const CLI::CallForAllHelp*>(&error) ||
                                   dynamic_cast<const CLI::CallForVersion*>(&error);
        requireProperty(helpOrVersion ? status == 0 : status != 0, "only help and version succeed without a command");
        requireProperty(helpOrVersion || !err.str().empty(), "a refused command line says why");
        return 0;
    } catch (const std::exception&) {
        requireProperty(false, "parsing throws nothing but its ParseError");
    }
    return 0;
}
