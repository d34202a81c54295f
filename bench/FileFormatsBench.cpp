#include "cli/PoolOutput.h"
#include "pool/Origin.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolInput.h"
#include "pool/SequenceListFile.h"
#include "sequence/AnalysisBatches.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSequences = 200000;
constexpr std::size_t kLength = 30;

// 200,000 random 30-mers; every second one a generated sequence with a full parameter record, so
// that pool file rows of both kinds are read.
struct Pool {
    SYSVector<SYSDNA> sequences;
    SYSVector<SYSDNAGenParameters> records;
    std::vector<std::string> names;

    Pool()
    {
        std::mt19937 rng(kSequences);
        std::string text(kLength, 'a');
        sequences.reserve(kSequences);
        records.reserve(kSequences);
        for (int i = 0; i < kSequences; ++i) {
            for (char& letter : text)
                letter = "acgt"[rng() % 4];
            sequences.push_back(SYSDNA(text.c_str()));
            SYSDNAGenParameters record;
            record.m_nOrigin = i % 2 == 0 ? AddedManually : DeNovo;
            record.m_nRandomSeed = static_cast<SYS_INT>(rng() % 100000);
            record.m_dGCMin = 0.4;
            record.m_dTmMax = 72.5;
            records.push_back(record);
            names.push_back("seq" + std::to_string(i) + " random 30-mer");
        }
    }

    PoolOutput::Content content() const { return {sequences, records, names, TmConditions{}}; }
};

const Pool& pool()
{
    static const Pool shared;
    return shared;
}

std::string bytesOf(const char* format)
{
    return PoolOutput::formatNamed(format)->bytes(pool().content());
}

void reportBytes(benchmark::State& state, std::size_t size)
{
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(size));
}

void readPoolFile(benchmark::State& state)
{
    const std::string bytes = bytesOf("pool");
    for (auto _ : state)
        benchmark::DoNotOptimize(PoolFileReader::parse(bytes, QStringLiteral("bench.pool")));
    reportBytes(state, bytes.size());
}
BENCHMARK(readPoolFile)->Unit(benchmark::kMillisecond);

// Any format that the tool reads, told by content as the tool tells it.
void readInput(benchmark::State& state, const char* format)
{
    const std::string bytes = bytesOf(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(PoolInput::parse(bytes, "bench"));
    reportBytes(state, bytes.size());
}
BENCHMARK_CAPTURE(readInput, pool, "pool")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readInput, fasta, "fasta")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readInput, sequenceList, "txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readInput, tsvTable, "tsv")->Unit(benchmark::kMillisecond);

// The desktop program's sequence list reader, from a stream.
void readSequenceListStream(benchmark::State& state)
{
    const std::string bytes = bytesOf("txt");
    SYSVector<SYSDNA> list;
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(ReadSequenceList(in, list));
    }
    reportBytes(state, bytes.size());
}
BENCHMARK(readSequenceListStream)->Unit(benchmark::kMillisecond);

// The bytes of a format as the tool writes them; the pool file and the tables include the
// computed columns (on all cores).
void write(benchmark::State& state, const char* format)
{
    const PoolOutput::Format& chosen = *PoolOutput::formatNamed(format);
    const PoolOutput::Content content = pool().content();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = chosen.bytes(content);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    reportBytes(state, size);
}
BENCHMARK_CAPTURE(write, fasta, "fasta")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, sequenceList, "txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write, pool, "pool")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(write, tsvTable, "tsv")->Unit(benchmark::kMillisecond)->UseRealTime();

// The columns alone, computed as the pool file writer and the tables compute them: what they take
// less this is the writing.
void columnsOfThePool(benchmark::State& state)
{
    const SYSVector<SYSDNA>& sequences = pool().sequences;
    for (auto _ : state)
        AnalysisBatches::forEach(sequences, 0, TmConditions{}, [](SizeType, const SequenceAnalysis& analysis) {
            benchmark::DoNotOptimize(analysis);
        });
}
BENCHMARK(columnsOfThePool)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
