#pragma once

#include "framework/SYSArchive.h"
#include "framework/SYSObjectMeta.h"
#include "framework/SYSTypes.h"

#include <iosfwd>
#include <typeinfo>

// Root of every domain class. The order of the virtual operations is the framework's slot order;
// classes append their own operations after the last one.
class SYSObject {
public:
    SYSObject();
    SYSObject(const SYSObject& other);
    // Each object keeps its own registration, so assignment has nothing to transfer or count.
    SYSObject& operator=(const SYSObject&) { return *this; }
    virtual ~SYSObject();

    virtual void operator()();
    virtual SYSArchive& Read(SYSArchive& archive, SYS_INT format, SYS_INT identity);
    virtual SYSArchive& Write(SYSArchive& archive, SYS_INT format, SYS_INT identity);
    virtual std::ostream& Print(std::ostream& stream, SYS_INT option) const;
    virtual const std::type_info& TypeID() const;
    virtual bool IsDerivedFrom(const std::type_info& type) const;
    virtual bool IsDerivedFrom(const SYSObject* other) const;
    virtual const SYSObjectMeta& GetMeta() const;
    virtual const SYSObjectMeta* GetBaseMeta() const;
    virtual bool IsEqual(const SYSObject* other) const;
    // Returns a new heap object that the caller must delete; the virtual destructor allows that
    // through this pointer type.
    virtual SYSObject* Clone() const;
    virtual void Assign(const SYSObject* other);
    virtual SYS_INT InstanceCount() const;
    virtual const SYSObject* GetInstance(SYS_INT index) const;

    bool operator==(const SYSObject&) const { return true; }

    static SYSObjectMeta& classMeta();
};

std::ostream& operator<<(std::ostream& stream, const SYSObject& object);
