#pragma once

#include "framework/ProgramInfo.h"
#include "framework/SYSTypes.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

class SYSObject;

// The meta object of one class: its type identity, author text, version and the number of live
// instances of the class and of every class derived from it.
class SYSObjectMeta {
public:
    SYSObjectMeta(const std::type_info& type, const char* author, SYS_INT version);
    SYSObjectMeta(const SYSObjectMeta&) = delete;
    SYSObjectMeta& operator=(const SYSObjectMeta&) = delete;
    virtual ~SYSObjectMeta();

    virtual const std::type_info& GetTypeID() const;
    virtual const SYSObjectMeta* GetBaseMeta() const;

    SYS_INT Register(const SYSObject* object);
    SYS_INT Unregister();

    const char* author() const { return m_pAuthor.get(); }
    SYS_INT version() const { return m_nVersion; }
    SYS_INT count() const { return m_nCount.load(std::memory_order_relaxed); }
    // The registered object at index, or null when there is none.
    const SYSObject* instance(SYS_INT index) const;

private:
    const std::type_info& m_type;
    std::unique_ptr<char[]> m_pAuthor;
    SYS_INT m_nVersion;
    std::atomic<SYS_INT> m_nCount{0};
    mutable std::mutex m_instancesMutex;
    std::vector<const SYSObject*> m_vecInstances;
    std::atomic<const SYSObjectMeta*> m_pBaseMeta{nullptr};
};

// Declares a meta class that adds no data to its base meta class.
#define SYS_DECLARE_META(MetaName, ...)                                                                                \
    class MetaName : public __VA_ARGS__ {                                                                              \
        using Inherited = __VA_ARGS__;                                                                                 \
                                                                                                                       \
    public:                                                                                                            \
        using Inherited::Inherited;                                                                                    \
    }

// Author text carried by the meta objects of this system.
inline constexpr const char* kQuorvaneAuthor = ProgramInfo::authors;
