#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TColCFOPTpOperacaoTpProduto;

// "CFOP a utilizar na importação de XML": for an entry operation type, one
// row per product type with the CFOP and the CFOP ST, each one of the
// type's own CFOPs, that a purchase XML imported with it takes. The form
// edits the caller's list of choices only; the operation-type register
// loads and saves it.
class TFrmCFOPTpOperacaoTpProdutoView : public TFrmBasico {
    Q_OBJECT
public:
    // Shows the form modally for the code (already zero-padded), the type's
    // CFOPs (blank entries ignored) and whether it may be edited. Closed
    // with OK, Conversoes becomes a new list with one item per row (nullptr
    // when there is none); otherwise it is left as it was. A failure is
    // raised again as its message + carriage return + its class name.
    static void Exibir(const QString& CodOper, const QStringList& ListaCfop, bool Editavel,
                       std::unique_ptr<TColCFOPTpOperacaoTpProduto>& Conversoes);

    TFrmCFOPTpOperacaoTpProdutoView(const QString& CodOper, const QStringList& ListaCfop, bool Editavel,
                                    const TColCFOPTpOperacaoTpProduto* Conversoes, QWidget* Pai = nullptr);
    ~TFrmCFOPTpOperacaoTpProdutoView() override;

    enum { kColTipo = 0, kColDescricao = 1, kColCfop = 2, kColCfopSt = 3 };

    QLabel* lblReplicar;
    QLabel* lblCfop;
    QLabel* lblCfopSt;
    QComboBox* cmbTodosCfop;
    QComboBox* cmbCFOPST;
    QPushButton* btnReplicar;
    QTableWidget* grdCfop;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;
    QStatusBar* StatusBar;

    static const QString kMensagemCfopInvalido;
    static const QString kMensagemCfopStInvalido;

    void PHabilitaEdicao(bool Habilita);
    // Whether the value may stand in the current row's CFOP (CFOP ST); when
    // not, that field is blanked.
    bool FValidaCfop(const QString& Valor);
    bool FValidaCfopSt(const QString& Valor);
    // Both fields of every row take the texts (blank blanks them).
    void PReplicaCfop(const QString& Cfop, const QString& CfopSt);
    // Every row from the first: the first CFOP (CFOP ST) not allowed is
    // blanked and warned about, the grid stays on its row, false.
    bool FValidaGrid();
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> FRetornaConversoes() const;

    void btnReplicarClick();
    void btnLimparClick();
    void btnOkClick();
    void btnSairClick();

    bool OkPressionado() const { return ok_; }

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void PCarregaDados();
    void PCarregaListaCfop();
    bool validaCampo(int Coluna, const QString& Valor);
    bool focoNaGrade() const;
    void confirmaEdicao();
    QString texto(int Linha, int Coluna) const;
    void defineTexto(int Linha, int Coluna, const QString& Valor);

    QString codOper_;
    QStringList listaCfop_;
    bool editavel_;
    const TColCFOPTpOperacaoTpProduto* conversoes_;  // the caller's held choices (not owned)
    QStringList escolhas_;  // the pick list of both CFOP columns
    bool carregado_ = false;
    bool ok_ = false;
};
