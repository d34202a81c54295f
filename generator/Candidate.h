#pragma once

#include "sequence/BaseCode.h"
#include "sequence/SYSDNA.h"

#include <cstdint>

// A complete candidate of a search that builds sequences as codes (0 a, 1 c, 2 g, 3 t). Its
// letters are written into the given sequence, whose length is the candidate's, only when a test
// first asks for them: the cheaper tests read the codes alone.
class Candidate {
public:
    Candidate(const std::uint8_t* codes, SYSDNA& letters) : m_pCodes(codes), m_letters(letters) {}

    const std::uint8_t* codes() const { return m_pCodes; }
    SizeType length() const { return m_letters.length(); }

    const SYSDNA& sequence() const
    {
        if (!m_bWritten) {
            char* const letters = m_letters.letterData();
            for (SizeType i = 0; i < length(); ++i)
                letters[i] = BaseCode::letter(m_pCodes[i]);
            m_bWritten = true;
        }
        return m_letters;
    }

private:
    const std::uint8_t* m_pCodes;
    SYSDNA& m_letters;
    mutable bool m_bWritten = false;
};
