#include "sequence/SYSDNACharEx.h"

#include "sequence/AsciiCase.h"

#include <bit>
#include <cmath>
#include <ostream>

namespace {

// The lower-case codes and the bases each stands for, as bit sets over a=1, c=2, g=4, t=8.
constexpr char kCodeLetters[] = "acgtrykmswbdhvn";
constexpr unsigned kCodeBases[] = {
    0b0001, 0b0010, 0b0100, 0b1000, // a c g t
    0b0101, 0b1010, 0b1100, 0b0011, // r = ag, y = ct, k = gt, m = ac
    0b0110, 0b1001,                 // s = cg, w = at
    0b1110, 0b1101, 0b1011, 0b0111, // b = cgt, d = agt, h = act, v = acg
    0b1111,                         // n
};

// |X and Y| / (|X| |Y|), entered with six decimals: 1/3, 1/6 and 2/9 become 0.333333, 0.166667
// and 0.222222; 1, 0.5, 0.25 and 0 are exact.
SYS_FLOAT matchProbability(unsigned x, unsigned y)
{
    // Each code has at least one base, so the divisor is never 0; b against d shares g and t,
    // giving 2 / (3 * 3), stored as 0.222222.
    const double exact = static_cast<double>(std::popcount(x & y)) / (std::popcount(x) * std::popcount(y));
    return static_cast<SYS_FLOAT>(std::round(exact * 1e6) / 1e6);
}

} // namespace

SYSDNACharExMeta::SYSDNACharExMeta(const std::type_info& type, const char* author, SYS_INT version)
    : SYSObjectMeta(type, author, version),
      m_strValidLetters("agctAGCTrynkmswbdhvRYNKMSWBDHV"),
      m_cInvalidNucleotide('x')
{
    // Index 0 is the code a, so bytes without a code need -1 to count as invalid.
    m_arrCodeIndex.fill(-1);
    for (int i = 0; i < kCodes; ++i) {
        const char letter = kCodeLetters[i];
        m_arrCodeIndex[static_cast<unsigned char>(letter)] = static_cast<signed char>(i);
        m_arrCodeIndex[static_cast<unsigned char>(letter - 'a' + 'A')] = static_cast<signed char>(i);
        for (int j = 0; j < kCodes; ++j)
            m_arrMatchProbability[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                matchProbability(kCodeBases[i], kCodeBases[j]);
    }
}

SYS_FLOAT SYSDNACharExMeta::MatchProbability(char first, char second) const
{
    const int row = m_arrCodeIndex[static_cast<unsigned char>(first)];
    const int column = m_arrCodeIndex[static_cast<unsigned char>(second)];
    if (row < 0 || column < 0)
        return 0.0F;
    return m_arrMatchProbability[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

SYSDNACharEx::SYSDNACharEx(char letter)
{
    *this = letter;
}

SYSDNACharEx& SYSDNACharEx::operator=(char letter)
{
    const SYSDNACharExMeta& meta = classMeta();
    m_cLetter = (letter == '\0' || meta.isValidLetter(letter)) ? letter : meta.InvalidNucleotide();
    return *this;
}

SYSDNACharEx& SYSDNACharEx::operator=(const SYSDNAChar& nucleotide)
{
    m_cLetter = nucleotide.letter();
    return *this;
}

bool SYSDNACharEx::isValid() const
{
    return classMeta().isValidLetter(m_cLetter);
}

SYS_FLOAT SYSDNACharEx::MatchProbability(const SYSDNACharEx& other) const
{
    return classMeta().MatchProbability(m_cLetter, other.m_cLetter);
}

bool SYSDNACharEx::Matches(const SYSDNACharEx& other) const
{
    return equalLetters(m_cLetter, other.m_cLetter);
}

bool SYSDNACharEx::IsIdentical(const SYSDNAChar& other) const
{
    return IsIdentical(other.letter());
}

bool SYSDNACharEx::IsIdentical(char other) const
{
    return toLowerAscii(m_cLetter) == toLowerAscii(other);
}

bool SYSDNACharEx::operator==(const SYSDNACharEx& rhs) const
{
    return SYSObject::operator==(rhs) && Matches(rhs);
}

bool SYSDNACharEx::operator==(char rhs) const
{
    return Matches(SYSDNACharEx(rhs));
}

void SYSDNACharEx::printFields(std::ostream& stream, SYS_INT) const
{
    stream << m_cLetter;
}

unsigned SYSDNACharEx::basesOf(char letter)
{
    const char lower = toLowerAscii(letter);
    for (int i = 0; kCodeLetters[i] != '\0'; ++i)
        if (kCodeLetters[i] == lower)
            return kCodeBases[i];
    return 0;
}
