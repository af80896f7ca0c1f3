#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/quotes/importacao_orcamento_bo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TRadioGroup;

// What the quote import hands back on OK: the quote (CodOrc empty when the
// dialog was cancelled), its branch, the prepared items and whether the
// receivables follow the invoice's date.
struct TImportacaoOrcamento {
    QString CodOrc;
    QString CodEmpresa;
    QList<TItemImportacaoOrcamento> Itens;
    bool DataEmissaoNF = true;
    // The state of "Alterar informações dos itens" when the login branch is
    // in "DF"; nothing elsewhere.
    std::optional<bool> AlterarInfoItens;
};

// "Importação de Orçamento": a quote of a branch is picked, checked against
// the import rules and its items prepared for the destination. Reads only.
class TFImpOrcam : public TDialogoTeclas {
    Q_OBJECT
public:
    TFImpOrcam(TSQLConnection* Conexao, QWidget* Dono = nullptr);
    ~TFImpOrcam() override;

    // Shows the dialog for the destination (0 counter order, 1 invoice, 2
    // stock transfer) and fills the result. CodPedido is the number of the
    // order the items go to (the serials are kept for it).
    void ImportaOrcamento(int Destino, TImportacaoOrcamento& Resultado, const QString& CodPedido = {});

    bool ValidaEmpresa();
    bool ValidaOrcamento();
    void BtOKClick();

    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    QLineEdit* CodOrc;
    QLineEdit* NomeCliente;
    QLineEdit* DataOrcamento;
    QLineEdit* TotalOrcamento;
    QLineEdit* NumeroItens;
    QLineEdit* CodPrazo;
    QLineEdit* MostraPrazo;
    QLineEdit* MostraGrupos;
    TRadioGroup* rgDtEmissao;
    QCheckBox* chkAlterarInfoItens;
    QPushButton* BtOK;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void limpaDados();
    bool preparaItens();

    TSQLConnection* conexao_;
    std::unique_ptr<TImportacaoOrcamentoBO> bo_;
    int destino_ = TImportacaoOrcamentoBO::dNotaFiscal;
    QString codPedido_;
    QString estadoFilial_;
    QList<TItemImportacaoOrcamento> itens_;
};
