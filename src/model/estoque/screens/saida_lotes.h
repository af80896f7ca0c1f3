#pragma once

#include "model/estoque/screens/dialogo_lotes.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class TCampoMemoria;
class TClientDataSet;
class TColLotemovbaixa;
class TColLotes;
class TNumEdit;
class TSQLConnection;

// "Lotes" of an outgoing item: spreads the item's quantity over the lots of
// its product that still have something free. The clerk marks lots and
// types how much leaves from each; OK hands back one lot movement per
// marked lot with a quantity. Nothing is written: the caller keeps the
// movements and stores them with its document.
//
// Its reads run on the connection the caller gives (the one the caller's
// transaction lives on, so rows it has not committed yet are seen), or on
// the main connection of the forms.
class TfrmSaidaLotes : public TDialogoLotes {
    Q_OBJECT
public:
    explicit TfrmSaidaLotes(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TfrmSaidaLotes() override;

    // Shows the lots (the caller's) for Quantidade. LotesPreSelecionados
    // (may be null) marks lots by code and gives typed quantities as
    // "<lot><position>=<quantity>" entries; LotesAnteriores (may be null), a
    // data set with the fields Id_Lote and Qtdedigitada, shows an earlier
    // choice again. Decimais counts only for a fractional product
    // (Fracionado "S"). The movements of the marked lots when the clerk
    // confirms (none when nothing is marked), nothing when he cancels.
    // Failures are raised as "Houve um erro ao carregar os lotes do
    // produto.\r" + the cause + "\r" + the failure's kind.
    static std::unique_ptr<TColLotemovbaixa>
    FSelecionaLotes(const TColLotes* Lotes, const QString& CodCliente, double Quantidade,
                    const QStringList* LotesPreSelecionados, const QString& TipoMov, const QString& Documento,
                    int Decimais, const QString& Fracionado, TClientDataSet* LotesAnteriores, bool Editavel,
                    bool PermiteDivergencia, TSQLConnection* Conexao = nullptr);

    // Grid columns, in the grid's order.
    enum Coluna : int { colMarcador = 0, colCodLote, colFornecedor, colDtFabricacao, colDtValidade,
                        colQuantDisponivel, colQtdeDigitada, colIndice };

    QLabel* lblProdCodDescricao;
    QLabel* lblQtdeDigitada;
    TNumEdit* edtQuantidade;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnDesmarcar;

    void btnOkClick();
    void btnDesmarcarClick();
    void gridLotesDblClick() override;
    // Types Texto into the current row's "Qtde. Digitada", as the grid does.
    void DigitarQuantidade(const QString& Texto);
    bool Editavel() const { return editavel_; }

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    bool digitacaoLiberada() const override { return editavel_; }

private:
    friend class ModeloGradeSaidaLotes;

    void criarDataSet();
    void PCarregaLotes(const TColLotes& Lotes, const QStringList* PreSelecionados);
    void PMarcaLotesAnteriores();
    void PAtualizaQtdeRestante();
    void PDesmarcaLote();
    bool FLoteMarcado() const;
    std::unique_ptr<TColLotemovbaixa> FMontaLotes();
    bool executarOk();
    void enterNaGrade();
    QString formatoQuantidade() const;

    TSQLConnection* conexao_;
    QString codCliente_;
    double quantidade_ = 0;
    QString tipoMov_;
    QString documento_;
    bool editavel_ = true;
    bool permiteDivergencia_ = false;
    TClientDataSet* lotesAnteriores_ = nullptr;
    std::unique_ptr<TColLotemovbaixa> lotesSelecionados_;
    int casasDecimais_ = 0;
};
