// The design strategies side by side on a fixed set of random de novo requests: each request runs
// under every strategy in this process, and after the benchmarks a table of the medians over the
// repetitions (sequences found, milliseconds) and their totals goes to stderr. A run still going
// after --run_limit=SECONDS (20 unless given) is cancelled, and what it found by then is reported
// with a *.
//
//   random_requests_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "generator/DeNovoRun.h"
#include "generator/SYSUniqueDNAGen.h"
#include "sequence/TmConditions.h"
#include "tests/generator/RandomBans.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kRequests = 40;
constexpr std::uint32_t kSeed = 20261222;
// A run still going after this long is cancelled; --run_limit sets it.
std::chrono::duration<double> g_limit{20.0};
constexpr std::array kStrategies{DesignStrategy::Walk, DesignStrategy::Pruned, DesignStrategy::Max};
// A new pool's conditions: the Tm bands are drawn for them and the runs use them.
const TmConditions kConditions{};

struct RandomRequest {
    unsigned k = 0;
    unsigned length = 0;
    unsigned count = 0;
    GenerationConstraints constraints;
    SYS_INT seed = 0;
};

SYS_DOUBLE uniform(std::mt19937& random, SYS_DOUBLE low, SYS_DOUBLE high)
{
    return std::uniform_real_distribution<SYS_DOUBLE>(low, high)(random);
}

// k from 4 to 12, a length from k + 4 to 30 and a count from a thousandth of the capacity up to
// the capacity (one request in five asks for all of it); the bans as the generator's randomized
// tests draw them, and each of a GC band, a Tm band and a homology bound in half the requests
// (homology in a third, with at most 1500 sequences: the walk tests it against the whole pool).
// Where the length's Tm depends on the count of g and c alone, a request has one band of the two.
RandomRequest drawRequest(std::mt19937& random)
{
    RandomRequest r;
    r.k = std::uniform_int_distribution<unsigned>(4, 12)(random);
    r.length = std::uniform_int_distribution<unsigned>(r.k + 4, 30)(random);
    const SYS_DOUBLE capacity = DeNovoRun::capacity(r.k, r.length);
    r.count = std::max(1u, static_cast<unsigned>(std::lround(capacity * std::pow(10.0, uniform(random, -3.0, 0.0)))));
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0)
        r.count = static_cast<unsigned>(std::ceil(capacity));
    SYSUniqueDNAGen bans(nullptr, nullptr, 1);
    setRandomBans(random, bans);
    r.constraints = bans.constraints();
    GenerationConstraints& c = r.constraints;
    const auto half = [&random] { return std::uniform_int_distribution<int>(0, 1)(random) == 0; };
    const bool gc = half();
    if (gc) {
        const SYS_DOUBLE centre = uniform(random, 0.35, 0.65), width = uniform(random, 0.2, 0.4);
        c.gcMin = std::max(0.0, centre - width / 2);
        c.gcMax = std::min(1.0, centre + width / 2);
    }
    c.tmMin = -1000.0;
    c.tmMax = 1000.0;
    const TmMethod method = methodForLength(kConditions.method, r.length);
    const bool tm = half();
    if (tm && !(gc && (method == Wallace || method == GCPercent))) {
        const SYS_DOUBLE low = SYSDNA(std::string(r.length, 'a').c_str()).Tm(kConditions);
        const SYS_DOUBLE high = SYSDNA(std::string(r.length, 'g').c_str()).Tm(kConditions);
        c.tmMin = std::round(10.0 * (low + (high - low) * uniform(random, 0.25, 0.55))) / 10.0;
        c.tmMax = std::round(10.0 * (c.tmMin + (high - low) * uniform(random, 0.15, 0.35))) / 10.0;
    }
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        c.maxHomology = std::round(20.0 * uniform(random, 0.7, 0.9)) / 20.0;
        r.count = std::min(r.count, 1500u);
    }
    r.seed = static_cast<SYS_INT>(random() >> 1);
    return r;
}

const std::vector<RandomRequest>& requests()
{
    static const std::vector<RandomRequest> drawn = [] {
        std::mt19937 random(kSeed);
        std::vector<RandomRequest> all;
        for (unsigned i = 0; i < kRequests; ++i)
            all.push_back(drawRequest(random));
        return all;
    }();
    return drawn;
}

template <typename... Values>
std::string format(const char* pattern, Values... values)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string describe(const RandomRequest& r)
{
    const GenerationConstraints& c = r.constraints;
    std::string text = "k " + std::to_string(r.k) + ", L " + std::to_string(r.length) + ", " + std::to_string(r.count) +
                       " of " + format("%.0f", DeNovoRun::capacity(r.k, r.length));
    if (c.gcMin > 0.0 || c.gcMax < 1.0)
        text += format(", GC %.2f-%.2f", c.gcMin, c.gcMax);
    if (c.tmMin > -1000.0)
        text += format(", Tm %.1f-%.1f", c.tmMin, c.tmMax);
    if (c.maxHomology < 1.0)
        text += format(", homology %.2f", c.maxHomology);
    for (const auto& [on, name] : {std::pair{c.noGGG, "ggg"}, std::pair{c.noFraying, "ends"}, std::pair{c.noAUG, "atg"},
                                   std::pair{c.noGUG, "gtg"}, std::pair{c.noUUG, "ttg"}})
        if (on)
            text += std::string(", no ") + name;
    if (c.baseGCMin > 0.0 || c.baseGCMax < 1.0)
        text += format(", strand GC %.2f-%.2f", c.baseGCMin, c.baseGCMax);
    return text;
}

// Cancels the generator's run unless it ends within the limit.
class Deadline {
public:
    Deadline(SYSUniqueDNAGen& gen, std::chrono::duration<double> limit)
        : m_thread([this, &gen, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_ended.wait_for(lock, limit, [this] { return m_bEnded; }))
                  gen.Cancel();
          })
    {
    }
    ~Deadline()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bEnded = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;
    std::thread m_thread;
};

struct Outcome {
    unsigned found = 0;
    double seconds = 0.0;
    bool stopped = false;
};

// Every repetition of every run, by request and strategy.
std::map<std::pair<unsigned, DesignStrategy>, std::vector<Outcome>> g_outcomes;

void design(benchmark::State& state, unsigned index, DesignStrategy strategy)
{
    const RandomRequest& r = requests()[index];
    Outcome outcome;
    for (auto _ : state) {
        SYSVector<SYSDNA> pool;
        SYSUniqueDNAGen gen(&pool, nullptr, r.seed);
        gen.setStrategy(strategy);
        gen.setConstraints(r.constraints);
        gen.SetTmConditions(kConditions.sampleConc, kConditions.saltConc, kConditions.formamideConc,
                            kConditions.method);
        SYSVector<unsigned int> counts{r.count};
        unsigned int added = 0;
        {
            // The watchdog's start and end stay out of the time.
            const Deadline deadline(gen, g_limit);
            const auto start = std::chrono::steady_clock::now();
            added = gen.GenerateDNA(counts, {r.length}, {r.k});
            outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        outcome.found = static_cast<unsigned>(pool.size());
        // A cancel that comes after the run's end leaves its count standing.
        outcome.stopped = added == 0 && gen.IsCancelled();
        state.SetIterationTime(outcome.seconds);
    }
    state.counters["found"] = outcome.found;
    state.counters["asked"] = r.count;
    state.counters["stopped"] = outcome.stopped ? 1 : 0;
    state.SetLabel(describe(r));
    g_outcomes[{index, strategy}].push_back(outcome);
}

const int kRegistered = [] {
    for (unsigned i = 0; i < kRequests; ++i)
        for (const DesignStrategy strategy : kStrategies) {
            const std::string name = format("Random/%02u/", i) + strategyName(strategy);
            benchmark::RegisterBenchmark(name.c_str(), design, i, strategy)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    return 0;
}();

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The medians of a request's repetitions under one strategy; stopped if any repetition was.
using Medians = std::map<std::pair<unsigned, DesignStrategy>, Outcome>;

Medians mediansOfOutcomes()
{
    Medians medians;
    for (const auto& [run, outcomes] : g_outcomes) {
        std::vector<double> counts, times;
        Outcome& m = medians[run];
        for (const Outcome& outcome : outcomes) {
            counts.push_back(outcome.found);
            times.push_back(outcome.seconds);
            m.stopped = m.stopped || outcome.stopped;
        }
        m.found = static_cast<unsigned>(median(counts));
        m.seconds = median(times);
    }
    return medians;
}

// Three figures at most below 100 ms, whole milliseconds above.
std::string milliseconds(double seconds)
{
    const double ms = seconds * 1e3;
    return format(ms < 10.0 ? "%.2f" : ms < 100.0 ? "%.1f" : "%.0f", ms);
}

// Every strategy that ran on the request finished it (a filter may leave strategies out).
bool finishedByAll(const Medians& medians, unsigned request)
{
    bool ran = false;
    for (const DesignStrategy strategy : kStrategies) {
        const auto m = medians.find({request, strategy});
        if (m != medians.end() && m->second.stopped)
            return false;
        ran = ran || m != medians.end();
    }
    return ran;
}

// A row of the sums of found, requests filled and time, over the requests that pass.
template <typename Passes>
void printTotals(const Medians& medians, const char* caption, Passes passes)
{
    std::string row = std::string("| | ") + caption + " |";
    for (const DesignStrategy strategy : kStrategies) {
        double found = 0.0, seconds = 0.0;
        unsigned filled = 0;
        for (const auto& [run, m] : medians)
            if (run.second == strategy && passes(run.first)) {
                found += m.found;
                seconds += m.seconds;
                filled += m.found == requests()[run.first].count ? 1 : 0;
            }
        row += format(" %.0f (%u) | %s |", found, filled, milliseconds(seconds).c_str());
    }
    std::fprintf(stderr, "%s\n", row.c_str());
}

// The requests that the walk filled and another strategy did not.
void printShortfalls(const Medians& medians)
{
    for (const DesignStrategy strategy : kStrategies) {
        std::string fewer;
        for (const auto& [run, walk] : medians) {
            const auto other = medians.find({run.first, strategy});
            if (run.second == DesignStrategy::Walk && walk.found == requests()[run.first].count &&
                other != medians.end() && other->second.found < walk.found)
                fewer += " " + std::to_string(run.first);
        }
        if (!fewer.empty())
            std::fprintf(stderr, "%s finds fewer than the walk on the requests the walk filled:%s\n",
                         strategyName(strategy), fewer.c_str());
    }
}

// The medians of what ran, a request a row; a found count marked * is of a run stopped at the
// limit. Then the totals, over all requests and over those that every strategy finished.
void printTable()
{
    const Medians medians = mediansOfOutcomes();
    std::string header = "| # | request |", rule = "| --- | --- |";
    for (const DesignStrategy strategy : kStrategies) {
        header += std::string(" ") + strategyName(strategy) + " found | " + strategyName(strategy) + " ms |";
        rule += " --- | --- |";
    }
    std::fprintf(stderr, "\n%s\n%s\n", header.c_str(), rule.c_str());
    unsigned finished = 0;
    for (unsigned i = 0; i < kRequests; ++i) {
        std::string row = "| " + std::to_string(i) + " | " + describe(requests()[i]) + " |";
        bool ran = false;
        for (const DesignStrategy strategy : kStrategies) {
            const auto m = medians.find({i, strategy});
            ran = ran || m != medians.end();
            row += m == medians.end() ? std::string(" | |")
                                      : format(" %u%s | %s |", m->second.found, m->second.stopped ? "*" : "",
                                               milliseconds(m->second.seconds).c_str());
        }
        if (ran)
            std::fprintf(stderr, "%s\n", row.c_str());
        finished += finishedByAll(medians, i) ? 1 : 0;
    }
    printTotals(medians, "total found (requests filled), ms", [](unsigned) { return true; });
    const std::string caption = "the same over the " + std::to_string(finished) + " requests that no run stopped";
    printTotals(medians, caption.c_str(), [&medians](unsigned i) { return finishedByAll(medians, i); });
    printShortfalls(medians);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The library has taken its own flags; the limit is taken out of what it left.
    const std::string_view limitFlag = "--run_limit=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(limitFlag))
            continue;
        const std::string_view value = argument.substr(limitFlag.size());
        double seconds = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (error != std::errc() || end != value.data() + value.size() || !(seconds > 0.0)) {
            std::fprintf(stderr, "%s: --run_limit takes a number of seconds above 0\n", argv[0]);
            return 1;
        }
        g_limit = std::chrono::duration<double>(seconds);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc, --i;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
