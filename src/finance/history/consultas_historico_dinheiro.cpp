/*
 * Lists the documents a customer paid at least partly in cash, with the total, the cash, the
 * change and the credit each one generated. One statement joins three sources with "union all":
 * order closings (ENCEFAT), coupons (ENCERRA) and settlements (ENCELIQ). The column names come
 * from the first select, so the other two must keep its order and casts.
 */
#include "finance/history/consultas_historico_dinheiro.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// The cash is returned as stored, with the change beside it and not subtracted. The lists of the
// three sources follow no defined order, as the statement has no "order by".
QList<QVariantHash> TConsultasHistoricoDinheiro::Movimentos(const QString& CodCliente)
{
    // The credit is a subquery and not a join, so several "C" rows add up without repeating the
    // document, and coalesce turns the null sum of no rows into 0. Coupons carry the fixed type
    // "56", which must stay equal to the one in their credit subquery. A settlement's total is the
    // sum of the documents it settled: two of 100 and 50 give 150. E.CODPESSOA is in its "group
    // by" because the credit subquery refers to it.
    static const QString sql =
        u"select cast(EC.CODEMPRESA as varchar(20)) as CODEMPRESA, cast(EC.TIPOPEDIDO as varchar(20)) as TIPODOC,\r"_s
        u"       cast(EC.CODPEDIDO as varchar(20)) as NUMDOC, cast(EC.DT_MOVIMENTO as date) as DATA,\r"_s
        u"       cast(P.TOTALPEDIDO as double precision) as TOTALVENDA,\r"_s
        u"       cast(EC.VLRDINHEIRO as double precision) as VLRDINHEIRO,\r"_s
        u"       cast(EC.VLRTROCO as double precision) as VLRTROCO,\r"_s
        u"       cast(coalesce((select sum(CR.VALORMOVIMENTO) from CREDITOS CR\r"_s
        u"                      where CR.CODEMPRESA = EC.CODEMPRESA and CR.TIPODOCUMENTO = EC.TIPOPEDIDO\r"_s
        u"                        and CR.DOCUMENTO = EC.CODPEDIDO and CR.CODCLIENTE = P.CODCLIENTE\r"_s
        u"                        and CR.TIPOREGISTRO = 'C'), 0) as double precision) as CREDITO\r"_s
        u"from ENCEFAT EC\r"_s
        u"join PEDIDOC P on P.CODPEDIDO = EC.CODPEDIDO and P.TIPOPEDIDO = EC.TIPOPEDIDO\r"_s
        u"     and P.CODEMPRESA = EC.CODEMPRESA\r"_s
        u"where P.CODCLIENTE = :PCODCLIENTE\r"_s
        u"  and EC.VLRDINHEIRO > 0\r"_s
        u"union all\r"_s
        u"select cast(ER.CODEMPRESA as varchar(20)), cast('56' as varchar(20)), cast(ER.CUPOM as varchar(20)),\r"_s
        u"       cast(ER.DT_MOVIMENTO as date), cast(ER.TOTALVENDA as double precision),\r"_s
        u"       cast(ER.VLRDINHEIRO as double precision), cast(ER.VLRTROCO as double precision),\r"_s
        u"       cast(coalesce((select sum(CR.VALORMOVIMENTO) from CREDITOS CR\r"_s
        u"                      where CR.CODEMPRESA = ER.CODEMPRESA and CR.TIPODOCUMENTO = '56'\r"_s
        u"                        and CR.DOCUMENTO = ER.CUPOM and CR.CODCLIENTE = ER.CODCLIENTE\r"_s
        u"                        and CR.TIPOREGISTRO = 'C'), 0) as double precision)\r"_s
        u"from ENCERRA ER\r"_s
        u"where ER.CODCLIENTE = :PCODCLIENTE\r"_s
        u"  and ER.VLRDINHEIRO > 0\r"_s
        u"union all\r"_s
        u"select cast(E.CODEMPRESA as varchar(20)), cast(E.TIPODOCTO as varchar(20)),\r"_s
        u"       cast(E.DOCUMENTO as varchar(20)), cast(E.DATALIQ as date),\r"_s
        u"       cast(sum(D.VALORDOCTO) as double precision), cast(E.VLRDINHEIRO as double precision),\r"_s
        u"       cast(E.VLRTROCO as double precision),\r"_s
        u"       cast(coalesce((select sum(CR.VALORMOVIMENTO) from CREDITOS CR\r"_s
        u"                      where CR.CODEMPRESA = E.CODEMPRESA and CR.TIPODOCUMENTO = E.TIPODOCTO\r"_s
        u"                        and CR.DOCUMENTO = E.DOCUMENTO and CR.CODCLIENTE = E.CODPESSOA\r"_s
        u"                        and CR.TIPOREGISTRO = 'C'), 0) as double precision)\r"_s
        u"from ENCELIQ E\r"_s
        u"join MOVIREC MR on MR.CODEMPRESA = E.CODEMPRESA and MR.TIPODOCTO = E.TIPODOCTO\r"_s
        u"     and MR.CODCLIENTE = E.CODPESSOA and MR.SEQUENCIAENCELIQ = E.SEQUENCIA\r"_s
        u"join DOCUREC D on D.CODEMPRESA = MR.CODEMPRESA and D.CODCLIENTE = MR.CODCLIENTE\r"_s
        u"     and D.TIPODOCTO = MR.TIPODOCTO and D.CODDOCTO = MR.CODDOCTO\r"_s
        u"where E.CODPESSOA = :PCODCLIENTE\r"_s
        u"  and E.VLRDINHEIRO > 0\r"_s
        u"group by E.CODEMPRESA, E.TIPODOCTO, E.DOCUMENTO, E.DATALIQ, E.VLRDINHEIRO, E.VLRTROCO, E.CODPESSOA"_s;
    // One value is passed for PCODCLIENTE, which each of the three selects uses in its own
    // "where".
    return db::TodasLinhas(conexao_, sql, {{u"PCODCLIENTE"_s, CodCliente}});
}
