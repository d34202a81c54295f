#include "framework/SYSString.h"

#include <cstdio>
#include <vector>

// Null becomes the empty text, because std::string must not be built from a null pointer.
SYSString::SYSString(const char* text) : SYSObjectImpl(Content(text ? text : ""))
{
}

SYSString::SYSString(const std::string& text) : SYSObjectImpl(Content(text))
{
}

SYSString::SYSString(SYS_ULONG number)
{
    std::vector<char> buffer(static_cast<std::size_t>(SYSString::classMeta().numberBufferSize()), '\0');
    std::snprintf(buffer.data(), buffer.size(), "%u", static_cast<unsigned>(number));
    content() = buffer.data();
}
