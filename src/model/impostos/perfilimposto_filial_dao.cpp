/*
 * Reads, inserts and deletes the branch rows through the generic table DAO. Each write catches the
 * failure of its statement and raises it again with the verb and the DAO name, so callers meet an
 * exception rather than a false.
 */
#include "model/impostos/perfilimposto_filial_dao.h"

#include "model/impostos/perfilimposto_condicoes.h"
#include "params/dao_parametros.h"

namespace {
const QString kDaoFilial = QStringLiteral("TPerfilimposto_filialDAO");
}

TPerfilimposto_filialDAO::TPerfilimposto_filialDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERFILIMPOSTO_FILIAL"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColPerfilimposto_filial> TPerfilimposto_filialDAO::Listar(const TCondicaoSQL& Onde)
{
    auto lista = std::make_unique<TColPerfilimposto_filial>();
    if (Acrescentar(*lista, Onde, QStringLiteral("ID")) == 0)
        return nullptr;
    return lista;
}

bool TPerfilimposto_filialDAO::Inserir(const TPerfilimposto_filial& Filial)
{
    try {
        // Filial is const and the insert takes a modifiable row, so a copy is inserted; a key
        // assigned by the database does not reach the caller.
        TPerfilimposto_filial linha(Filial);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoFilial, e);
    }
}

bool TPerfilimposto_filialDAO::InserirLista(const TColPerfilimposto_filial& Filiais)
{
    // Rows inserted before a failure stay in the caller's transaction, which decides their fate.
    for (const TPerfilimposto_filial* linha : Filiais.Itens()) {
        if (!Inserir(*linha))
            return false;
    }
    return true;
}

bool TPerfilimposto_filialDAO::Excluir(int IdPerfil)
{
    try {
        ExcluirModelo(nullptr, perfilImposto::DoPerfil(IdPerfil));
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoFilial, e);
    }
}
