#pragma once

#include "sales/payment_forms/consultas_formas_pagamento.h"
#include "sales/payment_forms/entrada_forma_pagamento.h"

#include <QDate>
#include <QString>
#include <memory>

class IVisaoFormaPagamento;
class TAbaBanco;
class TAbaCarteiraDigital;
class TAbaCheque;
class TAbaConvenio;
class TAbaEntrada;
class TCreditosFormaPagamento;
class TFinanciamentoFormaPagamento;
class TFormaPagamentoMovanta;
class TReceberFormaPagamento;
class TSQLConnection;
class TTotaisFormaPagamento;

// "Formas de Pagamento" without its widgets: the client and the total of an
// invoice split over cash, credit, convênio and card entries, cheques, bank
// deposits, one financing, receivables and digital-wallet payments. It
// reads registers and parameters only and writes no row: on OK the
// composite the invoicing screen handed it is rewritten from the screen.
// Each tab's state lives in its topic class; the engine keeps what they all
// read (the document's values, the edit mode, the view).
class TMotorFormaPagamento {
public:
    TMotorFormaPagamento(IVisaoFormaPagamento& Visao, const TEntradaFormaPagamento& Entrada);
    ~TMotorFormaPagamento();

    IVisaoFormaPagamento& Visao() { return v_; }
    const TEntradaFormaPagamento& Entrada() const { return e_; }
    TSQLConnection* Conexao() const { return e_.Conexao; }

    TAbaBanco& Banco() { return *banco_; }
    TAbaCheque& Cheque() { return *cheque_; }
    TAbaConvenio& Convenio() { return *convenio_; }
    TAbaCarteiraDigital& CarteiraDigital() { return *carteira_; }
    TReceberFormaPagamento& Receber() { return *receber_; }
    TFinanciamentoFormaPagamento& Financiamento() { return *financiamento_; }
    TCreditosFormaPagamento& Creditos() { return *creditos_; }
    TTotaisFormaPagamento& Totais() { return *totais_; }

    // --- creation and editing
    // PAbreTabelas, PCarregaParametros and PIniciaGrade.
    void Create();
    // Steps of FEditaFormaPagamento before the screen is shown: the
    // composite loaded, the first page active, the modes applied.
    void PPreparaEdicao(TFormaPagamentoMovanta& Forma);
    void PCarregaFormaPagamento(TFormaPagamentoMovanta& Forma);
    void FormShow();
    // Steps after the screen closed: with OK the composite is emptied and
    // rewritten, and the warning shown when the forms miss the total.
    void PConcluiEdicao(TFormaPagamentoMovanta& Forma);
    bool Confirmado() const { return FConfirmado; }

    // --- keys (FormKeyDown); what the form does with the key then
    enum class TAcaoTecla { Segue, Proximo, Anterior, Tratada };
    // Ctrl+V with Ctrl alone, Shift+Insert with Shift alone: the clipboard
    // emptied and the paste refused (true: the key ends there).
    bool FBloqueiaColar(int Tecla, bool SoCtrl, bool SoShift);
    TAcaoTecla FormKeyDown(int Tecla);
    // A right-button press on an edit or money box.
    void NaoClicarMouseDireito();
    void PBloqueioColar();

    // --- pages and the edit protocol
    QString Operacao() const { return FOperacao; }
    void DefinirOperacao(const QString& Operacao) { FOperacao = Operacao; }
    // A tab is being included into or altered ("I", "A"); after a tab's
    // "&Cancelar" ("C") the screen is idle again.
    bool EmEdicao() const { return FOperacao == QLatin1String("I") || FOperacao == QLatin1String("A"); }
    // Enables or disables every main page but Pagina, and the cash box.
    void PHabilitaAbas(const QString& Pagina, bool Sim);
    void PMostraOperacao(int Tipo);
    // PageControlChanging with the page being left, then the change to Nova.
    void PGuardaAbaAtual(const QString& Anterior);
    void PageControlChange(const QString& Nova);
    // F6 .. F12: the page remembered, then shown through the page change.
    void PMostraAba(const QString& Pagina);
    void PMostraAbaReceber(const QString& PaginaInterna);
    // The tab of the active page (none for financing and receivables).
    TAbaEntrada* AbaAtiva();
    void PInclusao();
    void PAlteracao();
    void PExclusao();

    // --- totals and buttons
    void PMostraTotais();
    void PAtualizaTotais();
    void edtDinheiroExit();
    void BtConfirmarClick();
    void PSair();
    void FAbrirChequeLegal();

    // --- the document's values, as the tabs read them
    QString FCodCliente() const { return FCodClienteDoc; }
    QString FCodEmpresa() const { return FCodEmpresaDoc; }
    QString FCodPedido() const { return FCodPedidoDoc; }
    QDate FDataEmissao() const { return FDataEmissaoDoc; }
    QString CodOper() const { return FCodOper; }
    // The client's allowed payment terms (CLIENTE.PrazoPgtoLiberado).
    QString PrazosPermitidos() const { return FPrazosPermitidos; }
    QString FCodOperacao() const { return FCodOper; }
    QString RetencaoLimiteAlemMaximo() const { return FRetencaoLimiteAlemMaximo; }
    bool FGeraReceber() const { return geraReceber_; }
    double ValorTroco() const { return FValorTroco; }
    bool RegimeCaixa() const { return regimeCaixa_; }
    QString FDescricaoConvenio(const QString& Codigo) const;
    TConsultasFormasPagamento& Consultas() { return consultas_; }
    const TConsultasFormasPagamento::TLista& CartCon() const { return cartCon_; }

    // The operation allows paying with the customer's credit.
    bool OfereceCredito() const { return FOfereceCredito; }
    // The customer whose permitted payment forms the OK checks.
    QString FCodClienteLiberacao() const { return codClienteLiberacao_; }

    // --- a stored payment around the screen
    // The composite's covenant, cheque, bank and digital lists emptied and
    // the financing's company, plan, form text and numbers cleared (its
    // form code and coefficient stay).
    static void PLimpaFormasPagamento(TFormaPagamentoMovanta& Forma);
    // True when each form paid with one real or more is one the customer
    // may use (a customer without such a list may use all); otherwise the
    // refused forms' totals are cleared, named in a warning, and false.
    bool FValidaFormasLiberadas();
    // The presumed-profit cash-regime check of the payment handed back; it
    // warns by itself and decides nothing here.
    void PValidaRegimeTributario(const TFormaPagamentoMovanta& Forma);

    // Menu of the page indices: "TabBanco" 0 .. "tabCartDigital" 5.
    static const QStringList& Paginas();

private:
    void PCarregaClienteOperacao(const TFormaPagamentoMovanta& Forma);
    void PCarregaParametros();
    void PPreencheFormaPagamento(TFormaPagamentoMovanta& Forma);
    void PLimpaResultado(TFormaPagamentoMovanta& Forma);
    void PModoRegimeCaixa();
    // The edited tab's page shown again, with the message.
    void PVoltaAbaAnterior();
    void PAtivaPagina(const QString& Paginas, const QString& Pagina);
    void PModoSomenteReceber();

    IVisaoFormaPagamento& v_;
    TEntradaFormaPagamento e_;
    TConsultasFormasPagamento consultas_;
    TConsultasFormasPagamento::TLista cartCon_;

    std::unique_ptr<TAbaBanco> banco_;
    std::unique_ptr<TAbaCheque> cheque_;
    std::unique_ptr<TAbaConvenio> convenio_;
    std::unique_ptr<TAbaCarteiraDigital> carteira_;
    std::unique_ptr<TReceberFormaPagamento> receber_;
    std::unique_ptr<TFinanciamentoFormaPagamento> financiamento_;
    std::unique_ptr<TCreditosFormaPagamento> creditos_;
    std::unique_ptr<TTotaisFormaPagamento> totais_;

    QString FOperacao;
    QString FAbaAnterior;
    bool revertendo_ = false;
    bool FConfirmado = false;
    bool FSomenteReceber = false;
    bool FOfereceCredito = false;
    bool geraReceber_ = true;
    bool regimeCaixa_ = false;
    QString FCodOper, FCodEmpresaDoc, FCodClienteDoc, FCodPedidoDoc, FPrazosPermitidos;
    QDate FDataEmissaoDoc;
    double FValorTroco = 0;
    int FDiasSegurancaBloqCheque = 0;
    QString FRetencaoLimiteAlemMaximo;
    QString codClienteLiberacao_;
};
