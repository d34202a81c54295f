/*
 * Binds a command's concentration and method options to the members of one object, which parsing
 * the command line then fills in place. The method stays a word until conditions() translates it,
 * while problem() judges the concentrations after parsing and returns the message for the first
 * bad one. The command keeps references to the members, so the object must stay at its address for
 * as long as the command may be parsed.
 */
#include "cli/TmConditionOptions.h"

#include "cli/OptionText.h"
#include "sequence/TmMethodName.h"

#include <cmath>

namespace {

std::string checkMethodWord(const std::string& word)
{
    // CLI11 takes an empty string from a check as success and any other string as the error
    // message.
    if (TmMethodName::parse(word))
        return {};
    return "unknown Tm method '" + word +
           "' (expected Automatic, Wallace, GCPercent, NNBreslauer, NNSugimoto or NNSantaLucia)";
}

} // namespace

TmConditionOptions::TmConditionOptions(CLI::App& command) : m_pCommand(&command)
{
    command.add_option("--sample-conc", m_conditions.sampleConc, "Sample (strand) concentration, mol/l, above 0")
        ->default_str(shortNumber(m_conditions.sampleConc));
    command.add_option("--salt-conc", m_conditions.saltConc, "Salt (Na+) concentration, mol/l, above 0")
        ->default_str(shortNumber(m_conditions.saltConc));
    command.add_option("--formamide-conc", m_conditions.formamideConc, "Formamide concentration, mol/l, 0 or more")
        ->default_str(shortNumber(m_conditions.formamideConc));
    command
        .add_option("--tm-method", m_strMethod,
                    "Tm method: Automatic, Wallace, GCPercent, NNBreslauer, NNSugimoto or NNSantaLucia (any case)")
        ->capture_default_str()
        ->check(CLI::Validator(checkMethodWord, "NAME"));
}

TmConditions TmConditionOptions::conditions() const
{
    TmConditions conditions = m_conditions;
    // The check on the option has already refused unknown words, so the fallback only gives
    // value_or something to return.
    conditions.method = TmMethodName::parse(m_strMethod).value_or(Automatic);
    return conditions;
}

// The logarithms of the estimates need positive concentrations; a value that is not finite gives
// no temperature at all.
std::optional<std::string> TmConditionOptions::problem() const
{
    const struct {
        const char* name;
        SYS_DOUBLE value;
        bool zeroAllowed;
    } values[] = {{"--sample-conc", m_conditions.sampleConc, false},
                  {"--salt-conc", m_conditions.saltConc, false},
                  {"--formamide-conc", m_conditions.formamideConc, true}};
    for (const auto& v : values) {
        const std::string text = writtenValue(*m_pCommand, v.name, shortNumber(v.value));
        // This comes before the range test because NaN compares false with everything and would
        // pass it.
        if (!std::isfinite(v.value))
            return std::string(v.name) + " " + text + " is not a finite concentration";
        if (v.value < 0 || (v.value == 0 && !v.zeroAllowed))
            return std::string(v.name) + " " + text + " must be " + (v.zeroAllowed ? "0 or more" : "above 0") +
                   " mol/l";
    }
    return std::nullopt;
}
