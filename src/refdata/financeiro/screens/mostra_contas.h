#pragma once

#include "core/screens/frm_basico.h"
#include "refdata/financeiro/contact.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TRadioGroup;

// "Pesquisa de Conta Contábil": the user picks an account of the chart of
// accounts. The caller sets the filters, runs Executar and reads the chosen
// account; an empty ContaAnal means no choice. The list follows the
// members' filters; the search box narrows it by the beginning of the
// analytic code or of the description, or by the exact reduced number.
// The letters A, R and D order the list by analytic code, reduced number or
// description (also while typing in the search box).
class TFMostraContas : public TFrmBasico {
    Q_OBJECT
public:
    // Conexao: the main window's connection, not owned.
    explicit TFMostraContas(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFMostraContas() override;

    // Filters, set before Executar.
    QString CodEmpresa;  // empty: the logged branch
    QString NatLancamentos;
    QString NatSaldo;
    bool PermiteSintetica = true;
    int Ordem = 2;

    // The choice (NatSaldo and NatLancamentos take the chosen account's).
    QString ContaAnal;
    QString Descricao;
    int ContaRedu = 0;
    QString AnalSint;

    // Reads the accounts and shows the dialog modally; with no account to
    // choose (or a failure reading them) the user is told and nothing is
    // shown. True when an account was chosen.
    bool Executar();
    // Reads the accounts again (the order keys); false when there are none.
    bool Consulta();
    // The search box's filter over the accounts read.
    void Filtra();
    void BtOkClick();
    void BtLimparClick();
    // The rows shown: analytic code of each.
    QStringList ContasMostradas() const;

    void reject() override;
    bool TeclaEnter(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void moveLinha(int Passo);
    void pesquisarPor(int Indice);

    TSQLConnection* conexao_;
    std::unique_ptr<TColContact> contas_;
    QList<const TContact*> mostradas_;
    QStandardItemModel* modelo_;
    QTableView* DBGrid1;
    TRadioGroup* rgPesquisa;
    QLineEdit* EdPesquisa;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtLimpar;
    QLabel* status_;
};

// Makes this dialog the chart-of-accounts chooser the accounting postings
// ask for an account (over the main window's connection).
void RegistrarEscolhaContaContabil();
