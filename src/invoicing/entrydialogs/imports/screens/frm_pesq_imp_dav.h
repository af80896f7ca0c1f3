#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/imports/pesquisa_importacao_dav_bo.h"

#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCustomConnection;
class TFreCliente;
class TRadioGroup;
class TSQLConnection;
class TVenda;

// "Importação de DAV": the clerk looks for a DAV, pre-sale or quote of the
// branch, picks one and gets it back as a loaded sale once it passed the
// import checks. Nothing is written; the entry form imports the sale.
class TfrmPesqImpDav : public TDialogoTeclas {
    Q_OBJECT
public:
    // The entry form's DAV import: the DAVs (or pre-sales, by the branch's
    // key UTILIZADAV) of CodEmpresa; Orcamento for quotes.
    TfrmPesqImpDav(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOper, bool Orcamento,
                   bool PreVenda = false, int Destino = 0, QWidget* Dono = nullptr);
    ~TfrmPesqImpDav() override;

    // The DAV import of CodEmpresa on the connection given (destination 0).
    static std::unique_ptr<TfrmPesqImpDav> CreateDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodOper, bool Orcamento);
    // The pre-sale (or quote) import of the logged branch on the shared
    // connection, for the screen Destino names.
    static std::unique_ptr<TfrmPesqImpDav> CreatePreVenda(const QString& CodOper, int Destino, bool Orcamento);

    static std::shared_ptr<TVenda> SelecionaDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& CodOper, bool Orcamento);
    // The pre-sale import of the logged branch: pre-sales when the branch
    // uses only DAVs, quotes with Orcamento.
    static std::shared_ptr<TVenda> SelecionaPreVenda(const QString& CodOper, int Destino, bool Orcamento);

    const std::shared_ptr<TVenda>& VendaSelecionada() const { return venda_; }
    TPesquisaImportacaoDAVBO& Pesquisa() { return *bo_; }

    void BtConfPesqClick();
    void btOkClick();
    void btLimparClick();
    void btCancClick();
    void GridPedidosDblClick();
    void Limpa();
    bool ValidaVendedor();
    bool AplicaMascaraCnpjCpf();
    bool FiltroInformado() const;
    // Keeps the sale as the dialog's result and closes it.
    void SelecionaVenda(const std::shared_ptr<TVenda>& Venda);
    // Closing keeps the placement, window state, active control and
    // situation choice for the next opening.
    void done(int Resultado) override;

    QLabel* lblDavPrevenda;
    QLineEdit* CodDAVPV;
    QLineEdit* DataIni;
    QLineEdit* DataFim;
    QLineEdit* CodVendedor;
    QComboBox* NomeVendedor;
    TFreCliente* FrameCliente;
    QLineEdit* CNPJCPF;
    TRadioGroup* rgPedido;
    QPushButton* BtConfPesq;
    QTableWidget* GridPedidos;
    QPushButton* btOk;
    QPushButton* btLimpar;
    QPushButton* btCanc;
    // The customer name search, floating where gbPosicao stands.
    QGroupBox* gbPosicao;
    QFrame* pnlClientes;
    QTableWidget* grdBuscaClientes;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montaTela();
    void habilitaFiltros(bool Ativo);
    void datasPadrao();
    bool validaData(QLineEdit* Campo, bool Final);
    void preencheGrid(const QList<TPesquisaImportacaoDAVBO::TLinha>& Linhas);
    void aceita();
    void buscaClientes(const QString& Texto);
    void escolheCliente();
    bool teclaFiltro(QObject* Objeto, QKeyEvent* Tecla);

    std::unique_ptr<TPesquisaImportacaoDAVBO> bo_;
    std::shared_ptr<TVenda> venda_;
    quint16 ultimaTecla_ = 0;
};
