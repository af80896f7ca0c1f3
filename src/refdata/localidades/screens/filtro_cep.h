#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TColCepEndereco;
class TRadioGroup;

// The address the CEP search hands back, upper case; all empty when the
// user chose none.
struct REndereco {
    QString Rua;
    QString Bairro;
    QString CodCidade;
    QString UF;
    QString CEP;
};

// "Filtro de CEP": searches the postal-code register by the beginning of
// the street, neighbourhood, city, state or CEP, and hands the chosen address
// back with the program's code of its city. The caller creates it, calls
// PSelecionaCep once and frees it.
class TFFiltroCep : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFFiltroCep(QWidget* Pai = nullptr);
    ~TFFiltroCep() override;

    // Shows the dialog modally; closed with OK, the chosen row's address,
    // else all five members empty.
    void PSelecionaCep(REndereco& Endereco);
    // The code of the chosen row's city among CIDADES (by name and state,
    // upper-cased); empty when none matches.
    QString FCodigoCidade();

    void BtOkClick();
    void BtLimparClick();
    bool PodeFechar(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void escolhe();
    bool semFiltro() const;

    QLineEdit* EdRua;
    QLineEdit* EdBairro;
    QLineEdit* EdCidade;
    QLineEdit* EdEstado;
    QLineEdit* EdCep;
    QLabel* LbDica;
    TRadioGroup* RgOrdem;
    QTableView* GridCep;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    std::unique_ptr<QStandardItemModel> modelo_;
};
