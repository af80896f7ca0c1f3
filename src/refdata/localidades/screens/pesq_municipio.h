#pragma once

#include "core/screens/frm_basico.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Pesquisa de Municípios": the official municipality list (MUNICIPIOS),
// filtered by the beginning of the code, the name and the state, from which
// the user picks the IBGE code of a city. The caller creates it, calls
// PPesquisaMunicipio once and frees it.
class TFPesqMunicipio : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqMunicipio(QWidget* Pai = nullptr);
    ~TFPesqMunicipio() override;

    // Searches with the city and state given (trimmed) and shows the dialog
    // modally; closed with OK, CodMunicipio is the chosen row's code, else
    // empty.
    void PPesquisaMunicipio(const QString& Cidade, const QString& Estado, QString& CodMunicipio);
    // Runs the search of the filter fields; whether it found rows.
    bool FFiltraMunicipios();

    bool PodeFechar(int& Tecla) override;

private:
    void confirma();

    QLineEdit* EdCodMunicipio;
    QLineEdit* EdCidade;
    QLineEdit* EdEstado;
    QPushButton* BtPesquisar;
    QTableView* GridMunicipios;
    QPushButton* BtOk;
    QPushButton* BtSair;
    std::unique_ptr<QStandardItemModel> modelo_;
};
