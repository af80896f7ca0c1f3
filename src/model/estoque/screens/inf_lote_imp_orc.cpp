/*
 * Fills a grid with the items of the entry form's lot table, proposes lots for them, lets the
 * clerk replace the lots of one item at a time, and returns the result once the sums match.
 * FInformaLotes drives it all: it loads the items, may call SugerirLotes, and runs the dialog,
 * whose buttons work on the loaded data. A GridProd row, an entry of produtosLotes_ and an entry
 * of quantidades_ with the same index describe the same item, so the three must grow together and
 * keep their order. GridLotes is just a view, rebuilt by MostrarLotes from produtosLotes_.
 */
#include "model/estoque/screens/inf_lote_imp_orc.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "model/estoque/lotes_documento_bo.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/estoque/screens/lanca_lote.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

enum ColunaProdutoImp { kProdCodigo = 0, kProdDescricao = 1, kProdQtde = 2 };

// Rounds to two decimals so that sums of doubles can be compared with == and !=. For example 0.1 +
// 0.2 gives 0.30000000000000004, which differs from 0.3, but both become 0.3 here.
double duasCasasImpOrc(double Valor)
{
    return std::round(Valor * 100) / 100;
}

// Puts a new item in the cell; the grid owns it and deletes the one it replaces. The row must
// already exist.
void celulaImpOrc(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto, bool Direita = false)
{
    auto* item = new QTableWidgetItem(Texto);
    if (Direita)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grade->setItem(Linha, Coluna, item);
}

}  // namespace

TFInfLoteImpOrc::TFInfLoteImpOrc(IDigitacaoNotaLotes& Nota, QWidget* Pai)
    : TFrmBasico(Pai), nota_(Nota), produtosLotes_(std::make_unique<lotesSelecionados::TColProdsLotes>())
{
    // FInformaLotes still uses the members after the dialog closes, so closing must not delete the
    // object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FInfLoteImpOrc"));
    setWindowTitle(QStringLiteral("Controle de Lote"));
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Without parameters the mask stays empty, and quantidadeFormatada formats with that empty
    // mask.
    FMascaraQtde = parafat ? parafat->GetMascquant() : QString();

    GridProd = new QTableWidget(1, 3, this);
    GridProd->setObjectName(QStringLiteral("GridProd"));
    GridProd->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde.")});
    GridProd->horizontalHeader()->setSectionResizeMode(kProdDescricao, QHeaderView::Stretch);
    PrepararGradeLista(GridProd);
    // Also fires with row -1 when the grid loses its current cell; MostrarLotes takes that as no
    // item.
    connect(GridProd, &QTableWidget::currentCellChanged, this, [this](int Linha) { MostrarLotes(Linha); });
    GridLotes = new QTableWidget(1, 2, this);
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setHorizontalHeaderLabels({QStringLiteral("Lote"), QStringLiteral("Qtde.")});
    GridLotes->horizontalHeader()->setStretchLastSection(true);
    PrepararGradeLista(GridLotes);

    BtLotes = new QPushButton(QStringLiteral("&Lotes"), this);
    BtLotes->setObjectName(QStringLiteral("BtLotes"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    connect(BtLotes, &QPushButton::clicked, this, &TFInfLoteImpOrc::BtLotesClick);
    connect(BtOk, &QPushButton::clicked, this, &TFInfLoteImpOrc::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFInfLoteImpOrc::BtCancelarClick);

    auto* grades = new QHBoxLayout;
    grades->addWidget(GridProd, 3);
    grades->addWidget(GridLotes, 2);
    auto* botoes = LinhaBotoesDialogo(BtLotes, BtOk, BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grades, 1);
    layout->addLayout(botoes);
    resize(620, 360);
}

TFInfLoteImpOrc::~TFInfLoteImpOrc() = default;

void TFInfLoteImpOrc::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

QString TFInfLoteImpOrc::quantidadeFormatada(double Valor) const
{
    return formatarMascara(FMascaraQtde, Valor);
}

// Meant to run once per dialog object: the lists are appended to, not cleared, and on OK
// produtosLotes_ is moved out to the caller. A null result means cancelled; an OK without items
// gives an empty list instead.
std::unique_ptr<lotesSelecionados::TColProdsLotes> TFInfLoteImpOrc::FInformaLotes()
{
    TClientDataSet* itens = nota_.MvLotesTmp();
    GridProd->setRowCount(0);
    TLotesDocumentoBO lotes(nota_.Conexao());
    if (itens && itens->Active()) {
        // Each pass adds one grid row, one product and one quantity, which keeps the shared index
        // valid. The quantity is kept as a number because the grid holds it just as masked text.
        for (itens->First(); !itens->Eof(); itens->Next()) {
            const QString codProd = itens->FieldByName(QStringLiteral("CODPROD")).AsString();
            const double quantidade = itens->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            const QString descricao = lotes.DescricaoProduto(codProd);
            const int l = GridProd->rowCount();
            GridProd->setRowCount(l + 1);
            celulaImpOrc(GridProd, l, kProdCodigo, codProd);
            celulaImpOrc(GridProd, l, kProdDescricao, descricao);
            celulaImpOrc(GridProd, l, kProdQtde, quantidadeFormatada(quantidade), true);
            auto* produto = new lotesSelecionados::TProdColLotes;
            produto->SetCodProd(codProd);
            produtosLotes_->Adicionar(produto);
            quantidades_ << quantidade;
        }
    }
    // A blank row for show. It has no entry in produtosLotes_, so BtLotesClick ignores it and
    // BtOkClick has nothing to check.
    if (GridProd->rowCount() == 0)
        GridProd->setRowCount(1);
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Missing parameters count as zero here, so the lots are suggested in that case too.
    if (!parafat || parafat->GetConflotesaida() == 0)
        SugerirLotes();
    GridProd->setCurrentCell(0, 0);
    // Called directly as well, because setCurrentCell signals nothing when the cell was already
    // current.
    MostrarLotes(0);
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return nullptr;
    return std::move(produtosLotes_);
}

// Takes lots in the order Entradas returns them until the quantity is covered. With 10 needed and
// balances of 4, 0 and 8, it takes 4 from the first, skips the second, takes the remaining 6 from
// the third and stops. If the balances run out first, the item stays short and BtOkClick refuses
// it until the clerk completes it.
void TFInfLoteImpOrc::SugerirLotes()
{
    TLotesDocumentoBO lotes(nota_.Conexao());
    for (int p = 0; p < produtosLotes_->Count(); ++p) {
        lotesSelecionados::TProdColLotes& produto = *produtosLotes_->GetItem(p);
        auto entradas = lotes.Entradas(ValoresLogin().FilialLogada, produto.GetCodProd());
        const double necessario = duasCasasImpOrc(quantidades_.value(p));
        double tomado = 0;
        auto sugeridos = std::make_unique<lotesSelecionados::TColLotes>();
        // A null entradas skips the loop, and so does a needed quantity of zero, since tomado
        // already equals it.
        for (int i = 0; entradas && i < entradas->Count() && duasCasasImpOrc(tomado) != necessario; ++i) {
            const TLotes& entrada = *entradas->GetItem(i);
            const double restante = necessario - tomado;
            const double saldo = duasCasasImpOrc(entrada.GetQuantidade() - entrada.GetQtdebaixada());
            // Nothing is taken from a lot with nothing left (or with more
            // written off than it brought).
            if (!(saldo > 0))
                continue;
            auto* lote = new lotesSelecionados::TLotes;
            lote->SetCodLote(entrada.GetCodlote());
            lote->SetDt_fabricacao(entrada.GetDt_fabricacao());
            lote->SetDt_validade(entrada.GetDt_validade());
            lote->SetCodFornec(entrada.GetCodFornec());
            // Takes the smaller of the two, so neither the balance nor the quantity needed is
            // exceeded.
            lote->SetQuantidade(saldo >= restante ? restante : saldo);
            sugeridos->Adicionar(lote);
            if (saldo >= restante)
                break;
            // Reached just when the whole balance was used and more is needed; a lot that covers
            // the rest has already ended the loop.
            tomado += saldo;
        }
        // Replaces the list even when nothing was found, leaving the item with an empty list
        // rather than null.
        produto.SetLotes(std::move(sugeridos));
    }
}

void TFInfLoteImpOrc::MostrarLotes(int Linha)
{
    GridLotes->setRowCount(0);
    // A row outside the list and an item without lots both give null, which ends in a single blank
    // row below.
    const lotesSelecionados::TColLotes* lotes =
        Linha >= 0 && Linha < produtosLotes_->Count() ? produtosLotes_->GetItem(Linha)->GetLotes() : nullptr;
    for (int i = 0; lotes && i < lotes->Count(); ++i) {
        GridLotes->setRowCount(i + 1);
        celulaImpOrc(GridLotes, i, 0, lotes->GetItem(i)->GetCodLote());
        celulaImpOrc(GridLotes, i, 1, quantidadeFormatada(lotes->GetItem(i)->GetQuantidade()), true);
    }
    if (GridLotes->rowCount() == 0)
        GridLotes->setRowCount(1);
}

void TFInfLoteImpOrc::BtLotesClick()
{
    const int linha = GridProd->currentRow();
    if (linha < 0 || linha >= produtosLotes_->Count())
        return;
    // This is the table that listed the items in FInformaLotes, now prepared to receive lots. From
    // here on the items must be taken from the grid, produtosLotes_ and quantidades_, not from the
    // table.
    TClientDataSet* tabela = nota_.MvLotesTmp();
    CriarTabelaLotesNota(*tabela, false);
    {
        // The block destroys the lot dialog before the table is read.
        TFLancaLote lancaLote(nota_, this);
        const auto celula = [this, linha](int c) { return GridProd->item(linha, c)->text(); };
        lancaLote.lbProduto->setText(celula(kProdCodigo) + QStringLiteral(" - ") + celula(kProdDescricao));
        // The quantity goes as a plain number: a mask with thousands grouping
        // would give the lot dialog a text it cannot read.
        lancaLote.TotalLancar->setText(
            QString::number(quantidades_.value(linha), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
        lancaLote.QtdeDisponivel->setText(QStringLiteral("0"));
        lancaLote.FModo = QStringLiteral("I");
        dialogoModal::executar(lancaLote);
    }
    // The dialog's result is not looked at: the rows in the table decide. With no rows, the item
    // keeps the lots it had, suggested ones included.
    if (tabela->Active() && !tabela->IsEmpty()) {
        auto novos = std::make_unique<lotesSelecionados::TColLotes>();
        for (tabela->First(); !tabela->Eof(); tabela->Next()) {
            auto* lote = new lotesSelecionados::TLotes;
            lote->SetCodLote(tabela->FieldByName(QStringLiteral("CODLOTE")).AsString());
            lote->SetDt_fabricacao(tabela->FieldByName(QStringLiteral("DT_FABRICACAO")).Value().toDateTime());
            lote->SetDt_validade(tabela->FieldByName(QStringLiteral("DT_VALIDADE")).Value().toDateTime());
            lote->SetCodFornec(tabela->FieldByName(QStringLiteral("CODFORNEC")).AsString());
            lote->SetDoctoOrig(tabela->FieldByName(QStringLiteral("DOCTOORIG")).AsString());
            lote->SetQuantidade(tabela->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
            novos->Adicionar(lote);
        }
        // Replaces the item's lots, so entering them again does not add to the earlier ones.
        produtosLotes_->GetItem(linha)->SetLotes(std::move(novos));
    }
    MostrarLotes(linha);
}

// Checks the items in order and stops at the first whose lots do not add up, leaving the dialog
// open with that item selected. Lots of 3.333, 3.333 and 3.334 pass for a quantity of 10, as both
// sides are compared with two decimals.
void TFInfLoteImpOrc::BtOkClick()
{
    for (int p = 0; p < produtosLotes_->Count(); ++p) {
        // Brings up the lots of the item being checked, so they are on screen if the message below
        // appears.
        MostrarLotes(p);
        double soma = 0;
        const lotesSelecionados::TColLotes* lotes = produtosLotes_->GetItem(p)->GetLotes();
        for (int i = 0; lotes && i < lotes->Count(); ++i)
            soma += lotes->GetItem(i)->GetQuantidade();
        if (duasCasasImpOrc(soma) != duasCasasImpOrc(quantidades_.value(p))) {
            GridProd->setCurrentCell(p, 0);
            TMessageUtil::MostrarInformacao(QStringLiteral("A quantidade total do Lote do Produto ")
                                            + GridProd->item(p, kProdCodigo)->text() + QStringLiteral(" - ")
                                            + GridProd->item(p, kProdDescricao)->text() + QStringLiteral("\r")
                                            + QStringLiteral("não confere com a quantidade do Pedido."));
            return;
        }
    }
    accept();
}

void TFInfLoteImpOrc::BtCancelarClick()
{
    // Answering no keeps the dialog open with its lots; yes makes FInformaLotes return null.
    if (TMessageUtil::Confirmar(QStringLiteral("Se você Cancelar, os Lotes informados não serão Gravados e você terá "
                                               "que alterar a Nota Fiscal para que os mesmos sejam informados. "
                                               "Deseja cancelar?")))
        reject();
}
