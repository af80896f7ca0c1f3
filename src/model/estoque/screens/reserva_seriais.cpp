/*
 * Runs a modal dialog in which a clerk marks the serial numbers for one document item. The
 * FSeleciona methods end in FSelecionaSeriais, which records the item, loads the serials, fills
 * the grid and opens the dialog; after OK the marked rows go to the caller's data set. The marks
 * live in the grid cells themselves, so counting, toggling, checking and saving read them from
 * there. Modo and the option chosen in RdSelecionar decide which edits are open. BtOkClick checks
 * the rows before it accepts, whichever way they were marked.
 */
#include "model/estoque/screens/reserva_seriais.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/screens/rotinas_tela.h"
#include "model/estoque/screens/grades_estoque.h"
#include "model/estoque/screens/seletor_seriais.h"
#include "model/estoque/series/contser.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column positions in SgSeriais. The header labels in the constructor follow the same order, so a
// column moved here has to move there too.
constexpr int kColunaMarcaReserva = 0;
constexpr int kColunaSerialReserva = 1;
constexpr int kColunaDataReserva = 2;
// Position of the optical reader in the RdSelecionar options, counted from zero. The automatic
// option before it is compared as a plain 1 in RdSelecionarClick.
constexpr int kLeitorOptico = 2;
// A row is chosen when its first cell holds exactly this text; no separate list of chosen rows
// exists.
const QString kMarcaReserva = QStringLiteral("*");

}  // namespace

// A null Conexao falls back to the main connection. The service seriais_ is built from conexao_,
// which works because the class declares conexao_ first and members are initialised in declaration
// order.
TFReservaSeriais::TFReservaSeriais(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal()), seriais_(conexao_)
{
    // The grid is still read after the dialog closes, and Registrar keeps the dialog on the stack,
    // so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FReservaSeriais"));
    setWindowTitle(QStringLiteral("Reserva de Seriais"));

    const auto caixa = [this](const char* Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(Nome));
        e->setEnabled(false);
        return e;
    };
    EPedido = caixa("EPedido");
    EProduto = caixa("EProduto");
    EQuant = caixa("EQuant");

    SgSeriais = new QTableWidget(1, 3, this);
    SgSeriais->setObjectName(QStringLiteral("SgSeriais"));
    SgSeriais->setHorizontalHeaderLabels(
        {QStringLiteral("Sel."), QStringLiteral("Número Serial"), QStringLiteral("Dt Entrada")});
    SgSeriais->setColumnWidth(kColunaMarcaReserva, 42);
    SgSeriais->setColumnWidth(kColunaSerialReserva, 129);
    SgSeriais->setColumnWidth(kColunaDataReserva, 89);
    SgSeriais->verticalHeader()->setDefaultSectionSize(20);
    SgSeriais->verticalHeader()->hide();
    // Tab leaves the grid for the next control instead of walking through the cells.
    SgSeriais->setTabKeyNavigation(false);
    SgSeriais->setSelectionMode(QAbstractItemView::SingleSelection);

    RdSelecionar = new TRadioGroup(QString(), {QStringLiteral("Manual"), QStringLiteral("Automático"),
                                               QStringLiteral("Leitor óptico")},
                                   3, this);
    RdSelecionar->setObjectName(QStringLiteral("RdSelecionar"));
    // Set before the signal is connected below, so this first choice does not run
    // RdSelecionarClick on a half-built dialog.
    RdSelecionar->SetItemIndex(0);

    const auto botao = [this](const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        // Inside a QDialog, Enter presses an auto-default button. Here Enter confirms a serial in
        // reader mode, so the buttons must not react to it.
        b->setAutoDefault(false);
        return b;
    };
    BtOk = botao("BtOk", QStringLiteral("&Ok"));
    BtCancel = botao("BtCancel", QStringLiteral("Cancelar"));
    BtCancel->setToolTip(QStringLiteral("Cancelar"));
    BtDesmarcar = botao("BtDesmarcar", QStringLiteral("Desmarcar"));
    BtProcessar = botao("BtProcessar", QStringLiteral("Processar"));
    BtProcessar->setEnabled(false);

    connect(BtOk, &QPushButton::clicked, this, &TFReservaSeriais::BtOkClick);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtDesmarcar, &QPushButton::clicked, this, &TFReservaSeriais::BtDesmarcarClick);
    connect(BtProcessar, &QPushButton::clicked, this, &TFReservaSeriais::BtProcessarClick);
    connect(RdSelecionar, &TRadioGroup::escolhaMudou, this, &TFReservaSeriais::RdSelecionarClick);
    // In reader mode a double click belongs to cell editing, so it toggles marks just in the other
    // two options.
    connect(SgSeriais, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) {
        if (RdSelecionar->ItemIndex() != kLeitorOptico)
            AlternaMarca(Linha);
    });
    // In reader mode only the serial column is edited; leaving a cell trims
    // the serial typed.
    connect(SgSeriais, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna, int Antes, int) {
        // Antes is -1 when no cell was current, and can lie past the end once the grid has shrunk,
        // hence both bounds.
        if (Antes >= 0 && Antes < SgSeriais->rowCount())
            defineCelula(Antes, kColunaSerialReserva, celula(Antes, kColunaSerialReserva).trimmed());
        if (Modo == 3)
            habilitaEdicao(false);
        else if (RdSelecionar->ItemIndex() == kLeitorOptico)
            habilitaEdicao(Coluna == kColunaSerialReserva && Linha >= 0);
    });

    auto* dados = new QHBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Pedido"), this));
    dados->addWidget(EPedido);
    dados->addWidget(new QLabel(QStringLiteral("Produto"), this));
    dados->addWidget(EProduto, 1);
    dados->addWidget(new QLabel(QStringLiteral("Quantidade"), this));
    dados->addWidget(EQuant);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtDesmarcar);
    botoes->addWidget(BtProcessar);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(SgSeriais, 1);
    layout->addWidget(RdSelecionar);
    layout->addLayout(botoes);
    habilitaEdicao(false);
}

TFReservaSeriais::~TFReservaSeriais() = default;

// Registers a function-local static object, so the pointer handed to the registry stays valid for
// later requests. The object has no state of its own; each request gets its own dialog.
void TFReservaSeriais::Registrar()
{
    struct Seletor : ISeletorSeriais {
        void SelecionarSeriais(TClientDataSet& DataSet, const QString& Titulo, const QString& CodEmpresa,
                               const QString& TipoPedido, const QString& CodPedido, const QString& CodProd,
                               const QString&, double Quantidade) override
        {
            // A new dialog starts with Modo 0 and no order group, so nothing carries over from an
            // earlier request. The result of FSelecionaSeriais is not passed on; the caller sees
            // the outcome in DataSet.
            TFReservaSeriais tela;
            tela.setWindowTitle(Titulo);
            // Only whole serials are missing: 2.7 still wanted takes two.
            tela.FSelecionaSeriais(DataSet, CodEmpresa, TipoPedido, CodPedido, CodProd, 0,
                                   static_cast<int>(Quantidade));
        }
    };
    static Seletor seletor;
    Registro<ISeletorSeriais>::registrar(&seletor);
}

QString TFReservaSeriais::celula(int Linha, int Coluna) const
{
    return TextoCelula(SgSeriais, Linha, Coluna);
}

void TFReservaSeriais::defineCelula(int Linha, int Coluna, const QString& Texto)
{
    DefinirTextoCelula(SgSeriais, Linha, Coluna, Texto,
                       Coluna == kColunaMarcaReserva ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment());
}

// AllEditTriggers opens the editor as soon as a cell becomes current, so a reader can send its
// text without a click first.
void TFReservaSeriais::habilitaEdicao(bool Editar)
{
    SgSeriais->setEditTriggers(Editar ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// clearContents keeps the headers. One blank row stays, the one reader mode starts typing in.
void TFReservaSeriais::limpaGrade()
{
    SgSeriais->clearContents();
    SgSeriais->setRowCount(1);
}

// Counts from the cells at each call, so there is no counter to keep in step when a mark changes.
// The loops that call it in their condition rely on getting the fresh number.
int TFReservaSeriais::Marcados() const
{
    int n = 0;
    for (int l = 0; l < SgSeriais->rowCount(); ++l)
        if (celula(l, kColunaMarcaReserva) == kMarcaReserva)
            ++n;
    return n;
}

// Stores the whole record first, because FSelecionaSeriais overwrites just the six fields it
// receives. TipoPedidoProprio and CodPedidoProprio reach the later steps through this copy.
bool TFReservaSeriais::FSelecionaSeriaisProduto(TClientDataSet& SeriaisSel, const TInformacoesProduto& Informacoes,
                                                int Modo_)
{
    Modo = Modo_;
    informacoes_ = Informacoes;
    return FSelecionaSeriais(SeriaisSel, Informacoes.CodEmpresa, Informacoes.TipoPedido, Informacoes.CodPedido,
                             Informacoes.CodProduto, Informacoes.IdItem, Informacoes.Quantidade);
}

// A non-empty group given here is used as it is and stays in the object after the call. An empty
// one makes FSelecionaSeriais build a group from the item's own order.
bool TFReservaSeriais::FSelecionaSeriaisPedidos(TClientDataSet& SeriaisSel, const TInformacoesProduto& Informacoes,
                                                int Modo_, const TColecaoInformacoesPedido& Pedidos)
{
    pedidos_ = Pedidos;
    return FSelecionaSeriaisProduto(SeriaisSel, Informacoes, Modo_);
}

// Goes through fixed stages: record the item, settle the order group, open the data set, load
// serials by mode, fill the grid, drop surplus marks, run the dialog and save. The load has to
// precede the captions, since it also reads the product description shown in EProduto.
bool TFReservaSeriais::FSelecionaSeriais(TClientDataSet& SeriaisSel, const QString& CodEmpresa,
                                         const QString& TipoPedido, const QString& CodPedido,
                                         const QString& CodProduto, int IdItem, int Quantidade)
{
    informacoes_.CodEmpresa = CodEmpresa;
    informacoes_.TipoPedido = TipoPedido;
    informacoes_.CodPedido = CodPedido;
    informacoes_.CodProduto = CodProduto;
    informacoes_.IdItem = IdItem;
    informacoes_.Quantidade = Quantidade;
    // A group built for this call alone is dropped at its end.
    const bool grupoProprio = pedidos_.Vazia();
    if (grupoProprio) {
        pedidos_.Adiciona(CodEmpresa, TipoPedido, CodPedido);
        if (!informacoes_.CodPedidoProprio.isEmpty())
            pedidos_.Adiciona(CodEmpresa, informacoes_.TipoPedidoProprio, informacoes_.CodPedidoProprio);
    }
    // The destructor runs on each way out, early returns included. It clears seriaisSel_, which
    // points at the caller's object and must not outlive the call, and empties a group built here;
    // otherwise the next call would find pedidos_ filled and search with the previous item's
    // order.
    struct Descarte {
        TFReservaSeriais* tela;
        bool ativo;
        ~Descarte()
        {
            if (ativo)
                tela->pedidos_ = TColecaoInformacoesPedido();
            tela->seriaisSel_ = nullptr;
        }
    } descarte{this, grupoProprio};

    seriaisSel_ = &SeriaisSel;
    // Fields have to exist before CreateDataSet, and FindField keeps one the caller already
    // declared from being added twice. A data set that is already open keeps its fields and rows.
    if (!SeriaisSel.Active()) {
        if (!SeriaisSel.FindField(QStringLiteral("serial")))
            SeriaisSel.AddField(QStringLiteral("serial"));
        if (TipoPedido == QLatin1String("55") && !SeriaisSel.FindField(QStringLiteral("CodProd")))
            SeriaisSel.AddField(QStringLiteral("CodProd"));
        SeriaisSel.CreateDataSet();
    }
    // This comes after the data set was opened, so even a refused call leaves the caller with an
    // open one.
    if (Quantidade == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a quantidade de itens do produto!"));
        return false;
    }

    if (Modo == 3 || Modo == 5) {
        // The list type is spelled out because the pointers have different widget classes, from
        // which a bare braced list could not deduce one type.
        for (QWidget* w : std::initializer_list<QWidget*>{SgSeriais, RdSelecionar, BtOk, BtDesmarcar})
            w->setEnabled(false);
        SgSeriais->setEnabled(true);  // scrolling only
        BtProcessar->setEnabled(false);
        if (!FProdutoControlaSerie())
            return false;
        // The search changes Modo from 5 to 4 when it succeeds, so the fill below and the event
        // handlers see 4. If linked serials were found, OK stays disabled; if none were, the
        // search has enabled the controls again.
        if (Modo == 5 && !FCarregaSeriaisVinculados())
            return false;
    } else {
        // The same object may have been locked by an earlier call in mode 3 or 5, so the controls
        // are opened explicitly.
        for (QWidget* w : std::initializer_list<QWidget*>{SgSeriais, RdSelecionar, BtOk, BtDesmarcar})
            w->setEnabled(true);
        if (!FCarregaSeriaisDisponiveis())
            return false;
    }

    EProduto->setText(CodProduto + QStringLiteral(" - ") + descricao_);
    EPedido->setText(CodPedido);
    EQuant->setText(QString::number(Quantidade));
    // Mode 3 has loaded no offered serials; its rows come from the caller's data set instead.
    if (Modo == 3)
        preencheDoDataSet();
    else
        PPreencheGrade();
    // The caller may bring more serials than the item now needs. Marks go from the bottom up: with
    // five marked and a quantity of 3, the two marked rows nearest the end lose theirs and the
    // first three stay.
    for (int l = SgSeriais->rowCount() - 1; l >= 0 && Marcados() > Quantidade; --l)
        if (celula(l, kColunaMarcaReserva) == kMarcaReserva)
            defineCelula(l, kColunaMarcaReserva, {});
    SgSeriais->setCurrentCell(0, kColunaSerialReserva);

    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return false;
    // Type 91 needs the exact quantity, while the other types may leave with fewer marks. With a
    // quantity of 5 and four marks the dialog has already closed, the call returns false and the
    // data set is not rewritten. The type is read from informacoes_ because PPreencheGrade may
    // have replaced it.
    if (informacoes_.TipoPedido == QLatin1String("91") && Marcados() != Quantidade) {
        TMessageUtil::MostrarInformacao(QStringLiteral("É necessário reservar todas as seriais do produto ")
                                        + EProduto->text() + QStringLiteral("."));
        return false;
    }
    // Nothing marked: the caller's serials stay as they were.
    if (Marcados() > 0)
        gravaDataSet(SeriaisSel);
    return true;
}

// Rebuilds the data set instead of editing it: rows to keep are copied out, the set is closed and
// created anew, the copies go back in and the marked serials follow. If a pre-sale holds A1 and A2
// of product A and B1 of product B, saving A with A3 marked leaves B1 and A3.
void TFReservaSeriais::gravaDataSet(TClientDataSet& SeriaisSel)
{
    const bool preVenda = informacoes_.TipoPedido == QLatin1String("55");
    // A pre-sale's data set holds the serials of all its products: the
    // other products' rows stay.
    QList<QVariantList> outros;
    if (preVenda) {
        // Without a CodProd field the old rows cannot be told apart by product, so outros stays
        // empty and none of them is carried over.
        if (!SeriaisSel.FindField(QStringLiteral("CodProd"))) {
            SeriaisSel.Close();
            SeriaisSel.AddField(QStringLiteral("CodProd"));
        } else {
            for (SeriaisSel.First(); !SeriaisSel.Eof(); SeriaisSel.Next()) {
                if (SeriaisSel.FieldByName(QStringLiteral("CodProd")).AsString() == informacoes_.CodProduto)
                    continue;
                // The values are taken in field order, extra fields of the caller included, and
                // AppendRecord below puts them back in that order. The field list must not change
                // in between.
                QVariantList linha;
                for (int c = 0; c < SeriaisSel.FieldCount(); ++c)
                    linha << SeriaisSel.Fields(c).Value();
                outros << linha;
            }
        }
    }
    SeriaisSel.Close();
    SeriaisSel.CreateDataSet();
    for (const QVariantList& linha : outros)
        SeriaisSel.AppendRecord(linha);
    for (int l = 0; l < SgSeriais->rowCount(); ++l) {
        if (celula(l, kColunaMarcaReserva) != kMarcaReserva)
            continue;
        SeriaisSel.Append();
        SeriaisSel.FieldByName(QStringLiteral("serial")).SetAsString(celula(l, kColunaSerialReserva));
        if (preVenda)
            SeriaisSel.FieldByName(QStringLiteral("CodProd")).SetAsString(informacoes_.CodProduto);
        SeriaisSel.Post();
    }
}

// Besides answering, it fills descricao_, shown in EProduto, and controleSerieProduto_, which
// FValidaLinha tests later. A product that is not found leaves both empty and is refused like one
// without serial control.
bool TFReservaSeriais::FProdutoControlaSerie()
{
    const auto produto = seriais_.Produto(informacoes_.CodProduto);
    descricao_ = produto ? produto->GetDescricao() : QString();
    controleSerieProduto_ = produto ? produto->GetControleserie() : QString();
    if (controleSerieProduto_ != QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O produto ") + descricao_
                                    + QStringLiteral(" não possui controle de serie!"));
        return false;
    }
    return true;
}

bool TFReservaSeriais::FCarregaSeriaisDisponiveis()
{
    if (!FProdutoControlaSerie())
        return false;
    ofertados_ = seriais_.SeriaisDisponiveis(informacoes_.CodProduto, informacoes_.IdItem, pedidos_);
    if (ofertados_.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe nenhum serial disponível para esse produto!"));
        return false;
    }
    // A partial offer is refused before the dialog opens: three free serials for a quantity of 5
    // end here with a message.
    if (ofertados_.size() < informacoes_.Quantidade) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existe(m) apenas ") + QString::number(ofertados_.size())
                                    + QStringLiteral(" serial(is) disponível(is)!"));
        return false;
    }
    return true;
}

// Searches the serials already linked to the orders and leaves the answer in seriaisVinculados_.
// Finding some turns mode 5 into 4. Finding none in mode 5 also gives 4, but unlocks the controls
// and offers the free serials instead; in another mode it is a refusal.
bool TFReservaSeriais::FCarregaSeriaisVinculados()
{
    seriaisVinculados_ = false;
    if (!FProdutoControlaSerie())
        return false;
    ofertados_ = seriais_.SeriaisVinculados(informacoes_.CodProduto, informacoes_.IdItem, pedidos_);
    if (!ofertados_.isEmpty()) {
        seriaisVinculados_ = true;
        if (Modo == 5)
            Modo = 4;
        return true;
    }
    const QString semVinculo = QStringLiteral("Não existe nenhum serial do produto ") + informacoes_.CodProduto
                               + QStringLiteral(" vinculado a esse pedido!");
    if (Modo != 5) {
        TMessageUtil::MostrarAlerta(semVinculo);
        return false;
    }
    // A caller whose data set already holds serials goes on to the choice without this message.
    if (!seriaisSel_ || seriaisSel_->IsEmpty())
        TMessageUtil::MostrarAlerta(semVinculo + QStringLiteral("\r")
                                    + QStringLiteral("O sistema permitirá vincular seriais para este produto, porem não "
                                                     "permitirá alterar após feito o vinculo."));
    Modo = 4;
    for (QWidget* w : std::initializer_list<QWidget*>{SgSeriais, RdSelecionar, BtOk, BtDesmarcar})
        w->setEnabled(true);
    return FCarregaSeriaisDisponiveis();
}

// Shows ofertados_ and marks the serials the caller already holds. A held serial that is not among
// the offered ones gets no row, so it is not among the marks saved later.
void TFReservaSeriais::PPreencheGrade()
{
    if (informacoes_.TipoPedidoProprio == QLatin1String("51"))
        informacoes_.TipoPedido = QStringLiteral("51");
    // The caller's serials of this product.
    QStringList escolhidos;
    if (seriaisSel_ && seriaisSel_->Active()) {
        const bool preVenda = informacoes_.TipoPedido == QLatin1String("55");
        // The field object reads the record the data set stands on, so one look-up serves the
        // whole loop. It is null when the set has no CodProd, and then each row counts as this
        // product's.
        TCampoMemoria* produto = seriaisSel_->FindField(QStringLiteral("CodProd"));
        for (seriaisSel_->First(); !seriaisSel_->Eof(); seriaisSel_->Next())
            if (!preVenda || !produto || produto->AsString() == informacoes_.CodProduto)
                escolhidos << seriaisSel_->FieldByName(QStringLiteral("Serial")).AsString().trimmed();
    }
    SgSeriais->clearContents();
    // At least one row is kept, so that cell 0 exists for the setCurrentCell that follows the
    // fill.
    SgSeriais->setRowCount(std::max<int>(1, ofertados_.size()));
    for (int l = 0; l < ofertados_.size(); ++l) {
        const auto& s = ofertados_.at(l);
        defineCelula(l, kColunaMarcaReserva, escolhidos.contains(s.NumSerie) ? kMarcaReserva : QString());
        defineCelula(l, kColunaSerialReserva, s.NumSerie);
        defineCelula(l, kColunaDataReserva, s.DtMovimento.date().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// Lists the caller's serials as they are, each one marked, without asking the database. It relies
// on seriaisSel_ being set, which holds while FSelecionaSeriais runs. The date column is filled
// when the set has a dt_movimento field.
void TFReservaSeriais::preencheDoDataSet()
{
    const bool preVenda = informacoes_.TipoPedido == QLatin1String("55");
    TCampoMemoria* produto = seriaisSel_->FindField(QStringLiteral("CodProd"));
    TCampoMemoria* data = seriaisSel_->FindField(QStringLiteral("dt_movimento"));
    SgSeriais->clearContents();
    SgSeriais->setRowCount(0);
    for (seriaisSel_->First(); !seriaisSel_->Eof(); seriaisSel_->Next()) {
        if (preVenda && produto && produto->AsString() != informacoes_.CodProduto)
            continue;
        // The filter above may skip records, so the grid grows row by row instead of being sized
        // in advance.
        const int l = SgSeriais->rowCount();
        SgSeriais->setRowCount(l + 1);
        defineCelula(l, kColunaMarcaReserva, kMarcaReserva);
        defineCelula(l, kColunaSerialReserva, seriaisSel_->FieldByName(QStringLiteral("serial")).AsString());
        if (data)
            defineCelula(l, kColunaDataReserva, data->DisplayText());
    }
    if (SgSeriais->rowCount() == 0)
        SgSeriais->setRowCount(1);
}

// Ignores blank rows and a row of -1, which the grid reports when no cell is current. A mark can
// be removed at any count but added only below the quantity: with a quantity of 2 and two marks, a
// third row stays unmarked and no message appears.
void TFReservaSeriais::AlternaMarca(int Linha)
{
    if (Modo == 3 || Linha < 0 || Linha >= SgSeriais->rowCount() || celula(Linha, kColunaSerialReserva).isEmpty())
        return;
    if (celula(Linha, kColunaMarcaReserva) == kMarcaReserva)
        defineCelula(Linha, kColunaMarcaReserva, {});
    else if (Marcados() < informacoes_.Quantidade)
        defineCelula(Linha, kColunaMarcaReserva, kMarcaReserva);
}

void TFReservaSeriais::BtDesmarcarClick()
{
    for (int l = 0; l < SgSeriais->rowCount(); ++l)
        if (celula(l, kColunaMarcaReserva) == kMarcaReserva)
            defineCelula(l, kColunaMarcaReserva, {});
}

// Starts from no marks, so the result does not depend on earlier clicks. With a quantity of 3 and
// ten filled rows, the first three get the mark.
void TFReservaSeriais::BtProcessarClick()
{
    BtDesmarcarClick();
    for (int l = 0; l < SgSeriais->rowCount() && Marcados() < informacoes_.Quantidade; ++l)
        if (!celula(l, kColunaSerialReserva).isEmpty())
            defineCelula(l, kColunaMarcaReserva, kMarcaReserva);
}

// Changing the option discards what the grid held. Reader mode begins with one blank row to type
// in; the other two list ofertados_ again from memory.
void TFReservaSeriais::RdSelecionarClick()
{
    limpaGrade();
    BtProcessar->setEnabled(false);
    const int opcao = RdSelecionar->ItemIndex();
    if (opcao == kLeitorOptico) {
        // Switched on directly, because setCurrentCell emits no change signal when that cell is
        // already the current one.
        habilitaEdicao(true);
        SgSeriais->setCurrentCell(0, kColunaSerialReserva);
        PFocaControle(SgSeriais);
        return;
    }
    habilitaEdicao(false);
    BtProcessar->setEnabled(opcao == 1);
    PPreencheGrade();
    // PPreencheGrade has just marked the caller's earlier serials again; clearing them makes the
    // new option start from zero marks.
    BtDesmarcarClick();
}

// Takes the serial through checks that need no database read first: blank, not offered, marked in
// another row, quantity complete. Then the row is marked, FValidaLinha looks at its stock records,
// and the cursor moves to a new row or to OK.
void TFReservaSeriais::EntradaLeitor()
{
    const int linha = std::max(0, SgSeriais->currentRow());
    const QString serial = celula(linha, kColunaSerialReserva).trimmed();
    const auto volta = [&] {
        SgSeriais->setCurrentCell(linha, kColunaSerialReserva);
        PFocaControle(SgSeriais);
    };
    if (serial.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número serial não pode ficar em branco."));
        return volta();
    }
    bool ofertado = false;
    for (const auto& s : ofertados_)
        ofertado = ofertado || s.NumSerie == serial;
    if (!ofertado) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Serial informado não cadastrado!"));
        defineCelula(linha, kColunaSerialReserva, {});
        return volta();
    }
    for (int l = 0; l < SgSeriais->rowCount(); ++l) {
        // The current row is left out, since Enter on a row that is already marked would otherwise
        // report the serial as its own duplicate.
        if (l != linha && celula(l, kColunaMarcaReserva) == kMarcaReserva
            && celula(l, kColunaSerialReserva).trimmed() == serial) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Número serial ") + serial + QStringLiteral(" já foi informado!"));
            for (int c = 0; c < 3; ++c)
                defineCelula(linha, c, {});
            return volta();
        }
    }
    if (Marcados() >= informacoes_.Quantidade) {
        habilitaEdicao(false);
        return;
    }
    for (const auto& s : ofertados_)
        if (s.NumSerie == serial)
            defineCelula(linha, kColunaDataReserva, s.DtMovimento.date().toString(QStringLiteral("dd/MM/yyyy")));
    // The trimmed serial and the mark go in before the check, because FValidaLinha reads both from
    // the grid.
    defineCelula(linha, kColunaSerialReserva, serial);
    defineCelula(linha, kColunaMarcaReserva, kMarcaReserva);
    if (!FValidaLinha(linha))
        return volta();
    // Reads the free serials again, so the next entry is compared with the present list and not
    // with the one from opening time.
    ofertados_ = seriais_.SeriaisDisponiveis(informacoes_.CodProduto, informacoes_.IdItem, pedidos_);
    if (Marcados() == informacoes_.Quantidade) {
        habilitaEdicao(false);
        BtOk->setFocus();
        return;
    }
    SgSeriais->setRowCount(SgSeriais->rowCount() + 1);
    SgSeriais->setCurrentCell(SgSeriais->rowCount() - 1, kColunaSerialReserva);
    PFocaControle(SgSeriais);
}

// The blocked-serial test is passed as a function, so RecusaReserva decides whether it is needed.
// During OK it looks in the set read once; in reader mode it asks the database for this one
// serial. An empty text means accepted.
bool TFReservaSeriais::FValidaSituacaoSerial(const TContser& Serial, const QString& Numero)
{
    const QString recusa = TSeriaisDocumentoBO::RecusaReserva(Serial, Numero, EPedido->text(), [&] {
        return bloqueados_ ? bloqueados_->contains(Numero) : seriais_.SerialBloqueado(informacoes_.CodProduto, Numero);
    });
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa);
    return false;
}

// Serves both reader entry and OK. The first stage judges the row against the whole grid; the
// second, which runs only under serial control, judges the serial's stock records. A refusal shows
// its message here, so callers just place the cursor.
bool TFReservaSeriais::FValidaLinha(int Linha)
{
    QList<TSeriaisDocumentoBO::TLinhaGrade> linhasGrade;
    for (int l = 0; l < SgSeriais->rowCount(); ++l)
        linhasGrade.append({celula(l, kColunaMarcaReserva) == kMarcaReserva, celula(l, kColunaSerialReserva)});
    // The last argument tells the rule whether the check comes from OK, judged by where the focus
    // is. BtOkClick moves the focus to BtOk before its loop for this reason.
    const auto recusa =
        TSeriaisDocumentoBO::RecusaLinha(linhasGrade, Linha, informacoes_.Quantidade, focusWidget() == BtOk);
    if (recusa.Falha != TSeriaisDocumentoBO::TFalhaLinha::Nenhuma) {
        TMessageUtil::MostrarAlerta(recusa.Mensagem);
        if (recusa.Falha == TSeriaisDocumentoBO::TFalhaLinha::EmBranco)
            defineCelula(Linha, kColunaSerialReserva, {});
        else if (recusa.Falha == TSeriaisDocumentoBO::TFalhaLinha::Contagem)
            falhaContagem_ = true;
        return false;
    }
    const QString serial = celula(Linha, kColunaSerialReserva);
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Both the invoicing parameters and the product must ask for serial control. If either does
    // not, or there are no parameters, the grid rules above are enough.
    if (!parafat || parafat->GetControleserie() != QLatin1String("S") || controleSerieProduto_ != QLatin1String("S"))
        return true;

    // The rows of the serial: from those read once for OK, else read now.
    std::unique_ptr<TColContser> proprias;
    // Holds borrowed pointers, owned by proprias or by linhasSituacao_. For that reason proprias
    // is declared outside the branch that fills it.
    QList<const TContser*> linhas;
    if (situacoes_) {
        linhas = situacoes_->value(serial.trimmed());
    } else {
        proprias = seriais_.Movimentos(informacoes_.CodEmpresa, informacoes_.CodProduto, serial);
        for (int i = 0; proprias && i < proprias->Count(); ++i)
            linhas << proprias->GetItem(i);
    }
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Número de serial informado não encontrado!"));
        defineCelula(Linha, kColunaSerialReserva, {});
        return false;
    }
    // The first record flagged S decides, and it also supplies the date shown; the others are
    // passed over.
    for (const TContser* c : linhas) {
        if (c->GetMovatual() != QLatin1String("S"))
            continue;
        if (!FValidaSituacaoSerial(*c, serial.trimmed())) {
            defineCelula(Linha, kColunaSerialReserva, {});
            return false;
        }
        defineCelula(Linha, kColunaDataReserva, c->GetDt_movimento().date().toString(QStringLiteral("dd/MM/yyyy")));
        break;
    }
    return true;
}

void TFReservaSeriais::BtOkClick()
{
    // The loop below reads the cells, so an edit still open has to be confirmed first.
    PConfirmaEdicaoGrade(SgSeriais);
    // Every row's CONTSER rows in one read.
    linhasSituacao_ = seriais_.Movimentos(informacoes_.CodEmpresa, informacoes_.CodProduto);
    bloqueados_ = seriais_.SeriaisBloqueados(informacoes_.CodProduto);
    // An engaged map, even an empty one, tells FValidaLinha to use these lists instead of querying
    // for each row. Keys are trimmed here because the look-up trims too.
    situacoes_.emplace();
    for (int i = 0; linhasSituacao_ && i < linhasSituacao_->Count(); ++i)
        (*situacoes_)[linhasSituacao_->GetItem(i)->GetNumserie().trimmed()].append(linhasSituacao_->GetItem(i));
    BtOk->setFocus();
    bool valido = true;
    for (int l = 0; l < SgSeriais->rowCount() && valido; ++l) {
        // Cleared for each row, so that it describes this row's failure and not an earlier one.
        falhaContagem_ = false;
        if (!FValidaLinha(l)) {
            valido = false;
            SgSeriais->setCurrentCell(l, kColunaSerialReserva);
            // A wrong count of marks is no fault of this serial, so its text stays; after the
            // other failures the cell is emptied for retyping.
            if (!falhaContagem_)
                defineCelula(l, kColunaSerialReserva, {});
            PFocaControle(SgSeriais);
        }
    }
    // The map points into linhasSituacao_ and therefore goes first. Dropping all three makes
    // reader entry query again and the next OK read current rows.
    situacoes_.reset();
    bloqueados_.reset();
    linhasSituacao_.reset();
    if (valido)
        accept();
}

void TFReservaSeriais::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The title is recorded at showing time, so a caller that wants its own caption has to set it
    // before opening the dialog.
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TFReservaSeriais::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    // While a cell is edited the focus sits on the editor, a descendant of the grid, so both cases
    // count as being in the grid.
    const bool naGrade = foco && (foco == SgSeriais || SgSeriais->isAncestorOf(foco));
    const int tecla = Evento->key();
    if (naGrade && Modo != 3 && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        && RdSelecionar->ItemIndex() == kLeitorOptico) {
        UltimaTecla = VK_RETURN;
        // EntradaLeitor reads the serial from the cell, so the editor's text must be confirmed
        // before it.
        PConfirmaEdicaoGrade(SgSeriais);
        EntradaLeitor();
        return true;
    }
    // In reader mode the space bar is left alone, as it may be part of typing.
    if (naGrade && Modo != 3 && tecla == Qt::Key_Space && RdSelecionar->ItemIndex() != kLeitorOptico) {
        AlternaMarca(SgSeriais->currentRow());
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}
