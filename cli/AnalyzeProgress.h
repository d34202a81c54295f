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
    AnalyzeProgress(const AnalyzeProgress&) = delete;
    AnalyzeProgress& operator=(const AnalyzeProgress&) = delete;
    ~AnalyzeProgress();

    // After the next sequence.
    void advance();

    // Whether progress may be shown: standard error is a terminal. Input that is analysed as it is
    // read has no count to show progress against, so there it is read whole.
    static bool onTerminal();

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
};
