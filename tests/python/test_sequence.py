import gc

import pytest

import quorvane

GATTACA = "gattacagattacaga"


@pytest.mark.parametrize(
    "method, expected",
    [
        ("Wallace", 42.00),
        ("GCPercent", 63.06),
        ("NNBreslauer", 56.91),
        ("nnsugimoto", 54.56),
        (quorvane.TmMethod.NNSantaLucia, 50.64),
        (5, 50.64),
        ("Automatic", 56.91),
    ],
)
def test_tm_of_every_method_by_word_number_or_enum(method, expected):
    assert quorvane.tm(GATTACA, salt_conc=1.0, method=method) == pytest.approx(expected, abs=0.005)


def test_single_functions_give_the_stretches_of_the_scans():
    assert quorvane.gc_content("GGCCat") == pytest.approx(4 / 6)
    assert quorvane.gc_content("") == 0.0
    assert quorvane.longest_hairpin("gggaaaccc") == "ggg"
    assert quorvane.longest_palindrome("acgtttacgt") == "acgt"
    assert quorvane.most_stable_dimer("aaattt") == "aaattt"
    assert quorvane.longest_rc_repeat("gaattc") == "aa"
    assert quorvane.reverse_complement("aaCg") == "cGtt"


def test_analyze_rows_have_the_command_line_columns():
    rows = quorvane.analyze(["gggaaaccc", GATTACA], salt_conc=1.0, all_methods=True)
    assert [row.number for row in rows] == [0, 1]
    first = rows[0]
    assert (first.length, first.hairpin, first.palindrome, first.msd, first.rc_repeat) == (9, 3, 0, 3, 3)
    assert rows[1].tm == rows[1].tm_nn_breslauer
    assert rows[1].tm_wallace == pytest.approx(42.0)
    assert quorvane.analyze([GATTACA])[0].tm_wallace is None


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: quorvane.analyze(["acgt", "acgNt"]), "sequence 1 ('acgNt') holds 'N' at position 4"),
        (lambda: quorvane.tm("ac gt"), "the sequence 'ac gt' holds ' ' at position 3"),
        (lambda: quorvane.gc_content("acgu"), "the sequence 'acgu' holds 'u' at position 4"),
        (lambda: quorvane.check(["acgt", "ac\ngt"], 2), "sequence 1 ('ac\ngt') holds the code 10 at position 3"),
        (lambda: quorvane.tm("acgt", method="Marmur"), "unknown Tm method 'Marmur'"),
        (lambda: quorvane.tm("acgt", method=6), "unknown Tm method 6"),
    ],
)
def test_invalid_input_raises_value_error_naming_sequence_and_position(call, message):
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value).startswith(message)


def set_attribute(name, value):
    conditions = quorvane.TmConditions()
    try:
        setattr(conditions, name, value)
    finally:
        assert conditions == quorvane.TmConditions()


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: quorvane.tm("acgt", salt_conc=0), ValueError, "salt_conc 0 must be above 0 mol/l"),
        (lambda: quorvane.analyze(["acgt"], sample_conc=float("nan")), ValueError,
         "sample_conc nan is not a finite concentration"),
        (lambda: quorvane.analyze(["acgt"], salt_conc=float("inf")), ValueError,
         "salt_conc inf is not a finite concentration"),
        (lambda: quorvane.TmConditions(formamide_conc=-0.1), ValueError, "formamide_conc -0.1 must be 0 or more mol/l"),
        (lambda: quorvane.TmConditions(sample_conc=30), ValueError, "sample_conc 30 must be at most 25 mol/l"),
        (lambda: set_attribute("salt_conc", 0), ValueError, "salt_conc 0 must be above 0 mol/l"),
        (lambda: set_attribute("sample_conc", float("nan")), ValueError,
         "sample_conc nan is not a finite concentration"),
        (lambda: quorvane.tm("acgt", method=None), TypeError,
         "method must be a TmMethod, its name or its number, not NoneType"),
    ],
)
def test_concentrations_and_methods_are_refused_as_the_tool_refuses_them(call, error, message):
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value) == message


def test_check_lists_each_repeated_strand_with_its_occurrences():
    repeats = quorvane.check(["aacgg", "ggaacg", "tcgtt"], 4)
    assert repeats == [
        quorvane.Repeat(
            "aacg",
            [
                quorvane.Occurrence(0, 0, False),
                quorvane.Occurrence(1, 2, False),
                quorvane.Occurrence(2, 1, True),
            ],
        )
    ]
    assert quorvane.check(quorvane.Pool(["aacgg", "ggaacg", "tcgtt"]), 5) == []
    with pytest.raises(ValueError):
        quorvane.check(["acgt"], 0)
    assert type(repeats[0]) is quorvane.Repeat and type(repeats[0].occurrences[0]) is quorvane.Occurrence


@pytest.mark.parametrize("enabled", [True, False])
def test_building_rows_leaves_the_garbage_collector_as_it_was(enabled):
    (gc.enable if enabled else gc.disable)()
    try:
        rows = quorvane.analyze(["acgtacgt", "ggccaatt"])
        assert gc.isenabled() == enabled
        quorvane.check(["acgtacgt"] * 3, 4)
        assert gc.isenabled() == enabled
        assert type(rows[1]) is quorvane.AnalysisRow and rows[1].number == 1 and rows[1].sequence == "ggccaatt"
    finally:
        gc.enable()
