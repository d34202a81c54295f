#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// What a pool file holds that its writer does not write, by line: letters that are not bases, and
// rows that do not stand one to a line (two rows joined, a field too many, a row broken over two
// lines). Strict reading refuses the file at the first, naming the file, the line and the flaw;
// the format's own reading reads on, field by field as it always has, and gathers the lines into
// one warning for the user.
class PoolFileFlaws {
public:
    PoolFileFlaws(const QString& path, bool strict) : m_strPath(path.toStdString()), m_bStrict(strict) {}

    bool strict() const { return m_bStrict; }
    const std::string& path() const { return m_strPath; }
    // "path:line", to begin a refusal with.
    std::string at(std::size_t line) const;
    // "path:line: sequence No. index", naming a row.
    std::string rowAt(std::size_t line, std::size_t index) const;

    // The row of sequence index goes on after its last field, or its line ends before that field.
    // Strict reading throws std::runtime_error.
    void textAfterRow(std::size_t line, std::size_t index);
    void rowAcrossLines(std::size_t line, std::size_t index);
    void textAfterHeader(std::size_t line);
    // Only the format's own reading drops letters; strict reading checks them under its rule.
    void lettersDropped(std::size_t line);

    // The flaws gathered, one sentence each; empty when there were none.
    QString warning() const;

private:
    // The first few lines of a kind of flaw, and how many there were.
    struct Lines {
        std::vector<std::size_t> first;
        std::size_t count = 0;
        std::size_t last = 0; // lines count from 1

        void add(std::size_t line);
        QString text() const;
    };

    void rowOffItsLine(std::size_t line, const std::string& refusal);

    std::string m_strPath;
    bool m_bStrict;
    Lines m_lettersDropped;
    Lines m_rowsOffTheirLines;
};
