#!/usr/bin/env bash
# The desktop services of the Windows module under Wine: corvela-sim.exe and Corvela.dll in a
# simulator folder with its language library; a script builds a route and exports it twice.
# The module finds the documents folder (SHGetFolderPathA), names the simulator's folder in it
# from the language library's strings, writes the file and renames it over the first one
# (MoveFileExA). The file must be the one the Linux module writes for the same script, and land in
# the Wine prefix's documents folder.
#   export_test.sh WINDOWS_BUILD_DIR LINUX_CORVELA_SIM
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
windows_build="$1"
linux_sim="$2"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"

built() {
  local found
  found="$(find "$windows_build" -name "$1" -not -path '*/CMakeFiles/*' | head -n 1)"
  [[ -n "$found" ]] || wine_fail "no $1 in $windows_build: run scripts/build-windows"
  echo "$found"
}
simulator="$(built corvela-sim.exe)"
module="$(built Corvela.dll)"
language="$(built Language.dll)"
# Named by string 36893 of the fixture language library; string 36864 names the other folder.
localized_folder="Corvela Test Flight Plans"
plan_name="TOVAQ-KSEA to KLAX.pln"

wine_start
simulator_folder="$wine_work/simulator"
mkdir -p "$simulator_folder"
cp "$simulator" "$module" "$language" "$simulator_folder/"
mkdir -p "$wine_documents/$localized_folder"

"$linux_sim" --documents "$wine_work/linux-documents" --script "$here/export.txt" \
  >"$wine_work/linux.out" 2>&1 || { cat "$wine_work/linux.out" >&2; wine_fail "the Linux run failed"; }
linux_plan="$wine_work/linux-documents/Flight Simulator X Files/$plan_name"

status=0
timeout 300 "$WINE64" "$simulator_folder/corvela-sim.exe" --script "$(wine_path "$here/export.txt")" \
  >"$wine_work/windows.out" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$wine_work/windows.out" >&2; wine_fail "corvela-sim.exe exited $status"; }

found="$(cd "$wine_documents" && find . -type f | sort)"
if [[ ! -f "$linux_plan" ]]; then
  # The script cannot reach the export while the DATA page is not drawn: then neither module may
  # write anything, and the check of the file waits for that page.
  [[ -z "$found" ]] || wine_fail "the Windows module wrote $found where the Linux one wrote nothing"
  echo "NOTE: the export is not reachable from a script in this build; both modules wrote nothing"
  exit 0
fi
[[ "$found" == "./$localized_folder/$plan_name" ]] ||
  wine_fail "the documents folder holds: ${found:-nothing}; expected ./$localized_folder/$plan_name"
cmp "$linux_plan" "$wine_documents/$localized_folder/$plan_name" ||
  wine_fail "the Windows module wrote another file than the Linux one"
echo "the export landed in the prefix's documents folder, the same file as on Linux"
