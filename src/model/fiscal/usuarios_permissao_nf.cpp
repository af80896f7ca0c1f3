#include "model/fiscal/usuarios_permissao_nf.h"

#include "access/usuarios/cadusua_dao.h"
#include "core/db/sql_connection.h"

namespace usuariosPermissaoNF {

namespace {

const QString kDevolucaoComDiferenca = QStringLiteral("Liberanfdevolucaocomdiferenca");

}  // namespace

std::unique_ptr<TColCadusua> ListaUsuarios(TSQLConnection* Conexao)
{
    return TCadusuaDao(Conexao).ListaUsuarios(QStringLiteral("USUARIO"), true, false);
}

std::unique_ptr<TColCadusua> ListaDevolucaoComDiferenca(TSQLConnection* Conexao)
{
    return TCadusuaDao(Conexao).ListaPermissao(kDevolucaoComDiferenca);
}

void GravaDevolucaoComDiferenca(TSQLConnection* Conexao, const TColCadusua& Usuarios)
{
    TCadusuaDao(Conexao).GravaPermissao(kDevolucaoComDiferenca, Usuarios);
}

}  // namespace usuariosPermissaoNF
