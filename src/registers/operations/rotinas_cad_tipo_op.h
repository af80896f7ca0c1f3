/*
 * Declares one object that implements eleven interfaces, so each topic can be given the narrow
 * interface it needs while all of them talk to the same instance. Its only state is a reference to
 * the engine, through which the overrides find the topic, view or port that answers. A method that
 * several of the interfaces declare with the same signature is served by a single override here.
 * Calls between topics thus pass through this class, and no topic needs to know which other one
 * does the work.
 */
#pragma once

#include "registers/operations/ajustes_guiados_tipo_operacao.h"
#include "registers/operations/cfops_tipo_operacao.h"
#include "registers/operations/integracao_tipo_operacao.h"
#include "registers/operations/modos_cad_tipo_op.h"
#include "registers/operations/notas_ajuste_tipo_operacao.h"
#include "registers/operations/notas_especificas_tipo_operacao.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/opcoes_tipo_operacao.h"
#include "registers/operations/tipos_operacao_cad_tipo_op.h"
#include "registers/operations/verificacao_tipo_operacao.h"

// A forward declaration is enough because this header only binds and stores a reference. The
// engine's full definition is needed where the bodies are, and leaving it out here lets the
// engine's header include this one without a cycle.
class TMotorCadTipoOP;

// What each topic of the operation-type register asks of the others, as the
// engine answers it: every routine handed to the topic that owns it, the
// window's work to the view or the window port. One call per routine.
class TRotinasCadTipoOP : public IRotinasModosCadTipoOP,
                          public IRotinasOpcoesTipoOperacao,
                          public IRotinasTiposOperacao,
                          public IRotinasIntegracaoTipoOperacao,
                          public IRotinasNotasAjusteTipoOperacao,
                          public IRotinasAjustesGuiadosTipoOperacao,
                          public IRotinasOpcoesNfeTipoOperacao,
                          public IRotinasNotasEspecificasTipoOperacao,
                          public IRotinasCfopsTipoOperacao,
                          public IPortaCfopsTipoOperacao,
                          public IRotinasVerificacaoTipoOperacao {
public:
    // The engine's topics are reached when a routine runs, not before.
    explicit TRotinasCadTipoOP(TMotorCadTipoOP& Motor) : m_(Motor) {}

    // --- the modes
    bool VerificaOk() override;
    // The override keyword on these methods ties each signature to a base interface: altering a
    // parameter or the constness on one side alone stops the build instead of silently adding a
    // new function.
    void PAplicaRegrasCamposEnabled() override;
    void PAplicaRegrasCamposVisiveis() override;
    void PTestaopcao() override;
    bool FLiberaAlteracao() override;
    void PVerificaOperacaoDAV() override;
    bool FValidaCfopCadastrado() override;
    // Gives no answer; use FAplicaNotaComplementoFcp, which runs the same routine, when the result
    // matters.
    void PAtualizaNotaComplementoFcp() override;
    bool FAplicaNotaAnulacaoFrete() override;
    void PCarregaContasCaixa() override;
    // Also closes the link list after clearing the link.
    void PLimpaVinculoFinanceiro(const QString& Vinculo) override;
    void PMostraNotas(const TCdoperc& Operacao) override;
    void PLimpaNotas() override;
    void PLiberaVerificacaoDAV() override;
    void PDesabilitaContasContabeis() override;

    // --- the option rules by kind
    bool FGeraNotaUnica() override;
    void PHabilitaStNaoDestaca() override;
    void PHabilitaDevolucao() override;
    bool FAplicaNotaComplementoDifal() override;
    bool FAplicaNotaComplementoFcp() override;
    // True or false is the caller's choice and is passed on as is, the same as in the other
    // methods that take Habilita.
    void PHabilitaComplementos(bool Habilita) override;
    QString NotaEspecificaDaLinha() override;
    void SetNotaCreditoIcms(bool Valor) override;

    // --- the kinds and their options
    void PHabilitaNotasAjuste() override;
    void PHabilitaOpcoesNFe(bool Habilita) override;
    void PHabilitaNaoAbateIcmsPisCofins(bool Habilita) override;
    bool FUtilizaParceiroTributario() override;
    bool FPermiteIcmsStNaoContribuinte() override;
    void PHabilitaContasContabeis() override;
    // The answer comes from the window port, not from a topic of the register.
    bool FSolicitaLiberacao() override;
    void HabilitarItem(const QString& Grupo, int Item, bool Sim) override;
    void MostrarAba(const QString& Aba) override;
    void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) override;
    void PRegistraUsoTela() override;

    // --- the integration tab
    void PreencherLista(const QString& Lista, const QStringList& Itens) override;
    // Opens the list by name without supplying items; those are given through PreencherLista.
    void AbrirLista(const QString& Lista) override;
    void FocarProximoControle() override;

    // --- the adjustment notes
    void PHabilitaIcmsDesonerado(bool Habilita) override;
    void SetNotaComplementoValor(bool Valor) override;
    // Holds no value when no row is on show. Otherwise it is the stored number, with 0 for a blank
    // or unreadable column, so test for presence first and do not treat 0 as absence.
    std::optional<int> NfeAjusteGravado() const override;

    // --- the NF-e options and the special notes
    bool FValidaSaidaCampo() override;
    void AbrirVideoTreinamento(const QString& NomeTela) override;
    void PHabilitaOpcao() override;

    // --- the CFOP checks
    bool FValidaCfopCreditoIcms(const QString& Cfop1, const QString& Cfop2, const QString& Cfop3,
                                const QString& Cfop4) override;
    // Reads from the same topic that SetNotaAnulacaoFrete writes to; this class keeps no copy of
    // the flag.
    bool NotaAnulacaoFrete() const override;
    void SetNotaAnulacaoFrete(bool Valor) override;
    bool FValidaCfopAnulacaoFrete() override;
    bool FValidaCfopAjusteIcmsSt() override;
    void AbrirCadastroCfop() override;

    // --- the OK chain
    bool ValidaEmpresa() override;
    bool ValidaContaUnica() override;
    bool FValidaNotaAnulacaoFrete() override;
    bool FConfiguraRestituicaoIcmsSt() override;
    bool FConfiguraApuracaoIcmsStMG() override;
    bool FConfiguraCreditamentoIcmsOP(bool SemPergunta) override;
    bool FValidaRessarcimentoIcmsSt() override;
    bool FConfirmaDescricaoCredito(bool Apropriacao) override;
    bool FValidaTransferenciaCredito() override;
    bool FValidaEntregaFutura() override;
    bool FValidaDevolucaoSimbolica() override;
    bool FValidaIcmsCfop5929() override;
    void PConfirmaCreditoDevolucaoVenda() override;
    void PConfirmaFinanceiroDevolucaoCompra() override;

private:
    // Not owned: the engine must outlive this object, since each routine goes through the
    // reference. It is bound once in the constructor and cannot be pointed at another engine,
    // which also rules out copy assignment.
    TMotorCadTipoOP& m_;
};
