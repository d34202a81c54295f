#!/usr/bin/env bash
# bench/data_path.sh CLI [DIR]: the whole-process figures of the data path, each printed with the
# command that gives it, timed by /usr/bin/time (wall seconds, user seconds, peak resident memory).
# The inputs are random sequences from fixed seeds, made once into DIR (default
# /tmp/quorvane-data-path): 100,000 and 1,000,000 20-mers one per line, 1,000,000 30-mers as FASTA,
# as a pool file and as a sequence list, and single sequences of 100 kb and 1 Mb. A command still
# running after LIMIT seconds (default 600) is stopped, and its line says so. Where seqkit is
# installed (Debian package seqkit), its copy of the FASTA is timed beside the tool's, and the
# FASTA made ten times as long shows that converting it takes no more memory. Run it on an idle
# machine, several times, and quote medians.
set -euo pipefail
cli=$(realpath "$1")
dir=${2:-/tmp/quorvane-data-path}
mkdir -p "$dir"
cd "$dir"
python3 - <<'PY'
import os, random

def write(name, count, length, fasta=False):
    if os.path.exists(name):
        return
    rng = random.Random(name)
    with open(name + ".part", "w") as out:
        for i in range(count):
            if fasta:
                out.write(f">seq{i}\n")
            out.write("".join(rng.choice("acgt") for _ in range(length)) + "\n")
    os.rename(name + ".part", name)

write("100k-20.txt", 100000, 20)
write("1m-20.txt", 1000000, 20)
write("1m-30.fasta", 1000000, 30, fasta=True)
write("100kb.txt", 1, 100000)
write("1mb.txt", 1, 1000000)
PY
[ -f 10m-30.fasta ] || { for i in 0 1 2 3 4 5 6 7 8 9; do cat 1m-30.fasta; done > 10m-30.fasta; }
[ -f 1m-30.pool ] || "$cli" convert 1m-30.fasta 1m-30.pool
[ -f 1m-30.txt ] || "$cli" convert 1m-30.fasta 1m-30.txt
figure() {
  local name=$1 command=$2 status=0
  /usr/bin/time -o time.txt -f "$name	%e s wall	%U s user	%M KiB	$command" \
    timeout "${LIMIT:-600}" sh -c "$command >/dev/null 2>&1" || status=$?
  if [ "$status" = 124 ]; then echo "$name	stopped after ${LIMIT:-600} s	$command"; else tail -n 1 time.txt; fi
}
figure "analyze 100,000 20-mers" "'$cli' analyze < 100k-20.txt"
figure "analyze 1,000,000 20-mers" "'$cli' analyze < 1m-20.txt"
figure "convert FASTA to .pool (1,000,000 30-mers)" "'$cli' convert 1m-30.fasta out.pool"
figure "convert .pool to FASTA (1,000,000 30-mers)" "'$cli' convert 1m-30.pool out.fasta"
figure "convert FASTA to FASTA (1,000,000 30-mers)" "'$cli' convert 1m-30.fasta out.fasta"
if command -v seqkit >/dev/null; then
  figure "seqkit seq FASTA to FASTA (1,000,000 30-mers)" "seqkit seq 1m-30.fasta -o out-seqkit.fasta"
fi
figure "convert FASTA to FASTA (10,000,000 30-mers)" "'$cli' convert 10m-30.fasta out.fasta"
figure "analyze FASTA (1,000,000 30-mers)" "'$cli' analyze < 1m-30.fasta"
figure "convert sequence list to sequence list (1,000,000 30-mers)" "'$cli' convert 1m-30.txt out.txt"
figure "convert .pool to sequence list (1,000,000 30-mers)" "'$cli' convert 1m-30.pool out.txt"
figure "check --base-length 14 (1,000,000 30-mers)" "'$cli' check 1m-30.pool --base-length 14"
figure "analyze one 100 kb sequence" "'$cli' analyze < 100kb.txt"
figure "analyze one 1 Mb sequence" "'$cli' analyze < 1mb.txt"
figure "cat of the FASTA" "cat 1m-30.fasta"
