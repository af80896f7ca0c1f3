// The receivable movements the several-orders billing deletes with the
// receivables of its source orders.

#include "model/pagamentos/titulos/movirec_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TMovirecDao::ExcluiMovimentosDocumento(const QString& CodEmpresa, const QString& CodCliente,
                                            const QString& TipoDocto, const QString& CodDocto)
{
    // The condition names neither movement kind nor number, so the document loses all its
    // movements, unlike ExcluiDevolucoesDocumento, which keeps to kind "09". Finding no row is not
    // an error. The client is the second argument here but the last in Excluir.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :CL AND TIPODOCTO = :TD "
                              "AND CODDOCTO = :CD");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("TD")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("CD")).SetAsString(CodDocto);
    q.ExecSQL();
}
