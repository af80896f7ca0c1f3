#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/invoicedata/dados_veiculo_bo.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TPedidoiVeiculo;

// "Informações sobre o veículo": the vehicle data of an invoice item. Each
// field is checked when left with Enter, all of them on OK, which writes
// them into the item's vehicle record; read-only when the entry form is
// neither including nor altering the item.
class TFrmDadosVeiculo : public TDialogoTeclas {
    Q_OBJECT
public:
    TFrmDadosVeiculo(const QString& CodProd, const QString& Descricao, bool Editavel, QWidget* Dono = nullptr);

    // Edits Veiculo (its fields loaded first); true on OK, Veiculo then
    // holding what was typed.
    static bool Executar(TPedidoiVeiculo& Veiculo, const QString& CodProd, const QString& Descricao, bool Editavel);

    void Carrega(const TPedidoiVeiculo& Veiculo);
    dadosVeiculo::TCamposVeiculo Campos() const;
    void btnOkClick();
    void btnLimparClick();
    void btnInfoAdicProdutoClick();

    QLabel* lblInfoProduto;
    QComboBox *cmbTipoOperacao, *cmbTipoCombustivel, *cmbTipoVeiculo, *cmbEspecieVeiculo, *cmbCondicaoVIN,
        *cmbCondicaoVeiculo, *cmbCodigoCor, *cmbRestricao;
    QLineEdit *edtChassi, *edtCor, *edtDescCor, *edtPotencia, *edtCilindradas, *edtPesoLiquido, *edtPesoBruto,
        *edtSerie, *edtNumeroMotor, *edtCapMaximaTracao, *edtDistEntreEixos, *edtAnoModeloFabricacao,
        *edtAnoFabricacao, *edtTipoPintura, *edtCodMarcaModelo, *edtLotacao;
    QPlainTextEdit* memoInfoAdicProduto;
    QLabel* lblContador;
    QToolButton* btnInfoAdicProduto;
    QPushButton *btnOk, *btnLimpar, *btnSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void montaTela();
    void mostraCampos(const dadosVeiculo::TCamposVeiculo& Campos);
    bool recusa(const dadosVeiculo::TRecusa& Recusa);
    void fechar();

    QHash<QString, QWidget*> controles_;
    dadosVeiculo::TCamposVeiculo lidos_;
};
