#pragma once

#include "framework/SYSBasicString.h"
#include "framework/SYSString.h"
#include "framework/SYSTypes.h"
#include "sequence/LetterSet.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

template <class C>
SYS_DECLARE_META(SYSXNAMeta, SYSBasicStringMeta<C>);

// A nucleic-acid sequence over the nucleotide type C (SYSDNAChar or SYSDNACharEx). Each position
// keeps its own letter and case; the letters are stored one byte each.
template <class C>
class SYSXNA : public SYSObjectImpl<SYSXNA<C>, SYSBasicString<C>, SYSXNAMeta<C>> {
    using Impl = SYSObjectImpl<SYSXNA<C>, SYSBasicString<C>, SYSXNAMeta<C>>;

public:
    using String = SYSBasicString<C>;
    using Content = typename String::Content;

    SYSXNA() = default;
    SYSXNA(const String& nucleotides) : Impl(Content(nucleotides.content())) {}
    explicit SYSXNA(Content letters) : Impl(std::move(letters)) {}
    template <class It>
    SYSXNA(It first, It last) : Impl(first, last)
    {
    }
    // Text: each character is converted with C's validating conversion and kept only when that
    // gives a valid letter; blanks, digits, punctuation and foreign letters are dropped.
    explicit SYSXNA(const char* text) { assignText(text ? std::string_view(text) : std::string_view()); }
    explicit SYSXNA(const SYSString& text) { assignText(text.str()); }

    SizeType length() const { return static_cast<SizeType>(this->size()); }

    // The letters in order, one byte per position, for code that works on them directly.
    std::string_view letters() const { return this->content().letters(); }
    // Writable letters; what is written must be a letter that C holds (a valid one, x or NUL).
    char* letterData() { return this->content().letterData(); }

    // At most nLength positions from nStart on; nStart beyond the end is an error.
    SYSXNA SubSequence(SizeType nStart, SizeType nLength) const
    {
        if (nStart > length())
            throw std::out_of_range("SYSXNA<C>::SubSequence (SizeType nStart, SizeType nLength) const");
        return SYSXNA(Content(letters().substr(nStart, nLength)));
    }

    // Text output with layout options; the plain layout, the only one, writes the letters in order.
    virtual std::ostream& printLayout(std::ostream& stream, SYS_INT /*layout*/, SYS_INT, SYS_INT, SYS_INT) const
    {
        return stream << letters();
    }

    // The letters in order.
    std::string text() const { return std::string(letters()); }

private:
    // A character is kept exactly when C's validating conversion gives a valid letter, which is
    // the character itself. The letters are checked and copied in one pass into room made for all
    // of the text, which is then cut to what was kept.
    void assignText(std::string_view text)
    {
        static const LetterSet valid([](char letter) { return C::classMeta().isValidLetter(letter); });
        Content& content = this->content();
        content.resizeForOverwrite(text.size());
        const char* const last = valid.copyAccepted(text, content.letterData());
        content.resizeForOverwrite(static_cast<std::size_t>(last - content.letterData()));
    }
};
