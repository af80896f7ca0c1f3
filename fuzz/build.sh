#!/bin/sh
# Builds the libFuzzer targets into build-fuzz/ (outside the CMake build and
# CI): the formula evaluator, the INI reader, the launcher's command line, the
# update server's answers, the data dictionary reader, and the readers of
# outside input: the check before any XML is parsed, the NF-e and NFS-e
# bindings over answers, the event answer, the city halls' answer scanners,
# the smart-card signer's and G2KA's files, the signer stand-ins' HTTP and
# SOAP answers.
# Needs clang and libclang-rt-14-dev (and the development files of xmlsec1
# and OpenSSL for the signer's target, of libzip for the city halls').
# Arguments: the targets to build (all when none).
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
saida="${MOVANTA_FUZZ_DIR:-$raiz/build-fuzz}"
mkdir -p "$saida"
CXX="${CXX_FUZZ:-clang++}"

# The installation's bound of outside XML, and the node layer over it.
instalacao="core/rede/xml_externo.cpp core/instalacao/configuracao_instalacao.cpp platform/ini_file.cpp \
  platform/pasta_programa.cpp platform/win1252.cpp"
nos="xml/no_xml.cpp core/texto/conversao_texto.cpp core/texto/formato_br.cpp core/funcoes/excecao.cpp \
  core/funcoes/relogio.cpp"

# The libraries of a target besides Qt and libxml2.
pacotes() {
  case "$1" in
    resposta_assinador_fuzz) echo xmlsec1-openssl openssl ;;
    respostas_cidade_fuzz) echo libzip ;;
  esac
}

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
    xml_externo_fuzz)
      echo $instalacao ;;
    respostas_nfe_fuzz)
      echo nfe/binding/carregar_nfe.cpp nfe/binding/classes_nfe.cpp $nos $instalacao ;;
    respostas_nfse_fuzz)
      echo nfse/binding/carregar_nfse.cpp nfse/binding/classes_nfse.cpp $nos $instalacao ;;
    retorno_evento_fuzz)
      echo nfe/exchange/leitura_retorno_evento.cpp $instalacao ;;
    respostas_cidade_fuzz)
      echo nfse/engine/processing/leitura_resposta_cidade.cpp nfse/engine/batches/lote_rps.cpp \
        nfse/engine/common/log_nfse.cpp core/log/log.cpp core/log/log_arquivo.cpp core/funcoes/excecao.cpp \
        core/funcoes/relogio.cpp $instalacao ;;
    saidas_assinador_fuzz)
      echo nfe/exchange/saida_assinador_a3.cpp nfse/g2ka/arquivo_retorno_g2ka.cpp core/funcoes/excecao.cpp \
        platform/win1252.cpp ;;
    resposta_assinador_fuzz)
      echo ../tools/nfe-signer/transmissao_nfe.cpp ../tools/nfe-signer/assinador_comum.cpp \
        ../tools/nfe-signer/assinatura_nfe.cpp ;;
    *)
      echo "unknown target: $1" >&2
      exit 1 ;;
  esac
}

alvos="$*"
[ -n "$alvos" ] || alvos="avaliador_formula_fuzz ini_file_fuzz parametros_menu_fuzz respostas_atualizacao_fuzz
  dicionario_dados_fuzz xml_externo_fuzz respostas_nfe_fuzz respostas_nfse_fuzz retorno_evento_fuzz
  respostas_cidade_fuzz saidas_assinador_fuzz resposta_assinador_fuzz"
for alvo in $alvos; do
  arquivos=""
  for f in $(fontes "$alvo"); do
    arquivos="$arquivos $raiz/src/$f"
  done
  # shellcheck disable=SC2046,SC2086
  "$CXX" -std=c++20 -g -O1 -fPIC \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$raiz/src" -I"$raiz/tools/nfe-signer" $(pkg-config --cflags Qt6Core libxml-2.0 $(pacotes "$alvo")) \
    "$raiz/fuzz/$alvo.cpp" $arquivos \
    $(pkg-config --libs Qt6Core libxml-2.0 $(pacotes "$alvo")) \
    -o "$saida/$alvo"
  echo "$saida/$alvo"
done
