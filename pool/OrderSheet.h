#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every line of an order says besides the sequence. The defaults are the smallest common
// synthesis scale and standard desalting.
struct OrderOptions {
    std::string namePrefix = "seq";
    std::string scale = "25nm";
    std::string purification = "STD";
};

// Order sheets for oligo synthesis in the CSV layouts of the vendors' bulk upload:
//   tube list   "Name,Sequence,Scale,Purification", one line per sequence;
//   plates      "Well Position,Name,Sequence" on 96 (A1 to H12) or 384 (A1 to P24) wells, filled
//               row by row (A1, A2, ..., A12, B1, ...); a pool that needs more than one plate goes
//               on as many as it needs, one file each.
// A sequence is named by the prefix and its number in the pool, counted from 0 as in the pool
// file, so it keeps its name in every sheet made of that pool. Sequences are written upper-case;
// lines end in CR LF.
class OrderSheet {
public:
    enum class Layout { Tubes, Plate96, Plate384 };

    OrderSheet(Layout layout, OrderOptions options);

    // One text per file, of the sequences from index first on: one for the tube list, one per
    // plate (at least one) for a plate layout. Throws SYSException when a sequence is empty or
    // holds a letter other than a, c, g and t, before anything is made.
    std::vector<std::string> format(const SYSVector<SYSDNA>& pool, SizeType first) const;
    // Writes the files of format: the first at path, plate n from 2 on at platePath(path, n). The
    // set replaces an older one as a whole or not at all: the plates of an older order beyond the
    // new ones are removed. Returns the paths written; throws SYSException when a sequence is
    // refused or a file cannot be written, and the old files are then left as they were.
    std::vector<std::string> write(const std::string& path, const SYSVector<SYSDNA>& pool, SizeType first) const;
    // The second half of write: the texts of format to their files.
    static std::vector<std::string> writeFiles(const std::string& path, const std::vector<std::string>& files);

    // The wells of one plate, and the name of well index (from 0, row by row) on it.
    static std::size_t wellsPerPlate(Layout layout);
    static std::string wellPosition(Layout layout, std::size_t index);
    // The file of plate n (from 1): path itself for plate 1, "_n" before the extension for the others.
    static std::string platePath(const std::string& path, std::size_t plate);
    // "tubes", "plate96" and "plate384", case ignored.
    static std::optional<Layout> parse(std::string_view word);

private:
    static void removePlatesFrom(const std::string& path, std::size_t plate);
    void checkLetters(const SYSDNA& sequence, SizeType number) const;
    std::string name(SizeType number) const;

    Layout m_layout;
    OrderOptions m_options;
};
