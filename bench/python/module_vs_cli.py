"""The module against quorvane-cli on the same work: generate, fill, analyze, check and convert.

    PYTHONPATH=BUILD/python /usr/bin/python3 bench/python/module_vs_cli.py BUILD

BUILD is a build folder (a Release one for figures worth quoting). Each figure is the best of
five runs; the tool's include its start and its output, the module's the Python strings it builds.
"""

import pathlib
import subprocess
import sys
import tempfile
import time
import warnings

import quorvane

# The k 8 request asks for more than fits, on purpose: both find the 2,108 that do.
warnings.simplefilter("ignore", UserWarning)

REPEATS = 5


def best(work):
    times = []
    for _ in range(REPEATS):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    cli = str(pathlib.Path(sys.argv[1]).resolve() / "cli" / "quorvane-cli")
    folder = pathlib.Path(tempfile.mkdtemp())
    sequences = quorvane.generate(100_000, 20, 12, seed=1)
    assert len(sequences) == 100_000
    (folder / "pool.txt").write_text("\n".join(sequences) + "\n")
    quorvane.Pool(sequences).write(folder / "pool.pool")
    templates = ["acgt" + "n" * 16] * 2000

    def tool(*arguments, input=None):
        subprocess.run([cli, *arguments], cwd=folder, input=input, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False, text=True)

    work = [
        ("generate 10,000 asked (2,108 fit) x 20, k 8",
         lambda: tool("generate", "--count", "10000", "--length", "20", "--base-length", "8"),
         lambda: quorvane.generate(10_000, 20, 8)),
        ("generate 100,000 x 20 bases, k 12",
         lambda: tool("generate", "--count", "100000", "--length", "20", "--base-length", "12"),
         lambda: quorvane.generate(100_000, 20, 12)),
        ("generate 3,000 x 40 bases, k 12, no GGG",
         lambda: tool("generate", "--count", "3000", "--length", "40", "--base-length", "12", "--no-ggg"),
         lambda: quorvane.generate(3000, 40, 12, no_ggg=True)),
        ("fill 2,000 templates of 20, k 8",
         lambda: tool("fill", "--base-length", "8", input="\n".join(templates) + "\n"),
         lambda: quorvane.fill(templates, base_length=8)),
        ("analyze 100,000 20-mers",
         lambda: tool("analyze", input=(folder / "pool.txt").read_text()),
         lambda: quorvane.analyze(sequences)),
        ("check 100,000 20-mers, k 10",
         lambda: tool("check", "pool.txt", "--base-length", "10"),
         lambda: quorvane.check(sequences, 10)),
        ("read a .pool of 100,000, write FASTA",
         lambda: tool("convert", "pool.pool", "out.fasta"),
         lambda: quorvane.Pool.read(folder / "pool.pool").write(folder / "module.fasta")),
    ]
    print(f"{'work':48} {'quorvane-cli':>12} {'module':>10} {'module/cli':>10}")
    for name, by_tool, by_module in work:
        tool_time, module_time = best(by_tool), best(by_module)
        print(f"{name:48} {tool_time:11.3f}s {module_time:9.3f}s {module_time / tool_time:10.2f}")


if __name__ == "__main__":
    main()
