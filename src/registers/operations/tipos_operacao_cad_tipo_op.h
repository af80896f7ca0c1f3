#pragma once

#include <QChar>
#include <QString>

struct TContextoCadTipoOP;

// What the kind and option rules ask of the rest of the register: the rules
// the other topics own and the window's own dialogs. The engine implements
// it by forwarding to the topic or the window that owns each routine.
class IRotinasTiposOperacao {
public:
    virtual ~IRotinasTiposOperacao() = default;

    // The per-kind option table in its non-checking form.
    virtual void PTestaopcao() = 0;
    // The adjustment-note rules of the NF-e tab.
    virtual void PHabilitaNotasAjuste() = 0;
    // The note options of the NF-e tab take the enabled state Habilita.
    virtual void PHabilitaOpcoesNFe(bool Habilita) = 0;
    // "Não abate ICMS da Base de Cálculo" takes Habilita for the kinds that
    // leave it open, and is checked and disabled for the others.
    virtual void PHabilitaNaoAbateIcmsPisCofins(bool Habilita) = 0;
    // The logged branch has a tax partner configured.
    virtual bool FUtilizaParceiroTributario() = 0;
    // "Gerar ICMS ST para vendas internas a Não Contribuinte" applies.
    virtual bool FPermiteIcmsStNaoContribuinte() = 0;
    // The accounting accounts of the SPED tab laid out and enabled for the
    // kind.
    virtual void PHabilitaContasContabeis() = 0;

    // The window: the release-password dialog (true when the release was
    // given); one item of a radio group enabled or disabled; a tab brought
    // to front; the most characters an edit takes; the screen's usage
    // record started with its caption.
    virtual bool FSolicitaLiberacao() = 0;
    virtual void HabilitarItem(const QString& Grupo, int Item, bool Sim) = 0;
    virtual void MostrarAba(const QString& Aba) = 0;
    virtual void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) = 0;
    virtual void PRegistraUsoTela() = 0;
};

// The operation-type register's kinds and the options that depend on them,
// without the window: what choosing a kind enables, shows and clears, the
// return, future-delivery, IPI and PIS/COFINS options and their
// neighbours, the restricted alteration of a stored type and its release,
// and the small navigation and key rules of the fields. Changes only the
// screen's enabling, visibility and check states; nothing is written before
// OK. Works on the register's context and routines (not owned).
class TTiposOperacaoCadTipoOP {
public:
    TTiposOperacaoCadTipoOP(TContextoCadTipoOP& Contexto, IRotinasTiposOperacao& Rotinas);

    // The stored code of the kind chosen in "&Tipo de Operação" ("1" to
    // "E"), empty when none is.
    QString Tipo() const;

    // Choosing a kind.
    void TpOperacaoClick();
    // The options every kind starts from (nothing in an alteration not
    // released).
    void PHabilitaOpcao();
    // The purchase-return finance and the symbolic and several-orders
    // returns by the purchase-return box.
    void PHabilitaDevolucao();
    // "ST somar ao total da NF e não ser destacado" by the kind.
    void PHabilitaStNaoDestaca();
    // The layout issues one invoice per document.
    bool FGeraNotaUnica();

    void DevVendaClick();
    void DevCmpClick();
    void NfVendaClick();
    void AtualEstClick();
    void IPIClick();
    void ckFreteIncideICMSClick();
    void ckbDevSimbolicaClick() { FValidaDevolucaoSimbolica(); }
    // Also the click of "Permite informar valor de dedução da base de ISS
    // para NFS-e".
    void chkDevVariosPedidosClick();
    void cbGeraPISCOFINSClick() { PHabilitaPisCofins(); }

    // The symbolic return may stay as it is (also a check of OK).
    bool FValidaDevolucaoSimbolica();
    // The eight boxes of "Incluir na Base de Cálculo" by "Não gerar valor
    // para PIS/COFINS".
    void PHabilitaPisCofins();
    void PHabilitaBasePisCofins(bool Habilita);
    void PLimpaBasePisCofins();

    // An alteration starts: asks whether to give the release password.
    // Without it the fields that change what the type does stay locked
    // (false); with a confirmed release every field is open (true); a
    // refused release cancels the alteration (false).
    bool FLiberaAlteracao();

    // The window shown; the page control's page changed to Aba; the tab
    // "Dados Iniciais" shown ("Complementos" changes nothing).
    void FormShow();
    void PageControl1Change(const QString& Aba);
    void TabDadInicShow();

    // Leaving "Devolução de Consig." (DevVendaExit), "Ent. de Merc.
    // Consig." (IPIExit), "Livro Fiscal IPI" and "Altera Base ICMS": each
    // clears the remembered key.
    void DevVendaExit();
    void IPIExit();
    void GeraLivIPIExit();
    void BaseICMExit();

    // The key filter of the code edits (CodOper, CodBanco, edtFilial,
    // CodAgen, Conta, CodFinanceiraAdmCart): digits, Backspace and Esc.
    static bool FTeclaDeCodigo(QChar Tecla);

private:
    bool marcado(const QString& Controle) const;
    void marcar(const QString& Controle, bool Sim);
    bool marcadoEHabilitado(const QString& Controle) const;
    void habilitarEntradaProdutos(bool Sim);
    void abaterOutrasDespesas();
    void desabilitaOutrasNotas();
    void avisaDevolucaoSemReceber();
    void habilitaIcmsStNaoContribuinte();

    TContextoCadTipoOP& c_;
    IRotinasTiposOperacao& rotinas_;
};
