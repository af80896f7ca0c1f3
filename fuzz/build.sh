#!/bin/sh
# Builds the formula evaluator's libFuzzer target into build-fuzz/ (outside
# the CMake build and CI). Needs clang and libclang-rt-14-dev.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
saida="${MOVANTA_FUZZ_DIR:-$raiz/build-fuzz}"
mkdir -p "$saida"
CXX="${CXX_FUZZ:-clang++}"
# shellcheck disable=SC2046
"$CXX" -std=c++20 -g -O1 -fPIC \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$raiz/src" $(pkg-config --cflags Qt6Core) \
  "$raiz/fuzz/avaliador_formula_fuzz.cpp" \
  "$raiz/src/core/texto/avaliador_formula.cpp" \
  "$raiz/src/core/funcoes/excecao.cpp" \
  "$raiz/src/core/texto/formato_br.cpp" \
  "$raiz/src/platform/win1252.cpp" \
  $(pkg-config --libs Qt6Core) \
  -o "$saida/avaliador_formula_fuzz"
echo "$saida/avaliador_formula_fuzz"
