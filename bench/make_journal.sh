#!/bin/sh
# Writes the expenses of a vehicle's month CSV (as `vantrell export` gives
# it) as a plain-text accounting journal, one transaction a month with a
# posting per category, so that the same summary can be asked of other
# tools. Category names must hold no comma or quote (the defaults do not).
#
#   bench/make_journal.sh months.csv > vehicle.journal
set -eu
awk -F, '
  NR == 1 {
    for (i = 1; i <= NF; i++) {
      sub(/\r$/, "", $i)
      name[i] = $i
      if ($i == "Gallons") first = i + 1
      if ($i == "Total Expenses") last = i - 1
    }
    next
  }
  {
    sub(/\r$/, "")
    posted = 0
    for (i = first; i <= last; i++) {
      if ($i == "" || $i + 0 == 0) continue
      if (!posted) printf "%s-01 Month of %s\n", $1, $1
      printf "    Expenses:%s  $%s\n", name[i], $i
      posted = 1
    }
    if (posted) printf "    Assets:Cash\n\n"
  }
' "$1"
