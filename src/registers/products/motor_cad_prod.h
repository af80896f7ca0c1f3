#pragma once

#include "registers/products/estado_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/pesquisa_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/rotinas_modos_cad_prod.h"
#include "registers/products/teclas_cad_prod.h"

#include <QChar>
#include <QString>
#include <memory>

class IVisaoCadProd;
class TSQLConnection;
class TAplicacoesCadProd;
class TComplementosCadProd;
class TConfirmacaoCadProd;
class TControleSerieLoteCadProd;
class TFederaisCadProd;
class TBancoFiscalCadProd;
class TDadosAdicEcomCadProd;
class TExclusaoCadProd;
class TPerfisImpostoCadProd;
class TGradesCadProd;
class TGravacaoCadProd;
class THabilitacaoCadProd;
class TIcmsCadProd;
class TIdentificacaoCadProd;
class TLeiauteCadProd;
class TPrecosCadProd;
class TRegistroCadProd;
class TRotinasCadProd;
class TSubstituicaoCadProd;
class TUnidadesDerivadosCadProd;
class TVerificacaoCadProd;

// The product register (TFCdProd) without its window: the shared state and
// context and the topics of the form. Each slot of the form is one call of
// a method below or of a topic's method (Modos().PHabilitaPrecos() ...).
// The window's own dialogs and widgets are reached through the port; what
// one topic asks of another through IRotinasModosCadProd, which the engine
// implements by handing each call to its owner (TRotinasCadProd; Rotinas,
// when given, replaces it for the frame, the keys and the search: tests).
class TMotorCadProd {
public:
    // Visao and Porta are the form's; Conexao (not owned) the register's.
    TMotorCadProd(IVisaoCadProd& Visao, IPortaCadProd& Porta, TSQLConnection* Conexao,
                  IRotinasModosCadProd* Rotinas = nullptr);
    ~TMotorCadProd();
    TMotorCadProd(const TMotorCadProd&) = delete;
    TMotorCadProd& operator=(const TMotorCadProd&) = delete;

    TEstadoCadProd& Estado() { return estado_; }
    TContextoCadProd& Contexto() { return contexto_; }
    IPortaCadProd& Porta() { return porta_; }
    IRotinasModosCadProd& Rotinas() { return *rotinas_; }

    TModosCadProd& Modos() { return *modos_; }
    TTeclasCadProd& Teclas() { return *teclas_; }
    TPesquisaCadProd& Pesquisa() { return *pesquisa_; }
    TRegistroCadProd& Registro() { return *registro_; }
    TLeiauteCadProd& Leiaute() { return *leiaute_; }
    THabilitacaoCadProd& Habilitacao() { return *habilitacao_; }
    TIdentificacaoCadProd& Identificacao() { return *identificacao_; }
    TControleSerieLoteCadProd& SerieLote() { return *serieLote_; }
    TComplementosCadProd& Complementos() { return *complementos_; }
    TAplicacoesCadProd& Aplicacoes() { return *aplicacoes_; }
    TUnidadesDerivadosCadProd& Unidades() { return *unidades_; }
    TPrecosCadProd& Precos() { return *precos_; }
    TGradesCadProd& Grades() { return *grades_; }
    TVerificacaoCadProd& Verificacao() { return *verificacao_; }
    TGravacaoCadProd& Gravacao() { return *gravacao_; }
    TConfirmacaoCadProd& Confirmacao() { return *confirmacao_; }
    TIcmsCadProd& Icms() { return *icms_; }
    TSubstituicaoCadProd& Substituicao() { return *substituicao_; }
    TPerfisImpostoCadProd& PerfisImposto() { return *perfis_; }
    TFederaisCadProd& Federais() { return *federais_; }
    TBancoFiscalCadProd& BancoFiscal() { return *bancoFiscal_; }
    TExclusaoCadProd& Exclusao() { return *exclusao_; }
    TDadosAdicEcomCadProd& DadosAdicEcom() { return *dadosAdic_; }

    // The window's life; FormClose false: the close is refused.
    void FormCreate() { modos_->FormCreate(); }
    void FormShow() { modos_->FormShow(); }
    bool FormClose() { return modos_->FormClose(); }

    // The keyboard and the pages.
    bool FormKeyDown(int Tecla) { return teclas_->FormKeyDown(Tecla); }
    void FormKeyUp() { teclas_->FormKeyUp(); }
    void FormShortCut(int Tecla) { teclas_->FormShortCut(Tecla); }
    bool FormKeyPress(QChar Caractere) { return teclas_->FormKeyPress(Caractere); }
    void MostraPrincipalFornCloseUp() { teclas_->MostraPrincipalFornCloseUp(); }
    void DadosIniciaisMouseMove(int X, int Y) { teclas_->DadosIniciaisMouseMove(X, Y); }
    void PageProdutosChange() { teclas_->PageProdutosChange(); }
    void PageProdutosChanging() { teclas_->PageProdutosChanging(); }
    void PageProdutosEnter() { teclas_->PageProdutosEnter(); }

    // The command buttons.
    void BtIncClick() { modos_->BtIncClick(); }
    void BtAltClick() { modos_->BtAltClick(); }
    void BtExcClick() { modos_->BtExcClick(); }
    void BtConsClick() { modos_->BtConsClick(); }
    void BtCancelarClick() { modos_->BtCancelarClick(); }
    void BtSairClick() { modos_->BtSairClick(); }
    void BtOkClick();
    void BtRepetirClick() { modos_->BtRepetirClick(); }
    void BtConfigClick() { modos_->BtConfigClick(); }
    void BtIncluiMenTb1Click() { modos_->BtIncluiMenTb1Click(); }
    void SbVoltarClick() { modos_->SbVoltarClick(); }
    void cbxPropagarClick() { modos_->cbxPropagarClick(); }
    void BtPesqClick() { pesquisa_->BtPesqClick(); }
    void PesquisaClick() { pesquisa_->PesquisaClick(); }
    void BtProcuraClick() { pesquisa_->BtProcuraClick(); }
    void BtListaClick() { pesquisa_->BtListaClick(); }
    void BtAnteriorClick() { pesquisa_->BtAnteriorClick(); }
    void BtProximoClick() { pesquisa_->BtProximoClick(); }

    // A caller's code: the product to show the next time the window shows
    // (the selection screen, the purchase-order screen).
    void DefinirCodigoPendente(const QString& Codigo) { estado_.CodigoPendente = Codigo; }

private:
    TEstadoCadProd estado_;
    TContextoCadProd contexto_;
    IPortaCadProd& porta_;
    std::unique_ptr<TRotinasCadProd> proprias_;
    IRotinasModosCadProd* rotinas_ = nullptr;
    std::unique_ptr<TRegistroCadProd> registro_;
    std::unique_ptr<TLeiauteCadProd> leiaute_;
    std::unique_ptr<THabilitacaoCadProd> habilitacao_;
    std::unique_ptr<TIdentificacaoCadProd> identificacao_;
    std::unique_ptr<TControleSerieLoteCadProd> serieLote_;
    std::unique_ptr<TComplementosCadProd> complementos_;
    std::unique_ptr<TAplicacoesCadProd> aplicacoes_;
    std::unique_ptr<TUnidadesDerivadosCadProd> unidades_;
    std::unique_ptr<TPrecosCadProd> precos_;
    std::unique_ptr<TGradesCadProd> grades_;
    std::unique_ptr<TVerificacaoCadProd> verificacao_;
    std::unique_ptr<TGravacaoCadProd> gravacao_;
    std::unique_ptr<TConfirmacaoCadProd> confirmacao_;
    std::unique_ptr<TIcmsCadProd> icms_;
    std::unique_ptr<TSubstituicaoCadProd> substituicao_;
    std::unique_ptr<TPerfisImpostoCadProd> perfis_;
    std::unique_ptr<TFederaisCadProd> federais_;
    std::unique_ptr<TBancoFiscalCadProd> bancoFiscal_;
    std::unique_ptr<TExclusaoCadProd> exclusao_;
    std::unique_ptr<TDadosAdicEcomCadProd> dadosAdic_;
    std::unique_ptr<TModosCadProd> modos_;
    std::unique_ptr<TTeclasCadProd> teclas_;
    std::unique_ptr<TPesquisaCadProd> pesquisa_;
};
