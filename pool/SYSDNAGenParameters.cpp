#include "pool/SYSDNAGenParameters.h"

#include <type_traits>

namespace {

// Each field of the table once, in a member of its kind.
constexpr bool holdsEachFieldOnce()
{
    std::array<const ConstraintField*, kRecordConstraints.size()> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = kRecordConstraints[i].field;
        if (fields[i]->isFlag() != (kRecordConstraints[i].member.index() == 1))
            return false;
    }
    return ConstraintTable::eachOnce(fields);
}
static_assert(holdsEachFieldOnce());

} // namespace

SYSDNAGenParameters::SYSDNAGenParameters() : DNAGenParameterValues(classMeta().defaults())
{
}

GenerationConstraints SYSDNAGenParameters::constraints() const
{
    GenerationConstraints constraints;
    for (const RecordConstraint& bound : kRecordConstraints)
        std::visit([&](auto member) { bound.field->set(constraints, this->*member); }, bound.member);
    return constraints;
}

void SYSDNAGenParameters::setConstraints(const GenerationConstraints& constraints)
{
    for (const RecordConstraint& bound : kRecordConstraints)
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(this->*member)>;
                this->*member = static_cast<Value>(bound.field->value(constraints));
            },
            bound.member);
}

// Sets these four fields only; bounds, bans, origin and seed stay as they are.
void SYSDNAGenParameters::setTmConditions(const TmConditions& conditions)
{
    m_dSampleConc = conditions.sampleConc;
    m_dSaltConc = conditions.saltConc;
    m_dFormConc = conditions.formamideConc;
    m_nTmMethod = conditions.method;
}

bool SYSDNAGenParameters::operator==(const SYSDNAGenParameters& rhs) const
{
    return SYSDefault::operator==(rhs) && DNAGenParameterValues::operator==(rhs);
}
