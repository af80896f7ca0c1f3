/*
 * Builds the exchange entry window and joins its widgets to the engine motor_, whose Modos, Grade
 * and Gravacao parts do the work. Clicks and grid events go to the engine through protegido, which
 * shows a thrown error as an alert; the engine answers through the view methods and the widget
 * names registered in controles_. The engine must exist before the widgets are built, since the
 * builders bind to its parts; FormCreate follows once they exist, and FormShow on the first
 * showing. A module pointer keeps track of the open window so that it can be reused.
 */
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "sales/exchanges/impressao_trocas.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/grade_lancamento_trocas.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/screens/fre_vendedor.h"
#include "shell/pesquisa/screens/fre_cliente.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Set by the constructor and cleared by the destructor; it does not own the window, and null means
// that none is open.
TFrmLancamentoDeTrocas* lancamentoTrocasAberta = nullptr;

const QString lancamentoTrocasSecao = u"LancamentoDeTrocas"_s;
// Names of the check boxes whose state is kept in the ini file; both the saving and the restoring
// loop skip a name that has no registered control.
const QString lancamentoTrocasCaixas[] = {u"chkTipo51"_s, u"chkTipo55"_s, u"chkTipo56"_s, u"chkTipo65"_s};

// The columns of the exchange grid: field, title, width (0: as the title
// needs), alignment; the last two are kept hidden.
struct ColunaGradeTrocas {
    const char* campo;
    const char* titulo;
    int largura;
    Qt::Alignment alinhamento;
    bool oculta;
};
// The position in this table is the column number in the model and the grid, so column 7 is
// Qtdetroca and column 10 is Justificativa. Moving an entry moves the column everywhere, as the
// code looks fields up through Campo and not by fixed numbers.
const ColunaGradeTrocas lancamentoTrocasColunas[] = {
    {"Codprod", "Código", 52, Qt::AlignLeft, false},
    {"Descricao", "Descrição", 244, Qt::AlignLeft, false},
    {"DescGrade", "Grade", 133, Qt::AlignLeft, false},
    {"Unidade", "Unidade", 46, Qt::AlignHCenter, false},
    {"Tipodoctoorig", "Tipo", 32, Qt::AlignHCenter, false},
    {"Documentoorig", "Doc. Origem", 94, Qt::AlignLeft, false},
    {"Cliente", "Cliente", 269, Qt::AlignLeft, false},
    {"Qtdetroca", "Qtde. Troca", 73, Qt::AlignRight, false},
    {"Valor", "Vlr. Crédito", 80, Qt::AlignRight, false},
    {"DescMotivo", "Motivo", 370, Qt::AlignLeft, false},
    {"Justificativa", "Justificativa", 359, Qt::AlignLeft, false},
    {"Tipopedido", "Tipopedido", 0, Qt::AlignLeft, true},
    {"Codpedido", "Codpedido", 0, Qt::AlignLeft, true},
};

// The exchange lines in the grid's columns; only the justification is typed
// into (at most 250 characters).
class ModeloGradeLancamentoTrocas : public QAbstractTableModel {
public:
    // The data set is held by reference and must outlive the model. Both connections use the model
    // as context, so they end when the model is destroyed.
    ModeloGradeLancamentoTrocas(TClientDataSet& Dados, QObject* Dono) : QAbstractTableModel(Dono), dados_(Dados)
    {
        QObject::connect(&dados_, &TClientDataSet::dadosReiniciados, this, [this] {
            beginResetModel();
            endResetModel();
        });
        QObject::connect(&dados_, &TClientDataSet::linhaAlterada, this, [this](int Linha) {
            // A row at or beyond the current count cannot be announced as a changed cell range, so
            // the model is reset as a whole instead.
            if (Linha >= rowCount())
                return reiniciar();
            emit dataChanged(index(Linha, 0), index(Linha, columnCount() - 1));
        });
    }
    int rowCount(const QModelIndex& Pai = {}) const override
    {
        // A table has no child rows, so a valid parent gives 0; a closed data set gives 0 too,
        // which keeps the other methods from reading it.
        return Pai.isValid() || !dados_.Active() ? 0 : dados_.RecordCount();
    }
    int columnCount(const QModelIndex& Pai = {}) const override
    {
        return Pai.isValid() ? 0 : static_cast<int>(std::size(lancamentoTrocasColunas));
    }
    static QString Campo(int Coluna) { return QString::fromLatin1(lancamentoTrocasColunas[Coluna].campo); }
    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        if (!Indice.isValid() || Indice.row() >= rowCount())
            return {};
        // Alignment is answered before the role filter below, which lets through only the display
        // and edit roles.
        if (Papel == Qt::TextAlignmentRole)
            return QVariant::fromValue(lancamentoTrocasColunas[Indice.column()].alinhamento | Qt::AlignVCenter);
        if (Papel != Qt::DisplayRole && Papel != Qt::EditRole)
            return {};
        // The field is looked up by name, so the order of fields in the data set need not match
        // the grid; a field that is not there shows as an empty cell.
        TCampoMemoria* campo = dados_.FindField(Campo(Indice.column()));
        return campo ? dados_.TextoNaLinha(Indice.row(), campo->Index()) : QVariant();
    }
    QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override
    {
        if (Orientacao == Qt::Horizontal && Papel == Qt::DisplayRole && Secao < columnCount())
            return QString::fromUtf8(lancamentoTrocasColunas[Secao].titulo);
        return QAbstractTableModel::headerData(Secao, Orientacao, Papel);
    }
    Qt::ItemFlags flags(const QModelIndex& Indice) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(Indice);
        // This flag says that the column can be edited at all; whether a click or key opens the
        // editor also depends on the triggers set by DefinirGradeEditavel.
        if (Indice.isValid() && TGradeLancamentoTrocas::ColunaEditavel(Campo(Indice.column())))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override
    {
        if (Papel != Qt::EditRole || !flags(Indice).testFlag(Qt::ItemIsEditable) || Indice.row() >= rowCount())
            return false;
        // Record numbers start at 1 and model rows at 0, so row 0 is record 1. The cursor must be
        // on the edited row before Edit, or the text would go to another exchange line.
        dados_.SetRecNo(Indice.row() + 1);
        dados_.Edit();
        // Text beyond 250 characters is cut off here without a message. No dataChanged is emitted
        // by this method; the view relies on the linhaAlterada connection made in the constructor.
        dados_.FieldByName(Campo(Indice.column())).SetValue(Valor.toString().left(250));
        dados_.Post();
        return true;
    }

private:
    void reiniciar()
    {
        // The data has already changed when this runs, so the two calls stand together and just
        // make the views read everything again.
        beginResetModel();
        endResetModel();
    }
    TClientDataSet& dados_;
};

bool lancamentoTrocasEmGrade(QWidget* W, const QWidget* Raiz)
{
    // Climbs the parents because the focus may be in a cell editor: editor, viewport, then the
    // table, which gives true. Raiz itself is not tested, and a null W gives false.
    for (; W && W != Raiz; W = W->parentWidget())
        if (qobject_cast<QAbstractItemView*>(W))
            return true;
    return false;
}

}  // namespace

TFrmLancamentoDeTrocas::TFrmLancamentoDeTrocas(QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoLancamentoTrocas>(controles_, *this)
{
    // Set before the engine starts, so Instancia() already finds this window while FormCreate
    // runs.
    lancamentoTrocasAberta = this;
    setObjectName(u"FrmLancamentoDeTrocas"_s);
    setWindowTitle(u"Lançamento de Itens de Troca"_s);
    // Must come before montarTela, because the builders take references to the engine's Grade,
    // Modos and data sets.
    motor_ = std::make_unique<TMotorLancamentoTrocas>(*this, TConexao::getInstancia()->GetConexao());
    montarTela();
    vClienteCredito->Configura(motor_->Contexto().FConexao(), nullptr, false, &motor_->Contexto().FUltimaTecla);
    // Code 13 is Enter, for which FormKeyDown has already run the same exit check through
    // aoSairComEnter_; skipping it here keeps the check from running twice.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget*) {
        // Leaving the credit customer without Enter only updates the hint.
        if (Antes && Antes == vClienteCredito->edCodCliente && motor_->Contexto().FUltimaTecla != 13)
            protegido([this] { motor_->Grade().vClienteCreditoedCodClienteExit(); });
    });
    // FormCreate comes after montarTela so that the controls it may ask for by name are
    // registered. An empty caption from the engine leaves the text of chkTipo55 as built.
    protegido([this] {
        motor_->Modos().FormCreate();
        const QString legenda = motor_->Modos().LegendaTipo55();
        if (!legenda.isEmpty() && controles_.Tem(u"chkTipo55"_s))
            if (auto* caixa = qobject_cast<QCheckBox*>(controles_.Controle(u"chkTipo55"_s)))
                caixa->setText(legenda);
    });
}

TFrmLancamentoDeTrocas::~TFrmLancamentoDeTrocas()
{
    // Compared first so that destroying one window cannot clear the pointer to another one made
    // after it.
    if (lancamentoTrocasAberta == this)
        lancamentoTrocasAberta = nullptr;
    // Hidden while the engine still lives, so the focus leaving its fields
    // on the way out runs none of their checks.
    destruindo_ = true;
    hide();
}

TFrmLancamentoDeTrocas* TFrmLancamentoDeTrocas::Instancia() { return lancamentoTrocasAberta; }

void TFrmLancamentoDeTrocas::Registrar()
{
    // The PDF exports of the exchange printouts ask for their file in a file dialog.
    Registro<TArquivoPdfTrocas>::registrar([](const QString& Nome) {
        return dialogoArquivo::salvar({u"Exportar PDF"_s, {}, Nome, u"Arquivos PDF|*.pdf"_s, u".pdf"_s});
    });

    Registro<TTelaLancamentoTrocas>::registrar([] {
        // An open window is brought forward instead of a second one being made.
        TFrmLancamentoDeTrocas* tela = lancamentoTrocasAberta;
        if (!tela) {
            tela = new TFrmLancamentoDeTrocas;
            if (QMdiArea* area = AreaPrincipal()) {
                QMdiSubWindow* janela = area->addSubWindow(tela);
                // Closing the sub-window then deletes it together with the form inside it, whose
                // destructor clears lancamentoTrocasAberta; the next call builds a new window.
                janela->setAttribute(Qt::WA_DeleteOnClose);
            }
        }
        // Inside the MDI area the sub-window is what must be restored and activated, and
        // showNormal also brings back a minimised one. Without an area the form is a window of its
        // own and is simply shown.
        if (auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget())) {
            janela->showNormal();
            janela->mdiArea()->setActiveSubWindow(janela);
        } else {
            tela->show();
        }
    });
}

void TFrmLancamentoDeTrocas::AoSairComEnter(QWidget* Campo, std::function<bool()> Verificacao)
{
    // There is one check per widget, and a second call for the same widget replaces the first.
    // FormKeyDown runs the check on Enter, and the check answers true when the focus may move on.
    aoSairComEnter_.insert(Campo, std::move(Verificacao));
}

// --- the widgets

void TFrmLancamentoDeTrocas::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 4);
    geral->setSpacing(3);
    geral->addWidget(montarCabecalho());
    tbsDocumentos_ = new QTabWidget(this);
    tbsDocumentos_->setObjectName(u"tbsDocumentos"_s);
    auto* comOrigem = new QWidget(tbsDocumentos_);
    // The page's object name is its key: AbaAtiva returns it and AtivarAba expects it, so renaming
    // a page affects the engine code that compares these names.
    comOrigem->setObjectName(u"ComDoctoOrigem"_s);
    auto* semOrigem = new QWidget(tbsDocumentos_);
    semOrigem->setObjectName(u"SemDoctoOrigem"_s);
    tbsDocumentos_->addTab(comOrigem, u"Com Documen&to de Origem"_s);
    tbsDocumentos_->addTab(semOrigem, u"Se&m Documento de Origem"_s);
    controles_.Registrar(tbsDocumentos_);
    controles_.Registrar(comOrigem);
    controles_.Registrar(semOrigem);
    montarAbaComOrigem(comOrigem);
    montarAbaSemOrigem(semOrigem);
    // Spare height is shared 3 to 2 between the document tabs and the exchange grid; with 300
    // spare pixels, that is 180 and 120, minimum sizes permitting.
    geral->addWidget(tbsDocumentos_, 3);
    geral->addWidget(montarGradeTrocas(), 2);
    geral->addWidget(montarBotoes());
    auto* barraStatus = new QStatusBar(this);
    barraStatus->setObjectName(u"barraStatus"_s);
    barraStatus->setSizeGripEnabled(false);
    // The two labels are panels 0 and 1, the same range that DefinirStatus and Status accept;
    // adding a panel means changing those checks as well.
    for (int painel = 0; painel < 2; ++painel) {
        painelStatus_[painel] = new QLabel(barraStatus);
        painelStatus_[painel]->setObjectName(painel == 0 ? u"barraStatusPainel0"_s : u"barraStatusPainel1"_s);
    }
    painelStatus_[0]->setFixedWidth(100);
    painelStatus_[1]->setMinimumWidth(50);
    barraStatus->addWidget(painelStatus_[0]);
    barraStatus->addWidget(painelStatus_[1], 1);
    geral->addWidget(barraStatus);
    setFixedSize(996, 573);
}

QWidget* TFrmLancamentoDeTrocas::montarCabecalho()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(u"pnlCabecalho"_s);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* lblNumero = new QLabel(u"Número"_s, painel);
    lblNumero->setObjectName(u"lblNumero"_s);
    auto* edtIdTroca = new QLineEdit(painel);
    edtIdTroca->setObjectName(u"edtIdTroca"_s);
    // Ten characters match the placeholder: two a's and eight n's.
    edtIdTroca->setMaxLength(10);
    edtIdTroca->setPlaceholderText(u"aannnnnnnn"_s);
    // Digits only (Backspace keeps working).
    edtIdTroca->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtIdTroca));
    edtIdTroca->setFixedWidth(90);
    lblNumero->setBuddy(edtIdTroca);
    auto* lblData = new QLabel(u"Data"_s, painel);
    lblData->setObjectName(u"lblData"_s);
    auto* edtDtTroca = new QLineEdit(painel);
    edtDtTroca->setObjectName(u"edtDtTroca"_s);
    // A masked field keeps its separators, so text() of an empty one is "//" and not an empty
    // string.
    edtDtTroca->setInputMask(u"99/99/9999;_"_s);
    edtDtTroca->setFixedWidth(80);
    edtDtTroca->setEnabled(false);
    lblData->setBuddy(edtDtTroca);
    vClienteCredito = new TFreCliente(painel);
    vClienteCredito->setObjectName(u"vClienteCredito"_s);
    vClienteCredito->lbCliente->setText(u"Cliente que Receberá o Crédito"_s);
    auto* btnConsClientes = new QPushButton(u"..."_s, painel);
    btnConsClientes->setObjectName(u"btnConsClientes"_s);
    btnConsClientes->setToolTip(u"Trocas do cliente"_s);
    // A button that takes no focus leaves it in the field being typed in, so a click here does not
    // set off the customer field's focus-loss check.
    btnConsClientes->setFocusPolicy(Qt::NoFocus);
    btnConsClientes->setFixedWidth(26);
    auto* btnCadClientes = new QPushButton(u"+"_s, painel);
    btnCadClientes->setObjectName(u"btnCadClientes"_s);
    btnCadClientes->setToolTip(u"Cadastro de clientes"_s);
    btnCadClientes->setFocusPolicy(Qt::NoFocus);
    btnCadClientes->setFixedWidth(26);
    auto* btnVideoTrei = new QPushButton(u"?"_s, painel);
    btnVideoTrei->setObjectName(u"btnVideoTrei"_s);
    btnVideoTrei->setToolTip(u"Conheça o funcionamento desta rotina"_s);
    btnVideoTrei->setFocusPolicy(Qt::NoFocus);
    btnVideoTrei->setFixedWidth(26);
    linha->addWidget(lblNumero);
    linha->addWidget(edtIdTroca);
    linha->addWidget(lblData);
    linha->addWidget(edtDtTroca);
    linha->addWidget(vClienteCredito, 1);
    linha->addWidget(btnConsClientes);
    linha->addWidget(btnCadClientes);
    linha->addWidget(btnVideoTrei);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumero, edtIdTroca, lblData, edtDtTroca, vClienteCredito,
                                                      btnConsClientes, btnCadClientes, btnVideoTrei})
        controles_.Registrar(w);
    // The frame's inner widgets are registered under explicit names, two of them prefixed with the
    // frame's name, so equal field names in another frame do not collide.
    controles_.Registrar(u"lblCliente"_s, vClienteCredito->lbCliente);
    controles_.Registrar(u"vClienteCredito.edCodCliente"_s, vClienteCredito->edCodCliente);
    controles_.Registrar(u"vClienteCredito.edMostraCliente"_s, vClienteCredito->edMostraCliente);

    // The lambdas capture this reference by reference, which binds them to the engine's Grade
    // object and not to the local name. They stay valid after the method returns, for as long as
    // motor_ lives.
    auto& grade = motor_->Grade();
    connect(vClienteCredito->edCodCliente, &QLineEdit::textChanged, this,
            [this, &grade] { protegido([&grade] { grade.vClienteCreditoedCodClienteChange(); }); });
    // The three checks below run when Enter is pressed in their field; for the customer code,
    // leaving by another way is handled by the focusChanged connection in the constructor.
    AoSairComEnter(vClienteCredito->edCodCliente, [&grade] { return grade.vClienteCreditoedCodClienteExit(); });
    AoSairComEnter(edtIdTroca, [&grade] { return grade.edtIdTrocaExit(); });
    AoSairComEnter(edtDtTroca, [this] { return motor_->Modos().edtDtTrocaExit(); });
    auto& modos = motor_->Modos();
    // Acao is copied into the connection, so the caller may pass a temporary lambda; protegido
    // then guards the click.
    const auto liga = [this](QPushButton* Botao, std::function<void()> Acao) {
        connect(Botao, &QPushButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    liga(btnConsClientes, [&modos] { modos.btnConsClientesClick(); });
    liga(btnCadClientes, [&modos] { modos.btnCadClientesClick(); });
    liga(btnVideoTrei, [&modos] { modos.btnVideoTreiClick(ConexaoPrincipal()); });
    return painel;
}

QTableView* TFrmLancamentoDeTrocas::montarGradeTrocas()
{
    TContextoLancamentoTrocas& c = motor_->Contexto();
    auto* grade = new QTableView(this);
    grdItensTroca_ = grade;
    grade->setObjectName(u"grdItensTroca"_s);
    // Tab does not stop at the grid, which takes the focus by mouse click; FormKeyDown handles Tab
    // for when the focus is already inside.
    grade->setFocusPolicy(Qt::ClickFocus);
    grade->setEnabled(false);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing and the context menu start switched off; DefinirGradeEditavel and DefinirMenuGrade
    // turn them on when the engine asks.
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setContextMenuPolicy(Qt::NoContextMenu);
    grade->verticalHeader()->setDefaultSectionSize(20);
    grade->verticalHeader()->hide();
    auto* modelo = new ModeloGradeLancamentoTrocas(c.cdsTrocas, grade);
    // The model goes in before selectionModel() is connected below, because setModel gives the
    // view a new selection model and an earlier connection would stay on the old one.
    grade->setModel(modelo);
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        if (lancamentoTrocasColunas[coluna].oculta)
            grade->setColumnHidden(coluna, true);
        else if (lancamentoTrocasColunas[coluna].largura > 0)
            grade->setColumnWidth(coluna, lancamentoTrocasColunas[coluna].largura);
    }
    controles_.Registrar(grade);

    popTrocas_ = new QMenu(grade);
    popTrocas_->setObjectName(u"popTrocas"_s);
    QAction* excluirUm = popTrocas_->addAction(u"Excluir item"_s);
    excluirUm->setObjectName(u"excluirUm"_s);
    QAction* excluirTodos = popTrocas_->addAction(u"Excluir todos os itens"_s);
    excluirTodos->setObjectName(u"excluirTodos"_s);
    controles_.Registrar(excluirUm);
    controles_.Registrar(excluirTodos);

    auto& g = motor_->Grade();
    connect(excluirUm, &QAction::triggered, this, [this, &g] { protegido([&g] { g.excluirUmClick(); }); });
    connect(excluirTodos, &QAction::triggered, this, [this, &g] { protegido([&g] { g.excluirTodosClick(); }); });
    // Qt sends this signal just while the policy is CustomContextMenu, which DefinirMenuGrade
    // sets. The engine's popup handler runs first, so it can prepare the actions before the menu
    // appears.
    connect(grade, &QWidget::customContextMenuRequested, this, [this, &g, grade](const QPoint& Ponto) {
        protegido([&g] { g.popTrocasPopup(); });
        // For a scrolling view the point is given in viewport coordinates, so it is mapped from
        // the viewport; mapping from the grid would be off by the header's height.
        popTrocas_->popup(grade->viewport()->mapToGlobal(Ponto));
    });
    // The data set's cursor and the grid's current row move together.
    connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, &c, &g](const QModelIndex& Atual, const QModelIndex& Anterior) {
                // Row 2 corresponds to RecNo 3. Setting the cursor only when it differs stops the
                // two connections from calling each other without end.
                if (Atual.isValid() && c.cdsTrocas.Active() && c.cdsTrocas.RecNo() != Atual.row() + 1)
                    c.cdsTrocas.SetRecNo(Atual.row() + 1);
                // Moving up or down within a column does not count as entering it. A first
                // selection does, as the invalid previous index has column -1.
                if (Atual.isValid() && Atual.column() != Anterior.column())
                    protegido([&g] { g.grdItensTrocaColEnter(); });
            });
    connect(&c.cdsTrocas, &TClientDataSet::cursorMovido, grade, [grade](int Linha) {
        // The current column is kept while the row follows the cursor; with no current cell the
        // column is -1, so it is raised to 0 to make a valid index.
        if (Linha >= 0 && grade->currentIndex().row() != Linha)
            grade->setCurrentIndex(grade->model()->index(Linha, std::max(grade->currentIndex().column(), 0)));
    });
    connect(grade, &QTableView::clicked, this, [this, &g] { protegido([&g] { g.grdItensTrocaCellClick(); }); });
    connect(grade, &QTableView::doubleClicked, this, [this, &g, grade](const QModelIndex& Indice) {
        // In an editable column with triggers on, the double click belongs to the cell editor, so
        // the engine's double-click action is left out.
        if (grade->editTriggers() != QAbstractItemView::NoEditTriggers
            && TGradeLancamentoTrocas::ColunaEditavel(ModeloGradeLancamentoTrocas::Campo(Indice.column())))
            return;
        protegido([&g] { g.grdItensTrocaDblClick(); });
    });
    connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &g](int Coluna) {
        // The engine gets the field name and not the column number, so it does not depend on the
        // order of the table above.
        protegido([&g, Coluna] { g.grdItensTrocaTitleClick(ModeloGradeLancamentoTrocas::Campo(Coluna)); });
    });
    return grade;
}

QWidget* TFrmLancamentoDeTrocas::montarBotoes()
{
    auto* painel = new QWidget(this);
    painel->setObjectName(u"pnlBotoes"_s);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto& modos = motor_->Modos();
    struct Botao {
        const char* nome;
        const char* legenda;
        const char* dica;
        int tag;
    };
    // The six mode buttons share the handler btnIncluirClick, and the tag tells it which was
    // pressed: 1 for inclusion, 4 for consultation. The numbers are therefore part of the
    // agreement with the engine.
    const Botao modosBotoes[] = {
        {"btnIncluir", "&Inclusão", "Inclusão", 1},   {"btnAlterar", "&Alteração", "Alteração", 2},
        {"btnExcluir", "&Exclusão", "Exclusão", 3},   {"btnConsultar", "&Consulta", "Consulta", 4},
        {"btnListar", "Imprimi&r", "Imprimir", 5},    {"btnPesquisar", "&Pesquisa", "Pesquisa", 6},
    };
    // Adds the button to the row at once, so the order of the calls is the order on screen, and
    // registers it under its object name.
    const auto novo = [painel, linha, this](const QString& Nome, const QString& Legenda, const QString& Dica) {
        auto* b = new QPushButton(Legenda, painel);
        b->setObjectName(Nome);
        if (!Dica.isEmpty())
            b->setToolTip(Dica);
        linha->addWidget(b);
        controles_.Registrar(b);
        return b;
    };
    const auto liga = [this](QPushButton* Botao, std::function<void()> Acao) {
        connect(Botao, &QPushButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    for (const Botao& b : modosBotoes) {
        QPushButton* botao = novo(QString::fromLatin1(b.nome), QString::fromUtf8(b.legenda), QString::fromUtf8(b.dica));
        botao->setProperty("tag", b.tag);
        // Copied into the lambda by value, since modosBotoes no longer exists when the button is
        // clicked.
        const int tag = b.tag;
        liga(botao, [&modos, tag] { modos.btnIncluirClick(tag); });
    }
    QPushButton* btnOk = novo(u"btnOk"_s, u"&OK"_s, {});
    QPushButton* btnCancelar = novo(u"btnCancelar"_s, u"&Cancelar"_s, {});
    QPushButton* btnSair = novo(u"btnSair"_s, u"&Sair"_s, {});
    linha->addSpacing(6);
    QPushButton* btnConfigTroca = novo(u"btnConfigTroca"_s, u"⚙"_s, u"Configurações da Troca"_s);
    btnConfigTroca->setFocusPolicy(Qt::NoFocus);
    btnConfigTroca->setFixedWidth(28);
    QPushButton* btnMotivosTroca = novo(u"btnMotivosTroca"_s, u"Motivos de Troca"_s, u"Motivos de Trocas"_s);
    QPushButton* btnEntrega = novo(u"btnEntrega"_s, u"&Entrega"_s, u"Entrega"_s);
    btnEntrega->setEnabled(false);
    linha->addStretch(1);
    auto* lblInfoAlteracao = new QLabel(u"Para alterar um item, clique duas vezes sobre o mesmo."_s, painel);
    lblInfoAlteracao->setObjectName(u"lblInfoAlteracao"_s);
    lblInfoAlteracao->setWordWrap(true);
    lblInfoAlteracao->setMaximumWidth(170);
    lblInfoAlteracao->hide();
    auto* lblTroca = new QLabel(u"Valor de Troca R$"_s, painel);
    lblTroca->setObjectName(u"lblTroca"_s);
    lblTroca->hide();
    auto* lblValorTroca = new QLabel(painel);
    lblValorTroca->setObjectName(u"lblValorTroca"_s);
    lblValorTroca->setStyleSheet(u"font-weight: bold;"_s);
    lblValorTroca->hide();
    // The three labels start hidden and are registered so that they can be reached by name later.
    for (QLabel* rotulo : {lblInfoAlteracao, lblTroca, lblValorTroca}) {
        linha->addWidget(rotulo);
        controles_.Registrar(rotulo);
    }

    liga(btnOk, [this] { motor_->Gravacao().btnOkClick(); });
    liga(btnCancelar, [&modos] { modos.btnCancelarClick(); });
    liga(btnSair, [&modos] { modos.btnSairClick(); });
    liga(btnConfigTroca, [&modos] { modos.btnConfigTrocaClick(); });
    liga(btnMotivosTroca, [&modos] { modos.btnMotivosTrocaClick(); });
    liga(btnEntrega, [this] { motor_->Grade().btnEntregaClick(); });
    return painel;
}

void TFrmLancamentoDeTrocas::protegido(const std::function<void()>& Acao)
{
    // Destroying the form moves the focus and can still raise signals; from then on no engine
    // action is run.
    if (destruindo_)
        return;
    // An exception must not escape into Qt's event loop, so it becomes an alert here. The caller
    // is not told of the failure and has to preset its result to the value wanted in that case, as
    // FormKeyDown does.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

// --- IVisaoLancamentoTrocas

void TFrmLancamentoDeTrocas::DefinirStatus(int Painel, const QString& Texto)
{
    // A panel number other than 0 or 1 is ignored, and Status answers an empty string for it.
    if (Painel >= 0 && Painel < 2)
        painelStatus_[Painel]->setText(Texto);
}

QString TFrmLancamentoDeTrocas::Status(int Painel) const
{
    return Painel >= 0 && Painel < 2 ? painelStatus_[Painel]->text() : QString();
}

QString TFrmLancamentoDeTrocas::AbaAtiva() const
{
    QWidget* pagina = tbsDocumentos_->currentWidget();
    return pagina ? pagina->objectName() : QString();
}

void TFrmLancamentoDeTrocas::AtivarAba(const QString& Aba) { controles_.MostrarPagina(u"tbsDocumentos"_s, Aba); }

bool TFrmLancamentoDeTrocas::ValidaFrame(const QString& Frame)
{
    // A name is accepted only together with its frame: a known name whose pointer is still null
    // falls through to the exception at the end, just like an unknown one.
    if (Frame == u"vClienteCredito"_s && vClienteCredito)
        return vClienteCredito->Valida();
    if (Frame == u"vClienteCompra"_s && vClienteCompra)
        return vClienteCompra->Valida();
    if (Frame == u"vProduto"_s && vProduto)
        return vProduto->Valida(false);
    if (Frame == u"vProdutoSemOrig"_s && vProdutoSemOrig)
        return vProdutoSemOrig->Valida(false);
    if (Frame == u"vVendedor"_s && vVendedor)
        return vVendedor->Valida();
    throw Exception(u"Quadro desconhecido: "_s + Frame);
}

void TFrmLancamentoDeTrocas::DefinirGradeEditavel(const QString& Grade, bool Sim)
{
    // The triggers apply to the whole grid, but the model's flags still decide which columns open
    // an editor. A name that is not an item view is ignored.
    if (auto* grade = qobject_cast<QAbstractItemView*>(controles_.Controle(Grade)))
        grade->setEditTriggers(Sim ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

void TFrmLancamentoDeTrocas::DefinirMenuGrade(const QString& Grade, bool Ativo)
{
    // CustomContextMenu makes the grid send the signal that opens popTrocas_; NoContextMenu leaves
    // the right click to the parent widget.
    if (QWidget* grade = controles_.Controle(Grade))
        grade->setContextMenuPolicy(Ativo ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TFrmLancamentoDeTrocas::ProximoControle(bool Avancar) { FocaProximo(Avancar); }

QString TFrmLancamentoDeTrocas::arquivoOpcoesTela() const
{
    return plataforma::pastaPrograma() + u"LancamentoDeTrocas.ini"_s;
}

void TFrmLancamentoDeTrocas::RestaurarOpcoesTela()
{
    const TIniFile ini(arquivoOpcoesTela());
    for (const QString& nome : lancamentoTrocasCaixas) {
        const QString chave = nome + u".Checked"_s;
        // A key is read only if it is present, so a first run without the ini file leaves the
        // check boxes as they were built. The key for the first box is chkTipo51.Checked.
        if (controles_.Tem(nome) && ini.ValueExists(lancamentoTrocasSecao, chave))
            if (auto* caixa = qobject_cast<QCheckBox*>(controles_.Controle(nome)))
                caixa->setChecked(ini.ReadBool(lancamentoTrocasSecao, chave, false));
    }
    const QString chave = u"edtQtdeDoctos.Text"_s;
    if (controles_.Tem(u"edtQtdeDoctos"_s) && ini.ValueExists(lancamentoTrocasSecao, chave))
        controles_.DefinirTexto(u"edtQtdeDoctos"_s, ini.ReadString(lancamentoTrocasSecao, chave));
}

void TFrmLancamentoDeTrocas::gravarOpcoesTela()
{
    QList<QPair<QString, QString>> valores;
    // The key names built here must match those in RestaurarOpcoesTela, or the stored choices are
    // not found again.
    for (const QString& nome : lancamentoTrocasCaixas)
        if (controles_.Tem(nome))
            if (auto* caixa = qobject_cast<QCheckBox*>(controles_.Controle(nome)))
                valores << qMakePair(nome + u".Checked"_s, caixa->isChecked() ? u"1"_s : u"0"_s);
    if (controles_.Tem(u"edtQtdeDoctos"_s))
        valores << qMakePair(u"edtQtdeDoctos.Text"_s, controles_.Texto(u"edtQtdeDoctos"_s));
    // Stored as 2 for maximised, 1 for minimised and 0 for normal; maximised is tested first and
    // wins if both states are set.
    valores << qMakePair(u"WindowState"_s, isMaximized() ? u"2"_s : (isMinimized() ? u"1"_s : u"0"_s));
    valores << qMakePair(u"ActiveControl"_s, controles_.NomeDe(focusWidget(), this));
    TIniFile(arquivoOpcoesTela()).WriteStrings(lancamentoTrocasSecao, valores);
}

// The class name in front is needed: a plain Fechar() would call this method again without end.
void TFrmLancamentoDeTrocas::Fechar() { TFrmChildBasico::Fechar(); }

// --- keys, showing and closing

bool TFrmLancamentoDeTrocas::FormKeyDown(QKeyEvent* Evento)
{
    // The result tells whether the key was used up here; false lets it go on to the focused
    // widget. The order of the tests matters, as Tab and Enter return before the general engine
    // call at the end.
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    TContextoLancamentoTrocas& c = motor_->Contexto();
    QWidget* foco = focusWidget();
    // Tab alone is handled here; Shift+Tab passes this block and reaches the engine's FormKeyDown
    // below.
    if (tecla == 9 && !(Evento->modifiers() & Qt::ShiftModifier)) {
        c.FUltimaTecla = static_cast<quint16>(tecla);
        QWidget* limpar = controles_.Tem(u"btnLimparComOrig"_s) ? controles_.Controle(u"btnLimparComOrig"_s) : nullptr;
        QWidget* itensDocto = controles_.Tem(u"grdItensDocto"_s) ? controles_.Controle(u"grdItensDocto"_s) : nullptr;
        // With no document loaded there are no items to visit, so Tab jumps from the clear button
        // to Cancel. The key is used up even when Cancel cannot take the focus, which then stays
        // where it is.
        if (foco && foco == limpar && (!c.cdsCabec.Active() || c.cdsCabec.IsEmpty())) {
            QWidget* cancelar = controles_.Controle(u"btnCancelar"_s);
            if (cancelar->isEnabled() && cancelar->isVisible())
                cancelar->setFocus();
            return true;
        }
        if (foco && foco == itensDocto) {
            controles_.Controle(u"btnOk"_s)->setFocus();
            return true;
        }
        // A table view would use Tab to step from cell to cell, so the move to the next control is
        // made here.
        if (foco == grdItensTroca_) {
            FocaProximo(true);
            return true;
        }
        return false;
    }
    if (tecla == VK_RETURN) {
        c.FUltimaTecla = static_cast<quint16>(tecla);
        // An open list, a grid or a multi-line editor needs Enter for itself, so the key is passed
        // on and no exit check runs.
        if (ListaAberta() || lancamentoTrocasEmGrade(foco, this) || qobject_cast<QPlainTextEdit*>(foco)
            || qobject_cast<QTextEdit*>(foco))
            return false;
        QWidget* campo = foco;
        // The focus may be on a widget inside the registered one, so the search climbs until it
        // finds a check or reaches the form.
        while (campo && campo != this && !aoSairComEnter_.contains(campo))
            campo = campo->parentWidget();
        bool segue = true;
        if (campo && aoSairComEnter_.contains(campo)) {
            const auto verificacao = aoSairComEnter_.value(campo);
            // Set to false before the call, so a check that throws keeps the focus in the field
            // just like one that answers false.
            segue = false;
            protegido([&segue, &verificacao] { segue = verificacao(); });
        }
        // The engine's Enter handling follows only after a passed check, or when the field has
        // none. Enter is used up in either case.
        if (segue)
            protegido([this] { motor_->Modos().FormKeyDown(VK_RETURN); });
        return true;
    }
    // Code 46 is Delete. The engine is told whether Ctrl was held, and if its handler throws,
    // usada stays false and the key goes on to the grid.
    if (tecla == 46 && foco == grdItensTroca_) {
        bool usada = false;
        const bool ctrl = Evento->modifiers() & Qt::ControlModifier;
        protegido([this, &usada, ctrl] { usada = motor_->Grade().grdItensTrocaKeyDown(46, ctrl); });
        return usada;
    }
    bool usada = false;
    protegido([this, &usada, tecla] { usada = motor_->Modos().FormKeyDown(tecla); });
    return usada;
}

bool TFrmLancamentoDeTrocas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The filter can see events of other objects, so key releases are limited to this form and its
    // descendants; isAncestorOf is false for the form itself, hence the separate test.
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto)))) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // Acts on the release, when the grid has already moved to the new row. The event is not
        // used up and still reaches the base class.
        if (Objeto == grdItensTroca_ && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            const int codigo = CodigoTecla(tecla);
            protegido([this, codigo] { motor_->Grade().grdItensTrocaKeyUp(codigo); });
        }
        motor_->Modos().FormKeyUp();
    }
    // The wheel over the focused grid moves one row, as Up and Down do.
    if (Evento->type() == QEvent::Wheel && Objeto->isWidgetType() && isVisible()) {
        auto* grade = qobject_cast<QTableView*>(focusWidget());
        if (grade && grade->viewport() == Objeto && grade->model() && grade->model()->rowCount() > 0) {
            // A negative delta means the wheel turned towards the user, so the selection goes
            // down. In a grid of 5 rows, row 3 goes to 4 and row 4 stays there; with no current
            // row, -1 becomes 0 in either direction.
            const int passo = static_cast<QWheelEvent*>(Evento)->angleDelta().y() < 0 ? 1 : -1;
            const QModelIndex atual = grade->currentIndex();
            const int linha = std::clamp(atual.row() + passo, 0, grade->model()->rowCount() - 1);
            grade->setCurrentIndex(grade->model()->index(linha, std::max(atual.column(), 0)));
            // Using up the event keeps the view from scrolling on top of the row change.
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFrmLancamentoDeTrocas::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Qt sends a show event at every new showing, but the engine's FormShow is to run once. The
    // flag is set before the call, so a show event during FormShow does not start it again.
    if (mostrada_)
        return;
    mostrada_ = true;
    protegido([this] { motor_->Modos().FormShow(); });
}

void TFrmLancamentoDeTrocas::closeEvent(QCloseEvent* Evento)
{
    // Saved before the base class handles the close, while the controls and the focus can still be
    // read.
    gravarOpcoesTela();
    TFrmChildBasico::closeEvent(Evento);
}
