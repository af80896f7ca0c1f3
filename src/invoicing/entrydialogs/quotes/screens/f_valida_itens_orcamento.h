#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/quotes/valida_itens_orcamento_bo.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Validação de Ítens do Orçamento": the clerk reads the bar codes and
// quantities of a quote's goods before it is imported; the entries go to
// the caller's item set.
class TFValidaItensOrcamento : public TDialogoTeclas {
    Q_OBJECT
public:
    TFValidaItensOrcamento(TSQLConnection* Conexao, QWidget* Dono = nullptr);
    ~TFValidaItensOrcamento() override;

    // True when the dialog closed with OK (the readings match the quote).
    bool Valida(const QString& CodOrc, const QString& CodEmpresa, QList<TItemImportacaoOrcamento>& Itens);

    bool CodBarraExit();
    void QuantidadeEnter();
    void btnOkClick();
    void btnLimparClick();

    QLineEdit* CodBarra;
    QLineEdit* Quantidade;
    QTableWidget* grdItens;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void mostraItens();
    void imprimeDivergencias(const QStringList& Linhas);
    double quantidadeDigitada() const;

    TSQLConnection* conexao_;
    std::unique_ptr<TValidaItensOrcamentoBO> bo_;
    QList<TItemImportacaoOrcamento>* itens_ = nullptr;
    QString codOrc_;
};
