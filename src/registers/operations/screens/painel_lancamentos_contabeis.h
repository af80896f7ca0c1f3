#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TLancamentosContabeisTipoOperacao;
class TRadioGroup;
struct TCamposLancamento;

// The tab "Lanc. Contábeis" of the operation-type register: the fields of
// one accounting-entry template (branch, debit and credit accounts, history,
// formula and the history's four wildcards), the grid of the templates with
// "&Inclui", "&Altera" and "&Exclui", and what to do without templates
// (TpContabPosterior). The register hosts it, shows it while "Gera
// &Contabilidade" is "Sim" and calls MostraLinhas after a load; the
// templates live in the topic (not owned). A typed field is checked when it
// is left with Enter, and again by the grid's buttons.
class TPainelLancamentosContabeis : public QWidget {
    Q_OBJECT
public:
    TPainelLancamentosContabeis(TLancamentosContabeisTipoOperacao* Lancamentos, QWidget* Pai = nullptr);

    // The grid and the radio group as the topic holds them.
    void MostraLinhas();
    // Clears the fields (PLimpaLanc).
    void LimpaCampos();
    // The branch check, also the first check of the register's OK.
    bool ValidaEmpresa();

    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    QLineEdit* ContaDeb;
    QComboBox* MostraDebito;
    QLineEdit* ContaCred;
    QComboBox* MostraCredito;
    QLineEdit* CodigoHis;
    QComboBox* MostraHistorico;
    QToolButton* BtHistoricoContabil;
    QLineEdit* Formula;
    QLineEdit* FormulaHistPd[4];
    QComboBox* TipoIntegracao;
    QTableWidget* GridIntCon;
    QPushButton* BtIncluiIntCon;
    QPushButton* BtAlteraIntCon;
    QPushButton* BtExcluiIntCon;
    TRadioGroup* TpContabPosterior;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool validaConta(bool Debito);
    bool validaHistorico();
    void reabreContas();
    void inclui();
    void altera();
    void exclui();
    void mostraLinha(int Linha);
    bool recusa(const QString& Texto);
    TCamposLancamento campos() const;

    TLancamentosContabeisTipoOperacao* lancamentos_;
};
