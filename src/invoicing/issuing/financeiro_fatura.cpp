#include "invoicing/issuing/financeiro_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

// --- added by checks and numbering ---
// What these checks need of the payment composite, the cash accounts and
// the customer's credit comes with the payments; until then a document that
// has any of them is refused as not built rather than let through.
namespace {
const TCdoperc* operacaoFatura(TMotorFatura& m)
{
    return m.CdOperc() ? m.CdOperc() : m.Entrada().CdOperc();
}
}  // namespace

bool TFinanceiroFatura::FValidaFormasPagamento()
{
    if (!m_.FFormaPagamento)
        return true;
    const TCdoperc* op = operacaoFatura(m_);
    if (op && op->GetNotacomplementodifal()) {
        m_.FFormaPagamento.reset();
        return true;
    }
    registroDetalhe::naoImplementada();
}

bool TFinanceiroFatura::ContaCxaExit2()
{
    IVisaoFatura& v = m_.Visao();
    if (!v.Habilitado(u"ContaCxa"_s) || !v.Visivel(u"ContaCxa"_s) || v.Texto(u"ContaCxa"_s).trimmed().isEmpty())
        return true;
    registroDetalhe::naoImplementada();
}

bool TFinanceiroFatura::FValidaRegimeCaixa()
{
    const TCdoperc* op = operacaoFatura(m_);
    const QString tipo = op ? op->GetTpoperacao() : QString();
    if (m_.Visao().Texto(u"CheckImprimir"_s) != u"S"_s || tipo == u"A"_s || tipo == u"B"_s || tipo == u"D"_s)
        return true;
    if (!op || op->GetUsaformadepagamento() != u"S"_s) {
        TMessageUtil::MostrarInformacao(
            u"Para filial configurada com regime tributário Lucro Presumido em regime de Caixa,  \ro parâmetro \"Usa "
            "forma de pagamento na emissão da nota fiscal\" do tipo de operação,\rdeverá estar marcado para notas "
            "emitidas na rotina \"Digitação/Emissão de NF\".      "_s);
        return false;
    }
    if (!m_.FFormaPagamento)
        return false;
    registroDetalhe::naoImplementada();
}

bool TFinanceiroFatura::FChecaLimiteCredito()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (!op || op->GetGerarec() != u"S"_s)
        return true;
    auto* p = TParametrosBO::get(m_.Conexao());
    auto parafat = p->RetornaParafat();
    const QString limite = parafat->GetChecalimitecliente();
    if (limite != u"S"_s && limite != u"P"_s && parafat->GetClienteatrasonf() < 1)
        return true;
    if (!m_.FFormaPagamento && p->RetornaParanf()->GetTrataclienteatrasonfavista() != u"S"_s)
        return true;
    registroDetalhe::naoImplementada();
}
