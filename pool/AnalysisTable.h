#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The analysis table of sequences, written row by row as the sequences come: the columns
// "No.", "Length", "GC", "Tm", "Sequence", "Hairpin", "Palindrome", "MSD", "RCRepeat" and, with
// all methods, the Tm of every method. GC and Tm have six decimals. TSV and CSV write a header
// line; JSON an array of objects with the column names as keys, where a Tm that is not finite
// (a salt concentration of 0, say) is null; TSV and CSV write it as printf does ("inf", "nan").
// CSV quotes a name that holds a comma, a quote or a line end (CsvText); TSV writes names as
// they are.
class AnalysisTable {
public:
    enum class Format { Tsv, Csv, Json };

    // With names, the first column is "Name" and holds the name that add is given.
    AnalysisTable(std::ostream& out, Format format, const TmConditions& conditions, bool allMethods,
                  bool names = false);

    void add(const SYSDNA& sequence, const std::string& name = {});
    // A row whose analysis is already made (under the table's conditions).
    void add(const SYSDNA& sequence, const SequenceAnalysis& analysis, const std::string& name = {});
    // The rows of pool[first] ... pool[size - 1], analysed and made into text on all cores and
    // written in order, as add would write them one by one. With names, name(i) is pool[i]'s;
    // written(count) follows each batch of count rows written.
    void addAll(const SYSVector<SYSDNA>& pool, SizeType first, const std::function<std::string(SizeType)>& name,
                const std::function<void(SizeType count)>& written);
    // Ends the table; JSON needs its closing bracket.
    void finish();

private:
    struct Cell {
        std::string text;
        bool quoted;
    };

    std::vector<std::string> columnNames() const;
    std::vector<Cell> cellsOf(SizeType row, const SYSDNA& sequence, const SequenceAnalysis& analysis,
                              const std::string& name) const;
    Cell temperature(SYS_DOUBLE tm) const;
    // Appends the text of the row-th row (from 0); safe on several threads at once.
    void appendRow(std::string& text, SizeType row, const SYSDNA& sequence, const SequenceAnalysis& analysis,
                   const std::string& name) const;
    void appendDelimited(std::string& text, const std::vector<std::string>& fields) const;
    void appendJsonObject(std::string& text, SizeType row, const std::vector<Cell>& cells) const;

    std::ostream& m_out;
    Format m_format;
    TmConditions m_conditions;
    bool m_bAllMethods;
    bool m_bNames;
    std::vector<std::string> m_vecColumnNames;
    SizeType m_nRows = 0;
};
