#include "python/src/SequenceText.h"

#include "sequence/BaseLetters.h"
#include "sequence/SYSDNACharEx.h"

#include <pybind11/pybind11.h>

namespace {

constexpr std::size_t kShownLength = 40;

// A text of 40 characters is shown whole, one of 41 as its first 40 and three dots. The bad
// character may lie beyond the cut, which is why refuse shows it separately.
std::string quoted(const std::string& text)
{
    return "'" + (text.size() > kShownLength ? text.substr(0, kShownLength) + "..." : text) + "'";
}

void refuse(const std::string& name, const std::string& text, std::size_t position, const char* allowed)
{
    // The index counts from 0 and the message from 1: in ACXT the index is 2 and the message says
    // position 3.
    throw pybind11::value_error(name + " holds " + BaseLetters::shown(text[position]) + " at position " +
                                std::to_string(position + 1) + "; " + allowed);
}

std::size_t firstNonCode(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\0' || !SYSDNACharEx(text[i]).isValid())
            return i;
    return std::string::npos;
}

constexpr char kBases[] = "a sequence takes only A, C, G and T";

} // namespace

SYSDNA SequenceText::toDNA(const std::string& text)
{
    if (const std::size_t bad = BaseLetters::firstNonBase(text); bad != std::string::npos)
        refuse("the sequence " + quoted(text), text, bad, kBases);
    // c_str() cannot cut the text short here, because firstNonBase counts a null character as no
    // base.
    return SYSDNA(text.c_str());
}

SYSVector<SYSDNA> SequenceText::toPool(const std::vector<std::string>& texts)
{
    SYSVector<SYSDNA> pool;
    pool.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const std::size_t bad = BaseLetters::firstNonBase(texts[i]); bad != std::string::npos)
            refuse(named("sequence", i, texts[i]), texts[i], bad, kBases);
        pool.push_back(SYSDNA(texts[i].c_str()));
    }
    return pool;
}

SYSVector<SYSDNAEx> SequenceText::toTemplates(const std::vector<std::string>& texts)
{
    SYSVector<SYSDNAEx> templates;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const std::size_t bad = firstNonCode(texts[i]); bad != std::string::npos)
            refuse(named("template", i, texts[i]), texts[i], bad,
                   "a template takes only the IUPAC codes A, C, G, T, R, Y, S, W, K, M, B, D, H, V and N");
        templates.push_back(SYSDNAEx(texts[i].c_str()));
    }
    return templates;
}

std::string SequenceText::named(const char* kind, std::size_t number, const std::string& text)
{
    return std::string(kind) + " " + std::to_string(number) + " (" + quoted(text) + ")";
}

std::vector<std::string> SequenceText::texts(const SYSVector<SYSDNA>& pool, std::size_t first)
{
    std::vector<std::string> result;
    // The subtraction is unsigned: with 3 sequences and first = 5 it would wrap to a huge size.
    // The test reserves nothing then, and the result is empty.
    result.reserve(pool.size() > first ? pool.size() - first : 0);
    for (std::size_t i = first; i < pool.size(); ++i)
        result.push_back(pool[i].text());
    return result;
}
