// The grades of the product register on a fresh database: ticking a kind,
// changing it, the confirmation's grade rules, the price-per-grade grid and
// the prices handed to the save.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_grades_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The grade dialogs choose the codes in escolhidas (marked active).
class RotinasGradesFalsas : public IRotinasGradesCadProd {
public:
    bool FValidaProdutoBaixado(const QString&) override { return true; }
    bool FValidaControles(const QString&) override { return true; }
    bool PossuiUnidadesVenda() override { return unidades; }
    bool FTemProdGrade() override { return true; }
    void PLimpaGradesBaixar() override { chamadas << u"PLimpaGradesBaixar"_s; }
    bool MostrarGradesProduto(TListasGradeCadProd& Listas, bool TipoAlterado) override
    {
        chamadas << (TipoAlterado ? u"grades alterado"_s : u"grades"_s);
        return escolhe(Listas);
    }
    bool MostrarDefinicaoAutomatica(TListasGradeCadProd& Listas) override
    {
        chamadas << u"composta"_s;
        return escolhe(Listas);
    }

    // Set by a test to make the product appear to have other sale units, which is one of the
    // reasons for refusing a grade.
    bool unidades = false;
    QStringList escolhidas;
    // Calls are kept in the order they arrive, so a test can check that the old grades were
    // cleared before the dialog opened and not merely that both happened.
    QStringList chamadas;

private:
    // Both dialogs end here. The comparison has to run before the assignment, because its result
    // is what the dialog reports as changed. QStringList equality depends on order, so the same
    // codes in another order also count as a change.
    bool escolhe(TListasGradeCadProd& Listas)
    {
        const bool mudou = Listas.GradesProduto != escolhidas;
        Listas.GradesProduto = escolhidas;
        // The chosen codes get an active mark and a price. Marks of codes that left the list are
        // not removed here, so the list of codes, not the marks, tells which grades the product
        // has.
        for (const QString& g : escolhidas) {
            TListasGradeCadProd::DefineValor(Listas.GradeAtiva, g, u"S"_s);
            TListasGradeCadProd::DefineValor(Listas.PrecoGrade, g, u"7,5"_s);
        }
        return mudou;
    }
};

// Joins the grade topic to a fake screen, scripted dialogs and the test database. Members are
// built in declaration order: contexto needs visao and estado, and grades needs contexto and
// rotinas, so grades has to stay below them.
class GradesCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        // The parameter singleton is dropped before and after each test, so one built during an
        // earlier test is not carried into this one.
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        // The context was built with a null connection, so it has to be filled before a test makes
        // the grade topic read the database.
        contexto.Conexao = TConexao::getInstancia()->GetConexao();
        estado.Opcao = u"I"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
        visao.DefinirTexto(u"Descricao"_s, u"CAMISA"_s);
        visao.DefinirTexto(u"TipoProd"_s, u"T"_s);
        // One character per kind, S or N by position, with NNN meaning no kind ticked. The kind
        // numbers count from 1, so SNN is kind 1 and NNS is kind 3.
        visao.DefinirTexto(u"Grade"_s, u"NNN"_s);
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    // Lets the preparation lambdas of MarcarTipo, which receive the fixture by reference, run SQL
    // on its database.
    void executar(const QString& Sql) { banco.executar(Sql); }

    // The user ticks (or unticks) item n of the kind list.
    void clica(int Item, bool Marca)
    {
        // Copies the state a click leaves: the text already carries the new mark and the index
        // points at the item before GradeClickCheck runs. A refusal therefore has to put the old
        // text back itself.
        QString t = visao.Texto(u"Grade"_s);
        t[Item] = Marca ? u'S' : u'N';
        visao.DefinirTexto(u"Grade"_s, t);
        visao.DefinirIndice(u"Grade"_s, Item);
        grades.GradeClickCheck(Item);
    }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    TContextoCadProd contexto{visao, estado, nullptr};
    RotinasGradesFalsas rotinas;
    TGradesCadProd grades{contexto, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// One kind at a time; a service, a kit and a product with other sale
// units are refused with the kind unticked.
TEST_F(GradesCadProd, MarcarTipo)
{
    // The text goes from SNN to SSN at the second click, and GradeClickCheck has to drop the
    // earlier mark to reach NSN. The tick at position 1 is then reported as kind 2.
    clica(0, true);
    clica(1, true);
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"NSN"_s);
    EXPECT_EQ(grades.TipoMarcado(), 2);
    EXPECT_TRUE(visao.Habilitado(u"btGrade"_s));
    EXPECT_TRUE(grades.GradeAlterada());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    struct Caso {
        const char* nome;
        std::function<void(GradesCadProd&)> preparo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"service", [](GradesCadProd& t) { t.visao.DefinirTexto(u"TipoProd"_s, u"S"_s); },
         u"Este produto é um serviço e não poderá controlar grade."_s},
        {"other sale units", [](GradesCadProd& t) { t.rotinas.unidades = true; },
         u"Não é permitido informar múltiplas unidades em produto com grade."_s},
        {"kit component",
         [](GradesCadProd& t) {
             // Here the product is the component and 000900 the kit, yet the refusal text is the
             // one shared by kits and components.
             t.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000900', '000123', 1)"_s);
         },
         u"Este produto e um kit ou componente de um kit e não poderá controlar grade."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The text, the product type and the units flag are reset in each round, but the KITPADRAO
        // row stays in the database. The kit case has to remain last, or the cases after it would
        // also find a kit component.
        visao.DefinirTexto(u"Grade"_s, u"NNN"_s);
        visao.DefinirTexto(u"TipoProd"_s, u"T"_s);
        rotinas.unidades = false;
        c.preparo(*this);
        dialogos.limpar();
        clica(0, true);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.Texto(u"Grade"_s), u"NNN"_s);
        EXPECT_FALSE(visao.Habilitado(u"btGrade"_s));
    }
}

// In alteration the stored kind stays when one of its grades moved; a
// product with ungraded movements in the branch cannot start a grade.
TEST_F(GradesCadProd, MovimentosImpedemTrocaDeGrade)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '0001', 'S')"_s);
    // The movement belongs to branch 02 while 01 is logged in, so the check on the stored grades
    // must not stop at the logged branch.
    banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                   u"CODIGOAGENTE, TIPOMOV, DOCUMENTO, ID_ITEM) VALUES ('02', '000123', '0001', '01.01.2026', 1, "
                   u"'C', '1', 'S', '1', 1)"_s);
    estado.Opcao = u"A"_s;
    // Kind 1 was read and the click on item 2 asks for kind 3. The refusal has to restore both the
    // text, SNN, and the selected index, 0.
    grades.DefinirGradeLida(1);
    visao.DefinirTexto(u"Grade"_s, u"SNN"_s);
    visao.Focar(u"Grade"_s);
    clica(2, true);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Existem movimentações para as grades deste produto.\rTipo de grade "
                                               u"do produto não pode ser alterado."_s));
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"SNN"_s);
    EXPECT_EQ(visao.Indice(u"Grade"_s), 0);
    EXPECT_FALSE(grades.GradeRedefinida());

    // The second product moved without a grade, under code 0000, and this time in the logged
    // branch 01. It has no PRODGRADE row, so the refusal can only come from that movement.
    banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                   u"CODIGOAGENTE, TIPOMOV, DOCUMENTO, ID_ITEM) VALUES ('01', '000555', '0000', '01.01.2026', 1, "
                   u"'C', '1', 'S', '1', 1)"_s);
    visao.DefinirTexto(u"CodProd"_s, u"000555"_s);
    estado.Opcao = u"I"_s;
    grades.DefinirGradeLida(-1);
    visao.DefinirTexto(u"Grade"_s, u"NNN"_s);
    dialogos.limpar();
    clica(0, true);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Existe movimentações para este produto.\rNão é possivel incluir grades."_s));
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"NNN"_s);
}

// Changing the kind of a product with grades asks first: no keeps the old
// kind and the lists; yes empties them and tells the dialog.
TEST_F(GradesCadProd, TrocaDeTipoPergunta)
{
    grades.DefinirGradeLida(1);
    grades.Listas().GradesProduto = {u"0001"_s, u"0002"_s};
    // NNS asks for kind 3 while kind 1 was read. The question names both: kind 1 is the grade
    // comum and kind 3 the grade composta.
    visao.DefinirTexto(u"Grade"_s, u"NNS"_s);
    dialogos.responder(false);
    grades.btGradeClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A grade comum será excluída, pois foi alterada de\rgrade comum para "
                                               u"grade composta.\rDeseja continuar?"_s));
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"SNN"_s);
    EXPECT_EQ(grades.Listas().GradesProduto.size(), 2);
    // An empty record shows that the answer no stops the method before the lists are cleared and
    // before a dialog opens.
    EXPECT_THAT(rotinas.chamadas, IsEmpty());

    visao.DefinirTexto(u"Grade"_s, u"NSN"_s);
    rotinas.escolhidas = {u"0005"_s};
    dialogos.responder(true);
    grades.btGradeClick();
    // The clearing comes first, then the dialog with TipoAlterado true. After the yes, the kind
    // read moves from 1 to 2, so the next change is compared with the new kind.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PLimpaGradesBaixar"_s, u"grades alterado"_s));
    EXPECT_EQ(grades.Listas().GradesProduto, QStringList{u"0005"_s});
    EXPECT_EQ(grades.GradeLida(), 2);
    EXPECT_TRUE(grades.ListaGradesAlterada());

    // From no kind (4) nothing is asked.
    grades.DefinirGradeLida(4);
    visao.DefinirTexto(u"Grade"_s, u"SNN"_s);
    dialogos.limpar();
    rotinas.chamadas.clear();
    // The list still holds 0005 from the step above, so the silence comes from the kind read being
    // 4 and not from an empty list. The dialog is also opened with TipoAlterado false.
    grades.btGradeClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"grades"_s));
}

// In alteration, a dialog that emptied the list asks whether to register
// grades: no saves the product without grade.
TEST_F(GradesCadProd, PerguntaCadastroGrade)
{
    estado.Opcao = u"A"_s;
    grades.DefinirGradeLida(1);
    grades.Listas().GradesProduto = {u"0001"_s};
    visao.DefinirTexto(u"Grade"_s, u"SNN"_s);
    // One code was stored and the dialog returns none, so escolhe reports a change and
    // ListaGradesAlterada becomes true, the state the question starts from.
    rotinas.escolhidas = {};
    grades.btGradeClick();
    ASSERT_TRUE(grades.ListaGradesAlterada());

    dialogos.responder(false);
    EXPECT_FALSE(grades.FPerguntaCadastroGrade());
    EXPECT_EQ(visao.Texto(u"Grade"_s), u"NNN"_s);
    EXPECT_TRUE(grades.FValidaGradesSelecionadas());
    // A single text is expected after both calls: once the kind is unticked,
    // FValidaGradesSelecionadas passes without asking or complaining again.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O produto CAMISA não possui grade cadastrada.\rCaso não seja cadastrado uma grade para "
                            u"o produto, o mesmo será salvo como produto sem grade.\rDeseja cadastrar uma grade?"_s));

    visao.DefinirTexto(u"Grade"_s, u"SNN"_s);
    dialogos.responder(true);
    // True means the user wants to register grades, so the confirmation is not to go on as if the
    // product had none.
    EXPECT_TRUE(grades.FPerguntaCadastroGrade());
}

// The grid from the database shows only active grades; typed prices are
// taken with Enter only and bad ones become 0; the save gets the prices.
TEST_F(GradesCadProd, PrecosPorGrade)
{
    banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')"_s);
    banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')"_s);
    banco.executar(
        u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000123', '0001', 'S', 15)"_s);
    banco.executar(
        u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000123', '0002', 'N', 16)"_s);
    // Both grades get a cost row, so grade 0002 can be missing from the grid only because its
    // PRODGRADE row is inactive. The two costs differ, which shows that CUSTO takes PRECOCUSTO, 8,
    // and not PRECOMEDIO, 9.
    for (const char* g : {"0001", "0002"})
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, PRECOCUSTO, PRECOMEDIO) "
                       u"VALUES ('000123', '01', '%1', 8, 9)"_s.arg(QLatin1String(g)));
    estado.Opcao = u"C"_s;
    visao.DefinirTexto(u"Grade"_s, u"SNN"_s);
    grades.PCarregaPrecosGrade();
    const QList<TLinhaGradeCadProd> linhas = visao.Linhas(u"GridCustos"_s);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].value(u"CODGRADE"_s), u"0001"_s);
    EXPECT_EQ(linhas[0].value(u"DESCRICAO"_s), u"P"_s);
    EXPECT_EQ(linhas[0].value(u"CUSTO"_s), u"8,00"_s);
    EXPECT_EQ(linhas[0].value(u"GRADE"_s), u"15,00"_s);
    EXPECT_FALSE(grades.PHabilitaEdicaoPrecoGrade(2));

    estado.Opcao = u"A"_s;
    // Column 2, the price, opens for typing in mode A, while column 1 stays closed. In mode C even
    // column 2 was refused above.
    EXPECT_FALSE(grades.PHabilitaEdicaoPrecoGrade(1));
    EXPECT_TRUE(grades.PHabilitaEdicaoPrecoGrade(2));
    // The comma is the decimal separator, so the point is refused. The minus sign is refused at
    // the key too, but the setter still has to handle a negative text, as the -5 case shows.
    EXPECT_FALSE(TGradesCadProd::GridCustosKeyPress(2, u'.'));
    EXPECT_FALSE(TGradesCadProd::GridCustosKeyPress(2, u'-'));
    EXPECT_TRUE(TGradesCadProd::GridCustosKeyPress(2, u','));

    struct Caso {
        int tecla;
        const char* texto;
        const char* fica;
        QStringList mensagens;
    };
    // Tab leaves the loaded 15,00 and shows nothing. The three bad texts each bring their own
    // message and put 0,00 in the grid instead of returning to the earlier price.
    const Caso casos[] = {
        {Qt::Key_Tab, "20", "15,00", {}},
        {Qt::Key_Return, "1000,50", "1000,50", {}},
        {Qt::Key_Return, "-5", "0,00", {u"O preço da grade não pode ser menor que zero!"_s}},
        {Qt::Key_Return, "abc", "0,00", {u"Preço da grade inválido!"_s}},
        {Qt::Key_Return, "1000000000", "0,00", {u"O valor informado está acima do suportado!"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The load in mode C brings 15,00 from the database, as checked above, so a price typed in
        // one case is not the starting point of the next. Mode A is set afterwards because the
        // typing belongs to an alteration.
        grades.PCarregaPrecosGrade();
        estado.Opcao = u"C"_s;
        grades.PCarregaPrecosGrade();
        estado.Opcao = u"A"_s;
        dialogos.limpar();
        estado.TeclaPressionada = c.tecla;
        grades.cdsPrecosGradeGRADESetText(2, QLatin1String(c.texto));
        EXPECT_EQ(visao.Linhas(u"GridCustos"_s)[0].value(u"GRADE"_s), QLatin1String(c.fica));
        EXPECT_EQ(dialogos.textos(), c.mensagens);
    }
    // The last case left the price at 0. With no key recorded the typed 1000,50 is ignored, so the
    // save still receives 0.0 for grade 0001.
    estado.TeclaPressionada = 0;
    grades.cdsPrecosGradeGRADESetText(2, u"1000,50"_s);
    EXPECT_THAT(grades.PrecosGradeParaGravar(), ElementsAre(qMakePair(u"0001"_s, 0.0)));
    // With Enter recorded the text becomes 1000.5. The setter also returns the key to 0, so one
    // Enter accepts one edit and a later text needs its own.
    estado.TeclaPressionada = Qt::Key_Return;
    grades.cdsPrecosGradeGRADESetText(2, u"1000,50"_s);
    EXPECT_THAT(grades.PrecosGradeParaGravar(), ElementsAre(qMakePair(u"0001"_s, 1000.5)));
    EXPECT_EQ(estado.TeclaPressionada, 0);
}

}  // namespace teste_registers_products_grades_cad_prod_test
