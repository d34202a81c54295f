import faulthandler
import os
import signal
import threading
import time

import pytest

import quorvane


def test_generate_is_reproducible_and_unique():
    first = quorvane.generate(30, 20, 6, seed=4, gc_min=0.4, gc_max=0.6, no_ggg=True)
    assert first == quorvane.generate(30, 20, 6, seed=4, gc_min=0.4, gc_max=0.6, no_ggg=True)
    assert len(first) == 30
    assert quorvane.check(first, 6) == []
    assert all(0.4 <= quorvane.gc_content(s) <= 0.6 and "ggg" not in s and "ccc" not in s for s in first)


def test_new_sequences_avoid_the_pool_given_as_list_path_or_pool(tmp_path):
    existing = quorvane.generate(5, 20, 6, seed=1)
    (tmp_path / "existing.txt").write_text("\n".join(existing) + "\n")
    pool = quorvane.Pool(existing)
    by_list = quorvane.generate(5, 20, 6, seed=2, pool=existing)
    assert by_list == quorvane.generate(5, 20, 6, seed=2, pool=tmp_path / "existing.txt")
    assert by_list == quorvane.generate(5, 20, 6, seed=2, pool=pool)
    assert pool.sequences == existing + by_list
    assert quorvane.check(pool, 6) == []


def test_groups_and_fill():
    new = quorvane.generate(groups=[(2, 12, 4), (3, 20, 6)], seed=3)
    assert [len(s) for s in new] == [12, 12, 20, 20, 20]
    filled = quorvane.fill(["acgtnnnnnnnnnnnnnnnn", "nnnnnnnnnnnnnnnnggtt"], base_length=5, seed=8)
    assert filled[0].startswith("acgt") and filled[1].endswith("ggtt") and len(filled) == 2


def test_a_max_library_passes_check_and_holds_more_than_the_walk_finds():
    existing = quorvane.generate(10, 25, 9, seed=6)
    walk = quorvane.generate("max", 25, 9, seed=2, pool=existing)
    pool = quorvane.Pool(existing)
    library = quorvane.generate("max", 25, 9, seed=2, pool=pool, strategy="max")
    assert len(library) > len(walk)
    assert quorvane.check(pool, 9) == []
    bounded = quorvane.generate("max", 20, 6, seed=2, strategy="max", gc_min=0.4, gc_max=0.6, no_ggg=True)
    assert bounded and quorvane.check(bounded, 6) == []
    assert all(0.4 <= quorvane.gc_content(s) <= 0.6 and "ggg" not in s and "ccc" not in s for s in bounded)


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: quorvane.generate(1, 5, 6), ValueError, "the sequence length 5 is below the base length 6"),
        (lambda: quorvane.generate(5, 20, 17), ValueError, "the base length must be 1 to 16"),
        (lambda: quorvane.generate(5, 20, 0), ValueError, "the base length must be 1 to 16"),
        (lambda: quorvane.generate(groups=[(2, 20, 6), (2, 20, 17)]), ValueError,
         "group 1: the base length must be 1 to 16"),
        (lambda: quorvane.generate(groups=[(2, 20, 6), (2, 5, 6)]), ValueError,
         "group 1: the sequence length 5 is below the base length 6"),
        (lambda: quorvane.generate(1, gc_min=0.7, gc_max=0.2), ValueError, "gc_min 0.7 is above gc_max 0.2"),
        (lambda: quorvane.generate(1, tm_min=60, tm_max=50), ValueError, "tm_min 60 is above tm_max 50"),
        (lambda: quorvane.fill(["n" * 20], base_gc_min=0.8, base_gc_max=0.5), ValueError,
         "base_gc_min 0.8 is above base_gc_max 0.5"),
        (lambda: quorvane.fill([""]), ValueError, "template 0 ('') is shorter than the base length 6"),
        (lambda: quorvane.fill(["n" * 8, "n" * 40], 3), ValueError,
         "no completion of template No. 1 can be made: its windows and their reverse complements outnumber the "
         "base strands that exist"),
        (lambda: quorvane.fill(["n" * 8, "nnnn"], 6), ValueError,
         "template 1 ('nnnn') is shorter than the base length 6"),
        (lambda: quorvane.fill(["n" * 20], 17), ValueError, "the base length must be 1 to 16"),
        (lambda: quorvane.fill(["n" * 20], 0), ValueError, "the base length must be 1 to 16"),
        (lambda: quorvane.generate(1, pool=123), TypeError,
         "pool must be a Pool, a path or a list of sequences, not int"),
        (lambda: quorvane.generate(1, pool=["acgt", 5]), TypeError, "pool entry 1 must be a sequence, not int"),
        (lambda: quorvane.generate(1, method=1.5), TypeError,
         "method must be a TmMethod, its name or its number, not float"),
        (lambda: quorvane.generate(1, salt_conc=0), ValueError, "salt_conc 0 must be above 0 mol/l"),
        (lambda: quorvane.fill(["n" * 20], formamide_conc=-1), ValueError, "formamide_conc -1 must be 0 or more mol/l"),
        (lambda: quorvane.fill(["acgu"]), ValueError, "template 0 ('acgu') holds 'u' at position 4"),
        (lambda: quorvane.generate(1, gc_minimum=0.2), TypeError, "unexpected keyword argument 'gc_minimum'"),
        (lambda: quorvane.generate(1, gc_min="high"), TypeError, "gc_min must be a number, not str"),
        (lambda: quorvane.generate(1, salt_conc=float("nan")), ValueError,
         "salt_conc nan is not a finite concentration"),
        (lambda: quorvane.generate(1, gc_max=float("nan")), ValueError, "gc_max is not a number"),
        (lambda: quorvane.fill(["nnnnnnnn"], time_limit=-1), ValueError, "time_limit must be 0 or more seconds"),
        (lambda: quorvane.generate(1, 20, 6, tm_min=140), ValueError,
         "no sequence of 20 bases at base length 6 has a Tm from 140 to 150"),
        (lambda: quorvane.fill(["n" * 20], tm_min=140), ValueError,
         "no completion of template No. 0 has a Tm from 140 to 150"),
        (lambda: quorvane.generate(1, strategy="best"), ValueError, "'best' is not a strategy (walk, pruned or max)"),
        (lambda: quorvane.fill(["nnnnnnnn"], strategy="Max"), ValueError, "'Max' is not a strategy (walk, pruned or max)"),
        (lambda: quorvane.generate("most"), ValueError, "'most' is neither a number nor max"),
        (lambda: quorvane.generate(groups=[("max", 15, 5), ("max5", 15, 5)]), ValueError,
         "'max5' is neither a number nor max"),
        (lambda: quorvane.generate(2.0), TypeError, "generate(): incompatible function arguments"),
    ],
)
def test_errors_carry_the_programs_messages(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(message)


def test_progress_is_reported_until_the_end():
    seen = []
    new = quorvane.generate(50, 20, 6, progress=seen.append)
    assert seen and seen[-1].accepted == len(new) == 50
    assert seen[-1].requested == 50


@pytest.mark.filterwarnings("ignore:.*that the base strands can hold")  # a run that lasts
@pytest.mark.parametrize("limit", [dict(max_steps=20_000), dict(time_limit=0.2)])
def test_a_limit_stops_the_search_and_returns_what_it_found(limit):
    faulthandler.dump_traceback_later(120, exit=True)  # the deadline of this test
    seen = []
    start = time.monotonic()
    try:
        found = quorvane.generate(10**6, 40, 12, progress=seen.append, **limit)
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert 0 < len(found) == seen[-1].accepted < 10**6
    assert quorvane.check(found, 12) == []
    assert seen[-1].steps >= limit.get("max_steps", 0)
    assert time.monotonic() - start >= limit.get("time_limit", 0)


@pytest.mark.filterwarnings("ignore:.*that the base strands can hold")  # a run that lasts
def test_an_exception_of_the_callback_stops_the_run_and_propagates():
    def refuse(progress):
        raise RuntimeError("stop here")

    with pytest.raises(RuntimeError, match="stop here"):
        quorvane.generate(10**6, 40, 12, progress=refuse)


@pytest.mark.filterwarnings("ignore:.*that the base strands can hold")  # a run that lasts
def test_ctrl_c_cancels_a_run_and_keeps_what_was_found():
    faulthandler.dump_traceback_later(120, exit=True)  # the deadline of this test
    pool = quorvane.Pool()
    started = threading.Event()

    def interrupt_when_under_way(progress):
        if progress.accepted > 0 and not started.is_set():
            started.set()
            threading.Timer(0.05, os.kill, (os.getpid(), signal.SIGINT)).start()

    try:
        with pytest.raises(quorvane.Interrupted) as raised:
            quorvane.generate(10**6, 40, 12, pool=pool, progress=interrupt_when_under_way)
    finally:
        faulthandler.cancel_dump_traceback_later()
    found = raised.value.sequences
    assert isinstance(raised.value, KeyboardInterrupt)
    assert 0 < len(found) < 10**6
    assert pool.sequences == found
    assert [r.origin for r in pool.records] == ["DeNovo"] * len(found)
    assert quorvane.check(found, 12) == []


@pytest.mark.filterwarnings("ignore:.*that the base strands can hold")  # a run that lasts
def test_other_threads_run_while_a_run_goes_on():
    ticks = []
    done = threading.Event()
    seen = []

    def tick():
        while not done.is_set():
            ticks.append(None)
            time.sleep(0.001)

    class Enough(Exception):
        pass

    def look(progress):
        seen.append(len(ticks))
        if len(seen) == 3:
            raise Enough

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        with pytest.raises(Enough):
            quorvane.generate(10**6, 40, 12, progress=look)
    finally:
        done.set()
        ticker.join(timeout=60)
    # About 200 ticks in the 0.2 s between the first and the third look; a run holding the
    # interpreter's lock would let through only those of the callbacks' switch intervals.
    assert seen[2] - seen[0] > 50
