/*
 * Shows the items beyond their group's discount limit and reports whether a supervisor released
 * them. Mostrar adds the rows before it runs the dialog, because showEvent picks the message and
 * the visibility of the release button from the number of rows and the billing rule.
 * BtSenhaAlcadaClick is the one place here that closes with Accepted, after the release has been
 * logged; the OK button and Esc both end in Rejected.
 */
#include "sales/dialogs/screens/valida_desconto_grupo_view.h"

#include "access/liberacao/screens/senha_alcada.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/produto_simplificado.h"
#include "refdata/auditoria/log_bo.h"
#include "sales/dialogs/grupo_produto_bo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TValidaDescontoGrupoView::TValidaDescontoGrupoView(QWidget* Pai) : TFrmBasico(Pai)
{
    // Mostrar creates the dialog on the stack, so Qt must not delete it when it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"ValidaDescontoGrupoView"_s);
    setWindowTitle(u"Inconsistências no Desconto Máximo por Grupo"_s);
    resize(640, 360);
    auto* geral = new QVBoxLayout(this);
    texto_ = new QLabel(this);
    texto_->setObjectName(u"lbMensagem"_s);
    texto_->setWordWrap(true);
    geral->addWidget(texto_);
    grade_ = new QTableWidget(0, 4, this);
    grade_->setObjectName(u"grItens"_s);
    grade_->setHorizontalHeaderLabels({u"Item"_s, u"Código"_s, u"Descrição"_s, u"Grade"_s});
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grade_->verticalHeader()->hide();
    geral->addWidget(grade_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    senhaAlcada_ = new QPushButton(u"Senha Alçada"_s, this);
    senhaAlcada_->setObjectName(u"btSenhaAlcada"_s);
    ok_ = new QPushButton(u"&OK"_s, this);
    ok_->setObjectName(u"btOk"_s);
    botoes->addWidget(senhaAlcada_);
    botoes->addWidget(ok_);
    geral->addLayout(botoes);
    // This text stands when there are two or more rows and release is allowed; showEvent replaces
    // it in the other cases.
    mensagem_ = u"Os itens a seguir ultrapassam o limite de desconto do grupo de produtos ao qual pertencem.\r\n"
                u"Para faturar o pedido, ajuste o desconto dos respectivos itens ou o desconto do pedido ou "
                u"informe a senha alçada."_s;
    connect(ok_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(senhaAlcada_, &QPushButton::clicked, this, &TValidaDescontoGrupoView::BtSenhaAlcadaClick);
}

// Rows are appended after those already in the table, so a second call adds to the first. Code,
// description and grade are cut to 6, 100 and 20 characters.
void TValidaDescontoGrupoView::setItens(const TColProdutoSimplificado& Lista)
{
    for (const TProdutoSimplificado& l : Lista) {
        const int linha = grade_->rowCount();
        grade_->insertRow(linha);
        const QStringList valores{QString::number(l.Item), l.CodProd.left(6), l.Descricao.left(100), l.Grade.left(20)};
        for (int c = 0; c < valores.size(); ++c)
            grade_->setItem(linha, c, new QTableWidgetItem(valores.at(c)));
    }
}

// Two choices are combined: fewer than two rows gives the singular text, and rule value 1 drops
// the mention of the password and hides its button. With two or more rows and another rule value,
// the constructor's text and the visible button stay as they are.
void TValidaDescontoGrupoView::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    const bool bloqueia = TGrupoProdutoBO::getInstancia()->RegraDescontoMaximoGrupo() == 1;
    if (grade_->rowCount() < 2) {
        mensagem_ = u"O item a seguir ultrapassa o limite de desconto do grupo de produtos ao qual pertence.\r"
                    u"Para faturar o pedido, ajuste o desconto do item ou o desconto do pedido"_s
            + (bloqueia ? u"."_s : u", ou entre com a senha alçada."_s);
        senhaAlcada_->setVisible(!bloqueia);
    } else if (bloqueia) {
        mensagem_ = u"Os itens a seguir ultrapassam o limite de desconto do grupo de produtos ao qual pertencem.\r"
                    u"Para faturar o pedido, ajuste o desconto dos respectivos itens ou o desconto do pedido."_s;
        senhaAlcada_->setVisible(false);
    }
    // mensagem_ keeps its own line breaks for Mensagem(), and only the label's copy is converted.
    // The pair has to be replaced before the lone \r, or each \r\n would turn into two line
    // breaks.
    QString exibida = mensagem_;
    exibida.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    texto_->setText(exibida);
    ok_->setFocus();
}

// From the table, Tab, Enter and Space lead to the release button instead of acting on the grid,
// but only while that button can be used. Keys not taken here go on to the base class.
bool TValidaDescontoGrupoView::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = Evento->key();
    if (focusWidget() == grade_
        && (tecla == Qt::Key_Tab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space)
        && senhaAlcada_->isVisible() && senhaAlcada_->isEnabled()) {
        senhaAlcada_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TValidaDescontoGrupoView::BtSenhaAlcadaClick()
{
    TFSenhaAlcada alcada(this);
    alcada.Mostrar();
    // Without a release the dialog stays open, and the user can try again or leave with OK.
    if (!alcada.Liberado)
        return;
    // The log comes before done, so if writing it throws, the dialog is not closed as Accepted.
    TLogBO::getInstancia()->RegistraLog(u"PEDIDOC"_s, u"PDV"_s,
                                        u"Liberação de Desconto Máximo por Grupo, PDV, "_s
                                            + ValoresLogin().DataMovimento + u", pelo usuário: "_s
                                            + alcada.UsuarioLiberacao,
                                        9);
    done(QDialog::Accepted);
}

bool TValidaDescontoGrupoView::Mostrar(const TColProdutoSimplificado& Itens)
{
    TValidaDescontoGrupoView dialogo(QApplication::activeWindow());
    dialogo.setItens(Itens);
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

void TValidaDescontoGrupoView::Registrar()
{
    Registro<TTelaDescontoGrupoDigEmNf>::registrar(&TValidaDescontoGrupoView::Mostrar);
}
