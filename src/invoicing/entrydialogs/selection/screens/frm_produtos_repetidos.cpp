/*
 * Shows the occurrences of one product in a modal grid and hands back the id of the row the user
 * picks. The constructor builds the window and copies in the items whose code matches, so the list
 * passed in isn't needed afterwards. Each grid row has its id at the same index of ids_, and a
 * double click or Enter turns the current row into the chosen id and accepts the dialog.
 * SelecionaItem wraps the whole exchange and reads the choice only after acceptance.
 */
#include "invoicing/entrydialogs/selection/screens/frm_produtos_repetidos.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TfrmProdutosRepetidos::TfrmProdutosRepetidos(const QString& CodProd,
                                             const QList<IDialogosDigEmNf::TItemRepetido>& Itens,
                                             const QString& Aviso, QWidget* Dono)
    : QDialog(Dono)
{
    setObjectName(u"frmProdutosRepetidos"_s);
    setWindowTitle(u"Produtos Repetidos"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // Adds one read-only field with its label on the given row of the header grid and returns it,
    // so that the loop below can fill it in.
    const auto campo = [&](const QString& Nome, const QString& Rotulo, int Linha) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setReadOnly(true);
        g->addWidget(new QLabel(Rotulo, this), Linha, 0);
        g->addWidget(e, Linha, 1);
        return e;
    };
    edtCodProd = campo(u"edtCodProd"_s, u"Produto"_s, 0);
    edtDescricao = campo(u"edtDescricao"_s, u"Descrição"_s, 1);
    edtGrade = campo(u"edtGrade"_s, u"Grade"_s, 2);
    l->addLayout(g);

    // The 11 columns follow the order of these header labels, and the column constants used to
    // fill the rows must keep to the same order.
    dbgProdutosRepetidos = new QTableWidget(0, 11, this);
    dbgProdutosRepetidos->setObjectName(u"dbgProdutosRepetidos"_s);
    dbgProdutosRepetidos->setHorizontalHeaderLabels({u"Unidade"_s, u"Quantidade"_s, u"Valor Unit."_s, u"Desconto"_s,
                                                     u"Total Item"_s, u"CST"_s, u"Aliq. ICMS"_s, u"Aliq. IPI"_s,
                                                     u"Aliq. ISS"_s, u"CSOSN"_s, u"CFOP"_s});
    dbgProdutosRepetidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgProdutosRepetidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgProdutosRepetidos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgProdutosRepetidos->verticalHeader()->hide();
    // Key presses reach the grid before the dialog, so Enter has to be caught here to choose a
    // row.
    dbgProdutosRepetidos->installEventFilter(this);
    l->addWidget(dbgProdutosRepetidos);
    Label6 = new QLabel(Aviso.isEmpty() ? u"ATENÇÃO: Há mais de uma ocorrência para o item digitado neste pedido."_s
                                        : Aviso,
                        this);
    Label6->setObjectName(u"Label6"_s);
    lblDuploClique = new QLabel(u"Clique duas vezes no registro acima que deseja selecionar."_s, this);
    lblDuploClique->setObjectName(u"lblDuploClique"_s);
    l->addWidget(Label6);
    l->addWidget(lblDuploClique);
    auto* botoes = new QHBoxLayout;
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // Without this, Enter could trigger the button and close the dialog with no choice made.
    btnSair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnSair);
    l->addLayout(botoes);

    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    const auto paratlm = TParametrosBO::getInstancia(cn)->RetornaParatlm();
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    // With no parameter record, quantities and prices are shown with 0 decimal places.
    const int casasQtd = paratlm ? paratlm->GetDecimaisqtdedignf() : 0;
    const int casasPreco = parafat ? parafat->GetDecimaisprecodignf() : 0;
    const auto celula = [](const QString& Texto) { return new QTableWidgetItem(Texto); };
    const auto numero = [](double Valor, int Casas) { return formatoBR::numero(Valor, Casas, true); };
    bool primeiro = true;
    for (const auto& i : Itens) {
        // Codes are compared without their outer spaces but with case respected, so "A1 " matches
        // "A1" and "a1" does not.
        if (i.CodProd.trimmed() != CodProd.trimmed())
            continue;
        // The header shows the first matching item only; the grade of later rows may differ and
        // isn't shown.
        if (primeiro) {
            edtCodProd->setText(i.CodProd);
            edtDescricao->setText(i.Descricao);
            edtGrade->setText(i.CodGrade + u" - "_s + i.Grade);
            primeiro = false;
        }
        const int r = dbgProdutosRepetidos->rowCount();
        dbgProdutosRepetidos->insertRow(r);
        dbgProdutosRepetidos->setItem(r, cUnidade, celula(i.Unidade));
        dbgProdutosRepetidos->setItem(r, cQuantidade, celula(numero(i.Quantidade, casasQtd)));
        dbgProdutosRepetidos->setItem(r, cValorUnit, celula(numero(i.PrecoUnit, casasPreco)));
        dbgProdutosRepetidos->setItem(r, cDesconto, celula(formatoBR::numero(i.Desconto, 2, false)));
        dbgProdutosRepetidos->setItem(r, cTotal, celula(formatoBR::numero(i.TotalItem, 2, false)));
        dbgProdutosRepetidos->setItem(r, cCST, celula(i.CST));
        dbgProdutosRepetidos->setItem(r, cAliqICMS, celula(formatoBR::numero(i.AliqICMS, 2, false)));
        dbgProdutosRepetidos->setItem(r, cAliqIPI, celula(formatoBR::numero(i.AliqIPI, 2, false)));
        dbgProdutosRepetidos->setItem(r, cAliqISS, celula(formatoBR::numero(i.AliqISS, 2, false)));
        dbgProdutosRepetidos->setItem(r, cCSOSN, celula(i.CSOSN));
        dbgProdutosRepetidos->setItem(r, cCFOP, celula(i.CFOP));
        // Must run once per inserted row. With items 10 (A), 11 (B) and 12 (A) and product A, rows
        // 0 and 1 hold ids 10 and 12, so picking row 1 returns 12. Sorting the grid would break
        // this pairing.
        ids_ << i.IdItem;
    }
    // Preselects the first row so that Enter works at once.
    if (dbgProdutosRepetidos->rowCount() > 0)
        dbgProdutosRepetidos->setCurrentCell(0, 0);
    connect(dbgProdutosRepetidos, &QTableWidget::cellDoubleClicked, this, [this] { dbgProdutosRepetidosDblClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns the id of the chosen item, or nullopt when the dialog is closed without a choice, as
// with the exit button or Esc.
std::optional<int> TfrmProdutosRepetidos::SelecionaItem(const QString& CodProd,
                                                        const QList<IDialogosDigEmNf::TItemRepetido>& Itens,
                                                        const QString& Aviso)
{
    TfrmProdutosRepetidos tela(CodProd, Itens, Aviso);
    if (dialogoModal::executar(tela) != QDialog::Accepted)
        return std::nullopt;
    return tela.Escolhido();
}

void TfrmProdutosRepetidos::dbgProdutosRepetidosDblClick()
{
    const int r = dbgProdutosRepetidos->currentRow();
    // The current row is -1 when no item matched; the dialog then stays open.
    if (r < 0 || r >= ids_.size())
        return;
    // Stored before accept(), since the caller reads it as soon as the modal loop ends.
    escolhido_ = ids_.at(r);
    accept();
}

void TfrmProdutosRepetidos::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Gives the grid the focus so that its event filter receives Enter from the start.
    dbgProdutosRepetidos->setFocus();
}

bool TfrmProdutosRepetidos::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == dbgProdutosRepetidos && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            dbgProdutosRepetidosDblClick();
            // Consumes the key so that neither the grid nor the dialog handles it again.
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
