#pragma once

#include <QString>

class TCdoperc;
class TOpcoesNfeTipoOperacao;
struct TContextoCadTipoOP;

// What the specific-note kinds ask of the register's other topics; the
// engine answers by forwarding to the topic that owns each routine.
class IRotinasNotasEspecificasTipoOperacao {
public:
    virtual ~IRotinasNotasEspecificasTipoOperacao() = default;
    // The kinds topic: the option rules of the kind on screen.
    virtual void PTestaopcao() = 0;
    // The options topic: the enabling of "ST somar ao total da NF e não ser
    // destacado".
    virtual void PHabilitaStNaoDestaca() = 0;
    // The options topic: the options the kind opens.
    virtual void PHabilitaOpcao() = 0;
};

// The specific-note kinds of an operation type ("Tipos de notas
// específicas" on the tab "Complementos"): a value, import, e-commerce,
// DIFAL, FCP, freight-annulment or ICMS-credit note. Each kind is a flag;
// the DIFAL, FCP and freight-annulment ones lock the options such a note
// must not have, and lifting a lock gives the options back by the enabling
// rules of the mode and kind, not as they were. Works on the screen through
// the context's view and the NF-e options topic.
class TNotasEspecificasTipoOperacao {
public:
    TNotasEspecificasTipoOperacao(TContextoCadTipoOP& Contexto, TOpcoesNfeTipoOperacao& OpcoesNfe,
                                  IRotinasNotasEspecificasTipoOperacao& Rotinas);

    // The flags, as the list and the stored row set them.
    bool NotaComplementoValor() const { return complementoValor_; }
    bool NotaComplementoImportacao() const { return complementoImportacao_; }
    bool NotaFaturamentoEcommerce() const { return faturamentoEcommerce_; }
    bool NotaComplementoDifal() const { return complementoDifal_; }
    bool NotaComplementoFcp() const { return complementoFcp_; }
    bool NotaAnulacaoFrete() const { return anulacaoFrete_; }
    bool NotaCreditoIcms() const { return creditoIcms_; }

    // The DIFAL, FCP and freight-annulment setters apply their locks (or
    // lift them); the others only store the flag.
    void SetNotaComplementoValor(bool Valor) { complementoValor_ = Valor; }
    void SetNotaComplementoImportacao(bool Valor) { complementoImportacao_ = Valor; }
    void SetNotaFaturamentoEcommerce(bool Valor) { faturamentoEcommerce_ = Valor; }
    void SetNotaComplementoDifal(bool Valor);
    void SetNotaComplementoFcp(bool Valor);
    void SetNotaAnulacaoFrete(bool Valor);
    void SetNotaCreditoIcms(bool Valor) { creditoIcms_ = Valor; }

    // The flags of a stored row (column 1), in the list's order.
    void PMostraNotas(const TCdoperc& Operacao);
    // Every flag off, as a cleared screen has none; the locks stay as the
    // clearing left the controls.
    void PLimpaNotas();
    // The caption of the first flag on, in the order of the stored columns
    // ("Nota de Complemento de Valor" ... "Nota de crédito de ICMS"); empty
    // for none.
    QString NotaEspecifica() const;

    // The list's choice changed.
    void CmbNotasEspecificasChange();
    // The list is dropped down.
    void CmbNotasEspecificasDropDown();

    // A note's lock applied while its flag is on, lifted while no locking
    // note is on. The DIFAL one refuses a first CFOP that does not start
    // with 6.
    bool FAplicaNotaComplementoDifal();
    bool FAplicaNotaComplementoFcp();
    bool FAplicaNotaAnulacaoFrete();

    bool FValidaCfopAnulacaoFrete();
    bool FValidaNotaAnulacaoFrete();
    // The four CFOP slots: "1949" alone.
    bool FValidaCfopCreditoIcms(const QString& Cfop1, const QString& Cfop2, const QString& Cfop3,
                                const QString& Cfop4);

    // The options of "Complementos" that a note may carry take H; closed,
    // they are also cleared.
    void PHabilitaComplementos(bool Habilita);

    // Whether each option may be open when a lock is lifted.
    bool FHabilitaAtualizaEstoque();
    bool FHabilitaGeraReceber();
    bool FHabilitaGeraPagar();
    bool FHabilitaGeraContabilidade();
    bool FHabilitaIntegracaoBancaria();
    bool FHabilitaIntegracaoCaixa();
    bool FHabilitaIntegracaoPreDatados();
    bool FHabilitaEmiteCheque();
    bool FHabilitaDeducaoBaseISS();

private:
    QString tipo() const;
    bool marcado(const QString& Controle) const;
    void marcar(const QString& Controle, bool Sim);
    bool edita() const;
    bool tipoEm(const QString& Tipos) const;
    // The common part of the three locks and of their lifting.
    void travaFinanceiro();
    void liberaFinanceiro();
    void travaVinculo(bool LimpaTudo, int OpcaoIntegracao);
    void habilitaVinculo();
    void travaBanco();
    void habilitaBanco();
    void travaGruposNFe();
    void habilitaGruposNFe();
    // The locks of the notes whose flag is Ligadas, in the list's order.
    void aplicaTravas(bool Ligadas);
    // Another locking note than this one is on.
    bool outraTravaAlem(const bool& Nota) const;

    TContextoCadTipoOP& c_;
    TOpcoesNfeTipoOperacao& nfe_;
    IRotinasNotasEspecificasTipoOperacao& rotinas_;
    bool complementoValor_ = false;
    bool complementoImportacao_ = false;
    bool faturamentoEcommerce_ = false;
    bool complementoDifal_ = false;
    bool complementoFcp_ = false;
    bool anulacaoFrete_ = false;
    bool creditoIcms_ = false;
};
