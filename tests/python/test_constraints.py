"""The bounds and bans as Python takes them, against the records it keeps and the tool."""

import ast
import math
import pathlib

import pytest

import quorvane
from quorvane import _quorvane

STUB = ast.parse((pathlib.Path(_quorvane.__file__).parent / "_quorvane.pyi").read_text())


def stub_class(name):
    return next(node for node in STUB.body if isinstance(node, ast.ClassDef) and node.name == name)


def annotated(body):
    """The names of the class body's annotated attributes and properties, each with its type."""
    types = {}
    for node in body:
        if isinstance(node, ast.AnnAssign):
            types[node.target.id] = ast.unparse(node.annotation)
        elif isinstance(node, ast.FunctionDef) and node.returns is not None:
            types[node.name] = ast.unparse(node.returns)
    return types


RUN_SETTINGS = annotated(stub_class("RunSettings").body)
RECORD = annotated(stub_class("Record").body)
CONCENTRATIONS = {"sample_conc", "salt_conc", "formamide_conc"}
CONSTRAINTS = [name for name in RUN_SETTINGS if name not in CONCENTRATIONS | {"method"}]


def test_run_settings_are_the_records_bounds_bans_and_tm_conditions():
    # The record's properties are made from the same fields as the keywords.
    kept = {name: kind for name, kind in RECORD.items() if kind in ("float", "bool")}
    assert {name: RUN_SETTINGS[name] for name in RUN_SETTINGS if name != "method"} == kept


def other_value(keyword):
    """Another value than a new generator's, which every door takes with the other fields at theirs."""
    if keyword.startswith("no_"):
        return True
    if keyword.startswith("tm_"):
        return 10.0 if keyword.endswith("_min") else 140.0
    return 0.25 if keyword.endswith("_min") else 0.75


@pytest.mark.parametrize("keyword", CONSTRAINTS)
def test_a_keyword_comes_back_from_the_record_and_the_tools_pool_file(cli, tmp_path, keyword):
    value = other_value(keyword)
    pool = quorvane.Pool()
    quorvane.generate(3, 20, 6, seed=7, pool=pool, **{keyword: value})
    assert getattr(pool.records[0], keyword) == value
    pool.write(tmp_path / "python.pool")

    option = ["--" + keyword.replace("_", "-")] + ([] if value is True else [repr(value)])
    result = cli("generate", "--count", "3", "--length", "20", "--base-length", "6", "--seed", "7", *option,
                 "-o", "tool.pool")
    assert result.returncode == 0, result.stderr
    by_tool = quorvane.Pool.read(tmp_path / "tool.pool")
    by_python = quorvane.Pool.read(tmp_path / "python.pool")
    assert by_python.sequences == by_tool.sequences
    assert by_python.records == by_tool.records


@pytest.mark.parametrize(
    "keyword, value",
    [("gc_min", -0.1), ("base_gc_max", 2), ("max_homology", 1.5), ("tm_min", math.inf), ("tm_max", math.nan)],
)
def test_a_bound_the_tool_refuses_raises_with_its_words(cli, keyword, value):
    option = "--" + keyword.replace("_", "-")
    result = cli("generate", option, repr(value))
    assert result.returncode == 2
    refusal = result.stderr.strip().removeprefix("quorvane-cli generate: ")
    with pytest.raises(ValueError) as raised:
        quorvane.generate(1, **{keyword: value})
    assert str(raised.value) == refusal.replace(option, keyword)
