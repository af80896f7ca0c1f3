/*
 * Keeps the form's engine by reference and passes the billing click to
 * registroDetalhe::naoImplementada().
 */
#include "invoicing/entryform/faturamento_dig_em_nf.h"

#include "core/funcoes/registro.h"

TFaturamentoDigEmNf::TFaturamentoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TFaturamentoDigEmNf::~TFaturamentoDigEmNf() = default;

void TFaturamentoDigEmNf::BtFatCabClick() { registroDetalhe::naoImplementada(); }
