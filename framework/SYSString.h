/*
 * Gives the char string class its text conversions and access as C string or std::string.
 */
#pragma once

#include "framework/SYSBasicString.h"

SYS_DECLARE_META(SYSStringMeta, SYSBasicStringMeta<char>);

// A framework text.
class SYSString : public SYSObjectImpl<SYSString, SYSBasicString<char>, SYSStringMeta> {
public:
    SYSString() = default;
    SYSString(const char* text);
    SYSString(const std::string& text);
    // The number in decimal ("%u").
    explicit SYSString(SYS_ULONG number);

    // The pointer is valid until the text changes or the object is destroyed.
    const char* c_str() const { return content().c_str(); }
    const std::string& str() const { return content(); }

    bool operator==(const SYSString& rhs) const { return SYSBasicString<char>::operator==(rhs); }
};
