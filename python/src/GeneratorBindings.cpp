// Python's headers come before Qt's, whose macro slots would empty a member of theirs.
#include "python/src/Bindings.h"

#include "generator/ConstraintTable.h"
#include "generator/DesignStrategy.h"
#include "generator/RequestChecks.h"
#include "generator/RequestFeasibility.h"
#include "generator/SequenceCount.h"
#include "pool/CQuorvaneDoc.h"
#include "python/src/AvoidArgument.h"
#include "python/src/ConstraintsArguments.h"
#include "python/src/PoolData.h"
#include "python/src/PythonRun.h"
#include "python/src/SequenceText.h"
#include "python/src/TypeName.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <mutex>
#include <string>
#include <tuple>
#include <variant>

namespace py = pybind11;

namespace {

using Count = std::variant<unsigned int, std::string>;
using Group = std::tuple<Count, unsigned int, unsigned int>;

// How a run searches: its strategy, the limits of steps and time that stop it early, and the
// references whose strands it avoids.
struct Search {
    std::string strategy;
    RunLimits limits;
    py::object avoid;
};

DesignStrategy strategyOf(const std::string& name)
{
    const std::optional<DesignStrategy> strategy = strategyNamed(name);
    if (!strategy)
        throw py::value_error(strategyRefusal(name));
    return *strategy;
}

// A count of sequences of the length at the base length: a number, or "max" (or any text that
// quorvane-cli's --count takes) for as many as the base strands can hold.
unsigned int countOf(const Count& count, unsigned int length, unsigned int baseLength)
{
    // An int is taken as it stands, without a look at what the strands can hold; only text goes
    // through the parser below.
    if (const auto* number = std::get_if<unsigned int>(&count))
        return *number;
    const std::string& text = std::get<std::string>(count);
    // The result depends on both lengths, so with several groups "max" is worked out for each
    // group from its own length and base length.
    const std::optional<unsigned int> parsed = SequenceCount::of(text, length, baseLength);
    if (!parsed)
        throw py::value_error(SequenceCount::refusal(text));
    return *parsed;
}

// A base length that the tool refuses, in its words, before the generator would refuse it in its
// own; prefix names the group of several.
void checkBaseLength(unsigned int baseLength, const std::string& prefix)
{
    if (baseLength < 1 || baseLength > kMaxBaseLength)
        throw py::value_error(prefix + "the base length must be 1 to " + std::to_string(kMaxBaseLength));
}

GenerationGroup groupOf(const Count& count, unsigned int length, unsigned int baseLength, const std::string& prefix)
{
    checkBaseLength(baseLength, prefix);
    const GenerationGroup group{countOf(count, length, baseLength), length, baseLength};
    if (group.count > 0 && length < baseLength)
        throw py::value_error(prefix + "the sequence length " + std::to_string(length) + " is below the base length " +
                              std::to_string(baseLength));
    return group;
}

SYSVector<SYSDNAEx> templatesOf(const std::vector<std::string>& texts, unsigned int baseLength)
{
    checkBaseLength(baseLength, "");
    SYSVector<SYSDNAEx> templates = SequenceText::toTemplates(texts);
    for (std::size_t i = 0; i < templates.size(); ++i)
        if (templates[i].length() < baseLength)
            throw py::value_error(SequenceText::named("template", i, texts[i]) + " is shorter than the base length " +
                                  std::to_string(baseLength));
    return templates;
}

std::vector<std::string> sequenceList(const py::object& argument)
{
    if (!py::isinstance<py::sequence>(argument))
        throw py::type_error("pool must be a Pool, a path or a list of sequences, not " + typeName(argument));
    std::vector<std::string> texts;
    for (const py::handle entry : argument) {
        if (!py::isinstance<py::str>(entry))
            throw py::type_error("pool entry " + std::to_string(texts.size()) + " must be a sequence, not " +
                                 typeName(entry));
        texts.push_back(entry.cast<std::string>());
    }
    return texts;
}

// The pool argument of a run: None, a Pool (which the run extends), the path of a file that
// Pool.read takes, or a list of sequences.
PoolData* existingPool(const py::object& argument, PoolData& loaded)
{
    if (argument.is_none())
        return nullptr;
    if (py::isinstance<PoolData>(argument))
        return &argument.cast<PoolData&>();
    if (py::isinstance<py::str>(argument) || py::hasattr(argument, "__fspath__"))
        loaded = PoolData::read(argument.cast<std::filesystem::path>());
    else
        loaded.add(SequenceText::toPool(sequenceList(argument)));
    return nullptr;
}

void warn(const std::optional<std::string>& warning)
{
    // PyErr_WarnEx returns nonzero when the warning filters turn the warning into an exception.
    // That error is then already set in Python and has to be thrown on, or the run would continue
    // with an error pending.
    if (warning && PyErr_WarnEx(PyExc_UserWarning, warning->c_str(), 1) != 0)
        throw py::error_already_set();
}

// A de novo request that no search can meet raises ValueError, as the tool refuses it, rather
// than searching the whole graph; one beyond the graph's capacity gives a warning. Templates
// whose bounds no completion meets raise ValueError in run().
void checkFeasible(const GenerationRequest& request, const RunSettings& settings)
{
    // All groups are tested for impossibility before the first capacity warning, so a request that
    // is refused does not warn as well.
    for (const GenerationGroup& group : request.groups)
        if (const std::optional<std::string> problem =
                RequestFeasibility::impossibility(group, settings.constraints, settings.conditions))
            throw py::value_error(*problem);
    for (const GenerationGroup& group : request.groups)
        warn(RequestFeasibility::overCapacity(group));
}

// References that take most of the strands, leaving fewer than the request needs, give a warning
// before the run, as the tool gives one. Counting their strands takes a table of 4^k bits.
void warnOfReferences(CQuorvaneDoc& doc, PythonRun::Kind kind, const GenerationRequest& request)
{
    const std::shared_ptr<const ReferenceStrands>& references = doc.generator().avoid();
    if (!references)
        return;
    const auto taken = [&](unsigned int k) {
        const py::gil_scoped_release release;
        return references->distinctStrands(k);
    };
    if (kind == PythonRun::Kind::Template) {
        const unsigned int k = request.groups.front().baseLength;
        warn(RequestFeasibility::referencesTakeMost(doc.templates(), k, taken(k)));
        return;
    }
    for (const GenerationGroup& group : request.groups)
        warn(RequestFeasibility::referencesTakeMost(group, taken(group.baseLength)));
}

// Runs the document with the request, the keyword arguments and the pool, and returns the new
// sequences. A Pool argument gets the run's sequences, records and Tm conditions, also when the
// run is interrupted or fails; it stays locked from before it is read until then.
py::list run(CQuorvaneDoc& doc, PythonRun::Kind kind, GenerationRequest request, const py::object& poolArgument,
             const Search& search, const py::object& progress, const py::kwargs& arguments)
{
    if (!(search.limits.seconds >= 0))
        throw py::value_error("time_limit must be 0 or more seconds");
    doc.generator().setStrategy(strategyOf(search.strategy));
    doc.generator().setAvoid(AvoidArgument::references(search.avoid));
    PoolData loaded;
    PoolData* extended = existingPool(poolArgument, loaded);
    std::unique_lock<PoolMutex> hold;
    if (extended)
        hold = std::unique_lock(extended->mutex);
    PoolData& source = extended ? *extended : loaded;
    const RunSettings settings = ConstraintsArguments::from(arguments, source.conditions);
    if (kind == PythonRun::Kind::DeNovo)
        checkFeasible(request, settings);
    if (const std::optional<std::string> problem =
            RequestFeasibility::templatesImpossibility(doc.templates(), settings.constraints, settings.conditions))
        throw py::value_error(*problem);
    if (kind == PythonRun::Kind::Template)
        if (const std::optional<std::string> problem = RequestFeasibility::templatesOutnumberStrands(
                source.sequences, doc.templates(), request.groups.front().baseLength))
            throw py::value_error(*problem);
    warnOfReferences(doc, kind, request);
    doc.pool() = source.sequences;
    doc.parameters() = source.records;
    doc.setRequest(std::move(request));
    doc.setConstraints(settings.constraints);
    doc.setTmConditions(settings.conditions);

    const std::size_t before = doc.pool().size();
    const PythonRun::Outcome outcome = PythonRun::execute(doc, kind, search.limits, progress);
    py::list found = py::cast(SequenceText::texts(doc.pool(), before));
    if (extended) {
        extended->sequences = std::move(doc.pool());
        extended->records = std::move(doc.parameters());
        extended->conditions = doc.tmConditions();
    }
    if (outcome.failure)
        raiseQuorvaneError(*outcome.failure);
    if (outcome.interrupted) {
        PyErr_SetObject(py::module_::import("quorvane._rows").attr("Interrupted").ptr(), found.ptr());
        throw py::error_already_set();
    }
    return found;
}

void bindProgress(py::module_& module)
{
    py::class_<GeneratorProgress>(module, "Progress", "Where a generator run stands, as a progress callback sees it.")
        .def_readonly("accepted", &GeneratorProgress::accepted, "Sequences added or templates completed so far.")
        .def_readonly("requested", &GeneratorProgress::requested, "Sequences requested, or templates given.")
        .def_readonly("attempts", &GeneratorProgress::attempts, "Attempts started so far.")
        .def_readonly("attempts_allowed", &GeneratorProgress::attemptsAllowed,
                      "Most attempts the run can make; 0 when not bounded in advance.")
        .def_readonly("steps", &GeneratorProgress::steps, "Walk steps taken.")
        .def("__repr__", [](const GeneratorProgress& p) {
            return "Progress(accepted=" + std::to_string(p.accepted) + ", requested=" + std::to_string(p.requested) +
                   ", attempts=" + std::to_string(p.attempts) + ")";
        });
}

// The keywords of the bounds, or of the bans, as a list separated by commas.
std::string keywords(bool bans)
{
    std::string list;
    for (const ConstraintField& field : ConstraintTable::fields())
        if (field.isFlag() == bans)
            list += (list.empty() ? "" : ", ") + std::string(field.keyword);
    return list;
}

std::string keywordText()
{
    return " Keyword arguments, as the options of quorvane-cli: " + keywords(false) +
           " (fractions and degrees Celsius, inclusive; a homology of 1 is off), the bans " + keywords(true) +
           ", and the Tm conditions sample_conc, salt_conc, formamide_conc "
           "and method, which default to the pool's. pool is a Pool (extended in place with the new sequences and "
           "their records), the path of a file, or a list of sequences that the new ones must not collide with. "
           "strategy is how the sequences are found: walk (the random walk; its pool records reproduce it), pruned "
           "(a search that drops prefixes which cannot meet the bounds: fast under tight GC, Tm and homology bounds) "
           "or max (the largest library: trails through every pair of base strands cut into sequences, then the "
           "pruned search on the strands left; fill completes templates by the pruned search under it). "
           "avoid is a list of references whose base strands no new sequence holds in either orientation: paths of "
           "FASTA or one-per-line files (gzip or not), as --avoid, or sequences; a str that names an existing file or "
           "holds other characters than letters is a path. Letters other than a, c, g, t split a reference. "
           "progress, when given, is called with a Progress about ten times a second and once at the end. max_steps "
           "and time_limit (seconds), when above 0, stop the search after about that many walk steps or seconds and "
           "return what it found, as the tool's --max-steps and --time-limit. The run "
           "goes on without the interpreter's lock. Ctrl+C cancels it and raises Interrupted, a KeyboardInterrupt "
           "whose sequences are those found until then; a failed run raises QuorvaneError with the program's message. "
           "A request the tool refuses (a base length it does not take, a sequence or template shorter than it, a "
           "bound out of its range, a minimum above its maximum, a concentration no Tm can use) raises ValueError with "
           "the tool's words, an argument of the wrong type TypeError. Runs on one Pool from several threads take "
           "turns.";
}

} // namespace

void bindGenerator(py::module_& module)
{
    bindProgress(module);
    const GenerationGroup group;
    const GenerationRequest request;
    const RunLimits limits;
    const std::string walk = strategyName(DesignStrategy::Walk);
    module.def(
        "generate",
        [](const Count& count, unsigned int length, unsigned int baseLength, SYS_INT seed,
           const std::optional<std::vector<Group>>& groups, const py::object& pool, const std::string& strategy,
           const py::object& avoid, std::uint64_t maxSteps, double timeLimit, const py::object& progress,
           const py::kwargs& arguments) {
            GenerationRequest wanted{{}, seed};
            if (groups)
                for (std::size_t i = 0; i < groups->size(); ++i) {
                    const auto& [n, l, k] = (*groups)[i];
                    wanted.groups.push_back(groupOf(n, l, k, "group " + std::to_string(i) + ": "));
                }
            else
                wanted.groups.push_back(groupOf(count, length, baseLength, ""));
            CQuorvaneDoc doc;
            return run(doc, PythonRun::Kind::DeNovo, std::move(wanted), pool, {strategy, {maxSteps, timeLimit}, avoid},
                       progress, arguments);
        },
        py::arg("count") = group.count, py::arg("length") = group.length, py::arg("base_length") = group.baseLength,
        py::arg("seed") = request.randomSeed, py::kw_only(), py::arg("groups") = py::none(),
        py::arg("pool") = py::none(), py::arg("strategy") = walk, py::arg("avoid") = py::none(),
        py::arg("max_steps") = limits.steps, py::arg("time_limit") = limits.seconds, py::arg("progress") = py::none(),
        (std::string("New sequences de novo: count sequences of length bases whose base strands (windows of "
                     "base_length bases) occur nowhere else in the pool or its reverse complements. A count of "
                     "\"max\" asks for as many as the base strands can hold, the largest library under "
                     "strategy=\"max\". groups, a list of (count, length, base_length), replaces the first three; "
                     "its counts may be \"max\" too. Returns the new sequences; "
                     "fewer than asked when the graph runs out, and a UserWarning says so in advance. A request "
                     "that no search can meet raises ValueError. Seeds that differ by a little give similar "
                     "pools.") +
         keywordText())
            .c_str());
    module.def(
        "fill",
        [](const std::vector<std::string>& templates, unsigned int baseLength, SYS_INT seed, const py::object& pool,
           const std::string& strategy, const py::object& avoid, std::uint64_t maxSteps, double timeLimit,
           const py::object& progress, const py::kwargs& arguments) {
            CQuorvaneDoc doc;
            doc.templates() = templatesOf(templates, baseLength);
            return run(doc, PythonRun::Kind::Template, {{{0, 0, baseLength}}, seed}, pool,
                       {strategy, {maxSteps, timeLimit}, avoid}, progress, arguments);
        },
        py::arg("templates"), py::arg("base_length") = group.baseLength, py::arg("seed") = request.randomSeed,
        py::kw_only(), py::arg("pool") = py::none(), py::arg("strategy") = walk, py::arg("avoid") = py::none(),
        py::arg("max_steps") = limits.steps, py::arg("time_limit") = limits.seconds, py::arg("progress") = py::none(),
        (std::string("Completes templates whose open positions are N (other IUPAC codes draw among the bases "
                     "they stand for), in order; stops at the first that cannot be completed. Returns the "
                     "completed sequences.") +
         keywordText())
            .c_str());
}
