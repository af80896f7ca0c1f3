// The due dates an invoice of the older billing run prints when its order
// makes no receivables: the installments of the payment condition, worked
// out as its receivables would be and written nowhere.
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"

#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

// The most installments a payment term gives.
constexpr int kMaximoParcelasPrazo = 99;

}  // namespace

void TReceberFormulariosFatura::MatrizDocuRecTmp(const QString& NumOrdem, const QList<TDocuRecTmp>& DocuRecTmp,
                                                 TMatrizDocuRec& Matriz)
{
    // Cleared before the order is tested, so a blank order leaves an empty matrix and not the rows
    // of an earlier call.
    PLimpaMatrizDocuRec(Matriz);
    if (NumOrdem.trimmed().isEmpty())
        return;
    // A side effect beyond the matrix: the financial part keeps this order as the cash origin
    // document after the method returns.
    m_.Financeiro().DefinirDocOrigemCaixa(TMotorFatura::TipoPedidoNota + NumOrdem);
    const QDate movimento = TMotorFatura::DataMovimento();
    for (const TDocuRecTmp& d : DocuRecTmp)
        Matriz << QStringList{d.CodDocto,
                              d.DT_Vencimento == movimento ? QStringLiteral("A VISTA") : formatoBR::data(d.DT_Vencimento),
                              formatoBR::numero(d.ValorDocto, 2)};
}

// Works on a condition of its own, filled from the payment's current one and from the form, so
// typed installments and generated ones never reach the condition the real receivables use. An
// empty list means there is no payment composite or the generation could not be prepared.
QList<TReceberFormulariosFatura::TDocuRecTmp> TReceberFormulariosFatura::PMontaParcelasPrazo(
    const TFormulariosFatura::TMatrizParcelas& Parcelas)
{
    QList<TDocuRecTmp> docuRecTmp;
    if (!m_.Financeiro().FFormaPagamento())
        return docuRecTmp;
    const TCondicaoPagamento& atual = m_.Financeiro().FFormaPagamento()->GetCondicao();
    IVisaoFatura& v = m_.Visao();
    TCondicaoPagamento condicao;
    condicao.SetCodEmpresa(TMotorFatura::Filial());
    // Without a number in the condition, it is cut from the form's document code: skip three
    // characters and take up to eight, so "NF 00012345" gives "00012345".
    condicao.SetNumDocumento(atual.GetNumDocumento().isEmpty() ? v.Texto(QStringLiteral("CodDocto")).mid(3, 8)
                                                               : atual.GetNumDocumento());
    condicao.SetTipoDocto(atual.GetTipoDocto());
    condicao.SetValorTotal(atual.GetValorTotal());
    condicao.SetCodCliente(m_.Entrada().Cliente() ? m_.Entrada().Cliente()->GetCodcliente() : atual.GetCodCliente());
    condicao.SetDtEmissao(formatoBR::lerData(v.Texto(QStringLiteral("Dt_Emissao"))));
    condicao.SetCodPrazo(atual.GetCodPrazo());
    condicao.SetCodOper(m_.CdOperc() ? m_.CdOperc()->GetCodoper() : atual.GetCodOper());
    condicao.SetCodMoeda(atual.GetCodMoeda());
    condicao.SetCodPedido(v.Texto(QStringLiteral("NumOrdem")).trimmed());
    condicao.SetTipoPedido(TMotorFatura::TipoPedidoNota);
    condicao.SetCodVendedor(atual.GetCodVendedor());
    condicao.SetContaCxa(atual.GetContaCxa());
    condicao.SetNumOrd(atual.GetNumOrd());
    // The installments the clerk typed stand for the term's.
    auto digitadas = std::make_unique<TColParcelas>();
    for (int i = 0; i < kMaximoParcelasPrazo && i < static_cast<int>(Parcelas.size()); ++i) {
        const TFormulariosFatura::TParcelaMatriz& p = Parcelas[static_cast<size_t>(i)];
        // A row without a date or value is skipped and does not end the loop. With rows 0 and 2
        // filled, two installments are collected and later numbered 1 and 2.
        if (p.Vencimento.isEmpty() || p.Valor == 0)
            continue;
        digitadas->Adicionar(new TParcelas(atual.GetTipoDocto(), 0, p.Valor,
                                           QDate::fromString(p.Vencimento, QStringLiteral("dd/MM/yyyy")), QString()));
    }
    // Noted before digitadas is moved into the condition, because the numbering below still needs
    // to know whether the installments were typed.
    const bool informadas = digitadas->Count() > 0;
    if (informadas)
        condicao.SetParcelas(std::move(digitadas));
    TCondicaoPagamentoDAO gerador(m_.Conexao());
    if (!gerador.PrepararGeracao(condicao, 0))
        return docuRecTmp;
    int n = 0;
    for (const TParcelas* p : condicao.GetParcelas()->Itens()) {
        // n counts from 1 and is raised before the test, so installment 99 is kept and the 100th
        // ends the loop.
        if (++n > kMaximoParcelasPrazo)
            break;
        // Typed installments were created with an empty document code, so their number is built
        // from the condition and the position n. Those of the term keep the code they carry, and
        // one is built only when it is empty.
        const QString documento =
            informadas || p->GetCodDocto().isEmpty() ? TCondicaoPagamentoDAO::MontarCodDocto(condicao, false, n)
                                                      : p->GetCodDocto();
        docuRecTmp << TDocuRecTmp{documento, p->GetVencimento(), p->GetValor()};
    }
    return docuRecTmp;
}

void TReceberFormulariosFatura::PVencimentosSemReceber(const TFormulariosFatura::TMatrizParcelas& Parcelas)
{
    // Emptied first, so each early return below leaves the run with no due dates to print,
    // whatever an earlier call had set.
    m_.Execucao().DefinirVencimentosSemReceber({});
    const auto paratlm = TParametrosBO::get()->RetornaParatlm();
    if (!paratlm || paratlm->GetImpvenctonfsemcr() != QLatin1String("S") || !m_.Financeiro().FFormaPagamento())
        return;
    // Only the first row decides whether installments count as typed, and it needs both a date and
    // a value. Parcelas must hold at least that row, as the index is not checked. Without it, a
    // payment term code is required to go on.
    const bool primeiraDigitada = !Parcelas[0].Vencimento.isEmpty() && Parcelas[0].Valor != 0;
    if (!primeiraDigitada && m_.Financeiro().FFormaPagamento()->GetCondicao().GetCodPrazo().trimmed().isEmpty())
        return;
    TMatrizDocuRec vencimentos;
    // The installments are worked out before MatrizDocuRecTmp starts, even for a blank order, in
    // which case their rows are dropped and an empty matrix is handed to the run.
    MatrizDocuRecTmp(m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed(), PMontaParcelasPrazo(Parcelas),
                     vencimentos);
    m_.Execucao().DefinirVencimentosSemReceber(std::move(vencimentos));
}
