"""The module and quorvane-cli give the same results on the same inputs."""

import re
import warnings

import pytest

import quorvane

SEQUENCES = ["gattacagattacaga", "gggaaaccc", "ACGTTTACGTAAAC", "at", "gcgcgcgcatatatatgcgcgcgcatatatatgcgcgcgcatatatatgcgcgc"]


def cells(row):
    def fixed(value):
        return f"{value:.6f}"

    values = [row.number, row.length, fixed(row.gc), fixed(row.tm), row.sequence, row.hairpin, row.palindrome,
              row.msd, row.rc_repeat]
    values += [fixed(t) for t in (row.tm_wallace, row.tm_gc_percent, row.tm_nn_breslauer, row.tm_nn_sugimoto,
                                  row.tm_nn_santalucia)]
    return [str(v) for v in values]


def test_analyze(cli):
    options = ["--salt-conc", "0.2", "--sample-conc", "1e-6", "--formamide-conc", "0.1", "--tm-method", "nnsantalucia"]
    table = cli.lines("analyze", "--all-methods", *options, *SEQUENCES)
    rows = quorvane.analyze(SEQUENCES, sample_conc=1e-6, salt_conc=0.2, formamide_conc=0.1, method="NNSantaLucia",
                            all_methods=True)
    assert [line.split("\t") for line in table[1:]] == [cells(row) for row in rows]


GENERATE_CASES = [
    ([], {}),
    (["--count", "25", "--length", "18", "--base-length", "5", "--seed", "99", "--gc-min", "0.3", "--gc-max", "0.7",
      "--no-ggg", "--no-fraying", "--tm-min", "40", "--salt-conc", "0.5"],
     dict(count=25, length=18, base_length=5, seed=99, gc_min=0.3, gc_max=0.7, no_ggg=True, no_fraying=True,
          tm_min=40, salt_conc=0.5)),
    (["--group", "3,12,4", "--group", "4,30,7", "--max-homology", "0.8", "--no-aug", "--base-gc-max", "0.8"],
     dict(groups=[(3, 12, 4), (4, 30, 7)], max_homology=0.8, no_aug=True, base_gc_max=0.8)),
    (["--count", "200", "--base-length", "10", "--gc-min", "0.4", "--gc-max", "0.6", "--tm-min", "50", "--tm-max",
      "60", "--max-homology", "0.8", "--strategy", "pruned", "--seed", "4"],
     dict(count=200, base_length=10, gc_min=0.4, gc_max=0.6, tm_min=50, tm_max=60, max_homology=0.8,
          strategy="pruned", seed=4)),
]


COUNT_MAX_CASES = [
    (["--count", "max", "--length", "20", "--base-length", "6", "--strategy", "max", "--seed", "3"],
     dict(count="max", length=20, base_length=6, strategy="max", seed=3), 134),
    (["--group", "max,15,5", "--group", "max,25,9", "--gc-min", "0.4", "--gc-max", "0.6", "--strategy", "max"],
     dict(groups=[("max", 15, 5), ("max", 25, 9)], gc_min=0.4, gc_max=0.6, strategy="max"), 46 + 7710),
    (["--count", "max", "--length", "15", "--base-length", "7", "--strategy", "pruned"],
     dict(count="max", length=15, base_length=7, strategy="pruned"), 910),
    (["--count", "max", "--length", "15", "--base-length", "5"], dict(count="max", length=15, base_length=5), 46),
]


@pytest.mark.parametrize("options, arguments, most", COUNT_MAX_CASES)
def test_count_max_asks_for_as_many_as_the_tool_and_finds_the_same(cli, options, arguments, most):
    result = cli("generate", *options)
    assert result.returncode == 0, result.stderr
    asked = re.search(r"added \d+ of at most (\d+) sequences", result.stderr)
    seen = []
    assert quorvane.generate(**arguments, progress=seen.append) == result.stdout.splitlines()
    assert int(asked.group(1)) == seen[-1].requested == most


@pytest.mark.parametrize(
    "option, value, call",
    [
        ("--count", "most", lambda: quorvane.generate("most")),
        ("--count", "max,", lambda: quorvane.generate("max,")),
        ("--strategy", "best", lambda: quorvane.generate(strategy="best")),
    ],
)
def test_a_bad_count_or_strategy_raises_with_the_tools_message(cli, option, value, call):
    result = cli("generate", option, value)
    assert result.returncode == 2
    with pytest.raises(ValueError) as raised:
        call()
    assert result.stderr.splitlines()[0] == f"{option}: {raised.value}"


@pytest.mark.parametrize("options, arguments", GENERATE_CASES)
def test_generate(cli, options, arguments):
    assert quorvane.generate(**arguments) == cli.lines("generate", *options)


def test_generate_on_a_pool_file_and_its_output(cli):
    cli.lines("generate", "--count", "6", "--seed", "3", "--salt-conc", "0.3", "-o", "start.pool")
    new = cli.lines("generate", "--count", "8", "--pool", "start.pool", "-o", "cli.pool")
    pool = quorvane.Pool.read(cli.folder / "start.pool")
    assert quorvane.generate(8, pool=pool) == new
    pool.write(cli.folder / "module.pool")
    assert (cli.folder / "module.pool").read_bytes() == (cli.folder / "cli.pool").read_bytes()


@pytest.mark.parametrize("strategy", ["walk", "pruned", "max"])
def test_fill(cli, strategy):
    templates = ["acgtnnnnnnnnnnnnnnnn", "nnnnnnrynnnnnnnnsw", "ttttnnnnnnnnnnnnnnnnnnnnggcc"]
    assert quorvane.fill(templates, base_length=5, seed=17, no_uug=True, strategy=strategy) == cli.lines(
        "fill", "--base-length", "5", "--seed", "17", "--no-uug", "--strategy", strategy, *templates)


def test_check(cli):
    sequences = quorvane.generate(40, 16, 6, seed=5) + ["aacgtt", "gcgcaacg"]
    (cli.folder / "pool.txt").write_text("\n".join(sequences) + "\n")
    result = cli("check", "pool.txt", "--base-length", "4")
    assert result.returncode == 1
    expected = [line.split("\t")[:4] for line in result.stdout.splitlines()[1:]]
    # The tool shows positions from 1, as the field's tools do; the module's count from 0, as Python's.
    found = [[r.strand, str(o.sequence), str(o.position + 1), "reverse complement" if o.reverse else "strand"]
             for r in quorvane.check(sequences, 4) for o in r.occurrences]
    assert found == expected


@pytest.mark.parametrize("name", ["out.txt", "out.fasta", "out.tsv", "out.tubes.csv", "out.plate384.csv"])
def test_convert(cli, name):
    cli.lines("generate", "--count", "5", "-o", "in.pool")
    cli.lines("convert", "in.pool", "cli-" + name, "--name-prefix", "Q-")
    pool = quorvane.Pool.read(cli.folder / "in.pool")
    if name.endswith((".tubes.csv", ".plate384.csv")):
        pool.write_order(cli.folder / ("module-" + name), name.split(".")[1], name_prefix="Q-")
    else:
        pool.write(cli.folder / ("module-" + name))
    assert (cli.folder / ("module-" + name)).read_bytes() == (cli.folder / ("cli-" + name)).read_bytes()


@pytest.mark.parametrize("count, length, base_length, bounds", [
    (1, 21, 12, ["--gc-min", "0.49", "--gc-max", "0.51"]),
    (1, 10, 2, []),
    (1, 6, 6, []),
    (1, 5, 6, []),
])
def test_a_request_no_search_can_meet_is_refused_with_the_tools_message(cli, count, length, base_length, bounds):
    result = cli("generate", "--count", str(count), "--length", str(length), "--base-length", str(base_length),
                 *bounds)
    assert result.returncode == 2
    gc = dict(zip(("gc_min", "gc_max"), map(float, bounds[1::2])))
    with pytest.raises(ValueError) as raised:
        quorvane.generate(count, length, base_length, **gc)
    assert result.stderr == f"quorvane-cli generate: {raised.value}\n"


def test_a_request_beyond_the_graph_warns_as_the_tool_does_and_finds_what_fits(cli):
    result = cli("generate", "--count", "10000", "--length", "20", "--base-length", "8")
    with pytest.warns(UserWarning) as warned:
        found = quorvane.generate(10000, 20, 8)
    assert found == result.stdout.splitlines()
    assert f"quorvane-cli generate: warning: {warned[0].message}" == result.stderr.splitlines()[0]


def test_avoid_takes_the_files_of_the_tool_or_their_sequences(cli):
    reference = quorvane.generate(30, 60, 8, seed=11)
    (cli.folder / "host.fa").write_text("".join(f">chr{i}\n{s[:30]}\nNNNN{s[30:]}\n" for i, s in enumerate(reference)))
    expected = cli.lines("generate", "--count", "40", "--base-length", "8", "--avoid", "host.fa")
    assert quorvane.generate(40, base_length=8, avoid=[cli.folder / "host.fa"]) == expected
    assert quorvane.generate(40, base_length=8, avoid=[str(cli.folder / "host.fa")]) == expected
    pieces = [part for s in reference for part in (s[:30], "NNNN" + s[30:])]
    assert quorvane.generate(40, base_length=8, avoid=pieces) == expected
    assert expected != quorvane.generate(40, base_length=8)
    plain = [part for s in reference for part in (s[:30], s[30:])]  # the Ns split each record
    taken = {w[i:i + 8] for p in plain for w in (p, quorvane.reverse_complement(p)) for i in range(len(w) - 7)}
    assert not {s[i:i + 8] for s in expected for i in range(len(s) - 7)} & taken


@pytest.mark.parametrize("avoid, error, message", [
    ("acgtacgt", TypeError, "avoid must be a list of paths or sequences"),
    ([3], TypeError, "avoid entry 0 must be a path or a sequence, not int"),
    (["missing/host.fa"], OSError, "missing/host.fa"),
])
def test_avoid_refuses_what_is_neither_a_path_nor_a_sequence(avoid, error, message):
    with pytest.raises(error, match=message):
        quorvane.generate(5, avoid=avoid)


# Every strand of three bases, split by n: a reference that leaves nothing at base length 3.
ALL_TRIPLETS = "".join("acgt"[c >> 4] + "acgt"[c >> 2 & 3] + "acgt"[c & 3] + "n" for c in range(64))


@pytest.mark.parametrize("command, arguments, call", [
    ("generate", ["--count", "5", "--length", "8"], lambda k, avoid: quorvane.generate(5, 8, k, avoid=avoid)),
    ("fill", ["acnnnnnn", "nnnnnnnn"], lambda k, avoid: quorvane.fill(["acnnnnnn", "nnnnnnnn"], k, avoid=avoid)),
])
def test_references_that_take_most_strands_warn_as_the_tool_does(cli, command, arguments, call):
    (cli.folder / "all.txt").write_text(ALL_TRIPLETS + "\n")
    avoid = [cli.folder / "all.txt"]
    result = cli(command, *arguments, "--base-length", "3", "--avoid", "all.txt")
    assert result.returncode == 0, result.stderr
    with pytest.warns(UserWarning) as warned:
        assert call(3, avoid) == result.stdout.splitlines()
    assert [f"quorvane-cli {command}: warning: {w.message}" for w in warned] == result.stderr.splitlines()[:-1]
    assert "the references take 64 of the 64 base strands of length 3" in str(warned[0].message)
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert call(6, avoid) == cli.lines(command, *arguments, "--base-length", "6", "--avoid", "all.txt")


def test_check_with_references_lists_the_strands_they_share_as_the_tool_does(cli):
    sequences = quorvane.generate(20, 16, 6, seed=8) + ["aacgtt", "gcgcaacg"]
    (cli.folder / "pool.txt").write_text("\n".join(sequences) + "\n")
    host = [sequences[3][2:12], "ttt" + quorvane.reverse_complement(sequences[7]) + "nacgtacg"]
    (cli.folder / "host.fa").write_text(f">chr1 first\n{host[0]}\n>plasmid\n{host[1][:9]}\n{host[1][9:]}\n")
    result = cli("check", "pool.txt", "--base-length", "4", "--avoid", "host.fa")
    assert result.returncode == 1
    lines = result.stdout.splitlines()
    second = lines.index("Strand\tNo.\tPosition\tAs\tReference\tReference position")
    found = quorvane.check(sequences, 4, avoid=[cli.folder / "host.fa"])
    repeats = [r for r in found if isinstance(r, quorvane.Repeat)]
    shared = [s for s in found if isinstance(s, quorvane.SharedStrand)]
    assert found == repeats + shared and repeats == quorvane.check(sequences, 4)
    assert [[s.strand, str(s.sequence), str(s.position + 1), "reverse complement" if s.reverse else "strand",
             s.reference, str(s.reference_position + 1)] for s in shared] == [
        line.split("\t") for line in lines[second + 1:]]
    assert {s.reference for s in shared} == {"chr1 first", "plasmid"}
    assert quorvane.check(sequences, 4, avoid=host) == repeats + [
        s._replace(reference=f"avoid {['chr1 first', 'plasmid'].index(s.reference)}") for s in shared]


def test_check_with_references_is_empty_for_a_pool_that_passes_both():
    pool = quorvane.generate(10, 20, 8, seed=3)
    assert quorvane.check(pool, 8, avoid=["ttttttttttttttttttttttttt"]) == []
    assert quorvane.check(quorvane.Pool(pool), 8, avoid=[pool[4][5:13]]) == [
        quorvane.SharedStrand(min(pool[4][5:13], quorvane.reverse_complement(pool[4][5:13])), 4, 5,
                              pool[4][5:13] > quorvane.reverse_complement(pool[4][5:13]), "avoid 0", 0)]
    with pytest.raises(ValueError, match="^avoid takes base lengths up to 32$"):
        quorvane.check(pool, 33, avoid=["acgt"])
    assert quorvane.check(pool, 33) == []
