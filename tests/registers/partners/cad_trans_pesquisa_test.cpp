// The carrier register's search by name and its printed list without the
// window, on a real database: "Inicial" and "Contido", a carrier of an
// unregistered city found, a found carrier consulted and browsed among the
// found ones, Cancel returning to every carrier, the grid's Delete by
// level, and the list's lines.
#include "registers/partners/cad_trans_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_trans_pesquisa_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Search fixture over four carriers chosen to tell the two kinds of match apart. Its helpers run a
// search as the user would and read back the codes in the grid.
class CadTransPesquisa : public CadTransTeste {
protected:
    void prepararBanco() override
    {
        // For "RAPID", 0001 and 0003 begin with it, 0002 merely contains it and 0004 does not
        // match. 0002 is in another state and 0003 has the unregistered city 77777, which serve
        // the city name checks in the search and the list.
        transportadora(u"0001"_s, u"RAPIDO SUL"_s);
        transportadora(u"0002"_s, u"EXPRESSO RAPIDO"_s, u"04557"_s, u"RJ"_s);
        transportadora(u"0003"_s, u"RAPIDINHO"_s, u"77777"_s);
        transportadora(u"0004"_s, u"LENTO"_s);
    }

    // Column 0 of the grid holds the carrier's code. The order is kept, so comparing the result
    // also checks how the search sorts.
    QStringList codigosDaGrade() const
    {
        QStringList r;
        for (const QStringList& l : visao.grade)
            r << l.value(0);
        return r;
    }

    // The search must be opened first, then given its text and kind, then run. Conteudo 0 is
    // "Inicial", a match at the start of the name, and 1 is "Contido", a match anywhere in it. A
    // test may call this again with the search already open.
    void pesquisar(TMotorCadTrans& M, const QString& Texto, int Conteudo)
    {
        M.Pesquisa().BtPesqClick();
        visao.DefinirTexto(u"EPesquisa"_s, Texto);
        visao.DefinirIndice(u"RGConteudo"_s, Conteudo);
        M.Pesquisa().BtpesquisaClick();
    }
};

TEST_F(CadTransPesquisa, InicialEContido)
{
    TMotorCadTrans& m = abrir();
    pesquisar(m, u"RAPID"_s, 0);
    // The carrier of an unregistered city is found too, its city name empty.
    EXPECT_THAT(codigosDaGrade(), ElementsAre(u"0001"_s, u"0003"_s));
    // Column 10 is the city's name, and row 1 is carrier 0003. A query that demanded a registered
    // city would lose this row.
    EXPECT_TRUE(visao.grade.value(1).value(10).isEmpty());
    EXPECT_EQ(visao.grade.value(0).value(10), u"CAMPINAS"_s);
    pesquisar(m, u"RAPID"_s, 1);
    EXPECT_THAT(codigosDaGrade(), ElementsAre(u"0001"_s, u"0002"_s, u"0003"_s));
    // Every name begins with the empty text, so a blank search lists all four carriers.
    pesquisar(m, QString(), 0);
    EXPECT_THAT(codigosDaGrade(), ElementsAre(u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s));
    // A search with no match informs the user and puts the focus back on the text to correct it.
    pesquisar(m, u"NINGUEM"_s, 1);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao), ElementsAre(u"Não existem dados cadastrados."_s));
    EXPECT_EQ(visao.foco, u"EPesquisa"_s);
}

TEST_F(CadTransPesquisa, AberturaEscondeOsBotoesEMostraALinhaDePesquisa)
{
    TMotorCadTrans& m = abrir();
    m.Pesquisa().BtPesqClick();
    EXPECT_TRUE(visao.Visivel(u"GridTrans"_s));
    EXPECT_TRUE(visao.Visivel(u"EPesquisa"_s));
    EXPECT_FALSE(visao.Visivel(u"BtInc"_s));
    EXPECT_FALSE(visao.Visivel(u"PageControl1"_s));
    EXPECT_EQ(visao.status[0], u"Pesquisa"_s);
    EXPECT_EQ(visao.foco, u"EPesquisa"_s);
    // Opening the search runs no query, so the grid stays empty until the user asks.
    EXPECT_THAT(visao.grade, IsEmpty());
    // Esc with the grid up goes back.
    visao.Cliques[u"BtVoltar"_s] = [&] { m.Pesquisa().BtVoltarClick(); };
    m.FormKeyDown(27, {false, false, true});
    EXPECT_FALSE(visao.Visivel(u"GridTrans"_s));
    EXPECT_TRUE(visao.Visivel(u"BtInc"_s));
    // Going back leaves the engine with the full list of carriers, and Esc is spent on leaving the
    // search, so the window stays open.
    EXPECT_EQ(m.Estado().Linhas.size(), 4);
    EXPECT_FALSE(visao.fechada);
}

TEST_F(CadTransPesquisa, EnterConsultaEProximoAndaEntreOsEncontrados)
{
    TMotorCadTrans& m = abrir();
    pesquisar(m, u"RAPID"_s, 0);
    // Grid rows count from zero, so 1 picks the second carrier found, 0003. Mode "P" marks a
    // consultation that came from the search, shown to the user as a plain "Consulta".
    visao.linhaGrade = 1;
    m.Pesquisa().GridTransEnter();
    EXPECT_EQ(m.Estado().Opcao, u"P"_s);
    EXPECT_EQ(visao.status[0], u"Consulta"_s);
    EXPECT_EQ(visao.Texto(u"CodTranspt"_s), u"0003"_s);
    EXPECT_FALSE(visao.Visivel(u"GridTrans"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtAlt"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_EQ(visao.foco, u"BtProximo"_s);
    // 0003 is the last of the two found. Next wraps round to 0001 with one beep, and passes over
    // 0004, which the search did not find.
    m.BtProximoClick();
    EXPECT_EQ(visao.Texto(u"CodTranspt"_s), u"0001"_s);
    EXPECT_EQ(visao.beeps, 1);
    // Cancel returns to every carrier.
    m.BtCancelarClick();
    EXPECT_EQ(m.Estado().Linhas.size(), 4);
    m.BtConsClick();
    // 0004 was not among the carriers found, so reaching it proves that the restriction to the
    // search result is gone.
    visao.DefinirTexto(u"CodTranspt"_s, u"4"_s);
    EXPECT_TRUE(m.CodTransptExit2());
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"LENTO"_s);
}

TEST_F(CadTransPesquisa, AlteracaoDoEncontradoVoltaAConsulta)
{
    TMotorCadTrans& m = abrir();
    pesquisar(m, u"LENTO"_s, 0);
    visao.linhaGrade = 0;
    m.Pesquisa().GridTransDblClick();
    m.BtAltClick();
    EXPECT_TRUE(visao.Habilitado(u"Nome"_s));
    // The code is the row's key and stays locked while the other fields are open.
    EXPECT_FALSE(visao.Habilitado(u"CodTranspt"_s));
    // Away to another window and back: OK off, the typed name kept, and
    // Alteração goes on with the edit.
    visao.DefinirTexto(u"Nome"_s, u"LENTO MAS SEGURO"_s);
    m.FormActivate();
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    // Resuming must not load the row again, or the name typed before leaving would be replaced by
    // the stored one.
    m.BtAltClick();
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"LENTO MAS SEGURO"_s);
    // A person with a valid CPF gets the save past the document check, so the test turns on the
    // edit itself.
    visao.DefinirTexto(u"TipoPessoa"_s, u"F"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"11144477735"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), IsEmpty());
    EXPECT_EQ(valor(u"SELECT NOME FROM TRANSPT WHERE CODTRANSPT = '0004'"_s).toString(), u"LENTO MAS SEGURO"_s);
    // After the save the engine goes back to "P", not to the empty code field of an ordinary
    // alteration, and still shows the carrier.
    EXPECT_EQ(m.Estado().Opcao, u"P"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"LENTO MAS SEGURO"_s);
}

TEST_F(CadTransPesquisa, DeleteNaGradeSoParaNivelTres)
{
    visao.nivel = u"2"_s;
    TMotorCadTrans& m = abrir();
    pesquisar(m, u"LENTO"_s, 0);
    visao.linhaGrade = 0;
    // At level 2 the key is ignored without even a question, so no answer needs to be scripted for
    // it.
    m.Pesquisa().GridTransDelete();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The level is raised with the grid still open and takes effect on the next key, so it is read
    // at the deletion and not kept from the opening.
    visao.nivel = u"3"_s;
    dialogos.responder(true);
    m.Pesquisa().GridTransDelete();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma Exclusão?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT WHERE CODTRANSPT = '0004'"_s).toInt(), 0);
    // The carrier deleted was the one match, so the grid must be refreshed to empty.
    EXPECT_THAT(visao.grade, IsEmpty());
}

// The list's lines as the report engine receives them.
class SaidaGravada : public ISaidaListaTexto {
public:
    // Columns count from zero. A short line is padded with spaces up to the column, a longer one
    // is cut there, and the text is added: "0001" followed by a name at column 6 gives the code,
    // two spaces and the name. Texts must therefore come from left to right, as a later one at a
    // lower column erases what lies beyond it.
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (linha.size() < Coluna)
            linha += QString(Coluna - linha.size(), u' ');
        linha = linha.left(Coluna) + Texto;
        // A line is stored when its last text asks for a new line. Anything printed without that
        // stays in the pending line.
        if (NovaLinha) {
            linhas << linha;
            linha.clear();
        }
    }
    void NovaPagina() override {}
    // Empty style codes keep control characters out of the text, so the columns measured in the
    // test are those of the printed characters.
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QStringList linhas;
    QString linha;
};

TEST_F(CadTransPesquisa, ListaImprimeACidadeDeCadaUma)
{
    TMotorCadTrans& m = abrir();
    // The list comes as a description: a title, a width and a body that writes to whatever output
    // it is given, which lets the recorder stand in for a printer.
    const TListaTexto lista = m.Pesquisa().Lista();
    EXPECT_EQ(lista.Titulo, u"Relatório Transportadoras"_s);
    EXPECT_EQ(lista.Largura, 162);
    SaidaGravada saida;
    lista.Corpo(saida);
    ASSERT_EQ(saida.linhas.size(), 12);
    EXPECT_EQ(saida.linhas[0].mid(0, 4), u"0001"_s);
    EXPECT_EQ(saida.linhas[0].mid(6, 10), u"RAPIDO SUL"_s);
    // The city's name starts at column 144, which leaves 18 of the 162 columns for it.
    EXPECT_EQ(saida.linhas[0].mid(144), u"CAMPINAS"_s);
    // Another state than the one on screen: its own city's name.
    EXPECT_EQ(saida.linhas[3].mid(144), u"RIO DE JANEIRO"_s);
    EXPECT_EQ(saida.linhas[4].mid(9, 1), u"J"_s);
    EXPECT_TRUE(saida.linhas[2].isEmpty());
    // An unregistered city prints no name.
    EXPECT_EQ(saida.linhas[6].mid(135).trimmed(), u"77777"_s);
}

}  // namespace teste_registers_partners_cad_trans_pesquisa_test
