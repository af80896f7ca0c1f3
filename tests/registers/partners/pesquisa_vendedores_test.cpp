// The seller register's search panel and printed list on a real database:
// the panel opened and closed, the name, type and territory filters (a quote
// in the text, the agents of the matching responsible sellers, no agent
// when second sellers are off), a seller chosen or deleted from the grid by
// level, and the list by route with or without the deactivated sellers.
#include "core/db/sql_direto.h"
#include "registers/partners/enderecos_vendedor_teste.h"
#include "registers/partners/pesquisa_vendedores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace teste_registers_partners_pesquisa_vendedores_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using namespace Qt::Literals::StringLiterals;

// The list's lines as the report engine receives them.
class SaidaListaVendedores : public ISaidaListaTexto {
public:
    // Builds the line as it would stand on paper, so tests can read a field by its column. "0001"
    // at 0 and a name at 5 give the code, one blank and the name.
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (linha.size() < Coluna)
            linha += QString(Coluna - linha.size(), u' ');
        // Whatever already stood from this column on is cut off, so a text that is too long loses
        // its end to the next field instead of pushing it to the right.
        linha = linha.left(Coluna) + Texto;
        if (NovaLinha) {
            linhas << linha;
            linha.clear();
        }
    }
    void NovaPagina() override {}
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QStringList linhas;
    QString linha;
};

// Sets up five sellers for the filters: two names begin with JO, and a third, MARIA JOANA, only
// contains it. 0003 is an agent of seller 1 and 0004 of seller 5, while 0002 and 0005 share
// territory 0001.
class PesquisaVendedores : public EnderecosVendedorTeste {
protected:
    void SetUp() override
    {
        EnderecosVendedorTeste::SetUp();
        // The base fixture's sellers are removed, since the tests compare complete lists of codes.
        banco.executar(u"DELETE FROM VENDEND"_s);
        vendedor(u"0001"_s, u"JOAO SILVA"_s, u"V"_s);
        vendedor(u"0002"_s, u"JOSE D'AVILA"_s, u"S"_s, u"CODPRACA = '0001'"_s);
        vendedor(u"0003"_s, u"MARIA JOANA"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL = 1"_s);
        vendedor(u"0004"_s, u"PEDRO"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL = 5"_s);
        vendedor(u"0005"_s, u"ANA"_s, u"A"_s, u"CODPRACA = '0001'"_s);
        // Loaded after the inserts because the search decides from these rows whether there is any
        // seller; left empty, the panel would not open.
        estado.Linhas = db::TodasLinhas(cn.get(), u"SELECT * FROM VENDEND ORDER BY CODVENDEDOR"_s);
        estado.Usavendedor2 = u"S"_s;
        // The form opens with the search panel hidden.
        visao.Mostrar(u"PainelPesquisa"_s, false);
        pesquisa = std::make_unique<TPesquisaVendedores>(visao, estado, cn.get(), motor, tipos);
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, as it was given that fixture's
        // connection.
        pesquisa.reset();
        EnderecosVendedorTeste::TearDown();
    }
    void vendedor(const QString& Cod, const QString& Nome, const QString& Tipo, const QString& Extra = {}) const
    {
        // Apostrophes in the name are doubled for the statement, so D'AVILA is stored as written.
        // Extra, below, is placed as it is and must be a valid assignment.
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO) VALUES ('%1', '%2', '%3', 'S')"_s
                           .arg(Cod, QString(Nome).replace(u"'"_s, u"''"_s), Tipo));
        if (!Extra.isEmpty())
            banco.executar(u"UPDATE VENDEND SET %1 WHERE CODVENDEDOR = '%2'"_s.arg(Extra, Cod));
    }
    // Fills the three filters, searches and returns the codes from the second column of the grid.
    // The type is looked up among the view's items, so the panel must have been opened first.
    QStringList pesquisar(const QString& Texto, const QString& Tipo, const QString& Praca = {})
    {
        visao.DefinirTexto(u"Vendedor"_s, Texto);
        visao.DefinirIndice(u"rgrTipoVend"_s, int(visao.Itens(u"rgrTipoVend"_s).indexOf(Tipo)));
        visao.DefinirTexto(u"CodPracaPesq"_s, Praca);
        pesquisa->btnPesquisarClick();
        QStringList r;
        for (const QStringList& l : visao.grade)
            r << l.value(1);
        return r;
    }
    // Runs the body of the list straight into the recorder, without a printer or the filter
    // window.
    QStringList imprimir(const QString& Rota, bool Desativados)
    {
        SaidaListaVendedores saida;
        pesquisa->Lista(Rota, Desativados).Corpo(saida);
        return saida.linhas;
    }
    static QStringList codigosDaLista(const QStringList& Linhas)
    {
        QStringList r;
        for (int i = 0; i < Linhas.size(); i += 3)
            r << Linhas[i].left(4);
        return r;
    }

    std::unique_ptr<TPesquisaVendedores> pesquisa;
};

TEST_F(PesquisaVendedores, AbreOPainelEVolta)
{
    pesquisa->BtPesqClick();
    EXPECT_TRUE(pesquisa->PainelVisivel());
    EXPECT_FALSE(visao.Visivel(u"PainelDados"_s));
    for (const char* c : {"BtInc", "BtOk", "BtLista", "CodRota0", "MostraEmpresa", "CGCCPF", "btnImportar"})
        EXPECT_FALSE(visao.Visivel(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Visivel(u"BtVoltar"_s));
    EXPECT_FALSE(visao.Habilitado(u"CodVendedorResponsavel"_s));
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_EQ(visao.foco, u"Vendedor"_s);
    EXPECT_EQ(visao.Itens(u"rgrTipoVend"_s).value(visao.Indice(u"rgrTipoVend"_s)), u"Todos"_s);
    EXPECT_EQ(visao.colunas.value(u"rgrTipoVend"_s), 3);
    EXPECT_EQ(visao.Itens(u"MostraPracaPesq"_s), (QStringList{u"NORTE"_s, u"SUL"_s}));
    EXPECT_THAT(tipos.chamadas, ElementsAre(u"PHabilitaNetworkMarketing N"_s, u"PAjustaTipoPreposto"_s));

    // Set before going back, so that the responsible seller's controls are among those expected to
    // be visible again.
    estado.NetworkMarketing = true;
    pesquisa->BtVoltarClick();
    EXPECT_FALSE(pesquisa->PainelVisivel());
    for (const char* c : {"PainelDados", "BtInc", "BtOk", "CodRota0", "MostraEmpresa", "btnImportar",
                          "MostraVendedorResponsavel", "LinksForcaVendaPrepostos"})
        EXPECT_TRUE(visao.Visivel(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(visao.Visivel(u"BtVoltar"_s));
    EXPECT_FALSE(estado.RegistroNaTela);
    // The sellers are read again before the fields are cleared and the options enabled.
    EXPECT_THAT(motor.chamadas, ElementsAre(u"Reabrir"_s, u"PCamposLimpa"_s, u"HabilitaOpcao"_s));
}

TEST_F(PesquisaVendedores, SemVendedoresNaoAbre)
{
    // Only the rows in memory are emptied; the table still has its five sellers, so the check is
    // made on the state.
    estado.Linhas.clear();
    pesquisa->BtPesqClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existem vendedores cadastrados!"_s));
    EXPECT_FALSE(pesquisa->PainelVisivel());
    EXPECT_TRUE(estado.Opcao.isEmpty());
}

TEST_F(PesquisaVendedores, FiltrosDoNomeDoTipoEDaPraca)
{
    pesquisa->BtPesqClick();
    // MARIA JOANA stays out because the text must begin the name, and the order of the rows is not
    // part of the check.
    EXPECT_THAT(pesquisar(u"JO"_s, u"Todos"_s), UnorderedElementsAre(u"0001"_s, u"0002"_s));
    // The agents of the responsible sellers whose names begin with JO.
    EXPECT_THAT(pesquisar(u"JO"_s, u"Preposto"_s), ElementsAre(u"0003"_s));
    // The apostrophe is part of the name sought; the next line shows the same for a text that
    // looks like a condition.
    EXPECT_THAT(pesquisar(u"JOSE D'"_s, u"Todos"_s), ElementsAre(u"0002"_s));
    EXPECT_THAT(pesquisar(u"' OR ''='"_s, u"Todos"_s), IsEmpty());
    EXPECT_THAT(pesquisar(QString(), u"Supervisor"_s), ElementsAre(u"0002"_s));
    EXPECT_THAT(pesquisar(QString(), u"Todos"_s, u"0001"_s), UnorderedElementsAre(u"0002"_s, u"0005"_s));
    EXPECT_EQ(visao.foco, u"GridVendedor"_s);
    EXPECT_EQ(visao.grade.value(0).value(0).isEmpty(), false);
    // Second sellers off: no agent ever, whatever the filter.
    estado.Usavendedor2 = u"N"_s;
    // The two agents, 0003 and 0004, drop out of the unfiltered search, which leaves three of the
    // five sellers.
    EXPECT_THAT(pesquisar(QString(), u"Todos"_s), UnorderedElementsAre(u"0001"_s, u"0002"_s, u"0005"_s));
    EXPECT_THAT(pesquisar(u"JO"_s, u"Preposto"_s), IsEmpty());
}

TEST_F(PesquisaVendedores, PracaDoFiltroCompletadaEConferida)
{
    pesquisa->BtPesqClick();
    estado.UltimaTecla = 13;
    visao.DefinirTexto(u"CodPracaPesq"_s, u"2"_s);
    pesquisa->CodPracaPesqExit();
    // The typed 2 is completed with zeros to four digits before it is looked up, and the matching
    // name, SUL, is selected at index 1.
    EXPECT_EQ(visao.Texto(u"CodPracaPesq"_s), u"0002"_s);
    EXPECT_EQ(visao.Indice(u"MostraPracaPesq"_s), 1);
    visao.DefinirTexto(u"CodPracaPesq"_s, u"9"_s);
    pesquisa->CodPracaPesqExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código da praça não cadastrado!"_s));
    // An unknown code is cleared and the focus returns to the field.
    EXPECT_EQ(visao.Texto(u"CodPracaPesq"_s), QString());
    EXPECT_EQ(visao.foco, u"CodPracaPesq"_s);
    pesquisa->MostraPracaPesqEnter();
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"MostraPracaPesq"_s));
}

TEST_F(PesquisaVendedores, GradeEscolheOuExcluiPeloNivel)
{
    pesquisa->BtPesqClick();
    // Only 0002 is a supervisor, so the grid has a single row and the keys below act on it.
    pesquisar(QString(), u"Supervisor"_s);
    // Delete by a user of level 2 does nothing.
    visao.nivel = u"2"_s;
    pesquisa->GridVendedorKeyDown(46);
    EXPECT_THAT(motor.chamadas, IsEmpty());
    // Level 3: the seller shown and deleted as from the grid; the grid keeps
    // its rows.
    visao.nivel = u"3"_s;
    // Makes the engine's deletion real, so the count in the table can be compared with the row
    // still shown in the grid.
    motor.exclui = [&] { banco.executar(u"DELETE FROM VENDEND WHERE CODVENDEDOR = '0002'"_s); };
    pesquisa->GridVendedorKeyDown(46);
    EXPECT_THAT(motor.chamadas, ElementsAre(u"Localizar 0002"_s, u"PMostraDados"_s, u"PExclui grade"_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDOR = '0002'"_s).toInt(), 0);
    EXPECT_EQ(visao.grade.size(), 1);

    motor.chamadas.clear();
    pesquisar(u"JOAO"_s, u"Todos"_s);
    pesquisa->GridVendedorKeyDown(13);
    // The seller is located among the rows in memory first, as the search result has its own
    // order; 0001 is at index 0 there.
    EXPECT_THAT(motor.chamadas, ElementsAre(u"Localizar 0001"_s, u"Voltacons"_s));
    EXPECT_EQ(estado.Atual, 0);
    // The text of the search is cleared once a seller has been chosen.
    EXPECT_EQ(visao.Texto(u"Vendedor"_s), QString());
}

TEST_F(PesquisaVendedores, ListaPorRotaEmQualquerColuna)
{
    banco.executar(u"UPDATE VENDEND SET CODROTA = '00003', CEP = '12345678', TELEFONE = '1198765432', "
                   u"CODCIDADE = '00012', ESTADO = 'SP', COMISSAO = 2.5 WHERE CODVENDEDOR = '0001'"_s);
    // The route searched for is in the tenth column while the first holds 00099, which makes this
    // seller test both the search in any column and the route missing from ROTAS.
    banco.executar(u"UPDATE VENDEND SET CODROTA = '00099', CODROTA10 = '00003' WHERE CODVENDEDOR = '0002'"_s);
    banco.executar(u"UPDATE VENDEND SET CODROTA6 = '00003', ATIVO = 'N' WHERE CODVENDEDOR = '0003'"_s);
    banco.executar(u"UPDATE VENDEND SET CODROTA2 = '00001' WHERE CODVENDEDOR = '0004'"_s);

    EXPECT_THAT(codigosDaLista(imprimir(u"00003"_s, true)), ElementsAre(u"0001"_s, u"0002"_s, u"0003"_s));
    // No to the deactivated sellers leaves 0003 out.
    const QStringList linhas = imprimir(u"00003"_s, false);
    EXPECT_THAT(codigosDaLista(linhas), ElementsAre(u"0001"_s, u"0002"_s));
    // Two sellers at three lines each.
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0].mid(5, 10), u"JOAO SILVA"_s);
    EXPECT_EQ(linhas[0].mid(119, 2), u"SP"_s);
    EXPECT_EQ(linhas[0].mid(125, 5), u"00012"_s);
    EXPECT_EQ(linhas[0].mid(131), u"00003"_s);
    // The city is printed by name, although the seller holds only its code, 00012.
    EXPECT_EQ(linhas[1].left(8), u"CAMPINAS"_s);
    // Stored as digits and formatted when printed: 12345678 becomes 12345-678, and the telephone
    // 1198765432 becomes (11)9876-5432.
    EXPECT_EQ(linhas[1].mid(41, 9), u"12345-678"_s);
    EXPECT_EQ(linhas[1].mid(84, 13), u"(11)9876-5432"_s);
    EXPECT_EQ(linhas[1].mid(131), u"ZONA NORTE"_s);
    EXPECT_TRUE(linhas[2].isEmpty());
    // A first route missing from ROTAS prints "-".
    EXPECT_EQ(linhas[4].mid(131), u"-"_s);
    // No route: every active seller.
    EXPECT_THAT(codigosDaLista(imprimir(QString(), false)),
                ElementsAre(u"0001"_s, u"0002"_s, u"0004"_s, u"0005"_s));

    const TListaTexto lista = pesquisa->Lista(u"00003"_s, false);
    EXPECT_EQ(lista.Titulo, u"Relatorio Vendedor"_s);
    EXPECT_EQ(lista.Largura, 160);
    EXPECT_EQ(lista.Configuracao, u"FCdVende"_s);
}

TEST_F(PesquisaVendedores, ListaCanceladaNoFiltroNadaImprime)
{
    int impressas = 0;
    QString titulo;
    // Takes the place of the printer and only counts and keeps the title, so nothing is printed by
    // the test.
    Registro<listaTexto::Impressor>::Substituicao impressor([&](const TListaTexto& L) {
        ++impressas;
        titulo = L.Titulo;
        return listaTexto::Resultado::Impressa;
    });
    // The view gives this answer when asked for the route. Cancelling there must stop the list
    // before the question about deactivated sellers, hence no dialog.
    visao.rotaFiltro = u"CANCELA"_s;
    pesquisa->BtListaClick();
    EXPECT_EQ(impressas, 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.rotaFiltro = u"00003"_s;
    // The scripted answer is No; it only leaves out the deactivated sellers, and the list is still
    // printed.
    dialogos.responder(false);
    pesquisa->BtListaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja visualizar os vendedores desativados?"_s));
    EXPECT_EQ(impressas, 1);
    EXPECT_EQ(titulo, u"Relatorio Vendedor"_s);

    pesquisa->BtEtiquetaClick();
    EXPECT_EQ(visao.etiquetas, 1);
}

}  // namespace teste_registers_partners_pesquisa_vendedores_test
