/*
 * Gives the shared profile-row DAO its table, PERFILIMPOSTO_FILIAL, and this DAO's own name.
 */
#include "model/impostos/perfil/perfilimposto_filial_dao.h"

TPerfilimposto_filialDAO::TPerfilimposto_filialDAO(TCustomConnection* Conexao)
    : TDaoLinhasPerfil(Conexao, QStringLiteral("PERFILIMPOSTO_FILIAL"), QStringLiteral("TPerfilimposto_filialDAO"))
{
}
