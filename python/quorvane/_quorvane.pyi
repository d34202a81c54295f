"""Type hints of the compiled core; the values of the defaults are in the docstrings."""

import enum
import os
from typing import Callable, Iterable, Iterator, List, Literal, Optional, Sequence, Tuple, TypedDict, Union, overload

from typing_extensions import Unpack

from ._rows import AnalysisRow, Repeat, SharedStrand

__version__: str

PathLike = Union[str, os.PathLike]
Method = Union[str, int, "TmMethod"]

class QuorvaneError(RuntimeError): ...

class TmMethod(enum.IntEnum):
    Automatic = 0
    Wallace = 1
    GCPercent = 2
    NNBreslauer = 3
    NNSugimoto = 4
    NNSantaLucia = 5

class TmConditions:
    sample_conc: float
    salt_conc: float
    formamide_conc: float
    @property
    def method(self) -> TmMethod: ...
    @method.setter
    def method(self, value: Method) -> None: ...
    def __init__(
        self, sample_conc: float = ..., salt_conc: float = ..., formamide_conc: float = ..., method: Method = ...
    ) -> None: ...

def set_error_log(path: Optional[PathLike]) -> None: ...
def gc_content(sequence: str) -> float: ...
def tm(
    sequence: str, sample_conc: float = ..., salt_conc: float = ..., formamide_conc: float = ..., method: Method = ...
) -> float: ...
def longest_hairpin(sequence: str) -> str: ...
def longest_palindrome(sequence: str) -> str: ...
def most_stable_dimer(sequence: str) -> str: ...
def longest_rc_repeat(sequence: str) -> str: ...
def reverse_complement(sequence: str) -> str: ...
def analyze(
    sequences: Sequence[str],
    sample_conc: float = ...,
    salt_conc: float = ...,
    formamide_conc: float = ...,
    method: Method = ...,
    *,
    all_methods: bool = ...,
) -> List[AnalysisRow]: ...
# Repeats only, unless avoid is given.
@overload
def check(
    pool: "Pool", base_length: int, *, avoid: Optional[Iterable[PathLike]] = ...
) -> List[Union[Repeat, SharedStrand]]: ...
@overload
def check(
    sequences: Sequence[str], base_length: int, *, avoid: Optional[Iterable[PathLike]] = ...
) -> List[Union[Repeat, SharedStrand]]: ...

class Record:
    @property
    def origin(self) -> str: ...
    @property
    def strategy(self) -> str: ...
    @property
    def number_of_sequences(self) -> int: ...
    @property
    def sequence_length(self) -> int: ...
    @property
    def base_length(self) -> int: ...
    @property
    def random_seed(self) -> int: ...
    @property
    def gc_min(self) -> float: ...
    @property
    def gc_max(self) -> float: ...
    @property
    def tm_min(self) -> float: ...
    @property
    def tm_max(self) -> float: ...
    @property
    def base_gc_min(self) -> float: ...
    @property
    def base_gc_max(self) -> float: ...
    @property
    def max_homology(self) -> float: ...
    @property
    def sample_conc(self) -> float: ...
    @property
    def salt_conc(self) -> float: ...
    @property
    def formamide_conc(self) -> float: ...
    @property
    def no_ggg(self) -> bool: ...
    @property
    def no_fraying(self) -> bool: ...
    @property
    def no_aug(self) -> bool: ...
    @property
    def no_gug(self) -> bool: ...
    @property
    def no_uug(self) -> bool: ...
    @property
    def tm_method(self) -> TmMethod: ...

class Pool:
    conditions: TmConditions
    def __init__(self, sequences: Sequence[str] = ..., conditions: Optional[TmConditions] = ...) -> None: ...
    @staticmethod
    def read(path: PathLike) -> "Pool": ...
    def write(self, path: PathLike) -> None: ...
    def write_order(
        self,
        path: PathLike,
        layout: str = ...,
        *,
        name_prefix: str = ...,
        scale: str = ...,
        purification: str = ...,
    ) -> List[str]: ...
    def __len__(self) -> int: ...
    def __getitem__(self, index: int) -> str: ...
    def __iter__(self) -> Iterator[str]: ...
    @property
    def sequences(self) -> List[str]: ...
    @property
    def records(self) -> List[Record]: ...
    def append(self, sequence: str) -> None: ...
    def extend(self, sequences: Sequence[str]) -> None: ...
    def analyze(self, *, all_methods: bool = ...) -> List[AnalysisRow]: ...

class Progress:
    @property
    def accepted(self) -> int: ...
    @property
    def requested(self) -> int: ...
    @property
    def attempts(self) -> int: ...
    @property
    def attempts_allowed(self) -> int: ...
    @property
    def steps(self) -> int: ...

PoolArgument = Union[Pool, PathLike, Sequence[str], None]
ProgressCallback = Optional[Callable[[Progress], object]]

class RunSettings(TypedDict, total=False):
    """The keyword arguments of generate and fill beyond the request."""

    gc_min: float
    gc_max: float
    tm_min: float
    tm_max: float
    base_gc_min: float
    base_gc_max: float
    max_homology: float
    no_ggg: bool
    no_fraying: bool
    no_aug: bool
    no_gug: bool
    no_uug: bool
    sample_conc: float
    salt_conc: float
    formamide_conc: float
    method: Method

def generate(
    count: Union[int, Literal["max"]] = ...,
    length: int = ...,
    base_length: int = ...,
    seed: int = ...,
    *,
    groups: Optional[Iterable[Tuple[Union[int, Literal["max"]], int, int]]] = ...,
    pool: PoolArgument = ...,
    strategy: Literal["walk", "pruned", "max"] = ...,
    avoid: Optional[Iterable[PathLike]] = ...,
    max_steps: int = ...,
    time_limit: float = ...,
    progress: ProgressCallback = ...,
    **settings: Unpack[RunSettings],
) -> List[str]: ...
def fill(
    templates: Sequence[str],
    base_length: int = ...,
    seed: int = ...,
    *,
    pool: PoolArgument = ...,
    strategy: Literal["walk", "pruned", "max"] = ...,
    avoid: Optional[Iterable[PathLike]] = ...,
    max_steps: int = ...,
    time_limit: float = ...,
    progress: ProgressCallback = ...,
    **settings: Unpack[RunSettings],
) -> List[str]: ...
