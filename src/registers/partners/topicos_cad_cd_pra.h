#pragma once

#include <QString>
#include <QVariantHash>

// What the payment terms register's engine and its topics ask of one
// another. The engine (modes, code and description checks, schedule, the
// save, the deletion, the in-use and deactivation rules) calls the topics
// through these ports; the topics call back through IMotorCadCdPra.

// The engine as its topics see it.
class IMotorCadCdPra {
public:
    virtual ~IMotorCadCdPra() = default;
    virtual void HabilitaOpcao() = 0;
    // The current row into the controls.
    virtual void PMostraDados() = 0;
    virtual void PCamposEnabled() = 0;
    virtual void PCamposNaoEnabled() = 0;
    virtual void PCamposLimpa() = 0;
    // The terms read again, in description order or in code order (the
    // current row kept when it is still there).
    virtual void Reabrir(bool OrdemDescricao) = 0;
    // The exclusion tests of a shown row (in use, a customer's, "000"),
    // each with its warning; true when the row may be deleted.
    virtual bool PodeExcluirMostrado() = 0;
    virtual void PExclui(bool DaGrade) = 0;
};

// The payment form and the settlement integration.
class IIntegracaoCondPag {
public:
    virtual ~IIntegracaoCondPag() = default;
    // When the window opens: the layout by the installation switch.
    virtual void FormCreate() = 0;
    virtual void PMostraIntegracao() = 0;
    // A stored row's kind, clearing days, bank, agency, account and cash
    // account into the controls.
    virtual void Mostrar(const QVariantHash& Linha) = 0;
    virtual void Limpar() = 0;
    virtual void Habilitar(bool Sim) = 0;
    // The save's checks: the clearing days, and the payment form, bank,
    // agency, account and cash account again (a value left by Tab is
    // checked here); false after the message and focus.
    virtual bool ValidarGravacao() = 0;
    // CODFORMA, TIPOINTEGRACAO, DIASCOMPENSACAO, CODBANCO, CODAGEN, CONTA
    // and CONTACX into the row being saved (on alteration the columns that
    // do not apply become null).
    virtual void PreencherGravacao(QVariantHash& Linha, bool Alteracao) = 0;
    // The notebook laid out again after Esc and after Cancel.
    virtual void LayoutAposEsc() = 0;
    virtual void LayoutAposCancelar() = 0;
};

// The search grid, the consultation of a row with Next and Previous, the
// rights while a row is shown, the re-layout and the printed list.
class IPesquisaCondPag {
public:
    virtual ~IPesquisaCondPag() = default;
    virtual void Voltacons() = 0;
    virtual void PMostraCampos() = 0;
    virtual void PMostraBotoes() = 0;
    virtual void PTestaPermissao() = 0;
    virtual bool GradeVisivel() const = 0;
    virtual void BtPesqClick() = 0;
    virtual void BtVoltarClick() = 0;
};
