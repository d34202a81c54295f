#include "pool/ExportFormat.h"

#include "framework/SYSException.h"
#include "pool/AnalysisTable.h"
#include "pool/AtomicFile.h"
#include "pool/PoolFileWriter.h"
#include "pool/SequenceListFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace {

using Content = ExportFormat::Content;

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string poolFile(const Content& c)
{
    return PoolFileWriter::format(c.pool, c.records, c.conditions, c.rowWritten);
}

std::string sequenceList(const Content& c)
{
    return sequenceListText(c.pool, c.first);
}

bool named(const Content& c, SizeType i)
{
    return i < c.names.size() && !c.names[i].empty();
}

// Made in one string of the file's size.
std::string fasta(const Content& c)
{
    constexpr std::size_t kNumberedName = 16; // "seq" and up to ten digits, the marks and line ends
    std::size_t size = 0;
    for (SizeType i = c.first; i < c.pool.size(); ++i)
        size += c.pool[i].letters().size() + (named(c, i) ? c.names[i].size() + 3 : kNumberedName);
    std::string out;
    out.reserve(size);
    for (SizeType i = c.first; i < c.pool.size(); ++i)
        ExportFormat::appendFasta(out, named(c, i) ? std::string_view(c.names[i]) : std::string_view(),
                                  c.pool[i].letters(), i);
    return out;
}

template <AnalysisTable::Format kFormat>
std::string table(const Content& c)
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

const ExportFormat::Format kFormats[] = {
    {"pool", {".pool"}, true, poolFile},
    {"txt", {".txt"}, false, sequenceList},
    {"fasta", {".fasta", ".fa"}, false, fasta},
    {"csv", {".csv"}, false, table<AnalysisTable::Format::Csv>},
    {"tsv", {".tsv"}, false, table<AnalysisTable::Format::Tsv>},
    {"tubes", {".tubes.csv"}, false, nullptr, OrderSheet::Layout::Tubes},
    {"plate96", {".plate96.csv"}, false, nullptr, OrderSheet::Layout::Plate96},
    {"plate384", {".plate384.csv"}, false, nullptr, OrderSheet::Layout::Plate384},
};

std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    return text;
}

} // namespace

const ExportFormat::Format* ExportFormat::formatOf(const std::string& path)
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

const ExportFormat::Format* ExportFormat::formatNamed(const std::string& word)
{
    const std::string name = lower(word);
    for (const Format& format : kFormats)
        if (format.name == name)
            return &format;
    return nullptr;
}

std::string ExportFormat::formatNames()
{
    std::vector<std::string> names;
    for (const Format& format : kFormats)
        names.emplace_back(format.name);
    return listed(names);
}

std::string ExportFormat::extensionNames()
{
    std::vector<std::string> extensions;
    for (const Format& format : kFormats)
        for (std::string_view extension : format.extensions)
            extensions.emplace_back(extension);
    return listed(extensions);
}

// SYSException, as the sheets throw it, becomes the runtime_error of the other formats.
std::vector<std::string> ExportFormat::files(const Format& format, const Content& content)
{
    if (!format.orderLayout) {
        std::vector<std::string> whole;
        whole.push_back(format.bytes(content));
        return whole;
    }
    try {
        return OrderSheet(*format.orderLayout, content.order).format(content.pool, content.first);
    } catch (const SYSException& error) {
        throw std::runtime_error(error.what());
    }
}

void ExportFormat::write(const std::string& path, const Format& format, const Content& content)
{
    const std::vector<std::string> texts = files(format, content);
    if (!format.orderLayout) {
        writeFile(path, texts.front());
        return;
    }
    try {
        OrderSheet::writeFiles(path, texts);
    } catch (const SYSException& error) {
        throw std::runtime_error(error.what());
    }
}

void ExportFormat::appendFasta(std::string& out, std::string_view header, std::string_view letters, SizeType index)
{
    out += '>';
    if (!header.empty()) {
        out += header;
    } else {
        std::array<char, 16> number{};
        out += "seq";
        out.append(number.data(), std::to_chars(number.data(), number.data() + number.size(), index).ptr);
    }
    out += '\n';
    out += letters;
    out += '\n';
}

void ExportFormat::writeFile(const std::string& path, std::string_view bytes)
{
    const AtomicFile::Result result = AtomicFile::write(path, bytes);
    if (!result.ok())
        refuseWrite(path, result.status == AtomicFile::Result::Status::CannotOpen, result.reason);
}

void ExportFormat::refuseWrite(const std::string& path, bool opening, const std::string& reason)
{
    throw std::runtime_error((opening ? "couldn't open " : "couldn't write ") + path + ": " + reason +
                             " (an old file of that name is left as it was)");
}
