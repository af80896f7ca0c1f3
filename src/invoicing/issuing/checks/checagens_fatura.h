#pragma once

#include <QString>

class TColNFeCupom;
class TMotorFatura;

// The checks before billing and those of the freight and the discount.
// A check shows its own message, moves the focus to the control to correct
// and answers; none of them writes to the database, so a refusal leaves the
// run nothing to undo.
class TChecagensFatura {
public:
    explicit TChecagensFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Whether the invoice on the form may be billed: the fixed sequence of
    // checks, the first refusal ending it. Any failure inside is raised as
    // "Ocorreu um erro ao realizar validação dos dados para gerar nota
    // fiscal:" followed by its reason.
    bool FValidaDadosNotaFiscal();

    // The OK button's checks before the credit reversal: the default
    // printer of an NF-e, the additional data's dashes, the "Série D"
    // question and the walk-in customer's data (steps 2 to 5).
    bool FConfereBotaoOkInicio();
    // Those after it: the number and series of the invoice complemented,
    // the ICMS against its base and the value of an NF-e adjustment (steps
    // 7 to 9). Each refusal is a warning with the focus on the field.
    bool FConfereBotaoOkValores();

    // True refuses: the customer's CPF or CNPJ is invalid.
    bool FCPFCNPJClienteInvalido();
    bool FValidaIEClienteNota();
    // True refuses: an item's CST has no ST counterpart on an NF-e.
    bool FSTSemCorrespondenciaCST();
    bool FValidaDadosExportacao();
    bool FValidaLimiteDesconto();
    bool FValidaListaServico();
    bool FConfirmaNotaConjugada();
    // The order has no goods item (services only), cancelled items aside.
    bool FNaoExisteItemProduto();
    bool FLucroPresumidoCaixa();
    bool FValidaIndicadoresISS();
    bool FValidaVolumes();
    // True refuses: an invoice not cancelled (a NULL mark counts as not
    // cancelled) was already issued from the order. The billing run calls
    // it again after locking the order's row, so a second station billing
    // the same order is refused once the first one committed.
    bool FPedidoJaFaturado();
    bool FValidaCeiArt();
    // Raises the list of related coupons that may not be linked.
    void PValidaCuponsNFe(const TColNFeCupom* Cupons);

    // The date and time edits: a wrong entry is reported, emptied and keeps
    // the focus; a blank one left with Enter takes the movement date or the
    // current time.
    bool DataEntregaExit2();
    bool FValidaDataSaida();
    bool FValidaHoraSaida();
    bool FValidaHoraEntrega();
    bool FValidaCampoLivre9();
    // Leaving each edit with Enter checks it.
    void DataEntregaExit();
    void DataSaidaExit();
    void HoraSaidaExit();
    void HoraEntregaExit();
    void ECampoLivre9Exit();
    // The numeric free fields take no minus sign (Key 0: no key).
    void ECampoLivre5KeyPress(QChar& Key);

    // The discounts against the document and the parameters, the freight
    // type's controls, the accepted discount written to the order; after a
    // change of the freight the freight ICMS texts. False after a refusal
    // (Sender: the control left, or "" for the form).
    bool FValidaDescontoFrete(const QString& Sender);
    // The ST value typed on a return: not negative; outside a complement
    // the legal notice on per-product ST, then the discount and freight
    // check and the document header.
    void IcmsSubsTribExit();
    // The highest ICMS rate of the order's live items (0 without items).
    double FRetMaiorAliquotaICMS();

    // --- the origin invoice of complements and returns ---
    // Normalises "Nº Nota Original" (eight digits) and "Série NF Orig."
    // (two when it holds digits); with Validar it also checks that the
    // reference is a live electronic exit invoice of the branch with items
    // and a CFOP of the same direction, asks to take its stored series, and
    // for an import complement loads the origin order's import data. The
    // rice anticipation resolves the supplier's number into an entry
    // invoice instead. Refusals are warnings; true when accepted.
    bool FValidaNotaOrigem(bool Validar);
    void NotaComplementoExit();
    void edSerieNfOrigemExit();
    // Either edit changed: the entry invoice is resolved again.
    void NotaComplementoChange();
    void PFormataSerieOrigem();
    // The origin invoice's CFOP begins with another digit than the header's.
    bool FCfopDivergente();
    // The supplier's number of an entry invoice (its own number when it has
    // none), empty when there is no such entry; keeps its number and date.
    QString FNotaEntradaOriginal(const QString& NumeroNF, const QString& CodFornec);
    QString FFornecedorCliente(const QString& CodCliente);
    bool FPedidoImportadoCupomSAT();
    // 0 when the product has no cost at the branch or the read fails.
    double FPrecoCustoProduto(const QString& CodProd, const QString& CodEmpresa);
    bool FOperacaoDevolucaoVenda(const QString& CodOper);
    bool FAmbienteProducaoNFe();

    // The entry invoice of a rice anticipation, kept for the form's life
    // (the legal text names its supplier number and issue date).
    const QString& FNotaEntradaNumero() const { return notaEntradaNumero_; }
    const QString& FNotaEntradaFornecedor() const { return notaEntradaFornecedor_; }
    const QString& FNotaEntradaNumeroOriginal() const { return notaEntradaNumeroOriginal_; }
    // "DD/MM/YYYY"
    const QString& FNotaEntradaEmissao() const { return notaEntradaEmissao_; }
    bool FNotaEntradaResolvida() const { return notaEntradaResolvida_; }

private:
    TMotorFatura& m_;
    QString notaEntradaNumero_;
    QString notaEntradaFornecedor_;
    QString notaEntradaNumeroOriginal_;
    QString notaEntradaEmissao_;
    bool notaEntradaResolvida_ = false;

    bool emiteNF() const;
    bool etapasIniciais();
    bool etapasDocumento();
    bool etapasComplemento();
    bool etapasFinais();
    bool validaData(const QString& Edit, const QString& Mensagem, bool SoComEnter, bool VerificaMovimento,
                    const QString& Pagina);
    bool validaHora(const QString& Edit);
    // Checks of the order's items read from the database.
    bool FValidaItemSujeitoICMS();
    bool FExistemItensAvulsos();
    // An entry complement of the rice ICMS anticipation: its origin is an
    // entry invoice typed by the supplier's number.
    bool FAntecipacaoIcmsArroz() const;
};
