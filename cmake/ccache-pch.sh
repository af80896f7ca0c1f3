#!/bin/sh
# Compiler launcher: the compiler cache, after removing a precompiled header
# that is about to be made again. The compiler would otherwise read the old
# one while making the new one, and the cache would key the new one (and so
# every object using it) on the old one's bytes, which differ from build to
# build: a clone in another folder could then reuse none of them.
# Arguments: the ccache program, then the compiler and its arguments.
cache="$1"
shift
saida=""
anterior=""
for argumento in "$@"; do
  [ "$anterior" = "-o" ] && saida="$argumento"
  anterior="$argumento"
done
case "$saida" in
  *.gch) rm -f "$saida" ;;
esac
exec "$cache" "$@"
