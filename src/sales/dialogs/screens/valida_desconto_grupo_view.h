#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TColProdutoSimplificado;

// "Inconsistências no Desconto Máximo por Grupo": the items beyond their
// group's limit. "&OK" and Esc send the user back to fix the discounts
// (Rejected); "Senha Alçada", where the billing rule lets a supervisor
// release, records the release in the journal and closes Accepted.
class TValidaDescontoGrupoView : public TFrmBasico {
    Q_OBJECT
public:
    explicit TValidaDescontoGrupoView(QWidget* Pai = nullptr);

    // Fills the read-only table, one row per line.
    void setItens(const TColProdutoSimplificado& Lista);
    // The message above the table as the rule and the number of rows make it.
    const QString& Mensagem() const { return mensagem_; }

    // The dialog the entry form's bundle forwards to: shows the lines,
    // true when a supervisor released them.
    static bool Mostrar(const TColProdutoSimplificado& Itens);
    static void Registrar();

    void BtSenhaAlcadaClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    QLabel* texto_;
    QTableWidget* grade_;
    QPushButton* ok_;
    QPushButton* senhaAlcada_;
    QString mensagem_;
};
