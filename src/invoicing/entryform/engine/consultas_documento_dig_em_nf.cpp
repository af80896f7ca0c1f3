// The entry form's document-wide reads that are no table's own.

#include "invoicing/entryform/engine/consultas_documento_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace digEmNf {

bool OrcamentoRecebidoCaixa(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOrc)
{
    TSQLQuery caixa(Conexao);
    caixa.SQL() << QStringLiteral(
        "SELECT COUNT(CODORC) AS QTDE FROM CAIXAORC WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC");
    caixa.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    caixa.ParamByName(QStringLiteral("PCODORC")).SetAsString(CodOrc);
    caixa.Open();
    const bool recebido = caixa.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    caixa.Close();
    return recebido;
}

std::vector<TValoresItemTruncagem> ValoresItensComTruncagem(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                            const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT PEDIDOC.TRUNCAVALOR, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.DESCONTOVLR,"
        " PEDIDOI.ALIQIPI FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA"
        " AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO"
        " WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO"
        " AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    std::vector<TValoresItemTruncagem> itens;
    for (; !q.Eof(); q.Next())
        itens.push_back({q.FieldByName(QStringLiteral("TRUNCAVALOR")).AsInteger(),
                         q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                         q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat(),
                         q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat(),
                         q.FieldByName(QStringLiteral("ALIQIPI")).AsFloat()});
    q.Close();
    return itens;
}

}  // namespace digEmNf
