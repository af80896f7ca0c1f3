#pragma once

#include "sales/exchanges/permissaousuariotroca.h"

#include "core/db/dao_tabela.h"

#include <memory>

class TSQLConnection;

// PERMISSAOUSUARIOTROCA on the connection given (not owned), in whatever
// transaction the caller holds there; it starts none.
class TPermissaousuariotrocaDAO : public db::TDaoModelo<TPermissaousuariotroca> {
public:
    explicit TPermissaousuariotrocaDAO(TSQLConnection* Conexao);

    // The permissions of the active users of the branch (CADUSUA.ATIVO 'S',
    // CODEMPRESA null, empty or the branch), by user name; nullptr when
    // none qualifies.
    std::unique_ptr<TColPermissaousuariotroca> RetornaPermissoes(const QString& CodEmpresa);
    // Always a record: the user's row, or one with that name and every
    // permission 0.
    std::unique_ptr<TPermissaousuariotroca> RetornaPermissaoUsuario(const QString& Usuario);
    // Replaces the user's row, or adds one (numbered by the database).
    // Raises "Ocorreu um erro ao tentar inserir os dados da
    // TPermissaousuariotrocaDAO.\rMotivo: " and the cause.
    bool Grava(const TPermissaousuariotroca& Permissao);
    // Grava for each record in order; false at the first false.
    bool GravaLista(const TColPermissaousuariotroca& Lista);
    // Moves the older user lists of PARAMTROCAS into permission rows, once.
    // Raises "Não foi possível atualizar as permissões da Troca!\rMotivo: "
    // and the cause.
    void AtualizaPermissoesAntigas();
};
