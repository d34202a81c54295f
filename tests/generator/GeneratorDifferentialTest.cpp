#include "tests/generator/LiteralUniqueDNAGen.h"

#include "framework/SYSException.h"
#include "generator/SYSUniqueDNAGen.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One random request, set up alike on both generators.
struct Request {
    SYS_INT seed = 0;
    std::vector<std::string> pool;
    std::vector<std::string> templates;
    std::vector<unsigned int> counts, lengths, baseLengths;
    SYS_INT function = 0;
    bool direct = false; // GenerateDNA or FillTemplates rather than operator()
    // These defaults are wide on purpose: a request that is not tight keeps them. The lower Tm
    // limit lies far below zero because very short sequences can have a negative Tm.
    SYS_DOUBLE gcMin = 0.0, gcMax = 1.0, tmMin = -300.0, tmMax = 150.0;
    SYS_DOUBLE baseGCMin = 0.0, baseGCMax = 1.0, maxHomology = 1.0;
    SYS_INT noGGG = 0, noFraying = 0, noAUG = 0, noGUG = 0, noUUG = 0;
    SYS_INT tmMethod = 0;
    SYS_DOUBLE saltConc = 0.05;
    // Stays empty except in one of the invalid requests, which puts a single entry here.
    std::vector<SYS_DOUBLE> gcMinList;
    bool cancelled = false;
    std::string poolWithMarker; // a pool sequence holding the invalid marker, when not empty
};

struct Outcome {
    std::vector<std::string> pool, templates;
    std::vector<unsigned int> counts;
    // Empty when the request went through operator(), which hands back no number, or when the call
    // threw; this keeps both apart from a result of 0.
    std::optional<unsigned int> result;
    std::string error;
    SYS_INT counter = 0;
    GeneratorProgress progress;
    std::size_t gcMinListSize = 0;

    // The progress is compared figure by figure. Attempts and steps belong to it, so two
    // generators that reach the same pool along different walks still count as different.
    bool operator==(const Outcome& rhs) const
    {
        const auto same = [](const GeneratorProgress& a, const GeneratorProgress& b) {
            return a.accepted == b.accepted && a.requested == b.requested && a.attempts == b.attempts &&
                   a.attemptsAllowed == b.attemptsAllowed && a.steps == b.steps;
        };
        return pool == rhs.pool && templates == rhs.templates && counts == rhs.counts && result == rhs.result &&
               error == rhs.error && counter == rhs.counter && same(progress, rhs.progress) &&
               gcMinListSize == rhs.gcMinListSize;
    }
};

// Prints the whole request, so that a failing one can be rebuilt by hand. The bans follow each
// other without spaces in the order GGG, fraying, AUG, GUG, UUG: 13010 means noGGG 1, noFraying 3,
// noAUG 0, noGUG 1 and noUUG 0.
std::ostream& operator<<(std::ostream& stream, const Request& r)
{
    const auto list = [&stream](const char* name, const auto& values) {
        stream << ' ' << name;
        for (const auto& value : values)
            stream << ' ' << value;
        stream << ';';
    };
    stream << "seed " << r.seed << " function " << r.function << (r.direct ? " direct" : "")
           << (r.cancelled ? " cancelled" : "");
    list("pool", r.pool);
    list("templates", r.templates);
    list("counts", r.counts);
    list("lengths", r.lengths);
    list("k", r.baseLengths);
    list("gcMinList", r.gcMinList);
    stream << " gc " << r.gcMin << ".." << r.gcMax << " tm " << r.tmMin << ".." << r.tmMax << " baseGC " << r.baseGCMin
           << ".." << r.baseGCMax << " homology " << r.maxHomology << " bans " << r.noGGG << r.noFraying << r.noAUG
           << r.noGUG << r.noUUG << " method " << r.tmMethod << " salt " << r.saltConc << " marked '"
           << r.poolWithMarker << "'";
    return stream;
}

// Used by the test framework when the comparison fails. It prints a selection: the templates and
// the remaining counts are compared but not shown.
std::ostream& operator<<(std::ostream& stream, const Outcome& outcome)
{
    stream << "result " << (outcome.result ? std::to_string(*outcome.result) : "none") << " error '" << outcome.error
           << "' counter " << outcome.counter << " attempts " << outcome.progress.attempts << " steps "
           << outcome.progress.steps << " pool";
    for (const std::string& letters : outcome.pool)
        stream << ' ' << letters;
    return stream;
}

SYSVector<unsigned int> vectorOf(const std::vector<unsigned int>& values)
{
    SYSVector<unsigned int> vector;
    for (unsigned int value : values)
        vector.push_back(value);
    return vector;
}

template <class Generator>
Outcome run(const Request& request)
{
    SYSVector<SYSDNA> pool;
    for (const std::string& letters : request.pool)
        pool.push_back(SYSDNA(letters.c_str()));
    if (!request.poolWithMarker.empty()) {
        SYSDNA marked(request.poolWithMarker.c_str());
        marked[0] = 'z';
        pool.push_back(marked);
    }
    SYSVector<SYSDNAEx> templates;
    for (const std::string& letters : request.templates)
        templates.push_back(SYSDNAEx(letters.c_str()));
    Generator gen(&pool, &templates, request.seed);
    gen.setConstraints({request.gcMin, request.gcMax, request.tmMin, request.tmMax, request.baseGCMin,
                        request.baseGCMax, request.maxHomology, request.noGGG, request.noFraying, request.noAUG,
                        request.noGUG, request.noUUG});
    gen.SetTmConditions(2e-7, request.saltConc, 0.0, request.tmMethod);
    SYSVector<SYS_DOUBLE> gcMinList;
    for (SYS_DOUBLE value : request.gcMinList)
        gcMinList.push_back(value);
    gen.setGCMinList(gcMinList);
    gen.SetNoOfSeqs(vectorOf(request.counts));
    gen.SetSeqLength(vectorOf(request.lengths));
    gen.SetBaseLength(vectorOf(request.baseLengths));
    gen.SetFunction(request.function);
    if (request.cancelled)
        gen.Cancel();

    Outcome outcome;
    SYSVector<unsigned int> counts = vectorOf(request.counts);
    try {
        if (!request.direct)
            gen();
        else if (request.function == 0)
            outcome.result = gen.GenerateDNA(counts, vectorOf(request.lengths), vectorOf(request.baseLengths));
        else
            outcome.result = gen.FillTemplates(request.baseLengths.empty() ? 0 : request.baseLengths[0]);
    } catch (const SYSException& e) {
        outcome.error = e.what();
    }
    for (const SYSDNA& sequence : pool)
        outcome.pool.push_back(sequence.text());
    for (const SYSDNAEx& templ : templates)
        outcome.templates.push_back(templ.text());
    outcome.counts = request.direct ? counts.content() : gen.GetNoOfSeqs().content();
    outcome.counter = gen.GetRng().counter();
    outcome.progress = gen.progress();
    outcome.gcMinListSize = gen.gcMinList().size();
    return outcome;
}

// Draws its values from one engine in a fixed order, so adding or removing a draw anywhere changes
// the requests that follow.
class RequestMaker {
public:
    explicit RequestMaker(unsigned int seed) : m_random(seed) {}

    // Mostly bounds that most candidates meet; with tight ones the walks search exhaustively, so
    // those requests stay short.
    Request make()
    {
        Request r;
        // The engine yields 32 bits, and the shift leaves 31, so the value is at most 2147483647
        // before one in eight is made negative.
        r.seed = static_cast<SYS_INT>(m_random() >> 1) * (chance(8) ? -1 : 1);
        const bool tight = chance(4);
        // k lies between 1 and 5 for tight requests and between 1 and 7 otherwise; maxSpan limits
        // how many letters a sequence may have beyond k.
        const unsigned int k = below(tight ? 5 : 7) + 1;
        const unsigned int maxSpan = tight ? 3 : 8;
        // Gives 0 to 3 sequences of 0 to 29 letters, so empty ones and ones shorter than k occur
        // too.
        for (unsigned int i = below(4); i-- > 0;)
            r.pool.push_back(letters(below(30), "acgtACGT"));
        if (chance(12))
            r.poolWithMarker = letters(below(20) + 1, "acgt");
        r.function = chance(3) ? 1 : 0;
        r.direct = chance(2);
        if (r.function == 0) {
            const unsigned int groups = below(3) + 1;
            for (unsigned int g = 0; g < groups; ++g) {
                // Half of the groups or more share k, which covers both groups that continue with
                // the same base length and groups that change it. Up to kg = 4 the length may
                // equal kg, above that it is at least one longer: in a tight request kg = 4 gives
                // lengths 4 to 7, and kg = 5 gives 6 to 8.
                const unsigned int kg = chance(2) ? k : below(tight ? 5 : 7) + 1;
                r.baseLengths.push_back(kg);
                // A group as long as its k never completes and spends every attempt.
                r.lengths.push_back(kg + (kg <= 4 ? below(maxSpan + 1) : below(maxSpan) + 1));
                r.counts.push_back(below(tight ? 4 : 12));
            }
        } else {
            r.baseLengths.push_back(k);
            for (unsigned int i = below(4) + 1; i-- > 0;)
                r.templates.push_back(templateText(k, maxSpan));
        }
        if (tight)
            tightBounds(r);
        bans(r);
        // Comes last, because it damages a finished request and its values must not be overwritten
        // by the bounds and bans set above.
        if (chance(40))
            invalid(r);
        return r;
    }

private:
    // Gives 0 to n - 1. n must not be 0, and the callers pass at least 1.
    unsigned int below(unsigned int n) { return static_cast<unsigned int>(m_random() % n); }
    bool chance(unsigned int n) { return below(n) == 0; }
    // The standard fixes the numbers of mt19937 but not how this distribution turns them into
    // doubles, so tight bounds may differ between standard libraries.
    SYS_DOUBLE uniform() { return std::uniform_real_distribution<SYS_DOUBLE>(0.0, 1.0)(m_random); }

    // A letter that is repeated in the alphabet is drawn more often: nnnN gives an upper-case N
    // one time in four.
    std::string letters(unsigned int length, const char* alphabet)
    {
        const std::size_t size = std::char_traits<char>::length(alphabet);
        std::string text;
        for (unsigned int i = 0; i < length; ++i)
            text += alphabet[below(static_cast<unsigned int>(size))];
        return text;
    }

    // A prefix that is open, or holds at most four free positions (the plain generator tries
    // every filling of them), then fixed stretches, open stretches and now and then another
    // ambiguity code.
    std::string templateText(unsigned int k, unsigned int maxSpan)
    {
        std::string text = letters(k, "acgtACGT");
        // One half of the templates start fully open. In the other half up to four positions are
        // redrawn, possibly the same one twice, so at most 4 * 4 * 4 * 4 = 256 fillings of the
        // prefix exist.
        if (chance(2))
            text = letters(k, "nnnN");
        else
            for (unsigned int i = below(5); i-- > 0;)
                text[below(k)] = letters(1, "nnnNrykmswbdhv")[0];
        const unsigned int length = k + below(maxSpan + 1);
        while (text.size() < length) {
            // Drawn before the kind of stretch is known, and left unused when a single ambiguity
            // code is added.
            const unsigned int run = below(6) + 1;
            switch (below(5)) {
            case 0:
            case 1:
                text += letters(run, "acgtACGT");
                break;
            case 2:
            case 3:
                text += letters(run, "nnnN");
                break;
            default:
                text += letters(1, "rykmswbdhvRY");
                break;
            }
        }
        // The last stretch may reach past the end and is cut here: with length 7 and 4 letters so
        // far, a run of 6 gives 10 letters, of which 7 stay. The loop ends at length or beyond, so
        // this never pads the text.
        text.resize(length);
        return text;
    }

    void tightBounds(Request& r)
    {
        // The two halves meet at 0.5, so the minimum cannot pass the maximum, and such a request
        // is not refused for crossed bounds. The Tm maximum is likewise built by adding to the
        // minimum.
        if (chance(2)) {
            r.gcMin = uniform() * 0.5;
            r.gcMax = 0.5 + uniform() * 0.5;
        }
        if (chance(2)) {
            r.tmMin = -20.0 + uniform() * 40.0;
            r.tmMax = r.tmMin + uniform() * 80.0;
        }
        if (chance(2))
            r.maxHomology = std::array<SYS_DOUBLE, 5>{0.5, 0.6, 0.7, 0.75, 0.9}[below(5)];
        r.tmMethod = static_cast<SYS_INT>(below(7));
        r.saltConc = chance(2) ? 0.05 : 1.0;
    }

    void bans(Request& r)
    {
        if (chance(4)) {
            // The minimum is 0, 0.25 or 0.5, and the maximum lies 0.25 to 0.75 above it. It can
            // reach 1.25, which no share of c and g exceeds, so it then sets no upper limit.
            r.baseGCMin = below(3) * 0.25;
            r.baseGCMax = r.baseGCMin + 0.25 + below(3) * 0.25;
        }
        r.noGGG = chance(3) ? 1 : 0;
        r.noFraying = chance(3) ? 3 : 0;
        r.noAUG = chance(3) ? 1 : 0;
        r.noGUG = chance(3) ? 1 : 0;
        r.noUUG = chance(3) ? 1 : 0;
    }

    // Requests that the generators refuse or stop early.
    void invalid(Request& r)
    {
        switch (below(7)) {
        case 0:
            r.function = 2;
            break;
        case 1:
            r.baseLengths.clear();
            break;
        case 2:
            // Keeps the number of entries, so it is the zero base length that takes effect and not
            // a difference in vector sizes.
            r.baseLengths.assign(r.baseLengths.size(), 0);
            break;
        case 3:
            // One entry fits only a request for exactly one sequence.
            r.gcMinList = {0.1};
            break;
        case 4:
            r.cancelled = true;
            break;
        case 5:
            // One length more than there are counts and base lengths.
            r.lengths.push_back(10);
            break;
        default:
            r.baseGCMin = 0.9, r.baseGCMax = 0.1;
            break;
        }
    }

    std::mt19937 m_random;
};

// The production generator against the literal one on random requests: the same pools, template
// lists, counts, results, messages, progress figures and number of draws.
TEST(GeneratorDifferentialTest, ProductionMakesTheDrawsOfTheLiteralGenerator)
{
    // The fixed seed repeats the same series of requests, so a failure can be found again by its
    // number i.
    RequestMaker maker(2024);
    for (int i = 0; i < 300; ++i) {
        const Request request = maker.make();
        const Outcome literal = run<LiteralUniqueDNAGen>(request);
        const Outcome production = run<SYSUniqueDNAGen>(request);
        // Stops at the first difference and prints both outcomes, with the number and content of
        // the request that caused it.
        ASSERT_EQ(production, literal) << "request " << i << ": " << request;
    }
}

} // namespace
