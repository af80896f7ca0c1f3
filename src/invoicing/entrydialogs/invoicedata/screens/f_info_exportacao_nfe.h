#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/invoicedata/info_exportacao_nfe_bo.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TInfoExportacaoNFE;

// "Dados de Exportação": the invoice's items above, the export rows of the
// selected item below (Insert adds one, Ctrl+Delete removes one); OK checks
// them by export kind and saves them to the order.
class TFInfoExportacaoNFe : public TDialogoTeclas {
    Q_OBJECT
public:
    TFInfoExportacaoNFe(TSQLConnection* Conexao, const QString& CodOper, QWidget* Dono = nullptr);

    // Shows the dialog on Info: after OK and a successful save Info holds
    // the rows saved ("Dados gravados com sucesso!"); otherwise it is
    // returned unchanged.
    static std::shared_ptr<TInfoExportacaoNFE> Executar(TSQLConnection* Conexao, const QString& CodOper,
                                                        std::shared_ptr<TInfoExportacaoNFE> Info);

    void PCarregaDados(const TInfoExportacaoNFE& Info);
    void PFiltraItem(const QString& CodProd);
    TInfoExportacaoNFeBO& Regras() { return bo_; }

    QTableWidget* gridItensNota;
    QTableWidget* gridDadosItem;
    QLabel* lblStatus;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void reject() override;

private:
    void mostraLinhas();
    void guardaCelula(int Linha, int Coluna);
    void BtOkClick();
    void novaLinha();
    bool teclaNaGrade(QKeyEvent* Evento);

    TInfoExportacaoNFeBO bo_;
    QString produtoAtual_;
    QList<int> visiveis_;  // rows of the lower grid -> index in the rules' rows
    bool alterado_ = false;
    bool mostrando_ = false;
};
