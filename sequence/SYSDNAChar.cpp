#include "sequence/SYSDNAChar.h"

#include "sequence/BaseCode.h"

#include <ostream>

namespace {

// Nearest-neighbour stacking parameters, as magnitudes: the enthalpy and entropy of duplex
// formation are their negatives. Units: enthalpy kcal/mol, entropy cal/(mol K). Each row is
// the 5' base of the pair, each column the base that follows it (a c g t).

// Breslauer KJ, Frank R, Bloecker H, Marky LA (1986). Predicting DNA duplex stability from the
// base sequence. Proc Natl Acad Sci USA 83:3746-3750.
constexpr SYSDNACharMeta::NNParameterSet kBreslauer{
    .enthalpy = {{
        {9.1, 6.5, 7.8, 8.6},   // aa ac ag at
        {5.8, 11.0, 11.9, 7.8}, // ca cc cg ct
        {5.6, 11.1, 11.0, 6.5}, // ga gc gg gt
        {6.0, 5.6, 5.8, 9.1},   // ta tc tg tt
    }},
    .entropy = {{
        {24.0, 17.3, 20.8, 23.9}, // aa ac ag at
        {12.9, 26.6, 27.8, 20.8}, // ca cc cg ct
        {13.5, 26.7, 26.6, 17.3}, // ga gc gg gt
        {16.9, 13.5, 12.9, 24.0}, // ta tc tg tt
    }},
};

// Sugimoto N, Nakano S, Yoneyama M, Honda K (1996). Improved thermodynamic parameters and helix
// initiation factor to predict stability of DNA duplexes. Nucleic Acids Res 24:4501-4505 (DNA/DNA).
constexpr SYSDNACharMeta::NNParameterSet kSugimoto{
    .enthalpy = {{
        {8.0, 9.4, 6.6, 5.6},   // aa ac ag at
        {8.2, 10.9, 11.8, 6.6}, // ca cc cg ct
        {8.8, 10.5, 10.9, 9.4}, // ga gc gg gt
        {6.6, 8.8, 8.2, 8.0},   // ta tc tg tt
    }},
    .entropy = {{
        {21.9, 25.5, 16.4, 15.2}, // aa ac ag at
        {21.0, 28.4, 29.0, 16.4}, // ca cc cg ct
        {23.5, 26.4, 28.4, 25.5}, // ga gc gg gt
        {18.4, 23.5, 21.0, 21.9}, // ta tc tg tt
    }},
};

// SantaLucia J Jr, Allawi HT, Seneviratne PA (1996). Improved nearest-neighbor parameters for
// predicting DNA duplex stability. Biochemistry 35:3555-3562.
constexpr SYSDNACharMeta::NNParameterSet kSantaLucia{
    .enthalpy = {{
        {8.4, 8.6, 6.1, 6.5},  // aa ac ag at
        {7.4, 6.7, 10.1, 6.1}, // ca cc cg ct
        {7.7, 11.1, 6.7, 8.6}, // ga gc gg gt
        {6.3, 7.7, 7.4, 8.4},  // ta tc tg tt
    }},
    .entropy = {{
        {23.6, 23.0, 16.1, 18.8}, // aa ac ag at
        {19.3, 15.6, 25.5, 16.1}, // ca cc cg ct
        {20.3, 28.4, 15.6, 23.0}, // ga gc gg gt
        {18.5, 20.3, 19.3, 23.6}, // ta tc tg tt
    }},
};

// Row or column of a base in the parameter tables; -1 for anything but a c g t.
int tableIndex(char letter)
{
    const unsigned code = BaseCode::of(letter);
    return code == BaseCode::kNone ? -1 : static_cast<int>(code);
}

} // namespace

SYSDNACharMeta::SYSDNACharMeta(const std::type_info& type, const char* author, SYS_INT version)
    : SYSObjectMeta(type, author, version),
      m_strValidLetters("acgtACGT"),
      m_cInvalidNucleotide('x'),
      m_arrNNSets{kBreslauer, kSugimoto, kSantaLucia}
{
    constexpr const char* from = "acgtACGT";
    constexpr const char* to = "tgcaTGCA";
    for (int i = 0; from[i]; ++i)
        m_arrComplement[static_cast<unsigned char>(from[i])] = to[i];
    for (const char letter : m_strValidLetters)
        m_arrValid[static_cast<unsigned char>(letter)] = true;
}

const SYSDNACharMeta::NNParameterSet* SYSDNACharMeta::parameterSet(TmMethod set) const
{
    switch (set) {
    case NNBreslauer:
        return &m_arrNNSets[0];
    case NNSugimoto:
        return &m_arrNNSets[1];
    case NNSantaLucia:
        return &m_arrNNSets[2];
    default:
        return nullptr;
    }
}

SYS_DOUBLE SYSDNACharMeta::enthalpy(char first, char second, TmMethod set) const
{
    const NNParameterSet* parameters = parameterSet(set);
    const int row = tableIndex(first);
    const int column = tableIndex(second);
    if (!parameters || row < 0 || column < 0)
        return 0.0;
    return parameters->enthalpy[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

SYS_DOUBLE SYSDNACharMeta::entropy(char first, char second, TmMethod set) const
{
    const NNParameterSet* parameters = parameterSet(set);
    const int row = tableIndex(first);
    const int column = tableIndex(second);
    if (!parameters || row < 0 || column < 0)
        return 0.0;
    return parameters->entropy[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

SYSDNAChar::SYSDNAChar(char letter)
{
    *this = letter;
}

SYSDNAChar& SYSDNAChar::operator=(char letter)
{
    const SYSDNACharMeta& meta = classMeta();
    m_cLetter = (letter == '\0' || meta.isValidLetter(letter)) ? letter : meta.InvalidNucleotide();
    return *this;
}

bool SYSDNAChar::isValid() const
{
    return classMeta().isValidLetter(m_cLetter);
}

SYSDNAChar SYSDNAChar::Complement() const
{
    return SYSDNAChar(classMeta().complementOf(m_cLetter));
}

SYS_DOUBLE SYSDNAChar::NNEnthalpy(const SYSDNAChar& next, TmMethod set) const
{
    return classMeta().enthalpy(m_cLetter, next.m_cLetter, set);
}

SYS_DOUBLE SYSDNAChar::NNEntropy(const SYSDNAChar& next, TmMethod set) const
{
    return classMeta().entropy(m_cLetter, next.m_cLetter, set);
}

bool SYSDNAChar::operator==(const SYSDNAChar& rhs) const
{
    return SYSObject::operator==(rhs) && equalLetters(m_cLetter, rhs.m_cLetter);
}

bool SYSDNAChar::operator==(char rhs) const
{
    return equalLetters(m_cLetter, rhs);
}

void SYSDNAChar::printFields(std::ostream& stream, SYS_INT) const
{
    stream << m_cLetter;
}
