#pragma once

#include "core/db/generic_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"

#include <memory>

class TSQLQuery;

// The digital payments (PAGAMENTODIGITAL) through the generic DAO, on the
// caller's connection (not owned) and in its transaction.
class TPagamentoDigitalDAO : public TGenericDAO {
public:
    explicit TPagamentoDigitalDAO(TSQLConnection* Conexao);

    // Inserts the payment with its sixteen columns and writes the id the
    // database gave it into Id; true when the id came back. A failure is
    // raised as "Ocorreu um erro ao tentar inserir os dados da
    // TPagamentoDigitalDAO.\rMotivo: " + the cause.
    bool InserirPagamentoDigital(TPagamentoDigital& PagamentoDigital);
    // The same, replacing the row of the payment's Id (inserting it when
    // there is none); a failure says "atualizar".
    bool GravarPagamentoDigital(TPagamentoDigital& PagamentoDigital);
    // Binds the payment's columns into the statement's parameters of the
    // same names; nothing for no payment.
    void PreencherParametrosPagamento(TSQLQuery& Query, const TPagamentoDigital* PagamentoDigital);
    // The first payment that matches, or nullptr.
    std::unique_ptr<TPagamentoDigital> RetornarPagamentoDigital(const TCondicaoSQL& Where);
    // The payments that match, in the order read, or nullptr. A failure is
    // raised as "Houve um erro ao buscar a lista de pagamentos digitais.\r" +
    // the cause.
    std::unique_ptr<TColPagamentoDigital> RetornarPagamentos(const TCondicaoSQL& Where);
    // Deletes (Excluir) or cancels (status 4) every digital payment of the
    // order; false, running nothing, when a key is blank; else whether a row
    // was affected. A failure is raised as "Houve um problema ao cancelar o
    // pagamento digital do pedido.\r" + the cause + "\r" + its class name.
    bool CancelarPagamentosPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                  bool Excluir);

    // The payment of that id, or nullptr.
    std::unique_ptr<TPagamentoDigital> RetornarPorId(int Id);
    // The first payment of the order, or nullptr.
    std::unique_ptr<TPagamentoDigital> RetornarDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido);
    // The first payment of that PIX end-to-end id, or nullptr.
    std::unique_ptr<TPagamentoDigital> RetornarPorEndToEnd(const QString& EndToEndID);
    // Sets the status of the payment of that id. Failures pass unchanged.
    void AlterarStatus(int Id, int Status);
    // Files the payment of that id under another order (branch, type and
    // code). Failures pass unchanged.
    void TransferirParaPedido(int Id, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    bool gravar(const QString& Texto, const char* Acao, TPagamentoDigital& PagamentoDigital);
};
