/*
 * Edits the export rows of an order's invoice through two grids, with the rules object bo_ holding
 * the working rows. Selecting an item above filters its rows into the lower grid, and visiveis_
 * ties each grid row to its index in bo_. An edited cell goes straight to bo_, while the caller's
 * Info is handed over for saving only by Executar, after the dialog is accepted. PCarregaDados has
 * to run before the dialog is shown, since the rows and the selection come from it. alterado_
 * records edits so that leaving without saving asks first.
 */
#include "invoicing/entrydialogs/invoicedata/screens/f_info_exportacao_nfe.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using TColuna = TInfoExportacaoNFeBO::TColuna;

namespace exportacaoTelaDetalhe {

// The position here is the grid's column number, and kTamanhos, the headers, textos in
// mostraLinhas and campos in guardaCelula follow the same order. A column moved in one of them
// must move in all: column 3, for example, is ChaveNfeOrigem with 44 characters.
const TColuna kColunas[4] = {TColuna::Drawback, TColuna::RegExport, TColuna::QuantExport, TColuna::ChaveNfeOrigem};
const int kTamanhos[4] = {11, 12, 15, 44};

// The editors of the export grid: their length, and each typed key asked
// of the rules first.
class TDelegadoExportacao : public QStyledItemDelegate {
public:
    // Only a reference to the rules is kept, so they must still exist whenever an editor handles a
    // key.
    TDelegadoExportacao(const TInfoExportacaoNFeBO& Regras, QObject* Dono) : QStyledItemDelegate(Dono), regras_(Regras) {}

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // The default editor of a text cell is a line edit. Were it another widget, the cast would
        // give null and no editor would open.
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(Pai, Opcao, Indice));
        if (editor) {
            editor->setMaxLength(kTamanhos[Indice.column()]);
            // The event filter receives only the editor, not the cell, so the column travels with
            // it as a property.
            editor->setProperty("colunaExportacao", Indice.column());
            // createEditor is const but installEventFilter wants a non-const object, hence the
            // cast.
            editor->installEventFilter(const_cast<TDelegadoExportacao*>(this));
        }
        return editor;
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(Evento);
            // Backspace, arrows and the like carry no printable text and skip the rules. Answering
            // true swallows a refused character before the editor sees it.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()
                && !regras_.FTeclaPermitida(kColunas[Objeto->property("colunaExportacao").toInt()], k->text().at(0)))
                return true;
        }
        // The base filter gives Tab, Enter and Esc their meaning of committing or closing the
        // editor, so the other events must reach it.
        return QStyledItemDelegate::eventFilter(Objeto, Evento);
    }

private:
    const TInfoExportacaoNFeBO& regras_;
};

// Clears only the editable flag; the cell can still be selected, which the upper grid needs to
// choose the item.
QTableWidgetItem* celulaFixa(const QString& Texto)
{
    auto* c = new QTableWidgetItem(Texto);
    c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

}  // namespace exportacaoTelaDetalhe

using namespace exportacaoTelaDetalhe;

TFInfoExportacaoNFe::TFInfoExportacaoNFe(TSQLConnection* Conexao, const QString& CodOper, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Esc, Dono), bo_(Conexao, CodOper)
{
    setObjectName(u"FInfoExportacaoNFe"_s);
    setWindowTitle(u"Dados de Exportação"_s);
    resize(760, 480);
    auto* layout = new QVBoxLayout(this);

    auto* grupoItens = new QGroupBox(u"Itens da NF de Exportação"_s, this);
    auto* li = new QVBoxLayout(grupoItens);
    gridItensNota = new QTableWidget(0, 3, grupoItens);
    gridItensNota->setObjectName(u"gridItensNota"_s);
    gridItensNota->setHorizontalHeaderLabels({u"Cód. Prod."_s, u"Produto"_s, u"Quantidade"_s});
    gridItensNota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridItensNota->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridItensNota->horizontalHeader()->setStretchLastSection(true);
    gridItensNota->installEventFilter(this);
    li->addWidget(gridItensNota);
    layout->addWidget(grupoItens);

    auto* grupoDados = new QGroupBox(u"Dados de Exportação por Item"_s, this);
    auto* ld = new QVBoxLayout(grupoDados);
    gridDadosItem = new QTableWidget(0, 4, grupoDados);
    gridDadosItem->setObjectName(u"gridDadosItem"_s);
    gridDadosItem->setHorizontalHeaderLabels(
        {u"Drawback"_s, u"Nr. Reg. Exportação"_s, u"Quant. Exportada"_s, u"Chave Acesso NF-e Origem"_s});
    for (int c : {2, 3})
        gridDadosItem->horizontalHeaderItem(c)->setForeground(Qt::red);
    gridDadosItem->horizontalHeader()->setStretchLastSection(true);
    // The grid does not take ownership of a delegate, so the grid is passed as its parent to have
    // it deleted.
    gridDadosItem->setItemDelegate(new TDelegadoExportacao(bo_, gridDadosItem));
    gridDadosItem->installEventFilter(this);
    ld->addWidget(gridDadosItem);
    ld->addWidget(new QLabel(u"Coluna Drawback: Preenchimento obrigatório para operações com Drawback."_s, grupoDados));
    ld->addWidget(new QLabel(u"Colunas em vermelho: Preenchimento obrigatório para Exportação Indireta."_s, grupoDados));
    layout->addWidget(grupoDados, 1);

    lblStatus = new QLabel(u" Para incluir nova linha, tecle <Insert>. Para remover um linha pressione <Ctrl +  "
                           "Delete>."_s,
                           this);
    lblStatus->setObjectName(u"StatusBar1"_s);
    lblStatus->setStyleSheet(u"color: red"_s);
    layout->addWidget(lblStatus);

    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&OK"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setToolTip(u"Confirma a alteração nos dados de exportação da NF-e."_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    BtCancelar->setToolTip(u"Cancela a alteração nos dados de exportação da NF-e."_s);
    // Buttons in a dialog are auto-default, and Enter would press one of them. Here Enter walks
    // through the cells of the lower grid.
    for (QPushButton* b : {BtOk, BtCancelar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    layout->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
    // The row is -1 when the grid loses its current cell, so the range is checked before the item
    // is read.
    connect(gridItensNota, &QTableWidget::currentCellChanged, this, [this](int Linha) {
        if (Linha >= 0 && Linha < bo_.Itens().size())
            PFiltraItem(bo_.Itens().at(Linha).CodProd);
    });
    // This signal also fires when mostraLinhas fills the grid; guardaCelula tells the two apart by
    // mostrando_.
    connect(gridDadosItem, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) { guardaCelula(Linha, Coluna); });
}

std::shared_ptr<TInfoExportacaoNFE> TFInfoExportacaoNFe::Executar(TSQLConnection* Conexao, const QString& CodOper,
                                                                 std::shared_ptr<TInfoExportacaoNFE> Info)
{
    // A null Info is replaced by an empty one, so the answer is never null, even after a cancel.
    if (!Info)
        Info = std::make_shared<TInfoExportacaoNFE>();
    TFInfoExportacaoNFe dialogo(Conexao, CodOper);
    dialogo.PCarregaDados(*Info);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return Info;
    // accept() only closes the dialog; the rows are saved here, and the message appears only when
    // the save answers true.
    if (dialogo.Regras().FGravaDados(*Info))
        TMessageUtil::MostrarInformacao(u"Dados gravados com sucesso!"_s);
    return Info;
}

void TFInfoExportacaoNFe::PCarregaDados(const TInfoExportacaoNFE& Info)
{
    bo_.PCarregaDados(Info);
    gridItensNota->setRowCount(static_cast<int>(bo_.Itens().size()));
    for (int i = 0; i < bo_.Itens().size(); ++i) {
        const auto& item = bo_.Itens().at(i);
        gridItensNota->setItem(i, 0, celulaFixa(item.CodProd));
        gridItensNota->setItem(i, 1, celulaFixa(item.DescProd));
        gridItensNota->setItem(i, 2, celulaFixa(formatoBR::locale().toString(item.QuantNota)));
    }
    // On a fresh grid this changes the current cell, and the signal then filters the lower grid by
    // the first item.
    if (!bo_.Itens().isEmpty())
        gridItensNota->setCurrentCell(0, 0);
}

// An empty code is ignored and the rows of the previous product stay on screen.
void TFInfoExportacaoNFe::PFiltraItem(const QString& CodProd)
{
    if (CodProd.isEmpty())
        return;
    produtoAtual_ = CodProd;
    mostraLinhas();
}

// Rebuilds the lower grid from bo_. It must run after rows are added or removed there, because the
// indices in visiveis_ shift: with {1, 4}, removing row 1 of bo_ turns the remaining index into 3.
void TFInfoExportacaoNFe::mostraLinhas()
{
    // setItem emits cellChanged; without this flag each filled cell would be written back and
    // would mark the data as altered.
    mostrando_ = true;
    visiveis_ = bo_.LinhasDoProduto(produtoAtual_);
    gridDadosItem->setRowCount(static_cast<int>(visiveis_.size()));
    for (int r = 0; r < visiveis_.size(); ++r) {
        const auto& d = bo_.Linhas().at(visiveis_.at(r));
        const QString textos[4] = {d.NrDrawback, d.NrRegExport, d.QuantExport, d.ChaveNfeOrigem};
        for (int c = 0; c < 4; ++c)
            gridDadosItem->setItem(r, c, new QTableWidgetItem(textos[c]));
    }
    mostrando_ = false;
}

// Copies one edited cell to its row in bo_. With visiveis_ = {1, 4}, an edit in grid row 1 lands
// in row 4 of the rules.
void TFInfoExportacaoNFe::guardaCelula(int Linha, int Coluna)
{
    if (mostrando_ || Linha < 0 || Linha >= visiveis_.size())
        return;
    auto& d = bo_.Linhas()[visiveis_.at(Linha)];
    const QString texto = gridDadosItem->item(Linha, Coluna)->text();
    // Pointers to the fields in column order let the column number choose the target.
    QString* campos[4] = {&d.NrDrawback, &d.NrRegExport, &d.QuantExport, &d.ChaveNfeOrigem};
    *campos[Coluna] = texto;
    alterado_ = true;
    // When the repeated-key check answers true, the grid is drawn again from the rules' rows so
    // that both show the same text.
    if (bo_.FVerificaChaveRepetida(visiveis_.at(Linha)))
        mostraLinhas();
}

// Adds a row for the item selected above and does nothing when none is selected. The cursor goes
// to the last grid row, which relies on the rules listing the new row last.
void TFInfoExportacaoNFe::novaLinha()
{
    const int item = gridItensNota->currentRow();
    if (item < 0 || item >= bo_.Itens().size())
        return;
    bo_.NovaLinha(bo_.Itens().at(item));
    alterado_ = true;
    mostraLinhas();
    gridDadosItem->setCurrentCell(gridDadosItem->rowCount() - 1, 0);
}

// Answers true when the key is used up and must not reach the grid.
bool TFInfoExportacaoNFe::teclaNaGrade(QKeyEvent* Evento)
{
    const int linha = gridDadosItem->currentRow();
    const int coluna = gridDadosItem->currentColumn();
    switch (Evento->key()) {
    case Qt::Key_Insert:
        novaLinha();
        return true;
    case Qt::Key_Delete:
        // Delete without Ctrl, or with no current row, is left to the grid.
        if (!(Evento->modifiers() & Qt::ControlModifier) || linha < 0)
            return false;
        if (TMessageUtil::Perguntar(u"Deseja excluir o registro?"_s)) {
            bo_.RemoveLinha(visiveis_.at(linha));
            alterado_ = true;
            mostraLinhas();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (linha < 0)
            return true;
        // Enter goes right, then down. From row 0, column 3 of two rows it goes to row 1, column
        // 0; at the end of the last row it adds a row only if that one has data, otherwise it
        // returns to column 0, so blank rows do not pile up.
        if (coluna < 3) {
            gridDadosItem->setCurrentCell(linha, coluna + 1);
        } else if (linha + 1 < gridDadosItem->rowCount()) {
            gridDadosItem->setCurrentCell(linha + 1, 0);
        } else if (!bo_.Linhas().at(visiveis_.at(linha)).Vazia()) {
            novaLinha();
        } else {
            gridDadosItem->setCurrentCell(linha, 0);
        }
        return true;
    default:
        break;
    }
    // Typing over a cell starts its editor with that key: the rules see it
    // first.
    if (!Evento->text().isEmpty() && Evento->text().at(0).isPrint() && coluna >= 0
        && !bo_.FTeclaPermitida(kColunas[coluna], Evento->text().at(0)))
        return true;
    return false;
}

bool TFInfoExportacaoNFe::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == gridDadosItem && Evento->type() == QEvent::KeyPress)
        return teclaNaGrade(static_cast<QKeyEvent*>(Evento));
    if (Objeto == gridDadosItem && Evento->type() == QEvent::FocusOut && !gridDadosItem->isPersistentEditorOpen(gridDadosItem->currentIndex())) {
        // Opening a cell's editor also takes the focus from the grid. The editor is a descendant
        // of the grid, and a cleanup now would remove the new, still empty row being typed in.
        if (QApplication::focusWidget() && gridDadosItem->isAncestorOf(QApplication::focusWidget()))
            return false;
        // Rows left blank are dropped once the focus really leaves the grid.
        bo_.RemoveLinhasVazias();
        mostraLinhas();
    }
    // Insert and Ctrl+Delete belong to the lower grid, so they are swallowed here.
    if (Objeto == gridItensNota && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)))
            return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Cancel comes through here; a refused question leaves the dialog open with its data and alterado_
// unchanged.
void TFInfoExportacaoNFe::reject()
{
    if (alterado_
        && !TMessageUtil::Perguntar(u"Os dados informados ainda não foram salvos. Deseja sair sem salvar?"_s))
        return;
    alterado_ = false;
    QDialog::reject();
}

// Validates, then asks whether to save. A rule that throws has its text shown as an alert and
// counts as invalid, so the dialog stays open.
void TFInfoExportacaoNFe::BtOkClick()
{
    bool valido = false;
    try {
        valido = bo_.FValidaDados();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QString::fromUtf8(e.what()));
    }
    if (!valido) {
        if (!bo_.Itens().isEmpty()) {
            gridItensNota->setCurrentCell(0, 0);
            // Called directly because setCurrentCell emits nothing when cell (0, 0) is already the
            // current one.
            PFiltraItem(bo_.Itens().first().CodProd);
        }
        return;
    }
    if (TMessageUtil::Perguntar(u"Deseja salvar os dados informados?"_s)) {
        accept();
    } else {
        // Answering no closes the dialog without saving. The base reject is called so that the
        // question of this class's own reject is not asked on top.
        alterado_ = false;
        QDialog::reject();
    }
}

void TFInfoExportacaoNFe::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Fills the lower grid with the first item's rows without depending on a selection change.
    if (!bo_.Itens().isEmpty())
        PFiltraItem(bo_.Itens().first().CodProd);
}
