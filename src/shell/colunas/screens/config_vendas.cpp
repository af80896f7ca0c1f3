/*
 * Shows a screen's columns in two lists and moves the items between them; the lists themselves
 * hold the pending choice until Ok. Carregar reads the columns into colunas_ and gives each item
 * its column's index there, and colunas() turns a list's rows back into columns through that
 * index. The buttons and double clicks work through passa and Move, which touch only the lists.
 * BtOkClick hands both lists to GravaEscolha, where the row order of the selected ones becomes the
 * stored order.
 */
#include "shell/colunas/screens/config_vendas.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "shell/colunas/colunas_tela_bo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* botaoConfigVendas(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it without it having the focus.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Only builds and connects the controls. The lists stay empty until Carregar runs, which
// Configurar does before showing the dialog.
TFConfigVendas::TFConfigVendas(TCustomConnection* Conexao, const QString& NomeForm, QWidget* Pai)
    : TFrmBasico(Pai), conexao_(Conexao), nomeForm_(NomeForm)
{
    setObjectName(QStringLiteral("FConfigVendas"));
    setWindowTitle(QStringLiteral("Configuração de Consultas e Relatórios"));
    lbDisponiveis = new QListWidget(this);
    lbDisponiveis->setObjectName(QStringLiteral("lbDisponiveis"));
    lbSelecionados = new QListWidget(this);
    lbSelecionados->setObjectName(QStringLiteral("lbSelecionados"));
    BtIncluir = botaoConfigVendas(this, "BtIncluir", QStringLiteral(">"));
    BtIncluirTodos = botaoConfigVendas(this, "BtIncluirTodos", QStringLiteral(">>"));
    BtRetirar = botaoConfigVendas(this, "BtRetirar", QStringLiteral("<"));
    BtRetirarTodos = botaoConfigVendas(this, "BtRetirarTodos", QStringLiteral("<<"));
    BtSobe = botaoConfigVendas(this, "BtSobe", QStringLiteral("Sobe"));
    BtDesce = botaoConfigVendas(this, "BtDesce", QStringLiteral("Desce"));
    BtOk = botaoConfigVendas(this, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = botaoConfigVendas(this, "BtCancelar", QStringLiteral("&Cancelar"));

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), this), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Campos selecionados"), this), 0, 2);
    grade->addWidget(lbDisponiveis, 1, 0);
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    for (QPushButton* b : {BtIncluir, BtIncluirTodos, BtRetirar, BtRetirarTodos})
        meio->addWidget(b);
    meio->addStretch(1);
    grade->addLayout(meio, 1, 1);
    grade->addWidget(lbSelecionados, 1, 2);
    auto* ordem = new QVBoxLayout;
    ordem->addStretch(1);
    ordem->addWidget(BtSobe);
    ordem->addWidget(BtDesce);
    ordem->addStretch(1);
    grade->addLayout(ordem, 1, 3);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    barra->addWidget(BtOk);
    barra->addWidget(BtCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade, 1);
    principal->addLayout(barra);
    resize(620, 420);

    connect(BtIncluir, &QPushButton::clicked, this, &TFConfigVendas::BtIncluirClick);
    connect(BtIncluirTodos, &QPushButton::clicked, this, &TFConfigVendas::BtIncluirTodosClick);
    connect(BtRetirar, &QPushButton::clicked, this, &TFConfigVendas::BtRetirarClick);
    connect(BtRetirarTodos, &QPushButton::clicked, this, &TFConfigVendas::BtRetirarTodosClick);
    connect(BtSobe, &QPushButton::clicked, this, [this] { Move(true); });
    connect(BtDesce, &QPushButton::clicked, this, [this] { Move(false); });
    connect(BtOk, &QPushButton::clicked, this, &TFConfigVendas::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(lbDisponiveis, &QListWidget::itemDoubleClicked, this, &TFConfigVendas::BtIncluirClick);
    connect(lbSelecionados, &QListWidget::itemDoubleClicked, this, &TFConfigVendas::BtRetirarClick);
}

TFConfigVendas::~TFConfigVendas() = default;

bool TFConfigVendas::Configurar(TCustomConnection* Conexao, const QString& NomeForm, QWidget* Pai)
{
    // The guarded pointer turns null if something else, such as the parent, destroys the dialog
    // while it runs; the deletes below then do nothing.
    QPointer<TFConfigVendas> tela = new TFConfigVendas(Conexao, NomeForm, Pai);
    // Closing must not free the dialog, because this function deletes it itself on both the normal
    // and the exception path.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    bool gravado = false;
    try {
        if (!tela->Carregar())
            TMessageUtil::MostrarAlerta(QStringLiteral("Não existem campos configurados para esta tela.\rEntre em "
                                                       "contato com o suporte."));
        else
            gravado = dialogoModal::executar(*tela) == QDialog::Accepted;
    } catch (...) {
        delete tela.data();
        throw;
    }
    delete tela.data();
    return gravado;
}

bool TFConfigVendas::Carregar()
{
    // The columns arrive in their stored order, so lbSelecionados opens in the order last saved.
    colunas_ = colunasTela::Lista(conexao_, nomeForm_);
    lbDisponiveis->clear();
    lbSelecionados->clear();
    for (int i = 0; i < colunas_.size(); ++i) {
        auto* item = new QListWidgetItem(colunas_.at(i).Descricao);
        // The index into colunas_ travels with the item: the column at index 4 is still found as 4
        // after its item changes list or row. colunas_ must therefore not be reordered while the
        // lists are filled.
        item->setData(Qt::UserRole, i);
        (colunas_.at(i).Selecionado ? lbSelecionados : lbDisponiveis)->addItem(item);
    }
    if (lbSelecionados->count() > 0)
        lbSelecionados->setCurrentRow(0);
    if (lbDisponiveis->count() > 0)
        lbDisponiveis->setCurrentRow(0);
    return !colunas_.isEmpty();
}

// Moves the selected items, or all of them, to the end of the other list. The items are collected
// first because taking them out changes the rows and the selection of De.
void TFConfigVendas::passa(QListWidget* De, QListWidget* Para, bool Todos)
{
    const QList<QListWidgetItem*> itens = Todos ? De->findItems(QStringLiteral("*"), Qt::MatchWildcard)
                                                : De->selectedItems();
    for (QListWidgetItem* item : itens) {
        // takeItem gives up De's ownership and addItem passes it to Para, so the same item goes on
        // with its index. The row is looked up afresh for each item, since earlier removals shift
        // it.
        Para->addItem(De->takeItem(De->row(item)));
        Para->setCurrentItem(item);
    }
}

void TFConfigVendas::BtIncluirClick()
{
    passa(lbDisponiveis, lbSelecionados, false);
}

void TFConfigVendas::BtIncluirTodosClick()
{
    passa(lbDisponiveis, lbSelecionados, true);
}

void TFConfigVendas::BtRetirarClick()
{
    passa(lbSelecionados, lbDisponiveis, false);
}

void TFConfigVendas::BtRetirarTodosClick()
{
    passa(lbSelecionados, lbDisponiveis, true);
}

void TFConfigVendas::Move(bool Sobe)
{
    const int linha = lbSelecionados->currentRow();
    const int destino = Sobe ? linha - 1 : linha + 1;
    // Row -1 means no current item and needs its own test, as moving down from it would give 0, a
    // valid row. With three items, moving row 2 down gives 3 and stops here, as does moving row 0
    // up.
    if (linha < 0 || destino < 0 || destino >= lbSelecionados->count())
        return;
    QListWidgetItem* item = lbSelecionados->takeItem(linha);
    // destino holds for the shortened list too: taking row 1 out brings old row 2 to row 1, and
    // inserting at 2 lands just after it.
    lbSelecionados->insertItem(destino, item);
    // Taking the item out made another row current; this follows the moved one, so repeated clicks
    // keep moving the same column.
    lbSelecionados->setCurrentRow(destino);
}

// Gives the list's columns in row order, each read from colunas_ as it was loaded. Their Ordem and
// Selecionado are thus the old values, and it is the list and the position that tell the new ones.
QList<TColunaTela> TFConfigVendas::colunas(QListWidget* Lista) const
{
    QList<TColunaTela> r;
    for (int i = 0; i < Lista->count(); ++i)
        r << colunas_.at(Lista->item(i)->data(Qt::UserRole).toInt());
    return r;
}

void TFConfigVendas::BtOkClick()
{
    try {
        colunasTela::GravaEscolha(conexao_, colunas(lbSelecionados), colunas(lbDisponiveis));
    } catch (const std::exception& e) {
        // After a failed write the dialog stays open with both lists as the user left them, so Ok
        // can be tried again.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    accept();
}
