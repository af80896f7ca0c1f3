#pragma once

#include "core/screens/frm_basico.h"
#include "rotinas/fabricante/boletos_fabricante.h"

#include <QList>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Boletos QVD": the open slips the maker billed the installation with. The
// user ticks the ones to download; they come as one zip whose PDFs are
// unpacked into the folder the user chooses, and may then be opened. Opened
// from the login screen with the branch's client code and CNPJ; the list is
// asked for when the screen is shown, and a failure or an empty list closes
// it again. A download never leaves a partial PDF in the chosen folder, and
// its zip is removed whatever the outcome.
class TfrmBolQVD : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmBolQVD(const QString& CodCliente, const QString& Cnpj, QWidget* Pai = nullptr);

    // Fills the list from the service; false (the screen then closes) when
    // there is nothing to show.
    bool CarregarTitulos();
    void btnBaixarClick();
    // The slips in the grid's order, with their ticks.
    const QList<TTituloBoletoFabricante>& Titulos() const { return titulos_; }
    void MarcarTitulo(int Linha, bool Marcado);

    QTableWidget* grdTitulos;
    QPushButton* btnBaixar;
    QProgressBar* gauProgresso;
    QLabel* lblBaixando;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void preencherGrade();
    // Unpacks the zip into its own folder and deletes it; false (after
    // telling the user) when it could not be unpacked.
    bool Descompactar(const QString& ArquivoZip);
    void AbrirBoletos(const QStringList& Arquivos);

    QString codCliente_;
    QString cnpj_;
    QList<TTituloBoletoFabricante> titulos_;
    bool carregado_ = false;
};
