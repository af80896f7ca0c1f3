/*
 * Lets the clerk spread an item's quantity over the lots of its product and turns the marked rows
 * into lot movements. FExibeLotes reads the branch's parameters, has PCarregaLotes fill the
 * in-memory data set, may run an automatic spread, and then shows the dialog; OK passes through
 * executarOk, which checks the rows before the dialog may be accepted. The data set is the shared
 * state: typing, double clicks and the automatic spread write the mark and the typed quantity
 * there and post through postar, which keeps the two in step according to the clerk's column and
 * refreshes the totals. The chosen rows are read back from it at the end.
 */
#include "model/estoque/screens/exibe_lotes.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/estoque/lotes_documento_bo.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/comum/falha_produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// criarDataSet walks this array and the titles below by column number, from colMarcador to
// colIndice, so both must stay in the order of the column constants.
const char* const kCamposGradeLotes[] = {"Marcador", "CodLote", "Dt_Fabricacao", "Dt_Validade", "QuantDisponivel",
                                         "QtdeDigitada", "Indice"};
const char* const kTitulosGradeLotes[] = {"Marcar", "Lote", "Data Fabricação", "Data Validade", "Qtde. Disponível",
                                          "Qtde. Digitada", "Indice"};
// These fields come after Indice, and the grid hides its columns from Indice on. They carry the
// lot's own data along with the row, and the movements and the lots handed back are filled from
// some of them.
const char* const kOutrosCamposLotes[] = {"CodEmpresa", "TipoMov",  "Documento",      "CodProd",       "Dt_Entrada",
                                          "Quantidade", "Preco",    "PrecoVenda",     "QtdeBaixada",   "PercGerminacao",
                                          "Partida",    "NumDocOrig", "CodFabr",      "QtdeReservada", "Id"};
// The kind of the lot movements the picker hands back: a sale's exit.
const QString kTipoMovSaidaLote = QStringLiteral("55");
// The wider tolerance decides whether a lot still has something free, the narrower one whether a
// quantity is left to spread. A value of 0.0005 is nothing for the first and still something for
// the second.
constexpr double kToleranciaLote = 0.001;
constexpr double kToleranciaDistribuicao = 0.0001;

bool acimaDeZeroExibeLotes(double Valor, double Tolerancia) { return Valor > Tolerancia; }

// The number of decimals of a quantity mask: what follows its last ".".
int casasDaMascaraLotes(const QString& Mascara)
{
    // For "#,##0.000" the last point is at index 5 of 9 characters, so 9 - 5 - 1 gives 3 decimals.
    // A mask without a point gives 0.
    const int ponto = Mascara.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : static_cast<int>(Mascara.size() - ponto - 1);
}

// Upper case with the accents of the Windows-1252 letters taken away, as the
// lot filter compares them (Î and Û are kept).
QString semAcentosFiltroLotes(const QString& Texto)
{
    // Upper case comes first, so the switch needs the codes of the capital letters only.
    QString r = Texto.toUpper();
    for (QChar& c : r) {
        switch (c.unicode()) {
        case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: c = QLatin1Char('A'); break;
        case 0xC8: case 0xC9: case 0xCA: case 0xCB: c = QLatin1Char('E'); break;
        case 0xCC: case 0xCD: case 0xCF: c = QLatin1Char('I'); break;
        case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: c = QLatin1Char('O'); break;
        case 0xD9: case 0xDA: case 0xDC: c = QLatin1Char('U'); break;
        case 0xC7: c = QLatin1Char('C'); break;
        default: break;
        }
    }
    return r;
}

// Only "Qtde. Digitada" is typed in, and only digits and one comma.
class DelegadoQtdeExibeLotes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(Pai);
        // The pattern also accepts an empty text and a lone comma. The model's setData reads the
        // empty text as 0 and refuses the comma, since "." is not a number, which leaves the row
        // as it was.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*,?[0-9]*")), edit));
        return edit;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override
    {
        // A zero opens as an empty editor, so the clerk need not delete it first. The point
        // becomes a comma because the validator takes no point; setData changes it back.
        const double v = Indice.data(Qt::EditRole).toDouble();
        static_cast<QLineEdit*>(Editor)->setText(
            v == 0 ? QString() : QString::number(v, 'f', -1).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const override
    {
        Modelo->setData(Indice, static_cast<QLineEdit*>(Editor)->text(), Qt::EditRole);
    }
};

}  // namespace

// The lots' grid: the typed quantity editable while the grid is not read-only.
class ModeloGradeExibeLotes : public ModeloClientDataSet {
public:
    ModeloGradeExibeLotes(TfrmExibeLotes* Dono) : ModeloClientDataSet(Dono->cdsLotes, Dono), dono_(Dono) {}

    Qt::ItemFlags flags(const QModelIndex& Indice) const override
    {
        Qt::ItemFlags f = ModeloClientDataSet::flags(Indice);
        // The grid's edit triggers are the switch for typing: while they are NoEditTriggers the
        // cell loses its editable flag as well.
        if (Indice.column() == TfrmExibeLotes::colQtdeDigitada && dono_->gridLotes->editTriggers() != QAbstractItemView::NoEditTriggers)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override
    {
        if (Papel != Qt::EditRole || Indice.column() != TfrmExibeLotes::colQtdeDigitada)
            return false;
        bool ok = false;
        QString texto = Valor.toString().trimmed();
        texto.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = texto.isEmpty() ? 0 : texto.toDouble(&ok);
        if (!texto.isEmpty() && !ok)
            return false;
        // Model rows count from 0 and record numbers from 1. The column is selected before the
        // value is written because postar decides by it: with the mark column still current, a 5
        // typed on an unmarked row would be set back to 0.
        dono_->cdsLotes->SetRecNo(Indice.row() + 1);
        dono_->SelecionarColuna(TfrmExibeLotes::colQtdeDigitada);
        dono_->DigitarQuantidade(v);
        return true;
    }

private:
    TfrmExibeLotes* dono_;
};

TfrmExibeLotes::TfrmExibeLotes(TSQLConnection* Conexao, QWidget* Pai)
    : TDialogoLotes(colQtdeDigitada, -1, Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    setObjectName(QStringLiteral("frmExibeLotes"));
    setWindowTitle(QStringLiteral("Lotes"));
    criarDataSet();

    auto* rotuloProduto = new QLabel(QStringLiteral("Produto:"), this);
    lblProduto = new QLabel(this);
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    edtFiltroLotes = new QLineEdit(this);
    edtFiltroLotes->setObjectName(QStringLiteral("edtFiltroLotes"));
    edtFiltroLotes->setMaxLength(20);
    edtFiltroLotes->setPlaceholderText(QStringLiteral("Filtrar Lotes"));
    // Quotes are taken out of the filter as they arrive. setText fires textChanged again, and that
    // inner call applies the filter, so the outer one returns at once. Typing L'1 leaves L1 in the
    // box.
    connect(edtFiltroLotes, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        QString limpo = Texto;
        limpo.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        if (limpo != Texto) {
            edtFiltroLotes->setText(limpo);
            return;
        }
        aplicarFiltro();
    });
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setToolTip(QStringLiteral("Limpar campos para novo relatório (Alt + L)"));
    btnLimpar->setAutoDefault(false);
    connect(btnLimpar, &QPushButton::clicked, edtFiltroLotes, &QLineEdit::clear);

    const auto numero = [this](const char* Nome) {
        auto* n = new TNumEdit(this);
        n->setObjectName(QLatin1String(Nome));
        n->setReadOnly(true);
        return n;
    };
    edtQuantidade = numero("edtQuantidade");
    ndtQntdDigitada = numero("ndtQntdDigitada");
    ndtQntdSaldo = numero("ndtQntdSaldo");

    auto* grupo = new QGroupBox(QStringLiteral("Lotes disponíveis"), this);
    // No column is the clerk's while the lots are loaded and spread, before
    // the dialog shows.
    criarGrade(grupo, new ModeloGradeExibeLotes(this), colIndice);
    // The filter hides rows of the view by their position. After a reset another lot may stand at
    // the same position, so the hiding is worked out again.
    connect(gridLotes->model(), &QAbstractItemModel::modelReset, this, &TfrmExibeLotes::aplicarFiltro);
    gridLotes->setItemDelegateForColumn(colQtdeDigitada, new DelegadoQtdeExibeLotes(gridLotes));
    gridLotes->verticalHeader()->setVisible(true);
    gridLotes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(gridLotes->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmExibeLotes::ordenarPeloTitulo);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(gridLotes);

    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnDesmarcar = new QPushButton(QStringLiteral("&Desmarcar"), this);
    btnDesmarcar->setObjectName(QStringLiteral("btnDesmarcar"));
    connect(btnOk, &QPushButton::clicked, this, &TfrmExibeLotes::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDesmarcar, &QPushButton::clicked, this, [this] {
        PDesmarcaLotes();
        gridLotes->setFocus();
    });

    auto* topo = new QHBoxLayout;
    topo->addWidget(rotuloProduto);
    topo->addWidget(lblProduto, 1);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar Lotes"), this));
    filtro->addWidget(edtFiltroLotes, 1);
    filtro->addWidget(btnLimpar);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Qtde. Pedida"), this));
    totais->addWidget(edtQuantidade);
    totais->addWidget(new QLabel(QStringLiteral("Qtde. Digitada"), this));
    totais->addWidget(ndtQntdDigitada);
    totais->addWidget(new QLabel(QStringLiteral("Saldo"), this));
    totais->addWidget(ndtQntdSaldo);
    auto* botoes = LinhaBotoesDialogo(btnDesmarcar, btnOk, btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(filtro);
    layout->addLayout(totais);
    layout->addWidget(grupo, 1);
    layout->addLayout(botoes);
    setFixedSize(640, 420);
    PCentralizaForm(this);
}

TfrmExibeLotes::~TfrmExibeLotes() = default;


void TfrmExibeLotes::criarDataSet()
{
    for (int c = colMarcador; c <= colIndice; ++c)
        cdsLotes->AddField(QLatin1String(kCamposGradeLotes[c])).DisplayLabel = QString::fromUtf8(kTitulosGradeLotes[c]);
    for (const char* nome : kOutrosCamposLotes)
        cdsLotes->AddField(QLatin1String(nome));
    FormatarDatasLotes(cdsLotes);
    for (const char* nome : {"QuantDisponivel", "QtdeDigitada"}) {
        TCampoMemoria& quantidade = cdsLotes->FieldByName(QLatin1String(nome));
        quantidade.EditMask = QStringLiteral("#,##0.00");
        // The mask is read from the field at each call, so FExibeLotes can replace it after
        // loading and this handler follows without being set again.
        quantidade.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
            Texto = formatarMascara(Campo.EditMask, Campo.AsFloat());
        };
    }
    cdsLotes->CreateDataSet();
    criarIndices();
    cdsLotes->SetIndexFieldNames(QStringLiteral("Indice"));
}

void TfrmExibeLotes::criarIndices()
{
    // The mark and typed-quantity columns get no index, and ordenarPeloTitulo refuses the same
    // two, so a click on a title cannot ask for an index name that was never added. The two loops
    // of conditions must change together.
    for (int c = colCodLote; c <= colIndice; ++c) {
        if (c == colQtdeDigitada)
            continue;
        const QString campo = QLatin1String(kCamposGradeLotes[c]);
        cdsLotes->AddIndex(QStringLiteral("idx") + campo + QStringLiteral("ASC"), campo, false);
        cdsLotes->AddIndex(QStringLiteral("idx") + campo + QStringLiteral("DESC"), campo, true);
    }
}

void TfrmExibeLotes::ordenarPeloTitulo(int Coluna)
{
    if (Coluna <= colMarcador || Coluna == colQtdeDigitada || Coluna > colIndice)
        return;
    const QString campo = QLatin1String(kCamposGradeLotes[Coluna]);
    const QString asc = QStringLiteral("idx") + campo + QStringLiteral("ASC");
    // The first click on a title sorts ascending and the next one descending. Coming from another
    // column, the current index name does not match, so the order starts ascending again.
    cdsLotes->SetIndexName(cdsLotes->IndexName() == asc ? QStringLiteral("idx") + campo + QStringLiteral("DESC")
                                                        : asc);
    cdsLotes->First();
}

bool TfrmExibeLotes::permiteAjuste() const
{
    // Without parameters for the branch the answer is no, which keeps the typed total bound to the
    // ordered quantity.
    return paramdav_ && paramdav_->GetPermiteAjusteQuantLote() == 1;
}

// Appends a row for the lot and leaves it unposted: the callers still correct the available
// quantity or the mark, and must call Post themselves. Selecionado may be null and is then taken
// as nothing typed and not marked.
void TfrmExibeLotes::inserirLinha(const TLotes& Lote, const TLotes* Selecionado, int Indice, double QuantDisponivel)
{
    cdsLotes->Append();
    campo("CodLote").SetValue(Lote.GetCodlote().trimmed());
    campo("Id").SetValue(0);
    campo("Dt_Fabricacao").SetValue(Lote.GetDt_fabricacao());
    campo("Dt_Validade").SetValue(Lote.GetDt_validade());
    campo("QuantDisponivel").SetValue(QuantDisponivel);
    campo("CodEmpresa").SetValue(Lote.GetCodEmpresa());
    campo("TipoMov").SetValue(Lote.GetTipomov());
    campo("Dt_Entrada").SetValue(Lote.GetDt_entrada());
    campo("Preco").SetValue(Lote.GetPreco());
    campo("Quantidade").SetValue(Lote.GetQuantidade());
    campo("Documento").SetValue(Lote.GetDocumento());
    campo("QtdeBaixada").SetValue(Lote.GetQtdebaixada());
    campo("PercGerminacao").SetValue(Lote.GetPercgerminacao());
    campo("Partida").SetValue(Lote.GetPartida());
    campo("NumDocOrig").SetValue(Lote.GetNumdocorig());
    campo("CodFabr").SetValue(Lote.GetCodfabr());
    campo("PrecoVenda").SetValue(Lote.GetPrecovenda());
    campo("QtdeReservada").SetValue(Lote.GetQtdeReservada());
    campo("CodProd").SetValue(Lote.GetCodProd());
    campo("Indice").SetValue(Indice);
    campo("QtdeDigitada").SetValue(Selecionado ? Selecionado->GetQuantidade() : 0.0);
    // FExibeLotes hands lots back with ID 1 for a chosen row and 0 for the rest, with the typed
    // amount as their quantity. Reading both here restores the clerk's earlier choice when the
    // dialog opens again.
    campo("Marcador").SetValue(Selecionado && Selecionado->GetID() == 1 ? QStringLiteral("S") : QStringLiteral("N"));
}

void TfrmExibeLotes::PCarregaLotes(const TColLotes& Lotes)
{
    carregando_ = true;
    struct FimCarga {
        bool& c;
        ~FimCarga() { c = false; }
    } fim{carregando_};
    try {
        cdsLotes->DisableControls();
        // The destructor runs as the try block unwinds, so the controls are on again before the
        // catch below raises its message, as well as after a normal load or an early exit.
        struct Retoma {
            TClientDataSet* d;
            ~Retoma() { d->EnableControls(); }
        } retoma{cdsLotes};
        cdsLotes->Close();
        cdsLotes->CreateDataSet();
        const bool validaEstoque = TDavValidaEstoqueBO::ValidaEstoqueModo1() || TDavValidaEstoqueBO::ValidaEstoqueModo2()
                                   || TDavValidaEstoqueBO::ValidaEstoqueModo3();
        const bool vendaGravada = venda_ && venda_->GetGravado();
        const QString tipoPedido = venda_ && venda_->vCabecalho ? venda_->vCabecalho->GetTipopedido() : QString();
        const QString codPedido = venda_ && venda_->vCabecalho ? venda_->vCabecalho->GetCodpedido() : QString();
        lerLotesDoItem();
        for (int i = 0; i < Lotes.Count(); ++i) {
            const TLotes lote = *Lotes.GetItem(i);
            // An earlier choice belongs to this lot only if lot, company, product and document all
            // agree once trimmed; the first match is taken.
            const TLotes* selecionado = nullptr;
            if (selecionados_) {
                for (int s = 0; s < selecionados_->Count() && !selecionado; ++s) {
                    const TLotes* l = selecionados_->GetItem(s);
                    if (l->GetCodlote().trimmed() == lote.GetCodlote().trimmed()
                        && l->GetCodEmpresa().trimmed() == lote.GetCodEmpresa().trimmed()
                        && l->GetCodProd().trimmed() == lote.GetCodProd().trimmed()
                        && l->GetDocumento().trimmed() == lote.GetDocumento().trimmed())
                        selecionado = l;
                }
            }
            const double livre = lote.QuantidadeLivre();
            // A lot with nothing free still enters this branch when it has no reservation, or when
            // one of the three stock modes is on. The others go on to the search for the order's
            // own reservations further down.
            if (acimaDeZeroExibeLotes(livre, kToleranciaLote) || lote.GetQtdeReservada() == 0 || validaEstoque) {
                // A negative reservation counts as none, so it cannot add to what is usable. With
                // quantity 10, 4 already taken and -2 reserved, 6 is usable; with 6 reserved, 10 -
                // 4 - 6 leaves 0 and the lot is skipped.
                const double reservada = lote.GetQtdeReservada() < -kToleranciaLote ? 0 : lote.GetQtdeReservada();
                const float utilizavel = static_cast<float>(lote.GetQuantidade() - lote.GetQtdebaixada() - reservada);
                if (!(utilizavel > static_cast<float>(kToleranciaDistribuicao)))
                    continue;
                // Entries with the same lot code share one row, whatever their document. Entries
                // with 5 and 3 free become a row with 8 available, and the other fields stay those
                // of the first entry.
                if (cdsLotes->Locate(QStringLiteral("CodLote"), {lote.GetCodlote().trimmed()})) {
                    cdsLotes->Edit();
                    campo("Quantidade").SetValue(campo("Quantidade").AsFloat() + lote.GetQuantidade());
                    campo("QuantDisponivel").SetValue(campo("QuantDisponivel").AsFloat() + livre);
                    cdsLotes->Post();
                    continue;
                }
                inserirLinha(lote, selecionado, i, livre);
                if (vendaGravada) {
                    // The quantity this stored order already reserves in the
                    // lot is the order's own to take again.
                    const double reservado = TLotesDocumentoBO(conexao_).ReservadoPeloPedido(
                        lote.GetCodEmpresa(), tipoPedido, codPedido, lote.GetCodProd(), lote.GetCodlote());
                    // The row is still being inserted here, so the sum goes into the same post.
                    // With 4 free and 3 already reserved by the order, the row offers 7.
                    if (TDavValidaEstoqueBO::ReservaModo0())
                        campo("QuantDisponivel").SetValue(campo("QuantDisponivel").AsFloat() + reservado);
                }
                cdsLotes->Post();
                // PMarcaLotesDoItem edits the current record, so it runs after the post, while the
                // new row is still the current one.
                if (item_)
                    PMarcaLotesDoItem(vendaGravada);
                continue;
            }
            // Without a sale there is no order whose reservations could be looked up, so a lot
            // that failed the test above is not offered.
            if (!venda_)
                continue;
            // A lot with nothing free that this order reserved: offered with
            // what the order holds of it.
            const auto reservas = TLotesDocumentoBO(conexao_).ReservasDoPedido(
                ValoresLogin().FilialLogada, tipoPedido, codPedido, lote.GetCodProd(), lote.GetCodlote());
            if (!reservas)
                continue;
            for (int r = 0; r < reservas->Count(); ++r) {
                const TLotemovbaixa* mov = reservas->GetItem(r);
                const TLotes* loteMov = mov->GetLote().get();
                // A reservation counts when it is for this lot and this order, holds a positive
                // reserved or moved quantity, and its own lot record still shows something free. A
                // movement without a lot record is passed over.
                if (mov->GetCodlote().trimmed() != lote.GetCodlote().trimmed()
                    || mov->GetDocumento().trimmed() != codPedido
                    || !(mov->GetQuantidade() + mov->GetQuantreservada() > 0) || !loteMov
                    || !acimaDeZeroExibeLotes(loteMov->QuantidadeLivre(), kToleranciaLote))
                    continue;
                inserirLinha(lote, selecionado, i, loteMov->QuantidadeLivre());
                // The clerk's earlier choice has the last word: inserirLinha has already written
                // it. Without one, the row starts marked with the quantity the order reserves.
                if (!selecionado) {
                    campo("QtdeDigitada").SetValue(mov->GetQuantreservada());
                    campo("Marcador").SetValue(QStringLiteral("S"));
                }
                cdsLotes->Post();
            }
        }
        cdsLotes->First();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao carregar os lotes do produto.\r"), e);
    }
}

// Prepares the movements that PMarcaLotesDoItem compares with the rows, so it must run before the
// first row is inserted. The list holds plain pointers to movements the item owns, and SetLote
// changes those movements themselves; the item must therefore outlive the form.
void TfrmExibeLotes::lerLotesDoItem()
{
    // Each lot the item already takes is read once, not once per row.
    const auto* variacao = item_ ? dynamic_cast<const TVariacaoLotes*>(item_->GetEstoqueVariacao().get()) : nullptr;
    if (!variacao)
        return;
    try {
        TLotesDocumentoBO lotes(conexao_);
        const TColLotemovbaixa& movimentos = *variacao->GetLotes();
        for (int m = 0; m < movimentos.Count(); ++m) {
            TLotemovbaixa* mov = movimentos.GetItem(m);
            mov->SetLote(std::shared_ptr<TLotes>(
                lotes.EntradaDoLote(mov->GetCodEmpresa(), mov->GetCodProd(), mov->GetCodlote())));
            movimentosDoItem_ << mov;
        }
    } catch (const std::exception& e) {
        // The item's lots only pre-mark the list: the clerk is told why they
        // come unmarked, and the lots are still offered.
        movimentosDoItem_.clear();
        TMessageUtil::MostrarErro(QStringLiteral("Houve um problema ao marcar os lotes do item.\r")
                                  + QString::fromUtf8(e.what()));
    }
}

// Marks the current row if the item already takes its lot, and corrects what the row offers. It
// expects the row to be posted and movimentosDoItem_ to be filled; with an empty list it does
// nothing.
void TfrmExibeLotes::PMarcaLotesDoItem(bool VendaGravada)
{
    for (const TLotemovbaixa* mov : std::as_const(movimentosDoItem_)) {
        const TLotes* lote = mov->GetLote().get();
        // Besides the lot code, the ID of the movement's lot must equal the row's Id, which
        // inserirLinha sets to 0.
        if (!lote || lote->GetCodlote().trimmed() != campo("CodLote").AsString()
            || campo("Id").AsInteger() != lote->GetID())
            continue;
        cdsLotes->Edit();
        const double digitada = mov->GetQuantreservada() + mov->GetQuantPrevista();
        campo("QtdeDigitada").SetValue(digitada);
        const double disponivel = campo("QuantDisponivel").AsFloat();
        const bool semReserva = TDavValidaEstoqueBO::ReservaModo0() || TDavValidaEstoqueBO::ReservaModo2();
        // In modes 0 and 2 an unsaved sale gets its reserved part added back: 10 available with 2
        // reserved gives 12. A stored one gets the same only if available, reserved and typed are
        // equal, as 5, 5 and 5 giving 10. Otherwise the planned part is also taken off: 10
        // available, 2 reserved and 3 planned make 5 typed, and 10 + 2 - 5 leaves 7.
        if (((disponivel == mov->GetQuantreservada() && disponivel == digitada) || !VendaGravada) && semReserva)
            campo("QuantDisponivel").SetValue(disponivel + mov->GetQuantreservada());
        else
            campo("QuantDisponivel").SetValue(disponivel + mov->GetQuantreservada() - digitada);
        campo("Marcador").SetValue(QStringLiteral("S"));
        cdsLotes->Post();
    }
}

// Recomputes the totals from the rows, read by position so that the current record does not move.
// Rows hidden by the filter and rows without a mark count as well. With 10 ordered and 4 and 3
// typed, the total is 7 and the balance 3; typing more than ordered makes the balance negative.
void TfrmExibeLotes::cdsLotesAfterPost()
{
    double digitada = 0;
    for (int l = 0; l < cdsLotes->RecordCount(); ++l)
        digitada += cdsLotes->ValorNaLinha(l, colQtdeDigitada).toDouble();
    ndtQntdDigitada->SetValue(digitada);
    ndtQntdSaldo->SetValue(edtQuantidade->Value() - digitada);
}

// Posts the row under edit after bringing its mark and typed quantity into step, then refreshes
// the totals. The row must already be in edit or insert state.
void TfrmExibeLotes::postar()
{
    TCampoMemoria& qtde = campo("QtdeDigitada");
    TCampoMemoria& marcador = campo("Marcador");
    // The clerk's column tells which of the two was changed last. A quantity without a mark means,
    // on the mark column, that the mark was just taken away, so the quantity goes to 0; on the
    // quantity column it means a number was just typed, so the row gets its mark. A 0 on the
    // quantity column removes the mark. With no column selected, as before the dialog shows, both
    // values stay as written.
    if (qtde.AsFloat() != 0 && marcador.AsString() != QLatin1String("S")) {
        if (colunaSelecionada_ == colMarcador)
            qtde.SetValue(0.0);
        else if (colunaSelecionada_ == colQtdeDigitada)
            marcador.SetValue(QStringLiteral("S"));
    } else if (qtde.AsFloat() == 0 && colunaSelecionada_ == colQtdeDigitada) {
        marcador.SetValue(QStringLiteral("N"));
    }
    cdsLotes->Post();
    cdsLotesAfterPost();
}

// Spreads the ordered quantity over the rows in one pass, in the current order or by lot code.
// With SomenteLoteInteiro a lot is used only if it can cover the whole remainder alone. It posts
// row by row, so the totals are up to date when it returns.
void TfrmExibeLotes::PDistribuiQuantidade(bool SomenteLoteInteiro, bool OrdenaPorLote)
{
    // The record numbers stay good during the pass: it writes the mark and the typed quantity, and
    // neither column has an index to sort by.
    QList<int> ordem;  // record numbers in the pass's order
    for (int r = 1; r <= cdsLotes->RecordCount(); ++r)
        ordem << r;
    if (OrdenaPorLote) {
        // Codes are compared as text, so "10" comes before "9". Rows with the same code are
        // ordered by the larger available quantity, which makes that row the one used.
        std::stable_sort(ordem.begin(), ordem.end(), [this](int a, int b) {
            const QString la = cdsLotes->ValorNaLinha(a - 1, colCodLote).toString();
            const QString lb = cdsLotes->ValorNaLinha(b - 1, colCodLote).toString();
            if (la != lb)
                return la < lb;
            return cdsLotes->ValorNaLinha(a - 1, colQuantDisponivel).toDouble()
                   > cdsLotes->ValorNaLinha(b - 1, colQuantDisponivel).toDouble();
        });
    }
    double restante = quantidade_;
    QStringList usados;
    for (int r : ordem) {
        if (!acimaDeZeroExibeLotes(restante, kToleranciaDistribuicao))
            break;
        cdsLotes->SetRecNo(r);
        const QString lote = campo("CodLote").AsString();
        // A lot code is used once per pass even if it stands on several rows, because executarOk
        // refuses a lot with a quantity on more than one marked row.
        if (usados.contains(lote))
            continue;
        usados << lote;
        const double disponivel = campo("QuantDisponivel").AsFloat();
        cdsLotes->Edit();
        // With 10 to spread over lots of 4, 8 and 5, the first gives 4, the second covers the
        // remaining 6, and the loop ends before the third. If lots must cover the remainder alone,
        // none of these reaches 10 and no row is marked; a lot of 12 would take the 10. The
        // tolerance lets a lot short by a rounding error still count as enough.
        if (disponivel > restante - kToleranciaDistribuicao) {
            campo("Marcador").SetValue(QStringLiteral("S"));
            campo("QtdeDigitada").SetValue(restante);
            restante = 0;
        } else if (!SomenteLoteInteiro) {
            campo("Marcador").SetValue(QStringLiteral("S"));
            campo("QtdeDigitada").SetValue(disponivel);
            restante -= disponivel;
        }
        postar();
    }
    cdsLotes->First();
}

void TfrmExibeLotes::PDesmarcaLotes()
{
    // Rows are posted directly and not through postar, which would act on the clerk's column; the
    // totals are then refreshed once after the loop.
    for (int r = 1; r <= cdsLotes->RecordCount(); ++r) {
        cdsLotes->SetRecNo(r);
        cdsLotes->Edit();
        campo("Marcador").SetValue(QStringLiteral("N"));
        cdsLotes->Post();
    }
    cdsLotes->First();
    cdsLotesAfterPost();
}

bool TfrmExibeLotes::FLoteMarcado()
{
    for (int l = 0; l < cdsLotes->RecordCount(); ++l) {
        if (cdsLotes->ValorNaLinha(l, colMarcador).toString() == QLatin1String("S"))
            return true;
    }
    return false;
}

// Tries up to three spreads: in list order, by lot code, and last with a single lot that covers
// the whole quantity. The first two stand if the typed total comes within the tolerance of the
// ordered quantity; otherwise the marks are cleared before the next one. The third is judged only
// by whether a row is marked.
void TfrmExibeLotes::PSelecionaAutomaticamente()
{
    PDistribuiQuantidade(false, false);
    if (std::fabs(ndtQntdDigitada->Value() - quantidade_) <= kToleranciaDistribuicao)
        return;
    PDesmarcaLotes();
    PDistribuiQuantidade(false, true);
    if (std::fabs(ndtQntdDigitada->Value() - quantidade_) <= kToleranciaDistribuicao)
        return;
    PDesmarcaLotes();
    PDistribuiQuantidade(true, false);
    if (!FLoteMarcado()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível selecionar automaticamente o(s) lote(s) para "
                                                   "venda. Favor selecioná-lo(s) manualmente."));
        // Leaving automatic mode lifts the lock on typing and double clicks, since
        // digitacaoLiberada and gridLotesDblClick read this flag. The clerk can then choose by
        // hand, as the alert asks.
        selecaoAutomatica_ = false;
    }
}


bool TfrmExibeLotes::digitacaoLiberada() const
{
    // Typing is locked in one case: the lots were chosen automatically and the branch does not
    // allow their quantities to be adjusted.
    return !(selecaoAutomatica_ && !permiteAjuste());
}

void TfrmExibeLotes::PMarcaLote()
{
    if (cdsLotes->IsEmpty())
        return;
    // The balance is read before the first post below, so it is what was still open when the clerk
    // acted. With nothing open an unmarked row is left alone, while a marked one can still be
    // changed.
    const double saldo = ndtQntdSaldo->Value();
    const bool marcado = campo("Marcador").AsString() == QLatin1String("S");
    if (!(saldo > 0) && !marcado)
        return;
    cdsLotes->Edit();
    if (colunaSelecionada_ == colMarcador) {
        campo("Marcador").SetValue(marcado ? QStringLiteral("N") : QStringLiteral("S"));
        postar();
        // postar has closed the edit, so the row must be opened again before the quantity is
        // written.
        cdsLotes->Edit();
    }
    // A marked row gets the open balance, limited to what the lot has and never below 0. With 6
    // open and 4 available, marking the row fills in 4 and the balance drops to 2. An unmarked row
    // gets 0.
    double valor = saldo < -kToleranciaLote ? 0 : saldo;
    if (saldo > campo("QuantDisponivel").AsFloat())
        valor = campo("QuantDisponivel").AsFloat();
    campo("QtdeDigitada").SetValue(campo("Marcador").AsString() == QLatin1String("S") ? valor : 0.0);
    postar();
}

void TfrmExibeLotes::gridLotesDblClick()
{
    if (!paramdav_ || (selecaoAutomatica_ && !permiteAjuste()))
        return;
    PMarcaLote();
}

// Stores a typed quantity in the current row. The model's setData selects the row and the quantity
// column first, so in postar a 5 also marks the row and a 0 also unmarks it.
void TfrmExibeLotes::DigitarQuantidade(double Valor)
{
    if (cdsLotes->IsEmpty())
        return;
    cdsLotes->Edit();
    campo("QtdeDigitada").SetValue(Valor);
    postar();
}

bool TfrmExibeLotes::quantidadesIguais(double A, double B) const
{
    // Quantities are kept to the decimals of the branch's quantity mask: sums
    // of typed quantities are compared at that scale, not as exact floats.
    const int casas = casasDecimais_ > 0 ? casasDecimais_ : 2;
    return std::fabs(A - B) < 0.5 * std::pow(10.0, -casas);
}

// Builds a movement for each row that is marked and has a quantity above 0, without moving the
// current record. An empty data set gives null, while rows of which none qualifies give an empty
// list. The caller owns the result.
std::unique_ptr<TColLotemovbaixa> TfrmExibeLotes::FMontaLoteMovBaixa()
{
    if (cdsLotes->IsEmpty())
        return nullptr;
    try {
        auto lista = std::make_unique<TColLotemovbaixa>();
        const bool semReserva = TDavValidaEstoqueBO::ReservaModo0() || TDavValidaEstoqueBO::ReservaModo2();
        TLotesDocumentoBO lotes(conexao_);
        for (int l = 0; l < cdsLotes->RecordCount(); ++l) {
            const auto valor = [&](const char* Nome) {
                return cdsLotes->ValorNaLinha(l, cdsLotes->FieldByName(QLatin1String(Nome)).Index());
            };
            const double digitada = valor("QtdeDigitada").toDouble();
            if (valor("Marcador").toString() != QLatin1String("S") || !(digitada > 0))
                continue;
            auto mov = std::make_shared<TLotemovbaixa>();
            mov->SetCodEmpresa(valor("CodEmpresa").toString());
            mov->SetDocumento(valor("Documento").toString());
            mov->SetCodProd(valor("CodProd").toString());
            mov->SetCodlote(valor("CodLote").toString());
            mov->SetDt_Fabricacao(valor("Dt_Fabricacao").toDateTime());
            mov->SetDt_Validade(valor("Dt_Validade").toDateTime());
            mov->SetTipomov(kTipoMovSaidaLote);
            mov->SetCodCliente(codCliente_);
            mov->SetDt_movimento(relogio::agora());
            // The lot is looked up by its two dates as well as by company, product and code, so
            // the dates must be set on the movement before this call.
            mov->SetLote(std::shared_ptr<TLotes>(lotes.Lote(mov->GetCodEmpresa(), mov->GetCodProd(), mov->GetCodlote(),
                                                            mov->GetDt_Fabricacao(), mov->GetDt_Validade())));
            // The typed quantity goes into one of two fields and the other gets 0: in reservation
            // modes 0 and 2 a 5 is planned, in other modes it is reserved. PMarcaLotesDoItem adds
            // the two fields, so it finds the 5 again in either case.
            mov->SetQuantreservada(semReserva ? 0 : digitada);
            mov->SetQuantPrevista(semReserva ? digitada : 0);
            mov->SetID_Lote(0);
            lista->Adicionar(mov);
        }
        return lista;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um erro durante a montagem/seleção dos lotes.\r"), e);
    }
}

void TfrmExibeLotes::btnOkClick()
{
    // The flag is reset on each click, so it speaks for this attempt and not for an earlier one.
    quantidadeAlterada_ = false;
    cdsLotes->DisableControls();
    // The checks walk the records, so the controls are off meanwhile. If they fail,
    // executarProtegido turns the controls on itself, since the line below is then skipped. The
    // dialog is accepted only after the controls are back.
    const bool fechar = executarProtegido([this] { return executarOk(); });
    cdsLotes->EnableControls();
    if (fechar)
        accept();
}

// Checks the rows and answers whether the dialog may be accepted. False has two meanings: the
// clerk has to correct something and the dialog stays open, or the clerk chose to leave and
// reject() was already called here.
bool TfrmExibeLotes::executarOk()
{
    if (!FLoteMarcado()) {
        if (TMessageUtil::Confirmar(QStringLiteral("Nenhum lote selecionado. Deseja sair dessa tela?"))) {
            // The shown quantity goes to 0, and the rejected dialog makes FExibeLotes return null
            // without touching the caller's quantity or earlier selection.
            edtQuantidade->SetValue(0);
            reject();
            return false;
        }
        SelecionarColuna(colMarcador);
        gridLotes->setFocus();
        return false;
    }
    FMontaLoteMovBaixa();
    const bool validaModo13 = TDavValidaEstoqueBO::ValidaEstoqueModo1() || TDavValidaEstoqueBO::ValidaEstoqueModo3();
    double total = 0;
    int semQuantidade = 0;
    QMap<QString, int> vezes;
    // Rows are counted by lot code before the main loop, so that a repeated lot is caught at its
    // first row. Rows without a mark or without a quantity do not count as a repeat.
    for (int l = 0; l < cdsLotes->RecordCount(); ++l) {
        if (cdsLotes->ValorNaLinha(l, colMarcador).toString() == QLatin1String("S")
            && cdsLotes->ValorNaLinha(l, colQtdeDigitada).toDouble() > 0)
            ++vezes[cdsLotes->ValorNaLinha(l, colCodLote).toString()];
    }
    for (int r = 1; r <= cdsLotes->RecordCount(); ++r) {
        cdsLotes->SetRecNo(r);
        const QString lote = campo("CodLote").AsString();
        const double digitada = campo("QtdeDigitada").AsFloat();
        // This test comes before the one for the mark, so it covers unmarked rows too. Modes 1 and
        // 3 skip it, mode 2 warns and goes on, and without these modes the row's quantity is
        // cleared and OK stops. With 4 available and 5 typed, mode 2 registers the 5.
        if (!validaModo13 && digitada > campo("QuantDisponivel").AsFloat()) {
            if (TDavValidaEstoqueBO::ValidaEstoqueModo2()) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O lote ") + lote + QStringLiteral(" será registrado,")
                                            + QStringLiteral("\r")
                                            + QStringLiteral("mas não possui quantidade disponível em estoque."));
            } else {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("A quantidade digitada não pode ser maior que a quantidade disponível do lote."));
                cdsLotes->Edit();
                campo("QtdeDigitada").SetValue(0.0);
                postar();
                gridLotes->setFocus();
                return false;
            }
        }
        if (campo("Marcador").AsString() != QLatin1String("S"))
            continue;
        if (digitada > 0) {
            total += digitada;
            if (vezes.value(lote) > 1) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O lote ") + lote + QStringLiteral(" foi informado")
                                            + QStringLiteral(" mais de uma vez para este item. ") + QStringLiteral("\r")
                                            + QStringLiteral("Para efetuar o")
                                            + QStringLiteral(" lançamento, será necessário inserir o produto mais uma")
                                            + QStringLiteral(" vez na venda."));
                gridLotes->setFocus();
                return false;
            }
        } else {
            // A marked row without a positive quantity does not stop OK. It is set to 0 and
            // counted, so that the clerk can be told below that such lots are left out;
            // FMontaLoteMovBaixa skips them.
            cdsLotes->Edit();
            campo("QtdeDigitada").SetValue(0.0);
            postar();
            ++semQuantidade;
        }
    }
    const double pedida = edtQuantidade->Value();
    // Reached when rows are marked but their quantities add up to nothing. Staying and leaving
    // both return false, because leaving has already rejected the dialog.
    if (quantidadesIguais(total, 0)) {
        if (TMessageUtil::Confirmar(QStringLiteral("Existem lotes selecionados, porém suas quantidades não foram "
                                                   "informadas. Nenhum lote será reservado. \rDeseja sair dessa tela?"))) {
            edtQuantidade->SetValue(0);
            reject();
        }
        return false;
    }
    if (quantidadesIguais(total, pedida)) {
        if (semQuantidade > 0)
            TMessageUtil::MostrarInformacao(
                QStringLiteral("A quantidade digitada para o lote está correta. \rPorém, existem lotes que foram "
                               "marcados mas estão com quantidade zerada. Esses lotes serão desconsiderados."));
    } else if (!permiteAjuste() || quantidadeFixa_) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("A quantidade informada para o(s) lote(s) está divergente da quantidade do item."));
        gridLotes->setFocus();
        return false;
    } else if (TMessageUtil::Confirmar(QStringLiteral("A quantidade selecionada de lotes é diferente da quantidade "
                                                      "informada para o item.\r\nDeseja alterar a quantidade "
                                                      "informada do item?"))) {
        // FExibeLotes copies the new quantity to the caller only when this flag is set. The total
        // is rounded to the decimals of the mask: at two decimals 7.126 becomes 712.6, then 713,
        // then 7.13.
        quantidadeAlterada_ = true;
        const double escala = std::pow(10.0, casasDecimais_);
        edtQuantidade->SetValue(std::round(total * escala) / escala);
    } else {
        gridLotes->setFocus();
        return false;
    }
    // Reached only when OK goes through, so an item of a stored sale is not flagged as changed by
    // a refused or abandoned attempt.
    if (item_ && item_->GetVenda() && item_->GetVenda()->GetGravado()) {
        item_->SetStatus(pedidos::tsAlterado);
        item_->SetAlterado(true);
    }
    return true;
}

// Shows the rows in which each typed word is found, either in the lot code or in the available
// quantity as displayed. "ab 10" keeps lot AB-7 with 10 available. Without words the test holds
// for every row, so clearing the box brings the whole list back.
void TfrmExibeLotes::aplicarFiltro()
{
    const QStringList palavras =
        semAcentosFiltroLotes(edtFiltroLotes->text()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int l = 0; l < gridLotes->model()->rowCount(); ++l) {
        const QString lote = semAcentosFiltroLotes(cdsLotes->ValorNaLinha(l, colCodLote).toString());
        const QString quantidade = semAcentosFiltroLotes(cdsLotes->TextoNaLinha(l, colQuantDisponivel));
        const bool passa = std::all_of(palavras.begin(), palavras.end(), [&](const QString& p) {
            return lote.contains(p) || quantidade.contains(p);
        });
        // The row is hidden in the view only. It stays in the data set, so its mark and quantity
        // still count in the totals and on OK.
        gridLotes->setRowHidden(l, !passa);
    }
}

void TfrmExibeLotes::confirmarEdicao()
{
    PConfirmaEdicaoGrade(gridLotes);
}

// Enter walks the grid as a form: from the mark to the quantity, then to the next row, and from
// the last row to the OK button. Where adjusting is not allowed the next row starts at the
// quantity, since the mark column is then not a stop. On other columns Enter does not move.
void TfrmExibeLotes::enterNaGrade()
{
    if (colunaSelecionada_ == colMarcador) {
        SelecionarColuna(colQtdeDigitada);
        return;
    }
    if (colunaSelecionada_ != colQtdeDigitada)
        return;
    if (cdsLotes->RecNo() >= cdsLotes->RecordCount()) {
        btnOk->setFocus();
        return;
    }
    cdsLotes->Next();
    SelecionarColuna(permiteAjuste() ? colMarcador : colQtdeDigitada);
}

bool TfrmExibeLotes::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    // While a cell is edited the focus is in the editor, a child of the grid, so both cases count
    // as being in the grid; editando then tells them apart.
    const bool naGrade = foco && (foco == gridLotes || gridLotes->isAncestorOf(foco));
    const int tecla = Evento->key();
    if (naGrade) {
        const bool editando = foco != gridLotes;
        const bool somenteLeitura = selecaoAutomatica_ && !permiteAjuste();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            UltimaTecla = VK_RETURN;
            // The open editor is committed before the move, so that the value lands in the row
            // where it was typed and not in the next one.
            confirmarEdicao();
            enterNaGrade();
            return true;
        }
        if (tecla == Qt::Key_Escape)
            return TFrmBasico::FormKeyDown(Evento);
        // Space marks the row when the grid itself has the focus. Inside an editor it falls
        // through to the test of permitted keys below and is swallowed.
        if (tecla == Qt::Key_Space && !editando) {
            gridLotesDblClick();
            return true;
        }
        // Delete is swallowed, and so is Down on the last row, which keeps the clerk from going
        // past the end of the list.
        if (tecla == Qt::Key_Delete || (tecla == Qt::Key_Down && cdsLotes->RecNo() >= cdsLotes->RecordCount()))
            return true;
        // Movement keys are let through before the read-only test, so a locked grid can still be
        // browsed.
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_Left || tecla == Qt::Key_Right
            || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab)
            return false;
        if (somenteLeitura)
            return true;
        const bool permitida = (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) || tecla == Qt::Key_Comma
                               || tecla == Qt::Key_Backspace;
        // True means the key is used up here. Digits, comma and backspace return false and go on
        // to the grid or its editor; other keys stop here.
        return !permitida;
    }
    if (foco == edtFiltroLotes) {
        if (tecla == Qt::Key_Tab) {
            btnLimpar->setFocus();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            gridLotes->setFocus();
            return true;
        }
    }
    if (foco == btnLimpar && tecla == Qt::Key_Up) {
        edtFiltroLotes->setFocus();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TfrmExibeLotes::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // From here on postar acts on the clerk's column. Until now none was selected, so the loaded
    // and automatically spread rows kept their marks and quantities as written.
    SelecionarColuna(permiteAjuste() ? colMarcador : colQtdeDigitada);
    gridLotes->setVerticalScrollBarPolicy(cdsLotes->RecordCount() > 1 ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    cdsLotesAfterPost();
}

// Runs the whole dialog and returns the movements of the chosen lots. Null means that there was
// nothing to offer or that the clerk did not confirm; QuantidadeItem and LotesSelecionados then
// keep their values. Failures are raised with this dialog's message in front of the cause.
std::unique_ptr<TColLotemovbaixa>
TfrmExibeLotes::FExibeLotes(const TColLotes* Lotes, const QString& CodCliente, double Quantidade,
                            bool SelecaoAutomatica, double& QuantidadeItem,
                            std::unique_ptr<TColLotes>& LotesSelecionados, const QString& Texto, TItem* Item,
                            TVenda* Venda, bool QuantidadeFixa, TSQLConnection* Conexao)
{
    try {
        TfrmExibeLotes form(Conexao);
        form.paramdav_ = TParametrosBO::getInstancia()->BuscaParamdav(ValoresLogin().FilialLogada);
        // The parameters are handed over before the load, because PCarregaLotes asks this class
        // which stock and reservation modes apply.
        TDavValidaEstoqueBO::getInstancia(form.paramdav_);
        form.codCliente_ = CodCliente;
        form.quantidade_ = Quantidade;
        form.selecaoAutomatica_ = SelecaoAutomatica;
        form.quantidadeFixa_ = QuantidadeFixa;
        form.item_ = Item;
        form.venda_ = Venda;
        form.texto_ = Texto;
        // The form borrows the earlier selection while loading. The caller's pointer keeps owning
        // it and is replaced only at the very end.
        form.selecionados_ = LotesSelecionados.get();
        if (!Lotes || Lotes->Count() == 0)
            return nullptr;
        form.PCarregaLotes(*Lotes);

        const QString descricao = TLotesDocumentoBO(form.conexao_).DescricaoProduto(Lotes->GetItem(0)->GetCodProd());
        form.lblProduto->setText(Lotes->GetItem(0)->GetCodProd() + QStringLiteral(" - ") + descricao);
        form.casasDecimais_ = casasDaMascaraLotes(form.paramdav_ ? form.paramdav_->GetMascaraquant() : QString());
        for (TNumEdit* n : {form.edtQuantidade, form.ndtQntdDigitada, form.ndtQntdSaldo})
            n->SetDecimals(form.casasDecimais_);
        form.edtQuantidade->SetValue(Quantidade);
        form.btnDesmarcar->setEnabled(!SelecaoAutomatica || form.permiteAjuste());
        // Three decimals give "###,##0.000". With none, the grid still shows two, the same
        // fallback quantidadesIguais uses when it compares.
        const QString formato = form.casasDecimais_ > 0
                                    ? QStringLiteral("###,##0.") + QString(form.casasDecimais_, QLatin1Char('0'))
                                    : QStringLiteral("###,##0.00");
        form.campo("QuantDisponivel").EditMask = formato;
        form.campo("QtdeDigitada").EditMask = formato;

        if (form.cdsLotes->IsEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não há lotes disponíveis para seleção."));
            return nullptr;
        }
        if (SelecaoAutomatica) {
            // An item that already has a stock variation is not spread again, because that would
            // overwrite the quantities PCarregaLotes took from its lots.
            if (!Item || !Item->GetEstoqueVariacao())
                form.PSelecionaAutomaticamente();
        }
        form.cdsLotesAfterPost();
        if (dialogoModal::executar(form) != QDialog::Accepted)
            return nullptr;
        // The caller's quantity changes only if the clerk agreed to it in executarOk and the
        // result is above 0.
        if (form.quantidadeAlterada_ && form.edtQuantidade->Value() > 0)
            QuantidadeItem = form.edtQuantidade->Value();
        auto resultado = form.FMontaLoteMovBaixa();
        auto novos = std::make_unique<TColLotes>();
        // Every row goes back, chosen or not, with the typed amount as its quantity. A marked row
        // with 4 typed returns as quantity 4 and ID 1, an untouched one as 0 and 0; on the next
        // call PCarregaLotes matches these lots and inserirLinha restores them.
        for (int l = 0; l < form.cdsLotes->RecordCount(); ++l) {
            const auto valor = [&](const char* Nome) {
                return form.cdsLotes->ValorNaLinha(l, form.cdsLotes->FieldByName(QLatin1String(Nome)).Index());
            };
            auto lote = std::make_shared<TLotes>();
            lote->SetCodlote(valor("CodLote").toString());
            lote->SetCodEmpresa(valor("CodEmpresa").toString());
            lote->SetTipomov(valor("TipoMov").toString());
            lote->SetDocumento(valor("Documento").toString());
            lote->SetCodProd(valor("CodProd").toString());
            lote->SetQtdeReservada(valor("QtdeReservada").toDouble());
            lote->SetCodFornec(QString());
            lote->SetQuantidade(valor("QtdeDigitada").toDouble());
            lote->SetID(valor("Marcador").toString() == QLatin1String("S") && valor("QtdeDigitada").toDouble() > 0 ? 1
                                                                                                                  : 0);
            novos->Adicionar(lote);
        }
        // The old selection is replaced last, so a failure while building the lists leaves the
        // caller's selection as it was.
        LotesSelecionados = std::move(novos);
        return resultado;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um erro ao carregar os lotes do produto.\r"), e);
    }
}
