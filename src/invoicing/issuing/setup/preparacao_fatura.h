#pragma once

#include <QString>
#include <memory>

class TMotorFatura;
class TDigitacaoEmissaoNfBO;
class TColNFeCupom;

// Set-up of the issuing form, the controls by operation kind, the set-up
// texts and recipient data, the close, the keys and the retention button.
class TPreparacaoFatura {
public:
    explicit TPreparacaoFatura(TMotorFatura& Motor);
    ~TPreparacaoFatura();

    // --- set-up --------------------------------------------------------

    // Sets the form up from the entry form's order: the state of the
    // engine, every header control by operation kind, the values copied
    // from the order, the texts and the recipient. A step that raises ends
    // the set-up; the buttons are enabled again whatever happened and the
    // exception goes on to the entry form.
    void Create();
    // FUsaNFe, FUsaNFSe and FSolicitaInssRetido for the operation letter;
    // warns when the movement date is not today's for an electronic
    // document.
    void PDefineDocumentosEletronicos();
    // Keeps the entry form's document object (not owned).
    void PDefineDocumento(TDigitacaoEmissaoNfBO* Documento);
    // Each time the window is shown: the usage record, the cash-book
    // controls, the skip-printing flag cleared.
    void FormShow();
    // The cash-book controls are shown unless the running program is "KWH".
    void DesabilitaCamposSistemaKWHE();
    // The hidden tax-message grid with one empty row.
    void PLimpaGridMensagemTrib();
    // The ISS to withhold on a service-only order (0 as soon as a goods
    // item is met), its rate kept in FAliquotaISSRetido. Computed once:
    // with FRetencaoISSCalculada set it answers 0 without reading.
    double FRetencaoISSServicos();
    // With no carrier and a weight, the volume count may be typed.
    void PHabilitaVolumes();
    // Adds the apportioned charges of the returned entry items to
    // "OutrasDespesas".
    void PSomaEncargosDevolucaoCompra(const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido);

    // Each time the form becomes the active window: the order number and
    // date, and the fields the operation and the order leave open.
    void FormActivate();

    // --- header controls by operation kind -----------------------------

    void R1Embarque();
    void R2ConstrucaoCivil();
    void R3ContasReceber();
    void R4EmitirNF();
    void R5ProdutoServico();
    void R6ContaCaixa();
    void R7DescontoCabecalho();
    void R8DescontoAtacado();
    void R9OutrasDespesas();
    void R10Veiculo();
    void R11Livros();
    void R12CamposImpostos();
    void R13AjusteNFe();
    void R14DeducaoISS();
    void R15Pesos();
    void R16ImportacaoExportacao();
    void R17VolumesNotaOrigem();

    // Some item of the order is a service asking for ART or CEI.
    bool FExisteServicoArtCei(const QString& CodPedido, const QString& CodEmpresa, const QString& CodCliente);
    // The return's items name a fiscal origin document (or a return CFOP).
    bool FDevolucaoDocumentoFiscal();
    // The document holds goods and services.
    bool FPedidoProdutoServico();
    void PHabilitaAliquotaIcmsComplemento();
    // The public-purchase fields: enabled when an item is exempt by reason 8.
    void PHabilitaDadosCompraPublica();

    // --- set-up texts and recipient data -------------------------------

    // The ICMS summary by rate, added to "DadosAdic".
    void PMontaResumoICM();
    // The products with retained PIS/COFINS, added to "DadosAdic".
    void PMontaTextoProdsRetPisCofins();
    // Texto := "NUM. DO RECEITUÁRIO:" and the prescription numbers; empty
    // when the order has none.
    void FRetornaReceituarios(QString& Texto);
    // The recipient and delivery address of the document's complement.
    void PPreencheComplementoNF();
    // Hands the header discount to the entry form's document object and
    // puts the approximate-tax text it gives in place of the remembered one.
    void PAtualizaDescontoDocumento();

    // --- close, keys and the retention button --------------------------

    // The form's close request: refused (false) while a run, a close or the
    // bank-slip step is under way; otherwise the order's state goes back to
    // the entry form and the window closes. A failure is logged and leaves
    // the form open, its busy mark cleared so it can be closed again.
    bool FormClose();
    void BtCancelarClick();
    // What the screen does with a key the form saw first.
    enum class TAcaoTecla { Nenhuma, Proximo, Anterior, LimparMoeda };
    struct TEstadoTeclado {
        bool MemoFocado = false;        // "Observacao" or "DadosAdic" has the focus
        bool ListaAberta = false;       // the list of "MostraContaCxa" or "MostraMoeda" is dropped down
        bool MoedaAberta = false;       // the list of "MostraMoeda" is dropped down
        bool SelecaoFocada = false;     // "CBxBanco", "CbxCarteira" or "MostraEstado" has the focus
    };
    // The form's key-down: Enter moves on, Esc leaves the form while OK may
    // be pressed, the Up arrow moves back; nothing while a run or a close
    // is under way.
    TAcaoTecla FormKeyDown(int Tecla, const TEstadoTeclado& Estado);
    void FormKeyUp();
    // Entering the currency lookup with Enter and no currency drops its
    // list down (true); closing it without Enter or Esc moves on (true).
    bool MostraMoedaEnter();
    bool MostraMoedaCloseUp();
    // The "Retenção Imp." button for an invoice (true) or an order (false).
    void PConfiguraRetencaoImpostos(bool NotaFiscal);
    // "Emitir NF" switched: an invoice (checked) or only the order
    // (unchecked) changes the document code, the copies, the retentions,
    // the ST, the payment forms, the totals and the additional data.
    void CheckImprimirClick();
    // The operation issues a complement ("C" or "D"; at an NF-e branch
    // unless its NF-e adjustment is "1" or "2"), which is always an invoice.
    bool FNotaComplemento() const;

    // --- state of the form owned here ----------------------------------
    TColNFeCupom* FCuponsNFe() const { return cuponsNFe_.get(); }
    void DefinirCuponsNFe(std::unique_ptr<TColNFeCupom> Valor);
    bool FAjusteCreditoIcms() const { return ajusteCreditoIcms_; }
    const QString& FIdDavPv() const { return idDavPv_; }
    void DefinirIdDavPv(const QString& Valor) { idDavPv_ = Valor; }
    double FRetencaoISS() const { return retencaoISS_; }
    double FAliquotaISSRetido() const { return aliquotaISSRetido_; }
    void DefinirAliquotaISSRetido(double Valor) { aliquotaISSRetido_ = Valor; }
    bool FRetencaoISSCalculada() const { return retencaoISSCalculada_; }
    void DefinirRetencaoISSCalculada(bool Valor) { retencaoISSCalculada_ = Valor; }
    bool TratandoTecla() const { return tratandoTecla_; }
    int UltimaTecla() const { return ultimaTecla_; }
    void DefinirUltimaTecla(int Valor) { ultimaTecla_ = Valor; }
    bool FecharSolicitado() const { return fecharSolicitado_; }
    void DefinirFecharSolicitado(bool Valor) { fecharSolicitado_ = Valor; }
    bool CarregandoFatura() const { return carregandoFatura_; }
    bool UsaLinhasAdicionais() const { return usaLinhasAdicionais_; }
    void DefinirUsaLinhasAdicionais(bool Valor) { usaLinhasAdicionais_ = Valor; }
    bool UmReceberPorNotaAtivo() const { return umReceberPorNotaAtivo_; }
    void DefinirUmReceberPorNotaAtivo(bool Valor) { umReceberPorNotaAtivo_ = Valor; }
    int TipoBaixaEstoqueNF() const { return tipoBaixaEstoqueNF_; }
    double ValorPedidoEntrada() const { return valorPedidoEntrada_; }
    bool ImpressaoPedido() const { return impressaoPedido_; }
    double ValorPermuta() const { return valorPermuta_; }
    void DefinirValorPermuta(double Valor) { valorPermuta_ = Valor; }

private:
    // Loaders of import and export data of a later issue: nothing to load
    // for a document without them.
    void PCarregaDadosImportacao();
    void PCarregaDadosExportacao();
    void PJanelaImpressaoPedido();
    void PCamposLivres();
    void PValoresPedido();
    void PAdicionaDadosAdic(const QString& Linha);
    bool operacaoIgual(const QString& Letra) const;
    // The credits of the pre-sale an order was imported from.
    double FRetCreditoPreVendaImportada(const QString& CodPedido);

    TMotorFatura& m_;
    // The form's state this topic owns; the others read it through the getters above.
    std::unique_ptr<TColNFeCupom> cuponsNFe_;  // the coupons the NF-e refers to
    bool ajusteCreditoIcms_ = false;
    QString idDavPv_;
    double retencaoISS_ = 0;
    double aliquotaISSRetido_ = 0;
    bool retencaoISSCalculada_ = false;
    bool tratandoTecla_ = false;  // the key handler is running
    // the code of the last key pressed on the form (13 Enter); the exits of the
    // value edits check their value only after an Enter
    int ultimaTecla_ = 0;
    bool fecharSolicitado_ = false;  // a step asked the form to close
    bool carregandoFatura_ = false;  // the set-up is filling the form
    bool usaLinhasAdicionais_ = false;  // the print layout has additional lines
    bool umReceberPorNotaAtivo_ = false;  // PARAFAT.UmReceberPorNota
    int tipoBaixaEstoqueNF_ = 0;  // PARATLM.TipoBaixaEstDigEmNf
    double valorPedidoEntrada_ = 0;  // the order value as the entry form computes it
    bool impressaoPedido_ = false;  // the form was set up as the order-print window
    double valorPermuta_ = 0;  // the used goods taken in exchange, for the receivables split
};
