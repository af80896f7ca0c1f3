#include "refdata/screens/cadastro_refdata.h"

#include "core/interface/lista_texto.h"
#include "core/screens/frm_cadastro_basico.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace cadastroRefdata {

void mostraPrincipais(TFrmCadastroBasico& Form, bool Mostrar)
{
    for (QWidget* w : {static_cast<QWidget*>(Form.BtIncluir), static_cast<QWidget*>(Form.BtAlterar),
                       static_cast<QWidget*>(Form.BtExcluir), static_cast<QWidget*>(Form.BtConsulta),
                       static_cast<QWidget*>(Form.BtLista), static_cast<QWidget*>(Form.BtPesquisa),
                       static_cast<QWidget*>(Form.BtCancelar), Form.AreaCampos})
        w->setVisible(Mostrar);
}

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

void abrePesquisa(TFrmCadastroBasico& Form, QStandardItemModel& Linhas)
{
    Form.TFrmCadastroBasico::OpcaoPesquisa();
    mostraPrincipais(Form, false);
    Form.BtVoltar->show();
    Form.GridPesq->setCurrentIndex(Linhas.index(0, 0));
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

}  // namespace cadastroRefdata
