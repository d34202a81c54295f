#include "sequence/SequenceLetters.h"

#include "sequence/AsciiCase.h"
#include "sequence/SYSDNACharEx.h"

#include <cctype>

namespace {

std::string shown(char letter)
{
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isprint(byte))
        return std::string("'") + letter + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

bool isBase(char c)
{
    switch (c) {
    case 'a':
    case 'c':
    case 'g':
    case 't':
    case 'A':
    case 'C':
    case 'G':
    case 'T':
        return true;
    default:
        return false;
    }
}

} // namespace

InvalidLetter::InvalidLetter(const std::string& where, char letter, std::size_t position)
    : std::runtime_error(where + ": " + shown(letter) + " at position " + std::to_string(position) +
                         " is not one of a, c, g and t"),
      m_cLetter(letter),
      m_nPosition(position)
{
}

std::string SequenceLetters::checked(std::string_view text, const LetterRule& rule, const std::string& where)
{
    std::string letters;
    letters.reserve(text.size());
    std::size_t position = 0;
    for (char c : text) {
        if (isSpaceAscii(c))
            continue;
        ++position;
        if (rule.rna && (c == 'u' || c == 'U'))
            c = c == 'u' ? 't' : 'T';
        if (isBase(c) || (rule.ambiguity && SYSDNACharEx::Meta().IsValidLetter(c)))
            letters += c;
        else if (!rule.dropInvalid)
            throw InvalidLetter(where, c, position);
    }
    return letters;
}
