#pragma once

#include "sequence/ConcentrationCheck.h"
#include "sequence/TmConditions.h"

#include <pybind11/pybind11.h>

#include <array>
#include <optional>
#include <string>

// The Tm conditions as Python passes them: three concentrations in mol/l and a method given by its
// word (any case, as the command-line tool takes it), its number or a TmMethod. A concentration
// that no estimate can use is refused wherever it is given, in the tool's words with the
// keyword's name: "salt_conc 0 must be above 0 mol/l".
class TmConditionsArgument {
public:
    struct Concentration {
        const char* name; // keyword and attribute
        ConcentrationCheck::Kind kind;
        SYS_DOUBLE TmConditions::*field;
        const char* doc;
    };

    static constexpr std::array<Concentration, 3> kConcentrations{{
        {"sample_conc", ConcentrationCheck::Kind::Sample, &TmConditions::sampleConc,
         "Concentration of each strand, mol/l."},
        {"salt_conc", ConcentrationCheck::Kind::Salt, &TmConditions::saltConc, "Salt concentration, mol/l."},
        {"formamide_conc", ConcentrationCheck::Kind::Formamide, &TmConditions::formamideConc,
         "Concentration of formamide, mol/l."},
    }};

    // ValueError for a word or number of no method, TypeError for a value of another type.
    static TmMethod method(const pybind11::handle& value);
    // ValueError for a refused concentration.
    static TmConditions of(SYS_DOUBLE sampleConc, SYS_DOUBLE saltConc, SYS_DOUBLE formamideConc,
                           const pybind11::handle& method);
    static TmConditions checked(const TmConditions& conditions);
    // Why the first refused concentration is refused, or nothing when all can be used.
    static std::optional<std::string> problem(const TmConditions& conditions);
};
