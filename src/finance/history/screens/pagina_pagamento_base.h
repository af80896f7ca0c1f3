#pragma once

#include "core/db/sql_connection.h"
#include "finance/history/screens/pagina_historico.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class TGradePesquisa;

// What the history pages of the customer's payments share: their widget
// (named after the page and deleted with the page when the frame has not
// deleted it first), the frame's state and the main window's connection.
class TPaginaPagamentoBase : public IPaginaHistorico {
public:
    TPaginaPagamentoBase(TEstadoHistorico& Estado, QWidget* Pai, const QString& Nome, const QString& Titulo);
    ~TPaginaPagamentoBase() override;
    TPaginaPagamentoBase(const TPaginaPagamentoBase&) = delete;
    TPaginaPagamentoBase& operator=(const TPaginaPagamentoBase&) = delete;

    QString Nome() const override { return nome_; }
    QString Titulo() const override { return titulo_; }
    QWidget* Widget() override { return widget_; }

protected:
    TSQLConnection* Conexao() const;
    // Deletes the page's widget while the page is whole: the first thing a
    // page's destructor does, so no control of the page reads a data set or
    // a member already gone.
    void LiberarWidget() { delete widget_.data(); }
    // A read-only grid of the page, named and with its columns (field and
    // title each).
    TGradePesquisa* NovaGrade(QWidget* Pai, const QString& NomeGrade,
                              const QList<QPair<QString, QString>>& Colunas);

    TEstadoHistorico& estado_;
    QPointer<QWidget> widget_;

private:
    QString nome_;
    QString titulo_;
};
