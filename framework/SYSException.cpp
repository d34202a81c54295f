#include "framework/SYSException.h"

#include "framework/SYSErrorLog.h"

#include <cstring>

SYSExceptionMeta::SYSExceptionMeta(const std::type_info& type, const char* author, SYS_INT version,
                                   const char* description)
    : SYSObjectMeta(type, author, version)
{
    if (description) {
        const auto size = std::strlen(description) + 1;
        // The metadata keeps its own copy, terminator included, so the caller's text need not
        // outlive it.
        m_pDescription = std::make_unique<char[]>(size);
        std::memcpy(m_pDescription.get(), description, size);
    }
}

SYSException::SYSException(const char* message) : m_strMessage(message ? message : "")
{
    SYSException::Report();
}

SYSException::SYSException(const SYSString& message) : m_strMessage(message)
{
    SYSException::Report();
}

void SYSException::Report() const
{
    const char* description = SYSException::classMeta().description();
    SYSErrorLog::program().append(std::string("ERROR: ") + (description ? description : "") + " " +
                                  m_strMessage.c_str() + ";");
}

void SYSException::printFields(std::ostream& stream, SYS_INT) const
{
    const char* description = SYSException::classMeta().description();
    stream << (description ? description : "") << '\n' << m_strMessage.c_str() << '\n';
}
