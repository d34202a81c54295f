import pytest

import quorvane


def fail():
    """A call that the program's own code refuses, with an exception of its own."""
    with pytest.raises(ValueError, match="an order needs at least one base"):
        quorvane.Pool([""]).write_order("order.csv")


@pytest.fixture
def folder(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    yield tmp_path
    quorvane.set_error_log(None)


def test_a_failing_call_leaves_no_log_in_the_working_folder(folder):
    fail()
    assert list(folder.iterdir()) == []


def test_a_named_log_is_appended_to_until_it_is_turned_off(folder):
    log = folder / "errors.log"
    log.write_text("earlier;")
    quorvane.set_error_log(log)
    fail()
    entry = "ERROR: Runtime error OrderSheet::format(): seq0 is empty; an order needs at least one base!;"
    assert log.read_text() == "earlier;" + entry
    quorvane.set_error_log(str(log))
    quorvane.set_error_log(None)
    fail()
    assert log.read_text() == "earlier;" + entry
    assert sorted(p.name for p in folder.iterdir()) == ["errors.log"]
