#pragma once

#include "core/db/dao_tabela.h"
#include "invoicing/entrydialogs/kits_receituario_pedido.h"

#include <memory>

class TCustomConnection;

// The writes join the caller's transaction and answer true; a database
// failure is raised as "Ocorreu um erro ao tentar inserir os dados da " +
// the DAO's name + "." + carriage return + "Motivo: " + the cause. Reads
// pass failures unchanged.
class TBaixanfDao : public db::TDaoModelo<TBaixanf> {
public:
    explicit TBaixanfDao(TCustomConnection* Conexao);
    bool Inserir(const TBaixanf& Baixanf);
};

class TPedidoikitDao : public db::TDaoModelo<TPedidoikit> {
public:
    explicit TPedidoikitDao(TCustomConnection* Conexao);
    // The rows of the condition (empty: every row) in the order read;
    // nullptr when none matches.
    std::unique_ptr<TColPedidoikit> RetornarLista(const TCondicaoSQL& Condicao = {});
};

class TPedidoireceituarioDao : public db::TDaoModelo<TPedidoireceituario> {
public:
    explicit TPedidoireceituarioDao(TCustomConnection* Conexao);
    // The first row of that item; nullptr when none.
    std::unique_ptr<TPedidoireceituario> RetornaReceituario(const QString& Codempresa, const QString& Tipopedido,
                                                            const QString& Codgrade, const QString& Codprod,
                                                            const QString& Codpedido);
    bool Inserir(const TPedidoireceituario& Receituario);
};
