#pragma once

#include "generator/GenerationConstraints.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

// One bound or ban of a run, with every name under which it is read and written: the member of
// GenerationConstraints that holds it, the command-line option, the Python keyword, the key of
// its parameter-file line and pool-file column, the wizard's label, and what values it takes.
// A bound is a real, a ban a flag: 0 for off, any other value on.
struct ConstraintField {
    using Member = std::variant<SYS_DOUBLE GenerationConstraints::*, SYS_INT GenerationConstraints::*>;

    // Inclusive ends of the values a bound takes.
    struct Range {
        double low;
        double high;
    };

    // Why a bound cannot take a value.
    enum class Fault { None, NotANumber, NotFinite, OutOfRange };

    std::string_view name = {}; // the member's name, "gcMin"; the wizard's control has it too
    Member member = {};
    std::string_view option = {};    // "--gc-min"
    std::string_view keyword = {};   // "gc_min"
    std::string_view key = {};       // "GCMin": the parameter-file line, the pool-file column
    std::string_view label = {};     // "GC% min.:"
    std::string_view unit = {};      // "fraction", "degrees Celsius"; empty for a ban
    std::optional<Range> range = {}; // none: any finite number
    std::string_view upper = {};     // for a minimum, the name of the maximum it may not pass
    std::string_view crossing = {};  // for a minimum, the generator's refusal when it passes its maximum
    std::string_view list = {};      // "m_vecGCMin": the generator's per-sequence list that may stand in
    std::string_view help = {};
    // Not one of the fixed lines of a parameter file nor of the fixed columns of a pool file; the
    // files write it only where it is set.
    bool extra = false;

    constexpr bool isMinimum() const { return !upper.empty(); }
    constexpr bool hasList() const { return !list.empty(); }
    constexpr bool isFlag() const { return std::holds_alternative<SYS_INT GenerationConstraints::*>(member); }

    // The member itself, or nullptr when the field is of the other kind.
    constexpr SYS_DOUBLE* real(GenerationConstraints& constraints) const
    {
        const auto* bound = std::get_if<SYS_DOUBLE GenerationConstraints::*>(&member);
        return bound ? &(constraints.**bound) : nullptr;
    }
    constexpr SYS_INT* flag(GenerationConstraints& constraints) const
    {
        const auto* ban = std::get_if<SYS_INT GenerationConstraints::*>(&member);
        return ban ? &(constraints.**ban) : nullptr;
    }

    // A flag as its number, which a double holds exactly.
    constexpr double value(const GenerationConstraints& constraints) const
    {
        return std::visit([&constraints](auto field) { return static_cast<double>(constraints.*field); }, member);
    }
    constexpr void set(GenerationConstraints& constraints, double value) const
    {
        std::visit(
            [&](auto field) {
                constraints.*field = static_cast<std::remove_reference_t<decltype(constraints.*field)>>(value);
            },
            member);
    }
    // A new generator's value.
    constexpr double defaultValue() const { return value(GenerationConstraints{}); }

    Fault fault(double value) const
    {
        if (isFlag())
            return Fault::None;
        if (std::isnan(value))
            return Fault::NotANumber;
        if (!std::isfinite(value))
            return Fault::NotFinite;
        return range && (value < range->low || value > range->high) ? Fault::OutOfRange : Fault::None;
    }
};
