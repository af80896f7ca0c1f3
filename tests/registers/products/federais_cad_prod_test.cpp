// The product register's federal data on a fresh database: the
// classification with its genre code and IPI rate, the exit and entry
// PIS/COFINS codes with their ST switches, the CSOSN checks and the
// relevant-scale rule.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/produto/cadastro/produto.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "registers/taxes/natreceita_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_federais_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The confirmation's checks pass; the CSOSN dialog records how it was
// opened and answers with the list the test gives.
class RotinasFederaisFalsas : public IRotinasFederaisCadProd {
public:
    // With a constant true from each of these checks, a refusal seen in a test cannot have started
    // in this fake; it has to come from the class being tested.
    bool FValidaEnquadramentoIPI() override { return true; }
    bool FValidaCodigoEX() override { return true; }
    bool FValidaCEST() override { return true; }
    bool FValidaCFOPDentroUF() override { return true; }
    bool FValidaCFOPForaUF() override { return true; }
    bool FValidaTipoServico() override { return true; }
    bool FValidaCFPS() override { return true; }
    bool FValidaCodigoTributacao() override { return true; }
    // No list ever comes back from here, whatever the caller passes in. That is why FValidaCSOSN
    // still returns false after opening this dialog in the mandatory-CSOSN test.
    std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(const TColCSOSNPorProduto*,
                                                                               const QString& CodProd,
                                                                               bool Editavel) override
    {
        // The entry joins the product code and the mode, so a call for 000123 with Editavel true
        // is kept as "000123 editável". Tests compare the whole text, spacing included.
        dialogos << (CodProd + (Editavel ? u" editável"_s : u" leitura"_s));
        return std::nullopt;
    }
    void PCursorEspera(bool) override {}
    bool DescricaoExit2() override { return true; }
    // The id lives in a public field, so a test can seed it before a call and read back what the
    // code under test stored through DefinirIdNatReceita.
    int IdNatReceita() override { return idNatReceita; }
    void DefinirIdNatReceita(int Id) override { idNatReceita = Id; }
    std::optional<TNatReceita> PesquisarNatReceita() override
    {
        // The entry is recorded before the answer is given, so a search that ends with nothing
        // chosen still shows up in the list.
        dialogos << u"natureza"_s;
        return naturezaEscolhida;
    }
    QString ExibirTributacaoServico() override { return {}; }
    void MostrarAtividadeServico(const QString&, const QString&, const QString&, const QString&) override {}
    void MostrarCodigosBeneficio(const TProduto& Produto, TColCodigobeneficio&, const QString& Opcao) override
    {
        // Records the code carried by the product object, not the one on screen. The two can
        // differ: with a blank CodProd during inclusion the expected entry is "benefício - I".
        dialogos << u"benefício %1 %2"_s.arg(Produto.GetCodprod(), Opcao);
    }
    // The test decides which lookup counts as open by writing its control name into listaAberta;
    // AbrirLista only records the request and does not change that field.
    QString ListaAberta() override { return listaAberta; }
    void AbrirLista(const QString& Controle) override { dialogos << u"lista "_s + Controle; }
    QStringList dialogos;
    QString listaAberta;
    int idNatReceita = 0;
    std::optional<TNatReceita> naturezaEscolhida;
};

// Exists only so that TPerfisImpostoCadProd can be built, since TFederaisCadProd takes one. It
// reports no tax profile, no search result and no partner product, and accepts the CEST and
// revenue-nature checks.
class RotinasPerfisVazias : public IRotinasPerfisImpostoCadProd {
public:
    void PVisibilidadeAbasICMS(bool) override {}
    bool FCarregaPerfisImposto() override { return false; }
    bool PossuiPerfilImposto() override { return false; }
    std::optional<std::pair<int, QString>> PesquisarPerfilImposto() override { return std::nullopt; }
    void MostrarPerfilImposto(int) override {}
    void PCursorEspera(bool) override {}
    bool FBuscaCEST(const QString&) override { return true; }
    void PCarregaNaturezaReceita() override {}
    bool FValidaNatReceita() override { return true; }
    std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa&) override { return std::nullopt; }
};

// Builds a list with one row per code, in the order given, each marked with Padrao 1. The product
// code is left unset on purpose of the callers: a Codprod found on a row later was put there by
// the code under test.
std::unique_ptr<TColCSOSNPorProduto> fedListaCsosn(const QStringList& Codigos)
{
    auto lista = std::make_unique<TColCSOSNPorProduto>();
    for (const QString& c : Codigos) {
        auto linha = new TCSOSNPorProduto;
        linha->SetCodcsosn(c);
        linha->SetPadrao(1);
        lista->Add(linha);
    }
    return lista;
}

// Gives each test its own form state, fake view and database rows. Tests drive the handlers
// directly: they put texts in visao, set flags in estado, call a method of federais, then read the
// view, the recorded dialogs or the tables.
class FederaisCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        // The parameters are held in a singleton that outlives a single test. Dropping it here
        // forces the next read to go to this test's database instead of values kept from an
        // earlier one.
        TParametrosBO::destruirInstancia();
        // Branch 01 is the one the PARANFE and CARGATRIB rows inserted further down belong to, so
        // those rows only match while this login is in place.
        ValoresLogin().FilialLogada = u"01"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        // Two classifications with different shapes: 0012 is numeric, has an eight-digit NCM and a
        // 5% rate, while AB has letters, a four-digit NCM and no rate. The classification tests
        // rely on both.
        banco.executar(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM, ALIQIPI) VALUES ('0012', '61091000', 5)"_s);
        banco.executar(u"INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM, ALIQIPI) VALUES ('AB', '6109', 0)"_s);
        // Starts in alteration of product 000123 with type T. Tests that need inclusion, another
        // mode, a service or a blank code overwrite these values themselves.
        estado.Opcao = u"A"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
        visao.DefinirTexto(u"TipoProd"_s, u"T"_s);
    }
    void TearDown() override
    {
        // Both singletons are dropped so that neither the parameters nor the session's branch
        // reaches the next test.
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    // Runs a statement that changes a parameter and then drops the cached instance. Without the
    // second step the code could go on answering with the value it read before the change.
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    QString t(const QString& Controle) const { return visao.Texto(Controle); }

    // Declaration order matters from here to federais, because members are initialised in that
    // order: contexto needs visao and estado, perfis needs contexto, and federais needs all of
    // contexto, perfis and rotinas. This happens before SetUp runs, so the connection must already
    // be available when the fixture is constructed.
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    TContextoCadProd contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    RotinasPerfisVazias rotinasPerfis;
    TPerfisImpostoCadProd perfis{contexto, rotinasPerfis};
    RotinasFederaisFalsas rotinas;
    TFederaisCadProd federais{contexto, perfis, rotinas};
    // Collects the messages shown to the user. It is a different record from rotinas.dialogos,
    // which lists the forms and lists the code asked to open; several tests check one and expect
    // the other to be empty.
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(FederaisCadProd, ClassificacaoCompletadaProcuradaEGeneroPeloNcm)
{
    struct Caso {
        QString digitado, tipo;
        bool aceito;
        QString codigo, genero;
    };
    // "12" is padded to 0012 and found; its NCM 61091000 gives genre 61 for type T, but a service
    // gets 00. AB is found as typed and leaves the genre empty, which also proves the 00 of the
    // case before was cleared. "ab1" matches no row, so code and genre end blank.
    for (const Caso& c : {Caso{u"12"_s, u"T"_s, true, u"0012"_s, u"61"_s},
                          Caso{u"12"_s, u"S"_s, true, u"0012"_s, u"00"_s},
                          Caso{u"AB"_s, u"T"_s, true, u"AB"_s, QString()},
                          Caso{u"ab1"_s, u"T"_s, false, QString(), QString()}}) {
        SCOPED_TRACE(c.digitado.toStdString() + " " + c.tipo.toStdString());
        dialogos.limpar();
        visao.DefinirTexto(u"TipoProd"_s, c.tipo);
        visao.DefinirTexto(u"CodClasFis"_s, c.digitado);
        EXPECT_EQ(federais.CodClasFisExit2(), c.aceito);
        // The exit and change handlers are both called by hand, in that order. The checks below
        // cover their joint result and do not tell which of the two wrote the genre.
        federais.CodClasFisChange();
        EXPECT_EQ(t(u"CodClasFis"_s), c.codigo);
        EXPECT_EQ(t(u"CodGeneroItem"_s), c.genero);
        // A refusal has to leave the user at the field: the tab that holds it is brought to the
        // front and the focus returns to it.
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Classificação fiscal não cadastrada."_s));
            EXPECT_EQ(visao.Focado(), u"CodClasFis"_s);
            EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"DadosPrinc"_s);
        }
    }
}

TEST_F(FederaisCadProd, ClassificacaoDaAliquotaIpiSoSemIpiInformado)
{
    visao.DefinirTexto(u"TipoProd"_s, u"P"_s);
    visao.DefinirTexto(u"CodClasFis"_s, u"12"_s);
    visao.DefinirTexto(u"AliqIPI"_s, u"0,00"_s);
    // A fixed IPI value of 1,50 already counts as informed IPI, so the classification's 5% must
    // not be copied over the zero rate.
    visao.DefinirTexto(u"ValorIPI"_s, u"1,50"_s);
    EXPECT_TRUE(federais.CodClasFisExit2());
    EXPECT_EQ(t(u"AliqIPI"_s), u"0,00"_s);

    // Only the fixed value changes between the two calls. With value and rate both zero, the same
    // classification now fills the rate with 5,00.
    visao.DefinirTexto(u"ValorIPI"_s, u"0,00"_s);
    EXPECT_TRUE(federais.CodClasFisExit2());
    EXPECT_EQ(t(u"AliqIPI"_s), u"5,00"_s);
}

TEST_F(FederaisCadProd, ClassificacaoEmBrancoNaConfirmacaoComNFe)
{
    estado.UsaNFe = true;
    // Focus on BtOk is how the code knows that the field is being left by the confirmation.
    // Without it this test would not exercise the mandatory check.
    visao.Focar(u"BtOk"_s);
    EXPECT_FALSE(federais.CodClasFisExit2());
    // An assertion that stops the test, because the next lines index the first message and would
    // read past the end of an empty list.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"O campo classificação fiscal não pode ficar em branco."_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
    EXPECT_EQ(visao.Focado(), u"CodClasFis"_s);

    dialogos.limpar();
    // For a service the classification may stay blank even with NFe on. BtOk must be focused
    // again, since the refusal above moved the focus to CodClasFis.
    visao.DefinirTexto(u"TipoProd"_s, u"S"_s);
    visao.Focar(u"BtOk"_s);
    EXPECT_TRUE(federais.CodClasFisExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(FederaisCadProd, GeneroPreenchidoComZerosENaoNumericoRecusado)
{
    // A single digit is padded to two on exit, 7 becoming 07, and the padded value then passes the
    // check.
    visao.DefinirTexto(u"CodGeneroItem"_s, u"7"_s);
    federais.CodGeneroItemExit();
    EXPECT_EQ(t(u"CodGeneroItem"_s), u"07"_s);
    EXPECT_TRUE(federais.FValidaGenero());

    // FValidaGenero is called here without the exit handler, so the refusal comes from the letter
    // in A1 and not from any padding.
    visao.DefinirTexto(u"CodGeneroItem"_s, u"A1"_s);
    EXPECT_FALSE(federais.FValidaGenero());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Campo Cód. Gênero inválido."_s));
    EXPECT_EQ(visao.Focado(), u"CodGeneroItem"_s);
}

TEST_F(FederaisCadProd, CstsDeSaidaEEntrada)
{
    // The carriage return is part of the expected text. The messages name both the tax and the
    // direction, so a mix-up between PIS and COFINS or between exit and entry fails the
    // comparison.
    const QString saidaInvalida =
        u"Favor preencher um CST PIS de SAÍDA válido.\rEm caso de dúvida, entre em contato com sua contabilidade."_s;
    const QString entradaInvalida = u"Favor preencher um CST Cofins de ENTRADA válido.\rEm caso de dúvida, entre em "
                                    u"contato com sua contabilidade."_s;
    struct Caso {
        QString controle, cst;
        bool aceito;
        QString depois, mensagem;
    };
    // The exit cases sit on both sides of a limit: 49 passes and 50 is refused. A lone 1 is padded
    // to 01, and a blank has its own message. For entry, 50 and 98 pass while 57 is refused. A
    // refused code is wiped from the field, hence the empty expected text.
    for (const Caso& c : {Caso{u"CstPis"_s, u"49"_s, true, u"49"_s, {}},
                          Caso{u"CstPis"_s, u"1"_s, true, u"01"_s, {}},
                          Caso{u"CstPis"_s, u"50"_s, false, {}, saidaInvalida},
                          Caso{u"CstPis"_s, u""_s, false, {}, u"O campo CST PIS não pode ficar em branco."_s},
                          Caso{u"CstCofinsEnt"_s, u"57"_s, false, {}, entradaInvalida},
                          Caso{u"CstCofinsEnt"_s, u"98"_s, true, u"98"_s, {}},
                          Caso{u"CstCofinsEnt"_s, u"50"_s, true, u"50"_s, {}}}) {
        SCOPED_TRACE((c.controle + u" "_s + c.cst).toStdString());
        dialogos.limpar();
        // Set again on each round because the blank CstPis case zeroes this rate. The entry cases
        // that follow leave it alone, so it is back at 1,6500 when the end of the test reads it.
        visao.DefinirTexto(u"AliqPis"_s, u"1,6500"_s);
        visao.DefinirTexto(c.controle, c.cst);
        // The control name alone picks the handler: names ending in Ent go to the entry method,
        // the others to the exit one.
        const bool entrada = c.controle.endsWith(u"Ent");
        EXPECT_EQ(entrada ? federais.CstPisCofinsEntExit2(c.controle) : federais.CstPisCofinsExit2(c.controle),
                  c.aceito);
        EXPECT_EQ(t(c.controle), c.depois);
        if (!c.aceito) {
            // Taking the item with value(0) yields an empty text when no message was shown, so the
            // comparison fails cleanly instead of reading outside the list.
            EXPECT_EQ(dialogos.textos().value(0), c.mensagem);
            EXPECT_EQ(visao.Focado(), c.controle);
        }
    }
    // The entry COFINS rate is checked with its rate and moves on.
    dialogos.limpar();
    visao.DefinirTexto(u"CstCofinsEnt"_s, u"50"_s);
    visao.DefinirTexto(u"AliqCofinsEnt"_s, u"7,6000"_s);
    // The handler is called directly, so the key that caused the exit has to be placed in the
    // shared state by hand. It goes back to zero afterwards to keep the Tab from affecting the
    // next call.
    estado.TeclaPressionada = Qt::Key_Tab;
    federais.AliquotaExit(u"AliqCofinsEnt"_s);
    EXPECT_EQ(visao.Focado(), u"edtVlrPautaICMS"_s);
    estado.TeclaPressionada = 0;
    // A blank exit code also zeroes its rate.
    EXPECT_EQ(t(u"AliqPis"_s), u"1,6500"_s);
    visao.DefinirTexto(u"CstPis"_s, QString());
    federais.CstPisCofinsExit2(u"CstPis"_s);
    EXPECT_EQ(t(u"AliqPis"_s), u"0,0000"_s);
}

TEST_F(FederaisCadProd, ParesPisCofinsComAliquotaNaConfirmacao)
{
    // The validator reads the installation's rule through the program's
    // parameters.
    ConexaoDosParametros parametros;
    // Fills the four pairs with consistent values: exit code 01 with rates above zero, entry code
    // 70 with zero rates. The list type is written out because a nested braced list cannot be
    // deduced by the loop. Inside the loop, t is the text and hides the fixture's helper of the
    // same name.
    for (const auto& [c, t] : std::initializer_list<std::pair<QString, QString>>{
             {u"CstPis"_s, u"01"_s}, {u"AliqPis"_s, u"1,6500"_s}, {u"CstCofins"_s, u"01"_s},
             {u"AliqCofins"_s, u"7,6000"_s}, {u"CstPisEnt"_s, u"70"_s}, {u"AliqPisEnt"_s, u"0,0000"_s},
             {u"CstCofinsEnt"_s, u"70"_s}, {u"AliqCofinsEnt"_s, u"0,0000"_s}})
        visao.DefinirTexto(c, t);
    EXPECT_TRUE(federais.FValidaParesPisCofins());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A taxed exit code without its rate stops the confirmation.
    dialogos.limpar();
    // Only the exit COFINS rate is changed, so the other three pairs stay valid and the single
    // message expected can be traced to this one.
    visao.DefinirTexto(u"AliqCofins"_s, u"0,0000"_s);
    EXPECT_FALSE(federais.FValidaParesPisCofins());
    EXPECT_EQ(dialogos.textos().size(), 1);
}

TEST_F(FederaisCadProd, CaixasStDosParesPisCofins)
{
    visao.DefinirTexto(u"CstPis"_s, u"01"_s);
    visao.DefinirTexto(u"AliqPis"_s, u"1,6500"_s);
    // Ticking the PIS box forces code 99 with a zero rate and locks both fields. The COFINS code
    // must stay enabled, which shows that each box acts on its own tax.
    federais.PAjustaPisSt(true);
    EXPECT_EQ(t(u"CstPis"_s), u"99"_s);
    EXPECT_EQ(t(u"AliqPis"_s), u"0,0000"_s);
    EXPECT_FALSE(visao.Habilitado(u"CstPis"_s));
    EXPECT_FALSE(visao.Habilitado(u"AliqPis"_s));
    EXPECT_TRUE(visao.Habilitado(u"CstCofins"_s));

    // Unticking unlocks the fields but does not bring back the 01 that was there before: the code
    // ends blank and has to be chosen again.
    federais.PAjustaPisSt(false);
    EXPECT_EQ(t(u"CstPis"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"CstPis"_s));
    EXPECT_TRUE(visao.Habilitado(u"AliqPis"_s));

    // Outside inclusion and alteration the boxes change nothing.
    estado.Opcao = u"C"_s;
    // The box is ticked in mode C, so the text stays empty instead of becoming 99 and the field is
    // not locked.
    federais.PAjustaCofinsStEnt(true);
    EXPECT_EQ(t(u"CstCofinsEnt"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"CstCofinsEnt"_s));
}

TEST_F(FederaisCadProd, CsosnObrigatorioPeloRegimeDaFilial)
{
    estado.UsaNFe = true;
    // With tax regime 3 the CSOSN is not required, and a product with no list passes. The cached
    // parameters are dropped after the insert for the same reason as in parametro.
    banco.executar(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '2', '3')"_s);
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(federais.FCSOSNObrigatorio());
    EXPECT_TRUE(federais.FValidaCSOSN());

    // Regime 1 makes the CSOSN mandatory for the same product. FValidaCSOSN warns, offers the
    // dialog, gets no list back and refuses.
    parametro(u"UPDATE PARANFE SET CODREGTRIBUT = '1'"_s);
    EXPECT_TRUE(federais.FCSOSNObrigatorio());
    EXPECT_FALSE(federais.FValidaCSOSN());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CSOSN não pode ficar em branco."_s));
    // Exactly one entry means that the earlier call, under regime 3, opened no dialog. The mode is
    // editable because the form is in alteration.
    EXPECT_THAT(rotinas.dialogos, ElementsAre(u"000123 editável"_s));
}

TEST_F(FederaisCadProd, CsosnDaListaPrecisaEstarCadastrado)
{
    // The test inserts no CSOSN code, so 0101 has to be registered in the database already, and
    // 0909 must not be.
    federais.DefinirListaCSOSN(fedListaCsosn({u"0101"_s}));
    EXPECT_TRUE(federais.FValidaCSOSN());

    federais.DefinirListaCSOSN(fedListaCsosn({u"0909"_s}));
    EXPECT_FALSE(federais.FValidaCSOSN());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código de CSOSN não cadastrado."_s));
    EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"DadosPrinc"_s);

    // A new product's list takes the code it would get; the code on screen
    // stays empty.
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000041', 'A')"_s);
    // With 000041 as the highest product code, the next one is 000042. The helper leaves the rows
    // without a product, so finding 000042 on the first row shows that the check filled it in.
    visao.DefinirTexto(u"CodProd"_s, QString());
    federais.DefinirListaCSOSN(fedListaCsosn({u"0101"_s}));
    EXPECT_TRUE(federais.FValidaCSOSN());
    EXPECT_EQ(federais.ListaCSOSN()->GetItem(0)->GetCodprod(), u"000042"_s);
    EXPECT_EQ(t(u"CodProd"_s), QString());
}

TEST_F(FederaisCadProd, Csosn0500EntreAsLinhasDoProduto)
{
    // A product with no CSOSN rows and no list in the form counts as being without 0500.
    EXPECT_TRUE(federais.FSemCSOSN0500());
    banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) "
                   u"VALUES ('000123', '0101', 0, 0, 1)"_s);
    // The 0500 row is for another operation and is not the default one, yet it is enough to turn
    // the answer to false.
    banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) "
                   u"VALUES ('000123', '0500', 1, 0, 0)"_s);
    EXPECT_FALSE(federais.FSemCSOSN0500());
    // The form's list, when there is one, is what counts.
    federais.DefinirListaCSOSN(fedListaCsosn({u"0101"_s, u"0102"_s}));
    // The saved 0500 row is still in the table at this point; the answer changes only because the
    // form's list, with 0101 and 0102, takes its place.
    EXPECT_TRUE(federais.FSemCSOSN0500());
}

TEST_F(FederaisCadProd, GravarSubstituiOsCsosnsDoProduto)
{
    banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) "
                   u"VALUES ('000050', '0500', 0, 0, 1)"_s);
    // Saving with no list in the form must not touch the table. The count stays at 1; deleting
    // first and inserting nothing would lose the product's codes.
    federais.PGravaCSOSNProduto(u"000050"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CSOSN_PROD WHERE CODPROD = '000050'"_s).toInt(), 1);

    // Now there is a list, so the saved 0500 has to disappear and not be joined by the new codes.
    federais.DefinirListaCSOSN(fedListaCsosn({u"0101"_s, u"0102"_s}));
    federais.PGravaCSOSNProduto(u"000050"_s);
    // The inner query sorts the codes before they are joined, so the expected text does not depend
    // on the order in which the rows were stored.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODCSOSN, ',') FROM (SELECT CODCSOSN FROM CSOSN_PROD WHERE CODPROD = "
                          u"'000050' ORDER BY CODCSOSN)"_s)
                  .toString(),
              u"0101,0102"_s);
    // The save releases the form's list. A further save would again find none and, as in the first
    // call above, leave the rows as they are.
    EXPECT_FALSE(federais.PossuiListaCsosn());
}

TEST_F(FederaisCadProd, SubstituicaoPelosCstsOuPeloCsosnPadrao)
{
    struct Caso {
        QString regime, cst01;
        QString csosn;
        bool semSt;
    };
    banco.executar(u"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'N' WHERE CODEMPRESA = '01'"_s);
    // Under regime N the CST decides: 000 means no substitution and 060 means there is one. Under
    // regime S both CSTs are 000, so the different answers for 0101 and 0500 can only come from
    // the default CSOSN.
    for (const Caso& c : {Caso{u"N"_s, u"000"_s, {}, true}, Caso{u"N"_s, u"060"_s, {}, false},
                          Caso{u"S"_s, u"000"_s, u"0101"_s, true}, Caso{u"S"_s, u"000"_s, u"0500"_s, false}}) {
        SCOPED_TRACE((c.regime + u" "_s + c.cst01 + u" "_s + c.csosn).toStdString());
        banco.executar(u"UPDATE FILIAIS SET REGIMETRIBUTARIO = '"_s + c.regime + u"'"_s);
        // Rows left by the previous case are removed first; otherwise the product would hold both
        // 0101 and 0500 as default in the last round.
        banco.executar(u"DELETE FROM CSOSN_PROD"_s);
        if (!c.csosn.isEmpty())
            banco.executar(u"INSERT INTO CSOSN_PROD (CODPROD, CODCSOSN, OPERACAO, TIPOPESSOA, PADRAO) "
                           u"VALUES ('000123', '"_s
                           + c.csosn + u"', 0, 0, 1)"_s);
        // The first CST stays at 000 throughout, so within regime N the second one alone changes
        // the result.
        visao.DefinirTexto(u"CodTribut00"_s, u"000"_s);
        visao.DefinirTexto(u"CodTribut01"_s, c.cst01);
        EXPECT_EQ(federais.FSemSTPorCSTCSOSN(), c.semSt);
    }
    // A product still without code is looked at under the code it would
    // take; the code is not written.
    visao.DefinirTexto(u"CodProd"_s, QString());
    // The return value is ignored here: the call is made only to see that looking under a
    // provisional code has no effect on the field.
    federais.FSemSTPorCSTCSOSN();
    EXPECT_EQ(t(u"CodProd"_s), QString());
}

TEST_F(FederaisCadProd, SemEscalaRelevantePedeFabricanteComCnpj)
{
    // Two manufacturers that differ in what matters to the rule: 0001 has an empty CGCCPF and 0002
    // has a filled one.
    banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('0001', 'SEM CNPJ', '')"_s);
    banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('0002', 'COM', '11222333000181')"_s);
    visao.DefinirTexto(u"CodFabric"_s, u"0002"_s);
    // N in the check box means no relevant scale, the only setting tried here, and it passes as
    // long as the manufacturer has a CNPJ.
    visao.DefinirTexto(u"chkEscalaRelevante"_s, u"N"_s);
    EXPECT_TRUE(federais.FValidaEscalaRelevante());

    visao.DefinirTexto(u"CodFabric"_s, u"0001"_s);
    EXPECT_FALSE(federais.FValidaEscalaRelevante());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para produto sem escala relevante é necessário informar um fabricante com CNPJ."_s));
    // A refusal undoes the choice: the box goes back to S, the manufacturer is cleared, and the
    // form moves to the Precos tab with the focus on the manufacturer field.
    EXPECT_EQ(t(u"chkEscalaRelevante"_s), u"S"_s);
    EXPECT_EQ(t(u"CodFabric"_s), QString());
    EXPECT_EQ(visao.Focado(), u"CodFabric"_s);
    EXPECT_EQ(visao.AbaAtual(u"PageProdutos"_s), u"Precos"_s);
}

TEST_F(FederaisCadProd, IpiPorAliquotaOuPorValorECestSoDigitos)
{
    visao.DefinirTexto(u"ValorIPI"_s, u"1,50"_s);
    visao.DefinirTexto(u"AliqIPI"_s, u"5,00"_s);
    // Rate and fixed value exclude each other, and the field just edited wins. Here the rate of
    // 5,00 wipes the value of 1,50; below, typing 2,00 as the value wipes the rate.
    federais.AliqIPIChange();
    EXPECT_EQ(t(u"ValorIPI"_s), u"0,00"_s);
    visao.DefinirTexto(u"ValorIPI"_s, u"2,00"_s);
    federais.ValorIPIChange();
    EXPECT_EQ(t(u"AliqIPI"_s), u"0,00"_s);

    visao.DefinirTexto(u"DescCEST"_s, u"X"_s);
    // Points and hyphens are removed and the digits keep their order, so 01.001-00 becomes
    // 0100100.
    visao.DefinirTexto(u"CodCEST"_s, u"01.001-00"_s);
    federais.CodCESTChange();
    EXPECT_EQ(t(u"CodCEST"_s), u"0100100"_s);
    // A text with no digit at all reduces to blank, and a blank code must take its description
    // with it, so the X set above has to be gone.
    visao.DefinirTexto(u"CodCEST"_s, u"-"_s);
    federais.CodCESTChange();
    EXPECT_EQ(t(u"CodCEST"_s), QString());
    EXPECT_EQ(t(u"DescCEST"_s), QString());
}

TEST_F(FederaisCadProd, NaturezaDaReceitaAoSairComEnter)
{
    // The same receipt code 101 exists in two tables, under ids 7 and 8. The code alone is
    // therefore ambiguous, and the id already held has to settle which one is meant.
    banco.executar(u"INSERT INTO NATRECEITA (ID, CODRECEITA, TABELA, DESCRECEITA) VALUES (7, '101', '4.3.10', 'A')"_s);
    banco.executar(u"INSERT INTO NATRECEITA (ID, CODRECEITA, TABELA, DESCRECEITA) VALUES (8, '101', '4.3.11', 'B')"_s);
    estado.TeclaPressionada = Qt::Key_Return;
    struct Caso {
        QString digitado;
        int idAntes;
        bool aceito;
        QString codigo;
        int id;
    };
    // With no id held, 101 resolves to 7. With 8 held, the same code keeps 8 instead of falling
    // back to the first row. "1" is not matched as a prefix of 101: it is refused and the field is
    // cleared.
    for (const Caso& c : {Caso{u"101"_s, 0, true, u"101"_s, 7}, Caso{u"101"_s, 8, true, u"101"_s, 8},
                          Caso{u"1"_s, 0, false, QString(), 0}}) {
        SCOPED_TRACE(c.digitado.toStdString());
        dialogos.limpar();
        // The id is seeded on each round so that the result of one case does not serve as the
        // starting point of the next.
        rotinas.idNatReceita = c.idAntes;
        visao.DefinirTexto(u"CodNat"_s, c.digitado);
        EXPECT_EQ(federais.FValidaNatReceita(), c.aceito);
        EXPECT_EQ(t(u"CodNat"_s), c.codigo);
        EXPECT_EQ(rotinas.idNatReceita, c.id);
        if (c.aceito)
            EXPECT_EQ(t(u"cmbNatReceita"_s), QString::number(c.id));
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Natureza de receita não cadastrada."_s));
    }
    // A blank code opens the search and passes; the chosen nature is taken.
    rotinas.naturezaEscolhida = TNatReceita{8, u"101"_s, u"B"_s, u"4.3.11"_s};
    visao.DefinirTexto(u"CodNat"_s, QString());
    EXPECT_TRUE(federais.FValidaNatReceita());
    // The list has this single entry, so none of the cases above opened the search, not even the
    // refused code.
    EXPECT_THAT(rotinas.dialogos, ElementsAre(u"natureza"_s));
    EXPECT_EQ(t(u"CodNat"_s), u"101"_s);
    EXPECT_EQ(rotinas.idNatReceita, 8);
    // The confirmation never stops here.
    visao.DefinirTexto(u"CodNat"_s, u"999"_s);
    // 999 is not registered and would be refused on a normal exit; with the focus on BtOk it
    // passes. The pending Enter is also gone from the shared state by the end.
    visao.Focar(u"BtOk"_s);
    EXPECT_TRUE(federais.FValidaNatReceita());
    EXPECT_EQ(estado.TeclaPressionada, 0);
}

TEST_F(FederaisCadProd, LookupsDoNbsAndamJuntos)
{
    banco.executar(u"INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, DESCRICAO) "
                   u"VALUES ('01', 101011100, 0, '1', 'SERVICOS DE CONSTRUCAO')"_s);
    visao.DefinirTexto(u"MostraNBSCodigo"_s, u"101011100"_s);
    // The argument names the lookup that was used, and the other one has to follow it. Both hold
    // the numeric key as their text, while the description is shown as the hint.
    federais.MostraNBSClick(u"MostraNBSCodigo"_s);
    EXPECT_EQ(t(u"MostraNBSDescricao"_s), u"101011100"_s);
    EXPECT_EQ(visao.dicas.value(u"MostraNBSDescricao"_s), u"SERVICOS DE CONSTRUCAO"_s);
    // Clearing has to reach the hint as well; otherwise the description of the removed code would
    // still appear over an empty lookup.
    federais.MostraNBSExcluir();
    EXPECT_EQ(t(u"MostraNBSCodigo"_s), QString());
    EXPECT_EQ(t(u"MostraNBSDescricao"_s), QString());
    EXPECT_EQ(visao.dicas.value(u"MostraNBSDescricao"_s), QString());
}

TEST_F(FederaisCadProd, TeclasDosCodigosNumericos)
{
    EXPECT_TRUE(TFederaisCadProd::TeclaDigito(Qt::Key_7));
    // Backspace has to count as accepted along with the digits, or a typed code could not be
    // corrected.
    EXPECT_TRUE(TFederaisCadProd::TeclaDigito(Qt::Key_Backspace));
    EXPECT_FALSE(TFederaisCadProd::TeclaDigito(Qt::Key_A));
    EXPECT_EQ(TFederaisCadProd::CstEntradaTecla(Qt::Key_5), Qt::Key_5);
    // A key that is not a digit is turned into Enter instead of being dropped, while digits come
    // back unchanged.
    EXPECT_EQ(TFederaisCadProd::CstEntradaTecla(Qt::Key_A), Qt::Key_Return);
    // CodNatAceitaTecla is tried with the last pressed key held in the shared state, not only with
    // its argument. With A held, a digit passes and A is refused; Backspace is tried with
    // Backspace held.
    estado.TeclaPressionada = Qt::Key_A;
    EXPECT_TRUE(federais.CodNatAceitaTecla(Qt::Key_3));
    EXPECT_FALSE(federais.CodNatAceitaTecla(Qt::Key_A));
    estado.TeclaPressionada = Qt::Key_Backspace;
    EXPECT_TRUE(federais.CodNatAceitaTecla(Qt::Key_Backspace));
}

TEST_F(FederaisCadProd, SaidaDoCfopForaDoEstado)
{
    struct Caso {
        int tecla;
        bool stPorUf, perfil;
        QString foco;
    };
    // Enter goes to the ST box when the per-state ST panel is visible and otherwise to the
    // manufacturer, even with the profile tab showing. Tab goes to the profile code if that tab is
    // visible, else to the manufacturer. The Up key moves nothing.
    for (const Caso& c : {Caso{Qt::Key_Return, true, true, u"CbxCalcularSTnaSaida"_s},
                          Caso{Qt::Key_Return, false, true, u"CodFabric"_s},
                          Caso{Qt::Key_Tab, false, true, u"edtCodPerfilImposto"_s},
                          Caso{Qt::Key_Tab, false, false, u"CodFabric"_s},
                          Caso{Qt::Key_Up, true, true, QString()}}) {
        SCOPED_TRACE(c.tecla);
        // Each round starts with the focus on the field being left, so a case that moves nothing
        // is told apart from one that kept the previous target.
        visao.Focar(u"CFOPForaUF"_s);
        visao.Mostrar(u"SubstTributPorUF"_s, c.stPorUf);
        visao.Mostrar(u"tabPerfilImposto"_s, c.perfil);
        EXPECT_TRUE(federais.CFOPForaUFExit(c.tecla));
        // An empty expected focus stands for staying on CFOPForaUF.
        EXPECT_EQ(visao.Focado(), c.foco.isEmpty() ? u"CFOPForaUF"_s : c.foco);
    }
}

// The service-type list comes from the classifications ordered by
// description; the code and the lookup follow each other, and the check
// refuses a code the list lacks only while the field is enabled.
TEST_F(FederaisCadProd, TipoDeServicoPelaListaDeClassificacoes)
{
    // The codes run against the alphabetical order of the descriptions: 000101 is PINTURA and
    // 000202 is ELETRICA. Sorting by code would put PINTURA first and fail the check of the items.
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000101', 'PINTURA')"_s);
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000202', 'ELETRICA')"_s);
    visao.Habilitar(u"CodTipoServico"_s, true);
    visao.DefinirTexto(u"CodTipoServico"_s, u"000101"_s);
    federais.PAbreListaTipoServico(true);
    EXPECT_EQ(visao.Itens(u"MostraTipoSevico"_s), (QStringList{u"ELETRICA"_s, u"PINTURA"_s}));
    // Opening the list also positions it on the code already typed: 000101 is PINTURA, the second
    // item, so index 1.
    EXPECT_EQ(visao.Indice(u"MostraTipoSevico"_s), 1);

    // Index and text are both set, so the lookup is consistent whichever of them the handler
    // reads.
    visao.DefinirIndice(u"MostraTipoSevico"_s, 0);
    visao.DefinirTexto(u"MostraTipoSevico"_s, u"ELETRICA"_s);
    federais.MostraTipoSevicoClick();
    EXPECT_EQ(t(u"CodTipoServico"_s), u"000202"_s);

    struct Caso {
        const char* codigo;
        bool habilitado;
        bool passa;
    };
    // A known code and a blank pass. 999999 is unknown and appears twice: it passes while the
    // field is disabled and is refused once it is enabled, with the field cleared and focused.
    for (const Caso& c : {Caso{"000202", true, true}, Caso{"", true, true}, Caso{"999999", false, true},
                          Caso{"999999", true, false}}) {
        dialogos.limpar();
        visao.Habilitar(u"CodTipoServico"_s, c.habilitado);
        visao.DefinirTexto(u"CodTipoServico"_s, QString::fromLatin1(c.codigo));
        EXPECT_EQ(federais.FValidaTipoServico(), c.passa) << c.codigo;
        if (c.passa) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código da classificação do tipo de serviço não encontrado."_s));
        EXPECT_EQ(t(u"CodTipoServico"_s), QString());
        EXPECT_EQ(visao.Focado(), u"CodTipoServico"_s);
    }

    // Closed, the list has no item.
    federais.PAbreListaTipoServico(false);
    EXPECT_THAT(visao.Itens(u"MostraTipoSevico"_s), IsEmpty());
}

// The arrows copy the lookup's key only while its own list is open; entering
// the lookup after Enter with no code drops its list.
TEST_F(FederaisCadProd, SetasDaListaDeTiposDeServico)
{
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000101', 'PINTURA')"_s);
    banco.executar(u"INSERT INTO CLASTIPOSERVICO (CODTIPOSERVICO, DESCRICAO) VALUES ('000202', 'ELETRICA')"_s);
    federais.PAbreListaTipoServico(true);
    struct Caso {
        const char* aberta;
        int tecla;
        int indice;
        const char* codigo;
    };
    // The list is ordered ELETRICA, PINTURA, so index 1 gives 000101 and index 0 gives 000202.
    // Left copies nothing even with the right list open, and the last two rows show Down doing
    // nothing when no list, or another lookup's list, is open.
    const Caso casos[] = {
        {"MostraTipoSevico", Qt::Key_Down, 1, "000101"},
        {"MostraTipoSevico", Qt::Key_Up, 0, "000202"},
        {"MostraTipoSevico", Qt::Key_Left, 1, ""},
        {"", Qt::Key_Down, 1, ""},
        {"MostraTipoProduto", Qt::Key_Down, 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aberta) + " " + std::to_string(c.tecla));
        // Blanked on each round, so an expected empty code means that nothing was copied and not
        // that an old value survived.
        visao.DefinirTexto(u"CodTipoServico"_s, QString());
        rotinas.listaAberta = QLatin1String(c.aberta);
        visao.DefinirIndice(u"MostraTipoSevico"_s, c.indice);
        visao.DefinirTexto(u"MostraTipoSevico"_s, visao.Itens(u"MostraTipoSevico"_s).at(c.indice));
        federais.MostraTipoSevicoKeyDown(c.tecla);
        EXPECT_EQ(t(u"CodTipoServico"_s), QLatin1String(c.codigo));
    }

    struct Entrada {
        int tecla;
        const char* codigo;
        bool abre;
    };
    // Both conditions are needed to open the list: with a code filled in, Enter does not open it,
    // and with a blank code Tab does not either.
    for (const Entrada& e : {Entrada{Qt::Key_Return, "", true}, Entrada{Qt::Key_Return, "000101", false},
                             Entrada{Qt::Key_Tab, "", false}}) {
        SCOPED_TRACE(e.codigo);
        rotinas.dialogos.clear();
        estado.TeclaPressionada = e.tecla;
        visao.DefinirTexto(u"CodTipoServico"_s, QLatin1String(e.codigo));
        federais.MostraTipoSevicoEnter();
        EXPECT_EQ(rotinas.dialogos, e.abre ? QStringList{u"lista MostraTipoSevico"_s} : QStringList{});
    }
}

// The benefit-code dialog needs a product: outside inclusion, one with a
// code. A failed save names its cause once.
TEST_F(FederaisCadProd, CodigosDeBeneficio)
{
    const QString aviso = u"Não foi possível carregar os dados do produto para acessar a rotina de Cadastro de Código "
                          u"de Benefício."_s;
    struct Caso {
        const char* opcao;
        const char* codigo;
        const char* aberto;  // empty: warned
    };
    // Inclusion is accepted with a blank code and the product then carries "-" as its code. Mode C
    // with a blank code gives the warning and opens nothing.
    for (const Caso& c : {Caso{"A", "000123", "benefício 000123 A"}, Caso{"I", "", "benefício - I"},
                          Caso{"C", "", ""}}) {
        SCOPED_TRACE(c.opcao);
        dialogos.limpar();
        rotinas.dialogos.clear();
        estado.Opcao = QLatin1String(c.opcao);
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(c.codigo));
        federais.BtnCadCodBeneficioClick();
        if (*c.aberto) {
            // The expected text has an accented letter, so it must be decoded as UTF-8; the
            // Latin-1 conversion used for the plain options above would garble it.
            EXPECT_EQ(rotinas.dialogos, QStringList{QString::fromUtf8(c.aberto)});
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(rotinas.dialogos, IsEmpty());
            EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));
        }
    }

    // Stops the test if there is no collection, since the next step adds a row through this
    // pointer.
    ASSERT_NE(federais.CodigosBeneficio(), nullptr);
    auto linha = std::make_unique<TCodigobeneficio>();
    linha->SetUf(u"PR"_s);
    linha->SetCodigotributario(u"20"_s);
    // Two hundred characters are more than the column takes, which makes the save fail in the
    // database with no need for a fake connection.
    linha->SetCodigobeneficio(QString(200, u'X'));
    federais.CodigosBeneficio()->Add(std::move(linha));
    const QString prefixo = u"Falha ao gravar o cadastro de código de benefício. Motivo: \r"_s;
    try {
        federais.PGravaCodigosBeneficio(u"000123"_s);
        // Reached only if no exception came, which would mean that the oversized code was
        // accepted.
        ADD_FAILURE() << "a code too long was saved";
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_TRUE(m.startsWith(prefixo)) << e.what();
        // Counting the phrase catches an error wrapped twice on its way up, which the prefix check
        // alone would let through.
        EXPECT_EQ(m.count(u"Falha ao gravar"_s), 1) << e.what();
    }
    // The failed save must leave no row behind.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM CODIGOBENEFICIO"_s).toInt(), 0);
}

}  // namespace teste_registers_products_federais_cad_prod_test
