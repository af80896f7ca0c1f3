#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TClientDataSet;
class TColSerial;
class TNumEdit;

// "Controle de Série": the clerk types, or picks, the serial numbers of one
// product and quantity of a document; each serial is checked against the
// serials in stock of the logged branch (an unblocked entry that no other
// document holds). One serial per row of the grid; Enter on a filled row
// checks it and opens the next row while serials are missing, Enter on an
// empty row opens the serial picker. The caller sets CodProd, MostraProd and
// Quantidade, runs Executar and frees the dialog.
class TFInfSeries : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFInfSeries(QWidget* Pai = nullptr);
    ~TFInfSeries() override;

    // Fills the grid from Series and shows the dialog. On OK, a new list with
    // the serials of the grid (the caller's to free); on cancel, Series
    // itself. Series stays the caller's.
    TColSerial* Executar(TColSerial* Series, const QString& CodPedido);

    QLineEdit* CodProd;
    QLineEdit* MostraProd;
    TNumEdit* Quantidade;
    QTableWidget* GridSeries;
    QLabel* LbAviso;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    TClientDataSet* CDSSeriais;

    // False, after its message, for a serial given twice (the second row is
    // cleared and selected) or longer than 20 characters (the current row
    // is cleared).
    bool SerialValido(const QString& Serial);
    // Every serial row filled, accepted and available, and as many serials
    // as the quantity's whole part; otherwise a message and false.
    bool ValidarSeriais();
    // The filled rows.
    int ContarSeriais() const;
    QStringList seriaisDaGrade() const;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    QString celula(int Linha) const;
    void definirCelula(int Linha, const QString& Texto);
    void adicionarLinha();
    void selecionarLinha(int Linha);
    int quantidadeSeriais() const;
    bool disponivel(const QString& Serial);
    void confirmarEdicao();
    void enterNaGrade();
    void abrirSeletor();
    void avisarVazio();

    QString codPedido_;
    int seriaisAoAbrirSeletor_ = 0;
};
