"""Design a pool, analyse it, plot it and order it: a worked example of the quorvane module.

Run it as a script (``python3 docs/design_and_order.py [OUTPUT_FOLDER]``) or cell by cell in a
notebook; the ``# %%`` lines mark the cells. Plots need matplotlib and are skipped without it.
"""

# %% Where the files go.
import pathlib
import sys

import quorvane

output = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
output.mkdir(parents=True, exist_ok=True)

# %% Design: 48 barcodes of 20 bases whose 8-base windows occur only once across the pool and its
# reverse complements, with moderate GC content and Tm, no GGG/CCC runs, and G or C at both ends.
# The pool's Tm conditions (1 uM strands in 50 mM salt, nearest-neighbour after SantaLucia) are
# those of every Tm below and of the Tm bounds.
pool = quorvane.Pool(conditions=quorvane.TmConditions(sample_conc=1e-6, salt_conc=0.05, method="NNSantaLucia"))
barcodes = quorvane.generate(
    48, 20, 8, seed=20240611, pool=pool,
    gc_min=0.4, gc_max=0.6, tm_min=52, tm_max=60, no_ggg=True, no_fraying=True,
)
print(f"designed {len(barcodes)} barcodes")

# %% Then 16 primers completed from a template with a fixed 5' handle; they avoid the barcodes too.
primers = quorvane.fill(["GACTTCnnnnnnnnnnnnnnnn"] * 16, base_length=8, seed=7, pool=pool, gc_min=0.4, gc_max=0.65)
print(f"completed {len(primers)} primers; the pool holds {len(pool)} sequences")

# %% Check: no 8-base window occurs twice.
assert quorvane.check(pool, 8) == []

# %% Analyse under the pool's conditions.
rows = pool.analyze(all_methods=True)
worst = max(rows, key=lambda row: row.hairpin)
print(f"GC {min(r.gc for r in rows):.2f}-{max(r.gc for r in rows):.2f}, "
      f"Tm {min(r.tm for r in rows):.1f}-{max(r.tm for r in rows):.1f} C, "
      f"longest hairpin stem {worst.hairpin} in {worst.sequence}")

# %% Plot GC content against Tm, when matplotlib is there.
try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:
    print("matplotlib is not installed: no plot")
else:
    figure, axes = plt.subplots()
    axes.scatter([r.gc for r in rows], [r.tm for r in rows])
    axes.set_xlabel("GC content (fraction)")
    axes.set_ylabel("Tm (C, SantaLucia)")
    figure.savefig(output / "gc_tm.png")

# %% Keep the design, with every sequence's record, and write the order: a 96-well plate.
pool.write(output / "design.pool")
for sheet in pool.write_order(output / "order.csv", "plate96", name_prefix="BC", scale="25nm", purification="STD"):
    print("order sheet:", sheet)
