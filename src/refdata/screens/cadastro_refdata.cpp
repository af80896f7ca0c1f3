/*
 * Switches a register form between consulting a row, stepping through the rows and searching in
 * the grid. The functions keep no state: they set the buttons, fields and grid of the form given.
 * exibeConsulta shows again what abrePesquisa hid, and builds on mostraPrincipais and
 * mostraNavegacao.
 */
#include "refdata/screens/cadastro_refdata.h"

#include "core/funcoes/excecao.h"
#include "core/interface/lista_texto.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/frm_cadastro_basico.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace cadastroRefdata {

void mostraPrincipais(TFrmCadastroBasico& Form, bool Mostrar)
{
    // The casts give the list a single element type, which a braced list in a range for needs.
    for (QWidget* w : {static_cast<QWidget*>(Form.BtIncluir), static_cast<QWidget*>(Form.BtAlterar),
                       static_cast<QWidget*>(Form.BtExcluir), static_cast<QWidget*>(Form.BtConsulta),
                       static_cast<QWidget*>(Form.BtLista), static_cast<QWidget*>(Form.BtPesquisa),
                       static_cast<QWidget*>(Form.BtCancelar), Form.AreaCampos})
        w->setVisible(Mostrar);
}

// On the last of three rows Proximo() returns false, so Primeiro() moves to the first and the beep
// marks the turn.
void navega(TFrmCadastroBasico& Form, IConjuntoCadastro& Linhas, bool Proximo)
{
    const bool moveu = Proximo ? Linhas.Proximo() : Linhas.Anterior();
    if (!moveu) {
        if (Proximo)
            Linhas.Primeiro();
        else
            Linhas.Ultimo();
        QApplication::beep();
    }
    Form.PMostraDados();
    Form.PCamposEnabled(&Form, false);
    Form.BtOk->setEnabled(false);
}

// The rights differ: changing a row needs AcessoAlteracao, deleting one needs AcessoTotal.
void mostraNavegacao(TFrmCadastroBasico& Form)
{
    Form.PCamposEnabled(&Form, false);
    Form.BtOk->setEnabled(false);
    Form.BtAlterar->setEnabled(Form.AcessoAlteracao());
    Form.BtExcluir->setEnabled(Form.AcessoTotal());
    Form.BtCancelar->setEnabled(true);
    for (QPushButton* b : {Form.BtAnterior, Form.BtProximo}) {
        b->show();
        b->setEnabled(true);
    }
    apresentadorQt::focarSePuder(Form.BtProximo);
}

// The four buttons disabled below stay visible, because mostraPrincipais has just shown them.
// Alterar and Excluir follow the user's rights, and Cancelar stays enabled as a way out.
void exibeConsulta(TFrmCadastroBasico& Form)
{
    mostraPrincipais(Form, true);
    Form.PMostraDados();
    mostraNavegacao(Form);
    Form.DefineStatus(QStringLiteral("Consulta"));
    for (QPushButton* b : {Form.BtIncluir, Form.BtPesquisa, Form.BtLista, Form.BtConsulta})
        b->setEnabled(false);
    Form.GridPesq->hide();
    Form.BtVoltar->hide();
    Form.Opcao = QStringLiteral("P");
}

void abrePesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Linhas)
{
    // The qualified name calls the base version directly, so a form may call this from its own
    // OpcaoPesquisa without calling itself again.
    Form.TFrmCadastroBasico::OpcaoPesquisa();
    mostraPrincipais(Form, false);
    Form.BtVoltar->show();
    // With no rows, index(0, 0) is invalid and the grid is left without a current row.
    Form.GridPesq->setCurrentIndex(Linhas.index(0, 0));
}

bool gravaEmTransacao(TFrmCadastroBasico& Form, const std::function<void()>& Escrita,
                      const std::function<void(const QString&)>& Mostrar)
{
    return Form.TransacaoCadastro().Tentar(Escrita, Mostrar);
}

// The form is put back through BtCancelarClick whether or not printing works; an error is passed
// on after that.
void imprimeLista(TFrmCadastroBasico& Form, const TListaTexto& Lista)
{
    try {
        listaTexto::imprimir(Lista);
    } catch (...) {
        Form.BtCancelarClick();
        throw;
    }
    Form.BtCancelarClick();
}

}  // namespace cadastroRefdata
