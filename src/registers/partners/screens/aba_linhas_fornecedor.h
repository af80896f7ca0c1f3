#pragma once

#include "registers/partners/visao_contatos_linhas_fornecedor.h"

#include <QWidget>

class QListWidget;

// The page "Linhas" (tbsLinhas) of the supplier register: the check list
// clbLinhas of every product line, in two columns, disabled until the
// register enables its data fields.
class TAbaLinhasFornecedor : public QWidget, public IVisaoLinhasFornecedor {
    Q_OBJECT

public:
    explicit TAbaLinhasFornecedor(QWidget* Pai = nullptr);

    QListWidget* Lista() const { return lista_; }

    void DefinirLinhas(const QStringList& Itens) override;
    bool LinhaMarcada(int Indice) const override;
    void MarcarLinha(int Indice, bool Sim) override;
    void HabilitarLinhas(bool Sim) override;

protected:
    void resizeEvent(QResizeEvent* Evento) override;

private:
    QListWidget* lista_;
};
