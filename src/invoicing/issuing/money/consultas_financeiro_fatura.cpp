/*
 * Runs the joined reads behind the money side of an invoice: returned purchases, payables, credits
 * and requisition items. The methods that open a query work wholly on the one the caller passes,
 * through consultaFatura::reabre, and so on that query's connection. The others read through
 * conexao_ and hand back plain values. No state is kept between calls, but AbrePagarDaNotaEntrada
 * needs a supplier code, which LeNotaEntradaDevolvida can supply.
 */
#include "invoicing/issuing/money/consultas_financeiro_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

void TConsultasFinanceiroFatura::AbreOrigensDevolucaoCompra(TSQLQuery& Query, const QString& CodEmpresa,
                                                            const QString& TipoPedido, const QString& CodPedido)
{
    // The inner DISTINCT drops rows the joins repeat, and ID_ITEM in its list keeps two order
    // lines with equal amounts apart; without either the sums would go wrong. The LEFT JOIN keeps
    // lines with no matching entry item, whose freight, charges and discount then count as 0. An
    // apportioned discount wins when it is not zero, else the unit discount is multiplied by the
    // quantity: 2.00 on 5 units gives 10.00. IPI is worked out per line, so 200.00 at 10 gives
    // 20.00.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT NUMERONF, SUM(TOTALRATEADO) AS VALORMOV, SUM(TOTALRATEADO * ALIQIPI / 100) AS VLRIPI, "
        "SUM(VLRRATEIOFRETE) AS VLRFRETE, SUM(VLRRATEIOENCARGOS) AS VLRENCARGOS, SUM(VALORSUBSTRIB) AS VLRST, "
        "SUM(VLRDESC) AS VLRDESC, SUM(VLRICMSST) AS VALORST "
        "FROM (SELECT DISTINCT D.DOCTOORIGEM AS NUMERONF, I.ID_ITEM, I.TOTALRATEADO, COALESCE(I.ALIQIPI, 0) AS ALIQIPI, "
        "COALESCE(E.VLRRATEIOFRETE, 0) AS VLRRATEIOFRETE, COALESCE(E.VLRRATEIOENCARGOS, 0) AS VLRRATEIOENCARGOS, "
        "COALESCE(E.VALORSUBSTRIB, 0) AS VALORSUBSTRIB, "
        "CASE WHEN COALESCE(E.VLRRATEIODESC, 0) <> 0 THEN E.VLRRATEIODESC "
        "ELSE COALESCE(E.DESCVLR, 0) * COALESCE(I.QUANTIDADE, 0) END AS VLRDESC, "
        "COALESCE(I.VLRICMSST, 0) AS VLRICMSST FROM PEDIDOI I INNER JOIN PEDIDOIDEVOLUCAO D ON "
        "(D.CODEMPRESA = I.CODEMPRESA AND D.CODPEDIDO = I.CODPEDIDO AND D.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE AND D.ID_ITEM = I.ID_ITEM) "
        "LEFT JOIN NFENTRI E ON (E.CODEMPRESA = I.CODEMPRESA AND E.NUMERONF = D.DOCTOORIGEM "
        "AND E.CODPROD = I.CODPROD AND E.CODGRADE = I.CODGRADE AND E.ID_ITEM = D.ID_ITEMORIGEM) "
        "WHERE I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = :TIPOPEDIDO AND I.CODPEDIDO = :CODPEDIDO) "
        "GROUP BY NUMERONF"),
        consultaFatura::chavePedidoCol(CodEmpresa, TipoPedido, CodPedido));
}

bool TConsultasFinanceiroFatura::LeNotaEntradaDevolvida(const QString& CodEmpresa, const QString& CodCliente,
                                                        const QString& NumeroNF, QString& CodFornec,
                                                        double& DescBoleta)
{
    const db::TLinhaLida nota = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT N.CODFORNEC, N.NUMORD, COALESCE(N.DESCBOLETA, 0) AS DESCBOLETA FROM NFENTRC N "
                       "INNER JOIN CLIENTE C ON (C.CODFORNEC = N.CODFORNEC) WHERE N.CODEMPRESA = :E AND "
                       "C.CODCLIENTE = :C AND N.NUMERONF = :N"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodCliente}, {QStringLiteral("N"), NumeroNF}});
    // The outputs keep what they held when no entry is found, so the caller must look at the
    // result before using them.
    if (nota.Vazia())
        return false;
    DescBoleta = nota.Real("DESCBOLETA");
    CodFornec = nota.Texto("CODFORNEC");
    return true;
}

void TConsultasFinanceiroFatura::AbrePagarDaNotaEntrada(TSQLQuery& Query, const QString& NumeroNF,
                                                        const QString& CodEmpresa, const QString& CodFornec)
{
    // The payables are reached through NUMORD, as the join ties them to the entry header by that
    // order number and only the header is filtered by the invoice number.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT D.* FROM DOCUPAG D INNER JOIN NFENTRC N ON (N.CODEMPRESA = D.CODEMPRESA "
        "AND N.CODFORNEC = D.CODFORNEC AND N.NUMORD = D.NUMORD) WHERE N.NUMERONF = :N "
        "AND D.CODEMPRESA = :E AND D.CODFORNEC = :F ORDER BY D.CODDOCTO"),
        {{QStringLiteral("N"), NumeroNF}, {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("F"), CodFornec}});
}

bool TConsultasFinanceiroFatura::ExisteCreditoDavPendente(const QString& CodEmpresa, const QString& CodPedido)
{
    // Two conditions make a credit pending: a DAVPV_CREDITO row shares the ID_DAVPV of the
    // pre-sale, and no CREDITOS row names that pre-sale as the document that settled it.
    return db::ExisteLinha(
        conexao_,
        QStringLiteral(
            "SELECT FIRST 1 1 FROM DAVPV_CREDITO D JOIN PEDIDOC P ON P.CODEMPRESA = D.CODEMPRESA AND "
            "P.ID_DAVPV = D.ID_DAVPV WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '55' AND P.CODPEDIDO = :P AND "
            "NOT EXISTS (SELECT 1 FROM CREDITOS C WHERE C.CODEMPRESA = :E AND C.TIPODOCUMENTOBAIXA = '55' AND "
            "C.DOCUMENTOBAIXA = :P)"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}});
}

void TConsultasFinanceiroFatura::CreditoDisponivel(const QString& CodEmpresa, const QString& CodCliente,
                                                   double& Limite, double& Credito)
{
    // The procedure is selected from like a table. Both outputs are overwritten on every normal
    // return, unlike those of LeNotaEntradaDevolvida.
    const db::TLinhaLida credito =
        db::PrimeiraLinha(conexao_, QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)"),
                          {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodCliente}});
    Limite = credito.Real("PLIMITE");
    Credito = credito.Real("PCREDITO");
}

void TConsultasFinanceiroFatura::AbreItensRequisicao(TSQLQuery& Query, const QString& CodEmpresa,
                                                     const QString& CodPedido)
{
    // The COALESCE matters because a NULL CANCELADO compared with IN is neither true nor false,
    // and such a line would be left out. The inner join also leaves out an item whose product is
    // not in PRODUTO.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT I.CODPROD, P.DESCRICAO, I.UNIDADESAIDA, I.CODGRADE, I.QUANTIDADE, I.PRECOUNIT, P.REFERENCIA "
        "FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '51' "
        "AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, '') IN ('', 'N') ORDER BY I.SEQUENCIA"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}});
}
