#!/usr/bin/env bash
# bench/check_peers.sh CLI [DIR]: check at base length 14 of 1,000,000 random 30-mers as FASTA
# (41.9 MB, made once into DIR, default /tmp/quorvane-check-peers), side by side with the k-mer
# counters of Debian that list the 14-mers met at least twice: jellyfish (count, then dump) and
# kmc (counting, then its dump). Each figure is printed with its command, timed by /usr/bin/time
# (wall seconds, user seconds, peak resident memory); ROUNDS (default 3) alternating rounds. A
# peer that is not installed is left out (apt-get install jellyfish kmc).
set -euo pipefail
cli=$(realpath "$1")
dir=${2:-/tmp/quorvane-check-peers}
mkdir -p "$dir"
cd "$dir"
[ -f 1m-30.fasta ] || python3 - <<'PY'
import random
rng = random.Random(1)
with open("1m-30.fasta.part", "w") as out:
    for i in range(1000000):
        out.write(f">seq{i}\n{''.join(rng.choices('acgt', k=30))}\n")
PY
[ -f 1m-30.fasta ] || mv 1m-30.fasta.part 1m-30.fasta
figure() {
  local name=$1 command=$2
  /usr/bin/time -o time.txt -f "$name	%e s wall	%U s user	%M KiB	$command" sh -c "$command >/dev/null 2>&1" || true
  tail -n 1 time.txt
}
echo "load: $(uptime)"
for round in $(seq "${ROUNDS:-3}"); do
  figure "quorvane-cli check" "'$cli' check 1m-30.fasta --base-length 14"
  if command -v jellyfish >/dev/null; then
    figure "jellyfish count" "jellyfish count -C -m 14 -s 20M -o jf.db 1m-30.fasta"
    figure "jellyfish dump" "jellyfish dump -L 2 jf.db"
  fi
  if command -v kmc >/dev/null; then
    mkdir -p kmc-tmp
    figure "kmc" "kmc -k14 -ci2 -fm 1m-30.fasta kmc.db kmc-tmp"
    figure "kmc_dump" "kmc_dump kmc.db kmc.txt"
  fi
done
echo "load: $(uptime)"
