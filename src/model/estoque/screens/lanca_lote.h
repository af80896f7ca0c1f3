#pragma once

#include "core/screens/frm_basico.h"
#include "model/estoque/lotes/lanca_lote_bo.h"

#include <QString>
#include <memory>

class IDigitacaoNotaLotes;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TColLotemovbaixa;
class TColLotes;

// "Lançar lote": from which lots the quantity of the invoice item being
// entered comes (an exit), or into which lots it goes (an entry through an
// own document, a sales return). Lots of an exit are picked from the
// stored lots with something free; lots of an entry are typed, or picked
// from the lots of the order being returned. On OK the rows go into the
// entry form's lot table (MvLotesTmp); the database is not touched.
//
// Row numbers of the grid are the rows of data, from 0.
class TFLancaLote : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFLancaLote(IDigitacaoNotaLotes& Nota, QWidget* Pai = nullptr);
    ~TFLancaLote() override;

    // Set by the caller before the dialog is shown.
    QString FModo;  // "I" inserting, "A" altering, other: consulting
    QString FMascara;
    bool FBloqueiaLotes = false;
    int FSituacao = 0;
    int FIdItem = 0;

    QLabel* lbProduto;
    QLabel* TotalLancar;
    QLabel* SubTotal;
    QLabel* QtdeDisponivel;
    QLabel* lbQtdeDisponivel;
    QLabel* lbObs;
    QTableWidget* GridLote;
    QWidget* PnPesquisa;
    QTableWidget* GridPesq;
    QWidget* PnBotoes;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

    enum Coluna : int { colLote = 0, colQuantidade, colDtFabricacao, colDtValidade };

    double FTotalLote() const { return totalLote_; }
    QString FDocumentoLote() const { return documentoLote_; }

    void PLimpaGrade();
    void PAbrePesquisa();
    // Enter on the current cell of the grid.
    void GridLoteEnter();
    void PExcluiLinha();
    // Insert on the grid.
    void InserirLinha();
    void btOkClick();
    // Picks the selected row of the search list.
    void EscolherPesquisa();
    void FecharPesquisa();
    bool PesquisaAberta() const;
    // Makes column c of row r the current cell.
    void Selecionar(int Coluna, int Linha);

    bool FValidaLoteSaida(int Coluna, int Linha, bool NoOk = false);
    bool FValidaLoteEntrada(int Coluna, int Linha, bool NoOk = false);
    bool FLoteRepetido(int Linha) const;
    double FQtdeLivreLote() const;
    double FQtdeLivreTotal() const;
    double FQtdeLoteOutrosItens(const QString& CodLote);
    bool FProdutoFracionado();
    double FQtdeLotePedidoDevolvido(const QString& CodLote);
    double FConverteParaEstoque(double Quantidade);
    double FConverteParaVenda(double Quantidade);
    void PGravaLotesItem();
    void PAgrupaLotes();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaF2(int& Tecla) override;
    bool TeclaF12(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void FormShow();
    void PCarregaLotesDoItem();
    bool FPreencheGrade(bool Sugerir);
    double FSugereQuantidade(const QString& CodLote);
    bool FConsultaLotesSaida();
    bool FConsultaLotesDevolucao();
    // The lots of the product for the lot (and dates, when valid) into the
    // lot query; SomenteLivres as the operation asks.
    void consultarLote(const QString& CodLote, const QString& DtFabricacao, const QString& DtValidade,
                       bool SomenteLivres);
    void GridLoteSelectCell(int Coluna, int Linha);
    void avancar();
    void mostrarQtdeDisponivel(bool Mostrar);
    void atualizarSubTotal();
    int adicionarLinha();
    bool linhaPreenchida(int Linha, bool ComDatas) const;
    TLancaLoteBO bo() const;

    QString texto(int Coluna, int Linha) const;
    void definir(int Coluna, int Linha, const QString& Texto);
    QString textoZero() const;
    QString codProd() const;
    bool saida() const;
    bool devolucaoVenda() const;
    bool variosPedidos() const;
    bool devolucaoCompra() const;
    int casasMascara() const;

    IDigitacaoNotaLotes& nota_;
    QString documentoLote_;
    double totalLote_ = 0;
    int linhaPesquisa_ = 0;
    std::unique_ptr<TColLotes> consulta_;
    QString loteConsultado_;
    std::unique_ptr<TColLotemovbaixa> lotesDevolucao_;
};
