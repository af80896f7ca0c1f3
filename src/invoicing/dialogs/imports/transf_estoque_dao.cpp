/*
 * Finds the document of a stock transfer made from a quote, using one parameterised query limited
 * to a single row, the given origin branch and SITUACAO 1.
 */
#include "invoicing/dialogs/imports/transf_estoque_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

QString TTransfEstoqueDao::DocumentoDoOrcamento(const QString& CodOrcamento, const QString& CodEmpresaOrigem)
{
    return db::comoTexto(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT FIRST 1 DOCUMENTO FROM TRANSF_ESTOQUE WHERE ORCAMENTO = :ORCAMENTO AND "
                       "CODEMPRESA_ORIGEM = :CODEMPRESA AND SITUACAO = 1"),
        {{QStringLiteral("ORCAMENTO"), CodOrcamento}, {QStringLiteral("CODEMPRESA"), CodEmpresaOrigem}}));
}
