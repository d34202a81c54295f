"""The type stub of the compiled core against the core itself: the same names, the same
parameters, and a docstring on everything public."""

import ast
import inspect
import pathlib

import pytest

import quorvane
from quorvane import _quorvane

STUB = ast.parse((pathlib.Path(_quorvane.__file__).parent / "_quorvane.pyi").read_text())
# Names that only the stub has: the aliases and the keyword type it spells the arguments with.
STUB_ONLY = {"PathLike", "Method", "PoolArgument", "ProgressCallback", "RunSettings"}


def public(names):
    return {name for name in names if not name.startswith("_")}


def stub_definitions(body):
    found = {}
    for node in body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            found.setdefault(node.name, []).append(node)
        elif isinstance(node, ast.Assign):
            found.setdefault(node.targets[0].id, []).append(node)
        elif isinstance(node, ast.AnnAssign):
            found.setdefault(node.target.id, []).append(node)
    return found


def split_top_level(text):
    parts, depth, start = [], 0, 0
    for i, char in enumerate(text):
        depth += char in "([{"
        depth -= char in ")]}"
        if char == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    return [part.strip() for part in parts + [text[start:]] if part.strip()]


def runtime_parameters(function):
    """The parameter lists of each overload, read off the signature lines that pybind11 writes."""
    name = function.__name__
    lists = []
    for line in function.__doc__.splitlines():
        line = line.strip().split(". ", 1)[-1] if line[:1].isdigit() else line.strip()
        if line.startswith(name + "(") and ") -> " in line and "*args, **kwargs" not in line:
            inner = line[len(name) + 1 : line.rindex(") -> ")]
            lists.append([part.split(":")[0].split("=")[0].strip() for part in split_top_level(inner)])
    return lists


def stub_parameters(node):
    arguments = node.args
    names = [a.arg for a in arguments.posonlyargs + arguments.args]
    if arguments.vararg or arguments.kwonlyargs:
        names.append("*" + (arguments.vararg.arg if arguments.vararg else ""))
    names += [a.arg for a in arguments.kwonlyargs]
    if arguments.kwarg:
        names.append("**kwargs")
    return names


def is_property(node):
    return any(getattr(d, "id", None) == "property" or getattr(d, "attr", None) == "setter" for d in node.decorator_list)


STUBBED = stub_definitions(STUB.body)


def test_the_stub_names_what_the_core_has():
    assert public(dir(_quorvane)) == public(STUBBED) - STUB_ONLY
    assert set(quorvane.__all__) - {"AnalysisRow", "Interrupted", "Occurrence", "Repeat", "SharedStrand"} <= set(STUBBED)


@pytest.mark.parametrize("name", sorted(n for n in public(STUBBED) - STUB_ONLY
                                        if isinstance(STUBBED[n][0], ast.FunctionDef)))
def test_functions_take_the_parameters_of_their_stub(name):
    assert runtime_parameters(getattr(_quorvane, name)) == [stub_parameters(node) for node in STUBBED[name]]


@pytest.mark.parametrize("name", sorted(n for n in public(STUBBED) - STUB_ONLY
                                        if isinstance(STUBBED[n][0], ast.ClassDef)))
def test_classes_have_the_members_and_parameters_of_their_stub(name):
    cls = getattr(_quorvane, name)
    members = stub_definitions(STUBBED[name][0].body)
    runtime_members = public(vars(cls))
    if hasattr(cls, "__members__"):
        runtime_members -= {"name", "value"}  # IntEnum has them
    assert public(members) == runtime_members
    for member, nodes in members.items():
        if isinstance(nodes[0], ast.FunctionDef) and not is_property(nodes[0]):
            function = getattr(cls, member)
            if member == "__init__" and "__init__(self:" not in (function.__doc__ or ""):
                continue
            assert runtime_parameters(function) == [stub_parameters(node) for node in nodes], member


def described(name, item):
    """Whether the docstring says more than the signature that pybind11 writes anyway."""
    doc = (item.__doc__ or "").strip()
    return bool(doc) and not (doc.startswith(name + "(") and "\n\n" not in doc)


def test_everything_public_has_a_docstring():
    undocumented = []
    for name in public(dir(_quorvane)):
        item = getattr(_quorvane, name)
        if callable(item) and not described(name, item):
            undocumented.append(name)
        if inspect.isclass(item) and not hasattr(item, "__members__"):
            undocumented += [f"{name}.{m}" for m in public(vars(item)) if not described(m, getattr(item, m))]
    assert undocumented == []
