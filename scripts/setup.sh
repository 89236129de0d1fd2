# shellcheck shell=bash
# What the scripts in this folder share. Sourced, never run.

set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Prints the comment at the top of the calling script, and exits, when the arguments ask for help.
offer_help() {
    case ${1:-} in
    -h | --help)
        sed -n '2,/^[^#]/s/^# \{0,1\}//p;/^$/q' "$0"
        exit 0
        ;;
    esac
}

take_no_arguments() {
    offer_help "$@"
    [ $# -eq 0 ] || fail "unexpected argument '$1' (try --help)"
}

# missing_packages SECTION: those of packages.txt, down to the end of that section, that are not installed.
missing_packages() {
    local wanted
    mapfile -t wanted < <(awk -v last="[$1]" '/^\[/ { if (done) exit; done = $1 == last; next } /^[a-z0-9]/ { print $1 }' \
        "$root/scripts/packages.txt")
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            sed -n 's/^installed //p' | sort -u)
}

# install_packages SECTION. Needs no rights when nothing is missing, and asks for them once when something is.
# A test installs nothing: with QUILLRUN_INSTALL=never, which the tests have, what is missing fails instead.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; scripts/packages.txt lists what has to be installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$1")
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "${QUILLRUN_INSTALL:-}" != never ] ||
        fail "missing packages: ${missing[*]}. scripts/test installs them before it runs the tests"

    echo "Installing missing packages: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One command as root, so that sudo asks at most once.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive bash -c '
        apt-get update -qq || echo "Going on with the package lists at hand."
        apt-get install -y -qq --no-install-recommends "$@"' install "${missing[@]}" >&2 ||
        fail "the packages could not be installed"
}

# One job for each core, but no more than there is a gigabyte of memory for.
job_count() {
    local cores bytes limit
    cores=$(nproc)
    bytes=$(($(awk '/^MemTotal:/ { print $2 }' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then
        bytes=$limit
    fi
    local affordable=$((bytes >> 30 > 1 ? bytes >> 30 : 1))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < affordable ? cores : affordable))}"
}

# build PRESET [TARGET...]: everything when no target is named. Progress goes to standard error.
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
}
