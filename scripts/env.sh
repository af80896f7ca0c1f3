# Sourced by the build scripts: one build folder and a compiler cache that a
# clone in another folder reuses.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MOVANTA_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

movanta_configure() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
