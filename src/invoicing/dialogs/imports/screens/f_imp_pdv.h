#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/imports/importacao_pedido_bo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Importação de Pedido": the clerk picks an order of a branch and type
// (51 entry form, 55 PDV, 66 exit authorisation), it is checked as it is
// typed and again on OK, and the choice is handed back to the entry form.
class TFImpPDV : public TDialogoTeclas {
    Q_OBJECT
public:
    TFImpPDV(const QString& CodOperNota, bool ModoServicos, bool SemPDV, QWidget* Dono = nullptr);
    ~TFImpPDV() override;

    // Shows the dialog modally; the order handed over, if any.
    static std::optional<IDialogosDigEmNf::TPedidoImportacao> Executar(const QString& CodOperNota, bool ModoServicos,
                                                                       bool SemPDV);

    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    QLineEdit* TipoPedido;
    QComboBox* MostraTipoPedido;
    QLineEdit* CodPedido;
    QComboBox* MostraPedido;
    QLineEdit* NomeCliente;
    QLineEdit* DataPedido;
    QLineEdit* TotalPedido;
    QCheckBox* CbUltimosDias;
    QCheckBox* chkAlterarInfoItens;
    QLabel* Label6;
    QLabel* Label8;
    QPushButton* BtOK;
    QPushButton* BtSair;

    const std::optional<IDialogosDigEmNf::TPedidoImportacao>& Selecao() const { return selecao_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void saiFilial();
    bool validaTipo();
    void tipoEscolhido(int Indice);
    void carregaPedidos();
    void saiPedido();
    void pedidoEscolhido(int Indice);
    void aplicaLimpeza(TImportacaoPedidoBO::TLimpeza Limpeza);
    void limpaDados();
    void mostraPedido(const TPedidoImportavel& Pedido);
    void atualizaAlterarInfoItens();
    void confirma();

    std::unique_ptr<TImportacaoPedidoBO> bo_;
    bool modoServicos_;
    bool semPDV_;
    bool filialDF_ = false;
    QList<TPedidoImportavel> pedidos_;
    std::optional<IDialogosDigEmNf::TPedidoImportacao> selecao_;
};
