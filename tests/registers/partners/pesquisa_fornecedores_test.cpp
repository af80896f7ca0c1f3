// The supplier register's search panel, search keys and list buttons on a
// real database: what the search lists and in which order, the grid's
// choice and deletion, the F5 cycle and the searches by CNPJ/CPF and by
// trade name of the modes, the configuration's users and the filter of the
// lists.
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/pesquisa_fornecedores.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_forne_topicos_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_pesquisa_fornecedores_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the search panel. Tests write the type, the "contains" choice and the text as a
// user would, and read back the focus, the visibility and the columns that the search set.
class PainelFalso : public IVisaoPesquisaFornecedores {
public:
    void MostrarPesquisa(bool Sim) override { visivel = Sim; }
    bool PesquisaVisivel() const override { return visivel; }
    int TipoPesquisa() const override { return tipo; }
    void DefinirTipoPesquisa(int Indice) override { tipo = Indice; }
    bool Contendo() const override { return contendo; }
    QString TextoPesquisa() const override { return texto; }
    void DefinirTextoPesquisa(const QString& Texto) override { texto = Texto; }
    void FocarPesquisa() override { foco = "EdtPesquisa"; }
    void FocarGrade() override { foco = "GridFornecedor"; }
    // Keeps the columns of the latest call, so a test can see whether they were rebuilt after the
    // configuration changed. The data set stays owned by the search.
    void MostrarResultado(const QList<TColunaPesquisa>& Colunas, TClientDataSet* Dados, int) override
    {
        colunas = Colunas;
        dados = Dados;
    }

    bool visivel = false;
    // Starts at -1, no choice, so that the 0 expected after opening proves that the search
    // selected the first type.
    int tipo = -1;
    bool contendo = false;
    QString texto;
    QString foco;
    QList<TColunaPesquisa> colunas;
    TClientDataSet* dados = nullptr;
};

// Stands in for the rest of the register. Each action is noted as text with its argument after a
// colon, so one list checks both which actions ran and in what order; asking for the access level
// leaves no trace.
class PortaFalsa : public IPortaPesquisaFornecedores {
public:
    // Asks for the chosen code at the moment of the call, which proves that the row is still
    // current when the choice is handed over. Without a search object the code is empty.
    void Voltacons() override { chamadas << "Voltacons:" + (pesquisa ? pesquisa->CodigoEscolhido() : QString()); }
    void PMostraDados(const QString& CodFornec) override { chamadas << "PMostraDados:" + CodFornec; }
    void PExecutaOpcao() override { chamadas << "PExecutaOpcao"; }
    void PCamposVisiveis() override { chamadas << "PCamposVisiveis"; }
    void PCamposNaoVisiveis() override { chamadas << "PCamposNaoVisiveis"; }
    void PCamposLimpa() override { chamadas << "PCamposLimpa"; }
    void PCamposNaoEnabled() override { chamadas << "PCamposNaoEnabled"; }
    void HabilitaOpcao() override { chamadas << "HabilitaOpcao"; }
    QString NivelAcesso() const override { return nivel; }
    // Really deletes the supplier when a database is set, because the grid is expected to be read
    // again afterwards without that row.
    void ExcluirDaGrade(const QString& CodFornec) override
    {
        chamadas << "ExcluirDaGrade:" + CodFornec;
        if (banco)
            banco->executar("DELETE FROM FORNECE WHERE CODFORNEC = '" + CodFornec + "'");
    }
    void ConfigurarPesquisa(const QString& Tabela) override { chamadas << "ConfigurarPesquisa:" + Tabela; }

    QStringList chamadas;
    // Level 3 may delete; a test that wants a refusal lowers it.
    QString nivel = "3";
    // Filled in after construction, since the search takes the port as an argument and so the port
    // must exist first. The port does not own it.
    TPesquisaFornecedores* pesquisa = nullptr;
    const BancoDeTeste* banco = nullptr;
};

// Notes the tag of each opening, which is what tells the list, the selection and the labels apart,
// and counts the releases.
class FiltroFalso : public IFiltroFornecedores {
public:
    void Mostrar(int Tag) override { tags << Tag; }
    void Liberar() override { ++liberado; }
    QList<int> tags;
    int liberado = 0;
};

// Sets up four suppliers whose name order (000004, 000002, 000003, 000001) differs from their code
// order. ALFA begins two names and stands inside a third. ZETA is in the name of 000001 but in the
// trade name of 000003, so a search on the wrong column gives a different code.
class PesquisaFornecedores : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        fornecedor("000001", "ZETA PAPEIS", "PAPELARIA CENTRAL", "11222333000181");
        fornecedor("000002", "ALFA METAIS", "METALURGICA", "22333444000190");
        fornecedor("000003", "BETA ALFA TINTAS", "TINTAS ZETA", "");
        fornecedor("000004", "ALFA ACOS", "ACOS DO SUL", "33444555000102");
        porta.banco = &banco;
        pesquisa = std::make_unique<TPesquisaFornecedores>(cn.get(), visao, estado, painel, porta);
        porta.pesquisa = pesquisa.get();
    }
    void fornecedor(const char* Codigo, const char* Nome, const char* Fantasia, const char* Cgc)
    {
        // The values are placed straight into the statement, so the names passed here must hold no
        // apostrophe.
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF, ATIVO) "
                                      "VALUES ('%1', '%2', '%3', '%4', 'S')")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome), QLatin1String(Fantasia),
                                QLatin1String(Cgc)));
    }
    // Walks the rows loaded so far and lists their codes; a data set that is not open gives an
    // empty list.
    QStringList codigosDaGrade()
    {
        QStringList r;
        TClientDataSet& d = pesquisa->QFornec();
        if (!d.Active())
            return r;
        for (d.First(); !d.Eof(); d.Next())
            r << d.FindField("CODFORNEC")->AsString();
        // The walk ends past the last row. Going back to the first makes it the current row again,
        // on which CodigoEscolhido and the grid's keys depend.
        d.First();
        return r;
    }
    // Fills the panel as a user would and presses the search button; the result says whether a
    // supplier was found.
    bool localizar(int Tipo, bool Contendo, const QString& Texto)
    {
        painel.tipo = Tipo;
        painel.contendo = Contendo;
        painel.texto = Texto;
        return pesquisa->BtLocalizarClick();
    }

    DialogosRoteirizados dialogos;
    VisaoCadForneTopicosFalsa visao;
    TEstadoCadForne estado;
    PainelFalso painel;
    PortaFalsa porta;
    // Declared last so that it is destroyed first, before the view, state, panel and port it was
    // given.
    std::unique_ptr<TPesquisaFornecedores> pesquisa;
};

TEST_F(PesquisaFornecedores, OParametroDaPesquisaPorTipo)
{
    const QString longo(60, u'X');
    struct Caso {
        TTipoPesquisaFornecedor tipo;
        bool contendo;
        QString texto;
        QString esperado;
    };
    // The percent signs count towards the limit: 50 characters for the name and 40 for the trade
    // name. Sixty X by name become 49 and one sign, or 48 between two signs; by trade name 39 and
    // 38. The text is cut and never the closing sign, without which a long text would no longer
    // match as a beginning.
    const QList<Caso> casos = {
        {TTipoPesquisaFornecedor::Nome, false, "ALFA", "ALFA%"},
        {TTipoPesquisaFornecedor::Nome, true, "ALFA", "%ALFA%"},
        {TTipoPesquisaFornecedor::Nome, false, "", "%"},
        {TTipoPesquisaFornecedor::Nome, false, longo, QString(49, u'X') + "%"},
        {TTipoPesquisaFornecedor::Nome, true, longo, "%" + QString(48, u'X') + "%"},
        {TTipoPesquisaFornecedor::NomeFantasia, false, longo, QString(39, u'X') + "%"},
        {TTipoPesquisaFornecedor::NomeFantasia, true, longo, "%" + QString(38, u'X') + "%"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TConsultasPesquisaFornecedores::ParametroPesquisa(c.tipo, c.contendo, c.texto), c.esperado)
            << c.texto.toStdString();
}

TEST_F(PesquisaFornecedores, AbrirPesquisarEVoltar)
{
    pesquisa->BtPesqClick();
    EXPECT_EQ(estado.Opcao, "P");
    EXPECT_EQ(visao.Status(0), "Pesquisa");
    EXPECT_EQ(visao.Status(1), "P/ selecionar Tecle <ENTER>, ou dê um duplo click.");
    EXPECT_TRUE(painel.visivel);
    EXPECT_TRUE(pesquisa->GradeVisivel());
    EXPECT_EQ(painel.tipo, 0);
    EXPECT_EQ(painel.foco, "EdtPesquisa");
    // Unlike a mere disabling, these buttons and fields must disappear while the panel is open.
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtLista", "BtEtiquetas", "BtPesq", "BtSair", "BtSele",
                          "BtAnterior", "BtProximo", "btnVideoTrei", "HomePage", "EMail", "InscMun"})
        EXPECT_FALSE(visao.Visivel(c)) << c;
    EXPECT_TRUE(visao.Visivel("BtVoltar"));
    EXPECT_THAT(porta.chamadas, ElementsAre("PCamposNaoVisiveis"));
    EXPECT_EQ(painel.colunas.value(0).Campo, "CODFORNEC");

    struct Caso {
        int tipo;
        bool contendo;
        const char* texto;
        QStringList codigos;
    };
    // Small letters find names stored in capitals, and an empty text lists every supplier for both
    // types. ZETA by trade name must give 000003 alone, although 000001 has the word in its name.
    const QList<Caso> casos = {
        // Begins with, in name order.
        {0, false, "alfa", {"000004", "000002"}},
        // Contains: also a name with it further on.
        {0, true, "ALFA", {"000004", "000002", "000003"}},
        // By trade name, still in name order.
        {1, true, "ZETA", {"000003"}},
        {1, false, "", {"000004", "000002", "000003", "000001"}},
        {0, false, "", {"000004", "000002", "000003", "000001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_TRUE(localizar(c.tipo, c.contendo, QString::fromLatin1(c.texto)));
        EXPECT_EQ(codigosDaGrade(), c.codigos);
        EXPECT_TRUE(visao.Habilitado("BtOk"));
        EXPECT_TRUE(visao.Habilitado("BtCancelar"));
        // With rows found, the focus moves from the text to the grid, ready for Enter.
        EXPECT_EQ(painel.foco, "GridFornecedor");
    }

    // The choice: Enter shows the current row with Enter as the last key.
    EXPECT_EQ(pesquisa->CodigoEscolhido(), "000004");
    // The last case listed everything and codigosDaGrade went back to the first row, so Enter
    // hands over 000004, the first by name.
    EXPECT_TRUE(pesquisa->GridFornecedorKeyDown(13));
    EXPECT_EQ(porta.chamadas.last(), "Voltacons:000004");
    // The key is forgotten once the choice has been handed over.
    EXPECT_EQ(estado.UltimaTecla, 0);

    // An empty result: OK and Cancel disabled, Enter shows nothing.
    porta.chamadas.clear();
    EXPECT_FALSE(localizar(0, false, "NINGUEM"));
    EXPECT_FALSE(visao.Habilitado("BtOk"));
    EXPECT_FALSE(visao.Habilitado("BtCancelar"));
    pesquisa->GridFornecedorDblClick();
    // Enter still counts as handled on an empty grid, though neither it nor the double click
    // reaches the port.
    EXPECT_TRUE(pesquisa->GridFornecedorKeyDown(13));
    EXPECT_THAT(porta.chamadas, IsEmpty());

    pesquisa->Voltar();
    EXPECT_FALSE(painel.visivel);
    EXPECT_EQ(visao.Status(0), "");
    EXPECT_EQ(visao.Status(1), "");
    EXPECT_TRUE(visao.Visivel("BtInc"));
    EXPECT_TRUE(visao.Visivel("btnVideoTrei"));
    EXPECT_FALSE(visao.Visivel("BtVoltar"));
    // Going back shows the fields, clears them, locks them and then enables the options, in this
    // order.
    EXPECT_THAT(porta.chamadas,
                ElementsAre("PCamposVisiveis", "PCamposLimpa", "PCamposNaoEnabled", "HabilitaOpcao"));
    // No code may remain chosen once the panel is closed.
    EXPECT_TRUE(pesquisa->CodigoEscolhido().isEmpty());
}

TEST_F(PesquisaFornecedores, AGradeLeUmaPaginaDeCadaVez)
{
    // Inserts 250 suppliers, 000010 to 000259, clear of the four of the fixture. The padding with
    // zeros makes the order of the names follow the numbers.
    banco.executar("EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN WHILE (I < 260) DO BEGIN "
                   "INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA) VALUES (LPAD(:I, 6, '0'), "
                   "'GAMA ' || LPAD(:I, 4, '0'), 'G'); I = I + 1; END END");
    pesquisa->BtPesqClick();
    EXPECT_TRUE(localizar(0, false, "GAMA"));
    // The search itself loads just the first page.
    EXPECT_EQ(pesquisa->QFornec().RecordCount(), TPesquisaFornecedores::kTamanhoPagina);
    EXPECT_TRUE(pesquisa->CarregarMais());
    EXPECT_TRUE(pesquisa->CarregarMais());
    // The 250 rows are used up by the first page and two more loads. A change of kTamanhoPagina
    // can change how many of these calls return true.
    EXPECT_FALSE(pesquisa->CarregarMais());
    // Read after the last page, so the first and last codes also show that the order holds from
    // one page to the next.
    const QStringList codigos = codigosDaGrade();
    ASSERT_EQ(codigos.size(), 250);
    EXPECT_EQ(codigos.first(), "000010");
    EXPECT_EQ(codigos.last(), "000259");
}

TEST_F(PesquisaFornecedores, DeleteNaGradeSoNoNivelTres)
{
    pesquisa->BtPesqClick();
    localizar(0, false, "ALFA");
    porta.nivel = "2";
    EXPECT_TRUE(pesquisa->GridFornecedorKeyDown(46));
    // The one call noted comes from opening the panel; the refused deletion adds none, although
    // the key is handled.
    EXPECT_THAT(porta.chamadas, ElementsAre("PCamposNaoVisiveis"));

    porta.nivel = "3";
    EXPECT_TRUE(pesquisa->GridFornecedorKeyDown(46));
    // The current row is the first by name, ALFA ACOS, and not the lowest code.
    EXPECT_EQ(porta.chamadas.last(), "ExcluirDaGrade:000004");
    // The grid is read again without the row deleted.
    EXPECT_EQ(codigosDaGrade(), QStringList{"000002"});
    // Any key without a meaning for the grid is left unhandled.
    EXPECT_FALSE(pesquisa->GridFornecedorKeyDown(65));
}

TEST_F(PesquisaFornecedores, SoMestreEAdminConfiguramAsColunas)
{
    pesquisa->BtPesqClick();
    // The comparison is exact: "mestre" in small letters is refused, while MESTRE is accepted
    // below.
    for (const char* usuario : {"JOAO", "mestre"}) {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(usuario);
        // Emptied so that the focus expected after the refusal can only come from this click.
        painel.foco.clear();
        pesquisa->PesquisaClick();
        EXPECT_EQ(dialogos.textos().value(0), "Você não tem acesso a configuração dos campos de pesquisa.") << usuario;
        EXPECT_EQ(painel.foco, "EdtPesquisa");
        // Without this the first message read for the next user would be the one of the previous
        // user.
        dialogos.limpar();
    }
    // Each field name ends with "#", so this value holds two columns, NOME before CODFORNEC.
    banco.executar("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('FORNECE', 'NOME#CODFORNEC#')");
    for (const char* usuario : {"MESTRE", "ADMIN"}) {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(usuario);
        porta.chamadas.clear();
        pesquisa->PesquisaClick();
        EXPECT_THAT(porta.chamadas, ElementsAre("ConfigurarPesquisa:FORNECE")) << usuario;
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        // The click itself rebuilds the panel's columns from the stored configuration; no new
        // search is needed.
        ASSERT_EQ(painel.colunas.size(), 2);
        EXPECT_EQ(painel.colunas.at(0).Campo, "NOME");
    }
    // The login values outlive the test, so the user has to be cleared for the tests that follow.
    ValoresLogin().UsuarioLogado.clear();
}

TEST_F(PesquisaFornecedores, F5CicloDasChavesEmConsulta)
{
    estado.Opcao = "C";
    pesquisa->IniciarChaves();
    // The hint names the key that the next F5 will select, not the one in use, which is still the
    // code.
    EXPECT_EQ(visao.Status(1), "Para procurar pelo CNPJ/CPF aperte F5");
    struct Passo {
        const char* habilitado;
        const char* dica;
    };
    // Each step gives the field that becomes the key and the hint for the step after it. Three
    // presses go round the whole cycle and end on the code, where it began.
    const Passo passos[] = {{"CGCCPF", "Para procurar pelo Nome Fantasia aperte F5"},
                            {"NomeFantasia", "Para procurar pelo Código aperte F5"},
                            {"CodFornec", "Para procurar pelo CNPJ/CPF aperte F5"}};
    for (const Passo& p : passos) {
        pesquisa->ProximaChavePesquisa();
        // Exactly one of the three fields may be enabled at a time.
        for (const char* c : {"CodFornec", "CGCCPF", "NomeFantasia"})
            EXPECT_EQ(visao.Habilitado(c), QLatin1String(c) == QLatin1String(p.habilitado)) << p.habilitado << c;
        EXPECT_EQ(visao.foco, p.habilitado);
        EXPECT_EQ(visao.Status(1), p.dica);
    }
    EXPECT_FALSE(estado.PesquisaPorCgc);
    EXPECT_FALSE(estado.PesquisaPorFantasia);
    // The default "x" tells a mask that was set to empty from one that was never set.
    EXPECT_EQ(visao.mascaras.value("CGCCPF", "x"), "");

    // Entering the CNPJ/CPF with its key on asks for it.
    pesquisa->ProximaChavePesquisa();
    pesquisa->CGCCPFEnter();
    EXPECT_EQ(visao.Status(1), "Informe o CNPJ/CPF.");

    // No cycle with a row shown, nor in an inclusion.
    estado.RegistroNaTela = true;
    // From the CNPJ/CPF a press would go on to the trade name, so the flag still being on shows
    // that the press was ignored.
    pesquisa->ProximaChavePesquisa();
    EXPECT_TRUE(estado.PesquisaPorCgc);
    estado.RegistroNaTela = false;
    estado.Opcao = "I";
    pesquisa->ProximaChavePesquisa();
    EXPECT_TRUE(estado.PesquisaPorCgc);
}

TEST_F(PesquisaFornecedores, PesquisaPorCnpjNosModos)
{
    struct Caso {
        const char* opcao;
        const char* cgc;
        QStringList chamadas;
        const char* mensagem;
    };
    // Alteration shows the supplier and goes on to run the option, consultation only shows it, and
    // an unknown number reaches neither.
    const QList<Caso> casos = {
        {"A", "22333444000190", {"PMostraDados:000002", "PExecutaOpcao"}, ""},
        {"C", "22333444000190", {"PMostraDados:000002"}, ""},
        {"A", "99888777000166", {}, "Fornecedor não cadastrado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + c.cgc);
        porta.chamadas.clear();
        dialogos.limpar();
        // A full reset is needed: the earlier case leaves a supplier on the screen, and F5 does
        // nothing while one is shown.
        estado = {};
        estado.Opcao = QString::fromLatin1(c.opcao);
        // The consultation case ends with this field disabled, so it is enabled again for the next
        // one.
        visao.Habilitar("CGCCPF", true);
        // From a fresh state one press selects the CNPJ/CPF; without it the search by that key
        // would be off.
        pesquisa->ProximaChavePesquisa();
        visao.DefinirTexto("CGCCPF", QString::fromLatin1(c.cgc));
        visao.DefinirTexto("CodTipoPes", "J");
        estado.UltimaTecla = 13;
        // The result is false in all three cases, found or not, so success must be read from the
        // state and not from here.
        EXPECT_FALSE(pesquisa->PesquisaPorCgcCpf(QString::fromLatin1(c.cgc)));
        EXPECT_EQ(porta.chamadas, c.chamadas);
        EXPECT_EQ(dialogos.textos().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(estado.UltimaTecla, 0);
        const bool achou = !c.chamadas.isEmpty();
        EXPECT_EQ(estado.RegistroNaTela, achou);
        // The key is switched off once a supplier is found and stays on after a failure, so that
        // another number can be typed.
        EXPECT_EQ(estado.PesquisaPorCgc, !achou);
        if (!achou) {
            // A failure empties the number and the person type and returns the focus for a new
            // attempt.
            EXPECT_EQ(visao.Texto("CGCCPF"), "");
            EXPECT_EQ(visao.Texto("CodTipoPes"), "");
            EXPECT_EQ(visao.foco, "CGCCPF");
        } else {
            // With a supplier shown the number can be edited, except in consultation.
            EXPECT_EQ(visao.Habilitado("CGCCPF"), estado.Opcao != "C");
        }
    }
}

TEST_F(PesquisaFornecedores, PesquisaPorNomeFantasiaNaExclusao)
{
    estado.Opcao = "E";
    // Two presses are needed: the first selects the CNPJ/CPF, the second the trade name.
    pesquisa->ProximaChavePesquisa();
    pesquisa->ProximaChavePesquisa();
    ASSERT_TRUE(estado.PesquisaPorFantasia);

    // Only the trade name exactly as stored.
    pesquisa->PesquisaPorNomeFantasia("METALURG");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Fornecedor não cadastrado com este nome fantasia."));
    EXPECT_EQ(visao.Texto("NomeFantasia"), "");
    EXPECT_EQ(visao.foco, "NomeFantasia");
    EXPECT_THAT(porta.chamadas, IsEmpty());

    pesquisa->PesquisaPorNomeFantasia("METALURGICA");
    EXPECT_THAT(porta.chamadas, ElementsAre("PMostraDados:000002", "PExecutaOpcao"));
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_FALSE(estado.PesquisaPorFantasia);

    // With the key on the code, leaving the trade name searches nothing.
    porta.chamadas.clear();
    pesquisa->PesquisaPorNomeFantasia("METALURGICA");
    EXPECT_THAT(porta.chamadas, IsEmpty());
}

TEST_F(PesquisaFornecedores, MontaSqlForneceComAsCondicoesDadas)
{
    TConsultasPesquisaFornecedores consultas(cn.get());
    // An empty argument adds no condition; with all three empty the first code comes back.
    EXPECT_EQ(consultas.MontaSqlFornece("", "", ""), "000001");
    EXPECT_EQ(consultas.MontaSqlFornece("000003", "", ""), "000003");
    EXPECT_EQ(consultas.MontaSqlFornece("", "33444555000102", ""), "000004");
    EXPECT_EQ(consultas.MontaSqlFornece("", "", "TINTAS ZETA"), "000003");
    EXPECT_EQ(consultas.MontaSqlFornece("000004", "33444555000102", "ACOS DO SUL"), "000004");
    // The conditions must all hold: the code belongs to one supplier and the CNPJ to 000004, so
    // the result is empty.
    EXPECT_EQ(consultas.MontaSqlFornece("000002", "33444555000102", ""), "");
    // A value is a value, never part of the statement.
    EXPECT_EQ(consultas.MontaSqlFornece("", "", "X' OR '1'='1"), "");
}

TEST_F(PesquisaFornecedores, ListagemSelecaoEEtiquetasAbremOFiltro)
{
    // With no filter registered the button only tells the user so.
    pesquisa->BtListaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Rotina não implementada!"));

    FiltroFalso filtro;
    // Declared after the filter and so destroyed before it; the registry does not keep the address
    // of a filter that is gone.
    Registro<IFiltroFornecedores>::Substituicao uso(&filtro);
    pesquisa->BtListaClick();
    pesquisa->BtProcuraClick();
    pesquisa->BtEtiquetaClick();
    // The list, the selection and the labels share one filter and differ only by the tag 0, 1 or
    // 2.
    EXPECT_THAT(filtro.tags, ElementsAre(0, 1, 2));
    pesquisa->FormClose();
    EXPECT_EQ(filtro.liberado, 1);
}

}  // namespace

}  // namespace teste_registers_partners_pesquisa_fornecedores_test
