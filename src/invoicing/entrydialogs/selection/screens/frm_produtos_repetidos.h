#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Produtos Repetidos": the product typed occurs more than once in the
// document; the clerk picks the occurrence he means by a double click or
// Enter on its row. Nothing is written.
class TfrmProdutosRepetidos : public QDialog {
    Q_OBJECT
public:
    TfrmProdutosRepetidos(const QString& CodProd, const QList<IDialogosDigEmNf::TItemRepetido>& Itens,
                          const QString& Aviso = {}, QWidget* Dono = nullptr);

    // The Id_Item of the occurrence chosen; nothing when the clerk left.
    static std::optional<int> SelecionaItem(const QString& CodProd,
                                            const QList<IDialogosDigEmNf::TItemRepetido>& Itens,
                                            const QString& Aviso = {});

    std::optional<int> Escolhido() const { return escolhido_; }
    void dbgProdutosRepetidosDblClick();

    QLineEdit* edtCodProd;
    QLineEdit* edtDescricao;
    QLineEdit* edtGrade;
    QTableWidget* dbgProdutosRepetidos;
    QLabel* Label6;
    QLabel* lblDuploClique;
    QPushButton* btnSair;

    // Grid columns.
    enum Coluna { cUnidade = 0, cQuantidade, cValorUnit, cDesconto, cTotal, cCST, cAliqICMS, cAliqIPI, cAliqISS,
                  cCSOSN, cCFOP };

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QList<int> ids_;
    std::optional<int> escolhido_;
};
