#include "pool/OrderSheet.h"

#include "framework/SYSException.h"
#include "pool/AtomicFile.h"
#include "pool/CsvText.h"
#include "sequence/AsciiCase.h"
#include "sequence/BaseLetters.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string csvLine(std::initializer_list<std::string_view> fields)
{
    std::string line;
    for (std::string_view field : fields) {
        if (!line.empty())
            line += ',';
        CsvText::appendField(line, field);
    }
    return line += kLineEnd;
}

std::string writeFailure(const AtomicFile::Result& result, const std::string& path)
{
    if (result.status == AtomicFile::Result::Status::CannotOpen)
        return "Couldn't open file: " + path;
    return "Couldn't write file: " + path + ": " + result.reason;
}

std::string upperText(const SYSDNA& sequence)
{
    std::string text = sequence.text();
    std::transform(text.begin(), text.end(), text.begin(), toUpperAscii);
    return text;
}

} // namespace

OrderSheet::OrderSheet(Layout layout, OrderOptions options) : m_layout(layout), m_options(std::move(options))
{
}

std::vector<std::string> OrderSheet::format(const SYSVector<SYSDNA>& pool, SizeType first) const
{
    for (SizeType i = first; i < pool.size(); ++i)
        checkLetters(pool[i], i);
    std::vector<std::string> files;
    if (m_layout == Layout::Tubes) {
        std::string sheet = csvLine({"Name", "Sequence", "Scale", "Purification"});
        // csvLine sees the name and the sequence as views of temporaries, which live until the end
        // of the statement; the line has to be finished within it.
        for (SizeType i = first; i < pool.size(); ++i)
            sheet += csvLine({name(i), upperText(pool[i]), m_options.scale, m_options.purification});
        files.push_back(std::move(sheet));
        return files;
    }
    const std::size_t wells = wellsPerPlate(m_layout);
    // The second condition lets an empty pool through once, which gives one plate with a heading
    // and no wells.
    for (SizeType i = first; i < pool.size() || files.empty(); ++i) {
        // Wells count from first, not from the start of the pool: with first = 10 and 96 wells,
        // sequence 106 opens the second plate but keeps the number 106 in its name.
        const std::size_t well = (i - first) % wells;
        if (well == 0)
            files.push_back(csvLine({"Well Position", "Name", "Sequence"}));
        if (i < pool.size())
            files.back() += csvLine({wellPosition(m_layout, well), name(i), upperText(pool[i])});
    }
    return files;
}

std::vector<std::string> OrderSheet::write(const std::string& path, const SYSVector<SYSDNA>& pool, SizeType first) const
{
    return writeFiles(path, format(pool, first));
}

std::vector<std::string> OrderSheet::writeFiles(const std::string& path, const std::vector<std::string>& files)
{
    std::vector<AtomicFile::File> plates;
    for (std::size_t plate = 1; plate <= files.size(); ++plate)
        plates.push_back({platePath(path, plate), files[plate - 1]});
    std::size_t failed = 0;
    const AtomicFile::Result result = AtomicFile::writeSet(plates, failed);
    if (!result.ok())
        throw SYSException(("OrderSheet::write(): " + writeFailure(result, plates[failed].path)).c_str());
    removePlatesFrom(path, files.size() + 1);
    std::vector<std::string> paths;
    for (const AtomicFile::File& plate : plates)
        paths.push_back(plate.path);
    return paths;
}

// An older, larger order leaves the plates beyond the new ones, which would pass for part of it.
void OrderSheet::removePlatesFrom(const std::string& path, std::size_t plate)
{
    for (;; ++plate) {
        const std::string name = platePath(path, plate);
        if (::unlink(name.c_str()) != 0) {
            if (errno == ENOENT)
                return;
            throw SYSException(
                ("OrderSheet::write(): Couldn't remove file: " + name + ": " + std::strerror(errno)).c_str());
        }
    }
}

std::size_t OrderSheet::wellsPerPlate(Layout layout)
{
    // Tubes would also give 96, but format returns before it asks.
    return layout == Layout::Plate384 ? 384 : 96;
}

std::string OrderSheet::wellPosition(Layout layout, std::size_t index)
{
    const std::size_t columns = layout == Layout::Plate384 ? 24 : 12;
    // On 96 wells index 13 is row 13 / 12 = 1 and column 13 % 12 + 1 = 2, so "B2". The index must
    // be below wellsPerPlate, or the row runs past the last letter.
    return static_cast<char>('A' + index / columns) + std::to_string(index % columns + 1);
}

std::string OrderSheet::platePath(const std::string& path, std::size_t plate)
{
    if (plate == 1)
        return path;
    const std::filesystem::path file(path);
    std::filesystem::path numbered = file;
    // Only the file name is replaced, so the directory stays: "out/order.csv" becomes
    // "out/order_2.csv" for plate 2.
    numbered.replace_filename(file.stem().string() + "_" + std::to_string(plate) + file.extension().string());
    return numbered.string();
}

std::optional<OrderSheet::Layout> OrderSheet::parse(std::string_view word)
{
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), toLowerAscii);
    if (lower == "tubes")
        return Layout::Tubes;
    if (lower == "plate96")
        return Layout::Plate96;
    if (lower == "plate384")
        return Layout::Plate384;
    return std::nullopt;
}

void OrderSheet::checkLetters(const SYSDNA& sequence, SizeType number) const
{
    const std::string text = sequence.text();
    const std::string prefix = "OrderSheet::format(): " + name(number);
    if (text.empty())
        throw SYSException((prefix + " is empty; an order needs at least one base!").c_str());
    // The index counts from 0, while the message counts from 1: a bad letter at index 4 is
    // reported at position 5.
    const std::size_t bad = BaseLetters::firstNonBase(text);
    if (bad != std::string::npos)
        throw SYSException((prefix + " holds " + BaseLetters::shown(text[bad]) + " at position " +
                            std::to_string(bad + 1) + "; an order takes only A, C, G and T!")
                               .c_str());
}

std::string OrderSheet::name(SizeType number) const
{
    return m_options.namePrefix + std::to_string(number);
}
