#include "model/fiscal/pdv/cupom_retem_pis_cofins_csll.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

bool FCupomRetemPisCofinsCsll(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                              const QString& CodCliente)
{
    // The withholding percentages of the order parameters weigh on every item.
    const std::unique_ptr<TParatlm> paratlm = TParametrosBO::NovaInstancia(Conexao)->BuscaParatlm();
    const bool percentuais = paratlm && (paratlm->GetPercpis() > 0 || paratlm->GetPerccofins() > 0
                                         || paratlm->GetPerccsll() > 0);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT CLIENTE.RETEMPISCONFIS, CADSEGM.RETEMPISCOFINS, PRODUTO.TIPOPROD, PRODUTODETALHE.ALIQPIS, "
        "PRODUTODETALHE.ALIQCOFINS FROM PEDIDOC "
        "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE "
        "LEFT JOIN CADSEGM ON CADSEGM.CODSEGMENTO = CLIENTE.CODSEGMENTO "
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "LEFT JOIN PRODUTODETALHE ON PRODUTODETALHE.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' AND PEDIDOC.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOC.CODCLIENTE = :CODCLIENTE AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    bool retem = false;
    if (!q.Eof() && q.FieldByName(QStringLiteral("RETEMPISCONFIS")).AsString() == QLatin1String("S")) {
        for (; !q.Eof() && !retem; q.Next()) {
            const bool comAliquota = percentuais || q.FieldByName(QStringLiteral("ALIQPIS")).AsFloat() > 0
                                     || q.FieldByName(QStringLiteral("ALIQCOFINS")).AsFloat() > 0;
            if (!comAliquota)
                continue;
            retem = q.FieldByName(QStringLiteral("TIPOPROD")).AsString() == QLatin1String("S")
                    || q.FieldByName(QStringLiteral("RETEMPISCOFINS")).AsString() == QLatin1String("S");
        }
    }
    q.Close();
    return retem;
}
