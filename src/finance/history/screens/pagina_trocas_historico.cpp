/*
 * Lists a customer's exchanges in a grid fed by an in-memory data set. The constructor defines the
 * fields, their formats and the columns once. Each time the page is shown, TrocasShow empties the
 * set, queries by the customer code in the shared state and the logged branch, and copies the
 * result in row by row. Header clicks sort the grid, and an event filter sees its key presses
 * first.
 */
#include "finance/history/screens/pagina_trocas_historico.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "finance/history/consultas_historico_trocas.h"
#include "finance/history/vendas_historico.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const Qt::Alignment kDireitaTrocas = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

TPaginaTrocasHistorico::TPaginaTrocasHistorico(TEstadoHistorico& Estado, QWidget* Pai)
    : QWidget(Pai), estado_(Estado)
{
    setObjectName(Nome());
    cdsTrocas = new TClientDataSet(this);
    cdsTrocas->setObjectName(u"cdsTrocas"_s);
    // The order of these fields matters: TrocasShow appends its values by position, so a field
    // added or moved here must be added or moved there too. The grid columns below go by field
    // name and may stand in another order.
    const struct {
        const char* nome;
        const char* titulo;
        db::TipoCampo tipo;
    } campos[] = {
        {"TipoPedido", "Tipo", db::TipoCampo::Texto},
        {"DataPedido", "Data", db::TipoCampo::Data},
        {"CodPedidoOriginal", "Original", db::TipoCampo::Texto},
        {"TotalPedido", "Vlr. Original", db::TipoCampo::Numerico},
        {"CodPedidoVenda", "Venda", db::TipoCampo::Texto},
        {"ValorVenda", "Vlr. Venda", db::TipoCampo::Numerico},
        {"CodPedidoTroca", "Troca", db::TipoCampo::Texto},
        {"ValorTroca", "Vlr. Troca", db::TipoCampo::Numerico},
    };
    for (const auto& c : campos) {
        TCampoMemoria& campo = cdsTrocas->AddField(QString::fromLatin1(c.nome));
        campo.DisplayLabel = QString::fromLatin1(c.titulo);
        campo.DataType = c.tipo;
    }
    for (const QString& campo : {u"TotalPedido"_s, u"ValorVenda"_s, u"ValorTroca"_s})
        AplicaFormato(*cdsTrocas, campo, u"#,##0.00"_s);
    AplicaFormatoData(*cdsTrocas, u"DataPedido"_s);
    cdsTrocas->CreateDataSet();

    GridTrocas = new TGradePesquisa(this);
    GridTrocas->setObjectName(u"GridTrocas"_s);
    GridTrocas->DefinirDataSet(cdsTrocas);
    GridTrocas->DefinirColunas({
        {u"DataPedido"_s, u"Data"_s, true, 76},
        {u"CodPedidoTroca"_s, u"Troca"_s, true, 90},
        {u"TipoPedido"_s, u"Tipo"_s, true, 40},
        {u"CodPedidoOriginal"_s, u"Original"_s, true, 90},
        {u"TotalPedido"_s, u"Vl. Original"_s, true, 90, kDireitaTrocas},
        {u"CodPedidoVenda"_s, u"Venda"_s, true, 90},
        {u"ValorVenda"_s, u"Vl. Venda"_s, true, 90, kDireitaTrocas},
        {u"ValorTroca"_s, u"Vl. Troca"_s, true, 90, kDireitaTrocas},
    });
    GridTrocas->horizontalHeader()->setSectionsClickable(true);
    connect(GridTrocas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TPaginaTrocasHistorico::GridTrocasTitleClick);
    // The filter gets the grid's events before the grid does, which is what lets eventFilter stop
    // a key.
    GridTrocas->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridTrocas);
}

TPaginaTrocasHistorico::~TPaginaTrocasHistorico() = default;

void TPaginaTrocasHistorico::TrocasShow()
{
    // The grid follows the rows again in every case, also when the read fails.
    struct Controles {
        TClientDataSet* ds;
        ~Controles() { ds->EnableControls(); }
    };
    cdsTrocas->DisableControls();
    // Declared right after DisableControls, so every way out of the method from here on runs the
    // matching EnableControls.
    Controles controles{cdsTrocas};
    // The set is emptied before the query runs, so a failed read leaves an empty list and not the
    // rows of the customer shown before.
    cdsTrocas->Close();
    cdsTrocas->CreateDataSet();
    const QList<TTrocaHistorico> trocas = TConsultasHistoricoTrocas(TConexao::getInstancia()->GetConexao())
                                              .Trocas(estado_.CodCliente, ValoresLogin().FilialLogada);
    // An exchange without a valid date gets a null value in DataPedido, so the field holds no date
    // instead of an invalid one.
    for (const TTrocaHistorico& t : trocas)
        cdsTrocas->AppendRecord({t.TipoPedido, t.DataPedido.isValid() ? QVariant(t.DataPedido) : QVariant(),
                                 t.CodPedidoOriginal, t.TotalPedido, t.CodPedidoVenda, t.ValorVenda,
                                 t.CodPedidoTroca, t.ValorTroca});
    // Appending leaves the cursor on the last row; this puts it back at the top.
    cdsTrocas->First();
}

void TPaginaTrocasHistorico::GridTrocasTitleClick(int Coluna)
{
    GridTrocas->OrdenarColunaGrid(Coluna);
    // Every column is visited so that the earlier bold title is cleared too: a click on column 2
    // sets the flag there and resets it on all the others.
    for (int i = 0; i < GridTrocas->QuantidadeColunas(); ++i)
        GridTrocas->Coluna(i).TituloNegrito = i == Coluna;
    GridTrocas->AtualizarColunas();
}

bool TPaginaTrocasHistorico::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Returning true ends the event here and the grid never receives the key. Other keys and other
    // events go on to the base class.
    if (Objeto == GridTrocas && Evento->type() == QEvent::KeyPress
        && GridTrocasKeyDown(static_cast<QKeyEvent*>(Evento)->key()))
        return true;
    return QWidget::eventFilter(Objeto, Evento);
}
