#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;
class TFotosClienteHistorico;

// The customer history's "Fotos" page (PageFotos): the customer's photos,
// one at a time in Imagem, with BtAnterior and BtProximo (shown only with
// more than one photo) moving between them and wrapping at both ends.
class TPaginaHistoricoFotos : public IPaginaHistorico {
public:
    TPaginaHistoricoFotos(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaHistoricoFotos() override;

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override { return widget_; }
    void Carregar() override;

    // Reads the customer's photos and shows the first.
    void PMostraFotos();
    // Shows the current photo: a bitmap or a JPEG picture; anything else is
    // told to the user and leaves the image empty.
    void PCarregaImagem();
    void BtAnteriorClick();
    void BtProximoClick();

private:
    TEstadoHistorico& estado_;
    QPointer<QWidget> widget_;
    std::unique_ptr<TFotosClienteHistorico> fotos_;
    QLabel* Imagem;
    QToolButton* BtAnterior;
    QToolButton* BtProximo;
};
