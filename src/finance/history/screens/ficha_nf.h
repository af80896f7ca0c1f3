#pragma once

#include "finance/history/consultas_historico_notas.h"
#include "finance/history/screens/grade_historico.h"
#include "finance/history/screens/pagina_historico.h"

#include <QList>
#include <optional>

class QCheckBox;
class QTableWidget;
class QTabWidget;
class TPopAnotacoes;
class TSQLConnection;

// The "NF's" page of the customer history: the customer's outgoing
// invoices (only the cancelled ones on request) and the items of the one
// chosen; its menu shows the invoice's annotations and reprints or
// e-mails its fiscal document again.
class TFichaNf : public IPaginaHistorico {
public:
    TFichaNf(TEstadoHistorico& Estado, QWidget* Pai);

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override;
    void Carregar() override { PCarregaNotasFiscais(); }

    // Loads the active sub-page.
    void PCarregaNotasFiscais();
    void PageNFChange();
    void CkNfCancClick();
    void GridCabecDblClick();
    void PopAnotacoesPopup();
    void ExibirAnotacoes1Click();
    void ReImprimirDanfe1Click();
    void ReImprimirDanfeNFSeClick();
    void ReenviarEmail1Click();

    QTabWidget* PageNF;
    QWidget* TabNotas;
    QWidget* TabItens;
    QTableWidget* GridCabec;
    QTableWidget* GridItens;
    QCheckBox* CkNfCanc;
    TPopAnotacoes* PopAnotacoes;

private:
    void carregaNotas();
    void carregaItens();
    // The invoice of the current row of the invoice grid.
    std::optional<TNotaFiscalHistorico> notaAtual() const;
    TSQLConnection* conexao() const;

    TEstadoHistorico& estado_;
    QWidget* widget_;
    QList<TNotaFiscalHistorico> notas_;
    TConexoesPagina conexoes_;
};
