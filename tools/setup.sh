# shellcheck shell=bash
# The common work of ./run, ./test, ./bench and .ci/run, which source this file: installing the Debian packages that
# packages.txt lists and building a CMake preset. Everything it prints goes to standard error, so that standard output
# stays the program's (./run --version | ...).
#
# Environment:
#   NELVA_JOBS        parallel build and test jobs (default: the number of cores minus one, at least 1)
#   NELVA_OS_RELEASE  the os-release file to read (default /etc/os-release; for trying the scripts' other paths)

set -euo pipefail

NELVA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints a line of the scripts' own, told apart from the build's and the tests' output.
nelva_say() {
  echo "nelva: $*" >&2
}

nelva_die() {
  nelva_say "error: $*"
  exit 1
}

# Prints the number of parallel jobs: NELVA_JOBS, or the cores minus one, at least 1.
nelva_jobs() {
  if [[ -n "${NELVA_JOBS:-}" ]]; then
    [[ "$NELVA_JOBS" =~ ^[1-9][0-9]*$ ]] || nelva_die "NELVA_JOBS must be a positive whole number, not '$NELVA_JOBS'"
    echo "$NELVA_JOBS"
    return
  fi
  local cores
  cores="$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
  if ((cores > 2)); then echo $((cores - 1)); else echo 1; fi
}

# Worked out once, so that a wrong NELVA_JOBS stops the script here.
NELVA_JOB_COUNT="$(nelva_jobs)"

# Prints the packages that packages.txt lists, one a line, without comments and blank lines.
nelva_packages() {
  sed -e 's/#.*//' -e 's/[[:space:]]//g' "$NELVA_ROOT/packages.txt" | awk 'NF'
}

# True on Debian 12, where packages.txt's names are right and apt-get installs them.
nelva_is_debian12() {
  local file="${NELVA_OS_RELEASE:-/etc/os-release}"
  [[ -r "$file" ]] || return 1
  local id version
  id="$(. "$file" && echo "${ID:-}")"
  version="$(. "$file" && echo "${VERSION_ID:-}")"
  [[ "$id" == debian && "$version" == 12 ]]
}

# Installs the packages of packages.txt that are missing, on Debian 12; elsewhere prints what the project needs.
nelva_install_packages() {
  local wanted
  mapfile -t wanted < <(nelva_packages)
  ((${#wanted[@]})) || return 0

  if ! nelva_is_debian12; then
    nelva_say "not Debian 12, so nothing is installed; the build needs these Debian 12 packages or their like: ${wanted[*]}"
    return 0
  fi

  # dpkg-query leaves out the packages that it has never heard of; "installed" is the only state that counts.
  local installed missing=() package
  installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }')" || true
  # A name that an installed package provides counts as there too: a Node.js build that bundles npm conflicts with
  # Debian's npm, and asking for both would fail.
  installed+=$'\n'"$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
    awk '$1 == "installed" { $1 = ""; print }' | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' | awk 'NF')" || true
  for package in "${wanted[@]}"; do
    grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    command -v sudo >/dev/null ||
      nelva_die "packages are missing and sudo is not there; as root, run: apt-get install ${missing[*]}"
    sudo=(sudo)
  fi
  nelva_say "installing ${#missing[@]} package(s) of packages.txt that building, playing and testing need: ${missing[*]}"
  # The package lists of a new machine can be empty or old; with old ones the install may still work.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 ||
    nelva_say "warning: apt-get update failed; trying the install all the same"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2 ||
    nelva_die "apt-get install failed for: ${missing[*]}"
}

# Configures the preset unless it already is.
nelva_configure() {
  local preset="$1"
  cd "$NELVA_ROOT"
  if [[ ! -f "build/$preset/CMakeCache.txt" || ! -f "build/$preset/build.ninja" ]]; then
    cmake --preset "$preset" >&2 || nelva_die "configuring the $preset preset failed"
  fi
}

# Configures the preset unless it already is, then builds it.
nelva_build() {
  local preset="$1"
  nelva_configure "$preset"
  cmake --build --preset "$preset" -j "$NELVA_JOB_COUNT" >&2 || nelva_die "building the $preset preset failed"
}

# The usual start of each script: the packages, then the build of the preset.
nelva_setup() {
  nelva_install_packages
  nelva_build "$1"
}

# The sanitizers' settings for running the sanitize preset's programs (and its tests, found at build time).
nelva_sanitizer_environment() {
  # The leak checker's walk of dynamically loaded libraries' thread-local blocks trips over the GL driver's (it reads
  # a stale block and crashes after the tests passed, depending on the process's layout); those blocks hold no
  # pointers of ours, so it is not tracked.
  export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
  # Leak suppressions are LeakSanitizer's option, not AddressSanitizer's.
  export LSAN_OPTIONS="suppressions=$NELVA_ROOT/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
