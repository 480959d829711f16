#!/usr/bin/env bash
# Whole-process benchmark of the batch round trip (read a weapon data file,
# write the .ini and the .dat) against a parse-only pass of the same file by
# the C library inih and, when python3 is there, a read and write by
# Python's configparser. Runs the programs alternately, ROUNDS times each,
# and prints medians of wall time and peak memory per file.
#
#   bench/whole_process/run.sh [BUILD_DIR] [ROUNDS] [SIZES]
#
# BUILD_DIR defaults to build (configured with the benchmarks on); SIZES is a
# list of weapon counts, default "20000 40000 100000"; the file of 1,000,000
# minimal sections is always added. A second table gives that file as a
# list: added with -a: to a file of one weapon, and checked with --check.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-3}
sizes=${3:-"20000 40000 100000"}
meter="$build/bench/process_meter"
ordwright="$build/app/ordwright"
inih="$build/bench/inih_parse_only"
for tool in "$meter" "$ordwright" "$build/bench/realistic_weapon_file"; do
  [ -x "$tool" ] || { echo "missing $tool: build with -DORDWRIGHT_BUILD_BENCH=ON" >&2; exit 2; }
done
[ -x "$inih" ] || { echo "missing $inih: install libinih-dev and configure again" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
: > none.ini

files=()
for n in $sizes; do
  "$build/bench/realistic_weapon_file" "$root/examples/weapons.ini" "$n" "w$n.ini"
  files+=("w$n.ini")
done
"$build/bench/realistic_weapon_file" --minimal 1000000 m1000000.ini
files+=("m1000000.ini")

python=$(command -v python3 || true)
configparser_round_trip() {
  "$python" - "$1" <<'PY'
import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=False)
parser.optionxform = str
parser.read(sys.argv[1])
with open("cp.ini", "w") as out:
    parser.write(out)
PY
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-14s %9s %11s %11s %7s %10s %10s %8s' file MB ordwright_s inih_s ratio ordwright_MB inih_MB mem/file
[ -n "$python" ] && printf ' %13s %8s' configparser_s speedup
printf '\n'
for f in "${files[@]}"; do
  : > "$f.ow"; : > "$f.inih"; : > "$f.cp"
  for ((r = 0; r < rounds; r++)); do
    "$meter" "$ordwright" "$f" -d:none.ini -o:rt.ini >> "$f.ow"
    "$meter" "$inih" "$f" >> "$f.inih"
    if [ -n "$python" ] && [ "$f" != m1000000.ini ]; then
      "$meter" bash -c "$(declare -f configparser_round_trip); python=$python; configparser_round_trip $f" >> "$f.cp"
    fi
  done
  bytes=$(stat -c %s "$f")
  ow_s=$(cut -d' ' -f1 "$f.ow" | median); ow_kb=$(cut -d' ' -f2 "$f.ow" | median)
  in_s=$(cut -d' ' -f1 "$f.inih" | median); in_kb=$(cut -d' ' -f2 "$f.inih" | median)
  awk -v f="$f" -v b="$bytes" -v os="$ow_s" -v ok="$ow_kb" -v is="$in_s" -v ik="$in_kb" 'BEGIN {
    printf "%-14s %9.1f %11.3f %11.3f %7.2f %10.1f %10.1f %8.2f", f, b / 1e6, os, is, os / is, ok / 1024, ik / 1024, ok * 1024 / b }'
  if [ -n "$python" ]; then
    if [ -s "$f.cp" ]; then
      cp_s=$(cut -d' ' -f1 "$f.cp" | median)
      awk -v c="$cp_s" -v os="$ow_s" 'BEGIN { printf " %13.3f %8.1f", c, c / os }'
    else
      printf ' %13s %8s' - -
    fi
  fi
  printf '\n'
done

# The list file: the whole run holds little more than the list's text.
printf '[WeaponData001]\r\nTypeName=Base\r\nWeaponDataType=0\r\n' > one.ini
printf '\n%-14s %9s %8s %10s %8s %8s %10s %8s\n' list MB add_s add_MB mem/file check_s check_MB mem/file
f=m1000000.ini
: > "$f.add"; : > "$f.check"
for ((r = 0; r < rounds; r++)); do
  "$meter" "$ordwright" one.ini "-a:$f" -o:added.ini >> "$f.add"
  # --check exits with 1 when it has findings, as it has here.
  "$meter" "$ordwright" --check "$f" >> "$f.check" || true
done
bytes=$(stat -c %s "$f")
add_s=$(cut -d' ' -f1 "$f.add" | median); add_kb=$(cut -d' ' -f2 "$f.add" | median)
check_s=$(cut -d' ' -f1 "$f.check" | median); check_kb=$(cut -d' ' -f2 "$f.check" | median)
awk -v f="$f" -v b="$bytes" -v as="$add_s" -v ak="$add_kb" -v cs="$check_s" -v ck="$check_kb" 'BEGIN {
  printf "%-14s %9.1f %8.3f %10.1f %8.2f %8.3f %10.1f %8.2f\n", f, b / 1e6, as, ak / 1024, ak * 1024 / b, cs, ck / 1024, ck * 1024 / b }'
