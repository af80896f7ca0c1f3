// The product on the register's screen: every page's values from the stored
// rows, the copy case, the message validity, the tax-profile tab
// visibility, and the controls back into the rows.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/unidades/produnid.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_prod_falsa.h"

#include <QMetaProperty>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_registro_cad_prod_test {

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The other topics, recorded.
class RotinasRegistroFalsas : public IRotinasRegistroCadProd {
public:
    // Holds the names of the recorded calls in the order they came in, some with their arguments
    // appended. PCursorEspera, PMostraPerfisImposto and the plain setters and getters write
    // nothing here, so an exact comparison of the list passes over them.
    QStringList chamadas;
    bool modoMarkup = false;
    bool markupAlterado = false;
    // The flags perfilNaTela and stPorUF are answers a test sets beforehand. The fake never
    // changes them itself, unlike markupAlterado and gradeAlterada, which the register writes
    // through the setters.
    bool perfilNaTela = false;
    bool stPorUF = false;
    bool gradeAlterada = false;
    // Minus one means that no grade mode was handed over, which keeps that case apart from a
    // product whose grade is 0.
    int gradeLida = -1;
    QStringList grades;
    std::array<double, 4> markupsGrupo{};
    // Stays at -1 until DefinirUnidadesVenda is called, so 0 proves that a hand-over took place
    // with nothing in it.
    int unidades = -1;

    void PHabilitaLocalEstoque() override { chamadas << u"PHabilitaLocalEstoque"_s; }
    void PTestaPermissao() override { chamadas << u"PTestaPermissao"_s; }
    void PHabilitaAliquotaFCP() override { chamadas << u"PHabilitaAliquotaFCP"_s; }
    bool FUsaSTNaSaidaPorUF() override { return stPorUF; }
    void PCursorEspera(bool) override {}
    void PVisibilidadeLocalizacao() override { chamadas << u"PVisibilidadeLocalizacao"_s; }
    void PHabilitaGradeServico() override { chamadas << u"PHabilitaGradeServico"_s; }
    void PLeIndicadorArredondamento() override { chamadas << u"PLeIndicadorArredondamento"_s; }
    // The comma operator logs the call first and then yields true, so the check of the product to
    // draw stock from passes in every test.
    bool CodProdBaixaExit2() override { return chamadas << u"CodProdBaixaExit2"_s, true; }
    void PEnabledCamposPessoais() override { chamadas << u"PEnabledCamposPessoais"_s; }
    void PHabilitaBtDadosAdicEcommerce() override { chamadas << u"PHabilitaBtDadosAdicEcommerce"_s; }
    void PCarregaAplicacoes() override { chamadas << u"PCarregaAplicacoes"_s; }
    // Takes ownership of the collection and lets it go when the call returns; just its size is
    // kept for the tests.
    void DefinirUnidadesVenda(std::unique_ptr<TColProdunid> Unidades) override
    {
        // A null collection counts as 0, the same as an empty one.
        unidades = Unidades ? Unidades->Count() : 0;
    }
    bool ModoMarkup() const override { return modoMarkup; }
    void DefinirMarkupAlterado(bool Sim) override { markupAlterado = Sim; }
    // The code, markups, prices and cost are ignored; the log shows that the call was made, not
    // what it carried.
    void DefinirValoresMarkup(const QString&, const std::array<double, 4>&, const std::array<double, 4>&,
                              double) override
    {
        chamadas << u"DefinirValoresMarkup"_s;
    }
    void DefinirMarkupsGrupo(const std::array<double, 4>& Markups) override { markupsGrupo = Markups; }
    void PLimpaGradesProduto() override { grades.clear(); }
    // Keeps a grade as code and active flag, such as "0001:S". GradesProduto gives the same list
    // back to the register, so what is added here is also what the register reads later.
    void PAcrescentaGradeProduto(const grades::TProdgrade& Grade) override
    {
        grades << Grade.GetCodgrade() + u":"_s + Grade.GetAtiva();
    }
    QStringList GradesProduto() const override { return grades; }
    bool GradeAlterada() const override { return gradeAlterada; }
    void DefinirGradeAlterada() override { gradeAlterada = true; }
    void DefinirGradeLida(int Grade) override { gradeLida = Grade; }
    void PCarregaServicoAtividade(const QString& CodProd, bool) override
    {
        chamadas << u"PCarregaServicoAtividade "_s + CodProd;
    }
    void cbxTipoRedBaseDifalChange() override { chamadas << u"cbxTipoRedBaseDifalChange"_s; }
    void PCarregaSTPorUF(const QString&) override { chamadas << u"PCarregaSTPorUF"_s; }
    void PLimpaPerfisImposto() override { chamadas << u"PLimpaPerfisImposto"_s; }
    // Accepts any set of profile items and returns true without recording it. Tests about profiles
    // therefore look at the flag and the tabs of the register, not at the call log.
    bool PMostraPerfisImposto(const TColPerfilimposto_itens&) override { return true; }
    bool FTemPerfilImpostoNaTela() const override { return perfilNaTela; }
    void PLiberaCodigosBeneficio() override { chamadas << u"PLiberaCodigosBeneficio"_s; }
    // The price is appended as a number with a decimal point, unlike the screen's texts, which use
    // a comma.
    void PCarregaDadosAdicEcom(const QString&, int PrecoIndice, double Preco) override
    {
        chamadas << u"PCarregaDadosAdicEcom %1 %2"_s.arg(PrecoIndice).arg(Preco);
    }
};

// Joins the register to a fake screen, a fake of the other topics and scripted dialogs, while the
// rows come from the test database. A test inserts rows, sets estado, calls registro() and
// PMostraDados(), then reads the outcome from v, rotinas and dialogos.
class RegistroCadProd : public TesteComBanco {
protected:
    // The branch "01" set here decides which stock rows a normal reading uses. Dropping the
    // parameters object makes the next reader load the settings from this test's own tables
    // instead of keeping those of an earlier test.
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        TParametrosBO::destruirInstancia();
    }
    // Session, parameters and login values are shared by the whole process. They are put back to
    // nothing here so that the branch and user of one test don't reach the next.
    void TearDown() override
    {
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // Product 000123 with its detail, two grade stock rows in branch 01 and
    // one in branch 02, its group, manufacturer, supplier, tax message,
    // revenue nature, CEST and two grades.
    void produtoCompleto()
    {
        // The grade switch has to be in the table before the register first asks for the
        // parameters, so call this method ahead of registro(), or drop the parameters object
        // afterwards.
        banco.executar(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S'"_s);
        // Several values are chosen because the screen shows them differently: ATIVO 'N' ticks
        // "Desativado", TIPODIVERSOS '15' ticks two of the three boxes checked, CUSTOOPERC 0.125
        // appears as 12,5, CODIGOMAPA '0' appears empty and the date 1899-12-30 appears as a blank
        // mask. The values are matched to the columns by position, so add a column and its value
        // at the same place in both lists.
        banco.executar(
            u"INSERT INTO PRODUTO (CODPROD, ATIVO, REFERENCIA, REFFABRICANTE, DESCRICAO, DESCRICAO2, TIPOPROD, "
            "CODGRUPO, CODSUBGRUPO, UNIDADEENT, UNIDADESAIDA, FATORCONVERSAO, MULTDIVIDE, PESO, FRACIONADO, "
            "CONTROLESERIE, TIPOENTREGA, GRADE, CODFABRIC, PRINCIPALFORNEC, MENSAGEM00, CODTRIBUT00, "
            "ALIQICMSREG00, MOTIVODESONERACAO01, TIPODIVERSOS, CODNATRECEITA, IDNATRECEITA, CODCEST, "
            "PRECO, PRECO2, LUCRO, DESCRICAOPRECO, PRECOPROMO, DATAINIPROMO, CUSTOOPERC, CONVERSAOETIQUETADEPRECOS, "
            "CAMPOLIVRE1, OBSERVACAO, TIPOLISTA, ISENTOANVISA, GERADESCONTOMANGA, PERCBIO, AGROTOXICO, "
            "CODIGOMAPA, CODIGOEMBALAGEM, ENVIARGTIN, ESCALARELEVANTE) VALUES ('000123', 'N', 'REF-1', 'FAB-9', "
            "'PARAFUSO', 'ACO', 'R', '007', '002', 'CX', 'UN', 12, 'M', 0.25, 'S', 'S', 'B', 2, '00044', "
            "'000777', '5', '000', 18, 3, '15', '101', 9, '0100100', 10, 11.5, 30, 'VAREJO', 8, "
            "'1899-12-30', 0.125, 4, 'LIVRE', 'NOTA', '2', 1, 1, 12.5, 'S', '0', '77', 0, 1)"_s);
        banco.executar(u"INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO, ALIQPIS, PIS_CST, PIS_ST, "
                       "PRECOMAXVENDA) VALUES ('000123', 'S', 1.65, '01', 1, 99.9)"_s);
        // The two rows of branch 01 differ in every figure, so a sum can be told from a last
        // value: the stock is 5 + 3 = 8, the blocked quantity 1 + 0 = 1 and the available stock 8
        // - 1 = 7, while the cost is the 8 of grade 0002.
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, "
                       "PRECOMEDIO, ESTMINIMO, ESTMAXIMO) VALUES ('000123', '01', '0001', 5, 1, 7, 6, 2, 20)"_s);
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, "
                       "PRECOMEDIO, ESTMINIMO, ESTMAXIMO) VALUES ('000123', '01', '0002', 3, 0, 8, 6.5, 3, 30)"_s);
        // A decoy for the normal reading: if branch 02 were counted, the stock would be 108 and
        // the cost 50. The copy test uses this same row as the one that must be found.
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                       "VALUES ('000123', '02', '0001', 100, 50)"_s);
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('007', 'FERRAGENS')"_s);
        banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00044', 'METALURGICA')"_s);
        // The supplier is inactive on purpose. Its code and name must still be shown, together
        // with the warning.
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000777', 'DISTRIBUIDORA', 'N')"_s);
        // The key is '005' while the product stores '5', so the validity is found only if the code
        // is padded to three digits before the lookup.
        banco.executar(u"INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) "
                       "VALUES ('005', 'ISENTO', '2026-01-01', '2026-12-31')"_s);
        banco.executar(u"INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA) VALUES (9, '101', 'MONOFASICO')"_s);
        banco.executar(u"INSERT INTO CODCEST (CODIGO, DESCRICAO) VALUES ('0100100', 'PARAFUSOS')"_s);
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'PEQUENO')"_s);
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'GRANDE')"_s);
        // Only this grade names another one to draw stock from, which is why GradesBaixar ends
        // with a single entry for two grades.
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE, CODGRADEBAIXAR) "
                       "VALUES ('000123', '0001', 'S', 15, '0009')"_s);
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) "
                       "VALUES ('000123', '0002', 'S', 16)"_s);
    }

    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    RotinasRegistroFalsas rotinas;
    DialogosRoteirizados dialogos;

    // Builds a register on the current connection. The context lives in the fixture so that it
    // outlasts the register returned, and a second call replaces it: don't go on using an earlier
    // register after calling this again. The screen, state and fakes are shared by the registers
    // made in one test, so texts and recorded calls carry over.
    std::unique_ptr<TRegistroCadProd> registro()
    {
        contexto_ = std::make_unique<TContextoCadProd>(TContextoCadProd{v, estado, conexao()});
        return std::make_unique<TRegistroCadProd>(*contexto_, rotinas);
    }

private:
    std::unique_ptr<TContextoCadProd> contexto_;
};

TEST_F(RegistroCadProd, ShowsEveryPageOfAProductWithItsSatellites)
{
    produtoCompleto();
    estado.Opcao = u"C"_s;
    // The short code is deliberate: it must be padded to "000123" for the lookup, and the padded
    // form is written back to CodigoPendente, as checked further down.
    estado.CodigoPendente = u"123"_s;
    auto r = registro();
    r->PMostraDados();

    // Pairs of control and expected text. Numbers carry a decimal comma and no padding zeros, and
    // check boxes read "S" or "N". TIPOENTREGA 'B' selects rdbBaixaAutomatica and leaves
    // rdbEntrega off, and the label price is 10 / 4 = 2,5.
    const std::pair<const char*, QString> esperados[] = {
        {"CodProd", u"000123"_s},
        {"Desativado", u"S"_s},
        {"Referencia", u"REF-1"_s},
        {"RefFabricante", u"FAB-9"_s},
        {"Descricao", u"PARAFUSO"_s},
        {"Descricao2", u"ACO"_s},
        {"TipoProd", u"T"_s},
        {"MostraGrupo", u"FERRAGENS"_s},
        {"CodSubGrupo", u"002"_s},
        {"FatorConversao", u"12"_s},
        {"Peso", u"0,25"_s},
        {"Fracionado", u"S"_s},
        {"chkControleSerie", u"S"_s},
        {"chkControleLote", u"N"_s},
        {"rdbBaixaAutomatica", u"S"_s},
        {"rdbEntrega", u"N"_s},
        // stock of both grade rows of the branch; costs of the last one
        {"Estoque", u"8"_s},
        {"QuantBloqueada", u"1"_s},
        {"Disponivel", u"7"_s},
        {"PrecoCusto", u"8"_s},
        {"PrecoMedio", u"6,5"_s},
        {"EstMaximo", u"30"_s},
        {"chkControleReceituario", u"S"_s},
        {"AliqPis", u"1,65"_s},
        {"CstPis", u"01"_s},
        {"ckPisSt", u"S"_s},
        {"PrecoMaxVenda", u"99,9"_s},
        {"MostraFabricante", u"METALURGICA"_s},
        {"edCodFornec", u"000777"_s},
        {"edMostraFornec", u"DISTRIBUIDORA"_s},
        {"Mensagem00", u"5"_s},
        {"MostraMensagem00", u"5"_s},
        {"edtValidadeMsgTrib00", u"31/12/2026"_s},
        {"edtValidadeMsgTrib01", u"__/__/____"_s},
        {"AliqICMSReg00", u"18"_s},
        {"cmbMotivoDesoneracao01", u"3"_s},
        {"ChbME", u"S"_s},
        {"ChbEPP", u"N"_s},
        {"ChbPR", u"S"_s},
        {"CodNat", u"101"_s},
        {"cmbNatReceita", u"9"_s},
        {"DescCEST", u"PARAFUSOS"_s},
        {"Preco", u"10"_s},
        {"Preco2", u"11,5"_s},
        {"Lucro", u"30"_s},
        {"DescricaoPreco", u"VAREJO"_s},
        {"PrecoPromocional", u"8"_s},
        {"DataIniPromocao", u"  /  /    "_s},
        {"CustoOperc", u"12,5"_s},
        {"edtPreco1Conv", u"2,5"_s},
        {"EdCampoLivre1", u"LIVRE"_s},
        {"Observacao", u"NOTA"_s},
        {"chkIsentoANVISA", u"S"_s},
        {"chkDescontoManga", u"S"_s},
        {"edtpBio", u"12,5"_s},
        {"ckAgrotoxico", u"S"_s},
        {"CodigoMAPA", QString()},
        {"CodigoEmbalagem", u"77"_s},
        {"chkSemGtin", u"N"_s},
        {"chkEscalaRelevante", u"S"_s},
        {"Pr_Ult_Ent1", u"0"_s},
        {"NomeFornecedor1", QString()},
    };
    // EXPECT rather than ASSERT lets the loop run to its end, and the control's name is printed
    // with each mismatch, so one run lists every wrong control.
    for (const auto& [controle, texto] : esperados)
        EXPECT_EQ(v.Texto(QString::fromLatin1(controle)), texto) << controle;

    // The stored type 'R' is shown as "T" and selects the first entry of the list. Writing the
    // controls back must turn it into 'R' again.
    EXPECT_EQ(v.Indice(u"MostraTipoProd"_s), 0);
    EXPECT_EQ(v.Texto(u"Grade"_s), u"NSN"_s);
    EXPECT_EQ(v.Indice(u"rgTipoLista"_s), 2);
    EXPECT_EQ(v.cores.value(u"Desativado"_s), QColor(Qt::red));
    EXPECT_EQ(v.titulo, u"Cadastro de Produtos - 000123 - PARAFUSO"_s);
    EXPECT_EQ(estado.CodigoPendente, u"000123"_s);
    EXPECT_EQ(r->DescricaoLida(), u"PARAFUSO"_s);
    // The register remembers the description and cost as they were read, apart from the controls.
    // The cost is the 8 of the last grade row of the branch, the same figure the screen shows.
    EXPECT_EQ(r->CustoLido(), 8);
    EXPECT_EQ(r->IdNatReceita(), 9);
    EXPECT_EQ(rotinas.gradeLida, 2);
    EXPECT_THAT(rotinas.grades, ElementsAre(u"0001:S"_s, u"0002:S"_s));
    // "Especial": both active grades with the branch's first cost.
    const auto linhas = v.linhas.value(u"GridCustos"_s);
    // The size is asserted because the following lines index the second row; with fewer rows the
    // test has to stop here instead of reading outside the list.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1].value(u"DESCRICAO"_s), u"GRANDE"_s);
    EXPECT_EQ(linhas[1].value(u"GRADE"_s), u"16"_s);
    EXPECT_TRUE(v.Visivel(u"tbsPrecoGrade"_s));
    ASSERT_EQ(r->GradesBaixar().Count(), 1);
    EXPECT_EQ(r->GradesBaixar().at(0).CodGradeBaixar, u"0009"_s);
    // An exact match: the inactive supplier gives one message and nothing else in this reading may
    // open a dialog.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor desativado."_s));
    // Consulting, with Opcao "C", leaves the navigation and export buttons enabled. The second
    // half of the test repeats the reading with "A", where both must be disabled.
    EXPECT_TRUE(v.Habilitado(u"BtAnterior"_s));
    EXPECT_TRUE(v.Habilitado(u"btExportar"_s));
    EXPECT_TRUE(v.Habilitado(u"BtReservasProduto"_s));
    EXPECT_FALSE(v.Habilitado(u"btGradeBaixar"_s));
    EXPECT_THAT(rotinas.chamadas, Contains(u"PTestaPermissao"_s));
    EXPECT_THAT(rotinas.chamadas, Contains(u"PCarregaServicoAtividade 000123"_s));
    // The product has no sale units, yet an empty collection must still be handed over, otherwise
    // the value would be -1.
    EXPECT_EQ(rotinas.unidades, 0);

    // An active product afterwards turns the caption back.
    banco.executar(u"UPDATE PRODUTO SET ATIVO = 'S' WHERE CODPROD = '000123'"_s);
    estado.CodigoPendente = u"000123"_s;
    estado.Opcao = u"A"_s;
    r->PMostraDados();
    EXPECT_EQ(v.Texto(u"Desativado"_s), u"N"_s);
    EXPECT_EQ(v.cores.value(u"Desativado"_s), QColor(Qt::black));
    EXPECT_FALSE(v.Habilitado(u"BtAnterior"_s));
    EXPECT_FALSE(v.Habilitado(u"btExportar"_s));
    EXPECT_THAT(rotinas.chamadas, Contains(u"PLimpaPerfisImposto"_s));
}

// The controls are written only after the product is found. The three recorded calls are the ones
// made regardless of the result, and the exact list shows that no later step, such as
// PTestaPermissao, runs for a missing product.
TEST_F(RegistroCadProd, AnUnknownCodeLeavesTheControlsAsTheyWere)
{
    v.DefinirTexto(u"Descricao"_s, u"ANTERIOR"_s);
    estado.CodigoPendente = u"999"_s;
    registro()->PMostraDados();
    EXPECT_EQ(v.Texto(u"Descricao"_s), u"ANTERIOR"_s);
    EXPECT_THAT(rotinas.chamadas,
                ElementsAre(u"PHabilitaLocalEstoque"_s, u"PVisibilidadeLocalizacao"_s, u"PHabilitaGradeServico"_s));
}

// When a copy is loaded, the stock figures are shown as zero even though the rows hold stock,
// while the cost is still taken over. CLONARREFERENCIAS decides whether the two references come
// along.
TEST_F(RegistroCadProd, ACopyKeepsNoStockAndTheReferencesOnlyWhenCloned)
{
    produtoCompleto();
    // The new code starts with "2" because, with ModoCodigoProduto 3, the branch comes from the
    // first character: "200001" is read for branch "02", not for the logged branch "01".
    banco.executar(u"UPDATE PRODUTO SET CODPROD = '200001' WHERE CODPROD = '000123'"_s);
    // Without a WHERE clause this moves the three stock rows to the new code, those of branch 01
    // included. They are needed for the fallback at the end of the test.
    banco.executar(u"UPDATE COMPPROD SET CODPROD = '200001'"_s);
    estado.CarregandoCopia = true;
    estado.CopiandoProduto = true;
    estado.ModoCodigoProduto = 3;
    for (const int clonar : {0, 1}) {
        banco.executar(u"UPDATE PARAFAT SET CLONARREFERENCIAS = %1"_s.arg(clonar));
        // The setting was just changed in the table. Unless the parameters object is dropped, the
        // second round would still see the value loaded in the first.
        TParametrosBO::destruirInstancia();
        estado.CodigoPendente = u"200001"_s;
        registro()->PMostraDados();
        EXPECT_EQ(v.Texto(u"Referencia"_s), clonar ? u"REF-1"_s : QString()) << clonar;
        EXPECT_EQ(v.Texto(u"RefFabricante"_s), clonar ? u"FAB-9"_s : QString()) << clonar;
        EXPECT_EQ(v.Texto(u"Estoque"_s), u"0"_s);
        EXPECT_EQ(v.Texto(u"QuantBloqueada"_s), u"0"_s);
        // branch "02" from the code's first character: its one row
        EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"50"_s);
        EXPECT_EQ(v.titulo, u"Cadastro de Produtos - Cópia do produto: 200001 - PARAFUSO"_s);
    }
    // Without a row in that branch, the rows of every branch are read.
    banco.executar(u"DELETE FROM COMPPROD WHERE CODEMPRESA = '02'"_s);
    // With branch 02 empty, the rows of branch 01 remain and the last one gives the cost: 8 for
    // grade 0002, where 50 was shown before.
    estado.CodigoPendente = u"200001"_s;
    registro()->PMostraDados();
    EXPECT_EQ(v.Texto(u"PrecoCusto"_s), u"8"_s);
}

// Three paths lead to two results: an empty code and the unknown "13" give the empty mask, while
// "12" is padded to "012" and gives the end date in day/month/year order. The start date is left
// null and doesn't matter here.
TEST_F(RegistroCadProd, MessageValidityIsItsEndDateOrTheEmptyMask)
{
    banco.executar(u"INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAFINAL) VALUES ('012', 'A', '2027-02-28')"_s);
    auto r = registro();
    EXPECT_EQ(r->FValidadeMensagem(QString()), u"__/__/____"_s);
    EXPECT_EQ(r->FValidadeMensagem(u"13"_s), u"__/__/____"_s);
    EXPECT_EQ(r->FValidadeMensagem(u"12"_s), u"28/02/2027"_s);
}

// A profile on screen hides the three tabs. Without one, the ICMS tab shows together with exactly
// one ST tab: the general one, or the one by state when stPorUF is set.
TEST_F(RegistroCadProd, TaxProfilesHideTheIcmsAndStTabs)
{
    banco.executar(u"UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'"_s);
    auto r = registro();
    struct Caso {
        bool perfilNaTela;
        bool stPorUF;
        bool icms, st, stPorUf;
    };
    for (const Caso& c : {Caso{true, false, false, false, false}, Caso{false, false, true, true, false},
                          Caso{false, true, true, false, true}}) {
        // The order counts: clearing the set makes everything visible, then the two ST tabs are
        // hidden again. A tab found visible afterwards was therefore shown by
        // PVisibilidadeAbasICMS and not left over from the previous case.
        v.ocultos.clear();
        v.Mostrar(u"SubstTribut"_s, false);
        v.Mostrar(u"SubstTributPorUF"_s, false);
        rotinas.perfilNaTela = c.perfilNaTela;
        rotinas.stPorUF = c.stPorUF;
        r->PVisibilidadeAbasICMS(true);
        EXPECT_EQ(v.Visivel(u"ICMSIPI"_s), c.icms) << c.perfilNaTela << c.stPorUF;
        EXPECT_EQ(v.Visivel(u"SubstTribut"_s), c.st) << c.perfilNaTela << c.stPorUF;
        EXPECT_EQ(v.Visivel(u"SubstTributPorUF"_s), c.stPorUf) << c.perfilNaTela << c.stPorUF;
        EXPECT_EQ(v.Habilitado(u"AliqIPI"_s), !c.perfilNaTela);
        // The first case disables AliqIPI. Clearing the set gives the next case a screen with
        // nothing disabled.
        v.desabilitados.clear();
    }
}

// A round trip: the product is shown, two controls are altered, and the screen is then read into
// new objects. Nothing is saved, so the row fetched again from the database still holds the stored
// values and serves as the reference.
TEST_F(RegistroCadProd, TheControlsGoBackIntoTheRowsAsShown)
{
    produtoCompleto();
    estado.Opcao = u"A"_s;
    estado.CodigoPendente = u"000123"_s;
    auto r = registro();
    r->PMostraDados();
    v.DefinirTexto(u"Descricao"_s, u"PARAFUSO NOVO"_s);
    // Ticking this box adds its digit between the two already stored: '15' becomes '125' in the
    // product.
    v.DefinirTexto(u"ChbEPP"_s, u"S"_s);

    auto lido = TProdutoDaoImpl(conexao()).RetornaProdutoCadastro(u"000123"_s);
    ASSERT_TRUE(lido);
    // The objects start empty, so a value found in them after filling can only have come from the
    // screen or from what the register remembers.
    TProduto p;
    r->PPreencheProduto(p);
    TProdutodetalhe d;
    r->PPreencheProdutoDetalhe(d);
    TCompprod c;
    r->PPreencheEstoqueFilial(c);

    EXPECT_EQ(p.GetDescricao(), u"PARAFUSO NOVO"_s);
    EXPECT_EQ(p.GetTipoprod(), u"R"_s);
    EXPECT_EQ(p.GetTipodiversos(), u"125"_s);
    EXPECT_EQ(p.GetGrade(), 2);
    EXPECT_EQ(p.GetTipolista(), u"2"_s);
    // The screen shows 12,5 and the product gets 0.125 back, so the percentage is divided by 100
    // on the way in. PercBio, checked below, is kept as 12.5 without scaling.
    EXPECT_DOUBLE_EQ(p.GetCustooperc(), 0.125);
    EXPECT_EQ(p.GetMotivoDesoneracao01(), 3);
    EXPECT_EQ(p.GetFracionado(), u"S"_s);
    EXPECT_EQ(p.GetIsentoAnvisa(), 1);
    EXPECT_DOUBLE_EQ(p.GetPercBio(), 12.5);
    // These columns must return exactly as stored. They are read by property name through the
    // meta-object, so a name has to match the declared property letter by letter, including the
    // mixed case of "CodCEST" and "EnviarGTIN".
    for (const char* coluna : {"Codgrupo", "Codsubgrupo", "Unidadeent", "Multdivide", "Fatorconversao", "Peso",
                               "Codfabric", "Principalfornec", "Mensagem00", "Aliqicmsreg00", "CodCEST",
                               "Campolivre1", "Observacao", "Referencia", "EscalaRelevante", "EnviarGTIN"}) {
        const QMetaObject& m = TProduto::staticMetaObject;
        const QMetaProperty prop = m.property(m.indexOfProperty(coluna));
        EXPECT_EQ(prop.readOnGadget(&p), prop.readOnGadget(lido.get())) << coluna;
    }
    EXPECT_EQ(d.GetControlereceituario(), u"S"_s);
    EXPECT_DOUBLE_EQ(d.GetAliqpis(), 1.65);
    EXPECT_EQ(d.GetPis_st(), 1);
    // Cost and maximum stock are those of the last grade row shown, 8 and 30, not sums over the
    // grades.
    EXPECT_DOUBLE_EQ(c.GetPrecocusto(), 8);
    EXPECT_DOUBLE_EQ(c.GetEstmaximo(), 30);
}

// A plain product of the code with the columns given.
void inserirProdutoSimples(const BancoDeTeste& Banco, const QString& Codigo, const QString& Colunas = {},
                           const QString& Valores = {})
{
    // Columns and values must agree in number and order, and the values must already be SQL
    // literals. With CODGRUPO and '003' the row gets CODPROD, DESCRICAO 'ITEM', GRADE 0 and
    // CODGRUPO '003'; with both left empty no stray comma is added. GRADE is fixed at 0 here, so a
    // test that needs another mode updates the row afterwards.
    Banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE%1) VALUES ('%2', 'ITEM', 0%3)"_s.arg(
        Colunas.isEmpty() ? QString() : u", "_s + Colunas, Codigo, Valores.isEmpty() ? QString() : u", "_s + Valores));
}

// The first product has no markups of its own, so margin 1 shows the 10 of its group, the label
// lblMarkup appears and the markups don't count as altered. The second has 25 and 5, which win
// over the group's 10 and 0, hide the label and set the flag.
TEST_F(RegistroCadProd, InMarkupModeTheGroupsMarkupsStandInForMissingOnes)
{
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, MARKUPPRECO1, MARKUPPRECO2, MARKUPPRECO3, "
                   "MARKUPPRECO4) VALUES ('003', 'G', 10, 0, 0, 0)"_s);
    inserirProdutoSimples(banco, u"000001"_s, u"CODGRUPO"_s, u"'003'"_s);
    inserirProdutoSimples(banco, u"000002"_s, u"CODGRUPO, MARKUPPRECO1, MARKUPPRECO2"_s, u"'003', 25, 5"_s);
    rotinas.modoMarkup = true;
    // the markups' own check looks the product up for the logged branch
    banco.executar(u"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"_s);
    // The branch row has to exist before the session is pointed at it, which is why the insert
    // comes first.
    TSessao::get()->DefineFilial(u"01"_s);
    auto r = registro();

    estado.CodigoPendente = u"000001"_s;
    r->PMostraDados();
    EXPECT_EQ(v.Texto(u"Lucro"_s), u"10"_s);
    EXPECT_TRUE(v.Visivel(u"lblMarkup"_s));
    EXPECT_FALSE(rotinas.markupAlterado);
    EXPECT_EQ(rotinas.markupsGrupo[0], 10);

    estado.CodigoPendente = u"000002"_s;
    r->PMostraDados();
    EXPECT_EQ(v.Texto(u"Lucro"_s), u"25"_s);
    EXPECT_EQ(v.Texto(u"Lucro2"_s), u"5"_s);
    EXPECT_FALSE(v.Visivel(u"lblMarkup"_s));
    EXPECT_TRUE(rotinas.markupAlterado);
}

// For the newer entry the price is 52 - 2 = 50, and 10 % IPI makes 55. The older one has no rate,
// so the product's fixed VALORIPI of 2 is added: 40 + 2 = 42. With the cost display on, or with
// IPI left out of the statistics, the same entries show 50 and 40.
TEST_F(RegistroCadProd, LastEntriesShowTheirPriceByTheBranchsRule)
{
    inserirProdutoSimples(banco, u"000005"_s, u"VALORIPI"_s, u"2"_s);
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000900', 'ATACADO', 'S')"_s);
    // two invoices: the newer one with IPI 10 %, price 50 and no stock cost
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA, NUMORD, NUMERONFORIGINAL) "
                   "VALUES ('01', '000100', '000900', '2026-03-01', 1, '100')"_s);
    banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA, NUMORD, NUMERONFORIGINAL) "
                   "VALUES ('01', '000101', '000900', '2026-03-05', 2, '101')"_s);
    banco.executar(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, PRECONF, "
                   "DESCVLR, QUANTIDADE, QTDUNIDSAIDA, ALIQIPI) VALUES ('01', '000100', '000900', '000005', '0000', "
                   "1, 40, 0, 3, 3, 0)"_s);
    // Quantity 4 and output quantity 8 differ so that the check below can tell which of the two is
    // shown.
    banco.executar(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, PRECONF, "
                   "DESCVLR, QUANTIDADE, QTDUNIDSAIDA, ALIQIPI) VALUES ('01', '000101', '000900', '000005', '0000', "
                   "1, 52, 2, 4, 8, 10)"_s);
    // A setting pair with the prices expected for the newest and the previous entry, and the
    // caption of the price label. The caption follows EXIBEPRECOCUSTOULTIMASENTRADAS alone; the
    // IPI setting leaves it as it is.
    struct Caso {
        const char* parametros;
        QString preco1, preco2, rotulo;
    };
    for (const Caso& c :
         {Caso{"EXIBEPRECOCUSTOULTIMASENTRADAS = 0, DADOSESTATISTICOSIPINFENT = 'S'", u"55"_s, u"42"_s,
               u"Preço unitário"_s},
          Caso{"EXIBEPRECOCUSTOULTIMASENTRADAS = 1, DADOSESTATISTICOSIPINFENT = 'S'", u"50"_s, u"40"_s,
               u"Preço custo"_s},
          Caso{"EXIBEPRECOCUSTOULTIMASENTRADAS = 0, DADOSESTATISTICOSIPINFENT = 'N'", u"50"_s, u"40"_s,
               u"Preço unitário"_s}}) {
        banco.executar(u"UPDATE PARACAD SET "_s + QString::fromLatin1(c.parametros));
        TParametrosBO::destruirInstancia();
        estado.CodigoPendente = u"000005"_s;
        registro()->PMostraDados();
        EXPECT_EQ(v.Texto(u"Pr_Ult_Ent1"_s), c.preco1) << c.parametros;
        EXPECT_EQ(v.Texto(u"Pr_Ult_Ent2"_s), c.preco2) << c.parametros;
        EXPECT_EQ(v.Texto(u"lblPrecoPenultEnt"_s), c.rotulo) << c.parametros;
    }
    // Group 1 is the newest entry by date. The note number is the original one, "101" and not the
    // padded "000101", and the quantity is the one in output units, 8 instead of 4.
    EXPECT_EQ(v.Texto(u"Data_Ult_Ent1"_s), u"05/03/2026"_s);
    EXPECT_EQ(v.Texto(u"NumNf1"_s), u"101"_s);
    EXPECT_EQ(v.Texto(u"Quant_Unid_Sai1"_s), u"8"_s);
    EXPECT_EQ(v.Texto(u"NomeFornecedor2"_s), u"ATACADO"_s);
    // two entries only: the third group stays cleared
    EXPECT_EQ(v.Texto(u"Pr_Ult_Ent3"_s), u"0"_s);
    EXPECT_EQ(v.Texto(u"Fornec_Ult_Ent3"_s), QString());
}

// The product stores a general exit ST and one for region 1. With ICMSPORREGIAO off, the stored
// 'S' and 12 of region 1 must not reach the screen.
TEST_F(RegistroCadProd, ExitStRowsFollowTheRegionSwitchAndTheMvaControls)
{
    banco.executar(u"UPDATE PARACAD SET SUBSTRIBSAIDA = 'S', ICMSPORREGIAO = 'N'"_s);
    inserirProdutoSimples(banco, u"000006"_s,
                          u"SUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, PERCIVASUBSTRIBSAIDA, SUBSTRIBSAIDAR1, "
                          "PERCICMSSUBSTRIBSAIDAR1"_s,
                          u"'S', 18, 40, 'S', 12"_s);
    banco.executar(u"INSERT INTO PRODUTODETALHE (CODPROD, PERCBASEREDST) VALUES ('000006', 30)"_s);
    // Given a known text beforehand, so that the "0" expected after the reading stands for a rate
    // that wasn't filled from the row.
    v.DefinirTexto(u"PercICMSSubsTribSaidaReg1"_s, u"0"_s);
    estado.CodigoPendente = u"000006"_s;
    registro()->PMostraDados();
    EXPECT_EQ(v.Texto(u"SubsTribSaida"_s), u"S"_s);
    EXPECT_EQ(v.Texto(u"CbxCalcularSTnaSaida"_s), u"S"_s);
    EXPECT_EQ(v.Texto(u"PercICMSSubsTribSaida"_s), u"18"_s);
    EXPECT_EQ(v.Texto(u"PercMVASTSaida"_s), u"40"_s);
    EXPECT_EQ(v.Texto(u"PercBaseRedStSaida"_s), u"30"_s);
    EXPECT_EQ(v.Texto(u"SubsTribSaidaReg1"_s), u"N"_s);
    EXPECT_EQ(v.Texto(u"PercICMSSubsTribSaidaReg1"_s), u"0"_s);

    // The visibility of the MVA control decides what is loaded: once it is hidden, both the stored
    // MVA of 40 and the base reduction of 30 are shown as 0.
    v.Mostrar(u"PercMVASTSaida"_s, false);
    estado.CodigoPendente = u"000006"_s;
    registro()->PMostraDados();
    EXPECT_EQ(v.Texto(u"PercMVASTSaida"_s), u"0"_s);
    EXPECT_EQ(v.Texto(u"PercBaseRedStSaida"_s), u"0"_s);
}

TEST_F(RegistroCadProd, MissingLookupsShowEmptyValues)
{
    // Carries the same revenue code '101' as the product but ID 4 instead of 9. A lookup by code
    // alone would find it; the expected empty result shows that the ID has to match too.
    banco.executar(u"INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA) VALUES (4, '101', 'OUTRA')"_s);
    banco.executar(
        u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000007', '01', '0000', 1)"_s);
    // Three references lead nowhere: the nature ID 9, the supplier '000404' and the product type
    // 'X'. The type keeps its text and merely selects no list entry, while the nature and the
    // supplier are emptied.
    inserirProdutoSimples(banco, u"000007"_s, u"CODNATRECEITA, IDNATRECEITA, PRINCIPALFORNEC, TIPOPROD"_s,
                          u"'101', 9, '000404', 'X'"_s);
    // Simulates the name left by the product shown before, which must be wiped when the supplier
    // isn't found.
    v.DefinirTexto(u"edMostraFornec"_s, u"DO ANTERIOR"_s);
    estado.CodigoPendente = u"000007"_s;
    auto r = registro();
    r->PMostraDados();
    EXPECT_EQ(v.Texto(u"CodNat"_s), QString());
    EXPECT_EQ(v.Texto(u"cmbNatReceita"_s), u"-1"_s);
    EXPECT_EQ(r->IdNatReceita(), 0);
    EXPECT_EQ(v.Texto(u"TipoProd"_s), u"X"_s);
    EXPECT_EQ(v.Indice(u"MostraTipoProd"_s), -1);
    EXPECT_FALSE(v.Visivel(u"tbsPrecoGrade"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não cadastrado."_s));
    EXPECT_EQ(v.Texto(u"edCodFornec"_s), QString());
    EXPECT_EQ(v.Texto(u"edMostraFornec"_s), QString());

    // Deleting shows no supplier message.
    dialogos.limpar();
    // The second reading uses "E" on the same product with the same missing supplier, so the
    // absence of a message depends on the operation and not on the data.
    estado.Opcao = u"E"_s;
    estado.CodigoPendente = u"000007"_s;
    r->PMostraDados();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The plain product is read first to show the ICMS tab visible, then the one with a profile row.
// The fake's perfilNaTela stays false throughout, so the tabs are hidden because of the loaded
// profile, not because of that answer.
TEST_F(RegistroCadProd, AlteringAProfiledProductLoadsItsProfilesAndHidesTheIcmsTabs)
{
    inserirProdutoSimples(banco, u"000008"_s);
    inserirProdutoSimples(banco, u"000009"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, 5, '000008')"_s);
    estado.Opcao = u"A"_s;
    auto r = registro();

    estado.CodigoPendente = u"000009"_s;
    r->PMostraDados();
    EXPECT_FALSE(r->PossuiPerfilImposto());
    EXPECT_TRUE(v.Visivel(u"ICMSIPI"_s));

    estado.CodigoPendente = u"000008"_s;
    r->PMostraDados();
    EXPECT_TRUE(r->PossuiPerfilImposto());
    EXPECT_FALSE(v.Visivel(u"ICMSIPI"_s));
    EXPECT_FALSE(v.Visivel(u"SubstTribut"_s));
    EXPECT_FALSE(v.Habilitado(u"ValorIPI"_s));

    // Consulting another product keeps the flag for the deletion.
    estado.Opcao = u"C"_s;
    estado.CodigoPendente = u"000009"_s;
    r->PMostraDados();
    // The flag still speaks of 000008, the last product read for alteration, although 000009 is on
    // screen. The tab is visible all the same, so tab visibility in a consultation must not be
    // derived from this flag.
    EXPECT_TRUE(r->PossuiPerfilImposto());
    EXPECT_TRUE(v.Visivel(u"ICMSIPI"_s));
}

TEST_F(RegistroCadProd, CommonGradePricesAndPhysicalStockComeFromTheBranch)
{
    banco.executar(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S', UTILIZACONTROLEENTREGA = 'S'"_s);
    inserirProdutoSimples(banco, u"000020"_s);
    // The helper inserts GRADE 0, so the common grade mode is set afterwards.
    banco.executar(u"UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000020'"_s);
    banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')"_s);
    banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0002', 'M')"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000020', '0001', 'S', 9)"_s);
    // An inactive grade is left out of the price grid, but its stock still counts: the 6 units of
    // grade 0002 are part of the 10 shown.
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000020', '0002', 'N')"_s);
    // The third row belongs to branch 02 and must stay out: the stock is 4 + 6 = 10, not 60, and
    // grade 0001 shows cost 3 and average 2,5 rather than 1 and 1.
    for (const char* linha : {"('000020', '01', '0001', 4, 3, 2.5)", "('000020', '01', '0002', 6, 3.5, 3)",
                              "('000020', '02', '0001', 50, 1, 1)"})
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "VALUES "_s + QString::fromLatin1(linha));
    // Released deliveries still to make count; delivered, unreleased,
    // another branch's and those of status "09" do not.
    banco.executar(
        u"INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, LIBERADOPARAENTREGA) VALUES (1, '01', '2026-03-01')"_s);
    // This delivery has no release date, so its item of 11 is not counted.
    banco.executar(u"INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA) VALUES (2, '01')"_s);
    // Of the five quantities only 2 and 1.5 qualify: 5 is already delivered, 7 has status "09" and
    // 11 belongs to the unreleased delivery. The physical stock is therefore 10 + 2 + 1.5 = 13.5,
    // and the distinct amounts make a wrongly counted row easy to spot from the total.
    for (const char* linha : {"(1, '01', 1, '000020', 2, '01', NULL)", "(2, '01', 1, '000020', 5, '01', '2026-03-02')",
                              "(3, '01', 1, '000020', 7, '09', NULL)", "(4, '01', 2, '000020', 11, '01', NULL)",
                              "(5, '01', 1, '000020', 1.5, '05', NULL)"})
        banco.executar(u"INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, STATUS, "
                       "DATAENTREGA) VALUES "_s + QString::fromLatin1(linha));
    estado.CodigoPendente = u"000020"_s;
    registro()->PMostraDados();

    EXPECT_EQ(v.Texto(u"Estoque"_s), u"10"_s);
    EXPECT_EQ(v.Texto(u"EstoqueFisico"_s), u"13,5"_s);
    EXPECT_TRUE(v.Visivel(u"tbsPrecoGrade"_s));
    const auto linhas = v.linhas.value(u"GridCustos"_s);
    ASSERT_EQ(linhas.size(), 1);  // the inactive grade is left out
    EXPECT_EQ(linhas[0].value(u"CODGRADE"_s), u"0001"_s);
    EXPECT_EQ(linhas[0].value(u"DESCRICAO"_s), u"P"_s);
    EXPECT_EQ(linhas[0].value(u"CUSTO"_s), u"3"_s);
    EXPECT_EQ(linhas[0].value(u"MEDIO"_s), u"2,5"_s);
    EXPECT_EQ(linhas[0].value(u"GRADE"_s), u"9"_s);
}

}  // namespace teste_registers_products_registro_cad_prod_test
