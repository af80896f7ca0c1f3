#pragma once

#include "invoicing/dialogs/taxes/altera_cfop_cst_na_nf_bo.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Confirmação das informações dos itens": the items of a stored document
// with the CST and CFOP of the operation type and, for services, the state
// and city where the service is rendered (changed in the grid or replicated
// to every service). OK checks and writes them; "Cancelar" reloads the
// document; "Sair" and Esc close without writing.
class TFAlteraCFOPCSTnaNF : public QDialog {
    Q_OBJECT
public:
    explicit TFAlteraCFOPCSTnaNF(QWidget* Dono = nullptr);
    ~TFAlteraCFOPCSTnaNF() override;

    QString CFOPs;
    QString CFOPs2;
    void CarregaItens(const QString& CodEmpresa, const QString& TipoPedido, bool AbaterTrocas, bool ExibirServicos,
                      const QString& CodOper, const QString& CodPedido);

    // Shows the dialog modally over the document; the modal result.
    // SemCancelar hides "Cancelar" and "Sair" (the several-orders screen).
    static int Executar(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                        const QString& TipoPedido, bool AbaterTrocas, bool ExibirServicos, const QString& CodOper,
                        const QString& CodPedido, bool SemCancelar = false);

    TAlteraCFOPCSTnaNFBO& Dados() { return bo_; }

    QLineEdit *edtCodEmpresa, *edtData, *edtDocumento, *edtCliente, *edtCFOPs, *edtCFOPs2;
    QGroupBox* gpbReplicar;
    QComboBox* cmbUFPadrao;
    QLineEdit* edtCodCidadePadrao;
    QComboBox* cmbCidadePadrao;
    QPushButton* btnReplicar;
    QTableWidget* dbgItens;
    QLabel* lblServico;
    QPushButton *btnOK, *btnCancelar, *btnSair;

    enum Coluna { ColCodProd, ColProduto, ColCST, ColCFOP, ColUF, ColMunicipio };

    void btnOKClick();
    void btnCancelarClick();
    void btnSairClick();
    void btnReplicarClick();
    // The city code typed for the replication: the city is chosen in the
    // combo; a blank or unknown code is refused (Avisar: with its message).
    bool FValidaCodCidade(bool Avisar);
    // A service row's state or city was chosen in the grid.
    void UFLinhaEscolhida(int Linha, const QString& UF);
    void CidadeLinhaEscolhida(int Linha, const QString& CodCidade);

protected:
    void showEvent(QShowEvent* Evento) override;
    void reject() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostraLinhas();
    void mostraLinha(int Linha);
    void preencheCidades(QComboBox* Combo, const QString& UF);
    void posiciona(int Linha, int Coluna);
    bool podeSair();

    TAlteraCFOPCSTnaNFBO bo_;
    QString codEmpresa_, tipoPedido_, codOper_, codPedido_;
};
