#pragma once

#include "core/screens/cadastro_classico.h"

#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class TCadastroHistoricoContabilBO;
class TCustomConnection;

// "Cadastro de Históricos Contábeis": the numbered standard texts of the
// accounting entries (code of five digits, which the register gives), each
// with an optional debit and credit account of the chart, picked from it or
// typed in the account mask, and the nature of its entries. With accounts
// kept per branch the screen sees only the histories shared by every branch
// and those of the logged branch. "Coringas?" (F1) explains the wildcards a
// description may hold. The register of the older kind (see TCdSegm), on
// the main window's database; each save or deletion is one transaction,
// undone whole when it fails.
class TCadHistCtb : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TCadHistCtb(QWidget* Pai = nullptr);
    ~TCadHistCtb() override;

    // The one register of the program: created on first use as a child
    // window of the main window, then shown again while it is open.
    static TCadHistCtb* Abrir();

    QLineEdit* CodigoHis;
    QLineEdit* Descricao;
    QGroupBox* NatLancamentos;
    QRadioButton* RbDebito;
    QRadioButton* RbCredito;
    QRadioButton* RbIndiferente;
    QLineEdit* CtDebValida;
    QLineEdit* DescContaDebito;
    QPushButton* BtContaDebito;
    QLineEdit* CtCreValida;
    QLineEdit* DescContaCredito;
    QPushButton* BtContaCredito;
    QLabel* LbCodAlterData;
    QLineEdit* CodAlterData;
    QPushButton* BtCoringas;
    // The account picker.
    QGroupBox* PainelContas;
    QTableView* GridContas;
    QPushButton* BtOkContas;
    QPushButton* BtCancelContas;

    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void SelecionaPesquisa() override;
    void RegistroAnterior() override;
    void RegistroProximo() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void LimpaCampos(QObject* Componente) override;
    void PCamposEnabled(QObject* Componente, bool Liga) override;
    // The list by description, 118 columns wide; a print set-up that chose
    // to reprint gets the saved pages instead.
    void OpcaoLista() override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaF1(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;

    bool FValidaDescricao();
    // PeloEnter: the field left with Enter, which opens the picker on an
    // empty account.
    bool FValidaContaDebito(bool PeloEnter);
    bool FValidaContaCredito(bool PeloEnter);
    // Ok: the checks, then the save in its transaction; a failure is told
    // with the database's reason and leaves what was typed.
    void BtOkHistClick();
    void BtCoringasClick();
    // The picker of the debit (Debito) or credit account.
    void AbreContas(bool Debito);
    void EscolheConta();
    void CancelaContas();
    // Asks and deletes the history shown; true when it went.
    bool PExclui();

protected:
    TProximoCodigo CodigoProposto() override;
    void AbreAlteracao() override;
    bool ExcluiExibido() override { return PExclui(); }
    void ExibeConsulta() override;

private:
    TCustomConnection* banco() const;
    TCadastroHistoricoContabilBO bo() const;
    bool validaConta(bool Debito, bool PeloEnter);
    void fechaContas(bool Copia);
    // With accounts per branch, the accounts of a history every branch
    // uses are not changed here.
    void travaContasCompartilhadas();
    void navega(bool Proximo);

    std::unique_ptr<QStandardItemModel> modeloContas_;
    bool contaDebitoNoPicker_ = true;
    bool aposExclusao_ = false;
    bool seguraEnter_ = false;
    QString todasFiliaisExibido_;
};
