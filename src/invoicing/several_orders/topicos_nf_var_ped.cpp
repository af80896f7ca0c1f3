// The topic classes of the several-orders engine that stand in the rooms
// above the engine's own: built with the engine and destroyed before its
// state, which they reach through it.

#include "invoicing/several_orders/billing/financeiro_nf_var_ped.h"
#include "invoicing/several_orders/electronic/abertura_nfe_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/emissao_eletronica_nf_var_ped.h"
#include "invoicing/several_orders/electronic/series_itens_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/execucao_nf_var_ped.h"
#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"

#include "model/impostos/motor/venda_nf.h"

// Members are built in the order of their declaration, from AberturaNFe to Execucao, and destroyed
// in reverse. Every one receives the same engine by reference, so none may outlive it.
struct TMotorNfVarPed::TTopicosFaturamentoNfVarPed {
    explicit TTopicosFaturamentoNfVarPed(TMotorNfVarPed& Motor)
        : AberturaNFe(Motor),
          Agrupamento(Motor),
          SeriesItens(Motor),
          Emissao(Motor),
          Financeiro(Motor),
          Impressao(Motor),
          Execucao(Motor)
    {
    }
    TAberturaNFeNfVarPed AberturaNFe;
    TAgrupamentoNfVarPed Agrupamento;
    TSeriesItensNfVarPed SeriesItens;
    TEmissaoEletronicaNfVarPed Emissao;
    TFinanceiroNfVarPed Financeiro;
    TImpressaoNfVarPed Impressao;
    TExecucaoNfVarPed Execucao;
};

// The deletion stands here, where the struct is complete; on a type that is only declared, delete
// would not run the destructors of the topics.
void TMotorNfVarPed::TApagaTopicosFaturamento::operator()(TTopicosFaturamentoNfVarPed* Topicos) const
{
    delete Topicos;
}

// The pointer is set only after the struct has been fully built, so a topic's constructor must not
// reach for another topic through the engine's accessors.
void TMotorNfVarPed::criaTopicosFaturamento() { topicosFaturamento_.reset(new TTopicosFaturamentoNfVarPed(*this)); }

// The accessors do not test the pointer: they may be called only after criaTopicosFaturamento.
// Calling that again would leave references taken earlier dangling.
TAberturaNFeNfVarPed& TMotorNfVarPed::AberturaNFe() { return topicosFaturamento_->AberturaNFe; }
TAgrupamentoNfVarPed& TMotorNfVarPed::Agrupamento() { return topicosFaturamento_->Agrupamento; }
TSeriesItensNfVarPed& TMotorNfVarPed::SeriesItens() { return topicosFaturamento_->SeriesItens; }
TEmissaoEletronicaNfVarPed& TMotorNfVarPed::Emissao() { return topicosFaturamento_->Emissao; }
TFinanceiroNfVarPed& TMotorNfVarPed::Financeiro() { return topicosFaturamento_->Financeiro; }
TImpressaoNfVarPed& TMotorNfVarPed::Impressao() { return topicosFaturamento_->Impressao; }
TExecucaoNfVarPed& TMotorNfVarPed::Execucao() { return topicosFaturamento_->Execucao; }
