#include "cli/GenerateCommand.h"

#include "cli/GeneratorRun.h"
#include "cli/NumberValidator.h"
#include "cli/RunReport.h"
#include "generator/ReferenceStrands.h"
#include "generator/RequestFeasibility.h"
#include "generator/SequenceCount.h"
#include "pool/CQuorvaneDoc.h"

#include <array>
#include <memory>
#include <optional>

namespace {

// COUNT,LENGTH,K as three unsigned decimal numbers, COUNT also max; false for anything else.
bool parseGroup(const std::string& text, std::array<unsigned int, 3>& fields, bool& asMany)
{
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    // Each pass reads one number and then demands what must follow it: a comma after the first
    // two, the end of the text after the third. So 10,20,8 passes, while 10,20 and 10,20,8,1 are
    // refused.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<const char*> parsed =
            SequenceCount::parse(position, end, fields[i], i == 0 ? &asMany : nullptr);
        if (!parsed)
            return false;
        const char* const next = *parsed;
        const bool last = i + 1 == fields.size();
        if (last ? next != end : next == end || *next != ',')
            return false;
        position = next + 1;
    }
    return true;
}

// A length below the base length in the tool's words, before the generator would refuse it.
std::optional<std::string> problemOf(const GenerationGroup& group, const GenerationConstraints& constraints,
                                     const TmConditions& conditions)
{
    // An empty group passes whatever its length, and so does a length equal to the base length.
    if (group.count > 0 && group.length < group.baseLength)
        return "the sequence length " + std::to_string(group.length) + " is below the base length " +
               std::to_string(group.baseLength);
    return RequestFeasibility::impossibility(group, constraints, conditions);
}

} // namespace

GenerateCommand::GenerateCommand(CLI::App& app)
    : CliCommand(app, "generate", "Generate new unique DNA sequences de novo"), m_options(*m_pCommand)
{
    CLI::Option* count =
        m_pCommand
            ->add_option("--count", m_strCount,
                         "Number of sequences, or max: as many as the base strands can hold (the largest library "
                         "with --strategy max)")
            ->capture_default_str()
            ->check(CLI::Validator(
                [](const std::string& text) {
                    return SequenceCount::of(text, 0, 0) ? std::string() : SequenceCount::refusal(text);
                },
                "NUMBER|max"));
    CLI::Option* length = m_pCommand->add_option("--length", m_nLength, "Sequence length (bases)")
                              ->capture_default_str()
                              ->check(NumberValidator::wholeFrom<unsigned int>(0));
    m_pCommand
        ->add_option("--group", m_vecGroups,
                     "A group COUNT,LENGTH,K of the request (repeatable; COUNT may be max); replaces --count, "
                     "--length, --base-length")
        ->excludes(count)
        ->excludes(length)
        ->excludes(m_options.baseLengthOption());
}

std::vector<GenerationGroup> GenerateCommand::groups(std::string& problem, bool& asMany) const
{
    if (m_vecGroups.empty()) {
        asMany = m_strCount == SequenceCount::kAsManyAsPossible;
        // A max count depends on the length and the base length, so it is resolved here, after the
        // parameter file has had its say on both.
        return {{SequenceCount::of(m_strCount, m_nLength, m_options.baseLength()).value_or(0), m_nLength,
                 m_options.baseLength()}};
    }
    std::vector<GenerationGroup> result;
    for (const std::string& text : m_vecGroups) {
        std::array<unsigned int, 3> fields{};
        bool groupAsMany = false;
        if (!parseGroup(text, fields, groupAsMany)) {
            problem = "invalid group '" + text + "' (expected COUNT,LENGTH,K)";
            return {};
        }
        // The range check of --base-length does not see the third field of a group, so the range
        // is enforced here again.
        if (fields[2] < 1 || fields[2] > 16) {
            problem = "group '" + text + "': the base length must be 1 to 16";
            return {};
        }
        // Comes after the range check, so that no count is worked out for a base length outside 1
        // to 16.
        if (groupAsMany)
            fields[0] = SequenceCount::asManyAsPossible(fields[1], fields[2]);
        // One max marks the whole request. The flag is only ever raised here, so the caller has to
        // pass it in as false.
        asMany = asMany || groupAsMany;
        result.push_back({fields[0], fields[1], fields[2]});
    }
    return result;
}

int GenerateCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    CQuorvaneDoc doc;
    try {
        if (const std::optional<GenerationRequest> parameters = m_options.applyParameterFile(err)) {
            if (m_pCommand->count("--count") == 0)
                m_strCount = std::to_string(parameters->groups.front().count);
            if (m_pCommand->count("--length") == 0)
                m_nLength = parameters->groups.front().length;
        }
        m_options.loadPool(doc, err);
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "generate", error.what());
    }
    std::string problem = m_options.problem().value_or("");
    bool asMany = false;
    const std::vector<GenerationGroup> request =
        problem.empty() ? groups(problem, asMany) : std::vector<GenerationGroup>{};
    // The Tm conditions of the check are the run's: those given, or the pool file's.
    if (problem.empty())
        m_options.configure(doc, request);
    for (const GenerationGroup& group : request)
        if (problem.empty())
            problem = problemOf(group, m_options.constraints(), doc.tmConditions()).value_or("");
    if (!problem.empty())
        return RunReport::usage(err, "generate", problem);
    for (const GenerationGroup& group : request)
        if (const std::optional<std::string> warning = RequestFeasibility::overCapacity(group))
            RunReport::warn(err, "generate", *warning);
    if (const std::shared_ptr<const ReferenceStrands>& references = doc.generator().avoid())
        for (const GenerationGroup& group : request)
            if (const std::optional<std::string> warning =
                    RequestFeasibility::referencesTakeMost(group, references->distinctStrands(group.baseLength)))
                RunReport::warn(err, "generate", *warning);

    unsigned long long requested = 0;
    for (const GenerationGroup& group : request)
        requested += group.count;

    const std::size_t before = doc.pool().size();
    const GeneratorRun run;
    const GeneratorRun::Outcome outcome =
        run.execute(doc, GeneratorRun::Kind::DeNovo, m_options.showProgress(), m_options.limits(), "sequences", err);
    return run.exitStatus(m_options.finishRun(
        out, err, "generate", doc, before, outcome,
        {"added", "sequences", "fewer than requested", doc.pool().size() - before, requested, asMany}));
}
