#include "framework/SYSObject.h"

#include <ostream>

SYSObject::SYSObject()
{
    classMeta().Register(nullptr);
}

SYSObject::SYSObject(const SYSObject&)
{
    classMeta().Register(nullptr);
}

SYSObject::~SYSObject()
{
    classMeta().Unregister();
}

void SYSObject::operator()()
{
}

SYSArchive& SYSObject::Read(SYSArchive& archive, SYS_INT, SYS_INT)
{
    return archive;
}

SYSArchive& SYSObject::Write(SYSArchive& archive, SYS_INT, SYS_INT)
{
    return archive;
}

std::ostream& SYSObject::Print(std::ostream& stream, SYS_INT) const
{
    return stream;
}

const std::type_info& SYSObject::TypeID() const
{
    // The class is polymorphic, so this yields the type of the complete object without an override
    // in derived classes.
    return typeid(*this);
}

bool SYSObject::IsDerivedFrom(const std::type_info&) const
{
    return false;
}

bool SYSObject::IsDerivedFrom(const SYSObject*) const
{
    return false;
}

const SYSObjectMeta& SYSObject::GetMeta() const
{
    return classMeta();
}

const SYSObjectMeta* SYSObject::GetBaseMeta() const
{
    return nullptr;
}

bool SYSObject::IsEqual(const SYSObject*) const
{
    return true;
}

SYSObject* SYSObject::Clone() const
{
    return new SYSObject(*this);
}

void SYSObject::Assign(const SYSObject*)
{
}

SYS_INT SYSObject::InstanceCount() const
{
    return classMeta().count();
}

const SYSObject* SYSObject::GetInstance(SYS_INT index) const
{
    return classMeta().instance(index);
}

SYSObjectMeta& SYSObject::classMeta()
{
    static SYSObjectMeta* const meta = new SYSObjectMeta(typeid(SYSObject), kQuorvaneAuthor, 1);
    return *meta;
}

std::ostream& operator<<(std::ostream& stream, const SYSObject& object)
{
    return object.Print(stream, 0);
}
