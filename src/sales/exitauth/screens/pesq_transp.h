#pragma once

#include "core/screens/frm_basico.h"
#include "sales/exitauth/pesquisa_transportadoras.h"

class QLineEdit;
class QTableWidget;

// "Pesquisa de Transportadoras": the clerk types the beginning of a
// carrier's name, searches, and chooses a row with Enter or a double click.
// After the dialog, a non-empty CodTranspt names the carrier chosen.
class TFPesqTransp : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqTransp(QWidget* Pai = nullptr);

    QString CodTranspt;
    QString Nome;
    QString Placa;

    void BtPesquisarClick();
    void BtLimparClick();

protected:
    bool TeclaEsc(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void escolhe();

    QLineEdit* texto_;
    QTableWidget* grade_;
    QList<TTransportadoraPesquisada> linhas_;
};
