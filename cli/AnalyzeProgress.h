#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// How far the analysis of a set of sequences has come, on standard error when that is a terminal
// and the work is long. The structure scans take time nearly in proportion to a sequence's
// length, so the share done is counted in bases.
class AnalyzeProgress {
public:
    AnalyzeProgress(std::ostream& err, const std::vector<std::uint64_t>& lengths);
    // For sequences read as they are analysed, their number not known before: the count so far,
    // once the work is long.
    explicit AnalyzeProgress(std::ostream& err);
    AnalyzeProgress(const AnalyzeProgress&) = delete;
    AnalyzeProgress& operator=(const AnalyzeProgress&) = delete;
    ~AnalyzeProgress();

    // After the next sequence.
    void advance();
    // After the next sequence, of length bases, where their number is not known.
    void advance(std::uint64_t length);

    // What long sequences cost, for the help of the commands that analyse.
    static std::string costNote();

private:
    // The line as it stands; before the first sequence too, whose scans may take a minute alone.
    void draw();

    std::ostream& m_err;
    std::vector<std::uint64_t> m_vecLengths;
    double m_dTotal = 0;
    double m_dDone = 0;
    std::size_t m_nNext = 0;
    int m_nDrawnPercent = -1;
    bool m_bShown = false;
    bool m_bOpenEnded = false;
};
