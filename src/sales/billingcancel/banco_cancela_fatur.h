#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TPagamentoDigital;

// The bank movements of the billing and its digital payments. The refunds
// the providers are asked for are kept until the run has done every local
// step, then asked by PDevolvePagamentosDigitais.
class TBancoCancelaFatur {
public:
    explicit TBancoCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TBancoCancelaFatur();
    TBancoCancelaFatur(const TBancoCancelaFatur&) = delete;
    TBancoCancelaFatur& operator=(const TBancoCancelaFatur&) = delete;

    void PEstornaMovimentoBancario();
    void PRegeraBancoPagamentoDigital();
    bool FCancelaPagamentoDigital(const QString& CodEmpresa, int IdPagamentoDigital);
    // Asks the providers for the refunds the steps kept; a refusal raises.
    void PDevolvePagamentosDigitais();

private:
    // One cancellation or refund to ask a provider for.
    struct TDevolucao {
        enum class TProvedor { NorvaBank, Gateway, Pix };
        TProvedor Provedor = TProvedor::Gateway;
        QString CodEmpresa;  // whose gateway credentials are used
        int IdPagamento = 0;  // the provider's payment number
        std::shared_ptr<TPagamentoDigital> Pagamento;  // the PIX payment refunded
    };
    void pedirDevolucao(const TDevolucao& Devolucao);

    TContextoCancelaFatur& c_;
    QList<TDevolucao> devolucoes_;
};
