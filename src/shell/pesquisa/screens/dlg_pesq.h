#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QPushButton;
class TClientDataSet;
class TCustomConnection;
class TGradePesquisa;

// "Pesquisa": one row of a caller's query, every column shown; OK (Enter or
// a double click on the grid) answers the chosen row's value of a column.
class TFDlgPesq : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFDlgPesq(QWidget* Pai = nullptr);

    // Runs Sql on Conexao (its parameter PCodComp set to CodComp when that
    // is not empty), with the row whose column Campo equals Atual current
    // (the first row when none does), and shows the dialog modally titled
    // Titulo. On OK Resultado is the trimmed text of Campo of the current
    // row; otherwise it is left empty. The dialog then releases itself.
    void Pesquisa(TCustomConnection* Conexao, const QString& Titulo, QString& Resultado, const QString& CodComp,
                  const QString& Atual, const QString& Campo, const QString& Sql);

    TClientDataSet* Dados() const { return cds_; }
    TGradePesquisa* DbGridPesq;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    TClientDataSet* cds_;
};
