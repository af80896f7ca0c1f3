#pragma once

#include "invoicing/entrydialogs/selection/selecao_nf_emitida_bo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TColPedidoIRelacionado;
class TColPedidoidevolucao;
class TNumEdit;

// "Seleção de Nota Emitida": the clerk picks one NF-e the branch issued and
// the items of it the document being entered refers to: a simple delivery
// (items with a balance and the quantity delivered now), a DIFAL
// complement (the invoice and the amounts to complement) or a reversal
// (the invoice's items with a reversal CFOP, and the justification). A
// document that already has items, or whose reversal is recorded, opens it
// read-only. The dialog writes nothing.
class TfrmSelNFEmitida : public QDialog, private TSelecaoNFEmitidaBO::IEscolhasEstoque {
    Q_OBJECT
public:
    TfrmSelNFEmitida(TColPedidoidevolucao* Devolucoes, TColPedidoIRelacionado* Relacionados, const QString& CodOper,
                     const QString& TipoPedido, const QString& CodPedido, const QString& CFOP1, const QString& CFOP2,
                     const QString& CFOP3, const QString& CFOP4, bool PossuiItens, QWidget* Dono = nullptr);
    ~TfrmSelNFEmitida() override;

    // The entry form's call: true on OK with the choice filled.
    static bool Executar(const IDialogosDigEmNf::TAberturaNotaEmitida& Abertura,
                         IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha);

    TSelecaoNFEmitidaBO& Selecao() { return *bo_; }
    const TSelecaoNFEmitidaBO::TEscolha& Escolha() const { return escolha_; }

    // The handlers, callable without showing the window.
    void btnPesquisaClick();
    void btnLimparClick();
    void btnOkClick();
    void btnSairClick();
    void dbgNFEmitidaDblClick();
    void dbgItensNFDblClick();
    void chkTodosItensClick();
    void chkSaldoTodosItensClick();
    bool edtDataIniExit();
    bool edtDataFimExit();
    bool edtCodClienteExit();
    void edtNumNFExit();

    QLabel* StatusBar1;
    QLabel* StatusBar2;
    QGroupBox* grpFiltros;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QLineEdit* edtCodCliente;
    QLineEdit* edtCliente;
    QLineEdit* edtNumNF;
    QLineEdit* edtSerie;
    QPushButton* btnPesquisa;
    QWidget* pnlSaldo;
    QCheckBox* chkSaldoTodosItens;
    QTabWidget* pgcNFEmitidas;
    QTableWidget* dbgNFEmitida;
    QTableWidget* dbgItensNF;
    QCheckBox* chkTodosItens;
    QGroupBox* grpDifal;
    TNumEdit* edtFCP;
    TNumEdit* edtICMSDestino;
    TNumEdit* edtICMSOrigem;
    TNumEdit* edtValorFCPUFDestino;
    TNumEdit* edtValorICMSUFDestino;
    TNumEdit* edtValorICMSUFOrigem;
    QGroupBox* grpJustificativa;
    QPlainTextEdit* memJustificativa;
    QPushButton* btnOk;
    QPushButton* btnLimpar;
    QPushButton* btnSair;

    // Item grid columns.
    enum ColunaItem { ciSel = 0, ciCodigo, ciProduto, ciGrade, ciCfop, ciSaldo, ciQtde, ciRestante };

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montaTela();
    void configuraTela();
    void habilitaTela(bool Ativo);
    void limpaTela();
    void mostraNotas();
    void mostraItens();
    void filtraItensNota();
    void atualizaMarcadores();
    void itemAlterado(int Linha, int Coluna);
    TSelecaoNFEmitidaBO::TNota* notaAtual();
    bool validaNotaSelecionada();
    void carregaEstorno(const QString& TipoPedido, const QString& CodPedido);
    std::unique_ptr<TColContser> EscolheSeries(const TColContser& Disponiveis, double Quantidade,
                                               const QString& CodProd, const QString& Descricao) override;
    std::unique_ptr<TColLotemovbaixa> EscolheLotes(const TColLotes& Lotes, const QString& CodCliente,
                                                   double Quantidade, int Decimais,
                                                   const QString& Fracionado) override;

    std::unique_ptr<TSelecaoNFEmitidaBO> bo_;
    TColPedidoidevolucao* devolucoes_;
    TColPedidoIRelacionado* relacionados_;
    bool possuiItens_;
    QList<TSelecaoNFEmitidaBO::TNota> notas_;
    QList<int> visiveis_;  // indices of notas_ shown in the invoice grid
    bool pesquisou_ = false;
    bool carregando_ = false;
    bool atualizandoMarcadores_ = false;
    bool escolhida_ = false;  // a recorded reversal or a confirmed choice
    int casasQtd_ = 2;
    TSelecaoNFEmitidaBO::TEscolha escolha_;
};
