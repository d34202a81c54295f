#include "cli/TmConditionOptions.h"

#include "cli/OptionText.h"
#include "sequence/ConcentrationCheck.h"
#include "sequence/TmMethodName.h"

#include <array>

namespace {

struct ConcentrationOption {
    const char* name;
    SYS_DOUBLE TmConditions::*field;
    ConcentrationCheck::Kind kind;
    const char* help;
};

const std::array<ConcentrationOption, 3> kConcentrationOptions{{
    {"--sample-conc", &TmConditions::sampleConc, ConcentrationCheck::Kind::Sample, "Sample (strand) concentration"},
    {"--salt-conc", &TmConditions::saltConc, ConcentrationCheck::Kind::Salt, "Salt (Na+) concentration"},
    {"--formamide-conc", &TmConditions::formamideConc, ConcentrationCheck::Kind::Formamide, "Formamide concentration"},
}};

// The values that a concentration of the kind may take, in words.
std::string concentrationRange(ConcentrationCheck::Kind kind)
{
    const std::string most = shortNumber(ConcentrationCheck::kMaximum);
    return kind == ConcentrationCheck::Kind::Formamide ? rangeText("0", most) : "above 0 and at most " + most;
}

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
    for (const ConcentrationOption& option : kConcentrationOptions)
        command
            .add_option(option.name, m_conditions.*option.field,
                        std::string(option.help) + ", mol/l, " + concentrationRange(option.kind))
            ->default_str(shortNumber(m_conditions.*option.field));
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

// An empty value, which the parser reads as 0, is no concentration at all.
std::optional<std::string> TmConditionOptions::problem() const
{
    for (const ConcentrationOption& option : kConcentrationOptions) {
        const SYS_DOUBLE value = m_conditions.*option.field;
        const std::string text = writtenValue(*m_pCommand, option.name, shortNumber(value));
        if (text.empty())
            return std::string(option.name) + " is not a number";
        if (const std::optional<std::string> reason = ConcentrationCheck::problem(option.kind, value))
            return std::string(option.name) + " " + text + " " + *reason;
    }
    return std::nullopt;
}
