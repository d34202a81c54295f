#include "pool/AnalysisTable.h"

#include "pool/CsvText.h"
#include "pool/NumberText.h"
#include "sequence/AnalysisBatches.h"
#include "sequence/TmMethodName.h"

#include <cmath>
#include <ostream>

namespace {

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
    : m_out(out),
      m_format(format),
      m_conditions(conditions),
      m_bAllMethods(allMethods),
      m_bNames(names),
      m_vecColumnNames(columnNames())
{
    std::string text;
    if (m_format == Format::Json)
        text = "[";
    else
        appendDelimited(text, m_vecColumnNames);
    m_out << text;
}

void AnalysisTable::add(const SYSDNA& sequence, const std::string& name)
{
    add(sequence, SequenceAnalysis::of(sequence, m_conditions), name);
}

void AnalysisTable::add(const SYSDNA& sequence, const SequenceAnalysis& analysis, const std::string& name)
{
    std::string text;
    appendRow(text, m_nRows, sequence, analysis, name);
    m_out << text;
    ++m_nRows;
}

void AnalysisTable::addAll(const SYSVector<SYSDNA>& pool, SizeType first,
                           const std::function<std::string(SizeType)>& name,
                           const std::function<void(SizeType count)>& written)
{
    const SizeType rows = m_nRows;
    AnalysisBatches::forEachText(
        pool, first, m_conditions,
        [&](std::string& text, SizeType i, const SequenceAnalysis& analysis) {
            appendRow(text, rows + (i - first), pool[i], analysis, m_bNames ? name(i) : std::string());
        },
        [&](SizeType begin, SizeType end, const std::string& text) {
            m_out << text;
            m_nRows += end - begin;
            if (written)
                written(end - begin);
        });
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

std::vector<AnalysisTable::Cell> AnalysisTable::cellsOf(SizeType row, const SYSDNA& sequence,
                                                        const SequenceAnalysis& analysis, const std::string& name) const
{
    std::vector<Cell> cells{
        m_bNames ? Cell{name, true} : Cell{std::to_string(row), false},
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
    if (m_format == Format::Json && !std::isfinite(tm))
        return {"null", false};
    return {NumberText::fixed(tm), false};
}

void AnalysisTable::appendRow(std::string& text, SizeType row, const SYSDNA& sequence, const SequenceAnalysis& analysis,
                              const std::string& name) const
{
    const std::vector<Cell> cells = cellsOf(row, sequence, analysis, name);
    if (m_format == Format::Json) {
        appendJsonObject(text, row, cells);
    } else {
        std::vector<std::string> fields;
        for (const Cell& cell : cells)
            fields.push_back(cell.text);
        appendDelimited(text, fields);
    }
}

void AnalysisTable::appendDelimited(std::string& text, const std::vector<std::string>& fields) const
{
    const bool csv = m_format == Format::Csv;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += csv ? ',' : '\t';
        if (csv)
            CsvText::appendField(text, fields[i]);
        else
            text += fields[i];
    }
    text += '\n';
}

void AnalysisTable::appendJsonObject(std::string& text, SizeType row, const std::vector<Cell>& cells) const
{
    text += row > 0 ? ",\n  {" : "\n  {";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += '"' + m_vecColumnNames[i] + "\": ";
        if (cells[i].quoted)
            text += '"' + jsonEscaped(cells[i].text) + '"';
        else
            text += cells[i].text;
    }
    text += '}';
}
