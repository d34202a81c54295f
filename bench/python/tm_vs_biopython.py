"""The Tm of 100,000 random 20-mers: quorvane.tm against Biopython's MeltingTemp.Tm_NN.

    PYTHONPATH=BUILD/python /usr/bin/python3 bench/python/tm_vs_biopython.py

Biopython (Debian's python3-biopython, scripts/install-deps --python-bench) is needed only here.
Both use nearest-neighbour parameters after SantaLucia (Biopython's DNA_NN3 table with its
default salt correction; quorvane's NNSantaLucia), 50 mM salt; the figures are the best of three.
"""

import random
import time

from Bio.SeqUtils import MeltingTemp

import quorvane

COUNT = 100_000


def best(work):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    generator = random.Random(1)
    sequences = ["".join(generator.choice("ACGT") for _ in range(20)) for _ in range(COUNT)]
    biopython = best(lambda: [MeltingTemp.Tm_NN(s, Na=50) for s in sequences])
    one_by_one = best(lambda: [quorvane.tm(s, salt_conc=0.05, method="NNSantaLucia") for s in sequences])
    by_table = best(lambda: [row.tm for row in quorvane.analyze(sequences, salt_conc=0.05, method="NNSantaLucia")])
    print(f"Tm of {COUNT:,} 20-mers")
    print(f"  Biopython MeltingTemp.Tm_NN, one call each   {biopython:8.3f} s")
    print(f"  quorvane.tm, one call each                   {one_by_one:8.3f} s  ({biopython / one_by_one:.0f}x)")
    print(f"  quorvane.analyze, one call (all columns)     {by_table:8.3f} s  ({biopython / by_table:.0f}x)")


if __name__ == "__main__":
    main()
