#pragma once

#include "model/pagamentos/fechamento/cheque.h"
#include "model/pagamentos/fechamento/ticket.h"

#include <memory>

class TColCartaoPos;
class TColCartaoTef;
class TColDavpv_credito;
class TColPagamentoDigital;
class TDav_encerramento;
class TDavpv_deposito;
class TDavpv_financiamento;
class TPagamentoDigital;
class TPagamentoEmCartaoTef;
class TPagamentoEmConvenio;
class TReceber;
class TSQLConnection;

// Every payment of a sale while it is edited, and their grand total: the
// cash amount, the cheques, the receivable line, the vouchers, the
// covenant-card and TEF card payments, the financing, the bank deposit,
// the closing amounts (change and credit generated), the customer credits
// used and the digital-wallet payments. The sale business object fills it
// from the DAV payment rows and turns it back into rows. It owns its
// members, all created empty with it, and keeps (does not own) the
// connection it was made with. The one-row members and the digital
// payments may be replaced by objects read from the database; the object
// replaced is freed.
class TColPagamentos {
public:
    explicit TColPagamentos(TSQLConnection* Conexao = nullptr);
    ~TColPagamentos();
    TColPagamentos(const TColPagamentos&) = delete;
    TColPagamentos& operator=(const TColPagamentos&) = delete;

    double GetDinheiro() const { return dinheiro_; }
    void SetDinheiro(double Valor) { dinheiro_ = Valor; }
    TColCheques& GetCheques() { return cheques_; }
    const TColCheques& GetCheques() const { return cheques_; }
    TTicket& Ticket() { return ticket_; }
    const TTicket& Ticket() const { return ticket_; }
    TReceber& Receber() const { return *receber_; }
    TColCartaoPos& CartoesPos() const { return *cartoesPos_; }
    TColCartaoTef& CartoesTef() const { return *cartoesTef_; }
    TDavpv_financiamento& Financiamento() const { return *financiamento_; }
    void SetFinanciamento(std::unique_ptr<TDavpv_financiamento> Valor);
    TDavpv_deposito& Deposito() const { return *deposito_; }
    void SetDeposito(std::unique_ptr<TDavpv_deposito> Valor);
    TDav_encerramento& Encerramento() const { return *encerramento_; }
    void SetEncerramento(std::unique_ptr<TDav_encerramento> Valor);
    TColDavpv_credito& CreditosUtilizados() const { return *creditosUtilizados_; }
    TColPagamentoDigital& PagamentosDigitais() const { return *pagamentosDigitais_; }
    void SetPagamentosDigitais(std::unique_ptr<TColPagamentoDigital> Valor);
    TSQLConnection* Conexao() const { return conexao_; }

    // The item at that 0-based position of the cheque, covenant, TEF card
    // and digital-payment lists; the list's index error outside it.
    TCheque* GetCheque(int Indice) const;
    TPagamentoEmConvenio* GetConvenio(int Indice) const;
    TPagamentoEmCartaoTef* GetCartaoTef(int Indice) const;
    TPagamentoDigital* GetPagamentoDigital(int Indice) const;

    // The amount of every payment informed, not rounded: cheques, cash, the
    // receivable line's installments, vouchers, covenant and TEF cards,
    // financing, deposit, the credits reserved and the digital payments
    // settled. A failure is raised as "Erro ao obter total de pagamentos
    // informados.\r" + the cause.
    double Total() const;

private:
    TSQLConnection* conexao_;
    double dinheiro_ = 0;
    TColCheques cheques_;
    TTicket ticket_;
    std::unique_ptr<TReceber> receber_;
    std::unique_ptr<TColCartaoPos> cartoesPos_;
    std::unique_ptr<TColCartaoTef> cartoesTef_;
    std::unique_ptr<TDavpv_financiamento> financiamento_;
    std::unique_ptr<TDavpv_deposito> deposito_;
    std::unique_ptr<TDav_encerramento> encerramento_;
    std::unique_ptr<TColDavpv_credito> creditosUtilizados_;
    std::unique_ptr<TColPagamentoDigital> pagamentosDigitais_;
};
