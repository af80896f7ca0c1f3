/*
 * Shows a list of invoices and, on a second tab, the items of the one selected. carregaNotas keeps
 * the loaded invoices in notas_ in the same order as the grid rows, and notaAtual turns the
 * current row back into its record. The items, the annotations and the fiscal document actions all
 * start from that record. The context menu is adjusted to the current invoice just before it
 * opens, and the customer always comes from the page state shared with the rest of the history.
 */
#include "finance/history/screens/ficha_nf.h"

#include "core/db/sql_connection.h"
#include "core/screens/frm_basico.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/acoes_notas_historico.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/screens/pop_anotacoes.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QString mascaraNota(double Valor)
{
    return formatarMascara(u"####0.00"_s, Valor);
}

// The optional decimals keep up to ten places without padding, so discounts and tax totals are not
// rounded to two as with mascaraNota.
QString numeroNota(double Valor)
{
    return formatarMascara(u"0.##########"_s, Valor);
}

// The row must already exist, so callers set the row count first. The grid takes ownership of the
// items and deletes those they replace.
void preencheLinha(QTableWidget& Grade, int Linha, const QStringList& Celulas)
{
    for (int c = 0; c < Celulas.size(); ++c)
        Grade.setItem(Linha, c, new QTableWidgetItem(Celulas.at(c)));
}

}  // namespace

TFichaNf::TFichaNf(TEstadoHistorico& Estado, QWidget* Pai) : estado_(Estado), widget_(new QWidget(Pai))
{
    widget_->setObjectName(Nome());
    auto* v = new QVBoxLayout(widget_);
    PageNF = new QTabWidget(widget_);
    PageNF->setObjectName(u"PageNF"_s);
    TabNotas = new QWidget(PageNF);
    TabNotas->setObjectName(u"TabNotas"_s);
    TabItens = new QWidget(PageNF);
    TabItens->setObjectName(u"TabItens"_s);
    PageNF->addTab(TabNotas, u"Notas Fiscais"_s);
    PageNF->addTab(TabItens, u"Itens"_s);
    v->addWidget(PageNF, 1);

    auto* vn = new QVBoxLayout(TabNotas);
    CkNfCanc = new QCheckBox(u"Exibir Nf's Canceladas"_s, TabNotas);
    CkNfCanc->setObjectName(u"CkNfCanc"_s);
    vn->addWidget(CkNfCanc);
    GridCabec = gradeHistorico::criaGrade(TabNotas, u"GridCabec"_s,
                                          {u"Cod. Empresa"_s, u"Nº NF"_s, u"Série"_s, u"Data Emissão"_s,
                                           u"Descrição"_s, u"Desconto Perc."_s, u"Desconto Vlr."_s, u"Total ICM"_s,
                                           u"Total Nf"_s, u"Cancelado"_s});
    GridCabec->setRowCount(0);
    // Makes a right click emit customContextMenuRequested, the signal that opens PopAnotacoes
    // below.
    GridCabec->setContextMenuPolicy(Qt::CustomContextMenu);
    vn->addWidget(GridCabec, 1);
    vn->addWidget(gradeHistorico::rotulo(
        u"<O acionamento do botão direito sobre esta grade disponibiliza funções adicionais.>"_s, TabNotas,
        u"blue"_s));

    auto* vi = new QVBoxLayout(TabItens);
    GridItens = gradeHistorico::criaGrade(TabItens, u"GridItens"_s,
                                          {u"Cod. Empresa"_s, u"Nº NF"_s, u"Série"_s, u"Cod. Prod."_s,
                                           u"Descrição"_s, u"Cod. Grade"_s, u"Unid. Saida"_s, u"Quantidade"_s,
                                           u"Vlr. Unitário"_s, u"Desconto Vlr."_s, u"Base ICM"_s, u"Aliq. ICM"_s});
    GridItens->setRowCount(0);
    vi->addWidget(GridItens, 1);

    PopAnotacoes = new TPopAnotacoes(widget_);
    // The settlement acts on a receivable of the "Vencimentos" grid.
    PopAnotacoes->EfetuarLiquidacao1->setVisible(false);

    // The connections are made after the tabs are added: the first addTab changes the current page
    // and would otherwise run PageNFChange on a page still being built. clicked answers to the
    // user's action, not to a setChecked from code.
    conexoes_ << QObject::connect(CkNfCanc, &QCheckBox::clicked, widget_,
                                  [this] { gradeHistorico::protegido([this] { CkNfCancClick(); }); });
    conexoes_ << QObject::connect(PageNF, &QTabWidget::currentChanged, widget_,
                                  [this] { gradeHistorico::protegido([this] { PageNFChange(); }); });
    conexoes_ << QObject::connect(GridCabec, &QTableWidget::cellDoubleClicked, widget_,
                                  [this] { gradeHistorico::protegido([this] { GridCabecDblClick(); }); });
    conexoes_ << QObject::connect(GridCabec, &QWidget::customContextMenuRequested, widget_,
                                  [this](const QPoint& Ponto) {
                                      // The items are chosen before popup, so the menu opens with
                                      // the entries of the current invoice. The point is relative
                                      // to the grid's viewport, hence the conversion through it.
                                      gradeHistorico::protegido([this] { PopAnotacoesPopup(); });
                                      PopAnotacoes->popup(GridCabec->viewport()->mapToGlobal(Ponto));
                                  });
    // Ties a menu action to a method of this class. The inner lambda copies the method pointer,
    // because the parameter is gone by the time the action is triggered.
    const auto acao = [this](QAction* Item, void (TFichaNf::*Metodo)()) {
        conexoes_ << QObject::connect(Item, &QAction::triggered, widget_, [this, Metodo] {
            gradeHistorico::protegido([this, Metodo] { (this->*Metodo)(); });
        });
    };
    acao(PopAnotacoes->ExibirAnotacoes1, &TFichaNf::ExibirAnotacoes1Click);
    acao(PopAnotacoes->ReImprimirDanfe1, &TFichaNf::ReImprimirDanfe1Click);
    acao(PopAnotacoes->ReImprimirDanfeNFSe, &TFichaNf::ReImprimirDanfeNFSeClick);
    acao(PopAnotacoes->ReenviarEmail1, &TFichaNf::ReenviarEmail1Click);
}

QString TFichaNf::Nome() const
{
    return u"FichaNf"_s;
}

QString TFichaNf::Titulo() const
{
    return u"NF's"_s;
}

QWidget* TFichaNf::Widget()
{
    return widget_;
}

TSQLConnection* TFichaNf::conexao() const
{
    return TFrmBasico::ConexaoPrincipal();
}

void TFichaNf::PCarregaNotasFiscais()
{
    if (!estado_.ComCliente())
        return;
    // Reads just the visible tab; the items are otherwise fetched when their tab is opened.
    if (PageNF->currentWidget() == TabItens)
        carregaItens();
    else
        carregaNotas();
}

void TFichaNf::carregaNotas()
{
    // Row n of GridCabec must stay the record n of notas_, as notaAtual relies on it; sorting or
    // inserting rows in the grid alone would select the wrong invoice.
    notas_ = TConsultasHistoricoNotas(conexao()).NotasFiscais(estado_.CodCliente, filialFiltroHistorico(),
                                                              CkNfCanc->isChecked());
    GridCabec->clearContents();
    GridCabec->setRowCount(static_cast<int>(notas_.size()));
    int linha = 0;
    for (const TNotaFiscalHistorico& n : notas_)
        preencheLinha(*GridCabec, linha++,
                      {n.CodEmpresa, n.NumNF, n.Serie,
                       n.Dt_Emissao.isValid() ? n.Dt_Emissao.date().toString(u"dd/MM/yyyy"_s) : QString(),
                       n.Descricao, numeroNota(n.DescontoPerc), numeroNota(n.DescontoVlr), numeroNota(n.TotalICM),
                       mascaraNota(n.TotalNF), n.Cancelado});
    // Gives notaAtual an answer right after a load, so the items tab can be opened without first
    // clicking an invoice.
    if (!notas_.isEmpty())
        GridCabec->setCurrentCell(0, 0);
}

std::optional<TNotaFiscalHistorico> TFichaNf::notaAtual() const
{
    const int linha = GridCabec->currentRow();
    // The row is -1 with no current cell. With three invoices, rows 0 to 2 are accepted; an empty
    // list accepts none.
    if (linha < 0 || linha >= notas_.size())
        return std::nullopt;
    return notas_.at(linha);
}

void TFichaNf::carregaItens()
{
    // Emptied before the invoice is looked up, so having none selected leaves an empty grid rather
    // than another invoice's items.
    GridItens->clearContents();
    GridItens->setRowCount(0);
    const std::optional<TNotaFiscalHistorico> nota = notaAtual();
    if (!nota)
        return;
    // Company, number and series together identify the invoice.
    const QList<TItemNotaHistorico> itens =
        TConsultasHistoricoNotas(conexao()).ItensNota(nota->CodEmpresa, nota->NumNF, nota->Serie);
    GridItens->setRowCount(static_cast<int>(itens.size()));
    int linha = 0;
    for (const TItemNotaHistorico& i : itens)
        preencheLinha(*GridItens, linha++,
                      {i.CodEmpresa, i.NumNF, i.Serie, i.CodProd, i.Descricao, i.CodGrade, i.UnidadeSaida,
                       mascaraNota(i.Quantidade), mascaraNota(i.PrecoUnit), mascaraNota(i.DescontoVlr),
                       mascaraNota(i.BaseICM), mascaraNota(i.AliqICM)});
}

void TFichaNf::PageNFChange()
{
    // Going back to the invoices reloads nothing, so the list keeps its current row.
    if (PageNF->currentWidget() == TabItens && estado_.ComCliente())
        carregaItens();
}

void TFichaNf::CkNfCancClick()
{
    // The reload puts the selection back on the first invoice, because the rows change with the
    // option.
    if (estado_.ComCliente())
        carregaNotas();
}

void TFichaNf::GridCabecDblClick()
{
    // Without an invoice the tab does not change either.
    if (!notaAtual())
        return;
    carregaItens();
    // Switching the tab would emit currentChanged, and PageNFChange would query the items just
    // loaded a second time. The blocker lasts until the method ends.
    const QSignalBlocker bloqueio(PageNF);
    PageNF->setCurrentWidget(TabItens);
}

void TFichaNf::PopAnotacoesPopup()
{
    // Comes before the early return, so a click without a current invoice does not keep entries
    // enabled for an earlier one.
    PopAnotacoes->EscondeItensFiscais();
    TOrigemNotasHistorico origem;
    origem.NotaAtual = notaAtual();
    if (!origem.NotaAtual || !estado_.ComCliente())
        return;
    TItensFiscaisHistorico itens;
    gradeHistorico::comCursorEspera(
        [&] { itens = TAcoesNotasHistorico(conexao(), estado_.CodCliente).ItensMenu(origem); });
    // One answer drives both visibility and enabling, and the three answers are independent: an
    // invoice may offer the e-mail without either reprint.
    PopAnotacoes->ReImprimirDanfe1->setVisible(itens.DanfeNFe);
    PopAnotacoes->ReImprimirDanfe1->setEnabled(itens.DanfeNFe);
    PopAnotacoes->ReImprimirDanfeNFSe->setVisible(itens.DanfeNFSe);
    PopAnotacoes->ReImprimirDanfeNFSe->setEnabled(itens.DanfeNFSe);
    PopAnotacoes->ReenviarEmail1->setVisible(itens.Email);
    PopAnotacoes->ReenviarEmail1->setEnabled(itens.Email);
}

void TFichaNf::ExibirAnotacoes1Click()
{
    const std::optional<TNotaFiscalHistorico> nota = notaAtual();
    // The callback belongs to the shared state and may not be set, so it is tested before the
    // call.
    if (nota && estado_.MostraAnotacoes)
        estado_.MostraAnotacoes(nota->Anotacoes);
}

void TFichaNf::ReImprimirDanfe1Click()
{
    TOrigemNotasHistorico origem;
    // The invoice is taken at the click, not remembered from when the menu opened. With no current
    // row NotaAtual stays empty and is passed on that way; the same holds for the next two
    // actions.
    origem.NotaAtual = notaAtual();
    TAcoesNotasHistorico(conexao(), estado_.CodCliente).ReImprimirDanfe(origem);
}

void TFichaNf::ReImprimirDanfeNFSeClick()
{
    TOrigemNotasHistorico origem;
    origem.NotaAtual = notaAtual();
    TAcoesNotasHistorico(conexao(), estado_.CodCliente).ReImprimirDanfeNFSe(origem);
}

void TFichaNf::ReenviarEmail1Click()
{
    TOrigemNotasHistorico origem;
    origem.NotaAtual = notaAtual();
    TAcoesNotasHistorico(conexao(), estado_.CodCliente).ReenviarEmail(origem);
}
