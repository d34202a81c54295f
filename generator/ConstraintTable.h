#pragma once

#include "generator/BoundInterval.h"
#include "generator/ConstraintField.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Every bound and ban of a run, described once, in the order of GenerationConstraints. The
// command line, Python, the parameter file, the pool records and the wizard take their options,
// keywords, keys, labels and checks from here; where a file or a page fixes an order of its own,
// it lists the fields by name.
class ConstraintTable {
public:
    static constexpr std::span<const ConstraintField> fields() { return kFields; }

    // The field of a member's name, "gcMin", or nullptr.
    static constexpr const ConstraintField* find(std::string_view name)
    {
        const std::size_t i = indexOf(name);
        return i < kFields.size() ? &kFields[i] : nullptr;
    }
    // The same for a name that must be one; an unknown name throws SYSException, and does not
    // compile where the lookup is a constant expression.
    static constexpr const ConstraintField& named(std::string_view name)
    {
        const std::size_t i = indexOf(name);
        if (i == kFields.size())
            unknown(name);
        return kFields[i];
    }

    // The fields of the names, in the names' order: the order in which a file or a page has them.
    template <std::size_t N>
    static constexpr std::array<const ConstraintField*, N> inOrder(const std::string_view (&names)[N])
    {
        std::array<const ConstraintField*, N> fields{};
        for (std::size_t i = 0; i < N; ++i)
            fields[i] = &named(names[i]);
        return fields;
    }
    // Whether the list holds every field but the extra ones exactly once: the fixed layout of a
    // file or a record.
    template <std::size_t N>
    static constexpr bool eachOnce(const std::array<const ConstraintField*, N>& list)
    {
        std::size_t fixed = 0;
        for (const ConstraintField& field : kFields) {
            std::size_t count = 0;
            for (const ConstraintField* listed : list)
                count += listed == &field ? 1 : 0;
            if (count != (field.extra ? 0 : 1))
                return false;
            fixed += field.extra ? 0 : 1;
        }
        return N == fixed;
    }

    // The bounds that a minimum and its maximum set.
    static constexpr BoundInterval interval(const GenerationConstraints& constraints, const ConstraintField& lower)
    {
        return {lower.value(constraints), named(lower.upper).value(constraints)};
    }

    // The first minimum above its maximum, or nullptr when every pair holds.
    static const ConstraintField* crossed(const GenerationConstraints& constraints);

private:
    // By index, not by pointer: the undefined-behaviour sanitizer checks a pointer against null
    // at run time, which GCC then no longer takes for a constant expression.
    static constexpr std::size_t indexOf(std::string_view name)
    {
        std::size_t i = 0;
        while (i < kFields.size() && kFields[i].name != name)
            ++i;
        return i;
    }
    [[noreturn]] static void unknown(std::string_view name);

    using C = GenerationConstraints;
    static constexpr ConstraintField::Range kFraction{0.0, 1.0};
    static constexpr std::string_view kFractionUnit = "fraction";
    static constexpr std::string_view kCelsius = "degrees Celsius";
    static constexpr std::string_view kBases = "bases";
    static constexpr ConstraintField::Range kLength{0.0, 1e6};

    // GC contents and the homology are fractions, although the wizard's labels say "%".
    static constexpr std::array<ConstraintField, 19> kFields{{
        {.name = "gcMin",
         .member = &C::gcMin,
         .option = "--gc-min",
         .keyword = "gc_min",
         .key = "GCMin",
         .label = "GC% min.:",
         .unit = kFractionUnit,
         .range = kFraction,
         .upper = "gcMax",
         .crossing = "GC minimum above maximum!",
         .list = "m_vecGCMin",
         .help = "Lowest GC content of a sequence"},
        {.name = "gcMax",
         .member = &C::gcMax,
         .option = "--gc-max",
         .keyword = "gc_max",
         .key = "GCMax",
         .label = "GC% max.:",
         .unit = kFractionUnit,
         .range = kFraction,
         .list = "m_vecGCMax",
         .help = "Highest GC content of a sequence"},
        {.name = "tmMin",
         .member = &C::tmMin,
         .option = "--tm-min",
         .keyword = "tm_min",
         .key = "TmMin",
         .label = "Tm min. (°C):",
         .unit = kCelsius,
         .upper = "tmMax",
         .crossing = "Tm minimum above maximum!",
         .list = "m_vecTmMin",
         .help = "Lowest melting temperature of a sequence"},
        {.name = "tmMax",
         .member = &C::tmMax,
         .option = "--tm-max",
         .keyword = "tm_max",
         .key = "TmMax",
         .label = "Tm max. (°C):",
         .unit = kCelsius,
         .list = "m_vecTmMax",
         .help = "Highest melting temperature of a sequence"},
        {.name = "baseGCMin",
         .member = &C::baseGCMin,
         .option = "--base-gc-min",
         .keyword = "base_gc_min",
         .key = "BaseGCMin",
         .label = "BSGC% min:",
         .unit = kFractionUnit,
         .range = kFraction,
         .upper = "baseGCMax",
         .crossing = "Base strand GC minimum above maximum!",
         .help = "Lowest GC content of every base strand"},
        {.name = "baseGCMax",
         .member = &C::baseGCMax,
         .option = "--base-gc-max",
         .keyword = "base_gc_max",
         .key = "BaseGCMax",
         .label = "BSGC% max.:",
         .unit = kFractionUnit,
         .range = kFraction,
         .help = "Highest GC content of every base strand"},
        {.name = "maxHomology",
         .member = &C::maxHomology,
         .option = "--max-homology",
         .keyword = "max_homology",
         .key = "MaxHomology",
         .label = "Max. homology:",
         .unit = kFractionUnit,
         .range = kFraction,
         .help = "Highest homology to a pool sequence, 1 for no test"},
        {.name = "noGGG",
         .member = &C::noGGG,
         .option = "--no-ggg",
         .keyword = "no_ggg",
         .key = "NoGGG",
         .label = "No GGG",
         .help = "No ggg or ccc"},
        {.name = "noFraying",
         .member = &C::noFraying,
         .option = "--no-fraying",
         .keyword = "no_fraying",
         .key = "NoFraying",
         .label = "No Fraying",
         .help = "c or g at both ends"},
        {.name = "noAUG",
         .member = &C::noAUG,
         .option = "--no-aug",
         .keyword = "no_aug",
         .key = "NoAUG",
         .label = "No AUG",
         .help = "No atg or cat"},
        {.name = "noGUG",
         .member = &C::noGUG,
         .option = "--no-gug",
         .keyword = "no_gug",
         .key = "NoGUG",
         .label = "No GUG",
         .help = "No gtg or cac"},
        {.name = "noUUG",
         .member = &C::noUUG,
         .option = "--no-uug",
         .keyword = "no_uug",
         .key = "NoUUG",
         .label = "No UUG",
         .help = "No ttg or caa"},
        {.name = "maxHairpin",
         .member = &C::maxHairpin,
         .option = "--max-hairpin",
         .keyword = "max_hairpin",
         .key = "MaxHairpin",
         .label = "Max. hairpin:",
         .unit = kBases,
         .range = kLength,
         .help = "Longest hairpin stem of a sequence, as the pool list measures it; 0 for no bound",
         .extra = true},
        {.name = "maxPalindrome",
         .member = &C::maxPalindrome,
         .option = "--max-palindrome",
         .keyword = "max_palindrome",
         .key = "MaxPalindrome",
         .label = "Max. palindrome:",
         .unit = kBases,
         .range = kLength,
         .help = "Longest palindrome of a sequence, as the pool list measures it; 0 for no bound",
         .extra = true},
        {.name = "maxDimer",
         .member = &C::maxDimer,
         .option = "--max-dimer",
         .keyword = "max_dimer",
         .key = "MaxDimer",
         .label = "Max. dimer:",
         .unit = kBases,
         .range = kLength,
         .help = "Longest stretch of a sequence that pairs with another copy of it (the most stable dimer); 0 for no bound",
         .extra = true},
        {.name = "maxRCRepeat",
         .member = &C::maxRCRepeat,
         .option = "--max-rc-repeat",
         .keyword = "max_rc_repeat",
         .key = "MaxRCRepeat",
         .label = "Max. rc repeat:",
         .unit = kBases,
         .range = kLength,
         .help = "Longest reverse-complement repeat of a sequence, as the pool list measures it; 0 for no bound",
         .extra = true},
        {.name = "maxRun",
         .member = &C::maxRun,
         .option = "--max-run",
         .keyword = "max_run",
         .key = "MaxRun",
         .label = "Max. run:",
         .unit = kBases,
         .range = kLength,
         .help = "Longest run of one base in a sequence; 0 for no bound",
         .extra = true},
        {.name = "minHamming",
         .member = &C::minHamming,
         .option = "--min-hamming",
         .keyword = "min_hamming",
         .key = "MinHamming",
         .label = "Min. Hamming distance:",
         .unit = kBases,
         .range = kLength,
         .help = "Least number of positions in which a new sequence differs from every other of its length; 0 "
                 "for no bound",
         .extra = true},
        {.name = "minEdit",
         .member = &C::minEdit,
         .option = "--min-edit",
         .keyword = "min_edit",
         .key = "MinEdit",
         .label = "Min. edit distance:",
         .unit = kBases,
         .range = kLength,
         .help = "Least number of substitutions, insertions and deletions between a new sequence and every "
                 "other; 0 for no bound",
         .extra = true},
    }};
};
