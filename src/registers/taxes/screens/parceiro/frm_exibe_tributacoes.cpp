/*
 * Lets the user pick one product from a search result and returns a copy of it, or null when the
 * choice is abandoned. SelecionaProduto fills the window through Adicionar, points Destino at a
 * local variable and runs the window modally. Ok or a double click writes the current row's
 * product there, while closing without a choice goes through the question in closeEvent. Grid rows
 * and produtos_ share the same index, and confirmado_ tells closeEvent whether the question is
 * still due.
 */
#include "registers/taxes/screens/parceiro/frm_exibe_tributacoes.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

TfrmExibeTributacoes::TfrmExibeTributacoes(QWidget* Dono) : TFrmBasico(Dono)
{
    setObjectName(u"frmExibeTributacoes"_s);
    setWindowTitle(u"Pesquisa de produtos"_s);
    resize(640, 420);
    auto* v = new QVBoxLayout(this);
    grdProdutos = new QTableWidget(this);
    grdProdutos->setObjectName(u"grdProdutos"_s);
    grdProdutos->setColumnCount(3);
    grdProdutos->setHorizontalHeaderLabels({u"Referência"_s, u"Ncm"_s, u"Descrição"_s});
    grdProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdProdutos->horizontalHeader()->setStretchLastSection(true);
    grdProdutos->verticalHeader()->hide();
    v->addWidget(grdProdutos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    v->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, &TfrmExibeTributacoes::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmExibeTributacoes::btnCancelarClick);
    // The clicked cell is not passed on: btnOkClick works from the grid's current row, which the
    // click has already set.
    connect(grdProdutos, &QTableWidget::cellDoubleClicked, this, [this] { grdProdutosDblClick(); });
}

TfrmExibeTributacoes::~TfrmExibeTributacoes() = default;

QString TfrmExibeTributacoes::RemoveZerosEsquerda(const QString& Texto)
{
    // Blanks go first, since a leading one would stop the zero count. " 00789" gives "789", "7089"
    // stays as it is, and a text made only of zeros becomes empty.
    QString t = Texto.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == u'0')
        ++i;
    return t.mid(i);
}

void TfrmExibeTributacoes::Adicionar(const TJSONPesquisaProduto& Produto)
{
    TJSONPesquisaProduto p;
    p.codParceiro = Produto.codParceiro.left(20);
    p.descricao = Produto.descricao.left(40);
    p.cest = Produto.cest.left(20);
    // Zeros are removed before the cut so that they do not use up the 20 places: two zeros
    // followed by 20 digits keep all 20 digits, where cutting first would leave 18.
    p.ean = RemoveZerosEsquerda(Produto.ean).left(20);
    p.ncm = Produto.ncm.left(20);
    produtos_.append(p);
    // The new row's number equals the product's index in produtos_, which btnOkClick relies on.
    // Sorting the grid or removing a row from one side alone would make it return the wrong
    // product.
    const int linha = grdProdutos->rowCount();
    grdProdutos->insertRow(linha);
    grdProdutos->setItem(linha, 0, new QTableWidgetItem(p.ean));
    grdProdutos->setItem(linha, 1, new QTableWidgetItem(p.ncm));
    grdProdutos->setItem(linha, 2, new QTableWidgetItem(p.descricao));
}

void TfrmExibeTributacoes::btnOkClick()
{
    const int linha = grdProdutos->currentRow();
    // currentRow() is -1 when no row is current, as in an empty grid; Ok then does nothing and the
    // window stays open.
    if (linha < 0 || linha >= produtos_.size())
        return;
    escolhido_ = produtos_.at(linha);
    if (Destino)
        *Destino = escolhido_;
    // Must be set before the window closes, because closeEvent would otherwise ask whether to
    // abort and could discard the choice.
    confirmado_ = true;
    accept();
    Fechar();
}

void TfrmExibeTributacoes::btnCancelarClick()
{
    // Asks nothing itself; the question belongs to closeEvent, so closing the window by its frame
    // gets it as well.
    Fechar();
}

void TfrmExibeTributacoes::grdProdutosDblClick()
{
    btnOkClick();
}

bool TfrmExibeTributacoes::TeclaEnter(int& Tecla)
{
    // Enter on the grid moves to Ok without choosing, so confirming from the keyboard takes a
    // second step.
    if (focusWidget() == grdProdutos) {
        btnOk->setFocus();
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

void TfrmExibeTributacoes::closeEvent(QCloseEvent* Evento)
{
    if (!confirmado_) {
        if (!TMessageUtil::Perguntar(u"Deseja realmente abortar essa operação?"_s)) {
            // Ignoring the event keeps the window open, with the grid and its current row
            // unchanged.
            Evento->ignore();
            return;
        }
        escolhido_.reset();
        // The question has been answered, so a further close event passes without asking again.
        confirmado_ = true;
        setResult(QDialog::Rejected);
    }
    TFrmBasico::closeEvent(Evento);
}

std::unique_ptr<TJSONPesquisaProduto> TfrmExibeTributacoes::SelecionaProduto(const TJSONRetornoPesquisa& Produtos,
                                                                             QWidget* Dono)
{
    // The QPointer turns null if the window is destroyed during the modal run, and the delete
    // below then has no effect.
    QPointer<TfrmExibeTributacoes> tela = new TfrmExibeTributacoes(Dono);
    // Products beyond kMaximoProdutos are left out without a message.
    for (int i = 0; i < Produtos.produtos.Count() && i < kMaximoProdutos; ++i)
        tela->Adicionar(Produtos.produtos.GetItem(i));
    // Starts on the first row, so Ok works at once without a click on the grid.
    if (tela->grdProdutos->rowCount() > 0)
        tela->grdProdutos->setCurrentCell(0, 0);
    std::optional<TJSONPesquisaProduto> escolha;
    // The window writes into this local variable, so the result survives the window's deletion. It
    // stays empty when the user abandons, which gives the null return.
    tela->Destino = &escolha;
    tela->setWindowModality(Qt::ApplicationModal);
    dialogoModal::executar(*tela);
    delete tela.data();
    return escolha ? std::make_unique<TJSONPesquisaProduto>(*escolha) : nullptr;
}
