#pragma once

#include "framework/SYSException.h"
#include "framework/SYSString.h"

#include <string>

// The text of an exception of the generator: "SYSUniqueDNAGen::" method "(): " reason.
inline SYSString generatorMessage(const char* method, const char* reason)
{
    return SYSString(std::string("SYSUniqueDNAGen::") + method + "(): " + reason);
}
