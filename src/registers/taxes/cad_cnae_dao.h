#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "registers/taxes/cad_cnae.h"

#include <memory>

class TCustomConnection;

// Reads and writes the CNAE codes, table CNAE, on the connection given (not
// owned), one statement per call. Reads let database errors through
// unchanged; a failed write is raised as "Ocorreu um erro ao tentar ... os
// dados da TCadCNAEDAO." with the database's reason. A missing row is
// nullptr.
class TCadCNAEDAO : public db::TDaoModelo<TCadCNAE> {
public:
    explicit TCadCNAEDAO(TCustomConnection* Conexao);

    // The code alone of the row with that code.
    std::unique_ptr<TCadCNAE> Localizar(const QString& Codigo);
    // Code and description of the row with that code.
    std::unique_ptr<TCadCNAE> Retornar(const QString& Codigo);
    // The rows matching Where (all when it is empty) in the order Ordem
    // gives (the database's own when empty); nullptr when no row matches.
    std::unique_ptr<TColCadCNAE> RetornarLista(const TCondicaoSQL& Where, const QString& Ordem = {});
    // The row of that code when an order item, an order, an issued invoice
    // or a branch carries the code; nullptr when nothing uses it.
    std::unique_ptr<TCadCNAE> RetornarEmUso(const QString& Codigo);

    bool Inserir(const TCadCNAE& Cnae);
    bool Atualizar(const TCadCNAE& Cnae);
    bool Excluir(const QString& Codigo);

    // The conditions the register searches with.
    static TCondicaoSQL CodigoContem(const QString& Texto);
    static TCondicaoSQL CodigosMenores(const QString& Codigo);
    static TCondicaoSQL CodigosMaiores(const QString& Codigo);

private:
    std::unique_ptr<TCadCNAE> umaLinha(const QString& Texto, const TCondicaoSQL& Valores, bool ComDescricao);
};
