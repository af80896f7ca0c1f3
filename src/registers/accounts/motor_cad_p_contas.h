#pragma once

#include "core/interface/relatorios/lista_texto.h"
#include "invoicing/issuing/money/pcontas_dao.h"
#include "registers/accounts/contas_lanc_avulso.h"

#include <QList>
#include <QString>

class IVisaoCadPContas;
class TSQLConnection;

// An analytic account of the chart, as the chart-account lookup lists it.
struct TContaContabilCaixa {
    int Contaredu = 0;
    QString Contaanal;
    QString Descricao;
};

// The register's state: the mode ("I", "A", "E", "C", "P" or none),
// whether an account is on view for browsing, the nature of the upper level
// of the code handled, the search text, the last key, the accounts in code
// order with the current one and the analytic chart accounts.
struct TEstadoCadPContas {
    QString Opcao;
    bool Navegando = false;
    QString NaturezaSuperior;
    QString TextoPesquisa;
    int UltimaTecla = 0;
    QList<TContaCaixa> Contas;
    int Atual = -1;
    QList<TContaContabilCaixa> Contabeis;

    const TContaCaixa* ContaAtual() const { return Atual >= 0 && Atual < Contas.size() ? &Contas[Atual] : nullptr; }
};

// The cash accounts register "Cadastro de Contas Caixa" without its window:
// the plan of accounts of 2, 4 and 7 digits (each sub-account under an
// existing upper level and of its nature), inclusion, alteration, deletion
// (refused while a payable, receivable, cash movement, supplier or
// sub-account uses the account), consultation with browsing, the search
// grid, the printed list, the linked analytic chart account and the chart
// accounts for manual cash entries. Each save is one transaction with its
// integration journal row.
class TMotorCadPContas {
public:
    static constexpr const char* kTitulo = "Cadastro de Contas Caixa";
    static constexpr const char* kNomeForm = "CadPContas";

    TMotorCadPContas(IVisaoCadPContas& Visao, TSQLConnection* Conexao);

    TEstadoCadPContas& Estado() { return estado_; }
    TContasLancAvulso& LancAvulso() { return lancAvulso_; }

    // --- Life of the window
    void FormCreate();
    void FormShow();
    void FormActivate();

    // --- States
    void PEstadoInicial();
    void PIniciaOpcao();
    void PMostraDados();
    void PMostraConsulta();
    void PHabilitaNavegacao();
    void PHabilitaCampos();
    void PDesabilitaCampos();
    void PLimpaCampos();
    void PModoPesquisa();
    void PModoNormal();
    // The accounts read again, the current one kept when it is still there.
    void AbreContas();

    // --- Checks
    // DoOk: run by "&Ok" (the upper level's nature is then not proposed).
    bool FValidaConta(bool DoOk);
    void PNaturezaSuperior();
    bool FValidaDescricao();
    bool FValidaContaContabil();

    // --- Buttons
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtListaClick();
    void BtSairClick();
    void BtVoltarClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtProximoClick();
    void BtAnteriorClick();
    void BtCContLancAvulsoClick();
    void btnVideoTreiClick();

    // --- Fields, left with Enter
    void ContaCxExit();
    void DescricaoExit();
    void DCExit();
    void ContaReduExit();
    // A change of the nature: the expense type only for debit, variable.
    void DCClick();
    void ContaReduChange();
    void MostraCContabilEnter();
    void MostraCContabilClick(int Indice);

    // --- Deletion of the account on view; true when it went.
    bool PExcluiConta(bool ComVinculos);

    // --- Search grid
    void GridContaCxKeyPress(const QString& Texto);
    void GridContaCxKeyDown(int Tecla);
    void GridContaCxDblClick();

    // --- List
    TListaTexto Lista();
    void PImprimeLista(ISaidaListaTexto& Saida);

    // The keys the form hands over before the focused control: true when
    // dealt with here.
    bool FormKeyDown(int Tecla);
    void FormKeyUp() { estado_.UltimaTecla = 0; }

private:
    int procura(const QString& Conta) const;
    bool semContas();
    void falhaCodigo(const QString& Texto, bool LimpaTudo);
    void defineNatureza(const QString& Dc);
    TContaCaixa contaDaTela(const QString& Codigo) const;
    void gravar(const TContaCaixa& Conta, bool Inclusao);
    void jornal(const QString& Conta, const QString& Acao);

    IVisaoCadPContas& visao_;
    TSQLConnection* conexao_;
    TEstadoCadPContas estado_;
    TContasLancAvulso lancAvulso_;
};
