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

public:
    // The billing cancellation: deletes the order's delivery-control rows.
    void ExcluiPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
};

// The headers of the delivery controls (CONTROLEENTREGACABEC).
class TControleentregacabecDao {
public:
    explicit TControleentregacabecDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Deletes the control's header.
    void Exclui(const QString& Codempresa, const QString& Codcontentrega);

private:
    TSQLConnection* conexao_;
};

// The routes of the delivery controls (CONTROLEENTREGAROTA).
class TControleentregarotaDao {
public:
    explicit TControleentregarotaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Deletes the control's row of that route.
    void Exclui(const QString& Codempresa, const QString& Codcontentrega, const QString& Codrota);

private:
    TSQLConnection* conexao_;
};
