// Closing steps of the older billing run once its invoices are written:
// the ST of the freight, which a branch computing ST on its sales adds to
// the run's first invoice (the one that carries the freight), the
// receivable of a payment made only of the term, which takes the value the
// invoices ended with, and what the billed order row keeps besides the
// issuer's columns.
#include "invoicing/issuing/formularios_fatura.h"

#include "access/cadusua.h"
#include "access/sessao.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/preparacao_fatura.h"
#include "invoicing/issuing/receber_formularios_fatura.h"
#include "invoicing/issuing/totais_fatura.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/parametros_bo.h"

#include <cmath>

// Each test can only rule the sum out. Missing branch parameters mean no, whereas a missing
// operation does not stand in the way.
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
    const consultaFatura::Parametros chave{{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                                           {QStringLiteral("NUMNF"), NumNF},
                                           {QStringLiteral("SERIE"), Serie}};
    // COALESCE already turns a null freight into 0, so an invalid or null result here means that
    // the invoice row was not found. This check comes before the other exits, so a missing invoice
    // raises the exception even when nothing would be written.
    const QVariant frete = consultaFatura::primeiroValor(
        m_.Conexao(),
        QStringLiteral("SELECT COALESCE(FRETE, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF "
                       "AND SERIE = :SERIE"),
        chave);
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
    // A products total of zero would divide by zero; both amounts then stay 0 and the method ends
    // without an update.
    if (TotalProdutos != 0) {
        const auto parafat = TParametrosBO::get()->RetornaParafat();
        // A setting of zero or less, or missing parameters, falls back to two decimals.
        const int decimais = parafat && parafat->GetDecimaisprecodignf() > 0 ? parafat->GetDecimaisprecodignf() : 2;
        base = FArredonda(decimais, frete.toDouble() * BaseST / TotalProdutos);
        valor = FArredonda(decimais, frete.toDouble() * ValorST / TotalProdutos);
    }
    // On an NF-e the row is left as it is, although its existence has been checked above.
    if (m_.FUsaNFe || (base == 0 && valor == 0))
        return;
    // The amounts are added to what the row holds, so a second call for the same invoice would add
    // them again. The tax goes into TOTALNF as well, which PReceberSomentePrazo sums; this update
    // must therefore come first for the receivable to include it.
    consultaFatura::Parametros valores = chave;
    valores << qMakePair(QStringLiteral("BASE"), QVariant(base)) << qMakePair(QStringLiteral("VALOR"), QVariant(valor));
    consultaFatura::executa(m_.Conexao(),
                            QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = COALESCE(BASESUBSTRIB, 0) + :BASE, "
                                           "TOTALICMSSUBSTRIB = COALESCE(TOTALICMSSUBSTRIB, 0) + :VALOR, "
                                           "TOTALNF = COALESCE(TOTALNF, 0) + :VALOR WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                            valores);
}

// Changes the total of the payment condition in place and writes nothing to the database.
// FFormaPagamento must be set before the call, as it is used here without a test. A total that is
// not above zero is left alone.
void TFormulariosFatura::PReceberSomentePrazo()
{
    TCondicaoPagamento& condicao = m_.FFormaPagamento->GetCondicao();
    if (!(condicao.GetValorTotal() > 0))
        return;
    // Without an invoice the receivable takes the order's value less the
    // used goods taken in exchange.
    if (!m_.Marcado(QStringLiteral("CheckImprimir"))) {
        // The floor of zero covers used goods worth more than the order: a value of 100 less 120
        // gives 0, not -20.
        condicao.SetValorTotal(qMax(0.0, FArredonda(2, m_.Numero(QStringLiteral("ValorNotaFiscal")) - m_.ValorPermuta)));
        return;
    }
    // An invoice was asked for but none is listed, so the condition keeps the total it had.
    if (NotasImpressas.isEmpty())
        return;
    // NotasImpressas and SeriesImpressas run in parallel: the same index gives the number and the
    // series of one invoice. A missing series is read as an empty text, and an invoice that is not
    // found adds 0 to the sum.
    double totalNotas = 0;
    for (int i = 0; i < NotasImpressas.size(); ++i)
        totalNotas += consultaFatura::primeiroValor(
                          m_.Conexao(),
                          QStringLiteral("SELECT COALESCE(TOTALNF, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                         "NUMNF = :NUMNF AND SERIE = :SERIE"),
                          {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                           {QStringLiteral("NUMNF"), NotasImpressas[i]},
                           {QStringLiteral("SERIE"), SeriesImpressas.value(i)}})
                          .toDouble();
    // The part that brings no receivable is worked out for the whole order, so it is taken off the
    // sum once and not per invoice. Invoices of 1000 and 500 with 200 of such value leave 1300.
    TReceberFormulariosFatura receber(m_);
    const double semReceber =
        receber.FReceberPorCFOP()
            ? receber.FValorSemReceberPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                             m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed())
            : 0;
    // The financial discount comes off when the payment forms are written.
    condicao.SetValorTotal(qMax(0.0, FArredonda(2, totalNotas - semReceber)));
}

// Writes the cash and term totals to the last invoice of the run only; the others keep their
// columns. It reads the same condition whose total PReceberSomentePrazo may replace, so it belongs
// after that step.
void TFormulariosFatura::PGravaTotaisReceberNota()
{
    if (!m_.FFormaPagamento || NotasImpressas.isEmpty())
        return;
    const TCondicaoPagamento& condicao = m_.FFormaPagamento->GetCondicao();
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    // Includes the test for a header, so the values below can read the order without checking it
    // again.
    const bool dav = m_.Entrada().FVerificaUtilizacaoDAV() && pedido;
    // With DAV at 0 each IIF assigns the column its own value, so the empty texts bound for the
    // two DAV columns are not stored.
    consultaFatura::executa(
        m_.Conexao(),
        QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO, "
                       "CODEMPRESADAV = IIF(:DAV = 1, :CODEMPRESADAV, CODEMPRESADAV), "
                       "CODPEDIDODAV = IIF(:DAV = 1, :CODPEDIDODAV, CODPEDIDODAV) "
                       "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("AVISTA"), condicao.TotalAVista()},
         {QStringLiteral("APRAZO"), condicao.TotalAPrazo()},
         {QStringLiteral("DAV"), dav ? 1 : 0},
         {QStringLiteral("CODEMPRESADAV"), dav ? pedido->GetCodEmpresaImportado() : QString()},
         {QStringLiteral("CODPEDIDODAV"), dav ? pedido->GetCodpedidoimportado() : QString()},
         {QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
         {QStringLiteral("NUMNF"), NotasImpressas.last()},
         {QStringLiteral("SERIE"), SeriesImpressas.value(NotasImpressas.size() - 1)}});
}

namespace {

// The delivery date and time the form leaves blank.
struct TEntregaEmBranco {
    // True for any text that cannot be read as a date, not just for an empty one.
    bool Data = false;
    // True for an empty time and for a time mask in which no digit was typed.
    bool Hora = false;
};

// The time is compared before trimming, because trimming the unfilled mask would leave ":", which
// is neither empty nor equal to the mask.
TEntregaEmBranco entregaEmBranco(IVisaoFatura& Visao)
{
    const QString hora = Visao.Texto(QStringLiteral("HoraEntrega"));
    return {!formatoBR::lerData(Visao.Texto(QStringLiteral("DataEntrega")).trimmed()).isValid(),
            hora.trimmed().isEmpty() || hora == QLatin1String("  :  ")};
}

// The names must match the placeholders of the statements that use this key. The order number is
// read from the form at each call, so the form has to show the same order throughout.
consultaFatura::Parametros chavePedido(IVisaoFatura& Visao)
{
    return {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
            {QStringLiteral("TIPOPEDIDO"), TMotorFatura::TipoPedidoNota},
            {QStringLiteral("CODPEDIDO"), Visao.Texto(QStringLiteral("NumOrdem")).trimmed()}};
}

}  // namespace

// Takes a copy of the order's stored delivery for PMantemEntregaEmBranco to put back, so it must
// run before anything overwrites those columns. A missing order or a null column leaves the member
// at its default.
TFormulariosFatura::TEntregaPedido TFormulariosFatura::FEntregaPedido()
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT DATAENTREGA, HORAENTREGA FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    consultaFatura::vincula(q, chavePedido(m_.Visao()));
    q.Open();
    TEntregaPedido entrega;
    if (!q.Eof()) {
        const TField& data = q.FieldByName(QStringLiteral("DATAENTREGA"));
        const TField& hora = q.FieldByName(QStringLiteral("HORAENTREGA"));
        if (!data.IsNull())
            entrega.Data = data.AsDateTime();
        if (!hora.IsNull())
            entrega.Hora = hora.AsString();
    }
    return entrega;
}

// Puts back only what the form left blank. With a date typed and the time empty, HORAENTREGA alone
// returns to its stored value and the typed date stands.
void TFormulariosFatura::PMantemEntregaEmBranco(const TEntregaPedido& Guardada)
{
    const TEntregaEmBranco branco = entregaEmBranco(m_.Visao());
    QStringList colunas;
    consultaFatura::Parametros valores = chavePedido(m_.Visao());
    // Each column is added together with its parameter, which keeps the placeholders in the
    // statement and the bound values in step.
    if (branco.Data) {
        colunas << QStringLiteral("DATAENTREGA = :DATAENTREGA");
        valores << qMakePair(QStringLiteral("DATAENTREGA"), Guardada.Data);
    }
    if (branco.Hora) {
        colunas << QStringLiteral("HORAENTREGA = :HORAENTREGA");
        valores << qMakePair(QStringLiteral("HORAENTREGA"), Guardada.Hora);
    }
    // Without this exit the statement would have nothing after SET and would fail.
    if (colunas.isEmpty())
        return;
    consultaFatura::executa(m_.Conexao(),
                            QStringLiteral("UPDATE PEDIDOC SET ") + colunas.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                 "AND CODPEDIDO = :CODPEDIDO"),
                            valores);
}

// Works in three steps: the exchange discount of the order, the blank delivery fields, and the
// order of type 55 that the document was imported from. The first always runs, while the other two
// depend on the form and on the document's header.
void TFormulariosFatura::PAtualizaPedidoFaturado()
{
    const QString pedido = m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
    // The sum is taken afresh from CTPERMU and replaces the old value, so repeating the step does
    // not count an exchange twice. An order without exchange rows gets 0.
    consultaFatura::executa(
        m_.Conexao(),
        QStringLiteral("UPDATE PEDIDOC SET DESCPERMUTA = (SELECT COALESCE(SUM(VALORUSADO), 0) FROM CTPERMU "
                       "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO) "
                       "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
         {QStringLiteral("TIPOPEDIDO"), TMotorFatura::TipoPedidoNota},
         {QStringLiteral("CODPEDIDO"), pedido}});
    // With an invoice the order takes the delivery the form left, a blank
    // date or time included (without one a blank keeps the order's, see
    // PMantemEntregaEmBranco).
    if (m_.Marcado(QStringLiteral("CheckImprimir"))) {
        // One statement serves both fields: a blank date with a typed time gives SEMDATA 1 and
        // SEMHORA 0, which clears DATAENTREGA and assigns HORAENTREGA its own value.
        const TEntregaEmBranco branco = entregaEmBranco(m_.Visao());
        if (branco.Data || branco.Hora)
            consultaFatura::executa(
                m_.Conexao(),
                QStringLiteral("UPDATE PEDIDOC SET DATAENTREGA = IIF(:SEMDATA = 1, NULL, DATAENTREGA), "
                               "HORAENTREGA = IIF(:SEMHORA = 1, NULL, HORAENTREGA) WHERE CODEMPRESA = :CODEMPRESA "
                               "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                {{QStringLiteral("SEMDATA"), branco.Data ? 1 : 0},
                 {QStringLiteral("SEMHORA"), branco.Hora ? 1 : 0},
                 {QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                 {QStringLiteral("TIPOPEDIDO"), TMotorFatura::TipoPedidoNota},
                 {QStringLiteral("CODPEDIDO"), pedido}});
    }
    // The document or its header may be absent, in which case there is no source order to mark and
    // the method ends here.
    const TVendaNF* venda = m_.Documento();
    const TPedidoc* cab = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
    // Both parts of the source order's key must be filled, since the update below finds the row by
    // them.
    if (!cab || cab->GetTipopedidoimportado() != QLatin1String("55")
        || cab->GetCodEmpresaImportado().trimmed().isEmpty() || cab->GetCodpedidoimportado().trimmed().isEmpty())
        return;
    const TCadusua* usuario = TSessao::get()->RetornaUsuario();
    // The test for 'N' limits the update to an order not yet billed. One already at 'S' keeps its
    // first invoice date and user, and a null FATURADO does not match either. Without a session
    // user, USUARIO is written as an empty text.
    consultaFatura::executa(
        m_.Conexao(),
        QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S', FATURADOPELANF = 1, DATAFATURA = :DATAFATURA, "
                       "USUARIO = :USUARIO WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '55' "
                       "AND CODPEDIDO = :CODPEDIDO AND FATURADO = 'N'"),
        {{QStringLiteral("DATAFATURA"), venda->DtEmissao},
         {QStringLiteral("USUARIO"), usuario ? usuario->GetUsuario() : QString()},
         {QStringLiteral("CODEMPRESA"), cab->GetCodEmpresaImportado()},
         {QStringLiteral("CODPEDIDO"), cab->GetCodpedidoimportado()}});
}
