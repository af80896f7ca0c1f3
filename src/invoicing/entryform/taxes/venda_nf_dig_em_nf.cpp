#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include "core/funcoes/registro.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "refdata/info_importacao_nfe.h"

TVendaNFDigEmNf::TVendaNFDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TVendaNFDigEmNf::~TVendaNFDigEmNf() = default;

void TVendaNFDigEmNf::PCarregaVendaNF(const QString&, bool) { registroDetalhe::naoImplementada(); }

void TVendaNFDigEmNf::PAtualizaImpostosVendaNF(TVendaNF&, bool) { registroDetalhe::naoImplementada(); }

bool TVendaNFDigEmNf::FAtualizaImpostosItemAtual() { registroDetalhe::naoImplementada(); }

void TVendaNFDigEmNf::PAtribuiGradeItemAtual() { registroDetalhe::naoImplementada(); }

std::unique_ptr<TDigitacaoEmissaoNfBO> TVendaNFDigEmNf::FCriaDocumentoImpostos() { registroDetalhe::naoImplementada(); }

std::unique_ptr<TInfoImportacaoNFE> TVendaNFDigEmNf::FCriaInfoImportacao() { registroDetalhe::naoImplementada(); }

void TVendaNFDigEmNf::PCriaValidaPisCofins() { registroDetalhe::naoImplementada(); }
