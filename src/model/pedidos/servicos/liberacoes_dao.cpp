/*
 * Deletes, in one statement, the LIBERACOES rows of a document identified by branch, number and
 * type, and reports whether there were any.
 */
#include "model/pedidos/servicos/liberacoes_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

bool TLiberacoesDao::ExcluiLiberacoes(const QString& Codempresa, const QString& Documento,
                                      const QString& TipoDocumento)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM LIBERACOES WHERE CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO "
                                  "AND TIPODOCUMENTO = :TIPODOCUMENTO");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
        q.ParamByName(QStringLiteral("TIPODOCUMENTO")).SetAsString(TipoDocumento);
        q.ExecSQL();
        // The count belongs to the statement just executed, so it is read after ExecSQL. Finding
        // nothing to delete gives false and is no error.
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QString::fromUtf8("Houve um erro ao tentar excluir as liberações do pedido."), e);
    }
}
