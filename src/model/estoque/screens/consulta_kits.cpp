/*
 * Lets the user pick a kit in a modal window and gives it to the caller, or nullptr when none is
 * chosen. FConsultaKits drives both ways of working: mode 1 loads every kit beforehand and takes
 * the chosen one out of kits_, while other modes show the search header, fill the grid through
 * PPesquisaKits and read the chosen kit from the database by its product code. Both fill cdsKit,
 * which feeds the grid and must be active and not empty for OK to yield a kit.
 */
#include "model/estoque/screens/consulta_kits.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "model/estoque/consulta_kits_bo.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/produto/comum/falha_produto.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kFalhaConsultaKits = QStringLiteral("Houve um problema ao fazer a consulta dos kit´s.\r");

// The wait cursor of a database read, put back at every way out.
class CursorEsperaKits {
public:
    CursorEsperaKits() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEsperaKits() { restaurar(); }
    // Qt keeps override cursors on a stack, so a second restore would take off one set elsewhere.
    // The flag lets this be called early and makes the destructor then do nothing.
    void restaurar()
    {
        if (ativo_)
            QApplication::restoreOverrideCursor();
        ativo_ = false;
    }
    CursorEsperaKits(const CursorEsperaKits&) = delete;
    CursorEsperaKits& operator=(const CursorEsperaKits&) = delete;

private:
    bool ativo_ = true;
};

}  // namespace

// A null connection falls back to the main one, so conexao_ is what the queries must use, not the
// argument.
TfrmConsultaDeKits::TfrmConsultaDeKits(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    // FConsultaKits keeps the form on the stack and reads it after it closes; Qt deleting it on
    // close would destroy it twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmConsultaDeKits"));
    setWindowTitle(QStringLiteral("Consulta de kit's"));

    cdsKit = new TClientDataSet(this);
    cdsKit->setObjectName(QStringLiteral("cdsKit"));
    cdsKit->AddField(QStringLiteral("Codprod")).DisplayLabel = QStringLiteral("Código");
    cdsKit->AddField(QStringLiteral("Descprod")).DisplayLabel = QStringLiteral("Descrição");
    cdsKit->AddField(QStringLiteral("idKit"));
    cdsKit->AddField(QStringLiteral("Tipopreco"));
    // The record's position in the list it was loaded from; in mode 1 it leads back to the kit in
    // kits_.
    cdsKit->AddField(QStringLiteral("id"));

    pnlCabecalho = new QWidget(this);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    edtDescKit = new QLineEdit(pnlCabecalho);
    edtDescKit->setObjectName(QStringLiteral("edtDescKit"));
    // textEdited fires for the user's typing and not for setText, so the rewrite does not call
    // itself. setText moves the cursor to the end: typing b between A and C leaves it at 2, the
    // rewrite puts it at 3, and it is set back to 2.
    connect(edtDescKit, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int pos = edtDescKit->cursorPosition();
            edtDescKit->setText(Texto.toUpper());
            edtDescKit->setCursorPosition(pos);
        }
    });
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), pnlCabecalho);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { PPesquisaKits(edtDescKit->text().trimmed()); });
    auto* cabecalho = new QHBoxLayout(pnlCabecalho);
    cabecalho->addWidget(new QLabel(QStringLiteral("Digite parte do kit a ser pesquisado"), pnlCabecalho));
    cabecalho->addWidget(edtDescKit, 1);
    cabecalho->addWidget(btnPesquisar);
    pnlCabecalho->hide();

    gridKits = new QTableView(this);
    gridKits->setObjectName(QStringLiteral("gridKits"));
    PLigaGradeDataSet(gridKits, cdsKit);
    // Columns 0 and 1, code and description, stay visible; the others are hidden but still
    // readable from cdsKit.
    for (int c = 2; c < cdsKit->FieldCount(); ++c)
        gridKits->setColumnHidden(c, true);
    gridKits->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridKits->setSelectionMode(QAbstractItemView::SingleSelection);
    gridKits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridKits->horizontalHeader()->setStretchLastSection(true);
    connect(gridKits, &QTableView::doubleClicked, this, &TfrmConsultaDeKits::clicarOkSeHouverKits);
    connect(gridKits->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int Coluna) { POrdenaColunaGrid(gridKits, Coluna, cdsKit); });

    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(QStringLiteral("Ok <Alt + O>"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setToolTip(QStringLiteral("Sair <Alt + S>"));
    // An auto-default button in a dialog can be clicked by Enter pressed in another control;
    // turned off, Enter in the search field does not close the window.
    for (QPushButton* b : {btnOk, btnSair})
        b->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlCabecalho);
    layout->addWidget(gridKits, 1);
    layout->addLayout(botoes);
    resize(520, 360);
    PCentralizaForm(this);
}

TfrmConsultaDeKits::~TfrmConsultaDeKits() = default;

void TfrmConsultaDeKits::clicarOkSeHouverKits()
{
    // Without this test, a double click or Enter before any search would accept the window with
    // nothing selected.
    if (cdsKit->Active() && !cdsKit->IsEmpty())
        btnOk->click();
}

void TfrmConsultaDeKits::PCarregaTodosKits()
{
    try {
        QHash<int, QString> descricoes;
        kits_ = TConsultaKitsBO(conexao_).TodosOsKits(descricoes);
        // With no collection the dataset stays closed; FConsultaKits tests kits_ for this case as
        // well as for an empty collection.
        if (!kits_)
            return;
        if (!cdsKit->Active())
            cdsKit->CreateDataSet();
        cdsKit->SetIndexFieldNames(QStringLiteral("idKit"));
        for (int i = 0; i < kits_->Count(); ++i) {
            const TKitcab* kit = kits_->GetItem(i);
            // Values follow the order of the AddField calls. A kit id with no entry in descricoes
            // gets an empty description, and i is the index in kits_.
            cdsKit->AppendRecord({kit->GetCodprod(), descricoes.value(kit->GetId_kit()), kit->GetId_kit(),
                                  kit->GetTipopreco(), i});
        }
        cdsKit->First();
    } catch (const std::exception& e) {
        produto::FalharComClasse(kFalhaConsultaKits, e);
    }
}

void TfrmConsultaDeKits::PPesquisaKits(const QString& Texto)
{
    try {
        kits_ = std::make_unique<TColKitcab>();
        // Closed before the query so that a search without results leaves no earlier rows to
        // choose: OK then gives nullptr. It is also why CreateDataSet below needs no test.
        cdsKit->Close();
        const QList<TKitDescrito> achados = TConsultaKitsBO(conexao_).KitsDescritos(Texto);
        if (achados.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Kit não cadastrado."));
            edtDescKit->clear();
            PFocaControle(edtDescKit);
            return;
        }
        cdsKit->CreateDataSet();
        cdsKit->SetIndexFieldNames(QStringLiteral("idKit"));
        for (int i = 0; i < achados.size(); ++i)
            cdsKit->AppendRecord({achados[i].Codprod, achados[i].Descricao, achados[i].Id_kit, achados[i].Tipopreco, i});
        cdsKit->First();
        PFocaControle(gridKits);
    } catch (const std::exception& e) {
        produto::FalharComClasse(kFalhaConsultaKits, e);
    }
}

bool TfrmConsultaDeKits::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = Evento->key();
    if (focusWidget() == gridKits) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            clicarOkSeHouverKits();
            return true;
        }
        // Consumed here so that Ctrl+Delete in the grid does not reach the base class.
        if (tecla == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
            return true;
    }
    if (tecla == Qt::Key_Escape) {
        btnSair->click();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TfrmConsultaDeKits::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
}

std::unique_ptr<TKitcab> TfrmConsultaDeKits::FConsultaKits(bool Opcao, int Modo, TSQLConnection* Conexao)
{
    try {
        CursorEsperaKits cursor;
        TfrmConsultaDeKits form(Conexao);
        form.opcao_ = Opcao;
        form.modo_ = Modo;
        if (Modo == 1) {
            form.PCarregaTodosKits();
            if (!form.kits_ || form.kits_->Count() == 0) {
                // Put back before the alert, which would otherwise wait for the user under the
                // wait cursor.
                cursor.restaurar();
                TMessageUtil::MostrarAlerta(QStringLiteral("Não há nenhum kit cadastrado."));
                return nullptr;
            }
        } else {
            form.pnlCabecalho->show();
        }
        cursor.restaurar();
        // OK can be clicked with no search made or nothing found, so acceptance alone does not
        // prove there is a current record.
        if (dialogoModal::executar(form) != QDialog::Accepted || !form.cdsKit->Active() || form.cdsKit->IsEmpty())
            return nullptr;
        if (Modo == 1) {
            // The stored index is used because sorting by a column changes the grid's order: the
            // third kit loaded may be shown first, yet its id is still 2. Extracting it lets the
            // kit outlive the form and its list.
            const int id = form.cdsKit->FieldByName(QStringLiteral("id")).AsInteger();
            return std::unique_ptr<TKitcab>(form.kits_->Extrair(id));
        }
        // Search rows hold only plain values, with no TKitcab behind them, so the kit is read now.
        return TConsultaKitsBO(form.conexao_).KitDoProduto(form.cdsKit->FieldByName(QStringLiteral("Codprod")).AsString());
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema durante a consulta aos kit´s cadastrados.\r"), e);
    }
}
