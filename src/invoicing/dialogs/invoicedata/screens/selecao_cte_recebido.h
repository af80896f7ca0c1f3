#pragma once

#include "invoicing/dialogs/invoicedata/selecao_cte_recebido_bo.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TFreFornecedor;

// "Seleção de CT-e recebido": the clerk searches the branch's received CT-e
// and picks the one a freight annulment note annuls.
class TFrmSelecaoCteRecebido : public QDialog {
    Q_OBJECT
public:
    TFrmSelecaoCteRecebido(const TNotaAnuladaCte& Nota, const QString& Operacao, const QString& CodPedido,
                           QWidget* Dono = nullptr);
    ~TFrmSelecaoCteRecebido() override;

    // True when the clerk chose with OK, or a CT-e chosen before stays
    // chosen; Nota gets the form's record then. Confirmado: closed with OK.
    // Raises "Houve um erro ao verificar o CTE utilizado para anulação de
    // frete.\r" with the reason.
    static bool FSelecionaCte(TNotaAnuladaCte& Nota, const QString& Operacao, const QString& CodPedido,
                              bool& Confirmado);

    bool FPesquisaCte();
    const TNotaAnuladaCte& Nota() const { return nota_; }

    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    TFreFornecedor* frameFornece;
    QLineEdit* edtNumeroCte;
    QLineEdit* edtSerie;
    QPushButton* btnPesquisa;
    QTableWidget* gridCte;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void carregaGrid(const QList<TCteRecebido>& Lista);
    bool validaPeriodo();
    void pesquisaClick();
    void okClick();
    void limparClick();

    std::unique_ptr<TSelecaoCteRecebidoBO> bo_;
    TNotaAnuladaCte nota_;
    QString operacao_;
    QString codPedido_;
    QList<TCteRecebido> lista_;
};
