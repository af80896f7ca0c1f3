/*
 * Ties the shared profile-row DAO to the per-state table. Update and delete each hand Gravar the
 * verb for the operation and a lambda that runs the statement.
 */
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"

TPerfilimposto_tributacao_ufDAO::TPerfilimposto_tributacao_ufDAO(TCustomConnection* Conexao)
    : TDaoLinhasPerfil(Conexao, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF"),
                       QStringLiteral("TPerfilimposto_tributacao_ufDAO"))
{
}

bool TPerfilimposto_tributacao_ufDAO::Atualizar(const TPerfilimposto_tributacao_uf& Linha)
{
    return Gravar(QStringLiteral("atualizar"), [&] { AtualizarModelo(&Linha); });
}

bool TPerfilimposto_tributacao_ufDAO::Excluir(int IdPerfil, int IdTributacao)
{
    // No model is passed, so the condition alone picks the rows.
    return Gravar(QStringLiteral("apagar"),
                  [&] { ExcluirModelo(nullptr, perfilImposto::DaTributacao(IdPerfil, IdTributacao)); });
}
