#pragma once

#include "core/screens/frm_basico.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;

// "Pesquisa de Projetos": the logged branch's projects filtered by name,
// customer, seller and period; the user picks one.
class TFPesqProjeto : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqProjeto(QWidget* Pai = nullptr);

    // Shows the dialog modally: the chosen project's number when it closed
    // with OK, else 0.
    int Executa();

    // The field checks, as leaving the field with Enter runs them.
    bool ValidaCliente(bool PeloEnter);
    bool ValidaVendedor();
    bool ValidaDataIni();
    bool ValidaDataFim();
    void Filtrar();
    void Ok();

    TClientDataSet* Projetos() const { return cds_; }

    QLineEdit* edtNome;
    QLineEdit* edtCodCliente;
    QLineEdit* edtNomeCliente;
    QLineEdit* edtCodVendedor;
    QComboBox* cbVendedor;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    TGradePesquisa* DbGridProjetos;
    QPushButton* BtFiltrar;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

private:
    bool validaData(QLineEdit* Edit, const QString& Padrao, const QString& Mensagem);
    bool validaPeriodo(const QString& Qual);
    void carregarVendedores();

    TClientDataSet* cds_;
};
