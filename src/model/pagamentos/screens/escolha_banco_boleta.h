#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TSQLConnection;

// "Emissão de Boleto": the collection accounts of the logged branch (its
// collection parameters, PARAMREM), or the banks with a layout for
// pre-printed slips, to choose the one a run of slips is collected
// through, and the portfolio to print.
class TfEscolhaBancoBoleta : public QDialog {
    Q_OBJECT
public:
    explicit TfEscolhaBancoBoleta(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TfEscolhaBancoBoleta() override;

    // The pattern of the document codes of the run.
    QString CodDocto;
    // The number of slips to be issued, set by the caller.
    int VfContDocs = 0;
    // 0: the branch's collection accounts; 1: the banks with a layout for
    // pre-printed slips (no agency, account, variation or agreement, model
    // 0).
    int Origem = 0;

    // Shows the accounts; on OK the chosen account's data and the typed
    // portfolio (at most 3 characters). False on cancel, or in mode 0 when
    // the branch has no collection parameters (after saying so).
    bool FEscolheConta(QString& CodBanco, QString& Agencia, QString& Conta, QString& VariacaoCarteira,
                       QString& NoConvenio, QString& Carteira, QString& Modelo, int Modo);

    QTableWidget* GrdContas = nullptr;
    QLineEdit* EdCarteira = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtCancelar = nullptr;

private:
    int carregarContas();

    TSQLConnection* conexao_;
};
