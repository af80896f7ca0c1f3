#pragma once

#include "registers/operations/consultas_operacoes_nfe.h"

#include <QList>
#include <QString>

struct TContextoCadTipoOP;

// What the NF-e, PIS/COFINS and SPED options ask of the register's other
// topics and of its window; the engine answers by forwarding to the topic
// that owns each routine.
class IRotinasOpcoesNfeTipoOperacao {
public:
    virtual ~IRotinasOpcoesNfeTipoOperacao() = default;
    // The modes topic: a field left now is checked (the screen's field
    // checks are on and neither "&Sair" nor "&Cancelar" takes the focus).
    virtual bool FValidaSaidaCampo() = 0;
    // The window: opens the address of the screen's training video
    // (VIDEOS_TREINAMENTO by the screen name) and tells a failure.
    virtual void AbrirVideoTreinamento(const QString& NomeTela) = 0;
};

// The options of the operation-type register that shape the NF-e a type
// issues (tab "NF-e"), its PIS/COFINS base, the SPED register E316 code and
// the smaller rules of "Dados Iniciais" and "Complementos": returns and
// their receivables, the producer counter-note, the description, the
// default cash account, the DAV/pre-sale lock, the CFOPs missing from their
// register, the ICMS option with CFOP 5929/6929, the tax-data partner and
// the commission notice. Works on the screen through the context's view;
// reads on the context's connection and builds no statement.
class TOpcoesNfeTipoOperacao {
public:
    TOpcoesNfeTipoOperacao(TContextoCadTipoOP& Contexto, IRotinasOpcoesNfeTipoOperacao& Rotinas);

    // --- NF-e tab
    // The note options take the enabled state H, each for the kinds it
    // applies to.
    void PHabilitaOpcoesNFe(bool Habilita);
    // "Nota de Exportação" clicked.
    void RdgExportacaoClick();
    // The tab "NF-e" shown: in alter mode only the option in use stays open.
    void TabNFeShow();
    // "Calcula valor de ICMS desonerado" takes H; unchecked for kinds other
    // than 2, 3, 4, A and B.
    void PHabilitaIcmsDesonerado(bool Habilita);
    // " Controle de Faturamento/Entrega Futura " clicked.
    void RdgFaturamentoEntregaFuturaClick();
    bool FValidaEntregaFutura();
    // Whether the type may generate ICMS ST on internal sales to
    // non-contributors (branch key, kind, ICMS and the CFOPs).
    bool FPermiteIcmsStNaoContribuinte();
    // "ICMS" clicked (tab "ICMS/ST/IPI").
    void ICMSClick();
    bool FValidaIcmsCfop5929();

    // --- PIS/COFINS
    void PHabilitaNaoAbateIcmsPisCofins(bool Habilita);
    // "Não abate ICMS da Base de Cálculo" clicked.
    void ChkPisCofinsIncideICMSClick();

    // --- SPED register E316
    void PHabilitaRegistroE316(bool Habilita);
    // The item of the E316 list for a stored code.
    static int FIndiceRegistroE316(const QString& Codigo);

    // --- Dados Iniciais and Complementos
    // "Gera &Receber" clicked.
    void GeraRecClick();
    // "Contra nota de produtor rural" clicked.
    void ChkContraNotaProdutorRuralClick();
    // The description left (the check runs only when left with Enter).
    void DescricaoExit();
    // "Financeiro nas devoluções de compra" clicked.
    void RgAbFinDevNFClick();
    // The questions OK asks just before saving.
    void PConfirmaCreditoDevolucaoVenda();
    void PConfirmaFinanceiroDevolucaoCompra();
    // The code on screen is the DAV or pre-sale type of the logged branch,
    // which uses the DAV.
    bool FOperacaoDoDAV();
    // Once per row: when it is the DAV's type, the user is told and "Atualiza
    // Estoque" and "Considerar em Vendas" are locked.
    void PVerificaOperacaoDAV();
    // The row was left or cancelled: the next one is checked again.
    void PLiberaVerificacaoDAV() { davVerificado_ = false; }
    // A warning, when a CFOP on screen is missing from the CFOP register.
    bool FValidaCfopCadastrado();
    // The logged branch has a tax-data partner with its operation type.
    bool FUtilizaParceiroTributario();

    // --- Default cash account
    void PCarregaContasCaixa();
    // "Conta Cx" typed: the lookup follows.
    void ContaCxaChange();
    // An account picked in the lookup: its code into the edit.
    void MostraContaCxaClick();
    // The edit or the lookup left: checked when left with Enter.
    void ContaCxaExit();
    bool FValidaContaCaixa();

    // --- Buttons
    void BtnInfoComissaoClick();
    void BtnVideoTreiClick();

private:
    QString tipo() const;
    bool marcado(const QString& Controle) const;
    void marcar(const QString& Controle, bool Sim);
    void travaTodasNFe();

    TContextoCadTipoOP& c_;
    IRotinasOpcoesNfeTipoOperacao& rotinas_;
    QList<operacoes::TContaCaixaOperacao> contasCaixa_;
    bool davVerificado_ = false;
};
