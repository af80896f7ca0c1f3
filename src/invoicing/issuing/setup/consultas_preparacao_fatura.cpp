/*
 * Puts together the parameterised Firebird statements an invoice needs while it is being prepared,
 * and returns their results in two ways. Single values go through db::PrimeiroValor and come back
 * at once. The methods that fill a query pass text and parameters to consultaFatura::reabre, and
 * the rows then stay in the caller's TSQLQuery until it is used again. Just the connection pointer
 * is shared between calls, and no method relies on another having run first.
 */
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

// The comparison is exact, and Firebird stores unquoted names in capitals, so a lower-case name
// finds nothing. RDB$RELATIONS also lists views, which therefore answer true as well.
bool TConsultasPreparacaoFatura::ExisteTabela(const QString& Tabela)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :PTabela"),
                             {{QStringLiteral("PTabela"), Tabela}})
               .toInt()
           > 0;
}

QList<QPair<QString, QString>> TConsultasPreparacaoFatura::ContasCaixa(const QString& Dc)
{
    QList<QPair<QString, QString>> contas;
    TSQLQuery q(conexao_);
    // Each underscore in the LIKE pattern stands for exactly one character, so "1234567" matches
    // and "123456" does not. A null CONTACX never matches.
    q.SQL() << QStringLiteral("SELECT PCONTAS.DESCRICAO, PCONTAS.CONTACX FROM PCONTAS WHERE PCONTAS.CONTACX LIKE "
                              "'_______' AND PCONTAS.DC = :PDC ORDER BY PCONTAS.DESCRICAO");
    q.ParamByName(QStringLiteral("PDC")).SetAsString(Dc);
    // The pair holds the code first although the SELECT names the description first; reading by
    // field name keeps the two orders independent. With no rows the list comes back empty.
    for (q.Open(); !q.Eof(); q.Next())
        contas.append({q.FieldByName(QStringLiteral("CONTACX")).AsString(),
                       q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    return contas;
}

QVariant TConsultasPreparacaoFatura::ProximoNumeroGerador()
{
    // GEN_ID works outside transaction control, so a rollback does not give the number back: each
    // call uses one up, even if no invoice follows. RDB$DATABASE has a single row, which keeps it
    // to one draw per call.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT GEN_ID(G_NUMNF, 1) AS NUMNF FROM RDB$DATABASE"));
}

void TConsultasPreparacaoFatura::AbreIssDosItens(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido,
                                                 const QString& CodCliente)
{
    // Rows are not summed, so each item keeps its own rate beside its product kind. A null
    // CANCELADO counts as not cancelled.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PEDIDOI.ALIQISS, PEDIDOI.TOTALITEM, PRODUTO.TIPOPROD FROM PEDIDOI "
        "JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51' "
        "AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.CODCLIENTE = :PCODCLIENTE "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODCLIENTE"), CodCliente}});
}

void TConsultasPreparacaoFatura::AbreEncargosDevolucaoCompra(TSQLQuery& Query, const QString& CodEmpresa,
                                                             const QString& TipoPedido, const QString& CodPedido)
{
    // The inner join leaves out returned items with no matching entry row. Parameters carry the
    // bare column names here to go with chavePedidoCol, whereas the P-prefixed statements take
    // chavePedidoP.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT NFENTRI.VLRRATEIOENCARGOS FROM PEDIDOIDEVOLUCAO "
        "INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = PEDIDOIDEVOLUCAO.CODEMPRESA "
        "AND NFENTRI.NUMERONF = PEDIDOIDEVOLUCAO.DOCTOORIGEM "
        "AND NFENTRI.CODPROD = PEDIDOIDEVOLUCAO.CODPROD "
        "WHERE PEDIDOIDEVOLUCAO.CODEMPRESA = :CODEMPRESA "
        "AND PEDIDOIDEVOLUCAO.TIPOPEDIDO = :TIPOPEDIDO "
        "AND PEDIDOIDEVOLUCAO.CODPEDIDO = :CODPEDIDO"),
        consultaFatura::chavePedidoCol(CodEmpresa, TipoPedido, CodPedido));
}

int TConsultasPreparacaoFatura::ContaServicosArtCei(const QString& CodEmpresa, const QString& CodPedido,
                                                    const QString& CodCliente)
{
    // Joined rows are counted, not distinct items: a service with two matching activities adds 2.
    // FExisteServicoArtCei only tests for more than zero, so this does not affect it.
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(
        conexao_,
        QStringLiteral(
            "SELECT COUNT(*) AS RESULT FROM PEDIDOI PI "
            "JOIN PRODUTO PR ON PR.CODPROD = PI.CODPROD "
            "JOIN SERVICO_CODATIVIDADE SC ON SC.CODPROD = PI.CODPROD "
            "JOIN LISTASERVICOSNFSE LI ON LI.CODMUNICIPIO = SC.CODMUNICIPIO "
            "AND LI.CODIGOATIVIDADE = SC.CODIGOATIVIDADE AND LI.CODIGOLISTASERVICO = SC.CODIGOLISTASERVICO "
            "WHERE PI.CODEMPRESA = :CODEMPRESA AND PI.CODPEDIDO = :CODPEDIDO AND PI.CODCLIENTE = :CODCLIENTE "
            "AND PI.TIPOPEDIDO = '51' AND PR.TIPOPROD = 'S' "
            "AND (LI.SOLICITA_ART_CEI = 'S' OR SUBSTRING(LI.CODIGOLISTASERVICO FROM 1 FOR 1) = '7')"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("CODCLIENTE"), CodCliente}})));
}

void TConsultasPreparacaoFatura::AbreResumoIcms(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    // The left join keeps items whose product is not found; their SUBSTRIBSAIDA is null and forms
    // its own group. Two items with equal base, rate and mark and totals of 50 and 70 give one row
    // of 120.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PI.BASEICM, PI.ALIQICM, PR.SUBSTRIBSAIDA, SUM(PI.TOTALRATEADO) AS TOTAL "
        "FROM PEDIDOI PI LEFT JOIN PRODUTO PR ON PR.CODPROD = PI.CODPROD "
        "WHERE PI.CODEMPRESA = :PCODEMPRESA AND PI.TIPOPEDIDO = :PTIPOPEDIDO "
        "AND PI.CODPEDIDO = :PCODPEDIDO AND COALESCE(PI.CANCELADO, 'N') = 'N' "
        "GROUP BY PI.BASEICM, PI.ALIQICM, PR.SUBSTRIBSAIDA"),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasPreparacaoFatura::AbreProdutosRetPisCofins(TSQLQuery& Query, const QString& CodEmpresa,
                                                          const QString& TipoPedido, const QString& CodPedido)
{
    // GROUP BY has no aggregate here and serves to remove repeats when a product stands on several
    // items.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PEDIDOI.CODPROD FROM PEDIDOI "
        "INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "INNER JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS "
        "WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' "
        "AND CLASFISC.PISCONFRETIDO IS NOT NULL AND CLASFISC.PISCONFRETIDO = '0' "
        "GROUP BY PEDIDOI.CODPROD ORDER BY PEDIDOI.CODPROD"),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido));
}
