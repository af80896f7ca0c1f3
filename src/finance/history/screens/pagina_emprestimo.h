#pragma once

#include "finance/history/screens/pagina_pagamento_base.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;
class TRadioGroup;

// The "Empréstimo" page of the customer history: the goods lent to the
// customer and their returns, filtered by "Período" and "Tipo", read when
// the page is entered and by "Pesquisar".
class TPaginaEmprestimo : public TPaginaPagamentoBase {
public:
    TPaginaEmprestimo(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaEmprestimo() override;

    void Carregar() override { PCarregaEmprestimos(); }
    void PCarregaEmprestimos();
    void btPesquisaClick();
    // Leaving a period field: its text completed and checked.
    void DataIniExit();
    void DataFimExit();

private:
    void saidaData(QLineEdit* Campo, QLineEdit* Outro, bool Inicial);

    std::unique_ptr<TClientDataSet> qEmprestimo_;
    TGradePesquisa* gridEmprestimo_ = nullptr;
    QLineEdit* dataIni_ = nullptr;
    QLineEdit* dataFim_ = nullptr;
    TRadioGroup* tipo_ = nullptr;
    QPushButton* btPesquisa_ = nullptr;
    bool verificando_ = false;
    bool encerrando_ = false;
};
