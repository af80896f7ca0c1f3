#pragma once

#include "core/screens/frm_basico.h"

#include <QList>
#include <QString>
#include <memory>

class IDigitacaoNotaLotes;
class QPushButton;
class QTableWidget;

namespace lotesSelecionados {
class TColLotes;
class TColProdsLotes;
}  // namespace lotesSelecionados

// "Controle de Lote" of a quote imported into the invoice being entered:
// every imported item whose product is lot-controlled gets its lots here
// before the invoice goes on. The lots can be suggested by expiry date and
// entered product by product through the lot dialog; OK hands back each
// product with its lots once every product's lots add up to its quantity.
//
// The products come from the entry form's lot table (one row per item:
// CODPROD, QUANTIDADE). Each item row keeps its own lots, also when two rows
// have the same product.
class TFInfLoteImpOrc : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFInfLoteImpOrc(IDigitacaoNotaLotes& Nota, QWidget* Pai = nullptr);
    ~TFInfLoteImpOrc() override;

    // Lists the items, suggests lots unless PARAFAT.CONFLOTESAIDA says the
    // clerk confirms them, and shows the dialog. The products with their
    // lots on OK, nothing when cancelled.
    std::unique_ptr<lotesSelecionados::TColProdsLotes> FInformaLotes();

    QTableWidget* GridProd;
    QTableWidget* GridLotes;
    QPushButton* BtLotes;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    QString FMascaraQtde;

    // Suggests lots for every item by expiry date.
    void SugerirLotes();
    // Opens the lot dialog for the selected item.
    void BtLotesClick();
    void BtOkClick();
    void BtCancelarClick();
    // Shows the lots of the item of that row of GridProd.
    void MostrarLotes(int Linha);

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    QString quantidadeFormatada(double Valor) const;

    IDigitacaoNotaLotes& nota_;
    std::unique_ptr<lotesSelecionados::TColProdsLotes> produtosLotes_;
    QList<double> quantidades_;
};
