#pragma once

#include "framework/SYSObject.h"

#include <ostream>
#include <type_traits>
#include <typeinfo>

// The object interface written once. A framework class X derives from
//     SYSObjectImpl<X, DirectBase, XMeta>
// and states only what is its own: its fields, its equality operator (base part first, then the
// fields) and, when it prints anything, printFields(stream, option). Every constructor of X
// registers with X's meta after the base part is built; the destructor unregisters before the
// base part is destroyed, so each object is counted by every meta from SYSObject down to X.
template <class Derived, class Base, class MetaType>
class SYSObjectImpl : public Base {
    // A member rather than constructor bodies, so that inherited constructors register too.
    struct Registration {
        Registration() { Derived::classMeta().Register(nullptr); }
        Registration(const Registration&) : Registration() {}
        Registration& operator=(const Registration&) { return *this; }
        ~Registration() { Derived::classMeta().Unregister(); }
    };

public:
    using Base::Base;
    using MetaClass = MetaType;

    std::ostream& Print(std::ostream& stream, SYS_INT option) const override
    {
        Base::Print(stream, option);
        if constexpr (declaresOwnPrintFields())
            self().printFields(stream, option);
        return stream;
    }

    bool IsDerivedFrom(const std::type_info& type) const override
    {
        return type == typeid(Base) || Base::IsDerivedFrom(type);
    }

    bool IsDerivedFrom(const SYSObject* other) const override { return other && IsDerivedFrom(other->TypeID()); }

    const SYSObjectMeta& GetMeta() const override { return Derived::classMeta(); }

    bool IsEqual(const SYSObject* other) const override
    {
        const auto* same = dynamic_cast<const Derived*>(other);
        return same && self() == *same;
    }

    SYSObject* Clone() const override { return new Derived(self()); }

    void Assign(const SYSObject* other) override
    {
        const auto* same = dynamic_cast<const Derived*>(other);
        if (same && same != this)
            static_cast<Derived&>(*this) = *same;
    }

    SYS_INT InstanceCount() const override { return Derived::classMeta().count(); }

    const SYSObject* GetInstance(SYS_INT index) const override { return Derived::classMeta().instance(index); }

    // One meta object per class and per template instantiation, shared by all translation units.
    // It is never destroyed: objects in static storage that were built before it (test tables,
    // caches) unregister during program exit, after any function-local static would be gone.
    static MetaType& classMeta()
    {
        static MetaType* const meta = new MetaType(typeid(Derived), kQuorvaneAuthor, 1);
        return *meta;
    }

private:
    // True only when Derived itself declares printFields; one inherited from a base was already
    // called by Base::Print.
    static constexpr bool declaresOwnPrintFields()
    {
        if constexpr (requires { &Derived::printFields; })
            return std::is_same_v<decltype(&Derived::printFields), void (Derived::*)(std::ostream&, SYS_INT) const>;
        else
            return false;
    }

    const Derived& self() const { return static_cast<const Derived&>(*this); }

    [[no_unique_address]] Registration m_registration;
};
