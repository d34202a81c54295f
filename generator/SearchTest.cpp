#include "generator/SearchTest.h"

#include "generator/Candidate.h"

void SearchTest::begin(SizeType n, SizeType i)
{
    if (m_candidate.length() != n)
        m_candidate.Resize(n, SYSDNAChar('a'));
    std::apply([&](auto&... check) { (check.begin(n, i), ...); }, m_checks);
}

bool SearchTest::admits(const std::uint8_t* codes)
{
    const Candidate candidate(codes, m_candidate);
    const bool admitted = std::apply([&](auto&... check) { return (check.admits(candidate) && ...); }, m_checks);
    if (admitted)
        candidate.sequence();
    return admitted;
}
