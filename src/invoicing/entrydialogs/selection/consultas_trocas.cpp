/*
 * Reads exchange items and tests, with single-row queries, whether an origin order has reached a
 * numbered invoice. The listing joins the caller's condition to a fixed SELECT and stays open on
 * the caller's query, so the condition may name just the tables that SELECT joins. The two tests
 * differ in their SQL alone: both go through one helper that binds the same three keys.
 */
#include "invoicing/entrydialogs/selection/consultas_trocas.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

// The fixed text ends at WHERE, so the condition must bring at least one predicate; an empty text
// would leave the statement incomplete.
void TConsultasTrocas::AbreTrocas(TSQLQuery& q, const TCondicaoSQL& c)
{
    // The origin document code holds the series in its first two characters and the number from
    // the third on: 01123 is matched as series 01 and number 00000123. The left joins keep an item
    // whose customer or electronic document isn't found, with those columns null.
    q.SQL() << u"SELECT TROCA_ITEM.CODEMPRESADOCTOORIGEM, TROCA_ITEM.TIPODOCTOORIGEM, TROCA_ITEM.CODDOCTOORIGEM, "
               "CO.NOME AS NOMEORIGEM, CC.NOME AS NOMECREDITO, TROCA_ITEM.QUANTIDADE, TROCA_ITEM.TIPODOCTO, "
               "TROCA_ITEM.CODPEDIDO, TROCA_ITEM.CODCLIENTEORIGEM, TROCA_CAB.CODCLIENTE, TROCA_ITEM.IDTROCA, "
               "TROCA_CAB.BAIXOUESTNATROCA, COMPLNFCE.CHAVEACESSO AS CHAVENFCE, COMPLNFE.CHAVEACESSO AS CHAVENFE "
               "FROM TROCA_ITEM INNER JOIN TROCA_CAB ON TROCA_CAB.IDTROCA = TROCA_ITEM.IDTROCA "
               "LEFT JOIN CLIENTE CO ON CO.CODCLIENTE = TROCA_ITEM.CODCLIENTEORIGEM "
               "LEFT JOIN CLIENTE CC ON CC.CODCLIENTE = TROCA_CAB.CODCLIENTE "
               "LEFT JOIN COMPLNFCE ON COMPLNFCE.CODEMPRESA = TROCA_ITEM.CODEMPRESADOCTOORIGEM AND "
               "COMPLNFCE.NUMNFCE = LPAD(SUBSTRING(TROCA_ITEM.CODDOCTOORIGEM FROM 3 FOR 10), 8, '0') AND "
               "COMPLNFCE.SERIE = SUBSTRING(TROCA_ITEM.CODDOCTOORIGEM FROM 1 FOR 2) "
               "LEFT JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = TROCA_ITEM.CODEMPRESADOCTOORIGEM AND "
               "COMPLNFE.NUMNF = LPAD(SUBSTRING(TROCA_ITEM.CODDOCTOORIGEM FROM 3 FOR 10), 8, '0') AND "
               "COMPLNFE.SERIE = SUBSTRING(TROCA_ITEM.CODDOCTOORIGEM FROM 1 FOR 2) WHERE "_s
                   + c.Texto;
    // Date-times are bound with their own type; any other value, a number included, goes as text.
    for (const auto& p : c.Parametros) {
        if (p.second.typeId() == QMetaType::QDateTime)
            q.ParamByName(p.first).SetAsDateTime(p.second.toDateTime());
        else
            q.ParamByName(p.first).SetAsString(p.second.toString());
    }
    q.Open();
}

// The SQL given must use the parameters :EMP, :TIPO and :COD, since those names are bound for both
// callers.
bool TConsultasTrocas::existe(const QString& Sql, const QString& CodEmpresa, const QString& TipoPedido,
                              const QString& CodPedido)
{
    return db::ExisteLinha(conexao_, Sql, {{u"EMP"_s, CodEmpresa}, {u"TIPO"_s, TipoPedido}, {u"COD"_s, CodPedido}});
}

bool TConsultasTrocas::ExisteNotaComProdutos(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    // An invoice row with no order branch counts as an order of its own branch. One item whose
    // product type isn't S is enough, and a null type counts as goods.
    return existe(u"SELECT FIRST 1 NUMNF FROM NFEPEDI WHERE COALESCE(CODEMPRESAPEDIDO, CODEMPRESA) = :EMP AND "
                  "TIPOPEDIDO = :TIPO AND CODPEDIDO = :COD AND COALESCE(NUMNF, '') <> ''"_s
                      + u" AND EXISTS (SELECT 1 FROM NFSAIDI I INNER JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE "
                        "I.CODEMPRESA = NFEPEDI.CODEMPRESA AND I.NUMNF = NFEPEDI.NUMNF AND I.SERIE = NFEPEDI.SERIE "
                        "AND COALESCE(P.TIPOPROD, '') <> 'S')"_s,
                  CodEmpresa, TipoPedido, CodPedido);
}

bool TConsultasTrocas::ExisteNotaDoImportador(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    // The link is followed backwards: the order given is looked for in the imported-from keys of
    // other orders, and the invoice is then sought by the importing order's own branch, type and
    // code.
    return existe(u"SELECT FIRST 1 NFSAIDC.NUMNF FROM PEDIDOC INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
                  "PEDIDOC.CODEMPRESA AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND NFSAIDC.CODPEDIDO = "
                  "PEDIDOC.CODPEDIDO WHERE PEDIDOC.CODEMPRESAIMPORTADO = :EMP AND PEDIDOC.TIPOPEDIDOIMPORTADO = "
                  ":TIPO AND PEDIDOC.CODPEDIDOIMPORTADO = :COD AND COALESCE(NFSAIDC.NUMNF, '') <> ''"_s,
                  CodEmpresa, TipoPedido, CodPedido);
}
