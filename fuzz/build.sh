#!/bin/sh
# Builds the libFuzzer targets into build-fuzz/ (outside the CMake build and
# CI): the formula evaluator, the INI reader, the launcher's command line, the
# update server's answers and the data dictionary reader. Needs clang and
# libclang-rt-14-dev. Arguments: the targets to build (all when none).
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
saida="${MOVANTA_FUZZ_DIR:-$raiz/build-fuzz}"
mkdir -p "$saida"
CXX="${CXX_FUZZ:-clang++}"

fontes() {
  case "$1" in
    avaliador_formula_fuzz)
      echo core/texto/avaliador_formula.cpp core/funcoes/excecao.cpp core/texto/formato_br.cpp platform/win1252.cpp ;;
    ini_file_fuzz)
      echo platform/ini_file.cpp platform/win1252.cpp ;;
    parametros_menu_fuzz)
      echo access/parametros_menu.cpp core/seguranca/criptografia.cpp core/instalacao/configuracao_instalacao.cpp \
        core/funcoes/excecao.cpp platform/ini_file.cpp platform/pasta_programa.cpp platform/win1252.cpp ;;
    respostas_atualizacao_fuzz)
      echo shell/respostas_atualizacao.cpp platform/win1252.cpp ;;
    dicionario_dados_fuzz)
      echo dbupgrade/dicionario_dados.cpp core/funcoes/excecao.cpp ;;
    *)
      echo "unknown target: $1" >&2
      exit 1 ;;
  esac
}

alvos="$*"
[ -n "$alvos" ] || alvos="avaliador_formula_fuzz ini_file_fuzz parametros_menu_fuzz respostas_atualizacao_fuzz dicionario_dados_fuzz"
for alvo in $alvos; do
  arquivos=""
  for f in $(fontes "$alvo"); do
    arquivos="$arquivos $raiz/src/$f"
  done
  # shellcheck disable=SC2046,SC2086
  "$CXX" -std=c++20 -g -O1 -fPIC \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$raiz/src" $(pkg-config --cflags Qt6Core libxml-2.0) \
    "$raiz/fuzz/$alvo.cpp" $arquivos \
    $(pkg-config --libs Qt6Core libxml-2.0) \
    -o "$saida/$alvo"
  echo "$saida/$alvo"
done
