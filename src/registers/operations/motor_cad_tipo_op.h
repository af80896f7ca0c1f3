#pragma once

#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/modos_cad_tipo_op.h"
#include "registers/operations/porta_cad_tipo_op.h"

#include <QString>
#include <memory>

class IVisaoCadTipoOP;
class TContasFilialTipoOperacao;
class TCopiaTipoOperacao;
class TDadosBancariosTipoOperacao;
class TGravacaoTipoOperacao;
class TGuardasTipoOperacao;
class TLancamentosContabeisTipoOperacao;
class TRegistroTipoOperacao;
class TSQLConnection;
namespace operacoes {
class TConversoesCfopTipoOp;
}

// The operation-type register (TCadTipoOP) without its window: the shared
// state and context, and every topic of the form — the row on screen, its
// one-transaction save and deletion with their guards, the copy to the
// secondary fiscal database, the accounts per branch, the entry templates,
// the entry CFOP choices, the modes and the bank data. Each slot of the
// form is one call of a method below. The window's own dialogs and
// widgets are reached through the port; the other topics' routines through
// IRotinasModosCadTipoOP, which the engine implements by handing each call
// to its owner (Rotinas, when given, replaces it: tests).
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

    // The topics, for the form's panels and the other topics.
    TModosCadTipoOP& Modos() { return *modos_; }
    TDadosBancariosTipoOperacao& DadosBancarios() { return *bancarios_; }
    TRegistroTipoOperacao& Registro() { return *registro_; }
    TContasFilialTipoOperacao& Contas() { return *contas_; }
    TLancamentosContabeisTipoOperacao& Lancamentos() { return *lancamentos_; }
    operacoes::TConversoesCfopTipoOp& Conversoes() { return *conversoes_; }
    // Null when no secondary fiscal database is set.
    TCopiaTipoOperacao* Copia() { return copia_.get(); }

    // The window's life.
    void FormCreate();
    void FormShow() { modos_->FormShow(); }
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
    class TRotinas;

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
    std::unique_ptr<TRotinas> rotinasProprias_;
    std::unique_ptr<TModosCadTipoOP> modos_;
    std::unique_ptr<TDadosBancariosTipoOperacao> bancarios_;
};
