#pragma once

#include "finance/history/screens/grade_historico.h"
#include "finance/history/screens/pagina_historico.h"

class QTableWidget;
class TFDlgMemo;

// The "Movimentos" page of the customer history: every movement written on
// the customer's receivables; a double click shows the receivable's
// original observation.
class TFichaMovimentos : public IPaginaHistorico {
public:
    TFichaMovimentos(TEstadoHistorico& Estado, QWidget* Pai);
    ~TFichaMovimentos() override;

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override;
    void Carregar() override { PCarregaMovimentos(); }
    void Limpar() override;

    void PCarregaMovimentos();
    void GridMovClienteDblClick();

    QTableWidget* GridMovCliente;

private:
    TEstadoHistorico& estado_;
    QWidget* widget_;
    TFDlgMemo* memo_ = nullptr;
    TConexoesPagina conexoes_;
};
