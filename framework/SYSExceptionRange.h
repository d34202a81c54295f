#pragma once

#include "framework/SYSException.h"

class SYSExceptionRangeMeta : public SYSExceptionMeta {
public:
    SYSExceptionRangeMeta(const std::type_info& type, const char* author, SYS_INT version)
        : SYSExceptionMeta(type, author, version, "Out of range")
    {
    }
};

// Index and range errors. Reported once, by the SYSException part, with its description.
class SYSExceptionRange : public SYSObjectImpl<SYSExceptionRange, SYSException, SYSExceptionRangeMeta> {
public:
    using SYSObjectImpl::SYSObjectImpl;
};
