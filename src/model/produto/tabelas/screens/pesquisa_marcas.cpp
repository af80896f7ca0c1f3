/*
 * Lets the user pick one brand in a modal dialog and returns it as a new TCadMarca. Pesquisar
 * builds the dialog, Carrega fills cdsMarcas and copies the rows to marcas_, and the typed filter
 * rebuilds the dataset from that copy without another query. The dataset's current record is the
 * selection: the grid moves it, and Pesquisar reads it after the dialog is accepted. Double click,
 * Enter in the grid and the OK button end in btnOkClick, which refuses an empty dataset.
 */
#include "model/produto/tabelas/screens/pesquisa_marcas.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "model/produto/tabelas/cad_marcas_controller.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/tabelas/screens/campos_marca.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrmPesquisaDeMarcas::TFrmPesquisaDeMarcas(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FrmPesquisaDeMarcas"));
    setWindowTitle(QStringLiteral("Pesquisa de Marcas"));
    // Pesquisar creates the dialog on the stack and reads its dataset after it closes, so closing
    // must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    cdsMarcas = NovoDataSetMarcas(this);

    edtMarca = new QLineEdit(this);
    edtMarca->setObjectName(QStringLiteral("edtMarca"));
    TFuncoesTela::ManterMaiusculas(edtMarca);
    connect(edtMarca, &QLineEdit::textChanged, this, [this] { edtMarcaChange(); });

    grdMarcas = new TGradePesquisa(this);
    grdMarcas->setObjectName(QStringLiteral("grdMarcas"));
    grdMarcas->DefinirDataSet(cdsMarcas);
    grdMarcas->DefinirColunas({{QStringLiteral("ID"), QStringLiteral("Código"), true, 60, Qt::AlignCenter},
                               {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true, 300}});
    connect(grdMarcas->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { OrdenaColuna(coluna); });
    connect(grdMarcas, &QTableView::doubleClicked, this, [this] { btnOkClick(); });

    btnOk = BotaoTela(this, "btnOk", QStringLiteral("OK"));
    btnCancelar = BotaoTela(this, "btnCancelar", QStringLiteral("Cancelar"));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    stbStatus->addWidget(new QLabel(QStringLiteral("Pesquisa"), stbStatus));

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Marca"), this));
    filtro->addWidget(edtMarca, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addWidget(grdMarcas, 1);
    layout->addLayout(botoes);
    layout->addWidget(stbStatus);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    resize(420, 380);

    // The wheel walks the grid's rows as the arrow keys do while the dialog exists.
    roda_ = std::make_unique<TTratadorRodaMouse>();
    // The filter is installed on the whole application, so it sees the events of other windows too
    // until the destructor removes it.
    qApp->installEventFilter(roda_.get());
}

TFrmPesquisaDeMarcas::~TFrmPesquisaDeMarcas()
{
    // Runs before the members are destroyed, so the handler is still alive when the application
    // lets go of it.
    qApp->removeEventFilter(roda_.get());
}

// Returns null when the dialog is not accepted. The caller owns the brand returned, which holds
// copies and does not depend on the dialog. Errors in loading or in the dialog are passed on with
// a fixed prefix instead of being taken for a cancel.
std::unique_ptr<TCadMarca> TFrmPesquisaDeMarcas::Pesquisar()
{
    try {
        TFrmPesquisaDeMarcas tela;
        tela.Carrega();
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return nullptr;
        auto marca = std::make_unique<TCadMarca>();
        marca->SetId(tela.cdsMarcas->FieldByName(QStringLiteral("ID")).AsInteger());
        marca->SetDescricao(tela.cdsMarcas->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        return marca;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um erro durante a consulta de marca de produtos.\r"), e);
    }
}

void TFrmPesquisaDeMarcas::Carrega()
{
    TCadMarcasController::getInstancia()->CarregaMarcas(*cdsMarcas, 1);
    // The copy is what edtMarcaChange filters from, so it is renewed with each load; otherwise the
    // filter would bring back old rows.
    marcas_.clear();
    if (cdsMarcas->Active()) {
        for (cdsMarcas->First(); !cdsMarcas->Eof(); cdsMarcas->Next())
            marcas_.append({cdsMarcas->FieldByName(QStringLiteral("ID")).AsInteger(),
                            cdsMarcas->FieldByName(QStringLiteral("DESCRICAO")).AsString()});
        // The loop leaves the dataset at its end, so it returns to the first record to give the
        // grid a selection.
        cdsMarcas->First();
    }
    if (!cdsMarcas->Active() || cdsMarcas->IsEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhuma marca cadastrada."));
        edtMarca->setEnabled(false);
        grdMarcas->setEnabled(false);
        btnOk->setEnabled(false);
        // With no brands, Cancel is the one of these controls still enabled, so it takes the
        // focus.
        btnCancelar->setFocus();
        return;
    }
    edtMarca->setEnabled(true);
    grdMarcas->setEnabled(true);
    btnOk->setEnabled(true);
    // If a filter text was left, clearing it fires edtMarcaChange, which puts all the rows back.
    edtMarca->clear();
    grdMarcas->setFocus();
}

void TFrmPesquisaDeMarcas::edtMarcaChange()
{
    // Without an active dataset there is nothing to filter, and going on would create one.
    if (!cdsMarcas->Active())
        return;
    // The name contains the text: the filter "DESCRICAO LIKE %text%".
    const QString texto = edtMarca->text().trimmed();
    // The grid is detached while the rows are replaced, so it does not follow each record added.
    cdsMarcas->DisableControls();
    cdsMarcas->Close();
    cdsMarcas->CreateDataSet();
    for (const auto& [id, descricao] : marcas_) {
        // The comparison is case-sensitive and relies on the field keeping capitals. AB finds both
        // ABC and CAB, while an empty text keeps every brand.
        if (texto.isEmpty() || descricao.contains(texto))
            cdsMarcas->AppendRecord({id, descricao});
    }
    cdsMarcas->First();
    cdsMarcas->EnableControls();
}

// A first click on a column sorts it ascending and another click on the same one reverses it.
// Clicking column 1 three times after column 0 gives ascending, descending, ascending.
void TFrmPesquisaDeMarcas::OrdenaColuna(int Coluna)
{
    if (!cdsMarcas->Active() || Coluna < 0 || Coluna >= grdMarcas->QuantidadeColunas())
        return;
    const QString campo = grdMarcas->Coluna(Coluna).Campo;
    // Must be worked out before colunaOrdem_ is updated, or every click would look like a repeat
    // on the same column.
    descendente_ = Coluna == colunaOrdem_ && !descendente_;
    colunaOrdem_ = Coluna;
    if (!descendente_) {
        cdsMarcas->SetIndexFieldNames(campo);
        return;
    }
    const QString indice = campo + QStringLiteral("_DESC");
    // The descending index is named after the field, as in DESCRICAO_DESC, and is added only when
    // missing, so repeated clicks reuse it.
    if (!cdsMarcas->IndexExists(indice))
        cdsMarcas->AddIndex(indice, campo, true);
    cdsMarcas->SetIndexName(indice);
}

void TFrmPesquisaDeMarcas::btnOkClick()
{
    // A filter that matches nothing leaves no current record, so the dialog stays open and
    // Pesquisar does not read from an empty dataset.
    if (!cdsMarcas->Active() || cdsMarcas->IsEmpty())
        return;
    accept();
}

// Links the grid to its neighbours by keyboard: Up on the first row goes to the filter and Down on
// the last goes to OK. RecNo counts from 1, so with five rows these are records 1 and 5. On other
// rows, or with the focus elsewhere, the key goes to the base.
bool TFrmPesquisaDeMarcas::FormKeyDown(QKeyEvent* Evento)
{
    if (focusWidget() == grdMarcas && cdsMarcas->Active() && !cdsMarcas->IsEmpty()) {
        const int linha = cdsMarcas->RecNo();
        switch (Evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            btnOkClick();
            return true;
        case Qt::Key_Up:
            if (linha == 1) {
                edtMarca->setFocus();
                return true;
            }
            break;
        case Qt::Key_Down:
            if (linha == cdsMarcas->RecordCount()) {
                btnOk->setFocus();
                return true;
            }
            break;
        case Qt::Key_Delete:
            // Ctrl+Delete is consumed here, so neither the grid nor the base acts on it in this
            // selection list; plain Delete goes on to the base.
            if (Evento->modifiers() & Qt::ControlModifier)
                return true;
            break;
        default:
            break;
        }
    }
    return TFrmBasico::FormKeyDown(Evento);
}
