#include "cli/PoolOutput.h"

#include <filesystem>
#include <ostream>

const PoolOutput::Format* PoolOutput::choose(const std::string& path, const std::string& formatWord,
                                             std::string& problem)
{
    // A format word overrides the extension, so "out.csv" with the word "fasta" becomes FASTA. An
    // unknown word is an error; it does not fall back to the extension.
    if (!formatWord.empty()) {
        const Format* format = formatNamed(formatWord);
        if (!format)
            problem = "unknown format '" + formatWord + "' (expected " + formatNames() + ")";
        return format;
    }
    if (path == "-") {
        problem = "name the format of standard output with --format (" + formatNames() + ")";
        return nullptr;
    }
    const Format* format = formatOf(path);
    if (!format)
        problem = "the extension of " + path + " is none of " + extensionNames() + "; name the format with --format";
    return format;
}

bool PoolOutput::replaces(const std::string& path, const std::string& input)
{
    // The error_code overload keeps equivalent from throwing; a path that does not exist yet gives
    // false. Files are compared, not spellings, so a link to the input is recognised too.
    std::error_code error;
    return !path.empty() && !input.empty() && path != "-" && input != "-" &&
           std::filesystem::equivalent(path, input, error);
}

void PoolOutput::write(const std::string& path, const Format& format, const Content& content, std::ostream& out)
{
    if (path != "-") {
        ExportFormat::write(path, format, content);
        return;
    }
    for (const std::string& file : files(format, content))
        out << file;
}
