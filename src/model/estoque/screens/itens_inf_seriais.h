#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QGroupBox;
class QPushButton;
class QTableWidget;
class TColSerial;
class TComponentesKit;

// "Controle de Série" of an import of quote items into an order: lists the
// serial-controlled items (handed in as the components of a kit) and opens
// the serial-entry dialog for the selected item until every item has as
// many serials as its quantity. The rows of one product are selected
// together; the serials typed go to the first component of that product.
// The serial lists it gives the components are the caller's to free.
class TFItensInfSeriais : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFItensInfSeriais(QWidget* Pai = nullptr);
    ~TFItensInfSeriais() override;

    // Shows the items. On OK, the components with their serial lists set;
    // on cancel, the components without any serial list. Either way the
    // list given.
    TComponentesKit* Executar(TComponentesKit* Componentes, const QString& CodPedido);

    QGroupBox* GbItens;
    QTableWidget* GridComp;
    QGroupBox* GbSeriais;
    QTableWidget* GridSeriais;
    QPushButton* BtSeries;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // Column of GridComp holding "*" on the rows of the selected product.
    static constexpr int kColunaMarca = 3;

    // PRODUTO.DESCRICAO of the product; empty when there is none.
    QString DescricaoProduto(const QString& CodProd);
    // Shows the serials of the components of the product, in ascending
    // order; a component without a serial list ends the listing.
    void MostrarSeries(const QString& CodProd);
    // Gives the list to the first component of the product.
    void AtribuirSeries(const QString& CodProd, TColSerial* Series);
    // Every component of the product has exactly Quantidade serials.
    bool ComponenteCompleto(const QString& CodProd, double Quantidade) const;
    // Clears every component's serial list reference.
    void DesfazerSeries();
    // Opens the serial-entry dialog for the selected product.
    void InformarSeries();
    // OK: every item complete, else the message of the first that is not.
    bool ValidarItens();

private:
    void marcar(int Linha);
    int linhaMarcada() const;
    QString quantidadeFormatada(double Valor) const;

    TComponentesKit* componentes_ = nullptr;
    QString codPedido_;
    QString mascQuant_;
};
