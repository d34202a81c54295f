import faulthandler
import pathlib
import subprocess
import sys
import threading

import pytest

import quorvane


@pytest.fixture
def designed():
    pool = quorvane.Pool(["acgtacgtacgtacgtacgt"], quorvane.TmConditions(salt_conc=0.5, method="NNSugimoto"))
    quorvane.generate(4, 18, 5, seed=9, pool=pool, gc_min=0.25, gc_max=0.75, no_ggg=True)
    return pool


def test_a_pool_file_round_trips_sequences_records_and_conditions(designed, tmp_path):
    path = tmp_path / "designed.pool"
    designed.write(path)
    read = quorvane.Pool.read(str(path))
    assert read.sequences == designed.sequences
    assert read.conditions == designed.conditions
    assert [record.origin for record in read.records] == ["AddedManually"] + ["DeNovo"] * 4
    # A hand-added row carries only origin, length and base length; generated rows carry everything.
    assert read.records[1:] == designed.records[1:]
    assert (read.records[1].gc_min, read.records[1].no_ggg, read.records[1].random_seed) == (0.25, True, 9)
    again = tmp_path / "again.pool"
    read.write(again)
    assert again.read_bytes() == path.read_bytes()


def test_records_say_which_strategy_found_the_sequences_and_the_file_keeps_it(designed, tmp_path):
    quorvane.generate(3, 18, 5, seed=9, pool=designed, strategy="pruned")
    quorvane.fill(["acgtnnnnnnnnnnnn"], 5, pool=designed, strategy="pruned")
    path = tmp_path / "mixed.pool"
    designed.write(path)
    assert [r.strategy for r in designed.records] == ["walk"] * 5 + ["pruned"] * 4
    assert path.read_text().count("\tDeNovo-pruned\t") == 3
    # A completed template's row keeps the one word that reads as such.
    assert [(r.origin, r.strategy) for r in quorvane.Pool.read(path).records[5:]] == [("DeNovo", "pruned")] * 3 + [
        ("FilledTemplate", "walk")]


@pytest.mark.parametrize("name", ["list.txt", "list.fasta", "list.csv"])
def test_sequence_files_keep_the_sequences(designed, tmp_path, name):
    designed.write(tmp_path / name)
    if name.endswith(".csv"):
        rows = (tmp_path / name).read_text().splitlines()
        assert [row.split(",")[4] for row in rows[1:]] == designed.sequences
    else:
        assert quorvane.Pool.read(tmp_path / name).sequences == designed.sequences


def test_iteration_indexing_and_adding_by_hand():
    pool = quorvane.Pool(["acgt"])
    pool.append("GGCC")
    pool.extend(["tttt", "aaaa"])
    assert list(pool) == ["acgt", "GGCC", "tttt", "aaaa"]
    assert (len(pool), pool[1], pool[-1]) == (4, "GGCC", "aaaa")
    with pytest.raises(IndexError):
        pool[4]
    with pytest.raises(ValueError, match="sequence 1 \\('acgx'\\) holds 'x' at position 4"):
        pool.extend(["acgt", "acgx"])
    assert len(pool) == 4
    assert [row.sequence for row in pool.analyze()] == pool.sequences


def test_reading_errors_are_os_and_value_errors(tmp_path):
    with pytest.raises(FileNotFoundError):
        quorvane.Pool.read(tmp_path / "missing.pool")
    bad = tmp_path / "bad.pool"
    bad.write_text("[Header]\nVersion=9.9\n")
    with pytest.raises(ValueError, match="^Invalid version!$"):
        quorvane.Pool.read(bad)
    with pytest.raises(ValueError, match="unknown file format of"):
        quorvane.Pool(["acgt"]).write(tmp_path / "pool.doc")
    with pytest.raises(OSError, match="couldn't open .*: No such file or directory"):
        quorvane.Pool(["acgt"]).write(tmp_path / "no" / "pool.txt")


def test_order_sheets_name_by_pool_number_and_split_plates(tmp_path):
    pool = quorvane.Pool(["acgt"] * 97)
    paths = pool.write_order(tmp_path / "order.csv", "plate96", name_prefix="P")
    assert paths == [str(tmp_path / "order.csv"), str(tmp_path / "order_2.csv")]
    assert (tmp_path / "order_2.csv").read_bytes() == b"Well Position,Name,Sequence\r\nA1,P96,ACGT\r\n"
    tubes = quorvane.Pool(["acgT"])
    tubes.write_order(tmp_path / "tubes.csv", scale="100nm", purification="HPLC")
    assert (tmp_path / "tubes.csv").read_bytes() == b"Name,Sequence,Scale,Purification\r\nseq0,ACGT,100nm,HPLC\r\n"
    with pytest.raises(ValueError, match="unknown order layout 'plate48'"):
        tubes.write_order(tmp_path / "x.csv", "plate48")


def test_an_order_refuses_an_empty_sequence(tmp_path):
    pool = quorvane.Pool(["acgt", ""])
    with pytest.raises(ValueError, match="^OrderSheet::format\\(\\): seq1 is empty; an order needs at least one base!$"):
        pool.write_order(tmp_path / "order.csv")
    assert not (tmp_path / "order.csv").exists()


def test_the_worked_example_runs(tmp_path):
    script = pathlib.Path(__file__).resolve().parents[2] / "docs" / "design_and_order.py"
    result = subprocess.run([sys.executable, str(script), str(tmp_path)], capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    assert len(quorvane.Pool.read(tmp_path / "design.pool")) == 64
    assert (tmp_path / "order.csv").read_text().splitlines()[1].startswith("A1,BC0,")


def test_a_pool_never_takes_a_concentration_that_no_tm_can_use(tmp_path):
    pool = quorvane.Pool(["acgtacgtacgt"])
    with pytest.raises(ValueError, match="^salt_conc nan is not a finite concentration$"):
        pool.conditions.salt_conc = float("nan")
    pool.write(tmp_path / "kept.pool")
    assert "SaltConcentration=0.05\n" in (tmp_path / "kept.pool").read_text()
    bad = tmp_path / "bad.pool"
    bad.write_text((tmp_path / "kept.pool").read_text().replace("SaltConcentration=0.05", "SaltConcentration=nan"))
    refusal = "^the Tm conditions of .*bad.pool: salt_conc nan is not a finite concentration$"
    with pytest.raises(ValueError, match=refusal):
        quorvane.Pool.read(bad)


def test_runs_of_many_threads_on_one_pool_keep_every_sequence_and_the_pool_unique():
    faulthandler.dump_traceback_later(120, exit=True)  # the deadline of this test
    pool = quorvane.Pool()
    found = [None] * 8

    def design(i):
        found[i] = quorvane.generate(100, 20, 10, seed=1000 * i + 1, pool=pool)

    def by_hand():
        for _ in range(20):
            pool.append("acgt")  # too short to hold a base strand

    threads = [threading.Thread(target=design, args=(i,)) for i in range(8)] + [threading.Thread(target=by_hand)]
    try:
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert [len(new) for new in found] == [100] * 8
    assert sorted(pool.sequences) == sorted([s for new in found for s in new] + ["acgt"] * 20)
    assert quorvane.check(pool, 10) == []


def test_a_progress_callback_cannot_use_the_pool_its_run_extends():
    pool = quorvane.Pool()
    with pytest.raises(RuntimeError, match="^the pool is in use by a run of this thread"):
        quorvane.generate(10, 20, 6, pool=pool, progress=lambda progress: len(pool))


def test_a_pool_serves_as_the_references_of_its_own_check():
    pool = quorvane.Pool(quorvane.generate(5, 20, 8, seed=3))
    shared = quorvane.check(pool, 8, avoid=pool)
    assert [(s.sequence, s.position) for s in shared] == [(i, p) for i in range(5) for p in range(13)]
