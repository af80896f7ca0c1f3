#pragma once

#include "finance/history/consultas_historico_vencimentos.h"
#include "finance/history/screens/grade_historico.h"
#include "finance/history/screens/pagina_historico.h"

class QLabel;
class QRadioButton;
class QTableWidget;
class TFDlgMemo;
class TPopAnotacoes;
class TSQLConnection;

// The "Vencimentos" page of the customer history: the customer's open
// receivables with their balance, the balance with interest and fine and
// the four totals, in the order chosen, overdue ones in red; its menu
// shows annotations, reaches the invoices behind a receivable and opens
// the settlement.
class TFichaVencimentos : public IPaginaHistorico {
public:
    TFichaVencimentos(TEstadoHistorico& Estado, QWidget* Pai);
    ~TFichaVencimentos() override;

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override;
    void Inicializa() override;
    void Carregar() override { PCarregaVencimentos(); }
    void Limpar() override;

    void PCarregaVencimentos();
    // The original observation of the selected receivable.
    void GridVencCliDblClick();
    void PopAnotacoesPopup();
    void ExibirAnotacoes1Click();
    void ReImprimirDanfe1Click();
    void ReImprimirDanfeNFSeClick();
    void ReenviarEmail1Click();
    void PEfetuaLiquidacao();

    QTableWidget* GridVencCli;
    QLabel* LabelTotalGeral;
    QLabel* TotalGeralJuros;
    QLabel* lblTotalVencidos;
    QLabel* lblTotalVencidosJuros;
    QRadioButton* rbDocumento;
    QRadioButton* rbTipoDocumento;
    QRadioButton* rbEmissao;
    QRadioButton* rbVencimento;
    TPopAnotacoes* PopAnotacoes;

private:
    TOrdemVencimentos ordem() const;
    // The selected data row; -1 when none holds a receivable.
    int linhaSelecionada() const;
    TSQLConnection* conexao() const;

    TEstadoHistorico& estado_;
    QWidget* widget_;
    TFDlgMemo* memo_ = nullptr;
    TConexoesPagina conexoes_;
};

// Shows the "Observação/Anotações Originais" of a receivable in the memo
// dialog Memo points at (made when it is null).
void PMostraObservacaoOriginal(TFDlgMemo*& Memo, QWidget* Pai, const QString& CodEmpresa, const QString& CodCliente,
                               const QString& TipoDocto, const QString& CodDocto);
