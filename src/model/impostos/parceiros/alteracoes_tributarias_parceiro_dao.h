#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro.h"

#include <memory>

class TCustomConnection;

// The partner's tax-change notes, ALTERACOESTRIBPARCEIRO, on the connection
// given (not owned). A database error reaches the caller with the generic
// DAO's wording for the table.
class TAlteracoesTributariasParceiroDAO : public db::TDaoModelo<TAlteracoesTributariasParceiro> {
public:
    explicit TAlteracoesTributariasParceiroDAO(TCustomConnection* Conexao);

    void Inserir(TAlteracoesTributariasParceiro& Alteracao);
    // The first note that meets the condition ("CODPROD = :CODPROD AND
    // TIPO = 'P'"), or nullptr: the client writes a note only when none
    // exists.
    std::unique_ptr<TAlteracoesTributariasParceiro> Retornar(const TCondicaoSQL& Onde);
    // Deletes the notes of that kind whose CODPROD (PorCodigo) or REFERENCIA
    // equals the key; the rows deleted.
    int Excluir(const QString& Chave, const QString& Tipo, bool PorCodigo);
};
