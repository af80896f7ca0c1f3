/*
 * Runs the modal dialog in which a clerk details a kit: it finds the kit, shows its components
 * with prices, taxes, lots and series, and on OK turns them into document items. FDetalhaKit
 * drives it: Preparar stores the arguments, FConsultaKit finds the kit and fills four in-memory
 * data sets, and btnOkClick builds the items and validates them. The current row of cdsKitItens is
 * state shared by the helpers, and its id field is the index of the component inside kit_. That
 * pointer refers either to the caller's kit or to one held in kitProprio_. Screen setup has to
 * come before filling, because filling may lock the price again.
 */
#include "model/estoque/screens/detalhamento_de_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/consulta_kits_bo.h"
#include "model/estoque/detalhamento_kit_bo.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/screens/consulta_kits.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/kits/kit_produto_estoque.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/grades/descricao_grade.h"
#include "model/produto/precos/precosespeciais.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The CST IPI picker comes from a registry and may be empty, so btnInfoCstIpiClick tests it before
// calling. Returning a reference avoids copying the callable on each use.
const Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::Valor& selecaoCstIpiKit()
{
    return Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::atual();
}

// Components whose grade is still open are drawn in red, so the clerk sees
// which ones wait for a grade.
class DelegadoGradeAbertaKit : public QStyledItemDelegate {
public:
    // The data set is borrowed, not owned: it has to outlive the delegate. Both hang from the
    // dialog, the delegate through the grid.
    DelegadoGradeAbertaKit(TClientDataSet* DataSet, QObject* Dono) : QStyledItemDelegate(Dono), dataSet_(DataSet) {}

protected:
    // Runs for each cell painted, after the base class has filled the defaults. The grade is read
    // by the row being painted and not through the data set's cursor, so painting does not move
    // the current record. This relies on view rows and data set rows having the same numbering.
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override
    {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        TCampoMemoria* grade = dataSet_->FindField(QStringLiteral("Codgrade"));
        if (!grade || !dataSet_->Active())
            return;
        // Selection is tested first, so a selected row stays white on dark blue even when its
        // grade is open; the red text shows once the row is no longer selected.
        if (Opcao->state & QStyle::State_Selected) {
            Opcao->palette.setColor(QPalette::Highlight, QColor(Qt::darkBlue));
            Opcao->palette.setColor(QPalette::HighlightedText, Qt::white);
        } else if (dataSet_->ValorNaLinha(Indice.row(), grade->Index()).toString().isEmpty()) {
            Opcao->palette.setColor(QPalette::Text, Qt::red);
        }
    }

private:
    TClientDataSet* dataSet_;
};

// The parent given owns the field, as with any Qt child widget. Casas is just the initial number
// of decimals: PConfiguraTelaOrigem replaces it for price and tax fields once the parameters are
// read.
TNumEdit* numEditKit(QWidget* Pai, const char* Nome, int Casas)
{
    auto* e = new TNumEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->SetDecimals(Casas);
    return e;
}

// A Tamanho of 0 means no limit is set here, which suits the description and unit fields that the
// dialog fills itself; a positive value caps what can be typed.
QLineEdit* editKit(QWidget* Pai, const char* Nome, int Tamanho)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    if (Tamanho > 0)
        e->setMaxLength(Tamanho);
    return e;
}

// Builds the display mask from the number of decimals: 2 gives "###,##0.00", while 0 or a negative
// number gives "###,##0" without a decimal point.
QString mascaraKit(int Casas)
{
    return Casas <= 0 ? QStringLiteral("###,##0") : QStringLiteral("###,##0.") + QString(Casas, QLatin1Char('0'));
}

}  // namespace

// A null connection falls back to the main one. The data sets are created before the controls
// because criarControles binds the grid to cdsKitItens and hides columns by counting its fields.
TFrmDetalhamentoDeKit::TFrmDetalhamentoDeKit(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    // FDetalhaKit keeps the dialog on the stack and reads its results after it closes, so Qt must
    // not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FrmDetalhamentoDeKit"));
    setWindowTitle(QStringLiteral("Detalhamento de kit"));
    criarDataSets();
    criarControles();
    Liberado = false;
    AlternandoPreco = false;
}

// Defined here, where the headers included above give the complete types of the objects the dialog
// owns, such as the kit in kitProprio_.
TFrmDetalhamentoDeKit::~TFrmDetalhamentoDeKit() = default;

// Defines the fields of the four in-memory tables without opening them; PPreencheTela does that
// for each kit. Field order matters, since other code addresses some fields by position.
void TFrmDetalhamentoDeKit::criarDataSets()
{
    cdsKitItens = new TClientDataSet(this);
    cdsKitItens->setObjectName(QStringLiteral("cdsKitItens"));
    // These six fields are the visible grid columns and must stay first, in this order: the titles
    // below are assigned by position, and criarControles hides each column from index 6 on. A new
    // internal field belongs in the second list.
    for (const char* c : {"Codprod", "Descprod", "Codgrade", "Descgrade", "Quantidade", "Precounit"})
        cdsKitItens->AddField(QLatin1String(c));
    for (const char* c : {"id", "Descunit", "Acresunit", "Precototal", "Serie", "Lote", "IndGrade", "MPdobem",
                          "Gradevazia", "IdItemReserva", "LegendaPreco", "TipoPreco", "Precoespecial",
                          "PrecounitAux"})
        cdsKitItens->AddField(QLatin1String(c));
    const char* titulos[] = {"Código", "Descrição", "Grade", "Descrição da grade", "Quantidade", "Preço unitário"};
    for (int i = 0; i < 6; ++i)
        cdsKitItens->Fields(i).DisplayLabel = QString::fromUtf8(titulos[i]);

    cdsSeries = new TClientDataSet(this);
    cdsSeries->setObjectName(QStringLiteral("cdsSeries"));
    for (const char* c : {"Codserie", "Id", "Idpai", "Codprod"})
        cdsSeries->AddField(QLatin1String(c));
    cdsSeries->Fields(0).DisplayLabel = QStringLiteral("Número da Série");

    cdsLotes = new TClientDataSet(this);
    cdsLotes->setObjectName(QStringLiteral("cdsLotes"));
    for (const char* c : {"Codlote", "Qtde", "Id", "Idpai"})
        cdsLotes->AddField(QLatin1String(c));
    cdsLotes->Fields(0).DisplayLabel = QStringLiteral("Lote");
    cdsLotes->Fields(1).DisplayLabel = QStringLiteral("Quantidade");

    cdsTributos = new TClientDataSet(this);
    cdsTributos->setObjectName(QStringLiteral("cdsTributos"));
    // The position in this list is the number given to PGravaTributo: counting from 0, CstIpi is 3
    // and TipoCalculoIPI is 18. Inserting a field in the middle would shift those numbers and make
    // callers write to the wrong column.
    for (const char* c : {"Indice", "AliqIpi", "ValorIpi", "CstIpi", "AliqIss", "AliqIcmsSt", "AliqIcms", "BaseIcms",
                          "ValorIcmsSt", "BaseCalculoSt", "Cst", "Csosn", "Cfop", "Cfps", "CstPis", "AliqPis",
                          "CstCofins", "AliqCofins", "TipoCalculoIPI"})
        cdsTributos->AddField(QLatin1String(c));
}

// Builds the widgets, their signal connections and the layouts once. Much of the starting state is
// disabled or hidden, and loading a kit opens up what applies. Signals are connected here before
// any kit exists, so the handlers can run while the dialog is still being prepared.
void TFrmDetalhamentoDeKit::criarControles()
{
    auto rotulo = [this](const QString& Texto, QWidget* Pai = nullptr) {
        auto* l = new QLabel(Texto, Pai ? Pai : this);
        return l;
    };
    edtCodProd = editKit(this, "edtCodProd", 20);
    // The handler uses textEdited, which setText does not emit, so rewriting the text does not
    // call the handler again. setText moves the cursor to the end; saving and restoring the
    // position lets the clerk correct a letter in the middle of the code.
    connect(edtCodProd, &QLineEdit::textEdited, edtCodProd, [this](const QString& t) {
        const int pos = edtCodProd->cursorPosition();
        edtCodProd->setText(t.toUpper());
        edtCodProd->setCursorPosition(pos);
    });
    edtDescProd = editKit(this, "edtDescProd", 0);
    edtDescProd->setEnabled(false);
    edtUnidade = editKit(this, "edtUnidade", 0);
    edtUnidade->setEnabled(false);
    edtQuantidade = numEditKit(this, "edtQuantidade", 0);
    edtPreco = numEditKit(this, "edtPreco", 2);
    edtPreco->setEnabled(false);
    edtPreco->setReadOnly(true);
    edtPreco->setToolTip(QStringLiteral("Pressione a seta para baixo para alterar o preço."));
    edtTotalProduto = numEditKit(this, "edtTotalProduto", 2);
    edtTotalProduto->setEnabled(false);
    edtDescUnitario = numEditKit(this, "edtDescUnitario", 2);
    edtDescUnitario->setVisible(false);
    edtAcrescUnitario = numEditKit(this, "edtAcrescUnitario", 2);
    edtAcrescUnitario->setVisible(false);
    lblPreco = rotulo(QStringLiteral("Preço 1"));
    lblPreco->setObjectName(QStringLiteral("lblPreco"));
    lblPreco->setStyleSheet(QStringLiteral("color: blue"));
    lblPreco->setToolTip(QStringLiteral("No campo Preço pressione a seta para baixo para alterar o preço."));
    lblPreco->setVisible(false);

    grdItensKit = new QTableView(this);
    grdItensKit->setObjectName(QStringLiteral("grdItensKit"));
    PLigaGradeDataSet(grdItensKit, cdsKitItens);
    // Starts at 6, right after the six titled columns. The remaining fields hold working data such
    // as id, Lote and Serie, which the code reads but the clerk does not see.
    for (int c = 6; c < cdsKitItens->FieldCount(); ++c)
        grdItensKit->setColumnHidden(c, true);
    grdItensKit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItensKit->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItensKit->setItemDelegate(new DelegadoGradeAbertaKit(cdsKitItens, grdItensKit));
    // The filter lets eventFilter refresh the details when the grid gains focus or when an arrow
    // key moves the row, cases in which the clicked signal is not emitted.
    grdItensKit->installEventFilter(this);
    connect(grdItensKit, &QTableView::clicked, this, [this] { grdItensKitCellClick(); });
    connect(grdItensKit, &QTableView::doubleClicked, this, [this] { grdItensKitDblClick(); });
    connect(grdItensKit->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { grdItensKitTitleClick(c); });

    lblGradePendente = rotulo(QStringLiteral("Atenção! Preencha as grades pendentes."));
    lblGradePendente->setObjectName(QStringLiteral("lblGradePendente"));
    lblGradePendente->setStyleSheet(QStringLiteral("color: red"));
    lblGradePendente->setVisible(false);
    btnInfGrade = new QPushButton(QStringLiteral("Clique aqui para informar a grade"), this);
    btnInfGrade->setObjectName(QStringLiteral("btnInfGrade"));
    btnInfGrade->setVisible(false);
    connect(btnInfGrade, &QPushButton::clicked, this, [this] { FInformaGrade(); });

    pgcDetalhes = new QTabWidget(this);
    pgcDetalhes->setObjectName(QStringLiteral("pgcDetalhes"));
    // The pages are created without a parent because addTab hands them over to the tab widget,
    // which then owns them.
    tabComplementos = new QWidget;
    tabComplementos->setObjectName(QStringLiteral("tabComplementos"));
    tabTributos = new QWidget;
    tabTributos->setObjectName(QStringLiteral("tabTributos"));
    pgcDetalhes->addTab(tabComplementos, QStringLiteral("Complementos"));
    pgcDetalhes->addTab(tabTributos, QStringLiteral("Tributos"));

    grbSeries = new QGroupBox(QStringLiteral("Séries"), tabComplementos);
    grbSeries->setObjectName(QStringLiteral("grbSeries"));
    grdSeries = new QTableView(grbSeries);
    grdSeries->setObjectName(QStringLiteral("grdSeries"));
    btnInfSerie = new QPushButton(QStringLiteral("Clique aqui para informar séries"), grbSeries);
    btnInfSerie->setObjectName(QStringLiteral("btnInfSerie"));
    btnInfSerie->setEnabled(false);
    connect(btnInfSerie, &QPushButton::clicked, this, [this] { btnInfSerieClick(); });
    grbLotes = new QGroupBox(QStringLiteral("Lotes"), tabComplementos);
    grbLotes->setObjectName(QStringLiteral("grbLotes"));
    grdLotes = new QTableView(grbLotes);
    grdLotes->setObjectName(QStringLiteral("grdLotes"));
    btnInfLotes = new QPushButton(QStringLiteral("Clique aqui para informar lotes"), grbLotes);
    btnInfLotes->setObjectName(QStringLiteral("btnInfLotes"));
    btnInfLotes->setEnabled(false);
    connect(btnInfLotes, &QPushButton::clicked, this, [this] { btnInfLotesClick(); });
    for (auto [grupo, grade, botao] : {std::tuple{grbSeries, grdSeries, btnInfSerie},
                                       std::tuple{grbLotes, grdLotes, btnInfLotes}}) {
        auto* l = new QVBoxLayout(grupo);
        l->addWidget(grade, 1);
        l->addWidget(botao);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    auto* layoutComplementos = new QHBoxLayout(tabComplementos);
    layoutComplementos->addWidget(grbSeries);
    layoutComplementos->addWidget(grbLotes);

    // Tax tab: every field and label starts disabled; the rules of the
    // current component enable them.
    edtAliqIpi = numEditKit(tabTributos, "edtAliqIpi", 2);
    edtValorIpi = numEditKit(tabTributos, "edtValorIpi", 2);
    edtCstIpi = editKit(tabTributos, "edtCstIpi", 2);
    btnInfoCstIpi = new QToolButton(tabTributos);
    btnInfoCstIpi->setObjectName(QStringLiteral("btnInfoCstIpi"));
    btnInfoCstIpi->setToolTip(QStringLiteral("Seleção de CST IPI"));
    connect(btnInfoCstIpi, &QToolButton::clicked, this, [this] { btnInfoCstIpiClick(); });
    edtAliqIss = numEditKit(tabTributos, "edtAliqIss", 2);
    edtAliqIcmsSt = numEditKit(tabTributos, "edtAliqIcmsSt", 2);
    edtAliqIcms = numEditKit(tabTributos, "edtAliqIcms", 2);
    edtBaseIcms = numEditKit(tabTributos, "edtBaseIcms", 2);
    edtValorIcmsSt = numEditKit(tabTributos, "edtValorIcmsSt", 2);
    edtBaseCalculoSt = numEditKit(tabTributos, "edtBaseCalculoSt", 2);
    edtCst = editKit(tabTributos, "edtCst", 3);
    edtCsosn = editKit(tabTributos, "edtCsosn", 4);
    edtCfop = editKit(tabTributos, "edtCfop", 4);
    edtCfps = editKit(tabTributos, "edtCfps", 3);
    edtCstPis = editKit(tabTributos, "edtCstPis", 2);
    edtAliqPis = numEditKit(tabTributos, "edtAliqPis", 2);
    edtCstCofins = editKit(tabTributos, "edtCstCofins", 2);
    edtAliqCofins = numEditKit(tabTributos, "edtAliqCofins", 2);
    btnInfPisCofins = new QToolButton(tabTributos);
    btnInfPisCofins->setObjectName(QStringLiteral("btnInfPisCofins"));
    connect(btnInfPisCofins, &QToolButton::clicked, this, [this] { btnInfPisCofinsClick(); });
    lblMPdoBem = rotulo(QStringLiteral("MP do bem"), tabTributos);
    lblMPdoBem->setObjectName(QStringLiteral("lblMPdoBem"));
    lblMPdoBem->setVisible(false);
    auto* gradeTributos = new QGridLayout(tabTributos);
    const QList<QPair<QString, QWidget*>> campos = {
        {QStringLiteral("Aliq IPI"), edtAliqIpi},        {QStringLiteral("Valor IPI"), edtValorIpi},
        {QStringLiteral("CST IPI"), edtCstIpi},          {QStringLiteral("Aliq ISS"), edtAliqIss},
        {QStringLiteral("Alíq ICMS ST"), edtAliqIcmsSt}, {QStringLiteral("Aliq ICMS"), edtAliqIcms},
        {QStringLiteral("Base ICMS"), edtBaseIcms},      {QStringLiteral("Valor ICMS ST"), edtValorIcmsSt},
        {QStringLiteral("Base ICMS ST"), edtBaseCalculoSt}, {QStringLiteral("CST"), edtCst},
        {QStringLiteral("CSOSN"), edtCsosn},             {QStringLiteral("CFOP"), edtCfop},
        {QStringLiteral("CFPS"), edtCfps},               {QStringLiteral("CST PIS"), edtCstPis},
        {QStringLiteral("Aliq PIS"), edtAliqPis},        {QStringLiteral("CST COFINS"), edtCstCofins},
        {QStringLiteral("Aliq COFINS"), edtAliqCofins},
    };
    // Places the fields six to a row, each label on an even grid row with its field just below.
    // For i = 7 (Valor ICMS ST), 7 / 6 * 2 = 2 and 7 % 6 = 1: label in row 2, field in row 3, both
    // in column 1. The 17 fields end in row 5, which leaves row 6 free for the buttons added
    // afterwards; more than 18 fields would collide with them.
    for (int i = 0; i < campos.size(); ++i) {
        auto* l = rotulo(campos[i].first, tabTributos);
        l->setBuddy(campos[i].second);
        // Keeps the label reachable from its field, so that code holding just the field can treat
        // the pair together, as the two setEnabled calls below do.
        campos[i].second->setProperty("rotulo", QVariant::fromValue<QObject*>(l));
        gradeTributos->addWidget(l, (i / 6) * 2, i % 6);
        gradeTributos->addWidget(campos[i].second, (i / 6) * 2 + 1, i % 6);
        campos[i].second->setEnabled(false);
        l->setEnabled(false);
        // Needed for the IPI rate and value: eventFilter notes which of the two received the last
        // key press.
        campos[i].second->installEventFilter(this);
    }
    gradeTributos->addWidget(btnInfoCstIpi, 6, 0);
    gradeTributos->addWidget(btnInfPisCofins, 6, 1);
    gradeTributos->addWidget(lblMPdoBem, 6, 2);
    btnInfoCstIpi->setEnabled(false);
    btnInfPisCofins->setEnabled(false);
    // Code fields take digits only.
    for (QLineEdit* e : {edtCst, edtCfop, edtCsosn, edtCstPis, edtCstCofins, edtCfps, edtCstIpi})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));

    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setEnabled(false);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setVisible(false);
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Turning that off for these three keeps Enter for FormKeyDown, which checks the field and
    // moves on.
    for (QPushButton* b : {btnOk, btnSair, btnLimpar})
        b->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });

    for (QWidget* w : {static_cast<QWidget*>(edtCodProd), static_cast<QWidget*>(edtQuantidade),
                       static_cast<QWidget*>(edtPreco), static_cast<QWidget*>(edtDescUnitario)})
        w->installEventFilter(this);
    connect(edtQuantidade, &QLineEdit::textChanged, this, [this] { edtQuantidadeChange(); });
    // Discount and surcharge exclude each other. With a discount of 5 the surcharge is set to 0
    // and disabled; when the discount goes back to 0 the surcharge is enabled again. The signal is
    // textChanged, so values set by code, as in Preparar, follow the same rule as typed ones.
    connect(edtDescUnitario, &QLineEdit::textChanged, this, [this] {
        const bool desconto = edtDescUnitario->Value() > 0;
        if (desconto)
            edtAcrescUnitario->SetValue(0);
        edtAcrescUnitario->setEnabled(!desconto);
    });
    // Mirror of the discount handler. The two do not keep triggering each other: the one set to 0
    // finds no positive value, so it just enables the opposite field and does not write to it.
    connect(edtAcrescUnitario, &QLineEdit::textChanged, this, [this] {
        const bool acrescimo = edtAcrescUnitario->Value() > 0;
        if (acrescimo)
            edtDescUnitario->SetValue(0);
        edtDescUnitario->setEnabled(!acrescimo);
    });

    auto* topo = new QGridLayout;
    const QList<QPair<QString, QWidget*>> cabecalho = {
        {QStringLiteral("Código"), edtCodProd},  {QStringLiteral("Descrição"), edtDescProd},
        {QStringLiteral("Unid."), edtUnidade},   {QStringLiteral("Quantidade"), edtQuantidade},
        {QStringLiteral("Preço"), edtPreco},     {QStringLiteral("Total"), edtTotalProduto},
    };
    for (int i = 0; i < cabecalho.size(); ++i) {
        topo->addWidget(rotulo(cabecalho[i].first), 0, i);
        topo->addWidget(cabecalho[i].second, 1, i);
    }
    topo->addWidget(lblPreco, 2, 4);
    auto* aviso = new QHBoxLayout;
    aviso->addWidget(lblGradePendente);
    aviso->addStretch();
    aviso->addWidget(btnInfGrade);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnLimpar);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(grdItensKit, 1);
    layout->addLayout(aviso);
    layout->addWidget(pgcDetalhes, 1);
    layout->addLayout(botoes);
    setFixedSize(760, 600);
    PCentralizaForm(this);
}

// ---- helpers ---------------------------------------------------------------

TCampoMemoria& TFrmDetalhamentoDeKit::kitItens(const char* Campo)
{
    return cdsKitItens->FieldByName(QLatin1String(Campo));
}

TCampoMemoria& TFrmDetalhamentoDeKit::tributos(const char* Campo)
{
    return cdsTributos->FieldByName(QLatin1String(Campo));
}

// Returns a pointer that belongs to the kit, so it is valid only while that kit lives. Indice is
// the position in the kit's list, as stored in the id field, and not the grid row. Null when no
// kit is loaded.
TKititem* TFrmDetalhamentoDeKit::componente(int Indice) const
{
    return kit_ ? kit_->GetItens()->GetItem(Indice) : nullptr;
}

// Despite being read from the current row, the result is the component's index in the kit, which
// stays right after the grid is sorted. For example, the third component added has id 2 wherever
// its row ends up. Returns -1 when the table is closed or empty.
int TFrmDetalhamentoDeKit::linhaAtual() const
{
    if (!cdsKitItens->Active() || cdsKitItens->IsEmpty())
        return -1;
    return cdsKitItens->FieldByName(QStringLiteral("id")).AsInteger();
}

// Turns the -1 of linhaAtual into null, so callers have a single case to test when no row is
// current.
TKititem* TFrmDetalhamentoDeKit::componenteAtual() const
{
    const int id = linhaAtual();
    return id < 0 ? nullptr : componente(id);
}

double TFrmDetalhamentoDeKit::quantidadeKit() const
{
    return edtQuantidade->Value();
}

// With no operation loaded, which is the case when Preparar received a blank code, the answer is
// false: the kit is then treated as not moving stock.
bool TFrmDetalhamentoDeKit::operacaoMovimentaEstoque() const
{
    return operacao_ && operacao_->GetAtualest() == QLatin1String("S");
}

bool TFrmDetalhamentoDeKit::baixaLoteNaVenda() const
{
    return regras().BaixaLoteNaVenda();
}

QString TFrmDetalhamentoDeKit::filial() const
{
    return ValoresLogin().FilialLogada;
}

// Builds a new rules object on each call, tied to this dialog's connection and to the branch
// logged in at that moment. Nothing stored in it is kept between calls.
TDetalhamentoKitBO TFrmDetalhamentoDeKit::regras() const
{
    return TDetalhamentoKitBO(conexao_, filial());
}

// ---- opening ---------------------------------------------------------------

void TFrmDetalhamentoDeKit::Preparar(TKitcab* Kit, const TArgumentos& Argumentos)
{
    args_ = Argumentos;
    kit_ = Kit;
    if (!args_.CodOperacao.trimmed().isEmpty())
        operacao_ = regras().Operacao(args_.CodOperacao);
    if (Kit) {
        edtQuantidade->SetValue(args_.Quantidade);
        edtDescUnitario->SetValue(Kit->GetVlrdesconto());
        edtAcrescUnitario->SetValue(Kit->GetVlracrescimo());
    }
}

// Kit is both input and output. A kit passed in is edited in place, while one found by the clerk
// is handed over to the caller through the move below. Cancelling returns null and leaves the
// caller's pointer unchanged. The returned list shares ownership of its sale, so it stays valid
// after the dialog is destroyed on return.
std::shared_ptr<TColItens> TFrmDetalhamentoDeKit::FDetalhaKit(std::unique_ptr<TKitcab>& Kit,
                                                              const TArgumentos& Argumentos, TSQLConnection* Conexao)
{
    try {
        TFrmDetalhamentoDeKit form(Conexao);
        form.Preparar(Kit.get(), Argumentos);
        if (dialogoModal::executar(form) != QDialog::Accepted)
            return nullptr;
        // kitProprio_ is set just when the dialog found the kit itself. Without this test the
        // caller's own kit would be replaced by null, although it holds the clerk's changes.
        if (form.kitProprio_)
            Kit = std::move(form.kitProprio_);
        return form.itensMontados_;
    } catch (const std::exception& e) {
        // Joins the message and the kind of failure with a carriage return, so the caller receives
        // both in a single text.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + produto::ClasseDe(e));
    }
}

void TFrmDetalhamentoDeKit::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // When the caller already knows the code, the kit is loaded as soon as the dialog appears,
    // through the same path as typing the code and pressing Enter.
    if (!args_.CodKit.trimmed().isEmpty()) {
        edtCodProd->setText(args_.CodKit);
        FConsultaKit();
    }
}

// Finds the kit in one of three ways: it keeps the one given by Preparar, looks up the typed code,
// or opens the list when the code is blank. If a kit results, it configures the screen, fills it
// and locks the code. Otherwise the code is cleared and focused for another try.
void TFrmDetalhamentoDeKit::FConsultaKit()
{
    try {
        const QString codigo = edtCodProd->text().trimmed();
        if (!codigo.isEmpty()) {
            edtCodProd->setText(FStrZero(codigo, 6));
            // A kit already present is kept, since it may carry the caller's quantities and
            // selections, which a fresh lookup would lose. The lookup reads the field again, so it
            // uses the code as just rewritten by FStrZero with width 6.
            if (!kit_) {
                kitProprio_ = TConsultaKitsBO(conexao_).KitDoProduto(edtCodProd->text());
                kit_ = kitProprio_.get();
            }
        } else {
            // Mode 1 lists the registered kits. The result is null when the clerk cancels; the
            // warning further down is skipped in that case because no code was typed.
            kitProprio_ = TfrmConsultaDeKits::FConsultaKits(false, 1, conexao_);
            kit_ = kitProprio_.get();
        }
        if (kit_) {
            // Has to precede PPreencheTela: it resets the price level that filling starts from and
            // sets the enabled state of the price field. In the opposite order, a price locked by
            // a special price would be opened again.
            PConfiguraTelaOrigem();
            PPreencheTela();
            PConfiguraComplementos();
            edtCodProd->setEnabled(false);
            edtDescProd->setEnabled(false);
            edtUnidade->setEnabled(false);
            FVerificaGradeVazia();
            if (args_.BloqueiaAlteracao)
                grdItensKit->setFocus();
            else
                edtQuantidade->setFocus();
            // OK is enabled for an empty mode, "I" or "A". In any other mode this method leaves
            // the button as it was, and it starts disabled, so the kit can be looked at but not
            // confirmed.
            if (args_.Modo.isEmpty() || args_.Modo == QLatin1String("I") || args_.Modo == QLatin1String("A"))
                btnOk->setEnabled(true);
            PMostraTributos();
        } else {
            if (!codigo.isEmpty())
                TMessageUtil::MostrarAlerta(QStringLiteral("Kit não cadastrado."));
            edtCodProd->clear();
            edtCodProd->setFocus();
        }
        // Forgets the last key on success and on failure alike. Otherwise an old Enter would make
        // eventFilter skip the price check when the price field loses focus.
        UltimaTecla = 0;
    } catch (const std::exception& e) {
        UltimaTecla = 0;
        produto::FalharComClasse(QStringLiteral("Houve um problema ao consultar o kit informado.\r"), e);
    }
}

// Applies the parameters to the screen: decimals, masks and which controls are open. It needs
// kit_, whose price type decides whether the price can be typed.
void TFrmDetalhamentoDeKit::PConfiguraTelaOrigem()
{
    try {
        TParametrosBO* parametros = TParametrosBO::getInstancia(conexao_);
        const auto paratlm = parametros->RetornaParatlm();
        const auto parafat = parametros->RetornaParafat();
        // A missing parameter record counts as 0 decimals, so quantities or prices are then shown
        // as whole numbers.
        casasQuantidade_ = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
        casasPreco_ = parafat ? parafat->GetDecimaisprecodignf() : 0;
        for (TNumEdit* e : {edtPreco, edtAcrescUnitario, edtDescUnitario, edtTotalProduto, edtAliqIpi, edtValorIpi,
                            edtAliqIss, edtAliqIcmsSt, edtAliqIcms, edtBaseIcms, edtValorIcmsSt, edtBaseCalculoSt,
                            edtAliqPis, edtAliqCofins})
            e->SetDecimals(casasPreco_);
        MascaraQuantidade = mascaraKit(casasQuantidade_);
        MascaraValor = mascaraKit(casasPreco_);
        kitItens("Quantidade").EditMask = MascaraQuantidade;
        for (const char* c : {"Precounit", "Descunit", "Acresunit", "Precototal"})
            kitItens(c).EditMask = MascaraValor;
        cdsLotes->FieldByName(QStringLiteral("Qtde")).EditMask = MascaraQuantidade;
        edtPreco->setEnabled(true);
        // Price type 1 lets the clerk type the price. For other types the field stays read-only
        // but can still take focus, which the down arrow needs in order to switch prices.
        if (kit_->GetTipopreco() == 1)
            edtPreco->setReadOnly(false);
        NivelPreco = 0;
        // This loop comes last so that BloqueiaAlteracao wins over the enabling of the price
        // above: when changes are blocked, the price, the quantity and the buttons for grade,
        // series and lots all end up disabled.
        const bool livre = !args_.BloqueiaAlteracao;
        for (QWidget* w : {static_cast<QWidget*>(edtQuantidade), static_cast<QWidget*>(edtPreco),
                           static_cast<QWidget*>(edtDescUnitario), static_cast<QWidget*>(edtAcrescUnitario),
                           static_cast<QWidget*>(btnInfGrade), static_cast<QWidget*>(btnInfSerie),
                           static_cast<QWidget*>(btnInfLotes)})
            w->setEnabled(livre);
        // Set as the last step, so a failure while reading the parameters does not mark the screen
        // as configured.
        configurado_ = true;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao consultar os parametros da tela de origem.\r"),
                                 e);
    }
}

// Rebuilds the whole screen from kit_: empties the tables, adds a row for each component, settles
// the kit price and only then spreads it over the components. Returns without touching anything if
// the kit has no component list.
void TFrmDetalhamentoDeKit::PPreencheTela()
{
    TColKititem* componentes = kit_->GetItens();
    if (!componentes)
        return;
    PrecoEspecialKit = false;
    const auto produto = kits::novoProdutoComEstoque(conexao_)->RetornaProdutoComEstoque(
        kit_->GetCodprod(), filial(), false, false, false, false, false);
    edtCodProd->setText(kit_->GetCodprod());
    // The product may not be found; description and unit are then left blank and loading goes on.
    edtDescProd->setText(produto ? produto->GetDescricao() : QString());
    edtUnidade->setText(produto ? produto->GetUnidadesaida() : QString());
    precosEspeciais_.reset();

    // Closing and recreating discards the rows of the previous kit. All four tables have to be
    // open before the loop, because adding a component writes to more than one of them.
    cdsKitItens->Close();
    cdsKitItens->CreateDataSet();
    cdsTributos->Close();
    cdsTributos->CreateDataSet();
    cdsSeries->Close();
    cdsSeries->CreateDataSet();
    cdsLotes->Close();
    cdsLotes->CreateDataSet();
    for (int i = 0; i < componentes->Count(); ++i)
        adicionarLinhaComponente(i, *componentes->GetItem(i));
    cdsKitItens->First();
    // The price level is handled through a local copy, which also goes to PRateiaPreco, and is
    // stored back in NivelPreco as the last step.
    int nivel = NivelPreco;
    const double preco = precoKitNivel(nivel);
    edtPreco->SetValue(preco);
    if (args_.OrigemDav && kit_->GetTipopreco() == 1) {
        // The kit's special prices of the movement date.
        const QDate dia = ValoresLogin().DataMovimento.isEmpty()
                              ? QDate::currentDate()
                              : QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
        auto especiais = regras().PrecosEspeciais(kit_->GetCodprod(), dia);
        if (especiais && especiais->Count() > 0) {
            precosEspeciais_ = std::move(especiais);
            QString legenda;
            const double especial = FPrecoEspecial(legenda, QStringLiteral("0000"), edtPreco->Value(),
                                                   precosEspeciais_.get(), args_.TipoVenda.trimmed());
            // A result of zero or less means no special price applies, and the price of the level
            // stays. A positive one replaces it and locks the field, so it cannot be typed over.
            if (especial > 0) {
                edtPreco->SetValue(especial);
                edtPreco->setEnabled(false);
                LegendaPrecoEspecial = legenda;
                PrecoEspecialKit = true;
            }
        }
    }
    // Runs after the special price has been decided, so the components share the final kit price.
    // IPI is recalculated next because it has to follow the component prices just written.
    PRateiaPreco(nivel, edtAcrescUnitario->Value(), edtDescUnitario->Value(), edtPreco->Value());
    PRecalculaIpi(quantidadeKit());
    NivelPreco = nivel;
}

// Adds the grid row and the tax row of one component. If the kit is already in the document, lots,
// series or stock selection are taken from the matching item. The steps are ordered: grade, posted
// row, provisional item, taxes.
void TFrmDetalhamentoDeKit::adicionarLinhaComponente(int Indice, TKititem& Componente)
{
    // Comes before the grade is read below, because it may fill in the component's grade from the
    // document's items. Read earlier, the grade would still look open and the warning would appear
    // without need.
    if (args_.Itens)
        PDefineGradeDoItem(Componente);
    TProduto* produto = Componente.GetProduto().get();
    const QString grade = Componente.GetCodgrade();
    QString descGrade;
    if (!grade.isEmpty()) {
        if (produto)
            PRetornaDescricaoGrade(grade, produto->GetTipoEstoque(), conexao_, descGrade);
    } else {
        lblGradePendente->setVisible(true);
    }
    cdsKitItens->Append();
    // The link between this row and the component: linhaAtual, componente and FMontaItens rely on
    // it. It is the position in the kit, so it must not be renumbered when rows are sorted.
    kitItens("id").SetValue(Indice);
    kitItens("Codprod").SetValue(Componente.GetCodprod());
    kitItens("Descprod").SetValue(produto ? produto->GetDescricao() : QString());
    kitItens("Codgrade").SetValue(grade);
    kitItens("Descgrade").SetValue(descGrade);
    kitItens("Lote").SetValue(produto && produto->GetControlelote() == QLatin1String("S"));
    kitItens("Serie").SetValue(produto && produto->GetControleserie() == QLatin1String("S"));
    kitItens("MPdobem").SetValue(Componente.GetMPdoBem());
    kitItens("Gradevazia").SetValue(grade.isEmpty());
    kitItens("Quantidade").SetValue(Componente.GetQuantidade());
    // Starts the amounts at 0.0 so that they hold a number until PRateiaPreco distributes the kit
    // price.
    for (const char* c : {"Precounit", "Descunit", "Acresunit", "Precototal", "Precoespecial", "PrecounitAux"})
        kitItens(c).SetValue(0.0);
    kitItens("IdItemReserva").SetValue(0);
    kitItens("IndGrade").SetValue(0);

    TItem* itemDocumento = nullptr;
    // Looks for an existing item when the kit has a sequence in the document, the mode is not
    // insertion and items were supplied. In a new kit nothing is linked, and IdItemReserva stays
    // 0.
    if (kit_->GetIdseqkit() > 0 && args_.Modo != QLatin1String("I") && args_.Itens) {
        itemDocumento = args_.Itens->BuscaItem(Componente.GetCodprod(), grade, 0);
        if (itemDocumento) {
            kitItens("IdItemReserva").SetValue(itemDocumento->GetIdItem());
            // Stock types above EstoqueSerie take the item's selection as a whole. The others go
            // through FCarregaLotesSeriesItem, which also receives the component's index so that
            // the loaded rows can be tied to it.
            if (produto && produto->GetTipoEstoque() > TProduto::EstoqueSerie)
                Componente.SetSelecaoEstoque(itemDocumento->GetEstoqueVariacao());
            else
                FCarregaLotesSeriesItem(*itemDocumento, Indice, Componente);
        }
    }
    // The row must be posted before FMontaItens runs below, since that method walks the table from
    // the first row and has to find this component in it.
    cdsKitItens->Post();

    std::shared_ptr<TColItens> provisorios;
    TItem* provisorio = nullptr;
    if (args_.Venda) {
        // The tax engine loads each component's rates on a provisional item
        // of the invoice.
        provisorios = FMontaItens(false);
        provisorio = provisorios ? provisorios->BuscaItem(Componente.GetCodprod(), grade, 0) : nullptr;
        if (provisorio) {
            // Attaches the item to the real invoice in place of the temporary sale made by
            // FMontaItens, so the rates are loaded in the context of that invoice.
            provisorio->SetVenda(args_.Venda);
            TImpostoBO::getInstancia(conexao_, filial())->CarregarAliquotasItem(provisorio);
            BloquearAlteracaoItemNF = provisorio->GetBloquearAlteracaoItemNF();
        }
    }
    // Either item may be null: the first when the kit is new to the document, the second when
    // there is no invoice. The list in provisorios is declared outside the block above so that the
    // provisional item is still alive here.
    preencherTributo(Indice, Componente, itemDocumento, provisorio);
    cdsKitItens->Last();
}

// ---- keys and grid ---------------------------------------------------------

bool TFrmDetalhamentoDeKit::FormKeyDown(QKeyEvent* Evento)
{
    UltimaTecla = CodigoTecla(Evento);
    QWidget* foco = focusWidget();
    if (Evento->key() == Qt::Key_Escape) {
        btnSair->click();
        return true;
    }
    // Leaves the key to the grid, so the arrow moves the row and is not treated as a command of
    // the form.
    if (Evento->key() == Qt::Key_Up && foco == grdItensKit)
        return false;
    if (Evento->key() == Qt::Key_Down && foco == edtPreco) {
        PAlternaPreco();
        return true;
    }
    if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
        // The field's own check runs on Enter before the focus moves on.
        if (foco == edtCodProd) {
            FConsultaKit();
            // FConsultaKit resets UltimaTecla to 0, so Enter is recorded again, also for the early
            // return just below.
            UltimaTecla = VK_RETURN;
            if (!kit_)
                return true;
        } else if (foco == edtQuantidade) {
            edtQuantidadeExit();
            // A quantity refused keeps the clerk on the field.
            if (!(quantidadeKit() > 0))
                return true;
        } else if (foco == edtPreco) {
            edtPrecoExit();
        } else if (foco == edtDescUnitario) {
            // Enter stays on the discount field: the check runs, but the base class does not get
            // the key.
            edtDescUnitarioExit();
            return true;
        } else if (foco && foco->parentWidget() == tabTributos) {
            SairCampoTributo(foco);
            // The clerk is held on the tax field when the focus is still there and the check has
            // not marked it as validado. If the check moved the focus elsewhere, Enter goes on as
            // usual.
            if (focusWidget() == foco && !foco->property("validado").toBool())
                return true;
        }
        // Return and keypad Enter are stored as the same key. When the focus then leaves the
        // price, eventFilter sees it and does not run edtPrecoExit a second time.
        UltimaTecla = VK_RETURN;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFrmDetalhamentoDeKit::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grdItensKit) {
        if (Evento->type() == QEvent::FocusIn)
            grdItensKitEnter();
        else if (Evento->type() == QEvent::KeyRelease) {
            // Reacts to the release and not to the press: a filter sees the press before the grid
            // does, when the current row is still the old one.
            const int k = static_cast<QKeyEvent*>(Evento)->key();
            if (k == Qt::Key_Up || k == Qt::Key_Down)
                grdItensKitCellClick();
        }
    } else if (Evento->type() == QEvent::KeyPress) {
        // A key in the IPI rate or value field decides which one follows the
        // other.
        if (Objeto == edtAliqIpi && localizarTributo() && tributos("TipoCalculoIPI").AsInteger() != 1)
            PGravaTributo(18, 1);
        else if (Objeto == edtValorIpi && localizarTributo() && tributos("TipoCalculoIPI").AsInteger() != 0)
            PGravaTributo(18, 0);
    } else if (Evento->type() == QEvent::FocusOut && Objeto == edtPreco && kit_ && UltimaTecla != VK_RETURN) {
        // Covers leaving the price by mouse or Tab. Enter is excluded because FormKeyDown has
        // already run the same check.
        edtPrecoExit();
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

// The common refresh for a new current row, reached by mouse click, arrow keys and focus. Tax
// values are shown first and the fields enabled afterwards, both for the component that is now
// current.
void TFrmDetalhamentoDeKit::grdItensKitCellClick()
{
    AtualizarBotoesComplemento();
    mostrarDetalhes();
    PMostraTributos();
    PHabilitaTributos();
}

// Sorting moves the rows, but each one carries its id, so complements and details are still found
// for the right component.
void TFrmDetalhamentoDeKit::grdItensKitTitleClick(int Coluna)
{
    POrdenaColunaGrid(grdItensKit, Coluna, cdsKitItens);
    AtualizarBotoesComplemento();
    mostrarDetalhes();
}

// Entering the grid selects whole rows and opens the tab the component calls for. One that
// controls series or lots opens the complements; any other, or an empty table, opens the taxes.
void TFrmDetalhamentoDeKit::grdItensKitEnter()
{
    grdItensKit->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItensKitCellClick();
    if (cdsKitItens->Active() && !cdsKitItens->IsEmpty() &&
        (kitItens("Serie").Value().toBool() || kitItens("Lote").Value().toBool()))
        pgcDetalhes->setCurrentWidget(tabComplementos);
    else
        pgcDetalhes->setCurrentWidget(tabTributos);
}

// Returns the dialog to the state in which a code can be typed. The kit is dropped, so the next
// FConsultaKit does a new lookup and does not reuse the old one.
void TFrmDetalhamentoDeKit::btnLimparClick()
{
    for (QLineEdit* e : {edtCodProd, edtDescProd, edtUnidade})
        e->clear();
    for (TNumEdit* e : {edtQuantidade, edtPreco, edtTotalProduto, edtDescUnitario, edtAcrescUnitario})
        e->clear();
    for (TClientDataSet* d : {cdsKitItens, cdsSeries, cdsLotes, cdsTributos})
        d->Close();
    // Cleared before kitProprio_ is released, because it may point to the kit owned there and must
    // not be left dangling.
    kit_ = nullptr;
    kitProprio_.reset();
    // Forgets the document's items, so the components of the next kit are not matched against
    // those of the previous one.
    args_.Itens = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(edtQuantidade), static_cast<QWidget*>(edtPreco),
                       static_cast<QWidget*>(edtTotalProduto), static_cast<QWidget*>(edtDescUnitario),
                       static_cast<QWidget*>(edtAcrescUnitario)})
        w->setEnabled(false);
    btnOk->setEnabled(false);
    lblPreco->setVisible(false);
    lblGradePendente->setVisible(false);
    edtCodProd->setEnabled(true);
    edtCodProd->setFocus();
}

void TFrmDetalhamentoDeKit::btnInfoCstIpiClick()
{
    if (!selecaoCstIpiKit()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Rotina não implementada!"));
        return;
    }
    const QString codigo = selecaoCstIpiKit()(conexao_);
    // An empty code means nothing was picked, and the current CST stays.
    if (codigo.isEmpty())
        return;
    edtCstIpi->setText(codigo);
    // Setting the text from code is not typing, so the value is written to the tax row explicitly;
    // 3 is the position of CstIpi in cdsTributos.
    PGravaTributo(3, codigo);
}

// ---- OK --------------------------------------------------------------------

void TFrmDetalhamentoDeKit::btnOkClick()
{
    try {
        kit_->SetQuantidade(quantidadeKit());
        kit_->SetPcounitario(edtPreco->Value());
        kit_->SetVlracrescimo(edtAcrescUnitario->Value());
        kit_->SetVlrdesconto(edtDescUnitario->Value());
        itensMontados_ = FMontaItens(true);
        if (!FValidaCampos()) {
            AtualizarBotoesComplemento();
            return;
        }
        accept();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

// Checks run one at a time and stop at the first failure, so the clerk deals with one message at a
// time. Where possible the focus or tab moves to the place to correct. It expects itensMontados_
// to have been built from the current screen.
bool TFrmDetalhamentoDeKit::FValidaCampos()
{
    try {
        const double quantidade = quantidadeKit();
        if (quantidade > 0 && !FValidaEstoque(quantidade))
            return false;
        // The field is read again instead of using the local copy, so a quantity changed during
        // the stock check is judged by its new value. A zero quantity skips that check and is
        // refused here.
        if (!(quantidadeKit() > 0)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O kit não pode ter sua quantidade igual a zero."));
            edtQuantidade->setFocus();
            return false;
        }
        if (!(edtPreco->Value() > 0)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O kit não pode ter o valor menor ou igual a zero."));
            return false;
        }
        if (edtAcrescUnitario->Value() < 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O acréscimo unitário não pode ser menor que zero."));
            return false;
        }
        if (!FValidaDesconto()) {
            edtDescUnitario->setFocus();
            return false;
        }
        if (FExisteItemSemValor()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Um ou mais itens que fazem parte do kit, estão com valor zerado.\r"
                               "Esse kit não poderá ser utilizado."));
            return false;
        }
        if (FQuantidadeSeriesLotesDiferente(itensMontados_.get())) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Quantidade do kit está diferente da quantidade de séries/lotes informados.\r"
                               "Corrija essa situação."));
            return false;
        }
        // Receives the kind of complement that is pending: 1 for lots, 2 for series, 3 for grade.
        // The matching button is enabled so that the clerk can supply it at once.
        int tipo = 0;
        if (FVerificaComplementoPendente(itensMontados_.get(), tipo)) {
            pgcDetalhes->setCurrentWidget(tabComplementos);
            if (tipo == 1)
                btnInfLotes->setEnabled(true);
            else if (tipo == 2)
                btnInfSerie->setEnabled(true);
            else if (tipo == 3)
                btnInfGrade->setEnabled(true);
            grdItensKit->setFocus();
            return false;
        }
        if (!FValidaTributos()) {
            PMostraTributos();
            pgcDetalhes->setCurrentWidget(tabTributos);
            PHabilitaTributos();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // This call has to leave by an exception: no return follows it in a function that must
        // give back a bool.
        produto::FalharComClasse(
            QStringLiteral("Houve um problema ao validar os campos da tela de detalhamento de kit.\r"), e);
    }
}

// ---- items -----------------------------------------------------------------

std::shared_ptr<TColItens> TFrmDetalhamentoDeKit::FMontaItens(bool ComImpostos)
{
    try {
        if (!cdsKitItens->Active() || cdsKitItens->IsEmpty())
            return nullptr;
        // The list keeps its sale alive.
        auto venda = std::make_shared<TVenda>();
        venda->vItens = std::make_shared<TColItens>(venda.get());
        // The pointer addresses the list but shares the ownership of the sale. This matters
        // because the list was given a raw pointer to that sale, which would dangle if the sale
        // died on return.
        std::shared_ptr<TColItens> lista(venda, venda->vItens.get());
        const int registro = cdsKitItens->RecNo();
        // Keeps the grid from following the cursor during the walk. The catch block turns the
        // controls on again, as a failure would otherwise leave the grid frozen.
        cdsKitItens->DisableControls();
        cdsKitItens->First();
        while (!cdsKitItens->Eof()) {
            lista->Adiciona(montarItem(kitItens("id").AsInteger(), ComImpostos, *lista));
            cdsKitItens->Next();
        }
        cdsKitItens->SetRecNo(registro);
        cdsKitItens->EnableControls();
        return lista;
    } catch (const std::exception& e) {
        if (cdsKitItens->ControlsDisabled())
            cdsKitItens->EnableControls();
        produto::FalharComClasse(QStringLiteral("Houve um problema ao retornar os itens que foram selecionados.\r"),
                                 e);
    }
}

// Quantities are read from the current row of cdsKitItens, so the caller must have placed the
// cursor on the row whose id is Indice. The component must exist, because it is used without a
// null test.
std::shared_ptr<TItem> TFrmDetalhamentoDeKit::montarItem(int Indice, bool ComImpostos, TColItens& Lista)
{
    TKititem* comp = componente(Indice);
    auto item = std::make_shared<TItem>();
    item->SetVenda(Lista.GetVenda());
    item->SetProduto(comp->GetProduto());
    if (comp->GetProduto())
        item->SetUnidade(comp->GetProduto()->GetUnidadesaida());
    // The row holds the quantity for one kit, so it is multiplied by the number of kits: 3 kits
    // with 2 units each give an item of 6.
    item->SetQuantidade(quantidadeKit() * kitItens("Quantidade").AsFloat());
    aplicarPrecos(*item);
    item->SetSequencialKit(args_.SequencialKit);
    item->SetAlterado(true);
    item->SetDt_Inclusao(QDateTime::currentDateTime());
    aplicarSelecaoEstoque(*item, *comp);
    // Taxes come last, when quantity, prices and stock selection are already on the item.
    if (ComImpostos)
        aplicarImpostos(*item, *comp);
    return item;
}

// Decides which stock entry the item uses. Lot and series products take the clerk's selection or,
// failing that, the one already in the document; other products take the entry of the component's
// grade. A component without a product is left alone.
void TFrmDetalhamentoDeKit::aplicarSelecaoEstoque(TItem& Item, const TKititem& Componente)
{
    TProduto* produto = Componente.GetProduto().get();
    if (!produto)
        return;
    const uint8_t tipo = produto->GetTipoEstoque();
    if (tipo == TProduto::EstoqueLote || tipo == TProduto::EstoqueSerie) {
        std::shared_ptr<IVariacaoEstoque> selecao = Componente.GetSelecaoEstoque();
        // The fallback differs by type: series are not looked up in insertion mode, while lots are
        // looked up in any mode as long as the document has items.
        const bool podeBuscar = tipo == TProduto::EstoqueSerie
                                    ? args_.Itens && args_.Modo != QLatin1String("I")
                                    : args_.Itens && args_.Itens->Count() > 0;
        // The clerk's selection on the component has priority over the document's. The search uses
        // grade "0000", whatever the component's own grade is. If neither source has a selection,
        // null is passed on to the item.
        if (!selecao && podeBuscar)
            if (TItem* doc = args_.Itens->BuscaItem(Componente.GetCodprod(), QStringLiteral("0000"), 0))
                selecao = doc->GetEstoqueVariacao();
        Item.SetEstoqueVariacao(selecao);
        return;
    }
    // A plain or grid product takes the stock entry of the component's grade.
    if (const auto& estoque = produto->GetEstoqueGrade())
        for (int i = 0; i < estoque->Count(); ++i)
            if (estoque->Codigo(i) == Componente.GetCodgrade()) {
                // The entry is copied, so the item holds its own and changes to it do not reach
                // the product's list. The cast relies on the entries of this list being TCompprod.
                // The first matching grade ends the search; if none matches, for example because
                // the grade is still open, no entry is set here.
                auto compprod = std::make_shared<TCompprod>(*static_cast<const TCompprod*>(estoque->Item(i).Endereco()));
                Item.SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(compprod));
                break;
            }
}
