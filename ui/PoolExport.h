#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <QString>
#include <QStringList>

#include <span>

// The formats that File > Export offers in its file dialog: FASTA (named as the order sheets name
// a sequence), the analysis table as CSV, a sequence list, and the order sheets, each written as
// the command-line tool writes it (ExportFormat). Every file is written whole or not at all.
class PoolExport {
public:
    enum class Format { Fasta, Csv, SequenceList, Tubes, Plate96, Plate384 };

    struct Choice {
        Format format;
        const char* filter; // in the file dialog's form
        const char* name;   // the format's word (ExportFormat)
    };
    static std::span<const Choice> choices();
    static const Choice& choiceOf(Format format);

    // The path, with the format's suffix added when it does not end in it (case ignored).
    static QString withSuffix(const QString& path, Format format);
    // The files written, the path first (an order sheet of several plates writes one file each).
    // Throws std::runtime_error with the message to show.
    static QStringList write(const QString& path, Format format, const SYSVector<SYSDNA>& pool,
                             const TmConditions& conditions);
};
