#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QWidget>

class TClientDataSet;
class TGradePesquisa;

// The "Trocas" page of the customer history: the customer's exchanges at
// the logged branch, read again each time the page is shown.
class TPaginaTrocasHistorico : public QWidget, public IPaginaHistorico {
    Q_OBJECT
public:
    TPaginaTrocasHistorico(TEstadoHistorico& Estado, QWidget* Pai = nullptr);
    ~TPaginaTrocasHistorico() override;

    QString Nome() const override { return QStringLiteral("Trocas"); }
    QString Titulo() const override { return QStringLiteral("Trocas"); }
    QWidget* Widget() override { return this; }

    // The page loads itself when shown, not on the page change.
    void Carregar() override {}
    void Mostrada() override { TrocasShow(); }

    void TrocasShow();
    // Sorts by the column's field, ascending then descending on the next
    // click, with that title in bold.
    void GridTrocasTitleClick(int Coluna);
    // True when the key is swallowed: Delete removes nothing from the
    // exchanges.
    bool GridTrocasKeyDown(int Tecla) const { return Tecla == Qt::Key_Delete; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TEstadoHistorico& estado_;
    TClientDataSet* cdsTrocas;
    TGradePesquisa* GridTrocas;
};
