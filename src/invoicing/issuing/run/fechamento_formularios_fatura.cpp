// Closing steps of the older billing run once its invoices are written:
// the ST of the freight, which a branch computing ST on its sales adds to
// the run's first invoice (the one that carries the freight), the
// receivable of a payment made only of the term, which takes the value the
// invoices ended with, and what the billed order row keeps besides the
// issuer's columns.
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/parametros_bo.h"

#include <cmath>
#include <optional>

bool TFormulariosFatura::FSomaSTFrete()
{
    const auto paracad = TParametrosBO::get()->RetornaParacad();
    if (!paracad || paracad->GetSubstribsaida() != QLatin1String("S"))
        return false;
    if (m_.Preparacao().FNotaComplemento() || m_.Totais().FDevolucaoImpostosInformados())
        return false;
    const TCdoperc* op = m_.CdOperc();
    return !op || op->GetSubstribmanual() != QLatin1String("S");
}

void TFormulariosFatura::PSomaSTFretePrimeiraNota(const QString& NumNF, const QString& Serie, double BaseST,
                                                  double ValorST, double TotalProdutos)
{
    TNfsaidcDao notas(m_.Conexao());
    const QVariant frete = notas.FreteDaNota(TMotorFatura::Filial(), NumNF, Serie);
    if (!frete.isValid() || frete.isNull())
        throw Exception(QStringLiteral("Atenção: Não foi possível gravar o valor da substituição tributária "
                                       "referente ao frete, pois não foi possível localizar a primeira nota "
                                       "gerada."));
    // An ST the clerk typed on the screen already is the invoice's.
    if (std::trunc(m_.Numero(QStringLiteral("IcmsSubsTrib")) * 1000) != 0
        || std::trunc(m_.Numero(QStringLiteral("BaseCalcSubsTrib")) * 1000) != 0)
        return;
    double base = 0;
    double valor = 0;
    if (TotalProdutos != 0) {
        const auto parafat = TParametrosBO::get()->RetornaParafat();
        const int decimais = parafat && parafat->GetDecimaisprecodignf() > 0 ? parafat->GetDecimaisprecodignf() : 2;
        base = FArredonda(decimais, frete.toDouble() * BaseST / TotalProdutos);
        valor = FArredonda(decimais, frete.toDouble() * ValorST / TotalProdutos);
    }
    if (m_.FUsaNFe() || (base == 0 && valor == 0))
        return;
    notas.SomaSTDoFrete(TMotorFatura::Filial(), NumNF, Serie, base, valor);
}

void TFormulariosFatura::PReceberSomentePrazo()
{
    TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
    if (!(condicao.GetValorTotal() > 0))
        return;
    // Without an invoice the receivable takes the order's value less the
    // used goods taken in exchange.
    if (!m_.Marcado(QStringLiteral("CheckImprimir"))) {
        condicao.SetValorTotal(
            qMax(0.0, FArredonda(2, m_.Numero(QStringLiteral("ValorNotaFiscal")) - m_.Preparacao().ValorPermuta())));
        return;
    }
    if (notasImpressas_.isEmpty())
        return;
    double totalNotas = 0;
    TNfsaidcDao notas(m_.Conexao());
    for (int i = 0; i < notasImpressas_.size(); ++i)
        totalNotas +=
            notas.TotalDaNota(TMotorFatura::Filial(), notasImpressas_[i], seriesImpressas_.value(i)).toDouble();
    TReceberFormulariosFatura receber(m_);
    const double semReceber =
        receber.FReceberPorCFOP()
            ? receber.FValorSemReceberPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                             m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed())
            : 0;
    // The financial discount comes off when the payment forms are written.
    condicao.SetValorTotal(qMax(0.0, FArredonda(2, totalNotas - semReceber)));
}

void TFormulariosFatura::PGravaTotaisReceberNota()
{
    if (!m_.Financeiro().FFormaPagamento() || notasImpressas_.isEmpty())
        return;
    const TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    const bool dav = m_.Entrada().FVerificaUtilizacaoDAV() && pedido;
    TNfsaidcDao(m_.Conexao())
        .GravaTotaisReceber(TMotorFatura::Filial(), notasImpressas_.last(),
                            seriesImpressas_.value(notasImpressas_.size() - 1), condicao.TotalAVista(),
                            condicao.TotalAPrazo(), dav, dav ? pedido->GetCodEmpresaImportado() : QString(),
                            dav ? pedido->GetCodpedidoimportado() : QString());
}

namespace {

// The delivery date and time the form leaves blank.
struct TEntregaEmBranco {
    bool Data = false;
    bool Hora = false;
};

TEntregaEmBranco entregaEmBranco(IVisaoFatura& Visao)
{
    const QString hora = Visao.Texto(QStringLiteral("HoraEntrega"));
    return {!formatoBR::lerData(Visao.Texto(QStringLiteral("DataEntrega")).trimmed()).isValid(),
            hora.trimmed().isEmpty() || hora == QLatin1String("  :  ")};
}

// The code of the order the form bills.
QString codigoPedido(IVisaoFatura& Visao)
{
    return Visao.Texto(QStringLiteral("NumOrdem")).trimmed();
}

}  // namespace

TFormulariosFatura::TEntregaPedido TFormulariosFatura::FEntregaPedido()
{
    TEntregaPedido entrega;
    TPedidocDaoImpl(m_.Conexao())
        .LeEntrega(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codigoPedido(m_.Visao()), entrega.Data,
                   entrega.Hora);
    return entrega;
}

void TFormulariosFatura::PMantemEntregaEmBranco(const TEntregaPedido& Guardada)
{
    const TEntregaEmBranco branco = entregaEmBranco(m_.Visao());
    TPedidocDaoImpl(m_.Conexao())
        .GravaEntrega(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codigoPedido(m_.Visao()),
                      branco.Data ? std::optional<QVariant>(Guardada.Data) : std::nullopt,
                      branco.Hora ? std::optional<QVariant>(Guardada.Hora) : std::nullopt);
}

void TFormulariosFatura::PAtualizaPedidoFaturado()
{
    const QString pedido = codigoPedido(m_.Visao());
    TPedidocDaoImpl pedidos(m_.Conexao());
    pedidos.GravaDescontoPermuta(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido);
    // With an invoice the order takes the delivery the form left, a blank
    // date or time included (without one a blank keeps the order's, see
    // PMantemEntregaEmBranco).
    if (m_.Marcado(QStringLiteral("CheckImprimir"))) {
        const TEntregaEmBranco branco = entregaEmBranco(m_.Visao());
        if (branco.Data || branco.Hora)
            pedidos.LimpaEntrega(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, pedido, branco.Data,
                                 branco.Hora);
    }
    const TVendaNF* venda = m_.Documento();
    const TPedidoc* cab = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
    if (!cab || cab->GetTipopedidoimportado() != QLatin1String("55")
        || cab->GetCodEmpresaImportado().trimmed().isEmpty() || cab->GetCodpedidoimportado().trimmed().isEmpty())
        return;
    const TCadusua* usuario = TSessao::get()->RetornaUsuario();
    pedidos.MarcaPreVendaFaturada(cab->GetCodEmpresaImportado(), cab->GetCodpedidoimportado(), venda->DtEmissao,
                                  usuario ? usuario->GetUsuario() : QString());
}
