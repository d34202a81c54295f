#include "generator/ShortNumber.h"
#include "python/src/AnalysisRows.h"
#include "python/src/Bindings.h"
#include "python/src/SequenceText.h"
#include "python/src/TmConditionsArgument.h"
#include "sequence/TmMethodName.h"

#include <pybind11/operators.h>
#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

void bindTmMethod(py::module_& module)
{
    py::enum_<TmMethod> method(module, "TmMethod", "The methods of estimating a melting temperature.");
    for (int value = Automatic; value <= NNSantaLucia; ++value) {
        const auto tmMethod = static_cast<TmMethod>(value);
        method.value(std::string(TmMethodName::of(tmMethod)).c_str(), tmMethod);
    }
}

void bindTmConditions(py::module_& module)
{
    const TmConditions defaults;
    const std::string automatic(TmMethodName::of(Automatic));
    const std::string conditionsDoc =
        "The conditions of a melting temperature: sample (strand), salt and formamide concentrations in mol/l and "
        "the method. The defaults are those of a new pool. Strand and salt concentrations must be above 0, "
        "formamide 0 or more, none above " +
        shortNumber(ConcentrationCheck::kMaximum) + " mol/l; others raise ValueError.";
    py::class_<TmConditions> conditions(module, "TmConditions", conditionsDoc.c_str());
    conditions.def(py::init([](SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide, const py::object& tmMethod) {
                       return TmConditionsArgument::of(sample, salt, formamide, tmMethod);
                   }),
                   py::arg("sample_conc") = defaults.sampleConc, py::arg("salt_conc") = defaults.saltConc,
                   py::arg("formamide_conc") = defaults.formamideConc, py::arg("method") = automatic);
    for (const TmConditionsArgument::Concentration& concentration : TmConditionsArgument::kConcentrations) {
        const auto field = concentration.field;
        conditions.def_property(
            concentration.name, [field](const TmConditions& c) { return c.*field; },
            [field](TmConditions& c, SYS_DOUBLE value) {
                TmConditions changed = c;
                changed.*field = value;
                c = TmConditionsArgument::checked(changed);
            },
            concentration.doc);
    }
    conditions
        .def_property(
            "method", [](const TmConditions& c) { return c.method; },
            [](TmConditions& c, const py::object& value) { c.method = TmConditionsArgument::method(value); },
            "The Tm method: a TmMethod, its name or its number.")
        .def(py::self == py::self)
        .def("__repr__", [](const TmConditions& c) {
            return "TmConditions(sample_conc=" + py::repr(py::float_(c.sampleConc)).cast<std::string>() +
                   ", salt_conc=" + py::repr(py::float_(c.saltConc)).cast<std::string>() +
                   ", formamide_conc=" + py::repr(py::float_(c.formamideConc)).cast<std::string>() + ", method='" +
                   std::string(TmMethodName::of(c.method)) + "')";
        });
}

void bindSequenceFunctions(py::module_& module)
{
    const TmConditions defaults;
    const std::string automatic(TmMethodName::of(Automatic));
    module.def(
        "gc_content", [](const std::string& sequence) { return SequenceText::toDNA(sequence).GCContent(); },
        py::arg("sequence"), "The fraction of positions holding C or G; 0 for the empty sequence.");
    module.def(
        "tm",
        [](const std::string& sequence, SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide,
           const py::object& tmMethod) {
            return SequenceText::toDNA(sequence).Tm(TmConditionsArgument::of(sample, salt, formamide, tmMethod));
        },
        py::arg("sequence"), py::arg("sample_conc") = defaults.sampleConc, py::arg("salt_conc") = defaults.saltConc,
        py::arg("formamide_conc") = defaults.formamideConc, py::arg("method") = automatic,
        "The melting temperature in degrees Celsius. Automatic takes Wallace below 13 bases, the GC-percent "
        "formula above 50 and the Breslauer nearest-neighbour method between.");

    using Scan = SYSDNA (SYSDNA::*)() const;
    const auto scan = [&module](const char* name, Scan member, const char* doc) {
        module.def(
            name, [member](const std::string& sequence) { return (SequenceText::toDNA(sequence).*member)().text(); },
            py::arg("sequence"), doc);
    };
    scan("longest_hairpin", &SYSDNA::LongestHairpin, "One arm of the longest hairpin stem; empty when there is none.");
    scan("longest_palindrome", &SYSDNA::LongestPalindrome,
         "The longest stretch that is its own reverse complement (the leftmost of the longest).");
    scan("most_stable_dimer", &SYSDNA::MostStableDimer,
         "The longest stretch that pairs with a stretch of a second copy of the sequence.");
    scan("longest_rc_repeat", &SYSDNA::LongestRCRepeat,
         "The longest stretch whose complement, read in the same direction, also occurs in the sequence.");
    scan("reverse_complement", &SYSDNA::GetReverseComplement, "The reverse complement, in the same case.");

    module.def(
        "analyze",
        [](const std::vector<std::string>& sequences, SYS_DOUBLE sample, SYS_DOUBLE salt, SYS_DOUBLE formamide,
           const py::object& tmMethod, bool allMethods) {
            return AnalysisRows::of(SequenceText::toPool(sequences),
                                    TmConditionsArgument::of(sample, salt, formamide, tmMethod), allMethods);
        },
        py::arg("sequences"), py::arg("sample_conc") = defaults.sampleConc, py::arg("salt_conc") = defaults.saltConc,
        py::arg("formamide_conc") = defaults.formamideConc, py::arg("method") = automatic, py::kw_only(),
        py::arg("all_methods") = false,
        "One AnalysisRow per sequence with the columns of quorvane-cli analyze: number (from 0), length, GC "
        "content (fraction), Tm (degrees Celsius), the sequence and the lengths of the longest hairpin, "
        "palindrome, most stable dimer and rc repeat; with all_methods also the Tm of every method.");
}

} // namespace

void bindSequence(py::module_& module)
{
    bindTmMethod(module);
    bindTmConditions(module);
    bindSequenceFunctions(module);
}
