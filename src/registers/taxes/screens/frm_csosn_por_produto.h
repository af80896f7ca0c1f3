#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/edicao_csosn_produto.h"

#include <QString>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "CSOSN por Produto": the CSOSN rows of one product, one per person type
// and operation, one of them the default, edited in memory. The product
// register opens it from its CSOSN button through Exibir and stores the list
// it hands back with the product; the dialog itself writes nothing.
class TFrmCSOSNPorProduto : public TFrmBasico {
    Q_OBJECT
public:
    TFrmCSOSNPorProduto(const QString& CodProd, bool Editavel, bool VinculadoPerfil, QWidget* Pai = nullptr);
    ~TFrmCSOSNPorProduto() override;

    // The product register's CSOSN button. Editavel: including or altering
    // a product (else the rows are only shown). CarregarDoBanco: the stored
    // rows of CodProd (a copy of that product), else those of Lista (or the
    // stored ones when Lista is null). VinculadoPerfil: the product register
    // holds a tax profile linked to the product. Only on OK is Lista replaced
    // by the dialog's list (or dropped, when the profile gives the CSOSN and
    // the dialog showed no row); true then. A failure while opening is raised
    // again as its text + CR + its class name.
    static bool Exibir(std::unique_ptr<TColCSOSNPorProduto>& Lista, const QString& CodProd, bool Editavel,
                       bool CarregarDoBanco, bool VinculadoPerfil = false);

    // The warning of a product whose linked tax profile gives its CSOSN,
    // which the product register shows itself instead of opening the dialog.
    static QString AvisoCsosnDoPerfil();

    // Fills the grid (see TEdicaoCsosnProduto::Carregar).
    void Carregar(TColCSOSNPorProduto* Lista, bool CarregarDoBanco);

    // "I" include, "A" alter, "C" consult.
    const QString& Modo() const { return modo_; }
    const TEdicaoCsosnProduto& Edicao() const { return *edicao_; }
    QString Status() const;

    QLineEdit* edtCsosn = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QCheckBox* chkPadrao = nullptr;
    QGroupBox* grpTipoPessoa = nullptr;
    QRadioButton* rbFisica = nullptr;
    QRadioButton* rbJuridica = nullptr;
    QGroupBox* grpOperacao = nullptr;
    QRadioButton* rbEstadual = nullptr;
    QRadioButton* rbInterestadual = nullptr;
    QRadioButton* rbExterior = nullptr;
    QTableWidget* grdCsosn = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLabel* lblStatus = nullptr;

    void btnIncluirClick();
    void btnExcluirClick();
    void btnLimparClick();
    void btnOkClick();
    // The grid's current row into the entry area (double click, Space, Enter).
    void CarregarLinha();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void mostrarLinhas();
    void limparEntrada();
    void posEscrita();
    // The code of the edit looked up; not registered: the warning, the edit
    // emptied and focused. Padded: the edit shows the four-digit code first.
    bool confereCodigo(bool Completar);
    int indicePessoa() const;
    int indiceOperacao() const;
    void status(const QString& Texto);

    std::unique_ptr<TEdicaoCsosnProduto> edicao_;
    QString modo_;
    bool editavel_;
    bool vinculado_;
    QString codigoCarregado_;
    int pessoaCarregada_ = 0;
    int operacaoCarregada_ = 0;
    QButtonGroup* pessoas_;
    QButtonGroup* operacoes_;
    // What OK decided and the list it built.
    TEdicaoCsosnProduto::TResultadoOk resultado_ = TEdicaoCsosnProduto::TResultadoOk::NovaLista;
    std::unique_ptr<TColCSOSNPorProduto> lista_;
    bool conferindo_ = false;
};
