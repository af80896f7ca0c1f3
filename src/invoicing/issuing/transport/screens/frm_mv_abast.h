#pragma once

#include "invoicing/issuing/base/dialogos_fatura.h"

#include <QDialog>

class QHeaderView;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class TSelecaoAbastecimentos;

// "Seleciona Abastecimentos": the open dispensings of the invoice's fuels,
// each a check box line under the header "Data", "Hora", "Bico",
// "Litragem"; "Gravar" ties the checked ones to the invoice and closes.
class TFrmMVAbast : public QDialog {
    Q_OBJECT
public:
    explicit TFrmMVAbast(TSelecaoAbastecimentos& Selecao, QWidget* Dono = nullptr);

    QHeaderView* HeaderControl1;
    QListWidget* CLBMVABAST;
    QPushButton* BtGravar;

    void BtGravarClick();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    TSelecaoAbastecimentos& selecao_;
    QStandardItemModel* cabecalho_;
    bool posicionado_ = false;
};

// The issuing form's modal windows built with it.
class TDialogosTelaFatura : public IDialogosFatura {
public:
    static void Registrar();
    void TFrmMVAbast(TSelecaoAbastecimentos& Selecao) override;
    std::shared_ptr<TInfoExportacaoNFE> InformarExportacaoNFE(TSQLConnection* Conexao, const QString& CodOper,
                                                              std::shared_ptr<TInfoExportacaoNFE> Dados) override;
    QString DestinoImpressao(const QString& OpcaoMenu) override;
    bool SenhaAlcadaDevolucao() override;
    int FinanceiroDevolucao(const QString& CodEmpresa, const QString& CodCliente, double Valor,
                            const QString& CodPedido, const QString& TipoPedido) override;
    void TFInfSenha(const QString& CodSenha, ILiberacaoPedido& Liberacao) override;
    TRetornoFormasPagamento TFrmFormaPagamento(TFormaPagamentoMovanta& Forma,
                                               const TAberturaFormasPagamento& Abertura) override;
};
