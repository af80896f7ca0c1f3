/*
 * Passes requests that one topic of the register makes of another to the object that does the
 * work. Each body starts from the engine reference m_, asks it for a topic, the port or the
 * context at the moment of the call, and hands arguments and answer through unchanged in nearly
 * all cases. No result is stored here, so two calls to the same routine run the topic's code
 * twice. The bodies that do more are PLimpaVinculoFinanceiro, which makes two calls in sequence,
 * and NfeAjusteGravado, which turns a stored text column into an optional number.
 */
#include "registers/operations/rotinas_cad_tipo_op.h"

#include "params/faturamento/cdoperc.h"
#include "registers/operations/estado_cad_tipo_op.h"
#include "registers/operations/motor_cad_tipo_op.h"
#include "registers/operations/porta_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

// ------------------------------------------------------------ the modes

bool TRotinasCadTipoOP::VerificaOk() { return m_.Verificacao().FPodeGravar(); }
// The enabled rules and the visible rules are separate entry points of the same options topic;
// each of these two methods starts just the one it names.
void TRotinasCadTipoOP::PAplicaRegrasCamposEnabled() { m_.Opcoes().PAplicaRegrasHabilitacao(); }
void TRotinasCadTipoOP::PAplicaRegrasCamposVisiveis() { m_.Opcoes().PAplicaRegrasVisibilidade(); }
void TRotinasCadTipoOP::PTestaopcao() { m_.Opcoes().PTestaopcao(); }
// Answered by the kinds topic, whereas FSolicitaLiberacao below takes its answer from the port's
// SenhaLiberacao. The two are not interchangeable.
bool TRotinasCadTipoOP::FLiberaAlteracao() { return m_.Tipos().FLiberaAlteracao(); }
void TRotinasCadTipoOP::PVerificaOperacaoDAV() { m_.OpcoesNfe().PVerificaOperacaoDAV(); }
bool TRotinasCadTipoOP::FValidaCfopCadastrado() { return m_.OpcoesNfe().FValidaCfopCadastrado(); }
// Runs the same routine as FAplicaNotaComplementoFcp and drops its bool, for callers that want the
// effect alone. A change in that routine therefore reaches both entry points.
void TRotinasCadTipoOP::PAtualizaNotaComplementoFcp() { m_.NotasEspecificas().FAplicaNotaComplementoFcp(); }
bool TRotinasCadTipoOP::FAplicaNotaAnulacaoFrete() { return m_.NotasEspecificas().FAplicaNotaAnulacaoFrete(); }
void TRotinasCadTipoOP::PCarregaContasCaixa() { m_.OpcoesNfe().PCarregaContasCaixa(); }
void TRotinasCadTipoOP::PLimpaVinculoFinanceiro(const QString& Vinculo)
{
    // Two steps on the same topic: the link named by Vinculo is cleared first, then the list is
    // closed. The close takes no argument, so it happens whatever Vinculo holds.
    m_.Integracao().PLimpaVinculoFinanceiro(Vinculo);
    m_.Integracao().FechaListaVinculo();
}
void TRotinasCadTipoOP::PMostraNotas(const TCdoperc& Operacao) { m_.NotasEspecificas().PMostraNotas(Operacao); }
void TRotinasCadTipoOP::PLimpaNotas() { m_.NotasEspecificas().PLimpaNotas(); }
void TRotinasCadTipoOP::PLiberaVerificacaoDAV() { m_.OpcoesNfe().PLiberaVerificacaoDAV(); }
void TRotinasCadTipoOP::PDesabilitaContasContabeis() { m_.Opcoes().PDesabilitaContasContabeis(); }

// ------------------------------------------------------------ the option rules by kind

bool TRotinasCadTipoOP::FGeraNotaUnica() { return m_.Tipos().FGeraNotaUnica(); }
// This and PHabilitaDevolucao take no flag: the kinds topic decides the state itself, unlike
// PHabilitaComplementos, where the caller passes it.
void TRotinasCadTipoOP::PHabilitaStNaoDestaca() { m_.Tipos().PHabilitaStNaoDestaca(); }
void TRotinasCadTipoOP::PHabilitaDevolucao() { m_.Tipos().PHabilitaDevolucao(); }
bool TRotinasCadTipoOP::FAplicaNotaComplementoDifal() { return m_.NotasEspecificas().FAplicaNotaComplementoDifal(); }
bool TRotinasCadTipoOP::FAplicaNotaComplementoFcp() { return m_.NotasEspecificas().FAplicaNotaComplementoFcp(); }
void TRotinasCadTipoOP::PHabilitaComplementos(bool Habilita) { m_.NotasEspecificas().PHabilitaComplementos(Habilita); }
QString TRotinasCadTipoOP::NotaEspecificaDaLinha() { return m_.NotasEspecificas().NotaEspecifica(); }
// The value goes straight to the special notes topic; nothing is remembered here, so that topic
// stays the one place to look for it.
void TRotinasCadTipoOP::SetNotaCreditoIcms(bool Valor) { m_.NotasEspecificas().SetNotaCreditoIcms(Valor); }

// ------------------------------------------------------------ the kinds and their options

void TRotinasCadTipoOP::PHabilitaNotasAjuste() { m_.NotasAjuste().PHabilitaNotasAjuste(); }
void TRotinasCadTipoOP::PHabilitaOpcoesNFe(bool Habilita) { m_.OpcoesNfe().PHabilitaOpcoesNFe(Habilita); }
void TRotinasCadTipoOP::PHabilitaNaoAbateIcmsPisCofins(bool Habilita)
{
    m_.OpcoesNfe().PHabilitaNaoAbateIcmsPisCofins(Habilita);
}
bool TRotinasCadTipoOP::FUtilizaParceiroTributario() { return m_.OpcoesNfe().FUtilizaParceiroTributario(); }
bool TRotinasCadTipoOP::FPermiteIcmsStNaoContribuinte() { return m_.OpcoesNfe().FPermiteIcmsStNaoContribuinte(); }
// The target is PAplicaContasContabeis, not a mirror of the PDesabilitaContasContabeis call above,
// so look there for what enabling involves.
void TRotinasCadTipoOP::PHabilitaContasContabeis() { m_.Opcoes().PAplicaContasContabeis(); }
bool TRotinasCadTipoOP::FSolicitaLiberacao() { return m_.Porta().SenhaLiberacao(); }
void TRotinasCadTipoOP::HabilitarItem(const QString& Grupo, int Item, bool Sim)
{
    // Reaches the view through the engine's context, as MostrarAba does, while the other window
    // requests go to the port. Item is passed as given, with no range check at this level.
    m_.Contexto().Visao.HabilitarItem(Grupo, Item, Sim);
}
void TRotinasCadTipoOP::MostrarAba(const QString& Aba) { m_.Contexto().Visao.MostrarAba(Aba); }
void TRotinasCadTipoOP::DefinirTamanhoMaximo(const QString& Controle, int Tamanho)
{
    m_.Porta().DefinirTamanhoMaximo(Controle, Tamanho);
}
void TRotinasCadTipoOP::PRegistraUsoTela() { m_.Porta().PRegistraUsoTela(); }

// ------------------------------------------------------------ the integration tab

void TRotinasCadTipoOP::PreencherLista(const QString& Lista, const QStringList& Itens)
{
    // Hands over the items only; opening the list is a separate request, AbrirLista, made with the
    // same kind of list name.
    m_.Porta().DefinirListaBusca(Lista, Itens);
}
void TRotinasCadTipoOP::AbrirLista(const QString& Lista) { m_.Porta().AbrirListaBusca(Lista); }
void TRotinasCadTipoOP::FocarProximoControle() { m_.Porta().FocarProximo(); }

// ------------------------------------------------------------ the adjustment notes

void TRotinasCadTipoOP::PHabilitaIcmsDesonerado(bool Habilita) { m_.OpcoesNfe().PHabilitaIcmsDesonerado(Habilita); }
void TRotinasCadTipoOP::SetNotaComplementoValor(bool Valor) { m_.NotasEspecificas().SetNotaComplementoValor(Valor); }
// The item the stored row keeps in "Nota de Ajuste" (an empty column is its
// first item, as the row is shown).
std::optional<int> TRotinasCadTipoOP::NfeAjusteGravado() const
{
    // Null when the modes topic has no row on show, so the pointer is tested before the column is
    // read.
    const TCdoperc* mostrada = m_.Modos().OperacaoMostrada();
    // Surrounding blanks are cut before the conversion, so " 3 " gives 3. toInt answers 0 for text
    // it cannot read, so blank or non-numeric text also gives 0, while no row at all gives
    // nullopt. The explicit optional type is needed because int and nullopt have no common type
    // for the conditional.
    return mostrada ? std::optional<int>(mostrada->GetNfeajuste().trimmed().toInt()) : std::nullopt;
}

// ------------------------------------------------------------ the NF-e options and the special notes

bool TRotinasCadTipoOP::FValidaSaidaCampo() { return m_.Modos().FValidaSaidaCampo(); }
void TRotinasCadTipoOP::AbrirVideoTreinamento(const QString& NomeTela) { m_.Porta().AbrirVideoTreinamento(NomeTela); }
// Belongs to the kinds topic, although it is grouped here with requests about the NF-e options.
void TRotinasCadTipoOP::PHabilitaOpcao() { m_.Tipos().PHabilitaOpcao(); }

// ------------------------------------------------------------ the CFOP checks

bool TRotinasCadTipoOP::FValidaCfopCreditoIcms(const QString& Cfop1, const QString& Cfop2, const QString& Cfop3,
                                               const QString& Cfop4)
{
    // All four codes are plain strings, so a swapped pair would compile; keep them in the order of
    // the parameters.
    return m_.NotasEspecificas().FValidaCfopCreditoIcms(Cfop1, Cfop2, Cfop3, Cfop4);
}
// Can be const because m_ is a reference: constness of this object does not extend to the engine
// behind it.
bool TRotinasCadTipoOP::NotaAnulacaoFrete() const { return m_.NotasEspecificas().NotaAnulacaoFrete(); }
void TRotinasCadTipoOP::SetNotaAnulacaoFrete(bool Valor) { m_.NotasEspecificas().SetNotaAnulacaoFrete(Valor); }
bool TRotinasCadTipoOP::FValidaCfopAnulacaoFrete() { return m_.NotasEspecificas().FValidaCfopAnulacaoFrete(); }
// Handled by the guided adjustments topic, unlike the freight annulment check just above, which
// the special notes topic answers.
bool TRotinasCadTipoOP::FValidaCfopAjusteIcmsSt() { return m_.Ajustes().FValidaCfopAjusteIcmsSt(); }
void TRotinasCadTipoOP::AbrirCadastroCfop() { m_.Porta().AbrirCadastroCfop(); }

// ------------------------------------------------------------ the OK chain

bool TRotinasCadTipoOP::ValidaEmpresa() { return m_.Porta().ValidaEmpresa(); }
bool TRotinasCadTipoOP::ValidaContaUnica() { return m_.Porta().ValidaContaUnica(); }
// A different routine of the special notes topic from FValidaCfopAnulacaoFrete, despite the close
// names.
bool TRotinasCadTipoOP::FValidaNotaAnulacaoFrete() { return m_.NotasEspecificas().FValidaNotaAnulacaoFrete(); }
bool TRotinasCadTipoOP::FConfiguraRestituicaoIcmsSt() { return m_.Ajustes().FConfiguraRestituicaoIcmsSt(); }
bool TRotinasCadTipoOP::FConfiguraApuracaoIcmsStMG() { return m_.Ajustes().FConfiguraApuracaoIcmsStMG(); }
bool TRotinasCadTipoOP::FConfiguraCreditamentoIcmsOP(bool SemPergunta)
{
    // SemPergunta is forwarded untouched; its effect is decided wholly in the adjustments topic.
    return m_.Ajustes().FConfiguraCreditamentoIcmsOP(SemPergunta);
}
bool TRotinasCadTipoOP::FValidaRessarcimentoIcmsSt() { return m_.Ajustes().FValidaRessarcimentoIcmsSt(); }
bool TRotinasCadTipoOP::FConfirmaDescricaoCredito(bool Apropriacao)
{
    return m_.Ajustes().FConfirmaDescricaoCredito(Apropriacao);
}
// Goes to the adjustment notes topic (NotasAjuste), not to Ajustes, which serves the calls before
// it.
bool TRotinasCadTipoOP::FValidaTransferenciaCredito() { return m_.NotasAjuste().FValidaTransferenciaCredito(); }
bool TRotinasCadTipoOP::FValidaEntregaFutura() { return m_.OpcoesNfe().FValidaEntregaFutura(); }
bool TRotinasCadTipoOP::FValidaDevolucaoSimbolica() { return m_.Tipos().FValidaDevolucaoSimbolica(); }
bool TRotinasCadTipoOP::FValidaIcmsCfop5929() { return m_.OpcoesNfe().FValidaIcmsCfop5929(); }
// This and the next one return nothing, so a caller gets no answer from them to stop on, unlike
// the bool routines above.
void TRotinasCadTipoOP::PConfirmaCreditoDevolucaoVenda() { m_.OpcoesNfe().PConfirmaCreditoDevolucaoVenda(); }
void TRotinasCadTipoOP::PConfirmaFinanceiroDevolucaoCompra() { m_.OpcoesNfe().PConfirmaFinanceiroDevolucaoCompra(); }
