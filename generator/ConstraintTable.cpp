#include "generator/ConstraintTable.h"

#include "framework/SYSException.h"

#include <string>

const ConstraintField* ConstraintTable::crossed(const GenerationConstraints& constraints)
{
    for (const ConstraintField& field : kFields)
        if (!field.upper.empty() && interval(constraints, field).crossed())
            return &field;
    return nullptr;
}

void ConstraintTable::unknown(std::string_view name)
{
    throw SYSException(("ConstraintTable::named(): Unknown constraint " + std::string(name) + "!").c_str());
}
