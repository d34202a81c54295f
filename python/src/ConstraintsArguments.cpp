#include "python/src/ConstraintsArguments.h"

#include "generator/ConstraintTable.h"
#include "generator/ConstraintText.h"
#include "python/src/TmConditionsArgument.h"
#include "python/src/TypeName.h"

#include <string_view>

namespace py = pybind11;

namespace {

constexpr char kMethod[] = "method";

SYS_DOUBLE number(const char* name, const py::handle& value)
{
    if (!PyFloat_Check(value.ptr()) && !PyLong_Check(value.ptr()))
        throw py::type_error(std::string(name) + " must be a number, not " + typeName(value));
    return value.cast<SYS_DOUBLE>();
}

const ConstraintField* fieldOf(std::string_view keyword)
{
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.keyword == keyword)
            return &field;
    return nullptr;
}

// A bound is refused as the tool refuses it, a ban is on for any true value.
void takeConstraint(const ConstraintField& field, GenerationConstraints& constraints, const py::handle& value)
{
    if (field.isFlag()) {
        field.set(constraints, PyObject_IsTrue(value.ptr()) ? 1 : 0);
        return;
    }
    const std::string name(field.keyword);
    const SYS_DOUBLE given = number(name.c_str(), value);
    if (auto refusal = constraintRefusal(field, name, given, shortNumber(given)))
        throw py::value_error(*refusal);
    field.set(constraints, given);
}

// Crossed bounds are refused as the tool refuses them, before the generator would.
void checkPairs(const GenerationConstraints& constraints)
{
    if (const ConstraintField* low = ConstraintTable::crossed(constraints)) {
        const ConstraintField& high = ConstraintTable::named(low->upper);
        throw py::value_error(crossedText(std::string(low->keyword), shortNumber(low->value(constraints)),
                                          std::string(high.keyword), shortNumber(high.value(constraints))));
    }
}

bool takeConcentration(TmConditions& conditions, std::string_view key, const py::handle& value)
{
    for (const auto& concentration : TmConditionsArgument::kConcentrations)
        if (key == concentration.name) {
            conditions.*concentration.field = number(concentration.name, value);
            return true;
        }
    return false;
}

} // namespace

RunSettings ConstraintsArguments::from(const py::kwargs& arguments, const TmConditions& poolConditions)
{
    RunSettings settings{GenerationConstraints{}, poolConditions};
    for (const auto& [keyObject, value] : arguments) {
        const std::string key = py::str(keyObject);
        if (key == kMethod)
            settings.conditions.method = TmConditionsArgument::method(value);
        else if (const ConstraintField* field = fieldOf(key))
            takeConstraint(*field, settings.constraints, value);
        else if (!takeConcentration(settings.conditions, key, value))
            throw py::type_error("unexpected keyword argument '" + key + "'");
    }
    checkPairs(settings.constraints);
    TmConditionsArgument::checked(settings.conditions);
    return settings;
}
