#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class IVisaoConfiguraTrocas;
class TParamtrocas;
class TSQLConnection;

// The exchange settings screen: the single PARAMTROCAS row and the
// exchange permissions of the users of the logged branch, saved together in
// one transaction of the shared connection.
class TMotorConfiguraTrocas {
public:
    TMotorConfiguraTrocas(IVisaoConfiguraTrocas& Visao, TSQLConnection* Conexao);
    ~TMotorConfiguraTrocas();

    static constexpr const char* kTitulo = "Configurações da Troca";

    void FormCreate();
    void FormShow();
    void btnOKClick();
    void btnSairClick();

    // The operation-type fields (Identificado: the field of documents of
    // known origin). The exits act as the field is left with Enter.
    void edtTpoChange(bool Identificado);
    void edtTpoExit(bool Identificado);
    void cmbTpoClick(bool Identificado);
    void cmbTpoEnter(bool Identificado);
    // The cash-account fields (Devolucao: "Devolução:", else "Exclusão:").
    void edtContaCaixaChange(bool Devolucao);
    void edtContaCaixaExit(bool Devolucao);
    void cmbMostraContaCaixaClick(bool Devolucao);
    void cmbMostraContaCaixaEnter(bool Devolucao);

    void rdgMovEstoqueClick();
    void rdgGerarCreditoFinalTrocaClick();
    // Any of the three abatement buttons.
    void rbtAbateFinancFinalTrocaClick();
    // A permission group's tick box, by its name ("chkItemSemDocOrig" ...).
    void chkPermissaoClick(const QString& Caixa);

    void btnInfoTPOIdentClick(bool Identificado);
    void btnAjudaAbatimentoFinanceiroClick();
    void btnCasasDecimaisClick();
    void btnInforVendedorClick();

    // The help text beside an operation-type field.
    static QString TextoAjudaOperacao(bool Identificado, bool FinalizacaoDaTroca);

private:
    struct TLista {
        QList<QPair<QString, QString>> Linhas;
        bool Tem(const QString& Codigo) const;
    };
    void carregar();
    void mostrarPadroes();
    void abrirOperacoes();
    void aplicarContas();
    bool validaOperacao(bool Identificado);
    bool validaConta(bool Devolucao);
    bool permiteMudarEstoque();
    void restaurarEstoque();
    bool gravar();
    std::unique_ptr<TParamtrocas> montarParametros() const;

    IVisaoConfiguraTrocas& v_;
    TSQLConnection* conexao_;
    std::unique_ptr<TParamtrocas> carregado_;
    QStringList usuarios_;
    TLista identificadas_;
    TLista naoIdentificadas_;
    TLista debitos_;
    TLista creditos_;
    int estoqueCarregado_ = 0;
    bool carregando_ = false;
    bool temGeraCredito_ = true;
    bool temVisualizaFaturados_ = true;
    bool temAlteraData_ = true;
    bool temAbatimento_ = true;
};
