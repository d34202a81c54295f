#include "sequence/SequenceLetters.h"

#include "sequence/AsciiCase.h"
#include "sequence/SYSDNACharEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

// The letter check one character at a time, as it was first written: the oracle of the check that
// takes a leading run of bases whole. The refused character and its position, or the letters.
struct Checked {
    std::string letters;
    std::optional<std::pair<char, std::size_t>> refused;
};

Checked plainCheck(std::string_view text, const LetterRule& rule)
{
    Checked out;
    std::size_t position = 0;
    for (char c : text) {
        if (isSpaceAscii(c))
            continue;
        ++position;
        if (rule.rna && (c == 'u' || c == 'U'))
            c = c == 'u' ? 't' : 'T';
        const bool base = std::string_view("acgtACGT").find(c) != std::string_view::npos;
        if (base || (rule.ambiguity && SYSDNACharEx::classMeta().isValidLetter(c)))
            out.letters += c;
        else if (!rule.dropInvalid) {
            out.refused = std::pair{c, position};
            return out;
        }
    }
    return out;
}

TEST(SequenceLettersTest, CheckMatchesTheCheckOfEachCharacterOnRandomTexts)
{
    std::mt19937 rng(31);
    const std::string alphabet = std::string("acgtACGTuUnNrRyYxX- \t\r\n\v\f0123456789.>\x7f\xe9") + '\0';
    std::string letters = "left over from an earlier text";
    for (int round = 0; round < 20000; ++round) {
        const LetterRule rule{rng() % 2 == 0, rng() % 2 == 0, rng() % 2 == 0};
        std::string text(rng() % 80, 'a');
        // Long runs of bases with a stray character somewhere, or any characters.
        const bool stray = rng() % 2 == 0;
        for (char& c : text)
            c = stray ? "acgtACGT"[rng() % 8] : alphabet[rng() % alphabet.size()];
        if (stray && !text.empty())
            text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        const Checked expected = plainCheck(text, rule);
        try {
            SequenceLetters::checkedInto(letters, text, rule, [] { return std::string("random text"); });
            ASSERT_FALSE(expected.refused) << text;
            ASSERT_EQ(letters, expected.letters) << text;
            ASSERT_EQ(SequenceLetters::checked(text, rule, "random text"), expected.letters) << text;
        } catch (const InvalidLetter& error) {
            ASSERT_TRUE(expected.refused) << text;
            ASSERT_EQ(error.letter(), expected.refused->first) << text;
            ASSERT_EQ(error.position(), expected.refused->second) << text;
            ASSERT_EQ(std::string(error.what()).rfind("random text: ", 0), 0u) << error.what();
        }
    }
}

} // namespace
