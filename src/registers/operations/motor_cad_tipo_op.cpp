/*
 * Builds the topics of the register over one connection and one shared context and wires them
 * together in the constructor. Save and deletion get extra steps, so accounts, templates and CFOP
 * choices go along with the type. The order of construction matters: a topic that takes a
 * reference to another is built after it, and the modes come last. Afterwards FormCreate loads the
 * banks before the modes start up, and FormShow runs the modes before the kinds.
 */
#include "registers/operations/motor_cad_tipo_op.h"

#include "core/sessao/valores_login.h"
#include "registers/operations/contabilidade_tipo_operacao.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "registers/operations/copia_tipo_operacao.h"
#include "registers/operations/dados_bancarios_tipo_operacao.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/guardas_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "registers/operations/registro_tipo_operacao.h"
#include "registers/operations/rotinas_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The kind on screen: the stored code of "&Tipo de Operação"'s item.
QString motorTipoNaTela(const IVisaoCadTipoOP& Visao)
{
    // The position in this string is the item's index: item 0 is "1", item 9 is "A", item 13 is
    // "E". An index below 0 or above 13 gives an empty kind.
    static const QString codigos = u"123456789ABCDE"_s;
    const int i = Visao.Indice(u"TpOperacao"_s);
    return i >= 0 && i < codigos.size() ? QString(codigos.at(i)) : QString();
}

}  // namespace

TMotorCadTipoOP::TMotorCadTipoOP(IVisaoCadTipoOP& Visao, IPortaCadTipoOP& Porta, TSQLConnection* Conexao,
                                 IRotinasModosCadTipoOP* Rotinas)
    : contexto_{Visao, estado_, Conexao}, porta_(Porta)
{
    // Read first: the register object below is built from Ambiente, and the templates from
    // ContasPorFilial.
    estado_.Ambiente = TAmbienteTipoOperacao::Ler(Conexao);
    estado_.UsaNfe = estado_.Ambiente.UsaNfe;
    estado_.ContasPorFilial = ContasContabeisPorFilial(Conexao);

    registro_ = std::make_unique<TRegistroTipoOperacao>(Visao, estado_.Ambiente);
    copia_ = std::make_unique<TCopiaTipoOperacao>(Conexao);
    gravacao_ = std::make_unique<TGravacaoTipoOperacao>(Conexao, copia_.get());
    guardas_ = std::make_unique<TGuardasTipoOperacao>(Conexao);
    contas_ = std::make_unique<TContasFilialTipoOperacao>(Conexao);
    lancamentos_ = std::make_unique<TLancamentosContabeisTipoOperacao>(Conexao, estado_.ContasPorFilial,
                                                                        ValoresLogin().FilialLogada);
    conversoes_ = std::make_unique<operacoes::TConversoesCfopTipoOp>(Conexao);

    // One transaction for the type, its accounts, its templates and its
    // entry CFOP choices.
    LigaContabilidadeNaGravacao(*gravacao_, *contas_, *lancamentos_, estado_.ContasPorFilial, [this] {
        // Put together each time the step asks for it, so the save works with the mode and kind of
        // that moment, not of construction.
        return TEstadoContabilTipoOperacao{estado_.Inclusao(), motorTipoNaTela(contexto_.Visao)};
    });
    gravacao_->AdicionarPassoGravacao([this](const QString& CodOper) {
        conversoes_->FGravaConversoesCfop(false, motorTipoNaTela(contexto_.Visao), CodOper);
    });
    // The same routine serves both steps; true marks the deletion.
    gravacao_->AdicionarPassoExclusao([this](const QString& CodOper) {
        conversoes_->FGravaConversoesCfop(true, motorTipoNaTela(contexto_.Visao), CodOper);
    });

    bancarios_ = std::make_unique<TDadosBancariosTipoOperacao>(contexto_, porta_);

    // The topics reach each other through the routines, which find them
    // here when a routine first runs.
    rotinas_ = std::make_unique<TRotinasCadTipoOP>(*this);
    TRotinasCadTipoOP& r = *rotinas_;
    // Until its line here has run, a topic is a null pointer in this object, so a routine called
    // from one of these constructors could not reach it.
    opcoes_ = std::make_unique<TOpcoesTipoOperacao>(contexto_, r);
    tipos_ = std::make_unique<TTiposOperacaoCadTipoOP>(contexto_, r);
    integracao_ = std::make_unique<TIntegracaoTipoOperacao>(contexto_, r);
    ajustes_ = std::make_unique<TAjustesGuiadosTipoOperacao>(contexto_, r);
    notasAjuste_ = std::make_unique<TNotasAjusteTipoOperacao>(contexto_, r, *ajustes_);
    opcoesNfe_ = std::make_unique<TOpcoesNfeTipoOperacao>(contexto_, r);
    notasEspecificas_ = std::make_unique<TNotasEspecificasTipoOperacao>(contexto_, *opcoesNfe_, r);
    cfops_ = std::make_unique<TCfopsTipoOperacao>(contexto_, r, r);
    verificacao_ = std::make_unique<TVerificacaoTipoOperacao>(contexto_, *cfops_, *conversoes_, r);
    // Handed over as a callback because the register object is built before opcoesNfe_ exists.
    registro_->DefinirPermiteIcmsStNaoContribuinte(
        [this] { return opcoesNfe_->FPermiteIcmsStNaoContribuinte(); });

    // A given Rotinas replaces r for the modes alone; the topics above keep r.
    modos_ = std::make_unique<TModosCadTipoOP>(
        contexto_, porta_, Rotinas ? *Rotinas : static_cast<IRotinasModosCadTipoOP&>(r),
        TTopicosModosCadTipoOP{*registro_, *gravacao_, *guardas_, copia_.get(), *contas_, *lancamentos_,
                               *conversoes_, bancarios_.get()});
}

// Defined here because the header only forward-declares the topics, and unique_ptr needs their
// complete types to delete them.
TMotorCadTipoOP::~TMotorCadTipoOP() = default;

void TMotorCadTipoOP::FormShow()
{
    modos_->FormShow();
    tipos_->FormShow();
}

void TMotorCadTipoOP::FormCreate()
{
    bancarios_->CarregaBancos();
    modos_->FormCreate();
}
