#include "sequence/IupacMotif.h"
#include "sequence/SYSDNACharEx.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

// The plain form: a position matches where SYSDNACharEx says the two codes share a base, and a
// sequence letter that is no base matches nothing.
bool plainOccurs(const std::string& motif, const std::string& letters)
{
    for (std::size_t start = 0; start + motif.size() <= letters.size(); ++start) {
        bool all = true;
        for (std::size_t i = 0; i < motif.size() && all; ++i) {
            const char letter = letters[start + i];
            all = std::string("acgtACGT").find(letter) != std::string::npos &&
                  SYSDNACharEx::equalLetters(motif[i], letter);
        }
        if (all)
            return true;
    }
    return false;
}

TEST(IupacMotifTest, FindsTheMotifAsWrittenWithItsCodes)
{
    struct Case {
        const char* motif;
        const char* letters;
        bool found;
    };
    const Case cases[] = {
        {"GAATTC", "aagaattcaa", true}, {"gaattc", "GAATTC", true},
        {"GCNGC", "ccgcagcc", true},    {"GCNGC", "gcgc", false},
        {"gaattc", "gaattg", false},    {"ryr", "gcc", false},
        {"ryr", "aca", true},           {"n", "", false},
        {"nn", "anx", false},           {"acgt", "acg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IupacMotif(c.motif).occursIn(c.letters), c.found) << c.motif << " in " << c.letters;
}

TEST(IupacMotifTest, AgreesWithTheCodesMatchOnRandomSequences)
{
    std::mt19937 random(5);
    const std::string codes = "acgtrykmswbdhvnACGTN";
    for (int trial = 0; trial < 20000; ++trial) {
        std::string motif, letters;
        for (std::size_t n = 1 + random() % 4; n > 0; --n)
            motif += codes[random() % codes.size()];
        for (std::size_t n = random() % 12; n > 0; --n)
            letters += "acgtACGTnx"[random() % 10];
        ASSERT_EQ(IupacMotif(motif).occursIn(letters), plainOccurs(motif, letters)) << motif << " in " << letters;
    }
}

TEST(IupacMotifTest, RefusesAnEmptyMotifAndALetterThatIsNoCode)
{
    EXPECT_THROW(IupacMotif(""), std::invalid_argument);
    try {
        IupacMotif("gcxgc");
        FAIL() << "x is no code";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "'x' at 3 of gcxgc is no IUPAC code");
    }
}

} // namespace
