#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <QString>
#include <QStringList>

#include <span>

// The formats that File > Export writes a pool in: FASTA (one line per sequence, named as the
// order sheets name it), the list's nine columns as CSV with every number at full precision (the
// shortest text that reads back as the same number), a sequence list, and the order sheets.
// Every file is written whole or not at all.
class PoolExport {
public:
    enum class Format { Fasta, Csv, SequenceList, Tubes, Plate96, Plate384 };

    struct Choice {
        Format format;
        const char* filter; // in the file dialog's form
        const char* suffix; // with its dot
    };
    static std::span<const Choice> choices();
    static const Choice& choiceOf(Format format);

    // The path, with the format's suffix added when it does not end in it (case ignored).
    static QString withSuffix(const QString& path, Format format);
    // The files written, the path first (an order sheet of several plates writes one file each).
    // Throws std::runtime_error with the message to show.
    static QStringList write(const QString& path, Format format, const SYSVector<SYSDNA>& pool,
                             const TmConditions& conditions);
    // The CSV text of the list's columns.
    static std::string csv(const SYSVector<SYSDNA>& pool, const TmConditions& conditions);
};
