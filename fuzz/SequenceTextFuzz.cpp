#include "fuzz/FuzzProperty.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The text constructors of SYSDNA and SYSDNAEx against a plain filter of the text: a sequence
// holds the letters of its alphabet in order, with their case, and nothing else; the NUL-ended
// form stops at the first NUL. A template so made converts to a plain sequence in which every
// ambiguity letter is the marker x.
namespace {

constexpr std::string_view kPlainLetters = "acgtACGT";
constexpr std::string_view kTemplateLetters = "agctAGCTrynkmswbdhvRYNKMSWBDHV";

std::string lettersOf(std::string_view text, std::string_view alphabet)
{
    std::string letters;
    for (char c : text)
        if (alphabet.find(c) != std::string_view::npos)
            letters += c;
    return letters;
}

std::string convertedTemplate(const std::string& templateText)
{
    std::string plain = templateText;
    for (char& c : plain)
        if (kPlainLetters.find(c) == std::string_view::npos)
            c = 'x';
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view upToNul(bytes.c_str());

    const SYSDNA dna{SYSString(bytes)};
    requireProperty(dna.text() == lettersOf(bytes, kPlainLetters), "SYSDNA keeps its letters of the text");
    requireProperty(SYSDNA(bytes.c_str()).text() == lettersOf(upToNul, kPlainLetters),
                    "SYSDNA from a NUL-ended text stops at the NUL");
    requireProperty(SYSDNA(dna.text().c_str()) == dna, "SYSDNA reads its own text back");
    requireProperty(dna.GetReverseComplement().GetReverseComplement().text() == dna.text(),
                    "the reverse complement of the reverse complement is the sequence");

    const SYSDNAEx pattern{SYSString(bytes)};
    requireProperty(pattern.text() == lettersOf(bytes, kTemplateLetters), "SYSDNAEx keeps its letters of the text");
    requireProperty(SYSDNAEx(bytes.c_str()).text() == lettersOf(upToNul, kTemplateLetters),
                    "SYSDNAEx from a NUL-ended text stops at the NUL");
    requireProperty(pattern.IsConvertible(), "a template made from text is convertible");
    requireProperty(SYSDNA(pattern).text() == convertedTemplate(pattern.text()),
                    "converting a template keeps a, c, g, t and marks every other letter");
    return 0;
}
