/*
 * Builds the tab of an exchange whose origin document is known: search filters on top, the
 * documents found on the left and their items on the right. The widgets keep no business rules.
 * Clicks, focus losses and grid keys go through protegido to the engine's Pesquisa and
 * ItensOrigem, which work on the data sets cdsCabec and cdsItens shown by the two grids. Widgets
 * are named and registered in controles_ first, then the grids get their models, and after that
 * come the column titles and cursor links, which need a model in place.
 */
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/pesquisa_origem_trocas.h"
#include "sales/exchanges/screens/fre_vendedor.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The items of the origin document, each row painted as the search says.
class ModeloItensComOrigem : public ModeloClientDataSet {
public:
    // The search comes as a function, not a pointer, so it is asked for again at each paint and
    // may answer null once the engine is gone.
    ModeloItensComOrigem(TClientDataSet* Itens, std::function<TPesquisaOrigemTrocas*()> Pesquisa, QObject* Dono)
        : ModeloClientDataSet(Itens, Dono), pesquisa_(std::move(Pesquisa))
    {
    }
    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        // Only the two colour roles are decided here. Text, alignment and the other roles stay
        // with the base model.
        if (Papel != Qt::BackgroundRole && Papel != Qt::ForegroundRole)
            return ModeloClientDataSet::data(Indice, Papel);
        TPesquisaOrigemTrocas* pesquisa = pesquisa_();
        // An empty QVariant tells the view to use its own default colours, so painting goes on
        // without a search.
        if (!pesquisa || !Indice.isValid())
            return {};
        using Cor = TPesquisaOrigemTrocas::TCorItem;
        const bool fundo = Papel == Qt::BackgroundRole;
        // The view's row, counted from 0, is what the search takes to classify the item. A row
        // classed TrocaParcial, for instance, is asked for twice, giving 0xC0DCC0 for the
        // background role and white for the text role.
        switch (pesquisa->PCorItemDocto(Indice.row())) {
        case Cor::Servico:
            return fundo ? QColor(Qt::red) : QColor(Qt::white);
        case Cor::SemSaldo:
            // This background comes from the palette, so it follows the desktop theme, unlike the
            // fixed colours of the other cases.
            return fundo ? QApplication::palette().color(QPalette::ToolTipBase) : QColor(Qt::black);
        case Cor::TrocaParcial:
            return fundo ? QColor(0xC0, 0xDC, 0xC0) : QColor(Qt::white);
        case Cor::PrecoPromocional:
            return fundo ? QColor(0x80, 0x00, 0x80) : QColor(Qt::white);
        case Cor::Normal:
            break;
        }
        // Normal rows arrive here through their break: black text on white.
        return fundo ? QColor(Qt::white) : QColor(Qt::black);
    }

private:
    std::function<TPesquisaOrigemTrocas*()> pesquisa_;
};

// The tab's own keys and exits: leaving the dates, the document code and
// the serial number; Enter and Tab in the grids; Ctrl+Delete ignored there.
class FiltroAbaComOrigem : public QObject {
public:
    // The form is the parent, so the filter lives as long as the form it points to. Protegido is
    // handed in as a function and wraps the engine steps started from here.
    FiltroAbaComOrigem(TFrmLancamentoDeTrocas* Tela, std::function<void(const std::function<void()>&)> Protegido)
        : QObject(Tela), tela_(Tela), protegido_(std::move(Protegido))
    {
    }
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        // Widgets are told apart by object name alone. Renaming one in montarAbaComOrigem without
        // changing it here silently drops its exit step or its keys.
        const QString nome = Objeto->objectName();
        if (Evento->type() == QEvent::FocusOut) {
            // The search is fetched when the event comes, not when the filter is built. The branch
            // ends in return false, so the field still handles its own loss of focus, such as
            // hiding the cursor.
            TPesquisaOrigemTrocas& p = tela_->Motor().Pesquisa();
            if (nome == u"edtDtIni"_s)
                protegido_([&p] { p.edtDtIniExit(); });
            else if (nome == u"edtDtFim"_s)
                protegido_([&p] { p.edtDtFimExit(); });
            else if (nome == u"edtDocto"_s || nome == u"edtNumSerie"_s)
                protegido_([&p] { p.edtDoctoExit(); });
        } else if (Evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(Evento);
            // The text fields share this filter but want nothing from it on key presses, so their
            // keys pass through untouched.
            if (nome != u"grdCabecDocto"_s && nome != u"grdItensDocto"_s)
                return false;
            if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier))
                return true;
            // Qt reports Shift+Tab as Key_Backtab, hence the two codes. Left alone, the table
            // would move from cell to cell. Here Tab asks for the next control (true) and Backtab
            // for the previous one (false), and the grid doesn't see the key.
            if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
                tela_->ProximoControle(tecla->key() == Qt::Key_Tab);
                return true;
            }
            // Return and the keypad's Enter have different codes in Qt, so both are tested. They
            // run the same step as a double click on the item; in the documents grid they go on to
            // the grid.
            if (nome == u"grdItensDocto"_s && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
                protegido_([this] { tela_->Motor().ItensOrigem().grdItensDoctoDblClick(); });
                return true;
            }
        }
        return false;
    }

private:
    TFrmLancamentoDeTrocas* tela_;
    std::function<void(const std::function<void()>&)> protegido_;
};

QLabel* abaComOrigemRotulo(const QString& Texto, QWidget* Pai)
{
    return new QLabel(Texto, Pai);
}

// The grid follows the data set's cursor, and the data set the grid's; the
// data set gone (the engine goes before the form's widgets), the grid shows
// nothing more.
void abaComOrigemLigaGrade(QTableView* Grade, TClientDataSet* Dados)
{
    // The model pointer is read before the view lets go of it, and the view lets go before the
    // delete, so the grid at no point holds a deleted model. With the grid as context, the
    // connection also ends if the grid dies first.
    QObject::connect(Dados, &QObject::destroyed, Grade, [Grade] {
        QAbstractItemModel* modelo = Grade->model();
        Grade->setModel(nullptr);
        delete modelo;
    });
    // Call this after setModel: the view gets a new selection model with each model, and a
    // connection made earlier would hang on the old one.
    QObject::connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, Grade,
                     [Dados](const QModelIndex& Atual) {
                         // Grid rows count from 0 and RecNo from 1, so row 4 is record 5. The
                         // comparison skips the move when the data set is already there, which
                         // keeps the two links from answering each other without end.
                         if (Atual.isValid() && Dados->Active() && Dados->RecNo() != Atual.row() + 1)
                             Dados->SetRecNo(Atual.row() + 1);
                     });
    QObject::connect(Dados, &TClientDataSet::cursorMovido, Grade, [Grade](int Linha) {
        // A negative row means no current record and leaves the grid's selection as it is. The
        // second test is the other half of the loop guard.
        if (Linha >= 0 && Grade->currentIndex().row() != Linha)
            Grade->setCurrentIndex(Grade->model()->index(Linha, 0));
    });
}

// Shows the fields listed in Visiveis under their titles and hides the others. Column c is taken
// to be field c, so the columns keep the data set's field order, not the order of the list. Names
// are compared without regard to case, so "Codprod" matches CODPROD, and a listed name the data
// set lacks has no effect.
void abaComOrigemColunas(QTableView* Grade, TClientDataSet& Dados, const QList<QPair<const char*, QString>>& Visiveis)
{
    for (int c = 0; c < Dados.FieldCount(); ++c) {
        bool mostra = false;
        for (const auto& [campo, titulo] : Visiveis)
            if (Dados.Fields(c).FieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
                // The title is stored in the data set's field, so whatever else reads that field's
                // DisplayLabel gets it too.
                Dados.Fields(c).DisplayLabel = titulo;
                mostra = true;
            }
        Grade->setColumnHidden(c, !mostra);
    }
}

}  // namespace

void TFrmLancamentoDeTrocas::montarAbaComOrigem(QWidget* Pagina)
{
    // The engine is made after the widgets: every slot reaches it when run.
    auto* filtro = new FiltroAbaComOrigem(this, [this](const std::function<void()>& A) { protegido(A); });
    auto* geral = new QVBoxLayout(Pagina);
    geral->setContentsMargins(4, 4, 4, 4);

    auto* filtros = new QGridLayout;
    // Makes a named and registered line edit; a width of 0 or less leaves it unlimited. It
    // captures locals by reference, so it must not be kept beyond this method.
    const auto edit = [&](const QString& Nome, int Largura) {
        auto* e = new QLineEdit(Pagina);
        e->setObjectName(Nome);
        if (Largura > 0)
            e->setMaximumWidth(Largura);
        controles_.Registrar(e);
        return e;
    };
    QLineEdit* edtDocto = edit(u"edtDocto"_s, 110);
    edtDocto->setMaxLength(8);
    // textEdited fires for typing but not for setText, so the replacement doesn't call the slot
    // again. setText sends the cursor to the end, hence the save and restore: typing b between A
    // and 1 gives "Ab1" with the cursor at 2, and it stays at 2 in "AB1".
    connect(edtDocto, &QLineEdit::textEdited, edtDocto, [edtDocto](const QString& T) {
        const int pos = edtDocto->cursorPosition();
        edtDocto->setText(T.toUpper());
        edtDocto->setCursorPosition(pos);
    });
    auto* lblNumSerie = abaComOrigemRotulo(u"Número de série do produto"_s, Pagina);
    lblNumSerie->setObjectName(u"lblNumSerie"_s);
    controles_.Registrar(lblNumSerie);
    QLineEdit* edtNumSerie = edit(u"edtNumSerie"_s, 180);
    QLineEdit* edtDtIni = edit(u"edtDtIni"_s, 90);
    QLineEdit* edtDtFim = edit(u"edtDtFim"_s, 90);
    // The mask asks for eight digits and shows blanks as underscores. text() drops the blanks but
    // keeps the separators, so an unfilled date reads "//" and not an empty string.
    for (QLineEdit* data : {edtDtIni, edtDtFim})
        data->setInputMask(u"99/99/9999;_"_s);
    QLineEdit* edtQtdeDoctos = edit(u"edtQtdeDoctos"_s, 60);
    // Allows whole numbers from 0 to 99999. The field can still be left blank, since a validator
    // doesn't force an entry.
    edtQtdeDoctos->setValidator(new QIntValidator(0, 99999, edtQtdeDoctos));
    // These four fields have an exit step in the filter. The number of documents has none, so it
    // isn't watched.
    for (QLineEdit* e : {edtDocto, edtNumSerie, edtDtIni, edtDtFim})
        e->installEventFilter(filtro);

    filtros->addWidget(abaComOrigemRotulo(u"Número do Pedido"_s, Pagina), 0, 0);
    filtros->addWidget(edtDocto, 0, 1);
    filtros->addWidget(lblNumSerie, 0, 2);
    filtros->addWidget(edtNumSerie, 0, 3);
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDtIni);
    datas->addWidget(abaComOrigemRotulo(u"a"_s, Pagina));
    datas->addWidget(edtDtFim);
    datas->addStretch();
    filtros->addWidget(abaComOrigemRotulo(u"Data de Emissão"_s, Pagina), 1, 0);
    filtros->addLayout(datas, 1, 1, 1, 3);

    vClienteCompra = new TFreCliente(Pagina);
    vClienteCompra->setObjectName(u"vClienteCompra"_s);
    vClienteCompra->lbCliente->setText(u"Cliente que Comprou"_s);
    vClienteCompra->Configura(ConexaoPrincipal(), nullptr, false, nullptr);
    controles_.Registrar(vClienteCompra);
    // The inner controls are registered under the frame's name as well, because their own names
    // repeat: the product frame of the other tab also has an edCodProd.
    controles_.Registrar(u"vClienteCompra.edCodCliente"_s, vClienteCompra->edCodCliente);
    controles_.Registrar(u"vClienteCompra.edMostraCliente"_s, vClienteCompra->edMostraCliente);
    vProduto = new TFreProduto(Pagina);
    vProduto->setObjectName(u"vProduto"_s);
    vProduto->lbProd->setText(u"Código"_s);
    vProduto->Configura(ConexaoPrincipal(), nullptr, false, nullptr, false);
    controles_.Registrar(vProduto);
    controles_.Registrar(u"vProduto.edCodProd"_s, vProduto->edCodProd);
    controles_.Registrar(u"vProduto.edMostraProd"_s, vProduto->edMostraProd);
    vVendedor = new TFreVendedor(Pagina);
    vVendedor->setObjectName(u"vVendedor"_s);
    // With no button given, the seller frame makes a hidden one of its own, and with no key
    // variable it uses its own. The checks are off, so a blank seller is accepted after the search
    // window is closed without a choice.
    vVendedor->Configura(ConexaoPrincipal(), nullptr, false, nullptr);
    controles_.Registrar(vVendedor);
    controles_.Registrar(u"vVendedor.edCodVendedor"_s, vVendedor->edCodVendedor);
    controles_.Registrar(u"vVendedor.edMostraVendedor"_s, vVendedor->edMostraVendedor);
    filtros->addWidget(vClienteCompra, 2, 0, 1, 4);
    filtros->addWidget(vProduto, 3, 0, 1, 4);
    filtros->addWidget(vVendedor, 4, 0, 1, 4);

    auto* tipos = new QGroupBox(u" Tipo Pedido "_s, Pagina);
    auto* linhaTipos = new QVBoxLayout(tipos);
    // The pairs hold plain char pointers in UTF-8, which is why the caption goes through fromUtf8.
    // Each box is registered by name, and that name is how its state is reached.
    for (const auto& [nome, texto] : {std::pair{"chkTipo51", "51 - Nota Fiscal"}, std::pair{"chkTipo55", "55 - PDV"},
                                      std::pair{"chkTipo56", "56 - ECF / NFC-e / SAT"},
                                      std::pair{"chkTipo65", "65 - O.S."}}) {
        auto* chk = new QCheckBox(QString::fromUtf8(texto), tipos);
        chk->setObjectName(QLatin1String(nome));
        controles_.Registrar(chk);
        linhaTipos->addWidget(chk);
    }
    filtros->addWidget(tipos, 0, 4, 4, 1);
    filtros->addWidget(abaComOrigemRotulo(u"Quantidade de Documentos a Exibir"_s, Pagina), 4, 4);
    filtros->addWidget(edtQtdeDoctos, 4, 5);

    auto* botoes = new QVBoxLayout;
    auto* btnLocalizarDoctos = new QPushButton(u"Localizar &Documento(s)"_s, Pagina);
    btnLocalizarDoctos->setObjectName(u"btnLocalizarDoctos"_s);
    auto* btnLimparComOrig = new QPushButton(u"&Limpar"_s, Pagina);
    btnLimparComOrig->setObjectName(u"btnLimparComOrig"_s);
    controles_.Registrar(btnLocalizarDoctos);
    controles_.Registrar(btnLimparComOrig);
    botoes->addWidget(btnLocalizarDoctos);
    botoes->addWidget(btnLimparComOrig);
    botoes->addStretch();
    filtros->addLayout(botoes, 0, 6, 5, 1);
    geral->addLayout(filtros);

    // Override cursors stack, so each set needs its restore. The restore runs once protegido has
    // returned, whether the search found anything or not.
    connect(btnLocalizarDoctos, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        protegido([this] { motor_->Pesquisa().btnLocalizarDoctosClick(); });
        QApplication::restoreOverrideCursor();
    });
    connect(btnLimparComOrig, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->Pesquisa().btnLimparComOrigClick(); }); });

    // The documents found and the items of the current one.
    auto* pedidos = new QGroupBox(u" Pedidos - "_s, Pagina);
    auto* colunaPedidos = new QVBoxLayout(pedidos);
    colunaPedidos->addWidget(abaComOrigemRotulo(
        u"Notas emitidas na rotina \"NF de Vários Pedidos\" não serão apresentadas abaixo "_s, pedidos));
    auto* grdCabecDocto = new QTableView(pedidos);
    grdCabecDocto->setObjectName(u"grdCabecDocto"_s);
    colunaPedidos->addWidget(grdCabecDocto);
    auto* itensGrupo = new QGroupBox(u" Item(s) "_s, Pagina);
    auto* colunaItens = new QVBoxLayout(itensGrupo);
    auto* grdItensDocto = new QTableView(itensGrupo);
    grdItensDocto->setObjectName(u"grdItensDocto"_s);
    colunaItens->addWidget(grdItensDocto);
    auto* legenda = new QHBoxLayout;
    // The green, red and purple boxes repeat the colours painted by ModeloItensComOrigem; a change
    // in one place needs the same change in the other.
    for (const auto& [cor, texto] :
         {std::pair{QColor(0xFF, 0xFF, 0xE1), "Sem Saldo para Troca"},
          std::pair{QColor(0xC0, 0xDC, 0xC0), "Há Troca Parcial deste Item"}, std::pair{QColor(Qt::red), "Serviço"},
          std::pair{QColor(0x80, 0x00, 0x80), "Item com Preço Promocional"}}) {
        auto* caixa = new QLabel(itensGrupo);
        caixa->setFixedSize(14, 14);
        // name() gives the colour as text the style sheet understands, for example "#c0dcc0" for
        // QColor(0xC0, 0xDC, 0xC0).
        caixa->setStyleSheet(u"background-color: %1; border: 1px solid gray;"_s.arg(cor.name()));
        legenda->addWidget(caixa);
        legenda->addWidget(abaComOrigemRotulo(QString::fromUtf8(texto), itensGrupo));
    }
    legenda->addStretch();
    auto* btIncluirTodos = new QPushButton(u"I&ncluir todos"_s, itensGrupo);
    btIncluirTodos->setObjectName(u"btIncluirTodos"_s);
    controles_.Registrar(btIncluirTodos);
    legenda->addWidget(btIncluirTodos);
    colunaItens->addLayout(legenda);
    auto* listas = new QHBoxLayout;
    // The stretches 2 and 3 share the width: of 1000 spare pixels, about 400 go to the documents
    // and 600 to the items.
    listas->addWidget(pedidos, 2);
    listas->addWidget(itensGrupo, 3);
    geral->addLayout(listas, 1);
    controles_.Registrar(grdCabecDocto);
    controles_.Registrar(grdItensDocto);
    // Whole-row single selection matches the data set's single current record, and the grids are
    // read-only. Both get the filter for Tab, Enter and Ctrl+Delete.
    for (QTableView* grade : {grdCabecDocto, grdItensDocto}) {
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->verticalHeader()->hide();
        grade->installEventFilter(filtro);
    }

    connect(btIncluirTodos, &QPushButton::clicked, this,
            [this] { protegido([this] { motor_->ItensOrigem().btIncluirTodosClick(); }); });
    connect(grdItensDocto, &QTableView::doubleClicked, this,
            [this] { protegido([this] { motor_->ItensOrigem().grdItensDoctoDblClick(); }); });

    // The engine exists before the tabs are built: bound at once.
    const auto ligarDados = [this, grdCabecDocto, grdItensDocto] {
        // Without an engine there are no data sets to show, and the grids simply stay without a
        // model.
        if (!motor_)
            return;
        TContextoLancamentoTrocas& c = motor_->Contexto();
        grdCabecDocto->setModel(new ModeloClientDataSet(&c.cdsCabec, grdCabecDocto));
        // The function looks at motor_ on each call and gives null once the engine is gone, which
        // data() answers with default colours. The grid owns the model.
        grdItensDocto->setModel(new ModeloItensComOrigem(
            &c.cdsItens, [this]() -> TPesquisaOrigemTrocas* { return motor_ ? &motor_->Pesquisa() : nullptr; },
            grdItensDocto));
        const auto colunasCabec = [grdCabecDocto, &c] {
            abaComOrigemColunas(grdCabecDocto, c.cdsCabec,
                                {{"CODEMPRESA", u"Filial"_s}, {"TIPOPEDIDO", u"Tipo"_s},
                                 {"CODPEDIDO", u"Cod.Pedido"_s}, {"DATAPEDIDO", u"Data Emissão"_s},
                                 {"CODCLIENTE", u"Cliente"_s}});
    };
            const auto colunasItens = [grdItensDocto, &c] {
                abaComOrigemColunas(grdItensDocto, c.cdsItens,
                                    {{"Codprod", u"Código"_s}, {"Descricao", u"Descrição"_s},
                                     {"Descgrade", u"Grade"_s}, {"Unidadesaida", u"Unid."_s},
                                     {"Quantidade", u"Qtde. Troca"_s}, {"Totalitem", u"Valor Venda"_s}});
            };
            // Columns and cursor links come after setModel above: without a model the header has
            // no sections to hide and the view no selection model to connect.
            colunasCabec();
            colunasItens();
            abaComOrigemLigaGrade(grdCabecDocto, &c.cdsCabec);
            abaComOrigemLigaGrade(grdItensDocto, &c.cdsItens);
            // The header reports the logical column, which equals the field index, so the clicked
            // column's field name can be looked up directly. c refers to the engine's own context,
            // not to a local copy, so the slot depends on the engine being alive.
            connect(grdCabecDocto->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &c](int Coluna) {
                protegido([this, &c, Coluna] {
                    motor_->Pesquisa().grdCabecDoctoTitleClick(c.cdsCabec.Fields(Coluna).FieldName());
                });
            });
            connect(grdItensDocto->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &c](int Coluna) {
                protegido([this, &c, Coluna] {
                    motor_->Pesquisa().grdItensDoctoTitleClick(c.cdsItens.Fields(Coluna).FieldName());
                });
            });
        };
    ligarDados();
}
