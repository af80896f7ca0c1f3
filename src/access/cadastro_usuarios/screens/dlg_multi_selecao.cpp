/*
 * Runs a modal picker over a code table and hands the choice back as one joined list.
 * PSelecionaCodigos builds the dialog, fills it through carregar, runs it and reads Selecao after
 * OK. The choice lives in escolhidos_ and not in the grid: AlternaLinha changes that list and
 * pintarLinha then redraws the row from it. A code that has no row therefore stays in the result
 * untouched.
 */
#include "access/cadastro_usuarios/screens/dlg_multi_selecao.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "access/cadastro_usuarios/screens/grade_marcacao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTextoInfoLancamento = QStringLiteral(
    "Esta seleção de tipos indicará na tela de lançamentos bancários (avulsos), quais tipos de lançamento\r"
    "poderão ser utilizados pelo usuário. Caso nenhum tipo de lançamento seja configurado, todos serão permitidos.");

}  // namespace

TFDlgMultiSelecao::TFDlgMultiSelecao(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("FDlgMultiSelecao"));
    // The columns are addressed by index elsewhere: pintarLinha writes the mark in 0, and the code
    // is read back from the text of 1. Reordering them means changing carregar, pintarLinha and
    // AlternaLinha too.
    grade_ = gradeMarcacao::cria(this, 3, [this](int Linha) { AlternaLinha(Linha); });
    grade_->setHorizontalHeaderLabels({QStringLiteral("Selec."), QStringLiteral("Código"), QStringLiteral("Descrição")});
    grade_->setColumnWidth(0, 36);
    grade_->setColumnWidth(1, 38);
    grade_->setColumnWidth(2, 216);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BtOk"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BtCancelar"));
    btnInfo_ = new QPushButton(QStringLiteral("?"), this);
    btnInfo_->setObjectName(QStringLiteral("BtInfo"));
    btnInfo_->hide();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnInfo_, &QPushButton::clicked, this,
            [] { TMessageUtil::MostrarInformacao(kTextoInfoLancamento); });

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnInfo_);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addLayout(botoes);
    resize(340, 360);
}

void TFDlgMultiSelecao::PSelecionaCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                                          QString& Selecao, const QString& ChaveInformacao, const QString& Filtro,
                                          const QString& Atual, const QString& Caption)
{
    TFDlgMultiSelecao dlg;
    // Set before the dialog runs, so that leaving it without OK gives the caller the current list.
    Selecao = Atual;
    dlg.carregar(cadastroUsuarios::ListaCodigos(TFrmBasico::ConexaoPrincipal(), Tabela, Codigo, Descricao, Filtro),
                 Atual);
    dlg.setWindowTitle(Caption);
    dlg.btnInfo_->setVisible(ChaveInformacao == QLatin1String("InfoTpLancaBanc"));
    if (dialogoModal::executar(dlg) == QDialog::Accepted)
        Selecao = dlg.Selecao();
}

void TFDlgMultiSelecao::carregar(const QList<cadastroUsuarios::TItemCodigo>& Itens, const QString& Atual)
{
    // Must be filled before the loop, because pintarLinha looks each row's code up in it.
    escolhidos_ = cadastroUsuarios::CodigosDaLista(Atual);
    const auto& itens = Itens;
    grade_->setRowCount(static_cast<int>(itens.size()));
    for (int i = 0; i < itens.size(); ++i) {
        grade_->setItem(i, 0, new QTableWidgetItem);
        grade_->setItem(i, 1, new QTableWidgetItem(itens[i].Codigo));
        grade_->setItem(i, 2, new QTableWidgetItem(itens[i].Descricao));
        pintarLinha(i);
    }
    if (!itens.isEmpty())
        grade_->setCurrentCell(0, 1);
}

// Needs the three items of the row to exist already, as it uses them without a null check;
// carregar creates them first. An empty brush gives an unmarked row the grid's normal background
// back.
void TFDlgMultiSelecao::pintarLinha(int Linha)
{
    const bool marcada = escolhidos_.contains(grade_->item(Linha, 1)->text());
    grade_->item(Linha, 0)->setText(marcada ? QStringLiteral("✔") : QString());
    grade_->item(Linha, 0)->setTextAlignment(Qt::AlignCenter);
    const QBrush fundo = marcada ? palette().brush(QPalette::ToolTipBase) : QBrush();
    for (int c = 0; c < 3; ++c)
        grade_->item(Linha, c)->setBackground(fundo);
}

void TFDlgMultiSelecao::AlternaLinha(int Linha)
{
    // Also rejects -1, the row Qt reports when the grid has no current cell, as with an empty
    // table.
    if (Linha < 0 || Linha >= grade_->rowCount())
        return;
    const QString codigo = grade_->item(Linha, 1)->text();
    // Dropping removes every copy of the code, and choosing appends at the end, so a code switched
    // off and on moves last: with 01, 02 chosen, toggling 01 twice leaves 02, 01.
    if (escolhidos_.contains(codigo))
        escolhidos_.removeAll(codigo);
    else
        escolhidos_ << codigo;
    pintarLinha(Linha);
}

QString TFDlgMultiSelecao::Selecao() const
{
    return cadastroUsuarios::ListaDosCodigos(escolhidos_);
}
