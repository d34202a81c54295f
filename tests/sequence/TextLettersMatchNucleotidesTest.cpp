#include "framework/SYSString.h"
#include "sequence/LetterSet.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Text to letters one character at a time through the nucleotide's validating conversion: a
// character is kept when the nucleotide it gives is valid.
template <class C>
std::string lettersByNucleotide(const std::string& text)
{
    std::string letters;
    for (const char character : text) {
        const C nucleotide(character);
        if (nucleotide.isValid())
            letters += nucleotide.letter();
    }
    return letters;
}

// Bytes of every kind: NUL, both cases of the plain and IUPAC letters, the marker, white space,
// digits and punctuation, high bytes. Most texts are mostly letters, so that long all-letter
// blocks and single stray bytes in them both occur.
std::string randomText(std::mt19937& rng)
{
    static const std::string kLetters = "acgtACGTrynkmswbdhvuRYNKMSWBDHVU";
    static const std::string kOthers = std::string("xX \t\n\r\v\f019-.*>;eEzZ\x7F\x80\xA0\xC3\xFF", 25) + '\0';
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, rng() % 4 == 0 ? 2000 : 80)(rng);
    const unsigned strayPercent = std::uniform_int_distribution<unsigned>(0, 3)(rng) * 10;
    std::string text(length, 'a');
    for (char& character : text) {
        const unsigned roll = rng() % 100;
        if (roll < strayPercent / 2)
            character = static_cast<char>(rng() % 256);
        else if (roll < strayPercent)
            character = kOthers[rng() % kOthers.size()];
        else
            character = kLetters[rng() % (rng() % 2 == 0 ? 8 : kLetters.size())];
    }
    if (length > 0 && rng() % 3 == 0)
        text[rng() % length] = static_cast<char>(rng() % 256);
    return text;
}

TEST(TextLettersMatchNucleotides, EveryByteAlone)
{
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(SYSDNA(text.c_str()).text(), lettersByNucleotide<SYSDNAChar>(text)) << byte;
        EXPECT_EQ(SYSDNAEx(text.c_str()).text(), lettersByNucleotide<SYSDNACharEx>(text)) << byte;
    }
    const std::string nul(1, '\0');
    EXPECT_EQ(SYSDNA(SYSString(nul)).text(), "");
    EXPECT_EQ(SYSDNAEx(SYSString(nul)).text(), "");
}

TEST(TextLettersMatchNucleotides, RandomBytes)
{
    std::mt19937 rng(12);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = randomText(rng);
        const SYSString whole(text);
        ASSERT_EQ(SYSDNA(whole).text(), lettersByNucleotide<SYSDNAChar>(text)) << round;
        ASSERT_EQ(SYSDNAEx(whole).text(), lettersByNucleotide<SYSDNACharEx>(text)) << round;
        // As a C string the text ends at its first NUL.
        const std::string upToNul = text.substr(0, text.find('\0'));
        ASSERT_EQ(SYSDNA(text.c_str()).text(), lettersByNucleotide<SYSDNAChar>(upToNul)) << round;
        ASSERT_EQ(SYSDNAEx(text.c_str()).text(), lettersByNucleotide<SYSDNACharEx>(upToNul)) << round;
    }
}

// Each lookup the processor offers filters as the nucleotide does, into a separate buffer and in
// place; a rule whose table rows are of more than 8 kinds is looked up byte by byte.
TEST(TextLettersMatchNucleotides, EveryLookupFiltersAsTheNucleotide)
{
    const auto valid = [](char letter) { return SYSDNACharEx::classMeta().isValidLetter(letter); };
    std::mt19937 rng(13);
    for (const LetterSet::Lookup widest :
         {LetterSet::Lookup::ByTable, LetterSet::Lookup::By16Nibbles, LetterSet::Lookup::By32Nibbles}) {
        const LetterSet letters(valid, widest);
        EXPECT_LE(letters.lookup(), widest);
        for (int round = 0; round < 1000; ++round) {
            std::string text = randomText(rng);
            const std::string expected = lettersByNucleotide<SYSDNACharEx>(text);
            std::string copy(text.size(), '\0');
            copy.resize(static_cast<std::size_t>(letters.copyAccepted(text, copy.data()) - copy.data()));
            ASSERT_EQ(copy, expected) << round;
            text.resize(static_cast<std::size_t>(letters.copyAccepted(text, text.data()) - text.data()));
            ASSERT_EQ(text, expected) << round;
        }
    }
    // Row h accepts only the low nibble h: 16 kinds.
    const LetterSet diagonal([](char byte) { return static_cast<unsigned char>(byte) % 17 == 0; });
    EXPECT_EQ(diagonal.lookup(), LetterSet::Lookup::ByTable);
}

} // namespace
