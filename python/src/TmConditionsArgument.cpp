#include "python/src/TmConditionsArgument.h"

#include "generator/ShortNumber.h"
#include "python/src/TypeName.h"
#include "sequence/TmMethodName.h"

#include <string>

namespace py = pybind11;

namespace {

std::string methodWords()
{
    std::string words;
    for (int method = Automatic; method <= NNSantaLucia; ++method)
        words += (words.empty() ? "" : ", ") + std::string(TmMethodName::of(static_cast<TmMethod>(method)));
    return words;
}

} // namespace

TmMethod TmConditionsArgument::method(const py::handle& value)
{
    if (py::isinstance<py::str>(value)) {
        const std::string word = value.cast<std::string>();
        if (const std::optional<TmMethod> method = TmMethodName::parse(word))
            return *method;
        throw py::value_error("unknown Tm method '" + word + "' (expected one of " + methodWords() + ")");
    }
    long number = 0;
    try {
        number = py::reinterpret_borrow<py::object>(value).cast<long>();
    } catch (const py::cast_error&) {
        throw py::type_error("method must be a TmMethod, its name or its number, not " + typeName(value));
    }
    if (number < Automatic || number > NNSantaLucia)
        throw py::value_error("unknown Tm method " + std::to_string(number) + " (expected 0 to 5)");
    return static_cast<TmMethod>(number);
}

TmConditions TmConditionsArgument::of(SYS_DOUBLE sampleConc, SYS_DOUBLE saltConc, SYS_DOUBLE formamideConc,
                                      const py::handle& method)
{
    return checked({sampleConc, saltConc, formamideConc, TmConditionsArgument::method(method)});
}

TmConditions TmConditionsArgument::checked(const TmConditions& conditions)
{
    if (const std::optional<std::string> refusal = problem(conditions))
        throw py::value_error(*refusal);
    return conditions;
}

std::optional<std::string> TmConditionsArgument::problem(const TmConditions& conditions)
{
    for (const Concentration& concentration : kConcentrations) {
        const SYS_DOUBLE value = conditions.*concentration.field;
        if (const std::optional<std::string> reason = ConcentrationCheck::problem(concentration.kind, value))
            return std::string(concentration.name) + " " + shortNumber(value) + " " + *reason;
    }
    return std::nullopt;
}
