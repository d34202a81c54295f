#include "tests/sequence/RandomSequences.h"

#include <cctype>

// The bound must be at least 1, because the distribution includes both ends and 0 - 1 would wrap.
std::size_t RandomSequences::below(std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(m_rng);
}

char RandomSequences::base()
{
    return "acgt"[below(4)];
}

std::string RandomSequences::uniform(SizeType length, const std::string& alphabet)
{
    std::string text;
    for (SizeType i = 0; i < length; ++i)
        text.push_back(alphabet[below(alphabet.size())]);
    return text;
}

std::string RandomSequences::runs(SizeType length)
{
    std::string text;
    while (text.size() < length)
        text.append(1 + below(8), base());
    return text.substr(0, length);
}

std::string RandomSequences::homopolymer(SizeType length)
{
    std::string text(length, base());
    for (char& letter : text)
        if (below(40) == 0)
            letter = base();
    return text;
}

std::string RandomSequences::tandemRepeats(SizeType length)
{
    const std::string unit = uniform(static_cast<SizeType>(1 + below(4)), "acgt");
    std::string text;
    while (text.size() < length)
        text += unit;
    text.resize(length);
    for (char& letter : text)
        if (below(12) == 0)
            letter = base();
    return text;
}

std::string RandomSequences::palindromic(SizeType length)
{
    std::string text = uniform(length, "acgt");
    // An arm has 0 to length / 2 letters; for length 0 or 1 it is always 0, and the text stays as
    // drawn.
    const SizeType arm = static_cast<SizeType>(below(length / 2 + 1));
    if (arm == 0)
        return text;
    // Leaves room for both arms: with length 20 and arm 6 the start is 0 to 8, and 8 + 12 = 20.
    const std::size_t start = below(length - 2 * arm + 1);
    const std::string left = uniform(arm, "acgt");
    const std::string right = SYSDNA(left.c_str()).GetReverseComplement().text();
    text.replace(start, arm, left);
    text.replace(start + arm, arm, right);
    return text;
}

SYSDNA RandomSequences::make(Kind kind, SizeType length)
{
    std::string text;
    switch (kind) {
    case Kind::Uniform:
        text = uniform(length, "acgt");
        break;
    case Kind::TwoLetters:
        text = uniform(length, std::string{base(), base()});
        break;
    case Kind::Runs:
        text = runs(length);
        break;
    case Kind::Homopolymer:
        text = homopolymer(length);
        break;
    case Kind::TandemRepeats:
        text = tandemRepeats(length);
        break;
    case Kind::Palindromic:
        text = palindromic(length);
        break;
    case Kind::MixedCase:
    case Kind::Markers:
        text = below(2) ? palindromic(length) : tandemRepeats(length);
        break;
    }
    if (kind == Kind::MixedCase || kind == Kind::Markers)
        for (char& letter : text)
            if (below(2))
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    SYSDNA sequence(text.c_str());
    if (kind == Kind::Markers)
        for (auto&& nucleotide : sequence)
            if (below(6) == 0)
                nucleotide = below(2) ? 'x' : '\0';
    return sequence;
}

std::string RandomSequences::name(Kind kind)
{
    switch (kind) {
    case Kind::Uniform:
        return "Uniform";
    case Kind::TwoLetters:
        return "TwoLetters";
    case Kind::Runs:
        return "Runs";
    case Kind::Homopolymer:
        return "Homopolymer";
    case Kind::TandemRepeats:
        return "TandemRepeats";
    case Kind::Palindromic:
        return "Palindromic";
    case Kind::MixedCase:
        return "MixedCase";
    case Kind::Markers:
        return "Markers";
    }
    return "Unknown";
}
