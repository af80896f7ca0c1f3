/*
 * Lets the product dialogs read and change the register: fields are reached by control name
 * through the window, and the engine's state through the callbacks in ligacoes_. Those callbacks
 * are filled in after construction, so the methods that use one test it first and fall back to an
 * empty string, false or no action. The pending cost and the grade lists are kept here and outlast
 * a single dialog.
 */
#include "registers/products/screens/dialogos_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/fornecedores/fornece_dao.h"
#include "registers/products/screens/f_cd_prod.h"

#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

TNumEdit* numeroCadProd(const TFCdProd& Tela, const QString& Nome)
{
    // The cast gives nullptr when the control is not a TNumEdit. The callers use the result at
    // once, so Nome must name a numeric field.
    return qobject_cast<TNumEdit*>(Tela.Controles().Controle(Nome));
}

// Preco, Preco2 .. Preco4 (and the same for the other level fields).
QString nivelCadProd(const QString& Campo, int Nivel)
{
    // Level 1 and below take the bare name: Lucro at level 1 is "Lucro", at level 3 "Lucro3".
    return Nivel <= 1 ? Campo : Campo + QString::number(Nivel);
}

}  // namespace

TDialogosCadProd::TDialogosCadProd(TFCdProd& Tela) : tela_(Tela), custoPendente_(std::make_unique<TCompprod>()) {}

// Defined here because the header only forward declares TCompprod, and unique_ptr needs the
// complete type to delete it.
TDialogosCadProd::~TDialogosCadProd() = default;

QString TDialogosCadProd::ModoCadastro() const
{
    return ligacoes_.Modo ? ligacoes_.Modo() : QString();
}

QString TDialogosCadProd::CodigoProduto() const
{
    return tela_.Texto(u"CodProd"_s);
}

QString TDialogosCadProd::DescricaoProduto() const
{
    return tela_.Texto(u"Descricao"_s);
}

bool TDialogosCadProd::Editando() const
{
    const QString modo = ModoCadastro();
    // With no Modo callback the mode is empty, which counts as not editing.
    return modo == u"I" || modo == u"A";
}

void TDialogosCadProd::DefinePrecoCusto(double Valor)
{
    numeroCadProd(tela_, u"PrecoCusto"_s)->SetValue(Valor);
}

double TDialogosCadProd::Lucro(int Nivel) const
{
    return numeroCadProd(tela_, nivelCadProd(u"Lucro"_s, Nivel))->Value();
}

void TDialogosCadProd::DefinePreco(int Nivel, double Valor)
{
    numeroCadProd(tela_, nivelCadProd(u"Preco"_s, Nivel))->SetValue(Valor);
}

TCompprod& TDialogosCadProd::CustoPendente()
{
    return *custoPendente_;
}

QString TDialogosCadProd::DescricaoProduto(const QString& Codigo)
{
    TProdutoDaoImpl produtos(TFrmBasico::ConexaoPrincipal());
    return produtos.DescricaoPorCodigo(Codigo);
}

QString TDialogosCadProd::PesquisaProduto()
{
    return tela_.PesquisarProduto();
}

QList<QPair<QString, QString>> TDialogosCadProd::Fornecedores()
{
    TForneceDao fornecedores(TFrmBasico::ConexaoPrincipal());
    return fornecedores.CodigosENomes();
}

void TDialogosCadProd::SelecaoFechada()
{
    // Enabled before the callback runs, because a disabled window cannot take the focus.
    tela_.setEnabled(true);
    if (ligacoes_.SelecaoFechada)
        ligacoes_.SelecaoFechada();
}

void TDialogosCadProd::ReabreParafat()
{
    if (ligacoes_.ConfiguracaoFechada)
        ligacoes_.ConfiguracaoFechada();
}

void TDialogosCadProd::DefineLimitesEstoque(double EstMinimo, double EstMaximo, double DiasEstMinimo,
                                            double DiasEstMaximo)
{
    numeroCadProd(tela_, u"EstMinimo"_s)->SetValue(EstMinimo);
    numeroCadProd(tela_, u"EstMaximo"_s)->SetValue(EstMaximo);
    numeroCadProd(tela_, u"DiasEstMinimo"_s)->SetValue(DiasEstMinimo);
    numeroCadProd(tela_, u"DiasEstMaximo"_s)->SetValue(DiasEstMaximo);
}

QString TDialogosCadProd::NivelAcesso() const
{
    return ligacoes_.NivelAcesso ? ligacoes_.NivelAcesso() : QString();
}

QString TDialogosCadProd::GrupoProduto() const
{
    return tela_.Texto(u"CodGrupo"_s);
}

QString TDialogosCadProd::SubgrupoProduto() const
{
    return tela_.Texto(u"CodSubGrupo"_s);
}

bool TDialogosCadProd::TipoGradeAlterado() const
{
    // An empty std::function throws when called, so it is tested first and answers false.
    return ligacoes_.TipoGradeAlterado && ligacoes_.TipoGradeAlterado();
}

QListWidget* TDialogosCadProd::TiposGrade()
{
    return qobject_cast<QListWidget*>(tela_.Controles().Controle(u"Grade"_s));
}

TListasGrade& TDialogosCadProd::ListasGrade()
{
    return listasGrade_;
}
