#include "pool/ParameterFile.h"

#include "pool/FormattedReader.h"
#include "pool/NumberText.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

namespace {

// A field of the file: an integer stored as 32 bits ("%Ld"), a real ("%Lf") or a flag ("%d").
struct Flag {
    SYS_INT* value;
};
using Target = std::variant<SYS_UINT*, SYS_INT*, SYS_DOUBLE*, Flag>;

struct Line {
    std::string_view key;
    Target target;
};

template <class Options>
auto linesOf(Options& o)
{
    return std::array<Line, 16>{{
        {"NumberOfSequences", &o.m_nNumberOfSequences},
        {"SequenceLength", &o.m_nSequenceLength},
        {"BaseLength", &o.m_nBaseLength},
        {"GCMin", &o.m_dGCMin},
        {"GCMax", &o.m_dGCMax},
        {"TmMin", &o.m_dTmMin},
        {"TmMax", &o.m_dTmMax},
        {"NoGGG", Flag{&o.m_bNoGGG}},
        {"NoFraying", Flag{&o.m_bNoFraying}},
        {"NoAUG", Flag{&o.m_bNoAUG}},
        {"NoGUG", Flag{&o.m_bNoGUG}},
        {"NoUUG", Flag{&o.m_bNoUUG}},
        {"BaseGCMin", &o.m_dBaseGCMin},
        {"BaseGCMax", &o.m_dBaseGCMax},
        {"MaxHomology", &o.m_dMaxHomology},
        {"RandomSeed", &o.m_nRandomSeed},
    }};
}

constexpr std::size_t kKeyWidth = 20;

std::string valueText(const Target& target)
{
    struct {
        std::string operator()(SYS_UINT* v) const { return NumberText::integer(static_cast<SYS_INT>(*v)); }
        std::string operator()(SYS_INT* v) const { return NumberText::integer(*v); }
        std::string operator()(SYS_DOUBLE* v) const { return NumberText::fixed(*v); }
        std::string operator()(Flag f) const { return NumberText::integer(*f.value != 0 ? 1 : 0); }
    } print;
    return std::visit(print, target);
}

bool readValue(FormattedReader& reader, const Target& target)
{
    SYS_INT number = 0;
    if (const auto* real = std::get_if<SYS_DOUBLE*>(&target))
        return reader.readReal(**real);
    if (!reader.readInteger(number))
        return false;
    if (const auto* unsignedValue = std::get_if<SYS_UINT*>(&target))
        **unsignedValue = static_cast<SYS_UINT>(number);
    else if (const auto* signedValue = std::get_if<SYS_INT*>(&target))
        **signedValue = number;
    else
        *std::get<Flag>(target).value = number != 0 ? 1 : 0;
    return true;
}

} // namespace

void WriteParameters(std::ostream& out, const GenerationOptions& options)
{
    GenerationOptions copy = options;
    for (const Line& line : linesOf(copy)) {
        std::string key(line.key);
        key.resize(kKeyWidth, ' ');
        out << key << "= " << valueText(line.target) << "\r\n";
    }
}

int ReadParameters(std::istream& in, GenerationOptions& options)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FormattedReader reader(text);
    int read = 0;
    for (const Line& line : linesOf(options)) {
        if (!reader.match(line.key) || !reader.match(" = ") || !readValue(reader, line.target))
            break;
        reader.skipSpace();
        ++read;
    }
    return read;
}
