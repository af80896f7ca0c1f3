#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfilimposto_filial.h"

#include <memory>

class TCustomConnection;

// The branch rows of the tax profiles, PERFILIMPOSTO_FILIAL, on the
// connection given (not owned), inside whatever transaction it has: it never
// starts, commits or rolls one back. Writes raise "Ocorreu um erro ao tentar
// inserir (apagar) os dados da TPerfilimposto_filialDAO.\rMotivo: " and the
// reason; reads pass database errors on unchanged.
class TPerfilimposto_filialDAO : public db::TDaoModelo<TPerfilimposto_filial> {
public:
    explicit TPerfilimposto_filialDAO(TCustomConnection* Conexao);

    // The rows that match; nullptr when none does.
    std::unique_ptr<TColPerfilimposto_filial> Listar(const TCondicaoSQL& Onde = {});
    // A row with key 0 gets the next key from the database.
    bool Inserir(const TPerfilimposto_filial& Filial);
    bool InserirLista(const TColPerfilimposto_filial& Filiais);
    // Every branch row of the profile.
    bool Excluir(int IdPerfil);
};
