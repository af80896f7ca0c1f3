#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class IPortaCadTipoOP;
class TCdoperc;
class TContasFilialTipoOperacao;
class TCopiaTipoOperacao;
class TDadosBancariosTipoOperacao;
class TGravacaoTipoOperacao;
class TGuardasTipoOperacao;
class TLancamentosContabeisTipoOperacao;
class TRegistroTipoOperacao;
struct TContextoCadTipoOP;
namespace operacoes {
class TConversoesCfopTipoOp;
}

// The routines of the register's other topics that the modes run: the OK
// checks, the option rules by kind, the alteration gate, the DAV/pre-sale
// lock, the CFOP-register warning, the special-note refreshes and the
// card/finance link. The engine implements it by handing each call to the
// topic that owns the routine; tests record it.
class IRotinasModosCadTipoOP {
public:
    virtual ~IRotinasModosCadTipoOP() = default;

    // The checks of OK in their fixed order; false at the first that fails
    // (it has told the user, shown its tab and focused its field).
    virtual bool VerificaOk() = 0;
    // The conditional enabling rules that follow every enabling of the data
    // controls (everything else is simply enabled).
    virtual void PAplicaRegrasCamposEnabled() = 0;
    // The exceptions to "every data control shown" when the controls are
    // shown again.
    virtual void PAplicaRegrasCamposVisiveis() = 0;
    // The option rules of the kind on screen.
    virtual void PTestaopcao() = 0;
    // The alteration gate of a type on screen: the question, and with "Sim"
    // the release password. True when every field was released; false when
    // only some stay editable or when the release was refused (then the
    // gate has clicked Cancelar).
    virtual bool FLiberaAlteracao() = 0;
    // The DAV/pre-sale lock of the type on screen.
    virtual void PVerificaOperacaoDAV() = 0;
    // The warning about CFOPs of the type missing from the CFOP register;
    // false when one is missing (alteration goes on either way).
    virtual bool FValidaCfopCadastrado() = 0;
    // The refresh of the options an FCP-complement note locks, when that
    // note is chosen (the NF-e options after a save, the code's exit).
    virtual void PAtualizaNotaComplementoFcp() = 0;
    // The locks of a freight-annulment note, when that note is chosen;
    // false when they refuse the type on screen.
    virtual bool FAplicaNotaAnulacaoFrete() = 0;
    // The cash-account lookup of "Conta Cx" loaded (the window's creation).
    virtual void PCarregaContasCaixa() = 0;
    // The card/finance link emptied ("A", "F" or empty) and its list closed.
    virtual void PLimpaVinculoFinanceiro(const QString& Vinculo) = 0;
    // The special-note flags of a row just shown / of a cleared screen.
    virtual void PMostraNotas(const TCdoperc& Operacao) = 0;
    virtual void PLimpaNotas() = 0;
    // The row on screen was left or cancelled: the DAV/pre-sale lock is
    // checked again for the next one.
    virtual void PLiberaVerificacaoDAV() = 0;
    // Every account control of the tab "SPED" disabled (with the data
    // controls).
    virtual void PDesabilitaContasContabeis() = 0;
};


// The built topics the modes drive (none owned): the row on screen, its
// save and deletion, their guards, the secondary-database copy (null when
// none), the accounts per branch, the entry templates, the entry CFOP
// choices and the bank data (null: none).
struct TTopicosModosCadTipoOP {
    TRegistroTipoOperacao& Registro;
    TGravacaoTipoOperacao& Gravacao;
    TGuardasTipoOperacao& Guardas;
    TCopiaTipoOperacao* Copia = nullptr;
    TContasFilialTipoOperacao& Contas;
    TLancamentosContabeisTipoOperacao& Lancamentos;
    operacoes::TConversoesCfopTipoOp& Conversoes;
    TDadosBancariosTipoOperacao* DadosBancarios = nullptr;
};

// The operation-type register's modes without the window: the mode buttons
// by the user's level and the replication rule, the entry into each mode,
// the code field, OK and Cancelar, the consult state and its navigation
// (in code order, wrapping with a beep), the search grid, the deletion with
// its release password and in-use check, and the keys. Only this class
// writes the mode fields of the shared state. Messages and questions go
// through TMessageUtil.
class TModosCadTipoOP {
public:
    TModosCadTipoOP(TContextoCadTipoOP& Contexto, IPortaCadTipoOP& Porta, IRotinasModosCadTipoOP& Rotinas,
                    TTopicosModosCadTipoOP Topicos);
    ~TModosCadTipoOP();

    // The window's life: creation (switches read once, everything cleared
    // and closed), showing (grid and navigation hidden), every activation
    // (the access rule again), closing.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    // The mode buttons by the user's level and the replication rule (idle).
    void HabilitaOpcao();
    // In the consult state: alteration and deletion by level.
    void PTestaPermissao();
    // Entering a mode: OK and Cancelar on, the mode buttons and "E&xportar"
    // off, the release cleared, the mode's word in the status bar.
    void PVoltaOpcao();
    // Every data control enabled (then the kind's conditional rules) /
    // disabled; shown (then the kind's exceptions) / hidden.
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposVisiveis();
    void PCamposNaoVisiveis();
    // The mode buttons shown / hidden.
    void POpVisiveis();
    void POpNaoVisiveis();
    // The row picked in the search grid shown, in the consult state.
    void Voltacons();
    // The next free code into the code field, which takes the focus.
    void ProximoCod();
    // The deletion of the type on screen: confirmation, in-use check, the
    // one-transaction delete, then the next row (consult state) or a fresh
    // code field.
    // False when nothing was deleted.
    bool PExclui();

    // The buttons.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtListaClick();
    void BtPesqClick();
    void BtSairClick();
    void BtVoltarClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtAnteriorClick();
    void BtProximoClick();
    void btExportarClick();

    // Leaving the code; ProximoFoco is the control that takes the focus.
    void CodOperExit(const QString& ProximoFoco);
    // Leaving "Gera Contabilidade" during an operation.
    void GeraCtbExit(const QString& ProximoFoco);
    // "Gera Contabilidade" changed: the tab "Lanc. Contábeis" is there only
    // while it is "Sim".
    void GeraCtbClick();
    // A row of the search grid chosen (double-click, Enter) by its code.
    void DBGrid1DblClick(const QString& Codigo);

    // The form's key preview; true when the key was handled and is to be
    // swallowed. Key-up forgets the remembered key.
    bool FormKeyDown(int Tecla);
    void FormKeyUp();

    // A field left now is to be checked: a mode is running and neither
    // "&Sair" nor "&Cancelar" took the focus.
    bool FValidaSaidaCampo() const;

    // The type on screen as last read (null when none).
    const TCdoperc* OperacaoMostrada() const { return mostrada_.get(); }

private:
    QString nivel();
    bool clienteReplicacao();
    QString tipo() const;
    QStringList codigos();
    bool mostrarCodigo(const QString& Codigo);
    void mostrarNavegacao(bool Sim);
    void conversaoPorTipo();
    void limpar();
    void entrarModo(const QString& Modo);
    void entrarConsulta();
    bool portaoAlteracao();
    void focarCodigo();
    void navegar(int Passo);
    bool esc();

    TContextoCadTipoOP& ctx_;
    IPortaCadTipoOP& porta_;
    IRotinasModosCadTipoOP& rotinas_;
    TTopicosModosCadTipoOP topicos_;
    std::unique_ptr<TCdoperc> mostrada_;
    // The code the table stands on (the row shown, or the grid's).
    QString atual_;
};
