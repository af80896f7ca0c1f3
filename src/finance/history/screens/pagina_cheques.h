#pragma once

#include "finance/history/consultas_historico_cheques.h"
#include "finance/history/ordem_cheques.h"
#include "finance/history/screens/pagina_pagamento_base.h"

#include <memory>

class QLabel;
class QTabWidget;
class TClientDataSet;
class TGradePesquisa;

// The "Cheques" page of the customer history: the customer's cheques in
// four sub-pages ("Ambos", "Baixados", "Não Baixados", "Devolvidos"), each
// with its grid, total, count and average term. A click on a column title
// orders the grids by it; with Ctrl held, by one more column each time.
class TPaginaCheques : public TPaginaPagamentoBase {
public:
    TPaginaCheques(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaCheques() override;

    // The frame's dispatch: the columns of PRETERC are asked once (without
    // CHDEVOLVIDO or CGCCPF "Devolvidos" is hidden); with a customer the
    // grids show and the active sub-page loads.
    void Carregar() override;

    void PCarregaCheques();
    // A title click on the field's column, FCtrlPressionado telling whether
    // Ctrl was held at the mouse press.
    void POrdenaCheques(const QString& Campo);
    bool FColunaOrdenada(const QString& Campo) const { return ordem_.FColunaOrdenada(Campo); }
    QString FOrdemCheques() const { return ordem_.Texto(); }
    // The sub-page changed: the order is forgotten and the page reloads.
    void PageChequesChange();

    bool FCtrlPressionado = false;

private:
    struct SubPagina {
        TGradePesquisa* Grade = nullptr;
        QLabel* Total = nullptr;
        QLabel* Quantidade = nullptr;
        QLabel* Prazo = nullptr;
    };
    void montarSubPagina(TSubPaginaCheques Qual, const QString& Titulo, const QString& Grade, const QString& Total,
                         const QString& Quantidade, const QString& Prazo, const QString& Dica);
    TSubPaginaCheques subPaginaAtiva() const;
    // Asks once which columns PRETERC has.
    void sondarColunas();
    QColor corCelula(TSubPaginaCheques Qual, int Linha, int Coluna) const;

    std::unique_ptr<TClientDataSet> qryChPreTerc_;
    QTabWidget* pageCheques_ = nullptr;
    QWidget* legenda_ = nullptr;
    SubPagina subPaginas_[4];
    TOrdemCheques ordem_;
    bool colunasSondadas_ = false;
    bool comDevolucao_ = false;
};
