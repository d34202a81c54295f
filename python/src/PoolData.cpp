#include "python/src/PoolData.h"

#include "framework/SYSException.h"
#include "pool/ExportFormat.h"
#include "pool/Origin.h"
#include "pool/PoolInput.h"
#include "python/src/FileBytes.h"
#include "python/src/TmConditionsArgument.h"

#include <pybind11/pybind11.h>

#include <stdexcept>

namespace py = pybind11;

namespace {

[[noreturn]] void raiseOSError(const std::string& message)
{
    // error_already_set picks up the pending Python error, so the error has to be set before the
    // throw.
    PyErr_SetString(PyExc_OSError, message.c_str());
    throw py::error_already_set();
}

} // namespace

void PoolData::add(const SYSVector<SYSDNA>& more)
{
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    for (const SYSDNA& sequence : more) {
        // Both lists grow together, so that records[i] stays the record of sequences[i].
        sequences.push_back(sequence);
        records.push_back(record);
    }
}

PoolData PoolData::read(const std::filesystem::path& path)
{
    const std::string bytes = FileBytes::of(path);
    PoolInput input;
    try {
        input = PoolInput::parse(bytes, path.string());
    } catch (const std::runtime_error& error) {
        throw py::value_error(error.what());
    }
    PoolData pool;
    pool.sequences = std::move(input.pool);
    pool.records = std::move(input.records);
    pool.conditions = input.conditions.value_or(TmConditions{});
    if (const std::optional<std::string> problem = TmConditionsArgument::problem(pool.conditions))
        throw py::value_error("the Tm conditions of " + path.string() + ": " + *problem);
    return pool;
}

void PoolData::write(const std::filesystem::path& path) const
{
    const ExportFormat::Format* format = ExportFormat::formatOf(path.string());
    if (!format)
        throw py::value_error("unknown file format of " + path.string() + " (expected " +
                              ExportFormat::extensionNames() + ")");
    if (format->orderLayout) {
        writeOrder(path, *format->orderLayout, {});
        return;
    }
    try {
        const std::vector<std::string> noNames;
        ExportFormat::write(path.string(), *format, {sequences, records, noNames, conditions, 0});
    } catch (const std::runtime_error& error) {
        raiseOSError(error.what());
    }
}

std::vector<std::string> PoolData::writeOrder(const std::filesystem::path& path, OrderSheet::Layout layout,
                                              const OrderOptions& options) const
{
    std::vector<std::string> files;
    // Formatting and writing throw the same SYSException, and the separate try blocks give them
    // different Python types. All sheets are formatted before the first is written, so a refused
    // sequence leaves no file behind.
    try {
        files = OrderSheet(layout, options).format(sequences, 0);
    } catch (const SYSException& error) {
        throw py::value_error(error.what());
    }
    try {
        return OrderSheet::writeFiles(path.string(), files);
    } catch (const SYSException& error) {
        raiseOSError(error.what());
    }
}
