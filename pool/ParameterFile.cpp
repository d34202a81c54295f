#include "pool/ParameterFile.h"

#include "generator/ConstraintTable.h"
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
    // Wrapping the pointer gives flags a type of their own in the variant; a bare SYS_INT* could
    // not be told from a signed number.
    SYS_INT* value;
};
using Target = std::variant<unsigned int*, SYS_INT*, SYS_DOUBLE*, Flag>;

struct Line {
    std::string_view key;
    Target target;
};

// Lines 4 to 15, between the request's three lines and the seed: the bounds and bans.
constexpr std::array<const ConstraintField*, 12> kConstraintLines =
    ConstraintTable::inOrder({"gcMin", "gcMax", "tmMin", "tmMax", "noGGG", "noFraying", "noAUG", "noGUG", "noUUG",
                              "baseGCMin", "baseGCMax", "maxHomology"});
static_assert(ConstraintTable::eachOnce(kConstraintLines));

std::array<Line, 16> linesOf(GenerationGroup& g, GenerationConstraints& c, SYS_INT& seed)
{
    std::array<Line, 16> lines{
        {{"NumberOfSequences", &g.count}, {"SequenceLength", &g.length}, {"BaseLength", &g.baseLength}}};
    for (std::size_t i = 0; i < kConstraintLines.size(); ++i) {
        const ConstraintField& field = *kConstraintLines[i];
        lines[3 + i] = {field.key, field.isFlag() ? Target(Flag{field.flag(c)}) : Target(field.real(c))};
    }
    lines.back() = {"RandomSeed", &seed};
    return lines;
}

// Keys are padded to this width, so the values line up. The longest key has 17 characters; one of
// more than 20 would be cut.
constexpr std::size_t kKeyWidth = 20;

std::string valueText(const Target& target)
{
    struct {
        std::string operator()(unsigned int* v) const { return NumberText::integer(static_cast<SYS_INT>(*v)); }
        std::string operator()(SYS_INT* v) const { return NumberText::integer(*v); }
        std::string operator()(SYS_DOUBLE* v) const { return NumberText::fixed(*v); }
        std::string operator()(Flag f) const { return NumberText::integer(*f.value != 0 ? 1 : 0); }
    } print;
    return std::visit(print, target);
}

bool readValue(FormattedReader& reader, const Target& target)
{
    SYS_INT number = 0;
    // Reals leave first, since the other kinds all start from readInteger. The target is assigned
    // only after a successful read.
    if (const auto* real = std::get_if<SYS_DOUBLE*>(&target))
        return reader.readReal(**real);
    if (!reader.readInteger(number))
        return false;
    // A negative number wraps around here; CheckParameters is the one that turns it down.
    if (const auto* unsignedValue = std::get_if<unsigned int*>(&target))
        **unsignedValue = static_cast<unsigned int>(number);
    else if (const auto* signedValue = std::get_if<SYS_INT*>(&target))
        **signedValue = number;
    else
        *std::get<Flag>(target).value = number != 0 ? 1 : 0;
    return true;
}

std::string lineOf(std::string_view text, std::size_t position)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < position && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return std::to_string(line);
}

// The extra field whose key starts the rest of the text, or nullptr; reader passes the key.
const ConstraintField* extraKey(FormattedReader& reader, GenerationConstraints& constraints)
{
    FormattedReader next = reader;
    std::string_view word;
    if (!next.readWord(word))
        return nullptr;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.extra && field.key == word && field.real(constraints)) {
            reader = next;
            return &field;
        }
    return nullptr;
}

} // namespace

void WriteParameters(std::ostream& out, const GenerationRequest& request, const GenerationConstraints& constraints)
{
    GenerationGroup group = request.groups.empty() ? GenerationGroup{} : request.groups.front();
    GenerationConstraints values = constraints;
    SYS_INT seed = request.randomSeed;
    for (const Line& line : linesOf(group, values, seed)) {
        std::string key(line.key);
        key.resize(kKeyWidth, ' ');
        out << key << "= " << valueText(line.target) << "\r\n";
    }
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.extra && field.value(values) != field.defaultValue()) {
            std::string key(field.key);
            key.resize(kKeyWidth, ' ');
            out << key << "= " << valueText(field.real(values)) << "\r\n";
        }
}

int ReadParameters(std::istream& in, GenerationRequest& request, GenerationConstraints& constraints)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FormattedReader reader(text);
    request.groups.resize(1);
    const auto lines = linesOf(request.groups.front(), constraints, request.randomSeed);
    int read = 0;
    for (const Line& line : lines) {
        if (!reader.match(line.key) || !reader.match(" = ") || !readValue(reader, line.target))
            return read;
        reader.skipSpace();
        ++read;
    }
    for (const ConstraintField* field = extraKey(reader, constraints);
         field && reader.match(" = ") && reader.readReal(*field->real(constraints));
         field = extraKey(reader, constraints)) {
        reader.skipSpace();
        ++read;
    }
    return read;
}

namespace {

// The lines of extra bounds that may follow the seed.
void checkExtraLines(FormattedReader& reader, std::string_view text, const std::string& path, ParameterCheck& check)
{
    GenerationConstraints constraints;
    while (!reader.atEnd()) {
        const std::string where = path + ":" + lineOf(text, reader.position()) + ": ";
        const ConstraintField* field = extraKey(reader, constraints);
        if (!field || !reader.match(" = ")) {
            check.warnings.push_back(where + "expected the key of a bound = ...; this line and the ones after it "
                                             "are not read");
            return;
        }
        if (!reader.readReal(*field->real(constraints))) {
            check.refusal = where + "the value of " + std::string(field->key) + " is not a number";
            return;
        }
        reader.skipSpace();
    }
}

} // namespace

ParameterCheck checkParameters(std::string_view text, const std::string& path)
{
    ParameterCheck check;
    GenerationGroup group;
    GenerationConstraints constraints;
    SYS_INT seed = 0;
    FormattedReader reader(text);
    reader.skipSpace();
    for (const Line& line : linesOf(group, constraints, seed)) {
        const std::string where = path + ":" + lineOf(text, reader.position()) + ": ";
        if (reader.atEnd()) {
            check.warnings.push_back(where + "the file ends before " + std::string(line.key) +
                                     "; it and the settings after it keep their values");
            return check;
        }
        if (!reader.match(line.key) || !reader.match(" = ")) {
            check.warnings.push_back(where + "expected " + std::string(line.key) +
                                     " = ...; this line and the ones after it are not read");
            return check;
        }
        FormattedReader value = reader;
        SYS_INT number = 0;
        if (std::holds_alternative<unsigned int*>(line.target) && value.readInteger(number) && number < 0) {
            check.refusal = where + std::string(line.key) + " = " + std::to_string(number) + " is negative";
            return check;
        }
        if (!readValue(reader, line.target)) {
            check.refusal = where + "the value of " + std::string(line.key) + " is not " +
                            (std::holds_alternative<SYS_DOUBLE*>(line.target) ? "a number" : "a 32-bit integer");
            return check;
        }
        reader.skipSpace();
    }
    checkExtraLines(reader, text, path, check);
    return check;
}
