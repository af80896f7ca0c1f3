/*
 * Collects what is needed to work out the receivables of a billed order: its invoices and linked
 * orders, the order header, returns, closing, service order, agreements and financing. Reads that
 * expect one record return an empty optional when there is no row, and list reads return an empty
 * list. The order links read from NFEPEDI or VINCULOPEDIDO share one type, which the invoice
 * lookups by order accept as their key. Two connections are used: the order header, MOVIREC and
 * DOCUREC reads go through conexaoNF_, the others through conexao_, so a read moved between them
 * may see different uncommitted data.
 */
#include "sales/billingcancel/consultas_cancelamento_receber.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QDateTime>
#include <QVariant>

namespace {

// Shared by PedidoValido and PedidoFaturado, which append their WHERE directly; the trailing blank
// keeps it apart from the table name. A column removed here must also leave receberPedidoDaLinha,
// which reads each one by name.
const QString kReceberColunasPedido = QStringLiteral(
    "SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODOCTO, CODPRAZO, TIPOFRETE, FRETE, TOTALPEDIDO, "
    "CODVENDEDOR, CODOPER, USUARIO, DATAPEDIDO, DATAFATURA, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC ");

// A null or absent column gives an invalid QDate, so callers should test isValid before
// calculating with it. The time of day is dropped.
QDate receberDataDaLinha(const QVariantHash& Linha, const QString& Coluna)
{
    const QVariant v = Linha.value(Coluna);
    return v.isNull() ? QDate() : v.toDateTime().date();
}

// Turns a PEDIDOC row into the order record, or into nothing when the row is empty, so both order
// reads can pass their query result straight in. Texts are trimmed so codes can be compared
// without regard to padding.
std::optional<TConsultasCancelamentoReceber::TPedidoReceber> receberPedidoDaLinha(const QVariantHash& l)
{
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    TConsultasCancelamentoReceber::TPedidoReceber p;
    p.CodEmpresa = r.Texto("CODEMPRESA").trimmed();
    p.TipoPedido = r.Texto("TIPOPEDIDO").trimmed();
    p.CodPedido = r.Texto("CODPEDIDO").trimmed();
    p.CodCliente = r.Texto("CODCLIENTE").trimmed();
    p.TipoDocto = r.Texto("TIPODOCTO").trimmed();
    p.CodPrazo = r.Texto("CODPRAZO").trimmed();
    p.TipoFrete = r.Texto("TIPOFRETE").trimmed();
    p.Frete = r.Real("FRETE");
    p.TotalPedido = r.Real("TOTALPEDIDO");
    p.CodVendedor = r.Texto("CODVENDEDOR").trimmed();
    p.CodOper = r.Texto("CODOPER").trimmed();
    p.Usuario = r.Texto("USUARIO").trimmed();
    // Dates are taken from the raw row, not through the reader r, so that a null stays an invalid
    // date.
    p.DataPedido = receberDataDaLinha(l, QStringLiteral("DATAPEDIDO"));
    p.DataFatura = receberDataDaLinha(l, QStringLiteral("DATAFATURA"));
    p.TipoPedidoImportado = r.Texto("TIPOPEDIDOIMPORTADO").trimmed();
    p.CodPedidoImportado = r.Texto("CODPEDIDOIMPORTADO").trimmed();
    return p;
}

// Works for NFEPEDI and VINCULOPEDIDO alike because both statements select the same three column
// names. Codes are kept as stored, without trimming, and go back into later queries in that form.
QList<TConsultasCancelamentoReceber::TPedidoVinculado> receberVinculosDasLinhas(const QList<QVariantHash>& Linhas)
{
    QList<TConsultasCancelamentoReceber::TPedidoVinculado> lista;
    for (const QVariantHash& l : Linhas) {
        const db::TLinhaLida r(l);
        // The values are placed by position: order's branch, order code, order type. All are
        // texts, so a swap would still compile and later lookups would search with the wrong key.
        lista.append({r.Texto("CODEMPRESAPEDIDO"), r.Texto("CODPEDIDO"), r.Texto("TIPOPEDIDO")});
    }
    return lista;
}

}  // namespace

// The statement sets no order, so for an invoice that covers several orders the database decides
// which link comes first. PedidosDaNota is the read that returns all of them.
std::optional<TConsultasCancelamentoReceber::TPedidoVinculado> TConsultasCancelamentoReceber::PrimeiroPedidoDaNota(
    const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAPEDIDO, CODPEDIDO, TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                       "AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMNF"), NumNF},
         {QStringLiteral("PSERIE"), Serie}});
    // Must come before the conversion: an empty row would otherwise be turned into a link with no
    // codes instead of no link.
    if (l.isEmpty())
        return std::nullopt;
    return receberVinculosDasLinhas({l}).first();
}

// Finds the order's goods invoice. An invoice is passed over when it is cancelled, when it is in
// the service series, or when LOTENFSE has a row for it. A null CANCELADO counts as not cancelled.
// If several remain, the first by NUMNF and then SERIE is taken, so repeated calls on the same
// data agree.
std::optional<TConsultasCancelamentoReceber::TNotaDoPedido> TConsultasCancelamentoReceber::NotaProdutoDoPedido(
    const QString& CodEmpresa, const TPedidoVinculado& Pedido, const QString& SerieServico)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.NUMNF, P.SERIE, N.FLAGMULTISERIES FROM NFEPEDI P "
                       "JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.NUMNF = P.NUMNF AND N.SERIE = P.SERIE "
                       "WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CODPEDIDO = :PCODPEDIDO AND P.TIPOPEDIDO = "
                       ":PTIPOPEDIDO AND P.CODEMPRESAPEDIDO = :PCODEMPRESAPEDIDO AND COALESCE(N.CANCELADO, 'N') <> "
                       "'S' AND P.SERIE <> :PSERIESERVICO AND NOT EXISTS (SELECT 1 FROM LOTENFSE L WHERE "
                       "L.CODEMPRESA = P.CODEMPRESA AND L.NUMNF = P.NUMNF AND L.SERIENF = P.SERIE) "
                       "ORDER BY P.NUMNF, P.SERIE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODPEDIDO"), Pedido.CodPedido},
         {QStringLiteral("PTIPOPEDIDO"), Pedido.TipoPedido},
         {QStringLiteral("PCODEMPRESAPEDIDO"), Pedido.CodEmpresaPedido},
         {QStringLiteral("PSERIESERVICO"), SerieServico}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    return TNotaDoPedido{r.Texto("NUMNF").trimmed(), r.Texto("SERIE").trimmed(), r.Inteiro("FLAGMULTISERIES")};
}

// Differs from NotaProdutoDoPedido in two ways: the series must equal the one given, and CANCELADO
// must be exactly "N", so a null there does not match. The first NUMNF in sort order wins; an
// empty text means no such invoice.
QString TConsultasCancelamentoReceber::PrimeiraNotaValidaDoPedido(const QString& CodEmpresa,
                                                                  const TPedidoVinculado& Pedido,
                                                                  const QString& Serie)
{
    const QVariant v = db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT P.NUMNF FROM NFEPEDI P "
                       "JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.NUMNF = P.NUMNF AND N.SERIE = P.SERIE "
                       "WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CODPEDIDO = :PCODPEDIDO AND P.TIPOPEDIDO = "
                       ":PTIPOPEDIDO AND P.CODEMPRESAPEDIDO = :PCODEMPRESAPEDIDO AND P.SERIE = :PSERIE AND "
                       "N.CANCELADO = 'N' ORDER BY P.NUMNF"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODPEDIDO"), Pedido.CodPedido},
         {QStringLiteral("PTIPOPEDIDO"), Pedido.TipoPedido},
         {QStringLiteral("PCODEMPRESAPEDIDO"), Pedido.CodEmpresaPedido},
         {QStringLiteral("PSERIE"), Serie}});
    return v.isValid() ? v.toString().trimmed() : QString();
}

// Filters by number but not by series, so links of invoices with the same number in different
// series of the branch come back together. There is one entry per link row, with no removal of
// duplicates.
QList<TConsultasCancelamentoReceber::TPedidoVinculado> TConsultasCancelamentoReceber::PedidosDaNota(
    const QString& CodEmpresa, const QString& NumNF)
{
    return receberVinculosDasLinhas(db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAPEDIDO, CODPEDIDO, TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                       "AND NUMNF = :PNUMNF"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMNF"), NumNF}}));
}

// Reads the orders grouped under one CODPEDIDOVP. The result has the same form as PedidosDaNota,
// so a caller can loop over either list with the same code.
QList<TConsultasCancelamentoReceber::TPedidoVinculado> TConsultasCancelamentoReceber::PedidosVinculados(
    const QString& CodEmpresa, const QString& CodPedidoVP)
{
    return receberVinculosDasLinhas(db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAPEDIDO, CODPEDIDO, TIPOPEDIDO FROM VINCULOPEDIDO WHERE CODEMPRESA = "
                       ":PCODEMPRESA AND CODPEDIDOVP = :PCODPEDIDOVP"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPEDIDOVP"), CodPedidoVP}}));
}

double TConsultasCancelamentoReceber::TotalDevolucoesDocumento(const QString& CodEmpresa, const QString& TipoDocto,
                                                               const QString& CodDocto, const QString& CodCliente,
                                                               const QString& NumOrd)
{
    QString sql = QStringLiteral(
        "SELECT SUM(COALESCE(VALORMOV, 0) - COALESCE(VALORDESC, 0) - COALESCE(JUROSMULTA, 0)) FROM MOVIREC "
        "WHERE CODEMPRESA = :PCODEMPRESA AND TIPODOCTO = :PTIPODOCTO AND CODDOCTO = :PCODDOCTO AND CODCLIENTE = "
        ":PCODCLIENTE AND TIPOMOV = '09'");
    db::ValoresSql valores{{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                           {QStringLiteral("PTIPODOCTO"), TipoDocto},
                           {QStringLiteral("PCODDOCTO"), CodDocto},
                           {QStringLiteral("PCODCLIENTE"), CodCliente}};
    // An empty NumOrd means the whole document, across its NUMORD values. The condition and its
    // parameter are added together so that placeholders and bound values stay in step.
    if (!NumOrd.isEmpty()) {
        sql += QStringLiteral(" AND NUMORD = :PNUMORD");
        valores.append({QStringLiteral("PNUMORD"), NumOrd});
    }
    return db::PrimeiroValor(conexaoNF_, sql, valores).toDouble();
}

// Accepts the order in any state except voided: a null FATURADO is read as "N" and passes. Use
// PedidoFaturado where the order must already be billed.
std::optional<TConsultasCancelamentoReceber::TPedidoReceber> TConsultasCancelamentoReceber::PedidoValido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return receberPedidoDaLinha(db::PrimeiraLinha(
        conexaoNF_,
        kReceberColunasPedido + QStringLiteral("WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                               "CODPEDIDO = :PCODPEDIDO AND COALESCE(FATURADO, 'N') <> 'X'"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
         {QStringLiteral("PCODPEDIDO"), CodPedido}}));
}

// Stricter than PedidoValido: FATURADO must be "S", so null fails, and the customer must match as
// well. An order that exists but is not billed gives the same empty result as one that does not
// exist.
std::optional<TConsultasCancelamentoReceber::TPedidoReceber> TConsultasCancelamentoReceber::PedidoFaturado(
    const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido, const QString& CodPedido)
{
    return receberPedidoDaLinha(db::PrimeiraLinha(
        conexaoNF_,
        kReceberColunasPedido + QStringLiteral("WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND "
                                               "CODPEDIDO = :PCODPEDIDO AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                               "FATURADO = 'S'"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODCLIENTE"), CodCliente},
         {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido}}));
}

// COUNT yields a row even when nothing matches, so the answer is then a true 0. It counts all
// matching DOCUREC rows, with no condition on their state.
int TConsultasCancelamentoReceber::ContaReceberDocOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                         const QString& NumDocOrig)
{
    return db::PrimeiroValor(conexaoNF_,
                             QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "CODCLIENTE = :PCODCLIENTE AND NUMDOCORIG = :PNUMDOCORIG"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PCODCLIENTE"), CodCliente},
                              {QStringLiteral("PNUMDOCORIG"), NumDocOrig}})
        .toInt();
}

// An empty optional means that ENCEFAT has no row for the order, which differs from a closing
// whose VLRRECEBER is 0. Callers should keep the two cases apart.
std::optional<TConsultasCancelamentoReceber::TEncerramento> TConsultasCancelamentoReceber::Encerramento(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT VLRRECEBER, CODPRAZO FROM ENCEFAT WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                       ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
         {QStringLiteral("PCODPEDIDO"), CodPedido}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    return TEncerramento{r.Real("VLRRECEBER"), r.Texto("CODPRAZO").trimmed()};
}

// The order code is matched on the closing row (OS_OSENCERRAMENTO), while type, customer and
// branch are matched on the service order header. The inner join means a service order without a
// closing row is not found. All amounts returned come from the header.
std::optional<TConsultasCancelamentoReceber::TOrdemServico> TConsultasCancelamentoReceber::OrdemServicoDoPedido(
    const QString& TipoPedido, const QString& CodPedido, const QString& CodEmpresa, const QString& CodCliente)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT C.IDOS_OSCABECALHO, C.CODPRAZO, C.VALORSERVICOPROPRIO, C.VALORSERVICOTERCEIRO, "
                       "C.VALORPECAS, C.VALORDESCONTO, C.VALORDESCONTOITENS, C.TOTALDINHEIRO, C.TOTALCHEQUE, "
                       "C.TOTALCONVENIO FROM OS_OSCABECALHO C JOIN OS_OSENCERRAMENTO E ON E.IDOS_OSCABECALHO = "
                       "C.IDOS_OSCABECALHO WHERE C.TIPOPEDIDO = :PTIPOPEDIDO AND E.CODPEDIDO = :PCODPEDIDO AND "
                       "C.CODCLIENTE = :PCODCLIENTE AND C.CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PTIPOPEDIDO"), TipoPedido},
         {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODCLIENTE"), CodCliente},
         {QStringLiteral("PCODEMPRESA"), CodEmpresa}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    TOrdemServico os;
    // Kept as text here, whereas DescontosPecasPorRequisicao takes the id as an int, so a caller
    // passing it on has to convert it.
    os.IdOS = r.Texto("IDOS_OSCABECALHO").trimmed();
    os.CodPrazo = r.Texto("CODPRAZO").trimmed();
    os.ValorServicoProprio = r.Real("VALORSERVICOPROPRIO");
    os.ValorServicoTerceiro = r.Real("VALORSERVICOTERCEIRO");
    os.ValorPecas = r.Real("VALORPECAS");
    os.ValorDesconto = r.Real("VALORDESCONTO");
    os.ValorDescontoItens = r.Real("VALORDESCONTOITENS");
    os.TotalDinheiro = r.Real("TOTALDINHEIRO");
    os.TotalCheque = r.Real("TOTALCHEQUE");
    os.TotalConvenio = r.Real("TOTALCONVENIO");
    return os;
}

// The service order settings are held per branch. A branch without a row gives an empty optional,
// leaving any default to the caller.
std::optional<TConsultasCancelamentoReceber::TPropriedadeOS> TConsultasCancelamentoReceber::PropriedadeOS(
    const QString& CodEmpresa)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT TIPODOCTOVENDAPRAZO, NFSOMENTEPECAS, GERAORCAMENTOPEDIDO FROM OS_PROPRIEDADE WHERE "
                       "CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    return TPropriedadeOS{r.Texto("TIPODOCTOVENDAPRAZO").trimmed(), r.Texto("NFSOMENTEPECAS").trimmed(),
                          r.Inteiro("GERAORCAMENTOPEDIDO")};
}

// Returns one discount total per parts requisition, not one for the service order. With parts
// discounted 1.50 and 2.00 in requisition 7 and an undiscounted part in requisition 9, the list is
// 3.50 and 0. A requisition without parts has no entry because of the inner join. Entries follow
// the requisition id, but the id is not returned, so a position in the list cannot be traced back
// to its requisition.
QList<double> TConsultasCancelamentoReceber::DescontosPecasPorRequisicao(int IdOS)
{
    QList<double> descontos;
    for (const QVariant& v : db::ValoresColuna(
             conexao_,
             QStringLiteral("SELECT SUM(COALESCE(P.VALORDESCONTO, 0)) FROM OS_REQUISICAOPECA P JOIN OS_REQUISICAO R "
                            "ON R.IDOS_REQUISICAO = P.IDOS_REQUISICAO WHERE R.IDOS_OSCABECALHO = :PIDOS GROUP BY "
                            "P.IDOS_REQUISICAO ORDER BY P.IDOS_REQUISICAO"),
             {{QStringLiteral("PIDOS"), IdOS}}))
        descontos.append(v.toDouble());
    return descontos;
}

// Gives one entry per CONVENCEFAT row, so an agreement used twice on the order appears twice. The
// rows come in no set order.
QList<TConsultasCancelamentoReceber::TConvenioPago> TConsultasCancelamentoReceber::ConveniosDoPedido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, bool SoComConvenio)
{
    QString sql = QStringLiteral(
        "SELECT CONVENIO, MATRICULA, CONVENIADO, VALOR FROM CONVENCEFAT WHERE CODEMPRESA = :PCODEMPRESA AND "
        "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO");
    // Leaves out rows whose CONVENIO is null or only blanks. Without the flag those rows are
    // returned too, with an empty agreement code that would be of no use to ClienteDoConvenio.
    if (SoComConvenio)
        sql += QStringLiteral(" AND COALESCE(TRIM(CONVENIO), '') <> ''");
    QList<TConvenioPago> lista;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql,
                                                 {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                                                  {QStringLiteral("PCODPEDIDO"), CodPedido}})) {
        const db::TLinhaLida r(l);
        lista.append({r.Texto("CONVENIO").trimmed(), r.Texto("MATRICULA").trimmed(), r.Texto("CONVENIADO").trimmed(),
                      r.Real("VALOR")});
    }
    return lista;
}

// Maps an agreement code, as returned by ConveniosDoPedido, to the customer registered for it in
// CARTCON. An empty text covers both an unknown code and one without a customer, so test it before
// using it as a customer key.
QString TConsultasCancelamentoReceber::ClienteDoConvenio(const QString& Convenio)
{
    const QVariant v = db::PrimeiroValor(conexao_,
                                         QStringLiteral("SELECT CODCLIENTE FROM CARTCON WHERE CODIGO = :PCODIGO"),
                                         {{QStringLiteral("PCODIGO"), Convenio}});
    return v.isValid() ? v.toString().trimmed() : QString();
}

// Looks up the financing by the sale's branch, type and code. An empty optional means the sale has
// no financing row, which is not the same as a row with zero amounts.
std::optional<TConsultasCancelamentoReceber::TFinanciamento> TConsultasCancelamentoReceber::Financiamento(
    const QString& CodEmpresa, const QString& TipoVenda, const QString& CodVenda)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODFINANCEIRA, CODPLANO, DESCFORMAPGTO, TAC, TACLOJA, SEGUROFINANCIAMENTO, "
                       "VALORFINANCIADO FROM FINANCIAMENTO WHERE CODEMPRESA = :PCODEMPRESA AND TIPOVENDA = "
                       ":PTIPOVENDA AND CODVENDA = :PCODVENDA"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PTIPOVENDA"), TipoVenda},
         {QStringLiteral("PCODVENDA"), CodVenda}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    TFinanciamento f;
    f.CodFinanceira = r.Texto("CODFINANCEIRA").trimmed();
    f.CodPlano = r.Texto("CODPLANO").trimmed();
    // The one text here that is not trimmed: it is kept as stored, while the two codes above are
    // trimmed for use as keys.
    f.DescFormaPgto = r.Texto("DESCFORMAPGTO");
    f.Tac = r.Real("TAC");
    f.TacLoja = r.Real("TACLOJA");
    f.SeguroFinanciamento = r.Real("SEGUROFINANCIAMENTO");
    f.ValorFinanciado = r.Real("VALORFINANCIADO");
    return f;
}
