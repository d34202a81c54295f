#include "cli/AnalysisTable.h"

#include "pool/NumberText.h"
#include "sequence/TmMethodName.h"

#include <cmath>
#include <ostream>

namespace {

// columnNames and cellsOf both walk this array, so its order keeps the extra headings and their
// values paired.
constexpr TmMethod kAllMethods[] = {Wallace, GCPercent, NNBreslauer, NNSugimoto, NNSantaLucia};

// Sequences hold only letters; names may hold anything.
std::string jsonEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[(c >> 4) & 15];
            out += kHex[c & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

AnalysisTable::AnalysisTable(std::ostream& out, Format format, const TmConditions& conditions, bool allMethods,
                             bool names)
    : m_out(out), m_format(format), m_conditions(conditions), m_bAllMethods(allMethods), m_bNames(names)
{
    if (m_format == Format::Json)
        m_out << '[';
    else
        writeDelimited(columnNames());
}

void AnalysisTable::add(const SYSDNA& sequence, const std::string& name)
{
    add(sequence, SequenceAnalysis::of(sequence, m_conditions), name);
}

void AnalysisTable::add(const SYSDNA& sequence, const SequenceAnalysis& analysis, const std::string& name)
{
    const std::vector<Cell> cells = cellsOf(sequence, analysis, name);
    if (m_format == Format::Json) {
        writeJsonObject(cells);
    } else {
        std::vector<std::string> fields;
        for (const Cell& cell : cells)
            fields.push_back(cell.text);
        writeDelimited(fields);
    }
    ++m_nRows;
}

void AnalysisTable::finish()
{
    if (m_format == Format::Json)
        m_out << (m_nRows > 0 ? "\n]\n" : "]\n");
    m_out.flush();
}

std::vector<std::string> AnalysisTable::columnNames() const
{
    std::vector<std::string> names{
        m_bNames ? "Name" : "No.", "Length", "GC", "Tm", "Sequence", "Hairpin", "Palindrome", "MSD", "RCRepeat"};
    if (m_bAllMethods)
        for (TmMethod method : kAllMethods)
            names.push_back("Tm" + std::string(TmMethodName::of(method)));
    return names;
}

std::vector<AnalysisTable::Cell> AnalysisTable::cellsOf(const SYSDNA& sequence, const SequenceAnalysis& analysis,
                                                        const std::string& name) const
{
    std::vector<Cell> cells{
        m_bNames ? Cell{name, true} : Cell{std::to_string(m_nRows), false},
        {std::to_string(analysis.length), false},
        {NumberText::fixed(analysis.gcContent), false},
        temperature(analysis.tm),
        {sequence.text(), true},
        {std::to_string(analysis.hairpin), false},
        {std::to_string(analysis.palindrome), false},
        {std::to_string(analysis.dimer), false},
        {std::to_string(analysis.rcRepeat), false},
    };
    if (m_bAllMethods)
        for (TmMethod method : kAllMethods)
            cells.push_back(temperature(
                sequence.Tm(m_conditions.sampleConc, m_conditions.saltConc, m_conditions.formamideConc, method)));
    return cells;
}

AnalysisTable::Cell AnalysisTable::temperature(SYS_DOUBLE tm) const
{
    // JSON has no literal for infinity or NaN.
    if (m_format == Format::Json && !std::isfinite(tm))
        return {"null", false};
    return {NumberText::fixed(tm), false};
}

void AnalysisTable::writeDelimited(const std::vector<std::string>& fields)
{
    const char separator = m_format == Format::Csv ? ',' : '\t';
    for (std::size_t i = 0; i < fields.size(); ++i)
        m_out << (i > 0 ? std::string(1, separator) : std::string()) << fields[i];
    m_out << '\n';
}

void AnalysisTable::writeJsonObject(const std::vector<Cell>& cells)
{
    const std::vector<std::string> names = columnNames();
    m_out << (m_nRows > 0 ? ",\n  {" : "\n  {");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        m_out << (i > 0 ? ", " : "") << '"' << names[i] << "\": ";
        if (cells[i].quoted)
            m_out << '"' << jsonEscaped(cells[i].text) << '"';
        else
            m_out << cells[i].text;
    }
    m_out << '}';
}
