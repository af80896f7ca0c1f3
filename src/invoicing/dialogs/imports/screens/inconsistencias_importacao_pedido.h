#pragma once

#include "core/negocio/tipo_documento_pedido.h"
#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/imports/valida_importacao_dav.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Inconsistências na importação do pedido": the findings of the DAV
// import checks, one row per title with its full text below the grid.
// With PodeContinuar the clerk may go on ("C&ontinuar" answers Accepted);
// without it the dialog can only be closed.
class TInconsistenciasImportacaoPedido : public TDialogoTeclas {
    Q_OBJECT
public:
    TInconsistenciasImportacaoPedido(const QString& TipoPedido, const QString& CodPedido,
                                     tiposPedido::TTipoDocumentoPedido TipoDocumento,
                                     const TInconsistenciasImportacao& Inconsistencias, bool PodeContinuar,
                                     QWidget* Dono = nullptr);

    // Shows the dialog modally; true when the clerk chose to continue.
    static bool Executar(const QString& TipoPedido, const QString& CodPedido,
                         tiposPedido::TTipoDocumentoPedido TipoDocumento,
                         const TInconsistenciasImportacao& Inconsistencias, bool PodeContinuar);

    QLabel* lblValorTipoPedido;
    QLabel* lblVlrCodPed;
    QLabel* lblTipoDocumento;
    QLabel* lblValorTipoDocumento;
    QLabel* lblImportacao;
    QTableWidget* dbgInconsistencias;
    QPlainTextEdit* mmoDescricao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void mostraDescricao();

    bool podeContinuar_;
    QStringList descricoes_;
};
