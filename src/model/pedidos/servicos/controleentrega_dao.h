#pragma once

class TSQLConnection;
class QString;

// What invoicing asks of the delivery-control rows of orders
// (CONTROLEENTREGA).
class TControleentregaDao {
public:
    explicit TControleentregaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the table holds no row at all; failures reach the caller.
    bool TabelaVazia();
    // Whether the order has delivery-control rows; false, asking nothing,
    // when a key part is blank. A failure raises "Houve um erro ao verificar
    // se existe algum registro do pedido na tabela CONTROLEENTREGA." with
    // the cause and its class.
    bool ExistePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

private:
    TSQLConnection* conexao_;
};
