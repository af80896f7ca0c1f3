#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/searches/pesquisas_faturamento_bo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Localiza N.Fs.": the invoices of one customer in a period; the clerk
// marks the one to print again.
class TFLocalizaNFs : public TDialogoTeclas {
    Q_OBJECT
public:
    TFLocalizaNFs(TNota& Nota, QWidget* Dono = nullptr);

    // Shows it modally and fills Nota with the invoice marked; its number
    // stays empty when nothing was chosen.
    static void Executar(TNota& Nota, QWidget* Dono = nullptr);

    QLineEdit* CodCliente;
    QLineEdit* MostraCliente;
    QLineEdit* DataIni;
    QLineEdit* DataFim;
    QTableWidget* GridNfs;
    QPushButton* BtLocalizar;
    QPushButton* BtImprimir;
    QPushButton* BtLimpar;
    QPushButton* BtSair;
    QLabel* LbNFeVinculada1;
    QLabel* LbNFeVinculada2;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool verificaCliente(bool PorEnter);
    bool verificaData(QLineEdit* Data);
    void BtLocalizarClick();
    void BtImprimirClick();
    void BtLimparClick();
    void marca(bool PorEnter);
    int linhaMarcada() const;

    TNota& nota_;
    TLocalizaNFsBO bo_;
};
