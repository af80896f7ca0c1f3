/*
 * Maintains the per-state rows through the generic table DAO, from reading by condition to
 * deleting by profile or by one taxation. The three writes share one pattern: run the statement,
 * return true, or raise the failure again with the verb and the DAO name.
 */
#include "model/impostos/perfilimposto_tributacao_uf_dao.h"

#include "model/impostos/perfilimposto_condicoes.h"
#include "params/dao_parametros.h"

namespace {
const QString kDaoTributacaoUF = QStringLiteral("TPerfilimposto_tributacao_ufDAO");
}

TPerfilimposto_tributacao_ufDAO::TPerfilimposto_tributacao_ufDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColPerfilimposto_tributacao_uf> TPerfilimposto_tributacao_ufDAO::Listar(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColPerfilimposto_tributacao_uf>();
    // Acrescentar fills the list and its result tells whether anything was added; an empty list
    // becomes nullptr, so callers test the pointer and not the count.
    if (Acrescentar(*lista, Onde, QStringLiteral("ID")) == 0)
        return nullptr;
    return lista;
}

bool TPerfilimposto_tributacao_ufDAO::Inserir(const TPerfilimposto_tributacao_uf& Linha)
{
    try {
        // The row to insert must be modifiable, hence the copy; the caller's object keeps the key
        // it had.
        TPerfilimposto_tributacao_uf linha(Linha);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoTributacaoUF, e);
    }
}

bool TPerfilimposto_tributacao_ufDAO::Atualizar(const TPerfilimposto_tributacao_uf& Linha)
{
    try {
        AtualizarModelo(&Linha);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoTributacaoUF, e);
    }
}

bool TPerfilimposto_tributacao_ufDAO::Excluir(int IdPerfil, int IdTributacao)
{
    try {
        // With no model given, DaTributacao supplies the whole filter.
        ExcluirModelo(nullptr, perfilImposto::DaTributacao(IdPerfil, IdTributacao));
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoTributacaoUF, e);
    }
}
