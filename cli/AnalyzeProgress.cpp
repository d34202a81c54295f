#include "cli/AnalyzeProgress.h"

#include <unistd.h>

#include <ostream>

namespace {

// Bases of about a second's work: one sequence of 1 Mb.
constexpr double kLongWork = 1e6;

double cost(std::uint64_t length)
{
    return static_cast<double>(length);
}

} // namespace

AnalyzeProgress::AnalyzeProgress(std::ostream& err, const std::vector<std::uint64_t>& lengths)
    : m_err(err), m_vecLengths(lengths)
{
    for (std::uint64_t length : lengths)
        m_dTotal += cost(length);
    m_bShown = m_dTotal >= kLongWork && onTerminal();
    draw();
}

AnalyzeProgress::~AnalyzeProgress()
{
    if (m_bShown)
        m_err << "\r\033[K" << std::flush;
}

void AnalyzeProgress::advance()
{
    if (m_nNext < m_vecLengths.size())
        m_dDone += cost(m_vecLengths[m_nNext++]);
    draw();
}

void AnalyzeProgress::draw()
{
    // Lengths of 300,000 and 900,000 give 25 after the first sequence. The drawn percentage starts
    // at -1, so 0 is drawn too.
    const int percent = m_bShown ? static_cast<int>(100 * m_dDone / m_dTotal) : 0;
    // A million short sequences would otherwise redraw the line a million times.
    if (!m_bShown || percent == m_nDrawnPercent)
        return;
    m_nDrawnPercent = percent;
    m_err << "\ranalysed " << m_nNext << " of " << m_vecLengths.size() << " sequences (" << percent
          << "% of the work)\033[K" << std::flush;
}

bool AnalyzeProgress::onTerminal()
{
    return ::isatty(STDERR_FILENO);
}

std::string AnalyzeProgress::costNote()
{
    return "The structure scans take time nearly in proportion to a sequence's length: about 2 s for 1 Mb, "
           "in memory that grows with the length only (about 90 bytes a base). On a "
           "terminal, long work shows its progress.";
}
