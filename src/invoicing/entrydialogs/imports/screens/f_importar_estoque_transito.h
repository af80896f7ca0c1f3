#pragma once

#include "invoicing/entrydialogs/imports/importa_estoque_transito_bo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

// "Importa Transferência com Estoque em Trânsito": the transfers in transit
// above (double click or Space marks one), the items of the current one
// below; "Exportar" hands the marked transfer back.
class TFImportarEstoqueTransito : public QDialog {
    Q_OBJECT
public:
    TFImportarEstoqueTransito(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono = nullptr);

    // The transfer chosen; nothing when none is listed (after "Para os
    // filtros indicados não foram encontrados registros na base de dados.")
    // or the clerk left.
    static std::optional<IDialogosDigEmNf::TTransferenciaImportada> ImportaTransferencia(TSQLConnection* Conexao,
                                                                                         const QString& CodEmpresa);

    TImportaEstoqueTransitoBO& Regras() { return bo_; }
    void AlternaAtual();

    QTableWidget* GridEstoqueTransferencia;
    QTableWidget* GridItens;
    QLabel* LblTotalReg;
    QLabel* LblTotalMarcado;
    QPushButton* BtExportar;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostraLista();
    void mostraItens();
    void atualizaTotais();
    void menuLista(const QPoint& Ponto);

    TImportaEstoqueTransitoBO bo_;
};
