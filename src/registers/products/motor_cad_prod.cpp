/*
 * Builds the product register's engine: one object per topic, all sharing one context over the
 * same state, view and connection. The constructor creates them in dependency order, passing
 * earlier topics by reference to later ones. What a topic asks of another goes back through the
 * routines object, which is made before them. The click that confirms the form takes that same
 * route.
 */
#include "registers/products/motor_cad_prod.h"

#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/dados_adic_ecom_cad_prod.h"
#include "registers/products/exclusao_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/rotinas_cad_prod.h"

TMotorCadProd::TMotorCadProd(IVisaoCadProd& Visao, IPortaCadProd& Porta, TSQLConnection* Conexao,
                             IRotinasModosCadProd* Rotinas)
    : contexto_{Visao, estado_, Conexao}, porta_(Porta)
{
    // The answer of every topic to another is made first: the topics only
    // keep it, and it reaches them through this engine once all exist.
    proprias_ = std::make_unique<TRotinasCadProd>(*this);
    TRotinasCadProd& r = *proprias_;
    // A replacement reaches the frame, the search, the keys and BtOkClick; the other topics that
    // take routines get r, so the engine's own object is made even when one is given.
    rotinas_ = Rotinas ? Rotinas : static_cast<IRotinasModosCadProd*>(&r);

    registro_ = std::make_unique<TRegistroCadProd>(contexto_, r);
    leiaute_ = std::make_unique<TLeiauteCadProd>(contexto_, r);
    habilitacao_ = std::make_unique<THabilitacaoCadProd>(contexto_, *leiaute_, r);
    identificacao_ = std::make_unique<TIdentificacaoCadProd>(contexto_, r);
    serieLote_ = std::make_unique<TControleSerieLoteCadProd>(contexto_, r);
    complementos_ = std::make_unique<TComplementosCadProd>(contexto_, porta_, r);
    aplicacoes_ = std::make_unique<TAplicacoesCadProd>(contexto_, porta_);
    unidades_ = std::make_unique<TUnidadesDerivadosCadProd>(contexto_, porta_, r);
    precos_ = std::make_unique<TPrecosCadProd>(contexto_, r);
    grades_ = std::make_unique<TGradesCadProd>(contexto_, r);
    // Dereferences precos_ and grades_, so both must be built by now; the same holds for each
    // *topic_ argument below.
    verificacao_ = std::make_unique<TVerificacaoCadProd>(contexto_, *precos_, *grades_, r);
    gravacao_ = std::make_unique<TGravacaoCadProd>(contexto_, *registro_, r);
    confirmacao_ = std::make_unique<TConfirmacaoCadProd>(contexto_, *gravacao_, *registro_, r);
    icms_ = std::make_unique<TIcmsCadProd>(contexto_, porta_, r);
    substituicao_ = std::make_unique<TSubstituicaoCadProd>(contexto_, porta_, r);
    perfis_ = std::make_unique<TPerfisImpostoCadProd>(contexto_, r);
    federais_ = std::make_unique<TFederaisCadProd>(contexto_, *perfis_, r);
    bancoFiscal_ = std::make_unique<TBancoFiscalCadProd>(contexto_);
    exclusao_ = std::make_unique<TExclusaoCadProd>(contexto_, *bancoFiscal_, r);
    dadosAdic_ = std::make_unique<TDadosAdicEcomCadProd>(contexto_, r);

    modos_ = std::make_unique<TModosCadProd>(contexto_, porta_, *rotinas_);
    pesquisa_ = std::make_unique<TPesquisaCadProd>(contexto_, porta_, *rotinas_, *modos_);
    teclas_ = std::make_unique<TTeclasCadProd>(contexto_, porta_, *rotinas_, *modos_);
    // The search needs the modes by reference at construction, so the modes can only learn of the
    // search afterwards, by pointer.
    modos_->DefinirPesquisa(*pesquisa_);
}

TMotorCadProd::~TMotorCadProd() = default;

void TMotorCadProd::BtOkClick()
{
    // Goes through rotinas_ and not straight to confirmacao_, so a replacement passed to the
    // constructor also receives the confirmation.
    rotinas_->BtOkClick();
}
