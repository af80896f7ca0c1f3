#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TContasFilialTipoOperacao;
class TRadioGroup;

// The page "Contas Contábeis" of the operation-type register's tab "SPED":
// the single account (" Conta Contábil "), the resale and service pair
// (" Contas Contábeis - Revenda/Serviço ") picked from the chart of branch
// "00", and, when the accounts are kept per branch, the group "Contas
// Contábeis Por Filial " with its grid. The register hosts it, tells it the
// kind and the mode (AplicaTipo) and reads or fills the operation-wide
// accounts of its record; the rows per branch live in the topic (not owned).
// A typed code is checked only when its edit is left with Enter.
class TPainelContasContabeis : public QWidget {
    Q_OBJECT
public:
    TPainelContasContabeis(TContasFilialTipoOperacao* Contas, bool PorFilial, QWidget* Pai = nullptr);

    // Which editors are shown and enabled for the kind ("1" to "9") and
    // whether the register is including or altering.
    void AplicaTipo(const QString& TipoOperacao, bool Editando);
    // The grid as the topic holds it (after a load).
    void MostraLinhas();
    // Empties every editor and the grid (the register cleared or cancelled).
    void Limpa();

    // The operation-wide accounts: ContaAnal and Contacontabilservico of the record.
    QString ContaAnal() const;
    QString ContaServico() const;
    void SetContas(const QString& ContaAnal, const QString& ContaServico);
    // The check the OK runs again on the single-account frame.
    bool ValidaContaUnica();

    // Single account.
    QGroupBox* grpCtContabil;
    QLineEdit* edtCtContabil;
    QComboBox* cmbCtContabil;
    // Resale and service pair.
    QGroupBox* grpCtCtbPadroes;
    QLineEdit* edtCtReceita;
    QComboBox* cmbCtReceita;
    QLineEdit* edtCtDespesa;
    QComboBox* cmbCtDespesa;
    // Accounts per branch.
    QGroupBox* grpContasPorFilial;
    QLineEdit* edtFilial;
    QComboBox* cmbFiliais;
    TRadioGroup* rdgTipo;
    QLineEdit* edtConta;
    QComboBox* cmbContaPorFilial;
    QPushButton* btnAdicionar;
    QTableWidget* grdCtaCtbFilial;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void carregaContasDaFilial(const QString& CodEmpresa);
    bool validaFilial();
    bool validaConta();
    bool validaContaDoPar(QLineEdit* Edit, QComboBox* Combo);
    void adiciona();
    void excluiLinha(int Linha);
    void limpaEditores();

    TContasFilialTipoOperacao* contas_;
    bool porFilial_;
    QString tipo_;
};
