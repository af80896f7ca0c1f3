#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TClientDataSet;
class TNumEdit;
class TSQLConnection;

// "Devolução / Entrada de Seriais": the serial numbers, each with an
// optional warranty date, of goods entered or returned by a customer. For a
// return every serial must have left with the document being returned (or
// with the order that one imported). The serials go into the caller's data
// set (fields "serial" and "garantia"); the caller stores them. Reads run
// on the connection given (the caller's) or on the main one.
class TFDevEntSeriais : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDevEntSeriais(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TFDevEntSeriais() override;

    // Tipo "D" is a return, anything else an entry. False, the data set
    // untouched, when the quantity is 0 or the product keeps no serials
    // (after a warning) or when the clerk does not confirm; on OK the data
    // set holds one row per serial typed. TipoNaoUsado is kept unused.
    bool FInformaSeriais(TClientDataSet& SeriaisSel, const QString& CodEmpresa, const QString& TipoNaoUsado,
                         const QString& CodPedido, const QString& CodProduto, const QString& Tipo, int Quantidade,
                         const QString& CodOrigem, const QString& TipoPedidoOrigem, bool SomenteLeitura);

    // Set by the caller when one return covers several orders.
    bool VariosPedidos = false;

    QTableWidget* SgSeriais;
    QLineEdit* EPedido;
    QLineEdit* EProduto;
    TNumEdit* EQuant;
    QPushButton* BtOk;
    QPushButton* BtCancel;

    // Empty is valid; otherwise completed and written back as DD/MM/YYYY,
    // or "Data Inválida !" and false.
    bool FValidaDataGarantia(int Linha);
    void BtOkClick();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    QString celula(int Linha, int Coluna) const;
    void definirCelula(int Linha, int Coluna, const QString& Texto);
    void selecionarCelula(int Linha, int Coluna);
    bool podeFechar();
    bool editando() const;
    void confirmarEdicao();
    void excluirLinha();

    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString codProduto_;
    QString tipo_;
    QString codPedido_;
    QString codOrigem_;
    QString tipoPedidoOrigem_;
    bool edicao_ = true;
};
