#pragma once

#include "sales/payment_forms/consultas_formas_pagamento.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantHash>

class IVisaoFormaPagamento;
class TFormaPagamentoMovanta;
class TMotorFormaPagamento;

// One row of a tab's in-memory table, by the table's field names.
using TLinhaGrade = QVariantHash;

// An entry tab of the payment-forms screen (bank, cheque, convênio, digital
// wallet): its rows and the edit protocol the tabs share. "&Inclusão" and
// "&Alteração" put the tab in edit mode ("I", "A") with every other page
// disabled, "&Exclusão" deletes the current row after the tab's question,
// the tab's "&OK" stores the fields as a row once the tab's checks pass and
// no other row holds the same key, "&Cancelar" ends edit mode unstored.
class TAbaEntrada {
public:
    struct TConfig {
        QString Pagina, Grade, BtInclusao, BtAlteracao, BtExclusao, BtOk, BtCancelar;
        // Control and table field of each field of the tab, the first one
        // focused when an edit starts.
        QList<QPair<QString, QString>> Campos;
        // Table fields shown in the grid, in order; the money ones.
        QStringList Colunas;
        QStringList Dinheiro;
        QStringList Datas;
        // Table fields a second row may not repeat, and the refusal.
        QStringList Chave;
        QString MensagemChave;
        QString PerguntaExclusao;
        // The field summed in the tab's total.
        QString CampoValor;
        // "&Cancelar" leaves the mode letter "C" (bank and cheque tabs).
        bool CancelarMarcaC = false;
    };

    TAbaEntrada(TMotorFormaPagamento& Motor, TConfig Config);
    virtual ~TAbaEntrada();

    const TConfig& Config() const { return c_; }
    const QList<TLinhaGrade>& Linhas() const { return linhas_; }
    void AdicionarLinha(const TLinhaGrade& Linha);
    void Limpar();
    // The sum of the money field over every row.
    double Total() const;
    void MostrarGrade();

    virtual void PInclusao();
    virtual void PAlteracao();
    virtual void PExclusao();
    virtual void POk();
    virtual void PCancelar();
    // Edit mode ends: fields cleared and disabled, buttons idle, the other
    // pages enabled again.
    virtual void PFinalizaEdicao();
    // "&Alteração" and "&Exclusão" enabled exactly while the grid has rows
    // and no tab is edited.
    void PHabilitaAlteracao();
    virtual void PHabilitaCampos(bool Sim);
    // A click on a grid title: the rows ordered by that column.
    void POrdenaPorColuna(int Coluna);

    // The composite's entries of the tab into its rows, and back.
    virtual void Carregar(const TFormaPagamentoMovanta& Forma) = 0;
    virtual void Devolver(TFormaPagamentoMovanta& Forma) const = 0;

protected:
    // The tab's own checks before a row is stored.
    virtual bool FValidaDados() { return true; }
    virtual TLinhaGrade LinhaDosCampos() const;
    virtual void CamposDaLinha(const TLinhaGrade& Linha);
    // Whether the row may be altered at all (asked before edit mode starts).
    virtual bool FPodeAlterar(const TLinhaGrade& Linha)
    {
        (void)Linha;
        return true;
    }
    // Edit mode has started ("I" or "A", fields already filled) or ended.
    virtual void PEdicaoIniciada(const QString& Operacao) { (void)Operacao; }
    virtual void PEdicaoFinalizada() {}
    static QString Texto(const TLinhaGrade& Linha, const QString& Campo);
    static double Numero(const TLinhaGrade& Linha, const QString& Campo);
    QList<TLinhaGrade>& LinhasEditaveis() { return linhas_; }

    TMotorFormaPagamento& m_;
    IVisaoFormaPagamento& v_;

private:
    void entraEmEdicao(const QString& Operacao, int Tipo);
    bool chaveRepetida(const TLinhaGrade& Linha) const;

    TConfig c_;
    QList<TLinhaGrade> linhas_;
    int linhaAlterada_ = -1;
};

// "&Banco F7": the bank deposits (cdsGridBanco).
class TAbaBanco : public TAbaEntrada {
public:
    explicit TAbaBanco(TMotorFormaPagamento& Motor);
    void Carregar(const TFormaPagamentoMovanta& Forma) override;
    void Devolver(TFormaPagamentoMovanta& Forma) const override;

    // The banks, agencies and accounts the deposit is checked against.
    void PAbreRegistros();
    void PInclusao() override;
    void PAlteracao() override;
    void PFinalizaEdicao() override;
    void PHabilitaCampos(bool Sim) override;
    // A typed change: the lookup follows the box, and the lookups below it
    // offer every row again; a click in a lookup puts its key in the box.
    void CodBancoDepChange();
    void CodAgenDepChange();
    void ContaDepChange();
    void MostraBancoDepClick();
    void MostraAgenciaDepClick();
    void MostraContaDepClick();
    // The name of a registered bank, of an agency of a bank; empty when
    // not registered.
    QString FNomeBanco(const QString& CodBanco) const;
    QString FNomeAgencia(const QString& CodBanco, const QString& CodAgen) const;
    // The typed bank, agency and account checked against the registers:
    // blank passes; the bank and agency are zero-padded (4 and 5), the
    // account taken as typed; found, the lookup shows it and the focus goes
    // on; not found, the warning, the box cleared and focused.
    bool FValidaBancoDep();
    bool FValidaAgenciaDep();
    bool FValidaContaDep();
    // Leaving a box: the lookup below it offers the rows of what was typed.
    void CodBancoDepExit(bool PorEnter);
    void CodAgenDepExit(bool PorEnter);
    void ContaDepExit(bool PorEnter);
    // The agencies of the typed bank; the accounts of the typed bank and
    // agency that belong to the document's branch or to every branch.
    void PFiltraAgencias();
    void PFiltraContas();

protected:
    bool FValidaDados() override;
    TLinhaGrade LinhaDosCampos() const override;

private:
    bool alerta(const QString& Mensagem, const QString& Controle, bool Limpar);

    QList<QPair<QString, QString>> bancos_;
    QList<TConsultasFormasPagamento::TAgencia> agencias_;
    QList<TConsultasFormasPagamento::TConta> contas_;
};

// "C&heque F8": the cheques (cdsGridCheque).
class TAbaCheque : public TAbaEntrada {
public:
    explicit TAbaCheque(TMotorFormaPagamento& Motor);
    void Carregar(const TFormaPagamentoMovanta& Forma) override;
    void Devolver(TFormaPagamentoMovanta& Forma) const override;
    // The CPF/CNPJ of the cheque: empty or valid passes; otherwise the
    // warning, the field cleared and focused on the cheque page.
    bool FValidaCPFCNPJCheque();

    // When the screen is created: the overdue and blocked-cheque parameters
    // read, the capture idle.
    void Create();
    // A cheque edit starts or ends: "Ca&pturar" answers only while a cheque
    // is edited, and the term boxes start empty.
    void PModoEdicao(bool Editando);
    // "Ca&pturar": a cheque confirmed in the reader's capture replaces the
    // boxes; the focus goes to the page's "&OK".
    void PCapturaCheque();
    // Entering the issue date while it is blank: the document's date.
    void Dt_EmissaoEnter();
    // Leaving the value box, unless upwards: the page's "&OK".
    void ValorChExit(bool ParaCima);
    // The date checks run when the box is left with Enter and again by the
    // page's "&OK"; a refused date is cleared and focused.
    bool FValidaDtEmissaoCheque();
    bool FValidaDtEntradaCheque();
    // "Prazo" and "Pagamento" from the two dates; a post-dated cheque goes
    // through the overdue check when VerificaAtraso.
    bool FCalculaPrazoCheque(bool VerificaAtraso);
    // The overdue-client rule of the billing parameters; the release
    // password granted once holds for the rest of the screen.
    bool FVerificaAtraso();
    bool FClienteEmAtraso(const QString& CodCliente);
    // The client has returned or unsettled cheques older than the safety
    // days of the parameters.
    bool FChequesBloqueados(const QString& CodCliente);
    bool LiberadoAtraso() const { return FLiberadoAtraso; }

protected:
    bool FValidaDados() override;
    TLinhaGrade LinhaDosCampos() const override;
    void CamposDaLinha(const TLinhaGrade& Linha) override;

private:
    // The warning, the box cleared and focused on the cheque page.
    bool recusa(const QString& Controle, const QString& Mensagem, bool Limpa = true);
    // The text of a date box ready for completion; empty when blank.
    QString textoData(const QString& Controle) const;
    bool chaveDeOutroCheque() const;

    int FClienteAtrasoNF = 0;
    bool FAtrasoTodasFiliais = false;
    int FDiasSegurancaBloqCheque = 0;
    bool FLiberadoAtraso = false;
    // The key of the cheque being altered, which it may keep.
    QStringList chaveAlterada_;
};

// "Con&vênio F9": convênio and card-operator entries (cdsGridConvenio).
class TAbaConvenio : public TAbaEntrada {
public:
    explicit TAbaConvenio(TMotorFormaPagamento& Motor);
    void Carregar(const TFormaPagamentoMovanta& Forma) override;
    void Devolver(TFormaPagamentoMovanta& Forma) const override;

    // A TEF is configured on this computer: TIPOTEF of section [TEF] of
    // MovantaECF.Ini in the program folder above zero (no file, no key: 0).
    static bool FUsaTEF();
    // The authorization boxes, their labels and notice shown or hidden; the
    // grid shorter while they show.
    void PMostraAutorizacao(bool Mostrar);
    void CodAutorizacaoChange();
    // Every change of the code box: the lookup follows it and the
    // authorization boxes show for a card operator under card
    // reconciliation.
    void CodConvenioChange();
    // A pick in the lookup copies its code into the code box.
    void MostraConvenioClick();
    // Enter on the lookup with a blank code: the first covenant taken.
    void MostraConvenioEnter();
    // The code may be used (include mode: present, registered, its client
    // fit for an NF-e 4.00; every mode: its term allowed by the sale type).
    bool FValidaConvenio();
    // The card administrator's client under an NF-e 4.00.
    bool FValidaAdministradoraCartao();
    // Leaving the value box: on to the authorization code or the tab's OK.
    void ValorConvExit();
    // One approved card of a card transaction, stored as its own processed
    // row of kind 3 "Cartão - TEF" (every card a row, whatever its key).
    struct TCartaoAprovado {
        QString CodConvenio, CodAutorizacao, DoctoAutorizacao;
        double Valor = 0;
        int ModeloCartao = -1;
    };
    void PGravaCartaoTef(const TCartaoAprovado& Cartao);
    // The TEF button: the remaining amount paid by card on "Transação TEF"
    // (PAcionarTEF), each approved card a row; nothing owed, a notice.
    void btnTEFClick();
    void PAcionarTEF();

protected:
    bool FValidaDados() override;
    TLinhaGrade LinhaDosCampos() const override;
    void CamposDaLinha(const TLinhaGrade& Linha) override;
    bool FPodeAlterar(const TLinhaGrade& Linha) override;
    void PEdicaoIniciada(const QString& Operacao) override;
    void PEdicaoFinalizada() override;

private:
    QString codigo() const;
    bool layout400() const;
    bool FUsaConciliacaoCartao() const;
    int FTipoCartCon(const QString& Codigo) const;
    QString FCodPrazoCartCon(const QString& Codigo) const;
    void PDestacaCampo(const QString& Controle);
    void recusa(const QString& Mensagem, bool Informacao, bool LimpaCodigo, const QString& Foco);

    int FTipoPagamentoConvenio = 2;
    bool FProcessadoConvenio = false;
};

// "Cart. &Digital F6": the digital-wallet payments (cdsGridCartDigital).
class TAbaCarteiraDigital : public TAbaEntrada {
public:
    explicit TAbaCarteiraDigital(TMotorFormaPagamento& Motor);
    void Carregar(const TFormaPagamentoMovanta& Forma) override;
    void Devolver(TFormaPagamentoMovanta& Forma) const override;

    // The wallets configured for the logged branch and offered on invoices,
    // one row each by the configuration's field names.
    void PCarregaCarteirasDigitais();
    const QList<TLinhaGrade>& Carteiras() const { return carteiras_; }
    // The name of the configured wallet Id (empty when not configured).
    QString FDescricaoCarteira(int Id) const;
    // The chosen wallet's key type, key and QR-code picture shown.
    void MostraCartDigitalClick();
    void PInclusao() override;
    void PAlteracao() override;
    void PExclusao() override;
    void POk() override;
    void PCancelar() override;
    void PFinalizaEdicao() override;
    void PHabilitaCampos(bool Sim) override;
    bool FValidaCartDigital();

private:
    const TLinhaGrade* carteiraEscolhida() const;
    void PMostraQRCode();
    void PLimpaCamposCartDigital();

    QList<TLinhaGrade> carteiras_;
    int alterada_ = -1;
};
