#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TColDadosTrocaControleEntrega;
class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The print choice a save offers after its receipt question: the same
// window as TTelaImpressaoTroca with the receipt's button captioned as
// given; 1 receipt, 2 listing, 3 half-sheet listing, 0 when left.
struct TTelaImpressaoTrocaGravacao : FuncaoRegistrada<int(const QString& Comprovante)> {};

// "&OK": the save of an include, an alteration or a deletion, in one transaction, and what follows it.
class TGravacaoLancamentoTrocas {
public:
    explicit TGravacaoLancamentoTrocas(TMotorLancamentoTrocas& Motor);
    ~TGravacaoLancamentoTrocas();

    // --- called by the other topics
    void btnOkClick();
    // The exchange record built from the form.
    void PMontaTroca();

    // Whether the exchange gives a credit and abates receivables, asked
    // where the settings say so (FGeraCredito, FGeraAbatimento); false when
    // the user stopped the save.
    bool FDecideCreditoAbatimento();
    // The checks after the decisions, up to the seller asked: false stops
    // the save (with its message where there is one).
    bool FValidaGravacao();
    // Builds, settles the deliveries, writes in one transaction, reports
    // and prints; true when the write succeeded.
    bool FGravaTroca(const QString& Modo);

    // Whether the closings of that order use more than one payment form.
    bool FPedidoVariasFormasPagamento(const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido);
    void PSugereClienteCredito();
    bool FAutorizaSemDoctoOrigem();
    bool FExisteItemSemDoctoOrigem();
    bool FItensEmProcessoEntrega();
    void PInformaVendedor();
    void PGravaLogSistema();
    bool FValidaRedistribuicao();
    void PMarcaItensRedistribuidos(const TColDadosTrocaControleEntrega& Dados);

private:
    // The manager's release of a credit: false when refused.
    bool liberaCreditoGerente();
    QString clienteCredito() const;
    bool controleEntregaLigado(bool ExigeAbatimento) const;
    void mensagemSucesso(const QString& Modo, bool Credito, double Valor);
    void imprimeComprovante();

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
