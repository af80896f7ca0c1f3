/*
 * Switches a register's form between its displays: a row being browsed, the search grid and the
 * list report, by showing, enabling and hiding the form's own widgets. abrePesquisa takes away
 * through mostraPrincipais what exibeConsulta later brings back through the same function before
 * it shows the row. Nothing is kept here between calls; the state, such as Opcao, lives in the
 * form handed in.
 */
#include "core/screens/cadastro_lista.h"

#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/frm_cadastro_basico.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace cadastroLista {

void mostraPrincipais(TFrmCadastroBasico& Form, bool Mostrar)
{
    Form.MostraOperacoes(Mostrar, false);
}

void navega(TFrmCadastroBasico& Form, IConjuntoCadastro& Linhas, bool Proximo)
{
    Form.NavegaCircular(Linhas, Proximo, &Form);
}

void mostraNavegacao(TFrmCadastroBasico& Form)
{
    Form.PCamposEnabled(&Form, false);
    Form.BotoesNavegacao();
    apresentadorQt::focarSePuder(Form.BtProximo);
}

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
    // The qualified name runs the base form's version even when the register overrides
    // OpcaoPesquisa, so such an override can call this function without recursing.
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

}  // namespace cadastroLista
