#include "framework/SYSObjectMeta.h"

#include "framework/SYSObject.h"

#include <cstring>

SYSObjectMeta::SYSObjectMeta(const std::type_info& type, const char* author, SYS_INT version)
    : m_type(type), m_nVersion(version)
{
    if (author) {
        // One more for the terminator, so that Author() returns a complete C string; a null author
        // leaves it null.
        const auto size = std::strlen(author) + 1;
        m_pAuthor = std::make_unique<char[]>(size);
        std::memcpy(m_pAuthor.get(), author, size);
    }
}

SYSObjectMeta::~SYSObjectMeta() = default;

const std::type_info& SYSObjectMeta::GetTypeID() const
{
    return m_type;
}

const SYSObjectMeta* SYSObjectMeta::GetBaseMeta() const
{
    return m_pBaseMeta.load();
}

SYS_INT SYSObjectMeta::Register(const SYSObject* object)
{
    // fetch_add returns the value before the addition: the first registration gets 0 back and
    // reports 1.
    const SYS_INT count = m_nCount.fetch_add(1, std::memory_order_relaxed) + 1;
    if (object) {
        std::lock_guard lock(m_instancesMutex);
        m_vecInstances.push_back(object);
        m_pBaseMeta.store(object->GetBaseMeta());
    }
    return count;
}

SYS_INT SYSObjectMeta::Unregister()
{
    return m_nCount.fetch_sub(1, std::memory_order_relaxed) - 1;
}

const SYSObject* SYSObjectMeta::instance(SYS_INT index) const
{
    std::lock_guard lock(m_instancesMutex);
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecInstances.size())
        return nullptr;
    return m_vecInstances[static_cast<std::size_t>(index)];
}
