"""The plain values that the compiled core hands back: analysis rows, repeats, strands shared with
references and interruptions."""

from typing import List, NamedTuple, Optional


class AnalysisRow(NamedTuple):
    """One row of ``quorvane-cli analyze``: GC as a fraction, temperatures in degrees Celsius.

    The five ``tm_*`` fields hold the Tm of every method with ``all_methods=True``, else None.
    """

    number: int
    length: int
    gc: float
    tm: float
    sequence: str
    hairpin: int
    palindrome: int
    msd: int
    rc_repeat: int
    tm_wallace: Optional[float] = None
    tm_gc_percent: Optional[float] = None
    tm_nn_breslauer: Optional[float] = None
    tm_nn_sugimoto: Optional[float] = None
    tm_nn_santalucia: Optional[float] = None


class Occurrence(NamedTuple):
    """Where a base strand occurs: sequence number and start, both from 0; ``reverse`` when the
    window there is the strand's reverse complement."""

    sequence: int
    position: int
    reverse: bool


class Repeat(NamedTuple):
    """A base strand (the smaller of its two spellings) that occurs more than once."""

    strand: str
    occurrences: List[Occurrence]


class SharedStrand(NamedTuple):
    """A window of the pool that a reference of ``check``'s ``avoid`` holds in either orientation:
    the strand (the smaller of its two spellings), where the pool holds it (sequence number and
    start, both from 0; ``reverse`` when the window reads as the strand's reverse complement), and
    the reference record that holds it first, with the first window's start there, from 0."""

    strand: str
    sequence: int
    position: int
    reverse: bool
    reference: str
    reference_position: int


class Interrupted(KeyboardInterrupt):
    """Ctrl+C stopped a run of generate or fill; ``sequences`` holds those found until then."""

    def __init__(self, sequences: List[str]):
        super().__init__(f"interrupted after {len(sequences)} new sequences")
        self.sequences = sequences
