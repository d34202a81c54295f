import os
import subprocess

import pytest


class Cli:
    """The command-line tool of the same build, run in a folder of the test's own."""

    def __init__(self, folder):
        self.folder = folder
        self.program = os.environ["QUORVANE_CLI"]

    def __call__(self, *arguments, input=None):
        return subprocess.run(
            [self.program, *arguments],
            cwd=self.folder,
            input=input,
            capture_output=True,
            text=True,
            timeout=120,
        )

    def lines(self, *arguments, input=None):
        result = self(*arguments, input=input)
        assert result.returncode == 0, result.stderr
        return result.stdout.splitlines()


@pytest.fixture
def cli(tmp_path):
    return Cli(tmp_path)
