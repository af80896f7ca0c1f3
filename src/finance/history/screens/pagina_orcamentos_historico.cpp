/*
 * Shows a customer's quotes on one sub-tab and the items of a quote on the other. Carregar reads
 * the branch's pre-sale setting into preVenda_, returns to the quotes and calls
 * PCarregaOrcamentos, which queries whichever sub-tab is current. Items arrive by two routes: the
 * user changing tab, which runs that same method, or a double click on a quote, which runs its own
 * query and then switches tab with signals blocked. Both routes end in mostrarItens for totals and
 * number formats. The cursor of OrcCabe says which quote is meant.
 */
#include "finance/history/screens/pagina_orcamentos_historico.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/screens/cor_vcl.h"
#include "finance/history/consultas_historico_orcamentos.h"
#include "finance/history/cores_historico.h"
#include "finance/history/filtro_filial_historico.h"
#include "finance/history/vendas_historico.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const Qt::Alignment kDireitaOrcamentos = Qt::AlignRight | Qt::AlignVCenter;

// Positions matter: PCarregaOrcamentos reaches the date column as index 2, so inserting a column
// before DATAORCAMENTO means changing that index too.
QList<TColunaGrade> colunasOrcamento()
{
    QList<TColunaGrade> c = {
        {u"CODEMPRESA"_s, u"EMP"_s, true, 34},
        {u"CODORC"_s, u"Orçamento"_s, true, 64},
        {u"DATAORCAMENTO"_s, u"Data Orc."_s, true, 64},
        {u"DESCRICAO"_s, u"Prazo 1"_s, true, 120},
        {u"NUMPARC"_s, u"Nº de Parcelas do Financ."_s, true, 60, kDireitaOrcamentos},
        {u"VENC1PARC"_s, u"Venc. 1ª Parc do Financiamento"_s, true, 76},
        {u"VLRPARC"_s, u"Vlr da 1ª parc do Financiamento"_s, true, 76, kDireitaOrcamentos},
        {u"VENCPARC01"_s, u"Venc 1ª parcela"_s, true, 76},
        {u"VLRPARC01"_s, u"Vlr da 1ª parcela"_s, true, 76, kDireitaOrcamentos},
        {u"VENCPARC02"_s, u"Venc 2ª parcela"_s, true, 76},
        {u"VLRPARC02"_s, u"Vlr da 2ª parcela"_s, true, 76, kDireitaOrcamentos},
    };
    // Instalments 3 to 6 share one pattern: n = 3 gives the fields VENCPARC03 and VLRPARC03. The
    // fixed zero suits one-digit numbers.
    for (int n = 3; n <= 6; ++n) {
        c.append({u"VENCPARC0%1"_s.arg(n), u"Venc da %1ª parcela"_s.arg(n), true, 76});
        c.append({u"VLRPARC0%1"_s.arg(n), u"Vlr da %1ª parcela"_s.arg(n), true, 76, kDireitaOrcamentos});
    }
    c.append({
        {u"DESCRICAO2"_s, u"Prazo 2"_s, true, 120},
        {u"VLRPARC01_2"_s, u"Valor 2º Prazo"_s, true, 76, kDireitaOrcamentos},
        {u"VENCPARC01_2"_s, u"Venc. 2º Prazo"_s, true, 76},
        {u"TIPOPEDIDOEXP"_s, u"Tipo Docto."_s, true, 50},
        {u"CODPEDIDOEXP"_s, u"Documento"_s, true, 64},
        {u"TOTALORCAMENTO"_s, u"Total Orc."_s, true, 80, kDireitaOrcamentos},
        {u"CODVEND"_s, u"Cod. Vend."_s, true, 50},
        {u"NOMEVEND"_s, u"Nome Vendedor"_s, true, 160},
    });
    return c;
}

QList<TColunaGrade> colunasItens()
{
    return {
        {u"CODPROD"_s, u"Código"_s, true, 56},
        {u"DESCRICAO"_s, u"Descrição"_s, true, 260},
        {u"QUANTIDADE"_s, u"Quantidade"_s, true, 76, kDireitaOrcamentos},
        {u"PRECOUNIT"_s, u"Preço Unit."_s, true, 76, kDireitaOrcamentos},
        {u"VALOR"_s, u"Valor"_s, true, 80, kDireitaOrcamentos},
    };
}

QLineEdit* caixaTotal(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setEnabled(false);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString texto(TClientDataSet& DataSet, int Linha, const QString& Campo)
{
    TCampoMemoria* campo = DataSet.FindField(Campo);
    return campo ? DataSet.ValorNaLinha(Linha, campo->Index()).toString() : QString();
}

}  // namespace

TPaginaOrcamentosHistorico::TPaginaOrcamentosHistorico(TEstadoHistorico& Estado, QWidget* Pai)
    : QWidget(Pai), estado_(Estado)
{
    setObjectName(Nome());
    OrcCabe = new TClientDataSet(this);
    OrcCabe->setObjectName(u"OrcCabe"_s);
    OrcItem = new TClientDataSet(this);
    OrcItem->setObjectName(u"OrcItem"_s);

    PageOrcamento = new QTabWidget(this);
    PageOrcamento->setObjectName(u"PageOrcamento"_s);
    auto* orcamentos = new QWidget(PageOrcamento);
    orcamentos->setObjectName(u"TabOrcamentos"_s);
    auto* itens = new QWidget(PageOrcamento);
    itens->setObjectName(u"TabItensOrcamentos"_s);
    PageOrcamento->addTab(orcamentos, u"Orçamentos"_s);
    PageOrcamento->addTab(itens, u"Itens orçamentos"_s);

    GridOrcamento = new TGradePesquisa(orcamentos);
    GridOrcamento->setObjectName(u"GridOrcamento"_s);
    GridOrcamento->DefinirDataSet(OrcCabe);
    GridOrcamento->DefinirColunas(colunasOrcamento());
    // preVenda_ is read at each call, so the colours follow the value Carregar last stored. An
    // invalid QColor is returned when there are no rows or CorFundoOrcamento gives no colour.
    GridOrcamento->CorFundo = [this](int Linha) {
        if (OrcCabe->IsEmpty())
            return QColor();
        const auto cor = CorFundoOrcamento(preVenda_, texto(*OrcCabe, Linha, u"ORCPREVENDA"_s).toInt(), false);
        return cor ? corVcl::ParaQColor(*cor, GridOrcamento->palette()) : QColor();
    };
    connect(GridOrcamento, &QAbstractItemView::doubleClicked, this,
            [this] { GridOrcamentoDblClick(); });
    ListarOrcamento = new QCheckBox(u"Listar Orçamentos já Baixados"_s, orcamentos);
    ListarOrcamento->setObjectName(u"ListarOrcamento"_s);
    connect(ListarOrcamento, &QCheckBox::clicked, this, &TPaginaOrcamentosHistorico::ListarOrcamentoClick);
    lblCorLegenda = new QLabel(orcamentos);
    lblCorLegenda->setObjectName(u"lblCorLegenda"_s);
    lblCorLegenda->setFixedSize(16, 16);
    lblCorLegenda->setAutoFillBackground(true);
    QPalette swatch = lblCorLegenda->palette();
    swatch.setColor(QPalette::Window, corVcl::ParaQColor(kCorOrcamentoRotinaAntiga, swatch));
    lblCorLegenda->setPalette(swatch);
    lblLegenda = new QLabel(u"Orçamentos da rotina antiga"_s, orcamentos);
    lblLegenda->setObjectName(u"lblLegenda"_s);
    lblLegenda->setToolTip(u"Refere-se aos orçamentos feitos na rotina anterior a que hoje é usada junto com a "
                           u"Pré-venda"_s);
    lblCorLegenda->hide();
    lblLegenda->hide();
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(ListarOrcamento);
    rodape->addStretch();
    rodape->addWidget(lblCorLegenda);
    rodape->addWidget(lblLegenda);
    auto* layoutOrcamentos = new QVBoxLayout(orcamentos);
    layoutOrcamentos->addWidget(GridOrcamento, 1);
    layoutOrcamentos->addLayout(rodape);

    GirdItens = new TGradePesquisa(itens);
    GirdItens->setObjectName(u"GirdItens"_s);
    GirdItens->DefinirDataSet(OrcItem);
    GirdItens->DefinirColunas(colunasItens());
    CodOrc = caixaTotal(itens, "CodOrc");
    QuantTotal = caixaTotal(itens, "QuantTotal");
    VlrTotal = caixaTotal(itens, "VlrTotal");
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(u"Orçamento Nº"_s, itens));
    totais->addWidget(CodOrc);
    totais->addStretch();
    totais->addWidget(new QLabel(u"Totais"_s, itens));
    totais->addWidget(QuantTotal);
    totais->addWidget(VlrTotal);
    auto* layoutItens = new QVBoxLayout(itens);
    layoutItens->addWidget(GirdItens, 1);
    layoutItens->addLayout(totais);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageOrcamento);
    // Connected last: QTabWidget emits currentChanged when its first tab is added, and an earlier
    // connection would have queried the database in the middle of construction.
    connect(PageOrcamento, &QTabWidget::currentChanged, this, &TPaginaOrcamentosHistorico::PageOrcamentoChange);
}

TPaginaOrcamentosHistorico::~TPaginaOrcamentosHistorico() = default;

void TPaginaOrcamentosHistorico::Inicializa()
{
    lblCorLegenda->hide();
    lblLegenda->hide();
}

// With signals on, switching tabs would run PageOrcamentoChange and query again. After a double
// click that would replace the chosen quote's items with the result of the other items query and
// its formats.
void TPaginaOrcamentosHistorico::ativarSubPagina(int Indice)
{
    // Chosen by the program, not by the user: no reload.
    const QSignalBlocker bloqueio(PageOrcamento);
    PageOrcamento->setCurrentIndex(Indice);
}

void TPaginaOrcamentosHistorico::Carregar()
{
    // Hidden before the customer test, so with no customer set the legend goes while the grids
    // keep their rows.
    lblCorLegenda->hide();
    lblLegenda->hide();
    if (!estado_.ComCliente())
        return;
    // Must come before PCarregaOrcamentos, which chooses its query by the current index; left on
    // the items tab, entering the page would reload items instead of quotes.
    ativarSubPagina(0);
    // Read again on each load, and before the query, which takes preVenda_ as an argument. Just
    // the value 1 turns it on; 0 or 2 leaves it off.
    preVenda_ = TParametrosBO::getInstancia()
                    ->RetornaParaDivEmp(ValoresLogin().FilialLogada, u"UTILIZADAV"_s)
                    ->GetCampoInteger()
                == 1;
    lblCorLegenda->setVisible(preVenda_);
    lblLegenda->setVisible(preVenda_);
    PCarregaOrcamentos();
}

void TPaginaOrcamentosHistorico::PCarregaOrcamentos()
{
    TConsultasHistoricoOrcamentos consultas(TFrmBasico::ConexaoPrincipal());
    const QString filial = filialFiltroHistorico();
    if (PageOrcamento->currentIndex() == 0) {
        consultas.Abre(TConsultasHistoricoOrcamentos::ConsultaOrcamentos(estado_.CodCliente, filial,
                                                                         ListarOrcamento->isChecked(), preVenda_),
                       *OrcCabe);
        for (const QString& campo : {u"TOTALORCAMENTO"_s, u"VLRPARC01"_s, u"VLRPARC01_2"_s})
            AplicaFormato(*OrcCabe, campo, u"#,##0.00"_s);
        for (const QString& campo : {u"DATAORCAMENTO"_s, u"VENC1PARC"_s, u"VENCPARC01"_s, u"VENCPARC02"_s,
                                     u"VENCPARC03"_s, u"VENCPARC04"_s, u"VENCPARC05"_s, u"VENCPARC06"_s,
                                     u"VENCPARC01_2"_s})
            AplicaFormatoData(*OrcCabe, campo);
    } else {
        // The quote under the cursor of the quotes grid.
        const int linha = OrcCabe->Active() && !OrcCabe->IsEmpty() ? OrcCabe->RecNo() - 1 : -1;
        // RecNo counts from 1 and texto from 0, so RecNo 3 reads row 2. With no current quote
        // linha is -1, and the company and quote number are passed empty instead of reading a row
        // that does not exist.
        consultas.Abre(TConsultasHistoricoOrcamentos::ConsultaItens(
                           estado_.CodCliente, linha < 0 ? QString() : texto(*OrcCabe, linha, u"CODEMPRESA"_s),
                           linha < 0 ? QString() : texto(*OrcCabe, linha, u"CODORC"_s), preVenda_),
                       *OrcItem);
        mostrarItens(u"####0.00"_s, false);
    }
    // Runs after either query and puts the date column back to its initial width.
    GridOrcamento->Coluna(2).Largura = 64;
    GridOrcamento->AtualizarColunas();
}

// Sums the loaded rows for the total boxes: quantities 2 and 3 with values 10 and 4.5 give 5 and
// 14.5, and no rows give zero. ComQuantidade extends the mask to the quantity column, which the
// double click asks for and the tab change does not.
void TPaginaOrcamentosHistorico::mostrarItens(const QString& MascaraValores, bool ComQuantidade)
{
    double quantidade = 0;
    double valor = 0;
    for (int i = 0; i < OrcItem->RecordCount(); ++i) {
        quantidade += texto(*OrcItem, i, u"QUANTIDADE"_s).toDouble();
        valor += texto(*OrcItem, i, u"VALOR"_s).toDouble();
    }
    // The number comes from the first row alone, and is blank when the query found no items.
    CodOrc->setText(OrcItem->IsEmpty() ? QString() : texto(*OrcItem, 0, u"CODORC"_s));
    QuantTotal->setText(formatarMascara(u"##0.00"_s, quantidade));
    VlrTotal->setText(formatarMascara(u"##0.00"_s, valor));
    AplicaFormato(*OrcItem, u"PRECOUNIT"_s, MascaraValores);
    AplicaFormato(*OrcItem, u"VALOR"_s, MascaraValores);
    if (ComQuantidade)
        AplicaFormato(*OrcItem, u"QUANTIDADE"_s, MascaraValores);
    GirdItens->AtualizarColunas();
}

void TPaginaOrcamentosHistorico::GridOrcamentoDblClick()
{
    // With no quote loaded there is no row to read, so the items stay as they were.
    if (!OrcCabe->Active() || OrcCabe->IsEmpty())
        return;
    const int linha = OrcCabe->RecNo() - 1;
    // Both must hold: the branch uses the pre-sale and this quote is flagged 1. With preVenda_
    // false, a quote flagged 1 still passes false.
    const bool orcPreVenda = preVenda_ && texto(*OrcCabe, linha, u"ORCPREVENDA"_s).toInt() == 1;
    TConsultasHistoricoOrcamentos(TFrmBasico::ConexaoPrincipal())
        .Abre(TConsultasHistoricoOrcamentos::ConsultaItensEscolhido(
                  estado_.CodCliente, texto(*OrcCabe, linha, u"CODEMPRESA"_s), texto(*OrcCabe, linha, u"CODORC"_s),
                  orcPreVenda, ListarOrcamento->isChecked()),
              *OrcItem);
    mostrarItens(u"###0.00"_s, true);
    // Switched after the query, so an exception there leaves the user on the quotes.
    ativarSubPagina(1);
}

void TPaginaOrcamentosHistorico::PageOrcamentoChange()
{
    // Reached when the user changes tab: going to the items queries the quote under the cursor,
    // and going back reads the list of quotes again.
    PCarregaOrcamentos();
}

void TPaginaOrcamentosHistorico::ListarOrcamentoClick()
{
    PCarregaOrcamentos();
}
