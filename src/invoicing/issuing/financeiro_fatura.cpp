#include "invoicing/issuing/financeiro_fatura.h"

#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"

// --- added by impostos ---

void TFinanceiroFatura::PLimpaFormasPagamento()
{
    m_.Entrada().DefinirPrazo(QString(), QString());
    if (m_.FFormaPagamento)
        TFormaPagamentoMovantaDAO(m_.Conexao()).LimparFormasPagamento(*m_.FFormaPagamento);
}
