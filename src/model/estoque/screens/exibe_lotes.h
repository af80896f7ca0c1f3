#pragma once

#include "model/estoque/screens/dialogo_lotes.h"

#include <QList>
#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TClientDataSet;
class TCampoMemoria;
class TColLotemovbaixa;
class TColLotes;
class TItem;
class TLotemovbaixa;
class TLotes;
class TNumEdit;
class TParamdav;
class TSQLConnection;
class TVenda;

// "Lotes": the clerk decides from which lots of one product the quantity of
// a sale item (or kit component) is taken. The product's lots with quantity
// left are listed; the clerk marks lots and types a quantity per lot, or
// the dialog spreads the quantity over the lots by itself (automatic mode).
// Typed quantities are checked against the lots under the branch's DAV stock
// rules. The answer is one lot movement per chosen lot, plus the list of
// lots as the clerk left them, so that a later call shows them again.
//
// Its reads run on the connection the caller gives (the one the caller's
// transaction lives on, so rows it has not committed yet are seen), or on
// the main connection of the forms.
class TfrmExibeLotes : public TDialogoLotes {
    Q_OBJECT
public:
    explicit TfrmExibeLotes(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TfrmExibeLotes() override;

    // Shows the lots on offer (Lotes, the caller's) for Quantidade. Nothing
    // when Lotes is empty, when no lot has quantity left (after a warning)
    // or when the clerk cancels; then LotesSelecionados and QuantidadeItem
    // are left alone. On OK: the movements of the marked lots with a typed
    // quantity; LotesSelecionados becomes a new list with every row (ID 1
    // for a chosen lot, else 0, Quantidade the typed quantity); and, when
    // the clerk accepted the lots' total as the item's quantity,
    // QuantidadeItem receives it. Item and Venda may be null: the rules
    // that read a stored sale are then skipped. Texto is kept unused.
    // Failures are raised as "Houve um erro ao carregar os lotes do
    // produto.\r" + the cause + "\r" + the failure's kind.
    static std::unique_ptr<TColLotemovbaixa>
    FExibeLotes(const TColLotes* Lotes, const QString& CodCliente, double Quantidade, bool SelecaoAutomatica,
                double& QuantidadeItem, std::unique_ptr<TColLotes>& LotesSelecionados, const QString& Texto,
                TItem* Item, TVenda* Venda, bool QuantidadeFixa, TSQLConnection* Conexao = nullptr);

    QLabel* lblProduto;
    QLineEdit* edtFiltroLotes;
    QPushButton* btnLimpar;
    TNumEdit* edtQuantidade;
    TNumEdit* ndtQntdDigitada;
    TNumEdit* ndtQntdSaldo;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnDesmarcar;

    // Grid columns, in the grid's order.
    enum Coluna : int { colMarcador = 0, colCodLote, colDtFabricacao, colDtValidade, colQuantDisponivel,
                        colQtdeDigitada, colIndice };

    bool SelecaoAutomatica() const { return selecaoAutomatica_; }
    // A double click on the grid or the space bar: marks or unmarks the
    // current lot and gives it the quantity still missing.
    void gridLotesDblClick() override;
    void btnOkClick();
    // Types Valor into the current row's "Qtde. Digitada", as the grid does.
    void DigitarQuantidade(double Valor);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    // Typing is off while the lots are spread automatically and the
    // branch allows no adjustment.
    bool digitacaoLiberada() const override;

private:
    friend class ModeloGradeExibeLotes;

    void criarDataSet();
    void criarIndices();
    void PCarregaLotes(const TColLotes& Lotes);
    void inserirLinha(const TLotes& Lote, const TLotes* Selecionado, int Indice, double QuantDisponivel);
    void lerLotesDoItem();
    void PMarcaLotesDoItem(bool VendaGravada);
    void PDistribuiQuantidade(bool SomenteLoteInteiro, bool OrdenaPorLote);
    void PSelecionaAutomaticamente();
    void PDesmarcaLotes();
    bool FLoteMarcado();
    void PMarcaLote();
    // Before and after every post of a row: the marker follows the typed
    // quantity (by the column the clerk is on) and the totals are redone.
    void postar();
    void cdsLotesAfterPost();
    std::unique_ptr<TColLotemovbaixa> FMontaLoteMovBaixa();
    bool executarOk();
    bool quantidadesIguais(double A, double B) const;
    void aplicarFiltro();
    void ordenarPeloTitulo(int Coluna);
    void confirmarEdicao();
    void enterNaGrade();
    bool permiteAjuste() const;

    TSQLConnection* conexao_;
    std::shared_ptr<TParamdav> paramdav_;
    QString codCliente_;
    double quantidade_ = 0;
    bool selecaoAutomatica_ = false;
    bool quantidadeFixa_ = false;
    bool quantidadeAlterada_ = false;
    bool carregando_ = false;
    int casasDecimais_ = 0;
    TItem* item_ = nullptr;
    TVenda* venda_ = nullptr;
    const TColLotes* selecionados_ = nullptr;
    QList<TLotemovbaixa*> movimentosDoItem_;
    QString texto_;
    QString ordemTitulo_;
};
