#include "cli/PoolOutput.h"

#include "cli/AnalysisTable.h"
#include "framework/SYSException.h"
#include "pool/AtomicFile.h"
#include "pool/PoolFileWriter.h"
#include "pool/SequenceListFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string poolFile(const PoolOutput::Content& c)
{
    return PoolFileWriter::format(c.pool, c.records, c.conditions, c.rowWritten);
}

std::string sequenceList(const PoolOutput::Content& c)
{
    return SequenceListText(c.pool, c.first);
}

bool named(const PoolOutput::Content& c, SizeType i)
{
    return i < c.names.size() && !c.names[i].empty();
}

// Made in one string of the file's size.
std::string fasta(const PoolOutput::Content& c)
{
    constexpr std::size_t kNumberedName = 16; // "seq" and up to ten digits, the marks and line ends
    std::size_t size = 0;
    for (SizeType i = c.first; i < c.pool.size(); ++i)
        size += c.pool[i].letters().size() + (named(c, i) ? c.names[i].size() + 3 : kNumberedName);
    std::string out;
    out.reserve(size);
    for (SizeType i = c.first; i < c.pool.size(); ++i) {
        out += '>';
        if (named(c, i)) {
            out += c.names[i];
        } else {
            std::array<char, 16> number{};
            out += "seq";
            out.append(number.data(), std::to_chars(number.data(), number.data() + number.size(), i).ptr);
        }
        out += '\n';
        out += c.pool[i].letters();
        out += '\n';
    }
    return out;
}

template <AnalysisTable::Format kFormat>
std::string table(const PoolOutput::Content& c)
{
    std::ostringstream out;
    AnalysisTable rows(out, kFormat, c.conditions, false);
    rows.addAll(c.pool, c.first, {}, [&](SizeType count) {
        for (SizeType row = 0; row < count && c.rowWritten; ++row)
            c.rowWritten();
    });
    rows.finish();
    return out.str();
}

const PoolOutput::Format kFormats[] = {
    {"pool", {".pool"}, true, poolFile},
    {"txt", {".txt"}, false, sequenceList},
    {"fasta", {".fasta", ".fa"}, false, fasta},
    {"csv", {".csv"}, false, table<AnalysisTable::Format::Csv>},
    {"tsv", {".tsv"}, false, table<AnalysisTable::Format::Tsv>},
    {"tubes", {".tubes.csv"}, false, nullptr, OrderSheet::Layout::Tubes},
    {"plate96", {".plate96.csv"}, false, nullptr, OrderSheet::Layout::Plate96},
    {"plate384", {".plate384.csv"}, false, nullptr, OrderSheet::Layout::Plate384},
};

// The sheets of an order, one text per file; SYSException, as the sheets throw it, becomes the
// runtime_error of the other formats.
std::vector<std::string> orderSheets(OrderSheet::Layout layout, const PoolOutput::Content& c)
{
    try {
        return OrderSheet(layout, c.order).format(c.pool, c.first);
    } catch (const SYSException& error) {
        throw std::runtime_error(error.what());
    }
}

std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return text;
}

} // namespace

const PoolOutput::Format* PoolOutput::formatOf(const std::string& path)
{
    const std::string name = lower(std::filesystem::path(path).filename().string());
    const Format* found = nullptr;
    std::size_t longest = 0;
    for (const Format& format : kFormats)
        for (std::string_view extension : format.extensions)
            if (name.ends_with(extension) && extension.size() > longest) {
                found = &format;
                longest = extension.size();
            }
    return found;
}

const PoolOutput::Format* PoolOutput::formatNamed(const std::string& word)
{
    const std::string name = lower(word);
    for (const Format& format : kFormats)
        if (format.name == name)
            return &format;
    return nullptr;
}

std::string PoolOutput::formatNames()
{
    std::vector<std::string> names;
    for (const Format& format : kFormats)
        names.emplace_back(format.name);
    return listed(names);
}

std::string PoolOutput::extensionNames()
{
    std::vector<std::string> extensions;
    for (const Format& format : kFormats)
        for (std::string_view extension : format.extensions)
            extensions.emplace_back(extension);
    return listed(extensions);
}

const PoolOutput::Format* PoolOutput::choose(const std::string& path, const std::string& formatWord,
                                             std::string& problem)
{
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
    std::error_code error;
    return !path.empty() && !input.empty() && path != "-" && input != "-" &&
           std::filesystem::equivalent(path, input, error);
}

void PoolOutput::write(const std::string& path, const Format& format, const Content& content, std::ostream& out)
{
    if (format.orderLayout) {
        const std::vector<std::string> files = orderSheets(*format.orderLayout, content);
        try {
            if (path == "-")
                for (const std::string& file : files)
                    out << file;
            else
                OrderSheet::writeFiles(path, files);
        } catch (const SYSException& error) {
            throw std::runtime_error(error.what());
        }
        return;
    }
    const std::string bytes = format.bytes(content);
    if (path == "-") {
        out << bytes;
        return;
    }
    writeFile(path, bytes);
}

void PoolOutput::writeFile(const std::string& path, std::string_view bytes)
{
    const AtomicFile::Result result = AtomicFile::write(path, bytes);
    if (!result.ok())
        throw std::runtime_error(
            (result.status == AtomicFile::Result::Status::CannotOpen ? "couldn't open " : "couldn't write ") + path +
            ": " + result.reason + " (an old file of that name is left as it was)");
}
