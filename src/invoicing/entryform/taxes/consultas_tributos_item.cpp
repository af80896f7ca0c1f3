#include "invoicing/entryform/taxes/consultas_tributos_item.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

bool cadastroTemCodigo(TSQLConnection* Conexao, const QString& Sql, const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("V")).SetAsString(Valor);
    q.Open();
    return !q.Eof();
}

}  // namespace

std::optional<QString> TConsultasTributosItem::AtividadeDosServicosDoPedido(const QString& CodEmpresa,
                                                                             const QString& CodPedido,
                                                                             const QString& CodCidade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT DISTINCT I.ALIQISS, S.CODIGOATIVIDADE, S.CODIGOLISTASERVICO FROM PEDIDOI I "
        "INNER JOIN SERVICO_CODATIVIDADE S ON S.CODPROD = I.CODPROD "
        "INNER JOIN CIDADES C ON C.CODMUNICIPIO = S.CODMUNICIPIO "
        "INNER JOIN LISTASERVICOSNFSE L ON L.CODMUNICIPIO = S.CODMUNICIPIO "
        "AND L.CODIGOATIVIDADE = S.CODIGOATIVIDADE AND L.CODIGOLISTASERVICO = S.CODIGOLISTASERVICO "
        "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '51' AND I.CODPEDIDO = :P "
        "AND COALESCE(I.CANCELADO, 'N') <> 'S' AND C.CODCIDADE = :C");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCidade);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODIGOATIVIDADE")).AsString().trimmed();
}

bool TConsultasTributosItem::ExisteCFPS(const QString& Codigo)
{
    return cadastroTemCodigo(conexao_, QStringLiteral("SELECT CODIGO FROM CFPS WHERE CODIGO = :V"), Codigo);
}

bool TConsultasTributosItem::ExisteCNAE(const QString& Codigo)
{
    return cadastroTemCodigo(conexao_, QStringLiteral("SELECT CODIGOCNAE FROM CNAE WHERE CODIGOCNAE = :V"), Codigo);
}

QList<QPair<QString, QString>> TConsultasTributosItem::ListaCNAE()
{
    QList<QPair<QString, QString>> lista;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODIGOCNAE, DESCRICAO FROM CNAE ORDER BY DESCRICAO");
    for (q.Open(); !q.Eof(); q.Next())
        lista.append({q.FieldByName(QStringLiteral("CODIGOCNAE")).AsString().trimmed(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed()});
    return lista;
}
