#pragma once

#include "registers/taxes/perfil/cabecalho_perfil_imposto.h"
#include "registers/taxes/perfil/contexto_tributacao_perfil.h"
#include "registers/taxes/perfil/estado_perfil_imposto.h"
#include "registers/taxes/perfil/filiais_perfil_imposto.h"
#include "registers/taxes/perfil/operacoes_perfil_imposto.h"
#include "registers/taxes/perfil/tributacoes_perfil_imposto.h"

#include <QString>

class IImpostosTributacaoPerfil;
class IPortaPerfilImposto;
class IVisaoPerfilImposto;

// The tax-profile register without its window: the modes and the user's
// level, the header, the branch and operation-type links and the
// taxations (each a topic of its own), loading, browsing, saving and
// deleting a profile. The database is reached only through the
// tax-profile controller; messages and questions go through TMessageUtil.
class TMotorPerfilImposto {
public:
    TMotorPerfilImposto(IVisaoPerfilImposto& Visao, IPortaPerfilImposto& Porta, IImpostosTributacaoPerfil& Impostos);

    TEstadoPerfilImposto& Estado() { return estado_; }
    TCabecalhoPerfilImposto& Cabecalho() { return cabecalho_; }
    TFiliaisPerfilImposto& Filiais() { return filiais_; }
    TOperacoesPerfilImposto& Operacoes() { return operacoes_; }
    TTributacoesPerfilImposto& Tributacoes() { return tributacoes_; }

    // The window's creation, with the user's level on it: the branches, the
    // operation types and the lookups.
    void FormCreate(int Nivel);
    // The window shown: the mode applied.
    void FormShow();

    // What the tab's tax fields and per-state grid read of the profile at
    // each of their checks.
    TContextoTributacaoPerfil ContextoTributacao() const;

    // Enters a mode and applies it.
    void PControlaModo(int Modo);
    // The screen cleared and the models freed.
    void PLimpaTela();

    // The profile of that code read and shown for consultation.
    bool AbrePerfil(int Codigo);

    void btnInclusaoClick();
    void btnAlteracaoClick();
    void btnExclusaoClick();
    void btnConsultaClick() { PControlaModo(TEstadoPerfilImposto::Consulta); }
    void btnListaClick() { PControlaModo(TEstadoPerfilImposto::Listagem); }
    void btnPesquisaClick() { PControlaModo(TEstadoPerfilImposto::Pesquisa); }
    void btnAnteriorClick() { PControlaModo(TEstadoPerfilImposto::Anterior); }
    void btnProximoClick() { PControlaModo(TEstadoPerfilImposto::Proximo); }
    void btnConfigurarClick();
    void btnOKClick();
    void btnCancelarClick();
    void btnSairClick();
    // Esc: the abort question in a mode, the exit question when idle.
    void TeclaEsc();

    // The code field left with Enter: the profile loaded, the mode again.
    void edtCodigoExit();
    void edtDescricaoExit() { cabecalho_.FValidaDescricao(); }

    void dbgFiliaisDblClick(int Linha);
    void chkTodasFiliaisClick(bool Marcada);
    void dbgTipoOperDblClick(int Linha);
    void chkTodasOperacoesClick(bool Marcada);

    bool FConsultaPerfil();
    bool FNavegaPerfil(bool Proximo);
    bool FGravaPerfil();
    bool FExcluiPerfil();
    bool FPermiteAlterarPerfil(const QString& Objeto);

private:
    // Include, alter, delete and configure are open: the offline rule and
    // every branch with its regime.
    bool permiteManutencao();
    void gravar();
    void aplicarBotoes();
    void aplicarModo();
    void habilitarVinculos(bool Sim);
    void pedirCodigo();
    void focar(const QString& Controle);
    void recalcularTributacao();

    IVisaoPerfilImposto& visao_;
    IPortaPerfilImposto& porta_;
    IImpostosTributacaoPerfil& impostos_;
    TEstadoPerfilImposto estado_;
    TCabecalhoPerfilImposto cabecalho_;
    TFiliaisPerfilImposto filiais_;
    TOperacoesPerfilImposto operacoes_;
    TTributacoesPerfilImposto tributacoes_;
};
