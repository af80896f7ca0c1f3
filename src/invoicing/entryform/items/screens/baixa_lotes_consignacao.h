#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TEscolhaLotesDigEmNf;

// "Baixa de Lotes na Consignação": one row per consigned lot and document
// with the quantity still consigned; the clerk types the quantity to
// settle of each lot in "Quant. Baixar". Each typed quantity is checked by
// the item's lot rules, and OK hands the rows to them, which make them the
// item's lots once they add up to its quantity. Nothing is written to the
// database here.
class TFBaixaLotesConsignacao : public TFrmBasico {
    Q_OBJECT
public:
    // Lotes holds the rows (filled when the box opens); OK and Limpar are
    // enabled only when Editavel.
    TFBaixaLotesConsignacao(TEscolhaLotesDigEmNf& Lotes, const QString& Produto, bool Editavel,
                            QWidget* Pai = nullptr);
    ~TFBaixaLotesConsignacao() override;

    QLabel* LProduto;
    QTableWidget* GridLotes;
    QPushButton* btOk;
    QPushButton* btLimpar;

    enum { kColLote = 0, kColFabricacao, kColValidade, kColDocumento, kColConsignado, kColBaixar };

    void btOkClick();
    void btLimparClick();

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaF12(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

private:
    void quantidadeDigitada(QTableWidgetItem* Celula);

    TEscolhaLotesDigEmNf& lotes_;
    bool preenchendo_ = false;
};
