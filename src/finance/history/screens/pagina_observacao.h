#pragma once

#include "finance/history/screens/pagina_historico.h"

class QPlainTextEdit;

// The customer history's "Observação" page: the customer's observation,
// read-only, filled with the customer's header.
class TPaginaObservacao : public IPaginaHistorico {
public:
    TPaginaObservacao(TEstadoHistorico& Estado, QWidget* Pai);

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override { return pagina_; }
    // The header brings the text; entering the page reads nothing.
    void Carregar() override {}
    void Limpar() override;

    void MostrarObservacao(const QString& Texto);

private:
    QWidget* pagina_;
    QPlainTextEdit* Observacao_;
};
