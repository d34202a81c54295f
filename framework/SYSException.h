#pragma once

#include "framework/SYSObjectImpl.h"
#include "framework/SYSString.h"

#include <memory>

class SYSExceptionMeta : public SYSObjectMeta {
public:
    SYSExceptionMeta(const std::type_info& type, const char* author, SYS_INT version,
                     const char* description = "Runtime error");
    const char* description() const { return m_pDescription.get(); }

private:
    std::unique_ptr<char[]> m_pDescription;
};

// The exception of all domain code. Constructing one from a message appends
// "ERROR: Runtime error <message>;" to the program's error log.
class SYSException : public SYSObjectImpl<SYSException, SYSObject, SYSExceptionMeta> {
public:
    explicit SYSException(const char* message);
    explicit SYSException(const SYSString& message);
    // A copy takes over the finished message without passing through a message constructor, so
    // copying a caught exception adds no log entry.
    SYSException(const SYSException& other) = default;
    SYSException& operator=(const SYSException& other) = default;

    virtual void Report() const;

    bool operator==(const SYSException& rhs) const { return m_strMessage == rhs.m_strMessage; }
    void printFields(std::ostream& stream, SYS_INT option) const;

    const SYSString& message() const { return m_strMessage; }
    const char* what() const noexcept { return m_strMessage.c_str(); }

    SYSString m_strMessage;
};
