#include "generator/ConstraintTable.h"
#include "generator/ConstraintText.h"
#include "pool/PoolFileFormat.h"
#include "python/src/AnalysisRows.h"
#include "python/src/Bindings.h"
#include "python/src/PoolData.h"
#include "python/src/SequenceText.h"
#include "sequence/TmMethodName.h"

#include <pybind11/operators.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <mutex>

namespace py = pybind11;

namespace {

using Record = SYSDNAGenParameters;

// The bounds and bans that a record holds under their keywords, flags as bools.
void bindConstraints(py::class_<Record>& record)
{
    for (const ConstraintField& field : ConstraintTable::fields()) {
        const std::string keyword(field.keyword);
        if (field.extra)
            continue;
        if (field.isFlag())
            record.def_property_readonly(
                keyword.c_str(), [&field](const Record& r) { return field.value(r.constraints()) != 0; },
                (std::string(field.help) + ".").c_str());
        else
            record.def_property_readonly(
                keyword.c_str(), [&field](const Record& r) { return field.value(r.constraints()); },
                (std::string(field.help) + ", " + unitText(field) + ".").c_str());
    }
}

void bindRecord(py::module_& module)
{
    py::class_<Record> record(module, "Record",
                              "How a pool sequence was made: its origin, the size of its run, its bounds, bans, "
                              "Tm conditions and seed. Read-only; sequences added by hand carry only the origin, "
                              "length and base length.");
    record.def_property_readonly(
        "origin", [](const Record& r) { return std::string(PoolFileFormat::originWord(r.m_nOrigin)); },
        "How the sequence came in: AddedManually, DeNovo or FilledTemplate.");
    record.def_property_readonly(
        "strategy", [](const Record& r) { return std::string(strategyName(r.m_eStrategy)); },
        "How the run found the sequence: walk (its record reproduces it) or another strategy. The pool file keeps "
        "it for de novo sequences; a completed template's record reads back as walk.");
    const auto plain = [&record](const char* name, auto DNAGenParameterValues::*field, const char* doc) {
        record.def_property_readonly(
            name, [field](const Record& r) { return r.*field; }, doc);
    };
    plain("number_of_sequences", &Record::m_nNumberOfSequences, "Sequences asked of the run.");
    plain("sequence_length", &Record::m_nSequenceLength, "Length of the sequence, in bases.");
    plain("base_length", &Record::m_nBaseLength, "Length of the base strands kept unique, in bases.");
    plain("random_seed", &Record::m_nRandomSeed, "Seed of the run.");
    plain("sample_conc", &Record::m_dSampleConc, "Strand concentration of the run's Tm, mol/l.");
    plain("salt_conc", &Record::m_dSaltConc, "Salt concentration of the run's Tm, mol/l.");
    plain("formamide_conc", &Record::m_dFormConc, "Formamide concentration of the run's Tm, mol/l.");
    bindConstraints(record);
    record.def_property_readonly(
        "tm_method", [](const Record& r) { return static_cast<TmMethod>(r.m_nTmMethod); }, "Tm method of the run.");
    record.def(py::self == py::self);
    record.def("__repr__", [](const Record& r) {
        return "Record(origin='" + std::string(PoolFileFormat::originWord(r.m_nOrigin)) +
               "', sequence_length=" + std::to_string(r.m_nSequenceLength) +
               ", base_length=" + std::to_string(r.m_nBaseLength) + ", random_seed=" + std::to_string(r.m_nRandomSeed) +
               ")";
    });
}

// Follows Python's rule for negative indices. In a pool of 5, -1 gives 4 and -5 gives 0, while 5
// and -6 raise IndexError; an empty pool refuses every index.
std::size_t index(const PoolData& pool, py::ssize_t i)
{
    // Made signed before the comparison: with an unsigned size, -size would wrap around to a huge
    // number and negative indices would be misjudged.
    const auto size = static_cast<py::ssize_t>(pool.sequences.size());
    if (i < -size || i >= size)
        throw py::index_error("pool index out of range");
    return static_cast<std::size_t>(i < 0 ? i + size : i);
}

// Called while the arguments of writeOrder() are prepared, so an unknown word is refused before
// any sheet is written.
OrderSheet::Layout layoutNamed(const std::string& word)
{
    if (const std::optional<OrderSheet::Layout> layout = OrderSheet::parse(word))
        return *layout;
    throw py::value_error("unknown order layout '" + word + "' (expected tubes, plate96 or plate384)");
}

using PoolClass = py::class_<PoolData>;

void defineFiles(PoolClass& poolClass)
{
    const OrderOptions order;
    poolClass
        .def_static("read", &PoolData::read, py::arg("path"),
                    "A pool file (records and Tm conditions included), a sequence list, FASTA or a file of one "
                    "sequence per line, told apart by content.")
        .def(
            "write",
            [](const PoolData& pool, const std::filesystem::path& path) {
                const std::lock_guard lock(pool.mutex);
                pool.write(path);
            },
            py::arg("path"),
            "Writes the whole pool in the format of the extension: .pool (with records and Tm conditions), .txt "
            "(a sequence list), .fasta or .fa, .csv or .tsv (the analysis table), or an order sheet (.tubes.csv, "
            ".plate96.csv, .plate384.csv). The file is replaced whole or not at all.")
        .def(
            "write_order",
            [](const PoolData& pool, const std::filesystem::path& path, const std::string& layout,
               const std::string& prefix, const std::string& scale, const std::string& purification) {
                const std::lock_guard lock(pool.mutex);
                return pool.writeOrder(path, layoutNamed(layout), {prefix, scale, purification});
            },
            py::arg("path"), py::arg("layout") = "tubes", py::kw_only(), py::arg("name_prefix") = order.namePrefix,
            py::arg("scale") = order.scale, py::arg("purification") = order.purification,
            "Writes an order sheet: 'tubes' (Name, Sequence, Scale, Purification) or 'plate96' / 'plate384' "
            "(Well Position, Name, Sequence, wells filled A1, A2, ... row by row; each further plate goes to a "
            "file of its own, path with _2, _3, ... before the extension). Names are name_prefix and the pool "
            "number from 0, sequences upper-case. Returns the paths written. ValueError for an empty sequence.");
}

void defineContents(PoolClass& poolClass)
{
    poolClass
        .def("__len__",
             [](const PoolData& pool) {
                 const std::lock_guard lock(pool.mutex);
                 return pool.sequences.size();
             })
        .def(
            "__getitem__",
            [](const PoolData& pool, py::ssize_t i) {
                const std::lock_guard lock(pool.mutex);
                return pool.sequences[index(pool, i)].text();
            },
            py::arg("index"))
        .def("__iter__",
             [](const PoolData& pool) {
                 const std::lock_guard lock(pool.mutex);
                 return py::iter(py::cast(SequenceText::texts(pool.sequences)));
             })
        .def_property_readonly(
            "sequences",
            [](const PoolData& pool) {
                const std::lock_guard lock(pool.mutex);
                return SequenceText::texts(pool.sequences);
            },
            "The sequences, as a new list.")
        .def_property_readonly(
            "records",
            [](const PoolData& pool) {
                const std::lock_guard lock(pool.mutex);
                return std::vector<Record>(pool.records.begin(), pool.records.end());
            },
            "The record of each sequence, as a new list.")
        .def_property(
            "conditions",
            [](PoolData& pool) -> TmConditions& {
                const std::lock_guard lock(pool.mutex);
                return pool.conditions;
            },
            [](PoolData& pool, const TmConditions& conditions) {
                const std::lock_guard lock(pool.mutex);
                pool.conditions = conditions;
            },
            py::return_value_policy::reference_internal, "The Tm conditions of the pool.");
}

void defineChanges(PoolClass& poolClass)
{
    poolClass
        .def(
            "append",
            [](PoolData& pool, const std::string& sequence) {
                const SYSDNA added = SequenceText::toDNA(sequence);
                const std::lock_guard lock(pool.mutex);
                pool.add({added});
            },
            py::arg("sequence"), "Adds a sequence by hand.")
        .def(
            "extend",
            [](PoolData& pool, const std::vector<std::string>& sequences) {
                const SYSVector<SYSDNA> added = SequenceText::toPool(sequences);
                const std::lock_guard lock(pool.mutex);
                pool.add(added);
            },
            py::arg("sequences"), "Adds sequences by hand.")
        .def(
            "analyze",
            [](const PoolData& pool, bool allMethods) {
                const std::lock_guard lock(pool.mutex);
                return AnalysisRows::of(pool.sequences, pool.conditions, allMethods);
            },
            py::kw_only(), py::arg("all_methods") = false,
            "quorvane.analyze of the pool's sequences under its Tm conditions.")
        .def("__repr__", [](const PoolData& pool) {
            const std::lock_guard lock(pool.mutex);
            return "<quorvane.Pool of " + std::to_string(pool.sequences.size()) + " sequences>";
        });
}

} // namespace

void bindPool(py::module_& module)
{
    bindRecord(module);
    PoolClass poolClass(module, "Pool",
                        "A pool: sequences, the record of how each was made, and the Tm conditions under which "
                        "their melting temperatures are computed. Iterating gives the sequences.");
    poolClass.def(
        py::init([](const std::vector<std::string>& sequences, const std::optional<TmConditions>& conditions) {
            PoolData pool;
            pool.add(SequenceText::toPool(sequences));
            pool.conditions = conditions.value_or(TmConditions{});
            return pool;
        }),
        py::arg("sequences") = std::vector<std::string>{}, py::arg("conditions") = py::none(),
        "Sequences added by hand, under the given Tm conditions or a new pool's.");
    defineFiles(poolClass);
    defineContents(poolClass);
    defineChanges(poolClass);
}
