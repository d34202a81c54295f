#include "python/src/ConstraintsArguments.h"

#include "cli/OptionText.h"
#include "python/src/TmConditionsArgument.h"
#include "python/src/TypeName.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace py = pybind11;

namespace {

template <class Owner, class T>
struct Argument {
    const char* name;
    T Owner::*field;
};

// In pairs, minimum first, then the homology.
constexpr Argument<GenerationConstraints, SYS_DOUBLE> kBounds[] = {
    {"gc_min", &GenerationConstraints::gcMin},
    {"gc_max", &GenerationConstraints::gcMax},
    {"tm_min", &GenerationConstraints::tmMin},
    {"tm_max", &GenerationConstraints::tmMax},
    {"base_gc_min", &GenerationConstraints::baseGCMin},
    {"base_gc_max", &GenerationConstraints::baseGCMax},
    {"max_homology", &GenerationConstraints::maxHomology},
};

constexpr Argument<GenerationConstraints, SYS_INT> kBans[] = {
    {"no_ggg", &GenerationConstraints::noGGG}, {"no_fraying", &GenerationConstraints::noFraying},
    {"no_aug", &GenerationConstraints::noAUG}, {"no_gug", &GenerationConstraints::noGUG},
    {"no_uug", &GenerationConstraints::noUUG},
};

constexpr char kMethod[] = "method";

SYS_DOUBLE number(const char* name, const py::handle& value)
{
    if (!PyFloat_Check(value.ptr()) && !PyLong_Check(value.ptr()))
        throw py::type_error(std::string(name) + " must be a number, not " + typeName(value));
    return value.cast<SYS_DOUBLE>();
}

SYS_DOUBLE bound(const char* name, const py::handle& value)
{
    const SYS_DOUBLE given = number(name, value);
    if (std::isnan(given))
        throw py::value_error(std::string(name) + " is not a number");
    return given;
}

// Crossed bounds are refused as the tool refuses them, before the generator would.
void checkPairs(const GenerationConstraints& constraints)
{
    for (std::size_t i = 0; i + 1 < std::size(kBounds); i += 2) {
        const SYS_DOUBLE low = constraints.*kBounds[i].field;
        const SYS_DOUBLE high = constraints.*kBounds[i + 1].field;
        if (low > high)
            throw py::value_error(std::string(kBounds[i].name) + " " + shortNumber(low) + " is above " +
                                  kBounds[i + 1].name + " " + shortNumber(high));
    }
}

// Arguments: records with a name and the field of Owner that the argument of that name sets.
template <class Arguments, class Owner, class Convert>
bool take(const Arguments& arguments, Owner& owner, std::string_view key, const py::handle& value, Convert convert)
{
    for (const auto& argument : arguments)
        if (key == argument.name) {
            owner.*argument.field = convert(argument.name, value);
            return true;
        }
    return false;
}

} // namespace

RunSettings ConstraintsArguments::from(const py::kwargs& arguments, const TmConditions& poolConditions)
{
    RunSettings settings{GenerationConstraints{}, poolConditions};
    const auto flag = [](const char*, const py::handle& value) {
        return SYS_INT(PyObject_IsTrue(value.ptr()) ? 1 : 0);
    };
    for (const auto& [keyObject, value] : arguments) {
        const std::string key = py::str(keyObject);
        if (key == kMethod)
            settings.conditions.method = TmConditionsArgument::method(value);
        else if (!take(kBounds, settings.constraints, key, value, bound) &&
                 !take(kBans, settings.constraints, key, value, flag) &&
                 !take(TmConditionsArgument::kConcentrations, settings.conditions, key, value, number))
            throw py::type_error("unexpected keyword argument '" + key + "'");
    }
    checkPairs(settings.constraints);
    TmConditionsArgument::checked(settings.conditions);
    return settings;
}
