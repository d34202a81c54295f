#pragma once

#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <iosfwd>
#include <string>
#include <vector>

// The analysis table of sequences, written row by row as the sequences come: the columns
// "No.", "Length", "GC", "Tm", "Sequence", "Hairpin", "Palindrome", "MSD", "RCRepeat" and, with
// all methods, the Tm of every method. GC and Tm have six decimals. TSV and CSV write a header
// line; JSON an array of objects with the column names as keys, where a Tm that is not finite
// (a salt concentration of 0, say) is null; TSV and CSV write it as printf does ("inf", "nan").
// Names are written as they are: a name holding the separator or a quote is the caller's to avoid.
class AnalysisTable {
public:
    enum class Format { Tsv, Csv, Json };

    // With names, the first column is "Name" and holds the name that add is given.
    AnalysisTable(std::ostream& out, Format format, const TmConditions& conditions, bool allMethods,
                  bool names = false);

    void add(const SYSDNA& sequence, const std::string& name = {});
    // A row whose analysis is already made (under the table's conditions).
    void add(const SYSDNA& sequence, const SequenceAnalysis& analysis, const std::string& name = {});
    // Ends the table; JSON needs its closing bracket.
    void finish();

private:
    struct Cell {
        std::string text;
        bool quoted;
    };

    std::vector<std::string> columnNames() const;
    std::vector<Cell> cellsOf(const SYSDNA& sequence, const SequenceAnalysis& analysis, const std::string& name) const;
    Cell temperature(SYS_DOUBLE tm) const;
    void writeDelimited(const std::vector<std::string>& fields);
    void writeJsonObject(const std::vector<Cell>& cells);

    std::ostream& m_out;
    Format m_format;
    TmConditions m_conditions;
    bool m_bAllMethods;
    bool m_bNames;
    SizeType m_nRows = 0;
};
