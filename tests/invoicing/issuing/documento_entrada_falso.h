/*
 * Stands in for the entry form behind IDocumentoEntrada, so that the issuing code can run against
 * plain fields. A test fills the fields first; the getters hand them back, and the setters write
 * into the same fields, so a later read by the code under test sees its own earlier writes.
 * Pointers and references handed out lead into objects this class holds, and they come back null
 * while an optional or smart pointer is empty. Calls that would compute or ask something are
 * counted or recorded, then answered from a field or a test's function. The lot services instead
 * go to a lent entry form, or to the base class when there is none.
 */
#pragma once

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"

#include <functional>
#include <memory>
#include <optional>

// The entry form as the issuing form's tests see it: every value a public
// field, the writes recorded in them, the calls counted. The order value
// and the release answer are the tests' functions (0 and true when unset).
class DocumentoEntradaFalso : public IDocumentoEntrada {
public:
    TCamposEntrada Campos() const override { return campos; }
    void DefinirPrazo(const QString& CodPrazo, const QString& MostraPrazo) override
    {
        campos.CodPrazo = CodPrazo;
        campos.MostraPrazo = MostraPrazo;
    }
    // The type and code are overwritten on each call, while the document changes only if one is
    // passed. std::nullopt keeps the earlier document; an empty string that is passed replaces it.
    void DefinirPedidoDevolvido(const QString& TipoPedidoDevol, const QString& CodPedidoDevol,
                                const std::optional<QString>& Documento) override
    {
        campos.TipoPedidoDevol = TipoPedidoDevol;
        campos.CodPedidoDevol = CodPedidoDevol;
        if (Documento)
            codDocumentoDevolvido = *Documento;
    }
    QString CodDocumentoDevolvido() const override { return codDocumentoDevolvido; }
    bool TipoPedidoDevolVisivel() const override { return tipoPedidoDevolVisivel; }
    // The returned orders that exist, as "type+code".
    bool FLocalizaPedidoCDevol(const QString&, const QString& TipoPedido, const QString& CodPedido,
                               const QString&) override
    {
        // Type and code are joined without a separator, so the list needs the same form: type "51"
        // and code "00000001" match "5100000001". The first and last arguments play no part in the
        // answer.
        return pedidosDevolvidos.contains(TipoPedido + CodPedido);
    }
    QString codDocumentoDevolvido;
    bool tipoPedidoDevolVisivel = true;
    QStringList pedidosDevolvidos;
    // The discount is kept in two places, the form fields and the order header. Both are written
    // together so that code reading either one sees the same figures; without an order only the
    // fields change.
    void DefinirDesconto(double DescontoPerc, double DescontoVlr) override
    {
        campos.DescontoPerc = DescontoPerc;
        campos.DescontoVlr = DescontoVlr;
        if (pedidoC) {
            pedidoC->SetDescontoperc(DescontoPerc);
            pedidoC->SetDescontovlr(DescontoVlr);
        }
    }
    // The pointer leads into the optional itself, so changes made through it stay in pedidoC. It
    // must not be kept past a reset of that optional.
    TPedidoc* PedidoC() override { return pedidoC ? &*pedidoC : nullptr; }
    // Hands out the list itself and not a copy: items the caller adds or alters are what the test
    // finds in pedidoI afterwards.
    QList<TPedidoi>& PedidoI() override { return pedidoI; }
    const TCdoperc* CdOperc() const override { return cdOperc ? &*cdOperc : nullptr; }
    const TCliente* Cliente() const override { return cliente.get(); }
    QString Modo() const override { return modo; }
    QString TpOperacao() const override { return tpOperacao; }
    bool SolicitaInssRetido() const override { return solicitaInssRetido; }
    double ValorDescontoAtacado() const override { return valorDescontoAtacado; }
    int NumeroTroca() const override { return numeroTroca; }
    bool ImportadoDeOrcamento() const override { return importadoDeOrcamento; }
    QString ChaveCupomImportacao() const override { return chaveCupomImportacao; }
    void DefinirChaveCupomImportacao(const QString& Chave) override { chaveCupomImportacao = Chave; }
    // The quotes the entry form knows, as branch + "|" + code.
    bool FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const override
    {
        // The separator is part of the entry: branch "01" with quote "000077" is found only as
        // "01|000077".
        return orcamentosImportados.contains(CodEmpresa + QLatin1Char('|') + CodOrc);
    }
    QStringList orcamentosImportados;
    bool BoletoConfigurado() const override { return boletoConfigurado; }
    bool ModoProposta() const override { return modoProposta; }
    bool boletoConfigurado = true;
    QString CodPrazoMemorizado() const override { return codPrazoMemorizado; }
    void LimparPrazoMemorizado() override { codPrazoMemorizado.clear(); }
    QString TextoTributosAproximados() const override { return textoTributosAproximados; }
    double ValorFreteAnulado() const override { return valorFreteAnulado; }
    QString NumeroNotaEntradaDevolvida() const override { return numeroNotaEntradaDevolvida; }
    // reservaSeries starts true, so finding it false shows that the call was made.
    void LimparReservaSeries() override { reservaSeries = false; }
    TVendaNF* VendaNF() override { return venda.get(); }
    TDigitacaoEmissaoNfBO* GetDigitacaoEmissaoNfBO() override { return documento.get(); }
    // Only the two discounts are looked at. They are recorded before valorPedido runs, so a
    // valuation whose function throws is still counted, and the count and the list of pairs grow
    // together.
    double PII_CalculaValorPedidoQ(const QString&, const QString&, const QString&, bool, double DescontoPerc,
                                   double DescontoVlr, double, double, double, double, const QString&, int,
                                   bool) override
    {
        ++calculosValor;
        descontosValor << qMakePair(DescontoPerc, DescontoVlr);
        return valorPedido ? valorPedido() : 0;
    }
    // The data set is neither read nor changed; the answer is liberaQuantidades, whatever the
    // quantities are.
    bool FAutorizQteProds(TClientDataSet&) override
    {
        ++pedidosLiberacao;
        return liberaQuantidades;
    }
    bool FOperacaoImportacao() const override { return operacaoImportacao; }
    bool FVerificaUtilizacaoDAV() const override { return utilizacaoDAV; }
    bool FBaixaEstoqueNFAuto() override { return baixaEstoqueNFAuto; }
    // The lot services of the real entry form a test lends (none: they
    // are not there).
    IDocumentoEntrada* lotes = nullptr;
    // Without a lent form the call goes to the base class by its qualified name, which bypasses
    // virtual dispatch; an unqualified call would come back here without end. The same pattern
    // serves the other two lot methods.
    void PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                            const QString& CodProd, const QString& CodCliente, const QDateTime& Data,
                            const QString& SaidaConsignacao, int IdItem) override
    {
        if (!lotes)
            return IDocumentoEntrada::PGravaLoteMovBaixa(CodEmpresa, TipoMov, Documento, CodProd, CodCliente, Data,
                                                         SaidaConsignacao, IdItem);
        lotes->PGravaLoteMovBaixa(CodEmpresa, TipoMov, Documento, CodProd, CodCliente, Data, SaidaConsignacao,
                                  IdItem);
    }
    void PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                           const QString& CodFornec, const QString& DataEntrada, double Preco, int IdItem) override
    {
        if (!lotes)
            return IDocumentoEntrada::PGravaLoteEntrada(CodEmpresa, Documento, CodProd, CodFornec, DataEntrada, Preco,
                                                        IdItem);
        lotes->PGravaLoteEntrada(CodEmpresa, Documento, CodProd, CodFornec, DataEntrada, Preco, IdItem);
    }
    bool FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& DocPreVenda) override
    {
        if (!lotes)
            return IDocumentoEntrada::FVerificaLotesPedido(CodEmpresa, TipoPedido, CodPedido, DocPreVenda);
        // Unlike the two writing methods, this one has an answer to carry back, and the lent
        // form's result is passed on unchanged.
        return lotes->FVerificaLotesPedido(CodEmpresa, TipoPedido, CodPedido, DocPreVenda);
    }
    bool FImportadoDePreVenda() const override { return importadoDePreVenda; }
    bool importadoDePreVenda = false;
    void DefinirAvisoImpressaoFatura() override { avisoImpressao = true; }
    bool avisoImpressao = false;
    void Mostrar() override { ++mostrado; }
    bool EmItens() const override { return emItens; }
    // Each call flips between items and header and reports success, so two calls end where they
    // began; mudancasDeOpcao tells that case from no call at all.
    bool FMudaDeOpcao() override
    {
        ++mudancasDeOpcao;
        emItens = !emItens;
        return true;
    }
    bool emItens = false;
    int mudancasDeOpcao = 0;

    // --- set-up of the issuing form ---
    void DefinirTextoTributosAproximados(const QString& Texto) override { textoTributosAproximados = Texto; }
    // Codes are appended in call order, repeats included, so a test can check both how often and
    // for which orders the header was shown again.
    void RetornaAoCabecalho(const QString& CodPedido) override { cabecalhosMostrados << CodPedido; }
    QStringList cabecalhosMostrados;

    TCamposEntrada campos;
    std::optional<TPedidoc> pedidoC;
    QList<TPedidoi> pedidoI;
    std::optional<TCdoperc> cdOperc;
    // Owned here; Cliente() lends a read-only pointer. Tests change the customer through this
    // field.
    std::unique_ptr<TCliente> cliente;
    QString modo;
    QString tpOperacao = QStringLiteral("2");
    bool solicitaInssRetido = false;
    double valorDescontoAtacado = 0;
    int numeroTroca = 0;
    bool importadoDeOrcamento = false;
    bool modoProposta = false;
    QString chaveCupomImportacao;
    QString codPrazoMemorizado;
    QString textoTributosAproximados;
    double valorFreteAnulado = 0;
    QString numeroNotaEntradaDevolvida;
    bool reservaSeries = true;
    std::shared_ptr<TVendaNF> venda;
    std::unique_ptr<TDigitacaoEmissaoNfBO> documento;
    // Called afresh for each valuation, so a test can make the value depend on what has happened
    // so far, such as the discounts just recorded.
    std::function<double()> valorPedido;
    bool liberaQuantidades = true;
    bool operacaoImportacao = false;
    bool utilizacaoDAV = false;
    bool baixaEstoqueNFAuto = false;
    int calculosValor = 0;
    // The discounts (percentage, value) of each valuation asked.
    QList<QPair<double, double>> descontosValor;
    int pedidosLiberacao = 0;
    int mostrado = 0;
};
