# Sourced by the build scripts: one build folder and a compiler cache that a
# clone in another folder reuses.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MOVANTA_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# Line tables only (-g1): backtraces and test failures still name file and
# line, while objects, libraries and test executables stay a fraction of the
# size full debug information gives them (a full build with -g filled the
# disk of a small machine). -O1: the program and its tests spend their time in
# the database engine, and a clean build on a small machine takes a quarter
# less than at -O2; the benchmarks build apart, optimised in full (bench/).
# Configure with -DCMAKE_BUILD_TYPE=Debug for a session in the debugger.
movanta_configure() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" "$@" >/dev/null
}
