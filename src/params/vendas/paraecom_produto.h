#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "params/dao_parametros.h"

#include <QString>
#include <memory>

class TSQLConnection;

// One store field of the product (a PARAECOM_PRODUTO row): its name and
// whether the field is mandatory, sent and updated (0 = no).
class TParaecom_produto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Campo, {})
    MOVANTA_COLUNA(int, Obrigatorio, 0)
    MOVANTA_COLUNA(int, Enviar, 0)
    MOVANTA_COLUNA(int, Atualizar, 0)
};

// The store fields in the order read; the list owns them.
class TColParaecom_produto : public TListaDe<TParaecom_produto> {
    Q_GADGET
public:
    TColParaecom_produto() : TListaDe<TParaecom_produto>(true) {}
};

// PARAECOM_PRODUTO on the connection given (not owned), in whatever
// transaction the caller holds there.
class TParaecom_produtoDAO : public TDaoParametros<TParaecom_produto> {
public:
    explicit TParaecom_produtoDAO(TSQLConnection* Conexao);

    // The rows of the condition (SQL text with bound values; empty: every
    // row) as a new list of the caller's; nullptr when there is none. A
    // failure raises "Não foi possível retornar os registros da tabela
    // PARAECOM_PRODUTO. " and the cause.
    std::unique_ptr<TColParaecom_produto> Listar(const TCondicaoSQL& Onde = {});
};
