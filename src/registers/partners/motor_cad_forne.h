#pragma once

#include "registers/partners/gravacao_fornecedor.h"

#include <QString>

class IChecagensFornecedor;
class IContasFiliaisFornecedor;
class IContatosLinhasFornecedor;
class ICaracteristicaTributariaFornecedor;
class IGuardaB2BFornecedor;
class IHistoricoFornecedor;
class IPesquisaFornecedores;
class IVinculoClienteFornecedor;
class IVisaoCadForne;
class TCustomConnection;
struct TEstadoCadForne;

// What the supplier register's engine asks of the form beyond its
// controls: the user's levels, the focus walk, the open lookup lists, the
// memo's read-only flag, the status bar's font, the dialogs of other
// screens and closing the window. The form implements it; engine tests
// record it.
class IPortaMotorCadForne {
public:
    virtual ~IPortaMotorCadForne() = default;

    // The user's level on the active child window (FNivelAcesso), and on
    // the screen's own form (FNivelAcessoForm).
    virtual QString NivelAcesso() = 0;
    virtual QString NivelAcessoForm() = 0;
    // The focus to the next (previous) control, as Tab (Shift+Tab).
    virtual void FocarProximo(bool Anterior) = 0;
    // The lookup or drop-down list that is open now ("" none), and closing
    // it.
    virtual QString ListaAberta() = 0;
    virtual void FecharListaAberta() = 0;
    // The memo takes no typing but scrolls.
    virtual void DefinirObservacaoSomenteLeitura(bool Sim) = 0;
    // The status bar's font made plain (F9).
    virtual void StatusFonteNormal() = 0;
    // The address search dialog (F11).
    virtual void FiltroEndereco() = 0;
    // Closes the window (without asking).
    virtual void FecharJanela() = 0;
};

// The topics the engine hands over to, none owned.
struct TTopicosCadForne {
    IContasFiliaisFornecedor& Contas;
    IContatosLinhasFornecedor& ContatosLinhas;
    IHistoricoFornecedor& Historico;
    IChecagensFornecedor& Checagens;
    IVinculoClienteFornecedor& Vinculo;
    IPesquisaFornecedores& Pesquisa;
    IGuardaB2BFornecedor& GuardaB2B;
    ICaracteristicaTributariaFornecedor& Caracteristica;
};

// The supplier register's modes without the window: creation, activation
// and closing, the idle state by the user's rights and the offline
// integration, the entry into each mode, the rules that enable, clear, show
// and hide the record's controls, the code check, showing a stored
// supplier, OK, Cancel and the form's keys. Works on the form's view, the
// shared state, the topics and the caller's connection (none owned).
// Messages and questions go through TMessageUtil.
class TMotorCadForne {
public:
    TMotorCadForne(IVisaoCadForne& Visao, TEstadoCadForne& Estado, IPortaMotorCadForne& Porta,
                   TTopicosCadForne Topicos, TCustomConnection* Conexao);

    // Key codes as the form hands them over.
    static constexpr int kEnter = 13;
    static constexpr int kEsc = 27;
    static constexpr int kF2 = 113;

    void FormCreate();
    // The idle state, only when no mode is running.
    void FormActivate();
    // Whether the window may close (in "I" and "A" after the abort
    // question).
    bool FormCloseQuery();

    void HabilitaOpcao();
    void PTestaPermissao();
    void PExecutaOpcao();
    void PCamposEnabled();
    void PCamposNaoEnabled();
    void PCamposLimpa();
    void PCamposVisiveis();
    void PCamposNaoVisiveis();
    // The code check of Enter in the code field and of OK (DoOk).
    bool FValidaCodigo(bool DoOk = false);
    // Leaving the code field: the check, on Enter only.
    void CodFornecExit();
    // The stored supplier (the code to show, else the one in the code
    // field) copied into the controls.
    void PMostraDados();
    // The supplier chosen in the search grid shown in consultation.
    void Voltacons();
    // The deletion of the supplier in the code field.
    void PExclui();

    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtSairClick();

    // The form's key preview: true when the key was used up here.
    bool FormKeyDown(int Tecla);
    void FormKeyUp();

    TGravacaoFornecedor& Gravacao() { return gravacao_; }

private:
    QString codFornecEmp();
    // The free fields and the commission shown as PARACAD says.
    void camposDosParametros();
    bool offlineForaDoServidor();
    void clicarSeDisponivel(const QString& Botao);
    void voltaAoOcioso();
    bool esc();
    void removeEspacos();

    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    IPortaMotorCadForne& porta_;
    TTopicosCadForne topicos_;
    TCustomConnection* conexao_;
    TGravacaoFornecedor gravacao_;
    bool botaoContasFiliais_ = false;
};
