/*
 * Shows the stock grades of one product in a modal list and hands the chosen one back to the
 * caller. FExibeGrades drives it: it builds the form on the stack, has PCarregaGrades fill the
 * in-memory data set, runs the dialog and reads the current row after OK. The data set is the
 * state they share; whether it is open tells a product that gave no grade stock from one whose
 * list is just empty. FormKeyDown turns Enter on the grid and Escape into clicks on the two
 * buttons.
 */
#include "model/estoque/screens/exibe_grades.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/cadastro/produto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmExibeGrades::TfrmExibeGrades(TSQLConnection* Conexao, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao ? Conexao : ConexaoPrincipal())
{
    // FExibeGrades keeps the form on the stack and reads cdsGrades after it closes, so Qt must not
    // delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmExibeGrades"));
    setWindowTitle(QStringLiteral("Grades"));

    cdsGrades = new TClientDataSet(this);
    cdsGrades->setObjectName(QStringLiteral("cdsGrades"));
    cdsGrades->AddField(QStringLiteral("Codgrade")).DisplayLabel = QStringLiteral("Código");
    cdsGrades->AddField(QStringLiteral("Descgrade")).DisplayLabel = QStringLiteral("Descrição");
    cdsGrades->AddField(QStringLiteral("Id"));

    gridGrades = new QTableView(this);
    gridGrades->setObjectName(QStringLiteral("gridGrades"));
    PLigaGradeDataSet(gridGrades, cdsGrades);
    // Column 2 is Id, the third field added above; changing the order of the AddField calls would
    // hide another column.
    gridGrades->setColumnHidden(2, true);
    gridGrades->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridGrades->setSelectionMode(QAbstractItemView::SingleSelection);
    gridGrades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridGrades->horizontalHeader()->setStretchLastSection(true);

    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(QStringLiteral("Ok <Alt + O>"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setToolTip(QStringLiteral("Sair <Alt + S>"));
    // Without auto-default, Enter presses neither button by itself; FormKeyDown decides, and
    // clicks OK when the grid has the focus.
    for (QPushButton* b : {btnOk, btnSair})
        b->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(gridGrades, &QTableView::doubleClicked, btnOk, &QPushButton::click);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridGrades, 1);
    layout->addLayout(botoes);
    setFixedSize(420, 300);
    PCentralizaForm(this);
}

TfrmExibeGrades::~TfrmExibeGrades() = default;

void TfrmExibeGrades::PCarregaGrades(const QString& CodProd)
{
    try {
        const QString filial = ValoresLogin().FilialLogada;
        const auto produto = TItemBO::getInstancia(conexao_, filial)
                                 ->RetornaProdutoComEstoque(CodProd, filial, false, false, false, false, false);
        // Leaving before CreateDataSet keeps the data set closed, which FExibeGrades later tests
        // with Active() to raise its own message.
        if (!produto || !produto->GetEstoqueGrade())
            return;
        const IEstoque& estoque = *produto->GetEstoqueGrade();
        cdsGrades->Close();
        cdsGrades->CreateDataSet();
        // The rows are sorted by code while Id keeps the loop index, so the two orders may differ.
        // With codes "B" then "A" in the stock, the list shows "A" first with Id 1, and 1 is the
        // position handed back.
        cdsGrades->SetIndexFieldNames(QStringLiteral("Codgrade"));
        for (int i = 0; i < estoque.Count(); ++i) {
            const QString descricao = estoque.Descricao(i);
            cdsGrades->AppendRecord({estoque.Codigo(i), descricao.isEmpty() ? QStringLiteral("GRADE PADRÃO") : descricao, i});
        }
        cdsGrades->First();
    } catch (const std::exception& e) {
        // FExibeGrades catches this in turn and puts its own message in front, so the clerk's text
        // carries both.
        throw Exception(QStringLiteral("Erro ao popular grades.\r") + MensagemDe(e));
    }
}

bool TfrmExibeGrades::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    if (foco == gridGrades && (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter)) {
        btnOk->click();
        return true;
    }
    if (Evento->key() == Qt::Key_Escape) {
        btnSair->click();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TfrmExibeGrades::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
}

bool TfrmExibeGrades::FExibeGrades(const QString& CodProd, QString& CodGrade, QString& DescGrade, int& Posicao,
                                   TSQLConnection* Conexao)
{
    try {
        TfrmExibeGrades form(Conexao);
        form.PCarregaGrades(CodProd);
        if (dialogoModal::executar(form) != QDialog::Accepted)
            return false;
        // A product that could not be read leaves the list closed: nothing
        // to hand back.
        if (!form.cdsGrades->Active())
            throw Exception(QStringLiteral("Produto sem estoque de grades."));
        // An open data set without rows has no current record to read, so the answers are set to 0
        // and empty texts instead.
        const bool vazio = form.cdsGrades->IsEmpty();
        Posicao = vazio ? 0 : form.cdsGrades->FieldByName(QStringLiteral("Id")).AsInteger();
        CodGrade = vazio ? QString() : form.cdsGrades->FieldByName(QStringLiteral("Codgrade")).AsString();
        DescGrade = vazio ? QString() : form.cdsGrades->FieldByName(QStringLiteral("Descgrade")).AsString();
        return true;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao consultar as grades do produto.\r"), e);
    }
}
