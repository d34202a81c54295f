#include "sequence/IupacMotif.h"

#include "sequence/SYSDNACharEx.h"

#include <stdexcept>

IupacMotif::IupacMotif(std::string_view motif) : m_strText(motif)
{
    if (motif.empty())
        throw std::invalid_argument("an empty motif");
    for (std::size_t i = 0; i < motif.size(); ++i) {
        const unsigned bases = SYSDNACharEx::basesOf(motif[i]);
        if (bases == 0)
            throw std::invalid_argument("'" + std::string(1, motif[i]) + "' at " + std::to_string(i + 1) + " of " +
                                        std::string(motif) + " is no IUPAC code");
        m_vecBases.push_back(static_cast<unsigned char>(bases));
    }
    for (const char base : {'a', 'c', 'g', 't', 'A', 'C', 'G', 'T'})
        m_arrLetterBase[static_cast<unsigned char>(base)] = static_cast<unsigned char>(SYSDNACharEx::basesOf(base));
}

bool IupacMotif::occursIn(std::string_view letters) const
{
    const std::size_t length = m_vecBases.size();
    for (std::size_t start = 0; start + length <= letters.size(); ++start) {
        std::size_t i = 0;
        while (i < length && (m_arrLetterBase[static_cast<unsigned char>(letters[start + i])] & m_vecBases[i]) != 0)
            ++i;
        if (i == length)
            return true;
    }
    return false;
}
