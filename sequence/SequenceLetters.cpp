#include "sequence/SequenceLetters.h"

#include "sequence/AsciiCase.h"
#include "sequence/SYSDNACharEx.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

std::string shown(char letter)
{
    // std::isprint needs a value in the unsigned char range, and so do the hex digit indexes
    // below; byte 0xe9 gives e and 9.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isprint(byte))
        return std::string("'") + letter + "'";
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

constexpr bool isBase(char c)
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

constexpr auto kBases = [] {
    std::array<bool, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = isBase(static_cast<char>(byte));
    return table;
}();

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
    checkedInto(letters, text, rule, [&where] { return where; });
    return letters;
}

void SequenceLetters::checkedInto(std::string& letters, std::string_view text, const LetterRule& rule,
                                  const std::function<std::string()>& where)
{
    // A run of bases, the usual text, is taken whole.
    const std::size_t bases = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return !kBases[static_cast<unsigned char>(c)]; }) -
        text.begin());
    letters.assign(text.substr(0, bases));
    std::size_t position = bases;
    for (char c : text.substr(bases)) {
        if (isSpaceAscii(c))
            continue;
        ++position;
        if (rule.rna && (c == 'u' || c == 'U'))
            c = c == 'u' ? 't' : 'T';
        if (isBase(c) || (rule.ambiguity && SYSDNACharEx::classMeta().isValidLetter(c)))
            letters += c;
        else if (!rule.dropInvalid)
            throw InvalidLetter(where(), c, position);
    }
}
