/*
 * Lets billing code work on the entry form's document through IDocumentoEntrada without depending
 * on the engine's class, which is only forward-declared here. Its single piece of state is a
 * reference to the engine, so the object keeps no copy of the document that could fall out of
 * step. Calls cover the header, the items, discounts, lots and the set-up of the issuing form.
 * Each one overrides a member of the interface, so a signature changed on one side alone stops the
 * build.
 */
#pragma once

#include "invoicing/entryform/engine/documento_entrada.h"

class TMotorDigEmNf;

// The entry form's document as the billing screens see it, read from and
// written to the form's engine.
class TDocumentoEntradaDigEmNf : public IDocumentoEntrada {
public:
    // Binds to an existing engine and does not own it: the engine must outlive this object. A
    // reference cannot be null or rebound, so the methods need no null test and the object cannot
    // be assigned to.
    explicit TDocumentoEntradaDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    TCamposEntrada Campos() const override;
    void DefinirPrazo(const QString& CodPrazo, const QString& MostraPrazo) override;
    // An absent CodDocumentoDevolvido can be told apart from an empty one here, a difference the
    // plain QString getter below cannot give back.
    void DefinirPedidoDevolvido(const QString& TipoPedidoDevol, const QString& CodPedidoDevol,
                                const std::optional<QString>& CodDocumentoDevolvido) override;
    QString CodDocumentoDevolvido() const override;
    bool TipoPedidoDevolVisivel() const override;
    bool FLocalizaPedidoCDevol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodCliente) override;
    void DefinirDesconto(double DescontoPerc, double DescontoVlr) override;

    TPedidoc* PedidoC() override;
    // Hands out a modifiable reference, not a copy: a caller that adds or removes items may
    // invalidate references and iterators it already holds into the list.
    QList<TPedidoi>& PedidoI() override;
    const TCdoperc* CdOperc() const override;
    const TCliente* Cliente() const override;

    QString Modo() const override;
    QString TpOperacao() const override;
    bool SolicitaInssRetido() const override;
    double ValorDescontoAtacado() const override;
    int NumeroTroca() const override;
    bool ImportadoDeOrcamento() const override;
    bool ModoProposta() const override;
    QString ChaveCupomImportacao() const override;
    void DefinirChaveCupomImportacao(const QString& Chave) override;
    bool FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const override;
    bool BoletoConfigurado() const override;
    QString CodPrazoMemorizado() const override;
    void LimparPrazoMemorizado() override;
    QString TextoTributosAproximados() const override;
    double ValorFreteAnulado() const override;
    QString NumeroNotaEntradaDevolvida() const override;
    void LimparReservaSeries() override;

    TVendaNF* VendaNF() override;
    TDigitacaoEmissaoNfBO* GetDigitacaoEmissaoNfBO() override;
    // Six doubles stand in a row from DescontoPerc to Seguro, so swapped amounts still compile;
    // check the order at each call.
    double PII_CalculaValorPedidoQ(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   bool AplicaDescontoCab, double DescontoPerc, double DescontoVlr, double Frete,
                                   double DescontoAdicional, double OutrasDespesas, double Seguro,
                                   const QString& TipoFrete, int CasasDecimais, bool SomaIPI) override;
    bool FAutorizQteProds(TClientDataSet& Lista) override;
    bool FOperacaoImportacao() const override;
    bool FVerificaUtilizacaoDAV() const override;
    bool FImportadoDePreVenda() const override;
    bool FBaixaEstoqueNFAuto() override;
    void PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                            const QString& CodProd, const QString& CodCliente, const QDateTime& Data,
                            const QString& SaidaConsignacao, int IdItem) override;
    void PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                           const QString& CodFornec, const QString& DataEntrada, double Preco, int IdItem) override;
    bool FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoMov, const QString& CodPedido,
                              const QString& DocPreVenda) override;
    void Mostrar() override;
    bool EmItens() const override;
    bool FMudaDeOpcao() override;

    // --- set-up of the issuing form ---
    void DefinirTextoTributosAproximados(const QString& Texto) override;
    void RetornaAoCabecalho(const QString& CodPedido) override;
    void DefinirAvisoImpressaoFatura() override;

private:
    // Constness stops at the reference: a const method of this class can still call modifying
    // members of the engine.
    TMotorDigEmNf& m_;
};
