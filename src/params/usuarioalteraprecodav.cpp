/*
 * Loads the Usuarioalteraprecodav rows of a branch and answers whether a user is among them.
 * BuscaPorEmpresa gives nullptr when there are no rows, and ContemUsuario takes that as "not
 * listed", so its result can be passed straight on.
 */
#include "params/usuarioalteraprecodav.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/col_usuarioalteraprecodav.h"
#include "params/linha_parametros.h"

std::unique_ptr<TColUsuarioalteraprecodav> TUsuarioalteraprecodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM Usuarioalteraprecodav WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColUsuarioalteraprecodav>();
    for (; !q.Eof(); q.Next()) {
        auto item = std::make_unique<TUsuarioalteraprecodav>();
        linhaParametros::LerModelo(q, item.get());
        lista->Add(item.release());
    }
    return lista;
}

bool TColUsuarioalteraprecodav::ContemUsuario(const TColUsuarioalteraprecodav* Lista, const QString& Codempresa,
                                              const QString& Usuario)
{
    if (!Lista)
        return false;
    // Both sides are trimmed, so a stored "ANA  " matches "ANA"; case still counts, and "Ana" does
    // not. Branch and user must match in the same item.
    const QString empresa = Codempresa.trimmed();
    const QString usuario = Usuario.trimmed();
    for (const TUsuarioalteraprecodav* item : Lista->Itens()) {
        if (item && item->GetCodempresa().trimmed() == empresa && item->GetUsuario().trimmed() == usuario)
            return true;
    }
    return false;
}
