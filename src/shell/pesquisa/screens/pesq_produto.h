#pragma once

#include "core/screens/frm_basico.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class IEstoquesPesquisaProduto;
class QComboBox;
class TCampoMemoria;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWheelEvent;
class TClientDataSet;
class TConsultasPesquisaProduto;
class TGradePesquisa;
class TRadioGroup;
struct TOpcoesPesquisaProduto;

// What the product search hands back; it outlives the dialog. An empty
// CodProdPesq means nothing was chosen.
struct TResultadoPesqProduto {
    QString CodProdPesq;
    QString DescProdPesq;
    QString Desc2ProdPesq;
    QString UnidadeProdPesq;
    QString ReferenciaProdPesq;
    double PrecoProdPesq = 0;
    QString CodGradeProdPesq;
    // The search text when the dialog last closed, put back at the next
    // opening.
    QString TextoPesqProd;
    // The product the barcode-only reference search resolved.
    std::optional<QString> ProdutoPesquisado;
};
TResultadoPesqProduto& ResultadoPesqProduto();

// The product search that screens open on an empty product code: the user
// types part of a description, a reference, a supplier's code or an NCM,
// chooses how to search, order and filter, and picks a row. Modal; frees
// itself when closed. The columns are those configured for the search key
// (TabelaPesquisa); the statement is composed at each search.
class TFPesqProduto : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqProduto(QWidget* Pai = nullptr);
    ~TFPesqProduto() override;

    // Caller options, set between creation and showing.
    bool MostraInativos = false;
    bool MostraFiltrosInativos = false;
    bool IgnoraSomenteCodBarra = false;
    bool OcultaNaoVendaveis = false;
    bool OcultaNaoVendaveisPDV = false;

    // Runs a search (of the similar products of the kept product when
    // Similares).
    void PPesquisaProd(bool Similares);
    // Clears the search, the filters and the result.
    void Limpar();
    // Closes with the current row as the result.
    void Finalizar();
    // Closes without a result.
    void Sair();
    void Similares();
    void Voltar();
    // The rows of the result (none before a search).
    TClientDataSet* Resultado() const { return cdsProduto_; }
    // Whether the current product has similar products (cached per code).
    bool FTemSimilar(const QString& CodProd);
    // Memo columns of the grid left-aligned, the remark shown on one line.
    void PAcertaCampoBlob(TGradePesquisa* Grid);
    // The remark as the grid shows it: each of its lines trimmed and
    // followed by one blank.
    static void PAcertaBlobGetText(TCampoMemoria& Sender, QString& Text, bool DisplayText);
    // The grid's pop-up entry: the search configuration dialog, for the
    // administrators only; the grid is rebuilt from what it stored.
    void ConfigurarPesquisa();

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void criarTela();
    void lerConfiguracao();
    void ativar();
    void montarColunas();
    void titulosPreco();
    void PAtualizaDetalhes();
    void PChecaBtProdSim();
    void PCompoeGridAplic(const QString& CodProd);
    void PMostraQtdComprada(const QString& CodProd);
    void PCarregaEstoqueFiliais(const QString& CodProd, const QString& CodGrade);
    void PCarregaLotes(const QString& CodProd);
    bool FEstoqueTodasFiliais() const;
    void salvarConfiguracao();
    QString campoAtual(const QString& Campo) const;
    bool resultadoAberto() const;
    bool FVendeSomenteCodBarra() const;
    void limparFoto();
    void visualizarLocalizacoes();
    QColor corLinha(int Linha);
    bool gradeDeDados(const QWidget* Controle) const;
    bool PTrataRodaMouse(QObject* Objeto, QWheelEvent* Evento);

    std::unique_ptr<TConsultasPesquisaProduto> dados_;
    TClientDataSet* cdsProduto_;
    QLineEdit* edtPesquisa_;
    QLineEdit* edtCodAplic_;
    QComboBox* cbAplicacao_;
    TRadioGroup* rgOrdenar_;
    TRadioGroup* rgProcurar_;
    TRadioGroup* rgBloqueados_;
    TRadioGroup* rgAtivos_;
    TRadioGroup* rgEstoque_;
    QLabel* imgFoto_;
    TGradePesquisa* grid_;
    QListWidget* gridAplicacoes_;
    QLabel* lblEstoque_;
    QLabel* lblValorEstoque_;
    QLabel* lblGrade_;
    QLabel* lblValorGrade_;
    QLabel* lblLegendaBloqueado_;
    QPushButton* btLocalizacoes_;
    QPushButton* btVoltar_;
    QPushButton* btSimilares_;
    QPushButton* btLimpar_;
    QPushButton* btFinalizar_;
    QPushButton* btSair_;
    QWidget* pnlInferior_;
    QTableWidget* grdEstoqueFiliais_;
    QTableWidget* grdLotes_;
    QGroupBox* pnlQtdComprada_;
    QTableWidget* grdQtdComprada_;
    QLabel* lblEstoqueSegundaFilial_;

    QString tabela_;
    int decimais_ = 0;
    int vinculoCodigoFilial_ = 0;
    QString textoAntesSimilares_;
    QString codigoAntesSimilares_;
    QHash<QString, QString> temSimilar_;
    double ultimoEstoque_ = 0;
    // Whether the grid shows the purchased quantity, asked once per column
    // layout.
    std::optional<bool> temColunaQtdComprada_;
    // The stock of a second branch beside the logged one's: an option of
    // the installation's settings file, off unless asked for.
    bool mostraSegundaFilial_ = false;
    // Wheel movement not yet worth a whole notch (fine-grained wheels).
    int rodaAcumulada_ = 0;
    bool ativado_ = false;
    bool pesquisou_ = false;
};
