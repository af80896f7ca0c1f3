/*
 * Builds the grid of a customer's receivables, with its totals, sort buttons and context menu, and
 * turns user actions into lookups for the current row. The constructor wires the signals; a load
 * reads the customer code from the shared state, asks TVencimentosHistorico for the list and fills
 * cells and totals. The row actions work the other way: they read the company, type, document and
 * issue date back from the cell texts, so the displayed text is also the key for the next query.
 * User actions run inside gradeHistorico::protegido, which shows a standard exception as an error
 * message.
 */
#include "finance/history/screens/ficha_vencimentos.h"

#include "core/db/sql_connection.h"
#include "core/screens/dlg_memo.h"
#include "core/screens/frm_basico.h"
#include "finance/history/acoes_notas_historico.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/liquidacao_historico.h"
#include "finance/history/screens/pop_anotacoes.h"
#include "finance/history/vencimentos_historico.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Column positions of the grid. The order has to match both the titles given to criaGrade and the
// cell list built in PCarregaVencimentos, because origemDaLinha and the row actions find their
// keys by these numbers.
enum ColunaVencimento { cvEmp, cvVencimento, cvTD, cvDocumento, cvValor, cvValorJuros, cvEmissao, cvBanco, cvCarteira };

// A right-aligned amount label that starts at 0.00, the same text Limpar puts back.
QLabel* totalVencimentos(const QString& Nome, QWidget* Pai, const QString& Cor = {})
{
    QLabel* l = gradeHistorico::rotulo(u"0.00"_s, Pai, Cor);
    l->setObjectName(Nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

// Overdue rows keep their red text when selected, on the button face
// instead of the highlight.
class TDelegadoVencidos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Changes only the option prepared for this one paint, not the grid's own palette. Unselected
    // rows and rows whose text is not red keep the normal look.
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override
    {
        // The base call fills in the state and the palette, so the test and the colour changes
        // below must come after it.
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        if (!(Opcao->state & QStyle::State_Selected))
            return;
        // The overdue mark is the red foreground set by PCarregaVencimentos; there is no separate
        // flag on the item. Using another shade there without changing this test would turn the
        // special selection off.
        if (Indice.data(Qt::ForegroundRole).value<QBrush>().color() != QColor(Qt::red))
            return;
        Opcao->palette.setColor(QPalette::Highlight, Opcao->palette.color(QPalette::Button));
        Opcao->palette.setColor(QPalette::HighlightedText, Qt::red);
    }
};

// Rebuilds the key of a receivable from the texts of its row. A negative row, as linhaSelecionada
// returns when nothing usable is current, gives an origin with only DeVencimentos set.
TOrigemNotasHistorico origemDaLinha(const QTableWidget& Grade, int Linha)
{
    TOrigemNotasHistorico origem;
    origem.DeVencimentos = true;
    if (Linha < 0)
        return origem;
    origem.Emp = gradeHistorico::celula(Grade, Linha, cvEmp);
    origem.TD = gradeHistorico::celula(Grade, Linha, cvTD);
    origem.Documento = gradeHistorico::celula(Grade, Linha, cvDocumento);
    // The pattern must match the text the load puts in the cell: "05/03/2024" becomes 5 March
    // 2024, while a text in another form, or an empty one, gives an invalid QDate.
    origem.Emissao = QDate::fromString(gradeHistorico::celula(Grade, Linha, cvEmissao), u"dd/MM/yyyy"_s);
    return origem;
}

}  // namespace

void PMostraObservacaoOriginal(TFDlgMemo*& Memo, QWidget* Pai, const QString& CodEmpresa, const QString& CodCliente,
                               const QString& TipoDocto, const QString& CodDocto)
{
    TConsultasHistoricoVencimentos consultas(TFrmBasico::ConexaoPrincipal());
    // The text is read before the dialog is touched, so a query that throws creates no dialog and
    // leaves an existing one as it was.
    const QString texto = FTextoObservacaoOriginal(consultas, CodEmpresa, CodCliente, TipoDocto, CodDocto);
    if (!Memo) {
        Memo = new TFDlgMemo(Pai);
        // The dialog receives the address of the caller's own pointer, not a copy of it. Whoever
        // owns that pointer must detach the dialog before the pointer goes away, as the destructor
        // of TFichaVencimentos does.
        Memo->Referencia = &Memo;
    }
    Memo->MostraTextoSomenteLeitura(u"Observação/Anotações Originais"_s, texto);
}

// Creates the widgets under widget_, which belongs to its Qt parent and not to this object. The
// page can therefore go before its widgets, which is why the signal connections are collected in
// conexoes_ and dropped with the page.
TFichaVencimentos::TFichaVencimentos(TEstadoHistorico& Estado, QWidget* Pai)
    : estado_(Estado), widget_(new QWidget(Pai))
{
    widget_->setObjectName(Nome());
    auto* v = new QVBoxLayout(widget_);
    GridVencCli = gradeHistorico::criaGrade(
        widget_, u"GridVencCli"_s,
        {u"Emp"_s, u"Vencimento"_s, u"TD."_s, u"Documento"_s, u"Valor"_s, u"Vlr C/Juros-Multa"_s, u"Emissão"_s,
         u"Banco"_s, u"Carteira"_s});
    GridVencCli->setContextMenuPolicy(Qt::CustomContextMenu);
    // A view does not take ownership of its delegate, so the grid is passed as parent to have it
    // deleted with the grid.
    GridVencCli->setItemDelegate(new TDelegadoVencidos(GridVencCli));
    // The grid stays hidden until PCarregaVencimentos has filled it; Limpar hides it again.
    GridVencCli->hide();
    v->addWidget(GridVencCli, 1);

    auto* totais = new QHBoxLayout;
    LabelTotalGeral = totalVencimentos(u"LabelTotalGeral"_s, widget_);
    TotalGeralJuros = totalVencimentos(u"TotalGeralJuros"_s, widget_);
    lblTotalVencidos = totalVencimentos(u"lblTotalVencidos"_s, widget_, u"red"_s);
    lblTotalVencidosJuros = totalVencimentos(u"lblTotalVencidosJuros"_s, widget_, u"red"_s);
    totais->addWidget(gradeHistorico::rotulo(u"Total -->"_s, widget_));
    totais->addWidget(LabelTotalGeral);
    totais->addWidget(gradeHistorico::rotulo(u"Total C/Juros-Multa -->"_s, widget_));
    totais->addWidget(TotalGeralJuros);
    totais->addWidget(gradeHistorico::rotulo(u"Vencidos -->"_s, widget_, u"red"_s));
    totais->addWidget(lblTotalVencidos);
    totais->addWidget(gradeHistorico::rotulo(u"Vencidos C/Juros-Multa -->"_s, widget_, u"red"_s));
    totais->addWidget(lblTotalVencidosJuros);
    totais->addStretch();
    v->addLayout(totais);

    auto* ordem = new QGroupBox(u"Ordenar por "_s, widget_);
    ordem->setObjectName(u"GrupoOrdem"_s);
    auto* h = new QHBoxLayout(ordem);
    // The buttons share the group box as parent, which makes Qt keep them mutually exclusive. That
    // is what ordem() relies on when it tests them one after another.
    const auto radio = [&](const QString& Nome, const QString& Texto) {
        auto* r = new QRadioButton(Texto, ordem);
        r->setObjectName(Nome);
        h->addWidget(r);
        return r;
    };
    rbDocumento = radio(u"rbDocumento"_s, u"Documento"_s);
    rbTipoDocumento = radio(u"rbTipoDocumento"_s, u"Tipo Documento"_s);
    rbEmissao = radio(u"rbEmissao"_s, u"Emissão"_s);
    rbVencimento = radio(u"rbVencimento"_s, u"Vencimento"_s);
    rbEmissao->setChecked(true);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(ordem);
    baixo->addWidget(gradeHistorico::rotulo(u"<O acionamento do botão direito sobre esta grade disponibiliza funções adicionais.>"_s,
                            widget_, u"blue"_s));
    baixo->addStretch();
    v->addLayout(baixo);

    PopAnotacoes = new TPopAnotacoes(widget_);

    // The clicked signal comes once per user click and not from setChecked. With toggled, one
    // change of order would load twice, for the button going off and for the one going on.
    for (QRadioButton* r : {rbDocumento, rbTipoDocumento, rbEmissao, rbVencimento})
        conexoes_ << QObject::connect(r, &QRadioButton::clicked, widget_,
                                      [this] { gradeHistorico::protegido([this] { PCarregaVencimentos(); }); });
    conexoes_ << QObject::connect(GridVencCli, &QTableWidget::cellDoubleClicked, widget_,
                                  [this] { gradeHistorico::protegido([this] { GridVencCliDblClick(); }); });
    gradeHistorico::instalaEnter(GridVencCli, [this] { gradeHistorico::protegido([this] { GridVencCliDblClick(); }); });
    conexoes_ << QObject::connect(GridVencCli, &QWidget::customContextMenuRequested, widget_,
                                  [this](const QPoint& Ponto) {
                                      // The menu is prepared before it opens. The guard covers
                                      // only the preparation, so if the lookup fails the error is
                                      // shown and the menu still opens.
                                      gradeHistorico::protegido([this] { PopAnotacoesPopup(); });
                                      // For a scroll area such as this grid the point is given in
                                      // viewport coordinates, so it must be mapped from the
                                      // viewport; mapping from the grid would shift the menu by
                                      // the header's height.
                                      PopAnotacoes->popup(GridVencCli->viewport()->mapToGlobal(Ponto));
                                  });
    // Ties a menu item to a method of this page through a member pointer, so each action gets the
    // same error guard and is recorded in conexoes_.
    const auto acao = [this](QAction* Item, void (TFichaVencimentos::*Metodo)()) {
        conexoes_ << QObject::connect(Item, &QAction::triggered, widget_,
                                      [this, Metodo] { gradeHistorico::protegido([this, Metodo] { (this->*Metodo)(); }); });
    };
    acao(PopAnotacoes->ExibirAnotacoes1, &TFichaVencimentos::ExibirAnotacoes1Click);
    acao(PopAnotacoes->ReImprimirDanfe1, &TFichaVencimentos::ReImprimirDanfe1Click);
    acao(PopAnotacoes->ReImprimirDanfeNFSe, &TFichaVencimentos::ReImprimirDanfeNFSeClick);
    acao(PopAnotacoes->ReenviarEmail1, &TFichaVencimentos::ReenviarEmail1Click);
    acao(PopAnotacoes->EfetuarLiquidacao1, &TFichaVencimentos::PEfetuaLiquidacao);
    PopAnotacoes->EfetuarLiquidacao1->setVisible(TLiquidacaoHistorico::ItemVisivel());
}

// The memo keeps the address of memo_, which is about to disappear. Clearing Referencia cuts that
// link while the dialog itself is left alone.
TFichaVencimentos::~TFichaVencimentos()
{
    if (memo_)
        memo_->Referencia = nullptr;
}

QString TFichaVencimentos::Nome() const
{
    return u"FichaVencimentos"_s;
}

QString TFichaVencimentos::Titulo() const
{
    return u"Vencimentos"_s;
}

QWidget* TFichaVencimentos::Widget()
{
    return widget_;
}

// Asks again for the visibility already set in the constructor, so the item follows the answer
// current when the page is initialised.
void TFichaVencimentos::Inicializa()
{
    PopAnotacoes->EfetuarLiquidacao1->setVisible(TLiquidacaoHistorico::ItemVisivel());
}

TSQLConnection* TFichaVencimentos::conexao() const
{
    return TFrmBasico::ConexaoPrincipal();
}

TOrdemVencimentos TFichaVencimentos::ordem() const
{
    if (rbVencimento->isChecked())
        return TOrdemVencimentos::Vencimento;
    if (rbDocumento->isChecked())
        return TOrdemVencimentos::Documento;
    if (rbTipoDocumento->isChecked())
        return TOrdemVencimentos::TipoDocumento;
    // Issue date is the fallback as well as the button checked at construction, so no test for
    // rbEmissao is needed.
    return TOrdemVencimentos::Emissao;
}

// Only hides the grid: its rows remain until the next load clears them.
void TFichaVencimentos::Limpar()
{
    GridVencCli->hide();
    for (QLabel* l : {LabelTotalGeral, TotalGeralJuros, lblTotalVencidos, lblTotalVencidosJuros})
        l->setText(u"0.00"_s);
}

// Reloads the list from the database for the current customer, branch filter and order. It serves
// page entry, the sort buttons and the reload after a settlement. Without a customer it returns at
// once and leaves the display as it is.
void TFichaVencimentos::PCarregaVencimentos()
{
    if (!estado_.ComCliente())
        return;
    gradeHistorico::limpaGrade(*GridVencCli);
    TVencimentosHistorico vencimentos(conexao());
    const TVencimentosCliente lista = vencimentos.Carregar(filialFiltroHistorico(), estado_.CodCliente, ordem());
    // An empty list keeps the single blank row left by limpaGrade, and linhaSelecionada recognises
    // that row by its empty document. Three receivables set the count to 3, filling rows 0 to 2.
    if (!lista.Linhas.isEmpty())
        GridVencCli->setRowCount(static_cast<int>(lista.Linhas.size()));
    int linha = 0;
    for (const TLinhaVencimento& l : lista.Linhas) {
        // Same order as ColunaVencimento; the loop index below is used directly as the column
        // number.
        const QStringList celulas{l.Emp,         l.Vencimento, l.TD,    l.Documento, l.Valor,
                                  l.ValorJuros,  l.Emissao,    l.Banco, l.Carteira};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas.at(c));
            if (c == cvValor || c == cvValorJuros)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // This exact red is also what TDelegadoVencidos looks for when the row is selected.
            item->setForeground(l.Vencido ? QColor(Qt::red) : QColor(Qt::black));
            item->setBackground(QColor(Qt::white));
            // The table takes ownership of the item here, so nothing else deletes it.
            GridVencCli->setItem(linha, c, item);
        }
        ++linha;
    }
    // The totals come ready from the loaded list and are not summed from the cells, whose values
    // are already text.
    LabelTotalGeral->setText(TVencimentosHistorico::FormataValor(lista.Total));
    TotalGeralJuros->setText(TVencimentosHistorico::FormataValor(lista.TotalJuros));
    lblTotalVencidos->setText(TVencimentosHistorico::FormataValor(lista.TotalVencidos));
    lblTotalVencidosJuros->setText(TVencimentosHistorico::FormataValor(lista.TotalVencidosJuros));
    GridVencCli->show();
}

// Tests the document cell as well as the row number, since the blank row of an empty grid can be
// current too: its cells have no items and read as empty text.
int TFichaVencimentos::linhaSelecionada() const
{
    const int linha = GridVencCli->currentRow();
    if (linha < 0 || gradeHistorico::celula(*GridVencCli, linha, cvDocumento).isEmpty())
        return -1;
    return linha;
}

void TFichaVencimentos::GridVencCliDblClick()
{
    const int linha = linhaSelecionada();
    if (linha < 0)
        return;
    PMostraObservacaoOriginal(memo_, widget_, gradeHistorico::celula(*GridVencCli, linha, cvEmp),
                              estado_.CodCliente, gradeHistorico::celula(*GridVencCli, linha, cvTD),
                              gradeHistorico::celula(*GridVencCli, linha, cvDocumento));
}

// Decides what the menu offers for the current row. It has to run before each opening, as the
// answer depends on the row, the customer and the register mode.
void TFichaVencimentos::PopAnotacoesPopup()
{
    // Comes first so that the early return below, or a lookup that throws, does not leave items
    // showing from the previous row.
    PopAnotacoes->EscondeItensFiscais();
    PopAnotacoes->EfetuarLiquidacao1->setEnabled(
        TLiquidacaoHistorico::ItemHabilitado(estado_.ModoCadastro, GridVencCli->rowCount() + 1));
    const int linha = linhaSelecionada();
    if (linha < 0 || !estado_.ComCliente())
        return;
    const TOrigemNotasHistorico origem = origemDaLinha(*GridVencCli, linha);
    // Declared outside the lambda because comCursorEspera returns nothing; the result is carried
    // out by reference.
    TItensFiscaisHistorico itens;
    gradeHistorico::comCursorEspera(
        [&] { itens = TAcoesNotasHistorico(conexao(), estado_.CodCliente).ItensMenu(origem); });
    PopAnotacoes->ReImprimirDanfe1->setVisible(itens.DanfeNFe);
    PopAnotacoes->ReImprimirDanfe1->setEnabled(itens.DanfeNFe);
    PopAnotacoes->ReImprimirDanfeNFSe->setVisible(itens.DanfeNFSe);
    PopAnotacoes->ReImprimirDanfeNFSe->setEnabled(itens.DanfeNFSe);
    PopAnotacoes->ReenviarEmail1->setVisible(itens.Email);
    PopAnotacoes->ReenviarEmail1->setEnabled(itens.Email);
}

void TFichaVencimentos::ExibirAnotacoes1Click()
{
    const int linha = linhaSelecionada();
    // MostraAnotacoes is filled in by the frame that hosts the page. It is tested because calling
    // an empty function object would throw.
    if (linha < 0 || !estado_.MostraAnotacoes)
        return;
    TConsultasHistoricoVencimentos consultas(conexao());
    estado_.MostraAnotacoes(consultas
                                .QAnotacoes(gradeHistorico::celula(*GridVencCli, linha, cvEmp), estado_.CodCliente,
                                            gradeHistorico::celula(*GridVencCli, linha, cvTD),
                                            gradeHistorico::celula(*GridVencCli, linha, cvDocumento))
                                .Anotacoes);
}

// Does not test the row itself: without a receivable selected, origemDaLinha gets -1 and passes on
// an origin with no document. The other two invoice actions work the same way.
void TFichaVencimentos::ReImprimirDanfe1Click()
{
    TAcoesNotasHistorico(conexao(), estado_.CodCliente).ReImprimirDanfe(origemDaLinha(*GridVencCli, linhaSelecionada()));
}

void TFichaVencimentos::ReImprimirDanfeNFSeClick()
{
    TAcoesNotasHistorico(conexao(), estado_.CodCliente)
        .ReImprimirDanfeNFSe(origemDaLinha(*GridVencCli, linhaSelecionada()));
}

void TFichaVencimentos::ReenviarEmail1Click()
{
    TAcoesNotasHistorico(conexao(), estado_.CodCliente).ReenviarEmail(origemDaLinha(*GridVencCli, linhaSelecionada()));
}

void TFichaVencimentos::PEfetuaLiquidacao()
{
    // Takes the current row directly, without the document test of linhaSelecionada; a missing row
    // or the blank one gives empty texts for the three keys.
    const int linha = GridVencCli->currentRow();
    TLiquidacaoHistorico::PEfetuaLiquidacao(estado_.CodCliente, estado_.PermiteLiquidar,
                                            gradeHistorico::celula(*GridVencCli, linha, cvEmp),
                                            gradeHistorico::celula(*GridVencCli, linha, cvTD),
                                            gradeHistorico::celula(*GridVencCli, linha, cvDocumento),
                                            [this] { PCarregaVencimentos(); });
}
