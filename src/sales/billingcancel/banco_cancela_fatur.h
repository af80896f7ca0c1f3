#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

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
    TContextoCancelaFatur& c_;
};
