#pragma once

#include "framework/SYSBasicString.h"
#include "framework/SYSString.h"
#include "framework/SYSTypes.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>

template <class C>
SYS_DECLARE_META(SYSXNAMeta, SYSBasicStringMeta<C>);

// A nucleic-acid sequence over the nucleotide type C (SYSDNAChar or SYSDNACharEx). Each position
// keeps its own letter and case.
template <class C>
class SYSXNA : public SYSObjectImpl<SYSXNA<C>, SYSBasicString<C>, SYSXNAMeta<C>> {
    using Impl = SYSObjectImpl<SYSXNA<C>, SYSBasicString<C>, SYSXNAMeta<C>>;

public:
    using String = SYSBasicString<C>;

    SYSXNA() = default;
    SYSXNA(const String& nucleotides) : Impl(typename String::Content(nucleotides.content())) {}
    template <class It>
    SYSXNA(It first, It last) : Impl(first, last)
    {
    }
    // Text: each character is converted with C's validating conversion and kept only when that
    // gives a valid letter; blanks, digits, punctuation and foreign letters are dropped.
    explicit SYSXNA(const char* text) { appendText(text, text ? std::strlen(text) : 0); }
    explicit SYSXNA(const SYSString& text) { appendText(text.c_str(), text.str().size()); }

    SizeType Length() const { return static_cast<SizeType>(this->size()); }

    // At most nLength positions from nStart on; nStart beyond the end is an error.
    SYSXNA SubSequence(SizeType nStart, SizeType nLength) const
    {
        if (nStart > Length())
            throw std::out_of_range("SYSXNA<C>::SubSequence (SizeType nStart, SizeType nLength) const");
        const SizeType count = std::min(nLength, Length() - nStart);
        return SYSXNA(this->begin() + nStart, this->begin() + nStart + count);
    }

    // Text output with layout options; the plain layout, the only one, writes the letters in order.
    virtual std::ostream& printLayout(std::ostream& stream, SYS_INT /*layout*/, SYS_INT, SYS_INT, SYS_INT) const
    {
        return stream << text();
    }

    // The letters in order.
    std::string text() const
    {
        std::string letters;
        letters.reserve(this->size());
        for (const C& nucleotide : *this)
            letters.push_back(nucleotide.Letter());
        return letters;
    }

private:
    void appendText(const char* text, std::size_t length)
    {
        this->reserve(length);
        for (std::size_t i = 0; i < length; ++i) {
            const C nucleotide(text[i]);
            if (nucleotide.IsValid())
                this->push_back(nucleotide);
        }
    }
};
