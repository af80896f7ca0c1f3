#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/situacoes/csosn_cfop.h"

#include <memory>

class TCustomConnection;

// Reads the links between CSOSN and CFOP on the connection given (not
// owned). Database errors reach the caller unchanged.
class TCsosn_cfopDAO : public db::TDaoModelo<TCsosn_cfop> {
public:
    explicit TCsosn_cfopDAO(TCustomConnection* Conexao);

    // The link of that CSOSN and CFOP, or nullptr when they are not linked.
    std::unique_ptr<TCsosn_cfop> Retornar(const QString& CSOSN, const QString& CFOP);
    // The links that meet the condition (every link for an empty one, which
    // is how a run reads them all at once); nullptr when none does.
    std::unique_ptr<TColCsosn_cfop> RetornarLista(const TCondicaoSQL& Condicao = {});

    // --- the several-orders billing ----------------------------------------
    // Whether the CSOSN is linked to the CFOP.
    bool ExisteLigacao(const QString& CSOSN, const QString& CFOP);
};
