#include "cli/TmConditionOptions.h"

#include "sequence/TmMethodName.h"

namespace {

std::string checkMethodWord(const std::string& word)
{
    if (TmMethodName::parse(word))
        return {};
    return "unknown Tm method '" + word +
           "' (expected Automatic, Wallace, GCPercent, NNBreslauer, NNSugimoto or NNSantaLucia)";
}

} // namespace

TmConditionOptions::TmConditionOptions(CLI::App& command)
{
    command.add_option("--sample-conc", m_conditions.sampleConc, "Sample (strand) concentration, mol/l")
        ->capture_default_str();
    command.add_option("--salt-conc", m_conditions.saltConc, "Salt concentration, mol/l")->capture_default_str();
    command.add_option("--formamide-conc", m_conditions.formamideConc, "Formamide concentration, mol/l")
        ->capture_default_str();
    command
        .add_option("--tm-method", m_strMethod,
                    "Tm method: Automatic, Wallace, GCPercent, NNBreslauer, NNSugimoto or NNSantaLucia")
        ->capture_default_str()
        ->check(CLI::Validator(checkMethodWord, "NAME"));
}

TmConditions TmConditionOptions::conditions() const
{
    TmConditions conditions = m_conditions;
    conditions.method = TmMethodName::parse(m_strMethod).value_or(Automatic);
    return conditions;
}
