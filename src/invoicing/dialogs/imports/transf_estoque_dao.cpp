#include "invoicing/dialogs/imports/transf_estoque_dao.h"

#include "core/db/sql_query.h"

QString TTransfEstoqueDao::DocumentoDoOrcamento(const QString& CodOrcamento, const QString& CodEmpresaOrigem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 DOCUMENTO FROM TRANSF_ESTOQUE WHERE ORCAMENTO = :ORCAMENTO AND "
                              "CODEMPRESA_ORIGEM = :CODEMPRESA AND SITUACAO = 1");
    q.ParamByName(QStringLiteral("ORCAMENTO")).SetAsString(CodOrcamento);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresaOrigem);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
}
