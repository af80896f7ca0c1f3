#pragma once

#include "invoicing/dialogs/taxes/prev_impostos_bo.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// "Previsão de Impostos": the taxes the tax engine computed for each item
// of the sale being invoiced, and its totals; it only displays.
class TFPrevImpostos : public QDialog {
    Q_OBJECT
public:
    explicit TFPrevImpostos(TVendaNF& Venda, QWidget* Dono = nullptr);
    ~TFPrevImpostos() override;

    static void Executar(TVendaNF& Venda);

    QTabWidget* Paginas;
    QWidget* Produto;
    QWidget* Servico;
    QWidget* Totalizacao;
    QLineEdit* edPosicaoProduto;
    QLineEdit* Edit2;
    QLineEdit* edGrade;
    QLineEdit* edPosicaoServico;
    QLineEdit* Edit1;
    QLineEdit* edtTotalItens;
    QLineEdit* edtTotalNFE;
    QLineEdit* edtTotalNFSE;
    QLineEdit* edtTotalRetencoes;
    QPushButton* Button4;
    QPushButton* Button3;

    // The value field of a tax part ("ICMS.Base", "ISS.Valor" ...).
    QLineEdit* Campo(const QString& Nome) const { return campos_.value(Nome); }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void mostra(TPrevImpostosBO::TDirecao Direcao);

    std::unique_ptr<TPrevImpostosBO> bo_;
    QHash<QString, QLineEdit*> campos_;
};
