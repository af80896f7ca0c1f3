// The serial and lot switches of the product register on a fresh
// database: set back on a moved product, refused with fractions, kits and
// products that another writes off, and exclusive of each other, of the
// grade kinds and of the product to write off.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"
#include "registers/products/controle_serie_lote_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_controle_serie_lote_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the register's other routines. Each answer is plain data that a test sets
// beforehand, so movement, kits and grade kinds can be switched one at a time without preparing
// rows for them.
class RotinasSerieLoteFalsas : public IRotinasControleSerieLoteCadProd {
public:
    bool FMovimentado() override { return movimentado; }
    // Looks only at the list below, not at KITPADRAO, so a kit known here and a component known by
    // its table row are prepared separately.
    bool FEhKit(const QString& Codigo) override { return kits.contains(Codigo); }
    // Tipo indexes the array directly, so it must be 0, 1 or 2.
    bool TipoGradeMarcado(int Tipo) override { return grades[Tipo]; }
    // Writes to the same array that TipoGradeMarcado reads, which lets a test see that a refused
    // grade kind was unmarked.
    void DesmarcarTipoGrade(int Tipo) override { grades[Tipo] = false; }

    bool movimentado = false;
    QStringList kits;
    bool grades[3] = {false, false, false};
};

class ControleSerieLote : public TesteComBanco {
protected:
    // Runs before each test. The parameter singleton is dropped first so that values read from an
    // earlier test's database are not reused.
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        // Stored with both switches on, so an unticked box on screen counts as a change to this
        // product.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE, CONTROLELOTE) VALUES "
                       "('000100', 'TELEVISOR', 'S', 'S')");
        // 000200 writes off 000300. This row is what makes 000300 refuse serial and lot control
        // later on.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000200', 'CAIXA COM 12', "
                       "'000300')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000300', 'GARRAFA')");
        // The context member is built with a null connection, so it has to be filled in here,
        // before controles() is first called.
        contexto.Conexao = TConexao::getInstancia()->GetConexao();
        // Starts outside inclusion; tests that need inclusion set "I" themselves.
        estado.Opcao = u"A"_s;
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // Creates the object on the first call, when SetUp has already supplied the connection, and
    // returns that same object for the rest of the test. Changes to the screen, state or fake
    // between calls therefore reach one living object.
    TControleSerieLoteCadProd& controles()
    {
        if (!topico)
            topico = std::make_unique<TControleSerieLoteCadProd>(contexto, rotinas);
        return *topico;
    }
    // Fills only the screen fields. No PRODUTO row is written, so a code such as 000500 is on
    // screen without being stored.
    void produto(const char* Codigo, const char* Descricao)
    {
        visao.DefinirTexto(u"CodProd"_s, QLatin1String(Codigo));
        visao.DefinirTexto(u"Descricao"_s, QLatin1String(Descricao));
    }

    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    RotinasSerieLoteFalsas rotinas;
    TContextoCadProd contexto{visao, estado, nullptr};
    // Declared last so that it is destroyed first, while the context and the routines it was built
    // with still exist.
    std::unique_ptr<TControleSerieLoteCadProd> topico;
};

}  // namespace

// A product that has moved keeps its stored switches: unticking either is
// undone with its message; without movement the change passes.
TEST_F(ControleSerieLote, ProdutoMovimentadoNaoMudaOControle)
{
    produto("000100", "TELEVISOR");
    rotinas.movimentado = true;
    // The screen now says N while the row of 000100 says S; the refusal must bring the S back.
    visao.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
    EXPECT_FALSE(controles().ControleSerieExit2());
    EXPECT_EQ(visao.Texto(u"chkControleSerie"_s), u"S"_s);
    visao.DefinirTexto(u"chkControleLote"_s, u"N"_s);
    EXPECT_FALSE(controles().ControleLoteExit2());
    EXPECT_EQ(visao.Texto(u"chkControleLote"_s), u"S"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Já foram feitas movimentações para este produto\r não será possível modificar seu "
                            u"controle de serie."_s,
                            u"Já foram feitas movimentações para este produto\r não será possível modificar seu "
                            u"controle de lote."_s));

    // The same unticking as before, with only the movement flag changed, so the different result
    // comes from that flag.
    rotinas.movimentado = false;
    dialogos.limpar();
    visao.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
    EXPECT_TRUE(controles().ControleSerieExit2());
    // A hidden box is not checked at all.
    rotinas.movimentado = true;
    // Movement is on again, so visibility is what separates this pass from the lot refusal above.
    visao.Mostrar(u"chkControleLote"_s, false);
    visao.DefinirTexto(u"chkControleLote"_s, u"N"_s);
    EXPECT_TRUE(controles().ControleLoteExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Ticking serial control: refused with fractions, on a kit or a kit's
// component, and on a product that another writes off.
TEST_F(ControleSerieLote, SerieRecusadaParaFracionadoKitEProdutoBaixado)
{
    // Makes 000400 a component of kit 000900.
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD) VALUES ('000900', '000400')");
    estado.Opcao = u"I"_s;
    struct Caso {
        const char* codigo;
        const char* fracionado;
        QString mensagem;
    };
    // One text serves both the kit and its component.
    const QString kit = u"Este produto e um kit ou componente de um kit e não poderá controlar série."_s;
    // 000500 opens and closes the table with only the fraction flag changed, S refused and N
    // accepted. For 000300 the expected text names 000200 - CAIXA COM 12, which is never on screen
    // and has to come from the row inserted in SetUp.
    const Caso casos[] = {
        {"000500", "S", u"Produto que utiliza controle de série não pode ser fracionado."_s},
        {"000900", "N", kit},
        {"000400", "N", kit},
        {"000300", "N",
         u"O Produto 000300 - GARRAFA não poderá utilizar \"Controle de Série\" pois o mesmo é baixado pelo "
         u"produto 000200 - CAIXA COM 12."_s},
        {"000500", "N", {}},
    };
    // Only 000900 is listed, so the refusal of 000400 rests on its KITPADRAO row.
    rotinas.kits = {u"000900"_s};
    for (const Caso& c : casos) {
        produto(c.codigo, "GARRAFA");
        visao.DefinirTexto(u"Fracionado"_s, QLatin1String(c.fracionado));
        // Ticked again on every turn, because a refusal sets the box back to N.
        visao.DefinirTexto(u"chkControleSerie"_s, u"S"_s);
        dialogos.limpar();
        EXPECT_EQ(controles().ControleSerieExit2(), c.mensagem.isEmpty()) << c.codigo;
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_EQ(visao.Texto(u"chkControleSerie"_s), u"N"_s) << c.codigo;
        }
    }
    // The lot box of the written-off product, too.
    produto("000300", "GARRAFA");
    // The loop's last, accepted case had ticked the serial box, yet the single dialog expected
    // here is about the write-off.
    visao.DefinirTexto(u"chkControleLote"_s, u"S"_s);
    dialogos.limpar();
    EXPECT_FALSE(controles().ControleLoteExit2());
    EXPECT_EQ(visao.Texto(u"chkControleLote"_s), u"N"_s);
    EXPECT_EQ(visao.Focado(), u"chkControleLote"_s);
    // An assertion that stops the test, since first() below needs a list that is not empty.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(
        dialogos.textos().first().contains(u"\"Controle de Lote\" pois o mesmo é baixado pelo produto 000200"_s));
}

// The four controls exclude each other; the one wanted gives way.
TEST_F(ControleSerieLote, ControlesExclusivosEntreSi)
{
    // One combination of the four controls, with tipo naming the one being asked for.
    struct Caso {
        const char* tipo;
        bool lote;
        bool serie;
        const char* baixa;
        bool grade;
        QString texto;  // after "O Produto CABO não poderá utilizar "; empty: passes
    };
    // In the first row lot is asked for while serial is also ticked: the message names serial and
    // the lot box goes to N. GRADE with no kind marked passes even with serial on, and OUTRO
    // passes with all four set, as it names none of the controls.
    const Caso casos[] = {
        {"LOTE", true, true, "", false, u"\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Série\"."_s},
        {"LOTE", true, false, "000300", false,
         u"\"Controle de Lote\" pois o mesmo já utiliza \"Produto a baixar\"."_s},
        {"LOTE", true, false, "", true, u"\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Grade\"."_s},
        {"LOTE", true, false, "", false, {}},
        {"SERIE", true, true, "", false, u"\"Controle de Série\" pois o mesmo já utiliza \"Controle de Lote\"."_s},
        {"SERIE", false, true, "", true, u"\"Controle de Série\" pois o mesmo já utiliza \"Controle de Grade\"."_s},
        {"CODPRODBAIXA", false, true, "000300", false,
         u"\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Série\"."_s},
        {"CODPRODBAIXA", false, false, "000300", true,
         u"\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Grade\"."_s},
        {"GRADE", true, false, "", true, u"\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Lote\"."_s},
        {"GRADE", false, false, "000300", true,
         u"\"Controle de Grade\" pois o mesmo já utiliza \"Produto a baixar\"."_s},
        {"GRADE", false, true, "", false, {}},
        {"OUTRO", true, true, "000300", true, {}},
    };
    estado.Opcao = u"I"_s;
    produto("000500", "CABO");
    for (const Caso& c : casos) {
        // All inputs are written anew for each case, since a refusal clears the control that was
        // asked for and would otherwise alter the next case.
        visao.DefinirTexto(u"chkControleLote"_s, c.lote ? u"S"_s : u"N"_s);
        visao.DefinirTexto(u"chkControleSerie"_s, c.serie ? u"S"_s : u"N"_s);
        visao.DefinirTexto(u"CodProdBaixa"_s, QLatin1String(c.baixa));
        visao.DefinirTexto(u"MostraProdutoBaixa"_s, QLatin1String(c.baixa));
        // Only kind 1 is used here; the other two stay unmarked.
        rotinas.grades[1] = c.grade;
        dialogos.limpar();
        const QString tipo = QLatin1String(c.tipo);
        EXPECT_EQ(controles().FValidaControles(tipo), c.texto.isEmpty()) << c.tipo << c.lote << c.serie << c.baixa;
        if (c.texto.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            // Accepted cases stop here, so the final else below is reached by GRADE alone.
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"O Produto CABO não poderá utilizar "_s + c.texto));
        // Checks that the control asked for is the one cleared: a box goes to N, the product code
        // becomes empty, and the grade kind is unmarked through the fake.
        if (tipo == u"LOTE"_s)
            EXPECT_EQ(visao.Texto(u"chkControleLote"_s), u"N"_s);
        else if (tipo == u"SERIE"_s)
            EXPECT_EQ(visao.Texto(u"chkControleSerie"_s), u"N"_s);
        else if (tipo == u"CODPRODBAIXA"_s)
            EXPECT_EQ(visao.Texto(u"CodProdBaixa"_s), QString());
        else
            EXPECT_FALSE(rotinas.grades[1]);
    }
}

// With ophthalmic prescriptions kept per grade a grade kind and a product
// to write off go together.
TEST_F(ControleSerieLote, GradeComProdutoABaixarSoComGradeBaixar)
{
    estado.Opcao = u"I"_s;
    produto("000500", "LENTE");
    visao.DefinirTexto(u"CodProdBaixa"_s, u"000300"_s);
    visao.DefinirTexto(u"MostraProdutoBaixa"_s, u"GARRAFA"_s);
    rotinas.grades[0] = true;
    // With the parameters not yet changed, the pair is refused as in the exclusivity table.
    EXPECT_FALSE(controles().FValidaControles(u"CODPRODBAIXA"_s));
    // An UPDATE on an empty table changes nothing, so a row must exist first.
    if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
        banco.executar("INSERT INTO PARACAD DEFAULT VALUES");
    banco.executar("UPDATE PARACAD SET DADOSOFTALMOLOGICOSCLI = 'S', GRAVARRECEITAS = 'P'");
    // Drops the parameters already loaded, so that the next check reads the two values just
    // written.
    TParametrosBO::destruirInstancia();
    // The refusal above emptied this field; without the code there would be no conflict left to
    // test.
    visao.DefinirTexto(u"CodProdBaixa"_s, u"000300"_s);
    dialogos.limpar();
    // Asked from both sides, since each control has its own check against the other.
    EXPECT_TRUE(controles().FValidaControles(u"CODPRODBAIXA"_s));
    EXPECT_TRUE(controles().FValidaControles(u"GRADE"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A product with serial movements may not change its serial box, whatever
// control is asked, outside inclusion.
TEST_F(ControleSerieLote, MovimentoDeSerieImpedeMudarOControle)
{
    // The fake's movement flag stays false in this test, so the refusals come from this CONTSER
    // row.
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) VALUES "
                   "('SN1', '000100', '01', 'VD', '1', '1')");
    produto("000100", "TELEVISOR");
    // Set once, before the loop. All three rounds are refused, which shows that this refusal
    // leaves the box at N instead of restoring the stored S.
    visao.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
    const QString mensagem = u"Não será possível modificar o controle de série\r   deste produto, pois ja existe "
                             u"movimentação\r                 de série para ele."_s;
    // OUTRO passes every exclusivity check, so its refusal here shows that the serial movement is
    // checked whichever control is named.
    for (const QString& tipo : {u"GRADE"_s, u"LOTE"_s, u"OUTRO"_s}) {
        dialogos.limpar();
        EXPECT_FALSE(controles().FValidaControles(tipo)) << tipo.toStdString();
        EXPECT_THAT(dialogos.textos(), ElementsAre(mensagem));
        EXPECT_EQ(visao.Focado(), u"chkControleSerie"_s);
    }
    // Equal to the stored value again, so nothing is being changed and the movement no longer
    // matters.
    visao.DefinirTexto(u"chkControleSerie"_s, u"S"_s);
    EXPECT_TRUE(controles().FValidaControles(u"OUTRO"_s));
    // In inclusion the same N passes although the CONTSER row is still there.
    estado.Opcao = u"I"_s;
    visao.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
    EXPECT_TRUE(controles().FValidaControles(u"OUTRO"_s));
}

}  // namespace teste_registers_products_controle_serie_lote_cad_prod_test
