#pragma once

#include "model/estoque/movimento/cancela_fatur.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"

#include <memory>

class TSQLConnection;

// Undoes the billing of one order or one invoice: tells whether it may
// still be undone (PPreparaCancelamento) and then, in one run
// (FCancelaFaturamento), reverts what the billing produced. One instance
// serves one cancellation and is then freed.
//
// The steps live in their own classes (receivables, cash, bank, credits,
// stock, lots, invoice rows, NF-e, NFS-e, numbers ...), which share the
// context. With AbreBancoNF and a [DATABASENF] section in caminho.ini the
// invoice rows live in a database of their own, opened privately.
class TCancelaFatur : public ICancelaFatur {
public:
    TCancelaFatur(TSQLConnection* Conexao, bool AbreBancoNF);
    ~TCancelaFatur() override;
    TCancelaFatur(const TCancelaFatur&) = delete;
    TCancelaFatur& operator=(const TCancelaFatur&) = delete;

    void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                         const QString& CodProd, const QString& Documento, const QString& CodigoAgente) override;
    bool FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& NumNF, const QString& Serie, const QString& Motivo,
                             const TOpcoesCancelaFaturamento& Opcoes) override;
    bool PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& NumNf, const QString& Serie) override;
    QList<TDadosNF> GetNFGeradas() const override { return c_.NFGeradas; }
    QList<TDadosReceber> GetReceberGerado() const override { return c_.ReceberGerado; }
    QList<TDadosCaixa> GetCaixaGerado() const override { return c_.CaixaGerado; }
    QList<TDadosCheque> GetChequesGerados() const override { return c_.ChequesGerados; }
    TDadosCreditos GetCreditoGerado() const override { return c_.CreditoGerado; }
    QList<TDadosCreditos> GetCreditoAproveitado() const override { return c_.CreditoAproveitado; }
    QList<TDadosPedidoNF> GetPedidosNF() const override { return c_.PedidosNF; }
    bool GetGerouEstoque() const override { return c_.TemMovEstoque; }
    bool GetPossuiFinanciamento() const override { return c_.TemFinanciamento; }
    bool GetCaixaFechado() const override { return c_.CaixaEncerrado; }
    double GetTotalPedido() const override { return c_.TotalPedido; }
    QString PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                  const QString& CodPedido) override;

    // The steps and the state they share (tests reach single steps here).
    TContextoCancelaFatur& Contexto() { return c_; }

    // Registers the maker of the cancellation for its callers (the
    // cancellation screen, the issuing forms, the pending NF-e list, the
    // derived-product write-off) and the issuer's revert.
    static void RegistrarNasRotinas();

private:
    // Opens the invoice database of caminho.ini [DATABASENF] when it has a
    // path; false when it has none.
    bool PConectaBancoNF();
    // Ends an invoice replaced in contingency by voiding its number at the
    // authority. False when the voiding was refused for good (listed for the
    // user; the caller undoes the run); Falhou when it was refused in a way
    // that lets the run be kept (the run then answers false).
    bool PInutilizaContingencia(bool& Falhou);

    TContextoCancelaFatur c_;
    std::unique_ptr<TSQLConnection> conexaoNFPropria_;
};
