#pragma once

#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/modos_cad_tipo_op.h"
#include "registers/operations/porta_cad_tipo_op.h"

#include <QString>
#include <memory>

class IVisaoCadTipoOP;
class TAjustesGuiadosTipoOperacao;
class TCfopsTipoOperacao;
class TContasFilialTipoOperacao;
class TCopiaTipoOperacao;
class TDadosBancariosTipoOperacao;
class TGravacaoTipoOperacao;
class TGuardasTipoOperacao;
class TIntegracaoTipoOperacao;
class TLancamentosContabeisTipoOperacao;
class TNotasAjusteTipoOperacao;
class TNotasEspecificasTipoOperacao;
class TOpcoesNfeTipoOperacao;
class TOpcoesTipoOperacao;
class TRegistroTipoOperacao;
class TRotinasCadTipoOP;
class TSQLConnection;
class TTiposOperacaoCadTipoOP;
class TVerificacaoTipoOperacao;
namespace operacoes {
class TConversoesCfopTipoOp;
}

// The operation-type register (TCadTipoOP) without its window: the shared
// state and context, and every topic of the form — the row on screen, its
// one-transaction save and deletion with their guards, the copy to the
// secondary fiscal database, the accounts per branch, the entry templates,
// the entry CFOP choices, the modes, the bank data, the kinds and their
// options, the integration tab, the adjustment notes and their guided
// configurations, the NF-e options, the special notes, the CFOP checks and
// the OK chain. Each slot of the form is one call of a method below or of a
// topic's handler (Tipos().TpOperacaoClick() ...). The window's own dialogs
// and widgets are reached through the port; what one topic asks of another
// through TRotinasCadTipoOP, which hands each call to its owner (Rotinas,
// when given, replaces it for the modes: tests).
class TMotorCadTipoOP {
public:
    // Visao and Porta are the form's; Conexao (not owned) the register's.
    TMotorCadTipoOP(IVisaoCadTipoOP& Visao, IPortaCadTipoOP& Porta, TSQLConnection* Conexao,
                    IRotinasModosCadTipoOP* Rotinas = nullptr);
    ~TMotorCadTipoOP();
    TMotorCadTipoOP(const TMotorCadTipoOP&) = delete;
    TMotorCadTipoOP& operator=(const TMotorCadTipoOP&) = delete;

    TEstadoCadTipoOP& Estado() { return estado_; }
    TContextoCadTipoOP& Contexto() { return contexto_; }
    IPortaCadTipoOP& Porta() { return porta_; }

    // The topics, for the form's panels and the other topics.
    TModosCadTipoOP& Modos() { return *modos_; }
    TDadosBancariosTipoOperacao& DadosBancarios() { return *bancarios_; }
    TRegistroTipoOperacao& Registro() { return *registro_; }
    TContasFilialTipoOperacao& Contas() { return *contas_; }
    TLancamentosContabeisTipoOperacao& Lancamentos() { return *lancamentos_; }
    operacoes::TConversoesCfopTipoOp& Conversoes() { return *conversoes_; }
    // Null when no secondary fiscal database is set.
    TCopiaTipoOperacao* Copia() { return copia_.get(); }
    TOpcoesTipoOperacao& Opcoes() { return *opcoes_; }
    TTiposOperacaoCadTipoOP& Tipos() { return *tipos_; }
    TIntegracaoTipoOperacao& Integracao() { return *integracao_; }
    TAjustesGuiadosTipoOperacao& Ajustes() { return *ajustes_; }
    TNotasAjusteTipoOperacao& NotasAjuste() { return *notasAjuste_; }
    TOpcoesNfeTipoOperacao& OpcoesNfe() { return *opcoesNfe_; }
    TNotasEspecificasTipoOperacao& NotasEspecificas() { return *notasEspecificas_; }
    TCfopsTipoOperacao& Cfops() { return *cfops_; }
    TVerificacaoTipoOperacao& Verificacao() { return *verificacao_; }
    TRotinasCadTipoOP& Rotinas() { return *rotinas_; }

    // The window's life.
    void FormCreate();
    void FormShow();
    void FormActivate() { modos_->FormActivate(); }
    void FormClose() { modos_->FormClose(); }
    bool FormKeyDown(int Tecla) { return modos_->FormKeyDown(Tecla); }
    void FormKeyUp() { modos_->FormKeyUp(); }

    // The buttons.
    void BtIncClick() { modos_->BtIncClick(); }
    void BtAltClick() { modos_->BtAltClick(); }
    void BtExcClick() { modos_->BtExcClick(); }
    void BtConsClick() { modos_->BtConsClick(); }
    void BtListaClick() { modos_->BtListaClick(); }
    void BtPesqClick() { modos_->BtPesqClick(); }
    void BtSairClick() { modos_->BtSairClick(); }
    void BtVoltarClick() { modos_->BtVoltarClick(); }
    void BtOkClick() { modos_->BtOkClick(); }
    void BtCancelarClick() { modos_->BtCancelarClick(); }
    void BtAnteriorClick() { modos_->BtAnteriorClick(); }
    void BtProximoClick() { modos_->BtProximoClick(); }
    void btExportarClick() { modos_->btExportarClick(); }

    // The code field and the search grid.
    void CodOperExit(const QString& ProximoFoco) { modos_->CodOperExit(ProximoFoco); }
    void GeraCtbExit(const QString& ProximoFoco) { modos_->GeraCtbExit(ProximoFoco); }
    void GeraCtbClick() { modos_->GeraCtbClick(); }
    void DBGrid1DblClick(const QString& Codigo) { modos_->DBGrid1DblClick(Codigo); }

private:

    TEstadoCadTipoOP estado_;
    TContextoCadTipoOP contexto_;
    IPortaCadTipoOP& porta_;
    std::unique_ptr<TRegistroTipoOperacao> registro_;
    std::unique_ptr<TCopiaTipoOperacao> copia_;
    std::unique_ptr<TGravacaoTipoOperacao> gravacao_;
    std::unique_ptr<TGuardasTipoOperacao> guardas_;
    std::unique_ptr<TContasFilialTipoOperacao> contas_;
    std::unique_ptr<TLancamentosContabeisTipoOperacao> lancamentos_;
    std::unique_ptr<operacoes::TConversoesCfopTipoOp> conversoes_;
    std::unique_ptr<TRotinasCadTipoOP> rotinas_;
    std::unique_ptr<TOpcoesTipoOperacao> opcoes_;
    std::unique_ptr<TTiposOperacaoCadTipoOP> tipos_;
    std::unique_ptr<TIntegracaoTipoOperacao> integracao_;
    std::unique_ptr<TAjustesGuiadosTipoOperacao> ajustes_;
    std::unique_ptr<TNotasAjusteTipoOperacao> notasAjuste_;
    std::unique_ptr<TOpcoesNfeTipoOperacao> opcoesNfe_;
    std::unique_ptr<TNotasEspecificasTipoOperacao> notasEspecificas_;
    std::unique_ptr<TCfopsTipoOperacao> cfops_;
    std::unique_ptr<TVerificacaoTipoOperacao> verificacao_;
    std::unique_ptr<TModosCadTipoOP> modos_;
    std::unique_ptr<TDadosBancariosTipoOperacao> bancarios_;
};
