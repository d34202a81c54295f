#pragma once

#include "sequence/NucleotideCodes.h"
#include "sequence/Stretch.h"

#include <utility>

// Comparison of two code strings x (this) and y (other) over all diagonals: row by row over the
// table in O(|x| |y|) time and O(|y|) memory for short strings, through the suffix automaton of y
// for longer ones, and through the tree of their common runs (CommonRunTree), in time linear in
// the lengths and under 6 bytes a position, for long ones. A diagonal is d = k - i for facing
// positions x[i], y[k]; they are visited from d = |y| - 1 down to d = -(|x| - 1), and along a
// diagonal i increases.
class StretchSearch {
public:
    using Codes = NucleotideCodes::Codes;

    // The longest run of equal codes on any diagonal; on ties the first diagonal visited, and on
    // it the first run, wins. Worked row by row over the run lengths ending at each cell: a cell
    // replaces the best when its run is longer, or as long and on a larger d.
    static Stretch longestCommonRun(const Codes& x, const Codes& y);
    // The same search row by row over the whole table, through the suffix automaton of y and
    // through the tree of common runs, the last two linear in |x| + |y|; the one above chooses by
    // size.
    static Stretch longestCommonRunByRows(const Codes& x, const Codes& y);
    static Stretch longestCommonRunByAutomaton(const Codes& x, const Codes& y);
    static Stretch longestCommonRunByTree(const Codes& x, const Codes& y);
    // The longest run between s and its reverse complement r that ends at s[i] and r[k] with
    // i + k <= |s| - 2, so that its partner lies wholly after it in s; on ties the smallest i.
    // startThis is its start in s. This is the hairpin stem found at the smallest split point:
    // for a split q the suffix's reverse complement is the prefix r[0 ... |s| - q - 1].
    static Stretch longestStemBeforeSplit(const Codes& s, const Codes& r);
    static Stretch longestStemBeforeSplitByRows(const Codes& s, const Codes& r);
    static Stretch longestStemBeforeSplitByAutomaton(const Codes& s, const Codes& r);
    static Stretch longestStemBeforeSplitByTree(const Codes& s, const Codes& r);
    // The stem before a split and the longest common run of s and its reverse complement r, the
    // hairpin and the dimer, from one tree where it is built.
    static std::pair<Stretch, Stretch> stemAndCommonRun(const Codes& s, const Codes& r);
    static std::pair<Stretch, Stretch> stemAndCommonRunByTree(const Codes& s, const Codes& r);
    static SizeType matchCount(const Codes& x, const Codes& y, SizeType shiftOther, SizeType shiftThis);
    static SizeType maxMatchCount(const Codes& x, const Codes& y);
};
