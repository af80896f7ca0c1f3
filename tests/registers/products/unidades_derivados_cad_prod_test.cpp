// Other sale units, the derived product and the stock windows of the product
// register through the fake view, on a real database: when the units
// dialog opens, the count that closes the derived code, the product's own
// factor, the derived code's checks, its factor and letter, the grade
// relation to the derived product and the movement warnings.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "porta_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_prod_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_unidades_derivados_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fake for the routines the derived-product topic asks of the rest of the register. Its answers
// come from public members that a test sets before acting, and the two checks that receive an
// origin let everything pass, so a refusal seen in these tests comes from the topic itself.
class RotinasDerivadosFalsas : public IRotinasUnidadesDerivadosCadProd {
public:
    int TipoGrade() override { return tipoGrade; }
    QStringList GradesEscolhidas() override { return grades; }
    bool GradeAlterada() override { return false; }
    bool PermiteGradeBaixar() override { return permiteGradeBaixar; }
    bool FPossuiMovimentacao() override { return movimentado; }
    // The comma expression appends the origin and then yields true. FValidaControles writes to the
    // same list, so a test can assert the order of the two calls as well as their arguments.
    bool FValidaProdutoBaixado(const QString& Origem) override { return chamadas << Origem, true; }
    bool FValidaControles(const QString& Origem) override { return chamadas << Origem, true; }
    // Handed out by reference: the topic writes its grade relation straight into this member, and
    // relacao() reads it back from here.
    TColProdGrade& GradesBaixar() override { return gradesBaixar; }

    int tipoGrade = 0;
    QStringList grades;
    // While false, a derived product that controls grade is refused outright, as 000700 is in
    // ProdutoBaixarRecusado. Set to true, the grade types of the two products are compared
    // instead.
    bool permiteGradeBaixar = false;
    bool movimentado = false;
    QStringList chamadas;
    TColProdGrade gradesBaixar;
};

// Puts product 000100 on the fake screen in alteration, over a database whose other products each
// differ in the one property that some check looks at.
class UnidadesDerivadosCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Drops the parameters object an earlier test may have left, so that the next use builds
        // it from this test's database.
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        // Each entry is the middle of an INSERT: it closes the column list itself but leaves the
        // VALUES bracket open, and the loop below adds the opening text and the last bracket. A
        // new entry must keep that shape.
        const char* produtos[] = {
            "CODPROD, DESCRICAO, TIPOPROD) VALUES ('000100', 'PRINCIPAL', 'T'",
            "CODPROD, DESCRICAO, FRACIONADO) VALUES ('000200', 'INTEIRO', 'N'",
            "CODPROD, DESCRICAO, FRACIONADO) VALUES ('000201', 'FRACIONADO', 'S'",
            "CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000300', 'ENCADEADO', '000200'",
            "CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000400', 'COM SERIE', 'S'",
            "CODPROD, DESCRICAO, CONTROLELOTE) VALUES ('000401', 'COM LOTE', 'S'",
            "CODPROD, DESCRICAO, TIPOPROD) VALUES ('000500', 'SERVICO', 'S'",
            "CODPROD, DESCRICAO, GRADE) VALUES ('000600', 'COMPOSTA', 3",
            "CODPROD, DESCRICAO, GRADE) VALUES ('000700', 'COMUM', 1",
            "CODPROD, DESCRICAO) VALUES ('000800', 'DUAS UNIDADES'",
        };
        for (const char* p : produtos)
            banco.executar(u"INSERT INTO PRODUTO ("_s + QLatin1String(p) + u")"_s);
        // Two units for 000800 are what VerificaUnidades counts; the main product 000100 has no
        // row here.
        for (const char* u : {"('000800', 'CX')", "('000800', 'PC')"})
            banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES "_s + QLatin1String(u));
        // Only 0001 is shared with the grades 0001 and 0002 that the tests give the main product;
        // 0005 is there to show that a grade without a counterpart is left out of the relation.
        for (const char* g : {"('000700', '0001')", "('000700', '0005')"})
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES "_s + QLatin1String(g));
        estado.Opcao = u"A"_s;
        v.DefinirTexto(u"CodProd"_s, u"000100"_s);
        v.DefinirTexto(u"Descricao"_s, u"PRINCIPAL"_s);
        // Enabled by hand because the tests check that these three controls get disabled, which
        // would prove nothing if they started that way.
        for (const QString& c : {u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s, u"btProdBaixa"_s})
            v.Habilitar(c, true);
    }
    void TearDown() override
    {
        // The parameters object and the login values outlive the fixture, so both are put back for
        // whichever test runs next.
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }

    // The derived code typed and checked.
    bool baixar(const QString& Codigo)
    {
        // Clearing first means the dialogs asserted afterwards belong to this one check, even when
        // a test calls the helper in a loop.
        dialogos.limpar();
        v.DefinirTexto(u"CodProdBaixa"_s, Codigo);
        return derivados.CodProdBaixaExit2();
    }
    void movimento(const QString& CodProd, const QString& CodGrade)
    {
        // One sale movement in company 01. Everything but the product and the grade is fixed; the
        // movement warnings are tested with grade 0000.
        banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                       u"CODIGOAGENTE, TIPOMOV, DOCUMENTO, ID_ITEM) VALUES ('01', '%1', '%2', '2026-12-01', 1, 'C', "
                       u"'1', 'VE', '1', 1)"_s.arg(CodProd, CodGrade));
    }
    QStringList relacao()
    {
        // Flattens the relation to texts such as "0001->0000", own grade first and derived grade
        // second, so that one matcher covers both the pairs and their order.
        QStringList r;
        for (const TProdGrade& g : rotinas.gradesBaixar)
            r << g.CodGrade + u"->"_s + g.CodGradeBaixar;
        return r;
    }

    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    PortaCadProdFalsa porta;
    RotinasDerivadosFalsas rotinas;
    // Members are built in the order they are declared, and this one takes the view and the state,
    // then goes into derivados together with the port and the routines. Keep those above it and
    // derivados last. The connection can be taken here because the base class is built before any
    // member.
    TContextoCadProd contexto{v, estado, TConexao::getInstancia()->GetConexao()};
    TUnidadesDerivadosCadProd derivados{contexto, porta, rotinas};
};

// The count goes by the code on screen: 000100 has no rows and leaves the derived code open, while
// 000800 has CX and PC, giving 2 and closing the field, its description and its button.
TEST_F(UnidadesDerivadosCadProd, MaisDeUmaUnidadeFechaOProdutoBaixar)
{
    derivados.VerificaUnidades();
    EXPECT_EQ(derivados.QuantidadeUnidades(), 0);
    EXPECT_TRUE(v.Habilitado(u"CodProdBaixa"_s));

    v.DefinirTexto(u"CodProd"_s, u"000800"_s);
    derivados.VerificaUnidades();
    EXPECT_EQ(derivados.QuantidadeUnidades(), 2);
    for (const QString& c : {u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s, u"btProdBaixa"_s})
        EXPECT_FALSE(v.Habilitado(c)) << c.toStdString();
}

// Four refusals, each for a different reason and none opening the window, then the same product
// accepted once the last reason is gone.
TEST_F(UnidadesDerivadosCadProd, OutrasUnidadesSoParaProdutoSemBaixaServicoKitOuGrade)
{
    // Being a CODKIT here is what makes 000201 a kit; 000200 is merely its component.
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000201', '000200', 1)"_s);
    banco.executar(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S', PRECOPORFILIAL = 'S'"_s);
    struct Caso {
        QString codigo, baixa, descricaoBaixa, tipoProd;
        int tipoGrade;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {u"000100"_s, u"000200"_s, u"INTEIRO"_s, u"T"_s, 0,
         u"Este produto não pode ter mais de uma unidade de saída pois ele está\rconfigurado para baixar o estoque "
         u"do produto : INTEIRO"_s},
        {u"000100"_s, {}, {}, u"S"_s, 0, u"Não é permitido cadastrar múltiplas unidades para serviço."_s},
        {u"000201"_s, {}, {}, u"T"_s, 0, u"Não é permitido cadastrar múltiplas unidades para kit."_s},
        {u"000100"_s, {}, {}, u"T"_s, 1, u"Não é permitido informar múltiplas unidades em produto com grade."_s},
    };
    // Every field a case depends on is written on each pass, blanks included, so nothing carries
    // over from the case before.
    for (const Caso& c : casos) {
        dialogos.limpar();
        v.DefinirTexto(u"CodProd"_s, c.codigo);
        v.DefinirTexto(u"CodProdBaixa"_s, c.baixa);
        v.DefinirTexto(u"MostraProdutoBaixa"_s, c.descricaoBaixa);
        v.DefinirTexto(u"TipoProd"_s, c.tipoProd);
        rotinas.tipoGrade = c.tipoGrade;
        derivados.BtUnidSaidaClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
    EXPECT_THAT(porta.abertas, IsEmpty());

    // The screen still holds the last case: 000100, no derived code, type T. Setting the grade
    // type from 1 back to 0 removes the only obstacle, so the next click opens the window.
    rotinas.tipoGrade = 0;
    v.DefinirTexto(u"UnidadeSaida"_s, u"UN"_s);
    // Starting on the button makes the later focus check meaningful: it has to have moved to
    // CodProdBaixa after the window.
    v.Focar(u"BtUnidSaida"_s);
    derivados.BtUnidSaidaClick();
    EXPECT_THAT(porta.abertas, ElementsAre(u"TfrmRelProdUnid:000100:UN:S:PRINCIPAL"_s));
    EXPECT_EQ(v.Focado(), u"CodProdBaixa"_s);
}

// A short code is completed with zeros, "200" becoming "000200", before it is looked up.
// Acceptance then fills in the description, enables the factor and the letter, and moves the focus
// to the factor.
TEST_F(UnidadesDerivadosCadProd, ProdutoBaixarAceitoComCodigoPreenchido)
{
    EXPECT_TRUE(baixar(u"200"_s));
    EXPECT_EQ(v.Texto(u"CodProdBaixa"_s), u"000200"_s);
    EXPECT_EQ(v.Texto(u"MostraProdutoBaixa"_s), u"INTEIRO"_s);
    EXPECT_TRUE(v.Habilitado(u"FatorConvBaixa"_s));
    EXPECT_TRUE(v.Habilitado(u"MultDivBaixa"_s));
    EXPECT_EQ(v.Focado(), u"FatorConvBaixa"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PRODUTOBAIXAR"_s, u"CODPRODBAIXA"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Whatever the reason, a refusal ends alike: one message, the code emptied and the focus back on
// it. 000300 is refused because it already draws on 000200, so derived products cannot be chained.
TEST_F(UnidadesDerivadosCadProd, ProdutoBaixarRecusado)
{
    struct Caso {
        QString codigo;
        int tipoGrade;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {u"999999"_s, 0, u"Código do produto a baixar não cadastrado."_s},
        {u"000500"_s, 0, u"O produto a baixar não pode ser do tipo serviço."_s},
        {u"000100"_s, 0, u"O produto a baixar não pode ser igual ao produto principal."_s},
        {u"000300"_s, 0,
         u"O Produto 000300 - ENCADEADO não poderá ser utilizado como \"Produto Baixar\" pois o mesmo baixa o "
         u"produto 000200 - INTEIRO."_s},
        {u"000400"_s, 0,
         u"O Produto 000100 - PRINCIPAL não poderá utilizar o produto 000400 - COM SERIE pois o mesmo utiliza "
         u"\"Controle de Série\"."_s},
        {u"000401"_s, 0,
         u"O Produto 000100 - PRINCIPAL não poderá utilizar o produto 000401 - COM LOTE pois o mesmo utiliza "
         u"\"Controle de Lote\"."_s},
        {u"000700"_s, 0,
         u"O Produto 000100 - PRINCIPAL não poderá utilizar o produto 000700 - COMUM pois o mesmo utiliza "
         u"\"Controle de Grade\"."_s},
    };
    for (const Caso& c : casos) {
        rotinas.tipoGrade = c.tipoGrade;
        EXPECT_FALSE(baixar(c.codigo)) << c.codigo.toStdString();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_TRUE(v.Texto(u"CodProdBaixa"_s).isEmpty()) << c.codigo.toStdString();
        EXPECT_EQ(v.Focado(), u"CodProdBaixa"_s);
    }
}

TEST_F(UnidadesDerivadosCadProd, ProdutoBaixarPelasUnidadesEPeloTipoDeGrade)
{
    // A unit held in the topic's own list is enough to refuse the derived code, with no row in
    // PRODUNID for the product.
    auto* unidade = new TProdunid;
    unidade->SetUnidade(u"CX"_s);
    derivados.UnidadesVenda().Adicionar(unidade);
    EXPECT_FALSE(baixar(u"000200"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O Produto PRINCIPAL não poderá utilizar \"Produto Baixar\" pois o "
                                               u"mesmo está utilizando Múltiplas Unidades."_s));
    EXPECT_EQ(v.Texto(u"FatorConvBaixa"_s), u"0"_s);
    // Without this removal the multiple-units refusal would answer every case below, and the grade
    // checks would never be reached.
    derivados.UnidadesVenda().Remover(0);

    rotinas.permiteGradeBaixar = true;
    struct Caso {
        int tipoGrade;
        QStringList grades;
        QString codigo, mensagem;
    };
    // In order: the main product controls grade but has none chosen; it controls grade and 000200
    // does not; it does not and 000700 does; both do, but its type is 1 and that of 000600 is 3.
    // The first is refused for the missing grades although 000700 has the matching type.
    const QList<Caso> casos = {
        {1, {}, u"000700"_s,
         u"O produto corrente não possui grade cadastrada. \rFavor cadastrar antes de selecionar o produto "
         u"baixar."_s},
        {1, {u"0001"_s}, u"000200"_s,
         u"O produto principal controla grade, portanto poderá baixar somente em outro que também controle "
         u"grade."_s},
        {0, {}, u"000700"_s,
         u"O produto principal não controla grade, portanto poderá baixar somente em outro que também não controle "
         u"grade."_s},
        {1, {u"0001"_s}, u"000600"_s,
         u"O produto principal controla grade do tipo comum, portanto poderá baixar \rsomente em outro que também "
         u"controle grade comum."_s},
    };
    for (const Caso& c : casos) {
        rotinas.tipoGrade = c.tipoGrade;
        rotinas.grades = c.grades;
        EXPECT_FALSE(baixar(c.codigo)) << c.codigo.toStdString();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
    // The grade type is still 1 from the last case, and 000700 also has type 1, so with a grade
    // chosen the pair is accepted.
    rotinas.grades = {u"0001"_s};
    EXPECT_TRUE(baixar(u"000700"_s));
}

TEST_F(UnidadesDerivadosCadProd, FatorELetraDoProdutoBaixar)
{
    struct Caso {
        QString codigo, fator;
        QString mensagem;  // empty: accepted
    };
    // A factor of 0,5 depends on the derived product: refused for 000200, which is not fractional,
    // and accepted for 000201, which is. On 000200 the value 0,000001 gets the blank-factor
    // message and not the fraction one, so a factor that small counts as zero.
    const QList<Caso> casos = {
        {u"000200"_s, u"0,5"_s, u"O produto a baixar não pode ser fracionado."_s},
        {u"000200"_s, u"2"_s, {}},
        {u"000201"_s, u"0,5"_s, {}},
        {u"000200"_s, u"0,000001"_s, u"Fator de conversão não pode ficar em branco."_s},
    };
    for (const Caso& c : casos) {
        // The derived code is entered anew for each case, which also clears the dialogs left by
        // the previous one.
        ASSERT_TRUE(baixar(c.codigo));
        v.DefinirTexto(u"FatorConvBaixa"_s, c.fator);
        EXPECT_EQ(derivados.FatorConvBaixaExit2(), c.mensagem.isEmpty()) << c.fator.toStdString();
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // A refused factor is wiped from the field, an accepted one stays.
        EXPECT_EQ(v.Texto(u"FatorConvBaixa"_s).isEmpty(), !c.mensagem.isEmpty());
    }

    // The second text is the expected message, and an empty one means that the letter is accepted.
    // An unknown letter and a blank get different messages.
    for (const auto& [letra, mensagem] :
         QList<std::pair<QString, QString>>{{u"X"_s, u"Digite M -> Multiplica pelo fator de conversão ou ,\rD -> "
                                                     u"Divide pelo fator de conversão."_s},
                                            {QString(), u"Campo multiplica/divide não pode Ficar em Branco."_s},
                                            {u"D"_s, QString()}}) {
        dialogos.limpar();
        v.DefinirTexto(u"MultDivBaixa"_s, letra);
        EXPECT_EQ(derivados.MultDivBaixaExit2(), mensagem.isEmpty());
        EXPECT_EQ(dialogos.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }
}

TEST_F(UnidadesDerivadosCadProd, FatorDeConversaoDoProprioProduto)
{
    const QString movimentado =
        u"O Fator Conversão e/ou Multiplica/Divide está zerado ou em branco e o produto não pode ser alterado por "
        u"já ter sido movimentado. Desative este produto e cadastre outro com o Fator Conversão e/ou "
        u"Multiplica/Divide para que o ele possa ser movimentado."_s;
    struct Caso {
        bool habilitado, desativado, movimentado;
        QString fator, letra;
        bool passa;
        QString mensagem, fatorDepois;
    };
    // With a zero factor the outcome turns on the state of the field. Enabled, it is refused and
    // emptied unless the product is deactivated. Disabled, it is refused if the product has moved;
    // otherwise it passes, and with M the factor becomes 1 while with D it stays 0. A real factor
    // such as 12 is left alone.
    const QList<Caso> casos = {
        {true, false, false, u"0"_s, u"M"_s, false, u"Fator de conversão não pode ficar em branco."_s, {}},
        {true, true, false, u"0"_s, u"M"_s, true, {}, u"0"_s},
        {false, false, true, u"0"_s, u"M"_s, false, movimentado, u"0"_s},
        {false, false, false, u"0"_s, u"M"_s, true, {}, u"1"_s},
        {false, false, false, u"0"_s, u"D"_s, true, {}, u"0"_s},
        {true, false, false, u"12"_s, u"M"_s, true, {}, u"12"_s},
    };
    v.DefinirTexto(u"UnidadeEnt"_s, u"CX"_s);
    v.DefinirTexto(u"UnidadeSaida"_s, u"UN"_s);
    for (const Caso& c : casos) {
        dialogos.limpar();
        v.Habilitar(u"FatorConversao"_s, c.habilitado);
        v.DefinirTexto(u"Desativado"_s, c.desativado ? u"S"_s : u"N"_s);
        v.DefinirTexto(u"FatorConversao"_s, c.fator);
        v.DefinirTexto(u"MultDivide"_s, c.letra);
        rotinas.movimentado = c.movimentado;
        EXPECT_EQ(derivados.FValidaFatorConversao(), c.passa) << c.fator.toStdString() << c.letra.toStdString();
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // Checked for passing cases too, since the check may rewrite the field: 0 with M on a
        // disabled field comes back as 1.
        EXPECT_EQ(v.Texto(u"FatorConversao"_s), c.fatorDepois);
    }
}

TEST_F(UnidadesDerivadosCadProd, GradesRelacionadasAoProdutoBaixar)
{
    // Of these two only 0001 also exists in 000700, so pairing by equal code gives a single row.
    rotinas.grades = {u"0001"_s, u"0002"_s};
    derivados.PCarregaGradesBaixar(u"000700"_s);
    EXPECT_THAT(relacao(), ElementsAre(u"0001->0001"_s));

    // The special relation points each of the product's grades to 0000. It replaces the rows
    // loaded above instead of adding to them.
    derivados.PRelacionaGradeEspecialBaixar();
    EXPECT_THAT(relacao(), ElementsAre(u"0001->0000"_s, u"0002->0000"_s));

    v.DefinirTexto(u"CodProdBaixa"_s, QString());
    // Emptying the code must also drop the relation, or grades would stay tied to a product no
    // longer chosen.
    derivados.CodProdBaixaChange();
    EXPECT_THAT(relacao(), IsEmpty());
    EXPECT_FALSE(v.Habilitado(u"FatorConvBaixa"_s));
}

TEST_F(UnidadesDerivadosCadProd, EnterNoProdutoBaixarRefazARelacaoPelasGradesIguais)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000100', '0001')"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000100', '0002')"_s);
    rotinas.tipoGrade = 1;
    rotinas.grades = {u"0001"_s, u"0002"_s};
    rotinas.permiteGradeBaixar = true;
    // Leaves two rows pointing to 0000, so the single 0001->0001 asserted later can only come from
    // a rebuilt relation.
    derivados.PRelacionaGradeEspecialBaixar();  // as the stored product had it
    // The exit reads the last key from the state, not from an event, so the test has to plant
    // Enter there before calling it.
    estado.TeclaPressionada = Qt::Key_Return;
    v.DefinirTexto(u"CodProdBaixa"_s, u"700"_s);

    derivados.CodProdBaixaExit();

    EXPECT_THAT(relacao(), ElementsAre(u"0001->0001"_s));
    EXPECT_TRUE(v.Habilitado(u"btGradeBaixar"_s));
    // In an inclusion the same accepted code leaves the derived-grade button disabled; the
    // alteration above had it enabled.
    estado.Opcao = u"I"_s;
    EXPECT_TRUE(derivados.CodProdBaixaExit2());
    EXPECT_FALSE(v.Habilitado(u"btGradeBaixar"_s));
}

TEST_F(UnidadesDerivadosCadProd, AvisaQuandoOProdutoBaixarTrocadoJaTemMovimento)
{
    // The warning compares the stored derived code with the one on screen. Here 000200 is stored
    // and 000201 is typed, and it is the old product, 000200, whose movements are looked for and
    // named in the message.
    banco.executar(u"UPDATE PRODUTO SET CODPRODBAIXA = '000200' WHERE CODPROD = '000100'"_s);
    movimento(u"000200"_s, u"0000"_s);
    v.DefinirTexto(u"CodProdBaixa"_s, u"000201"_s);
    derivados.PAvisaMovimentoProdutoBaixar();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O produto a baixar 000200 - INTEIRO já possui movimentações pelo produto principal.\rA "
                            u"alteração deste poderá causar inconsistência de estoque."_s));

    dialogos.limpar();
    // The codes still differ and the movement is still there; only the focus on OK keeps the
    // warning silent.
    v.Focar(u"BtOk"_s);
    derivados.PAvisaMovimentoProdutoBaixar();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    v.Focar(u"CodProdBaixa"_s);
    // 000201 has no stored derived code but has movements of its own, so giving it one brings the
    // other warning, about the main product.
    v.DefinirTexto(u"CodProd"_s, u"000201"_s);
    movimento(u"000201"_s, u"0000"_s);
    v.DefinirTexto(u"CodProdBaixa"_s, u"000200"_s);
    derivados.PAvisaMovimentoProdutoBaixar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O produto principal já possui movimentações.\rAlterando este para "
                                               u"baixar em outro produto poderá causar inconsistência de estoque."_s));
}

TEST_F(UnidadesDerivadosCadProd, JanelasDeEstoqueDoProduto)
{
    derivados.BtEstoquePorFilialClick();
    derivados.BbEstLocalClick();
    derivados.BtReservasProdutoClick();
    // The hook makes the fourth window fail. The topic must catch the exception and show its text
    // after a fixed sentence; the window is still listed among those opened, as the attempt was
    // made.
    porta.falhaLocalizacoes = [] { throw Exception(u"sem localização"_s); };
    derivados.btnMultiplasLocalizacoesClick();
    EXPECT_THAT(porta.abertas, ElementsAre(u"TFEstoquePorFilial:000100"_s, u"TFEstporLocal:000100:01"_s,
                                           u"TFormListaReservasProduto:01:000100"_s, u"TFrmLocalProduto:01:000100"_s));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Houve um problema ao exibir a localização do produto.\rsem localização"_s));

    porta.abertas.clear();
    // No product has this code, and the locations window must not even be tried.
    v.DefinirTexto(u"CodProd"_s, u"000999"_s);
    derivados.btnMultiplasLocalizacoesClick();
    EXPECT_THAT(porta.abertas, IsEmpty());
}

}  // namespace

}  // namespace teste_registers_products_unidades_derivados_cad_prod_test
