#pragma once

#include "registers/partners/visao_contatos_linhas_fornecedor.h"

#include <QWidget>

class QTableWidget;
class TContatosLinhasFornecedor;

// The page "Contatos" (tbsContatos) of the supplier register: the grid
// GridContatos over the cells its TContatosLinhasFornecedor keeps. Typing
// and cursor moves go to the engine; Enter (also while a cell is being
// edited) and Delete are the engine's keys; the phone columns take only
// their characters; leaving the grid runs the engine's exit check.
class TAbaContatosFornecedor : public QWidget, public IVisaoContatosFornecedor {
    Q_OBJECT

public:
    explicit TAbaContatosFornecedor(QWidget* Pai = nullptr);

    void Ligar(TContatosLinhasFornecedor* Motor) { motor_ = Motor; }
    QTableWidget* Grade() const { return grade_; }

    void MostrarContatos(const QStringList& Titulos, const QList<QStringList>& Linhas, int Linha,
                         int Coluna) override;
    void HabilitarEdicaoContatos(bool Sim) override;
    void FocarContatos() override;

    // The Enter of the grid at the cursor, after the cell being edited was
    // taken.
    void TeclaEnter();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);
    bool naGrade(QWidget* W) const;

    QTableWidget* grade_;
    TContatosLinhasFornecedor* motor_ = nullptr;
    bool mostrando_ = false;
};
