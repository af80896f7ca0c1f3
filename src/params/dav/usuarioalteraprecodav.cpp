/*
 * Loads a branch's price-change permissions into a list and searches such a list in memory. The
 * search accepts what the loader returns, nullptr included, so one read can serve several checks
 * without another query.
 */
#include "params/dav/usuarioalteraprecodav.h"

#include "core/db/sql_connection.h"
#include "params/dav/col_usuarioalteraprecodav.h"

TUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("USUARIOALTERAPRECODAV"))
{
}

std::unique_ptr<TColUsuarioalteraprecodav> TUsuarioalteraprecodavDaoImpl::BuscaPorEmpresa(const QString& Codempresa)
{
    auto lista = std::make_unique<TColUsuarioalteraprecodav>();
    if (Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"),
                                         {{QStringLiteral("CODEMPRESA"), Codempresa}}))
        == 0)
        return nullptr;
    return lista;
}

bool TColUsuarioalteraprecodav::ContemUsuario(const TColUsuarioalteraprecodav* Lista, const QString& Codempresa,
                                              const QString& Usuario)
{
    // BuscaPorEmpresa gives nullptr for a branch without rows, so here it means that nobody is
    // listed.
    if (!Lista)
        return false;
    const QString empresa = Codempresa.trimmed();
    const QString usuario = Usuario.trimmed();
    for (const TUsuarioalteraprecodav* item : Lista->Itens()) {
        // Outer blanks are ignored but case is not: "ANA " matches "ANA", while "ana" does not.
        if (item && item->GetCodempresa().trimmed() == empresa && item->GetUsuario().trimmed() == usuario)
            return true;
    }
    return false;
}
