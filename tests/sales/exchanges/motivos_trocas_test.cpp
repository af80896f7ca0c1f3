#include "motivos_trocas_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_motivos_trocas_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;

constexpr int F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F8 = 119, Enter = 13, Esc = 27;

// F2 includes a reason; the same description again, also when altering a
// reason to its own text, is refused and nothing is written.
TEST_F(MotivosTrocasTeste, InclusaoEDescricaoRepetida)
{
    cria();
    EXPECT_FALSE(tela.Habilitado(u"btnOk"_s));
    motor->FormKeyDown(F2, false);
    EXPECT_EQ(motor->Modo(), u"I"_s);
    EXPECT_EQ(tela.Status(), u"Inclusão"_s);
    EXPECT_EQ(tela.foco, u"edtDescricao"_s);
    EXPECT_FALSE(tela.Habilitado(u"edtCodigo"_s));
    EXPECT_FALSE(tela.Habilitado(u"btnAlterar"_s));
    EXPECT_TRUE(tela.Habilitado(u"btnOk"_s));

    tela.DefinirTexto(u"edtDescricao"_s, u"   "_s);
    motor->btnOkClick();
    tela.DefinirTexto(u"edtDescricao"_s, u" DEFEITO "_s);
    motor->btnOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Descricao não pode ficar em branco."_s,
                                               u"Motivo incluído com sucesso."_s));
    const int id = idDe(u"DEFEITO"_s);
    EXPECT_GT(id, 0);
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_EQ(tela.Texto(u"edtCodigo"_s), QString());

    dialogos.limpar();
    motor->FormKeyDown(F2, false);
    tela.DefinirTexto(u"edtDescricao"_s, u"DEFEITO"_s);
    motor->btnOkClick();
    EXPECT_EQ(motor->Modo(), u"I"_s);

    motor->btnCancelarClick();
    motor->FormKeyDown(F3, false);
    EXPECT_EQ(tela.foco, u"edtCodigo"_s);
    tela.DefinirTexto(u"edtCodigo"_s, QString::number(id));
    motor->edtCodigoExit();
    EXPECT_EQ(tela.foco, u"edtDescricao"_s);
    motor->btnOkClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Já existe um motivo de troca com essa descrição. Favor alterar."_s,
                            u"Já existe um motivo de troca com essa descrição. Favor alterar."_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM TROCA_MOTIVOS"_s).toInt(), 1);

    tela.DefinirTexto(u"edtDescricao"_s, u"TAMANHO"_s);
    motor->btnOkClick();
    EXPECT_EQ(dialogos.textos().last(), u"Motivo alterado com sucesso."_s);
    EXPECT_EQ(banco.valor(u"SELECT MOTIVO FROM TROCA_MOTIVOS"_s).toString(), u"TAMANHO"_s);
}

// Consult by code: an unknown code is refused and cleared; a known one is
// shown with the buttons of a consult.
TEST_F(MotivosTrocasTeste, ConsultaPorCodigo)
{
    motivo(u"DEFEITO"_s);
    cria();
    motor->FormKeyDown(F5, false);
    EXPECT_EQ(tela.Status(), u"Consulta"_s);
    tela.DefinirTexto(u"edtCodigo"_s, u"777"_s);
    motor->edtCodigoExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Motivo de troca não cadastrado."_s));
    EXPECT_EQ(tela.Texto(u"edtCodigo"_s), QString());
    EXPECT_EQ(tela.foco, u"edtCodigo"_s);

    tela.DefinirTexto(u"edtCodigo"_s, QString::number(idDe(u"DEFEITO"_s)));
    motor->edtCodigoExit();
    EXPECT_TRUE(motor->MotivoMostrado());
    EXPECT_EQ(tela.Texto(u"edtDescricao"_s), u"DEFEITO"_s);
    EXPECT_FALSE(tela.Habilitado(u"edtCodigo"_s));
    for (const QString& b : {u"btnCancelar"_s, u"btnListar"_s, u"btnAlterar"_s, u"btnExcluir"_s})
        EXPECT_TRUE(tela.Habilitado(b)) << b.toStdString();
    EXPECT_FALSE(tela.Habilitado(u"btnIncluir"_s));
    // Esc with a mode set cancels; without one it leaves the screen.
    motor->FormKeyDown(Esc, false);
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_FALSE(tela.fechada);
    motor->FormKeyDown(Esc, false);
    EXPECT_TRUE(tela.fechada);
}

// A blank code searches: the grid lists the reasons by code; a choice
// consults the reason; Esc in the grid resets the screen.
TEST_F(MotivosTrocasTeste, PesquisaPorCodigoEmBranco)
{
    motivo(u"TAMANHO"_s);
    motivo(u"DEFEITO"_s);
    cria();
    EXPECT_FALSE(tela.Visivel(u"grdMotivos"_s));
    motor->FormKeyDown(F3, false);
    motor->edtCodigoExit();
    EXPECT_TRUE(tela.Visivel(u"grdMotivos"_s));
    EXPECT_TRUE(tela.Visivel(u"btnVoltar"_s));
    EXPECT_EQ(tela.foco, u"grdMotivos"_s);
    const QString t = QString::number(idDe(u"TAMANHO"_s)), d = QString::number(idDe(u"DEFEITO"_s));
    EXPECT_THAT(tela.linhas, ElementsAre(QStringList{t, u"TAMANHO"_s}, QStringList{d, u"DEFEITO"_s}));
    motor->grdMotivosTitleClick(1);
    EXPECT_THAT(tela.linhas, ElementsAre(QStringList{d, u"DEFEITO"_s}, QStringList{t, u"TAMANHO"_s}));
    EXPECT_FALSE(tela.Habilitado(u"btnConsultar"_s));

    motor->FormKeyDown(Enter, true);
    EXPECT_FALSE(tela.Visivel(u"grdMotivos"_s));
    EXPECT_EQ(motor->Modo(), u"C"_s);
    EXPECT_EQ(tela.Status(), u"Consulta"_s);
    EXPECT_EQ(tela.Texto(u"edtCodigo"_s), d);
    EXPECT_TRUE(tela.Habilitado(u"btnExcluir"_s));

    // A consult offers no search: F8 waits for the reset.
    motor->FormKeyDown(F8, false);
    EXPECT_FALSE(tela.Visivel(u"grdMotivos"_s));
    motor->btnCancelarClick();
    motor->FormKeyDown(F8, false);
    EXPECT_TRUE(tela.Visivel(u"grdMotivos"_s));
    motor->FormKeyDown(Esc, true);
    EXPECT_FALSE(tela.Visivel(u"grdMotivos"_s));
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_EQ(tela.Texto(u"edtDescricao"_s), QString());
}

// At level "1" a user consults, searches and prints only, also after a
// choice in the grid; the function keys of disabled buttons do nothing.
TEST_F(MotivosTrocasTeste, NivelUmSomenteConsulta)
{
    motivo(u"DEFEITO"_s);
    cria(u"JOAO"_s, u"1"_s);
    EXPECT_EQ(motor->Nivel(), u"1"_s);
    for (const QString& b : {u"btnIncluir"_s, u"btnAlterar"_s, u"btnExcluir"_s})
        EXPECT_FALSE(tela.Habilitado(b)) << b.toStdString();
    for (const QString& b : {u"btnConsultar"_s, u"btnPesquisar"_s, u"btnListar"_s})
        EXPECT_TRUE(tela.Habilitado(b)) << b.toStdString();
    motor->FormKeyDown(F2, false);
    motor->FormKeyDown(F4, false);
    EXPECT_EQ(motor->Modo(), QString());

    motor->FormKeyDown(F8, false);
    motor->grdMotivosDblClick();
    EXPECT_EQ(motor->Modo(), u"C"_s);
    EXPECT_FALSE(tela.Habilitado(u"btnAlterar"_s));
    EXPECT_FALSE(tela.Habilitado(u"btnExcluir"_s));
    EXPECT_TRUE(tela.Habilitado(u"btnListar"_s));
}

// Deleting asks first: "Não" keeps the reason and resets; "Sim" deletes it.
TEST_F(MotivosTrocasTeste, ExclusaoConfirmada)
{
    motivo(u"DEFEITO"_s);
    const QString id = QString::number(idDe(u"DEFEITO"_s));
    cria();
    for (const bool sim : {false, true}) {
        dialogos.responder(sim);
        motor->FormKeyDown(F4, false);
        tela.DefinirTexto(u"edtCodigo"_s, id);
        motor->edtCodigoExit();
        EXPECT_EQ(motor->Modo(), QString());
        EXPECT_EQ(tela.Texto(u"edtCodigo"_s), QString());
    }
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Confirma exclusão desse motivo de troca?"_s, u"Confirma exclusão desse motivo de troca?"_s,
                            u"Motivo de troca excluído com sucesso."_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM TROCA_MOTIVOS"_s).toInt(), 0);
}

// Without reasons the search and the list say so.
TEST_F(MotivosTrocasTeste, SemMotivos)
{
    cria();
    motor->FormKeyDown(F8, false);
    motor->FormKeyDown(F6, false);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nenhum motivo cadastrado."_s, u"Motivo de troca não cadastrado."_s));
    EXPECT_TRUE(lista.titulos.isEmpty());
    EXPECT_EQ(motor->Modo(), QString());
}

// The list: a preview of A4 pages with the header of every page and one
// line per reason in number order.
TEST_F(MotivosTrocasTeste, ListaDosMotivos)
{
    ValoresLogin().Versao = u"9.1.0"_s;
    motivo(u"TAMANHO"_s);
    motivo(u"DEFEITO"_s);
    cria();
    motor->FormKeyDown(F6, false);
    EXPECT_THAT(lista.titulos, ElementsAre(u"RELATÓRIO DE MOTIVOS DE TROCA"_s));
    const QStringList texto = motor->TextoLista();
    EXPECT_THAT(texto, Contains(u"Página: 1/1"_s));
    EXPECT_THAT(texto, Contains(u"Sistema de Faturamento: 9.1.0"_s));
    EXPECT_THAT(texto, Contains(u"CÓDIGO"_s));
    const qsizetype t = texto.indexOf(u"TAMANHO"_s), d = texto.indexOf(u"DEFEITO"_s);
    EXPECT_GT(d, t);
    EXPECT_EQ(texto[t - 1], QString::number(idDe(u"TAMANHO"_s)));
    ValoresLogin().Versao.clear();
}

}  // namespace teste_sales_exchanges_motivos_trocas_test
