"""Quorvane: design and analysis of unique DNA sequence sets.

A pool is a list of DNA sequences in which no base strand (a window of k bases) occurs twice
across the sequences and their reverse complements. ``generate`` adds new sequences de novo and
``fill`` completes templates, both honouring bounds on GC content, melting temperature,
base-strand GC content and homology and optional banned motifs; ``analyze`` gives the columns of
``quorvane-cli analyze``; ``check`` lists repeated base strands and those shared with references; ``Pool`` reads and writes pool
files, sequence lists, FASTA, CSV and oligo order sheets.

GC contents and homology are fractions, temperatures degrees Celsius, concentrations mol/l.
"""

from ._quorvane import (
    Pool,
    Progress,
    QuorvaneError,
    Record,
    TmConditions,
    TmMethod,
    __version__,
    analyze,
    check,
    fill,
    gc_content,
    generate,
    longest_hairpin,
    longest_palindrome,
    longest_rc_repeat,
    most_stable_dimer,
    reverse_complement,
    set_error_log,
    tm,
)
from ._rows import AnalysisRow, Interrupted, Occurrence, Repeat, SharedStrand

__all__ = [
    "AnalysisRow",
    "Interrupted",
    "Occurrence",
    "Pool",
    "Progress",
    "QuorvaneError",
    "Record",
    "Repeat",
    "SharedStrand",
    "TmConditions",
    "TmMethod",
    "__version__",
    "analyze",
    "check",
    "fill",
    "gc_content",
    "generate",
    "longest_hairpin",
    "longest_palindrome",
    "longest_rc_repeat",
    "most_stable_dimer",
    "reverse_complement",
    "set_error_log",
    "tm",
]
