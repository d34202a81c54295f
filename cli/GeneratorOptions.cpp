#include "cli/GeneratorOptions.h"

#include "cli/NumberValidator.h"
#include "cli/OptionText.h"
#include "cli/PoolOutput.h"
#include "generator/ConstraintTable.h"
#include "generator/RequestChecks.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/InputFile.h"
#include "pool/ParameterFile.h"
#include "pool/PoolInput.h"
#include "pool/ReferenceFile.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace {

// A ban --no-X has the opposite --allow-X, which turns off what a parameter file sets.
std::string banNames(const ConstraintField& ban)
{
    const std::string option(ban.option);
    return option + ",!--allow-" + option.substr(std::string_view("--no-").size());
}

} // namespace

GeneratorOptions::GeneratorOptions(CLI::App& command)
    : m_pCommand(&command), m_tmOptions(command), m_inputOptions(command), m_orderOptions(command)
{
    addRequestOptions(command);
    addConstraintOptions(command);
    addFileOptions(command);
    addSearchOptions(command);
}

void GeneratorOptions::addRequestOptions(CLI::App& command)
{
    m_pBaseLength = command
                        .add_option("--base-length", m_nBaseLength,
                                    "Base strand length k, " + rangeText("1", std::to_string(kMaxBaseLength)) +
                                        ": windows that stay unique")
                        ->capture_default_str()
                        ->check(NumberValidator::whole(1, kMaxBaseLength));
    constexpr auto kLowestSeed = std::numeric_limits<SYS_INT>::min();
    constexpr auto kHighestSeed = std::numeric_limits<SYS_INT>::max();
    command
        .add_option("--seed", m_nSeed,
                    "Random seed, " + rangeText(std::to_string(kLowestSeed), std::to_string(kHighestSeed)) +
                        ". Seeds that differ by a little give similar pools (seed s + 1 makes the sequences of "
                        "seed s shifted by one base): use seeds far apart")
        ->capture_default_str()
        ->check(NumberValidator::whole(kLowestSeed, kHighestSeed));
}

void GeneratorOptions::addConstraintOptions(CLI::App& command)
{
    for (const ConstraintField& field : ConstraintTable::fields())
        if (SYS_DOUBLE* bound = field.real(m_Constraints))
            command.add_option(std::string(field.option), *bound, constraintHelp(field))
                ->default_str(shortNumber(field.defaultValue()));
    for (const ConstraintField& field : ConstraintTable::fields())
        if (SYS_INT* ban = field.flag(m_Constraints))
            command.add_flag(banNames(field), *ban, constraintHelp(field));
}

void GeneratorOptions::addFileOptions(CLI::App& command)
{
    command.add_option("--pool", m_strPoolFile,
                       "Existing sequences that new ones must not collide with: a pool file, sequence list, FASTA, "
                       "analysis table or one sequence per line, gzip-compressed or not");
    command.add_option("--params", m_strParameterFile, "Parameter file of the settings; options given override it");
    command.add_option("-o,--output", m_strOutputFile,
                       "Also write the result, in the format of its extension (" + PoolOutput::extensionNames() +
                           ") or of --format; - is standard output");
    command.add_option("--format", m_strFormat,
                       "Format of -o, or of standard output without -o: " + PoolOutput::formatNames());
    command.add_flag("--progress", m_bProgress, "Show a progress bar when standard error is a terminal");
}

void GeneratorOptions::addSearchOptions(CLI::App& command)
{
    command
        .add_option("--max-steps", m_Limits.steps,
                    "Stop the search after about this many walk steps, with the run's summary (" + rangeText("0") +
                        "; 0: no limit)")
        ->capture_default_str()
        ->check(NumberValidator::wholeFrom<std::uint64_t>(0));
    command
        .add_option("--time-limit", m_Limits.seconds,
                    "Stop the search after about this many seconds, with the run's summary (" + rangeText("0") +
                        "; 0: no limit)")
        ->capture_default_str()
        ->check(NumberValidator::realFrom("a number of seconds", 0));
    command
        .add_option("--strategy", m_strStrategy,
                    "How sequences are found: walk (the random walk; its pool records reproduce it), pruned (a "
                    "search that drops prefixes which cannot meet the bounds: fast under tight GC, Tm and homology "
                    "bounds), max (the largest library: trails through every pair of base strands cut into "
                    "sequences, then the pruned search on the strands left; fill completes templates by the pruned "
                    "search under it)")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& name) { return strategyNamed(name) ? std::string() : strategyRefusal(name); },
            "walk|pruned|max"));
    command.add_option("--avoid", m_vecAvoidFiles,
                       "Sequences whose base strands no new sequence may hold, in either orientation: FASTA or one "
                       "per line, gzip-compressed or not (repeatable); letters other than a, c, g, t split them");
}

std::optional<std::string> GeneratorOptions::boundProblem() const
{
    const auto written = [this](const ConstraintField& field) {
        return writtenValue(*m_pCommand, std::string(field.option), shortNumber(field.value(m_Constraints)));
    };
    for (const ConstraintField& field : ConstraintTable::fields()) {
        if (field.isFlag())
            continue;
        const std::string option(field.option);
        // An empty value, which the parser reads as 0, is no number at all.
        const std::string text = written(field);
        if (text.empty())
            return option + " is not a number";
        if (auto refusal = constraintRefusal(field, option, field.value(m_Constraints), text))
            return refusal;
    }
    if (const ConstraintField* low = ConstraintTable::crossed(m_Constraints)) {
        const ConstraintField& high = ConstraintTable::named(low->upper);
        return crossedText(std::string(low->option), written(*low), std::string(high.option), written(high));
    }
    return std::nullopt;
}

std::optional<std::string> GeneratorOptions::outputProblem() const
{
    // With neither -o nor --format there is no format to choose; finishRun then prints the plain
    // list. --format alone means standard output, hence the "-" below.
    if (m_strOutputFile.empty() && m_strFormat.empty())
        return std::nullopt;
    std::string problem;
    const PoolOutput::Format* format =
        PoolOutput::choose(m_strOutputFile.empty() ? "-" : m_strOutputFile, m_strFormat, problem);
    if (!format)
        return problem;
    // The parameter file and the references are protected from every format, since no output
    // format would preserve them.
    if (PoolOutput::replaces(m_strOutputFile, m_strParameterFile))
        return "the output " + m_strOutputFile + " is the parameter file; name another file";
    for (const std::string& reference : m_vecAvoidFiles)
        if (PoolOutput::replaces(m_strOutputFile, reference))
            return "the output " + m_strOutputFile +
                   " is an --avoid file, whose references it would replace; name "
                   "another file";
    // A whole-pool format may replace the --pool file, because the loaded sequences are written
    // back together with the new ones.
    if (!format->wholePool && PoolOutput::replaces(m_strOutputFile, m_strPoolFile))
        return "the output " + m_strOutputFile +
               " is the --pool file, which would keep only the new sequences; "
               "name another file or write a .pool, which holds the whole pool";
    return std::nullopt;
}

std::optional<std::string> GeneratorOptions::problem() const
{
    if (std::optional<std::string> bounds = boundProblem())
        return bounds;
    if (std::optional<std::string> conditions = m_tmOptions.problem())
        return conditions;
    if (m_nBaseLength < 1 || m_nBaseLength > kMaxBaseLength)
        return "the base length must be 1 to " + std::to_string(kMaxBaseLength);
    return outputProblem();
}

std::optional<GenerationRequest> GeneratorOptions::applyParameterFile(std::ostream& err)
{
    if (m_strParameterFile.empty())
        return std::nullopt;
    const std::string text = InputFile::read(m_strParameterFile);
    std::istringstream file(text);
    GenerationRequest request;
    request.groups.front().baseLength = m_nBaseLength;
    request.randomSeed = m_nSeed;
    GenerationConstraints constraints = m_Constraints;
    if (ReadParameters(file, request, constraints) == 0)
        throw std::runtime_error("the parameter file '" + m_strParameterFile + "' holds no parameter line");
    const ParameterCheck check = checkParameters(text, m_strParameterFile);
    if (check.refusal)
        throw std::runtime_error(*check.refusal);
    for (const std::string& warning : check.warnings)
        err << "quorvane-cli: warning: " << warning << '\n';
    if (!given("--base-length"))
        m_nBaseLength = request.groups.front().baseLength;
    if (!given("--seed"))
        m_nSeed = request.randomSeed;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (!given(std::string(field.option)))
            field.set(m_Constraints, field.value(constraints));
    return request;
}

DesignStrategy GeneratorOptions::strategy() const
{
    // A name from the command line has already passed strategyNamed in the option's validator, so
    // the fallback is not reached for it.
    return strategyNamed(m_strStrategy).value_or(DesignStrategy::Walk);
}

void GeneratorOptions::configure(CQuorvaneDoc& doc, std::vector<GenerationGroup> groups) const
{
    doc.generator().setStrategy(strategy());
    doc.setRequest({std::move(groups), m_nSeed});
    // A flag counts its occurrences, and its opposite counts down: what is left above 0 is on.
    GenerationConstraints constraints = m_Constraints;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (SYS_INT* ban = field.flag(constraints))
            *ban = *ban > 0 ? 1 : 0;
    doc.setConstraints(constraints);
    const TmConditions options = m_tmOptions.conditions();
    TmConditions conditions = doc.tmConditions();
    if (given("--sample-conc"))
        conditions.sampleConc = options.sampleConc;
    if (given("--salt-conc"))
        conditions.saltConc = options.saltConc;
    if (given("--formamide-conc"))
        conditions.formamideConc = options.formamideConc;
    if (given("--tm-method"))
        conditions.method = options.method;
    doc.setTmConditions(conditions);
}

void GeneratorOptions::loadPool(CQuorvaneDoc& doc, std::ostream& err)
{
    // Stands before the early return for a missing --pool, since --avoid also works without one.
    // All the files go into a single set, which is handed over once complete.
    if (!m_vecAvoidFiles.empty()) {
        auto references = std::make_shared<ReferenceStrands>();
        for (const std::string& path : m_vecAvoidFiles)
            ReferenceFile::read(path, *references);
        doc.generator().setAvoid(std::move(references));
    }
    if (m_strPoolFile.empty())
        return;
    PoolInput input = PoolInput::read(m_strPoolFile, m_inputOptions.rule());
    for (const std::string& warning : input.warnings)
        err << "quorvane-cli: warning: " << warning << '\n';
    doc.pool() = std::move(input.pool);
    doc.parameters() = std::move(input.records);
    // The names stay in this object and not in the document; finishRun passes them to the writer
    // from here.
    m_vecNames = std::move(input.names);
    if (input.conditions)
        doc.setTmConditions(*input.conditions);
}

int GeneratorOptions::finishRun(std::ostream& out, std::ostream& err, const std::string& command,
                                const CQuorvaneDoc& doc, std::size_t before, const GeneratorRun::Outcome& outcome,
                                const RunReport::Tally& tally) const
{
    std::string unused;
    const std::string target = m_strOutputFile.empty() ? "-" : m_strOutputFile;
    const PoolOutput::Format* format =
        m_strOutputFile.empty() && m_strFormat.empty() ? nullptr : PoolOutput::choose(target, m_strFormat, unused);
    if (target != "-" || !format)
        RunReport::printNew(out, doc.pool(), before);
    try {
        // A run that failed leaves the old file as it was; standard output gets what it found.
        if (format && (target == "-" || !outcome.failure))
            PoolOutput::write(target, *format,
                              {doc.pool(),
                               doc.parameters(),
                               m_vecNames,
                               doc.tmConditions(),
                               static_cast<SizeType>(before),
                               {},
                               m_orderOptions.options()},
                              out);
    } catch (const std::exception& error) {
        return RunReport::fail(err, command, error.what());
    }
    RunReport::Tally named = tally;
    if (strategy() != DesignStrategy::Walk)
        named.strategy = strategyName(strategy());
    if (!m_vecAvoidFiles.empty())
        named.avoided = doc.generator().progress().avoided;
    return RunReport::finish(err, command, outcome, named);
}
