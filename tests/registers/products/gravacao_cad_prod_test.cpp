// Saving a product through the fake screen on a real database: the code of
// a new product in each numbering mode (also when another station takes the
// same code at once), the branch prices, the stock rows and costs per grade
// and branch, the description history, the audit and integration switches,
// markup prices, and that a failure leaves nothing of the save.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/precos/preco_custo_venda_calculado.h"
#include "model/produto/unidades/produnid.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_prod_falsa.h"

#include <functional>
#include <gtest/gtest.h>

namespace teste_registers_products_gravacao_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The other topics of the register as the save and the confirmation see
// them, with what a test gives them and what they were asked.
class RotinasFalsas : public IRotinasGravacaoCadProd, public IRotinasConfirmacaoCadProd {
public:
    QString CodFornecedorPrincipal() const override { return fornecedor; }
    // Answers yes only while a test's action is waiting, which is what leads the save to
    // PGravaFoto and gives the test a way to act in the middle of a save.
    bool TemFotoNova() const override { return static_cast<bool>(aoGravarFoto); }
    void PGravaFoto(const QString& CodProd) override
    {
        // The action is taken out before it is called, so it runs once. If the save starts again
        // with another code, the action is not repeated and TemFotoNova already answers no.
        if (auto acao = std::exchange(aoGravarFoto, {}))
            acao(CodProd);
    }
    void PGravaListaAplic(const QString&) override {}
    QList<TGradeGravacaoCadProd> GradesProduto() const override { return grades; }
    bool GradeMultiplasUnidades() const override { return false; }
    TCustoPendenteCadProd CustoPendente() const override { return custo; }
    // The date chosen by the save is written back into custo, where
    // EstoquePorGradeCriaSoOQueFaltaComOCustoPendente reads it.
    void DefinirDataCustoPendente(const QDate& Data) override { custo.DataCustoCalc = Data; }
    bool ModoMarkup() const override { return modoMarkup; }
    bool MarkupAlterado() const override { return false; }
    std::array<double, 4> MarkupsGrupo() const override { return markups; }
    TPrecoCustoVendaCalculado* PrecoCustoVenda() override { return nullptr; }
    // An empty collection is given as null, so a test that adds no unit presents a product without
    // a list of sale units.
    TColProdunid* UnidadesVenda() override { return unidades.Count() ? &unidades : nullptr; }
    void PGravaLogPrecosUnidade(const QString&, const QString&, const std::array<double, 4>&) override {}
    // The same flag answers that tax substitution by state is in use and makes GravaSTPorUF throw.
    // Without the yes here the save might not reach the failing step.
    bool FUsaSTNaSaidaPorUF() override { return falhaSTPorUF; }
    void GravaSTPorUF(const QString& CodProd, bool) override
    {
        if (falhaSTPorUF)
            throw Exception(u"grade do ST recusada para "_s + CodProd);
    }
    void PGravaCSOSNProduto(const QString&) override {}
    void PGravaCodigosBeneficio(const QString&) override {}
    void FGravaPerfisImpostoProduto(const QString&) override {}

    void PGravaLogPrecos() override {}
    void PGravaLogAlteracaoPreco() override {}
    void FGravaPrecosGrade(const QString& CodProd) override
    {
        // Throws from inside the save, after rows were written, so the caller has to undo them and
        // not just stop.
        if (falhaPrecosGrade)
            throw Exception(u"falha nos preços da grade de "_s + CodProd);
    }
    void PGravaTributIcmsEmpresa(const QString&) override {}
    void GravaGradesBaixar(const QString&) override {}
    void PCopiaParaRemoto(const QString& CodProd) override
    {
        // The throw comes before the code is noted, so copiados lists only products whose copy
        // went through. An empty list after a failed save shows that the copy was not reached.
        if (falhaCopia)
            throw Exception(u"base secundária fora do ar"_s);
        copiados << CodProd;
    }
    void PGravaEspelhoMercadoria(const QString&) override {}
    void PExecutaOpcao() override { ++opcoes; }
    void PCancelaOperacao() override { ++cancelamentos; }
    void VoltaCons() override {}
    void PCamposNaoEnabled() override {}
    void PVisibilidadeAbasICMS() override {}
    void LimparGradesAlteradas() override {}
    // One flag answers both GradeAlterada and GradeRedefinida, so a test cannot make the two
    // differ.
    bool GradeAlterada() const override { return gradeRedefinida; }
    bool GradeRedefinida() const override { return gradeRedefinida; }
    void AtualizaCustoLista(const QString& CodProd) override { chamadas << u"AtualizaCustoLista "_s + CodProd; }
    void GravaServicoAtividade(const QString& CodProd) override { chamadas << u"GravaServicoAtividade "_s + CodProd; }
    // The call is recorded even when it is refused. A false answer makes the confirmation give up
    // the inclusion.
    bool PGravaDadosAdicEcommerce(const QString& CodProd) override
    {
        chamadas << u"PGravaDadosAdicEcommerce "_s + CodProd;
        return !recusaEcommerce;
    }
    // The comma operator records the call and then yields true, so validation always passes and
    // the tests can count how often it was asked for.
    bool FValidaCampos() override { return chamadas << u"FValidaCampos"_s, true; }
    void PAbreDadosEcommerce(bool AposInclusao) override
    {
        chamadas << u"PAbreDadosEcommerce "_s + (AposInclusao ? u"S"_s : u"N"_s);
    }
    void ConcluirConfirmacao() override {}

    QString fornecedor;
    std::function<void(const QString&)> aoGravarFoto;
    QList<TGradeGravacaoCadProd> grades;
    TCustoPendenteCadProd custo;
    bool modoMarkup = false;
    std::array<double, 4> markups{};
    TColProdunid unidades;
    bool falhaPrecosGrade = false;
    bool falhaSTPorUF = false;
    bool falhaCopia = false;
    bool gradeRedefinida = false;
    bool recusaEcommerce = false;
    QStringList chamadas;
    QStringList copiados;
    int opcoes = 0;
    int cancelamentos = 0;
};

// What showing a product asks of the other topics: nothing here.
class RotinasRegistroMudas : public IRotinasRegistroCadProd {
public:
    void PHabilitaLocalEstoque() override {}
    void PTestaPermissao() override {}
    void PHabilitaAliquotaFCP() override {}
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void PCursorEspera(bool) override {}
    void PVisibilidadeLocalizacao() override {}
    void PHabilitaGradeServico() override {}
    void PLeIndicadorArredondamento() override {}
    bool CodProdBaixaExit2() override { return true; }
    void PEnabledCamposPessoais() override {}
    void PHabilitaBtDadosAdicEcommerce() override {}
    void PCarregaAplicacoes() override {}
    void DefinirUnidadesVenda(std::unique_ptr<TColProdunid>) override {}
    bool ModoMarkup() const override { return false; }
    void DefinirMarkupAlterado(bool) override {}
    void DefinirValoresMarkup(const QString&, const std::array<double, 4>&, const std::array<double, 4>&,
                              double) override
    {
    }
    void DefinirMarkupsGrupo(const std::array<double, 4>&) override {}
    void PLimpaGradesProduto() override {}
    // Grades read from the database are dropped here. A test that alters a product with grades has
    // to fill rotinas.grades itself, or the save sees none.
    void PAcrescentaGradeProduto(const grades::TProdgrade&) override {}
    QStringList GradesProduto() const override { return {}; }
    bool GradeAlterada() const override { return false; }
    void DefinirGradeAlterada() override {}
    void DefinirGradeLida(int) override {}
    void PCarregaServicoAtividade(const QString&, bool) override {}
    void cbxTipoRedBaseDifalChange() override {}
    void PCarregaSTPorUF(const QString&) override {}
    void PLimpaPerfisImposto() override {}
    bool PMostraPerfisImposto(const TColPerfilimposto_itens&) override { return false; }
    bool FTemPerfilImpostoNaTela() const override { return false; }
    void PLiberaCodigosBeneficio() override {}
    void PCarregaDadosAdicEcom(const QString&, int, double) override {}
};

// One workstation of the register: its screen, state, topics and save on
// a connection of its own.
struct Estacao {
    // No online store on this screen unless a test shows its button.
    explicit Estacao(TSQLConnection* Conexao) : contexto{v, estado, Conexao}
    {
        v.Mostrar(u"btDadosECommerce"_s, false);
    }
    bool inclui(const QString& Descricao)
    {
        // Only the mode and the description are set, so controls filled by the test beforehand
        // take part in the inclusion. Returns what the confirmation answers.
        estado.Opcao = u"I"_s;
        v.DefinirTexto(u"Descricao"_s, Descricao);
        return confirmacao.Confirma();
    }
    // The stored product on the screen, to be altered.
    void mostra(const QString& Codigo)
    {
        // The mode and the pending code have to be in place before PMostraDados, which loads that
        // product onto the screen. Tests change controls after this call, so that the loading does
        // not replace their values.
        estado.Opcao = u"A"_s;
        estado.CodigoPendente = Codigo;
        registro.PMostraDados();
    }
    bool altera(const QString& Descricao)
    {
        // Expects mostra to have run first, since the mode and the product being altered come from
        // there.
        v.DefinirTexto(u"Descricao"_s, Descricao);
        return confirmacao.Confirma();
    }
    // Each member below is built from those above: the context refers to the screen and the state,
    // the save uses the register, and the confirmation uses both. Reordering them would hand over
    // references to objects not yet built.
    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    RotinasFalsas rotinas;
    RotinasRegistroMudas rotinasRegistro;
    TContextoCadProd contexto;
    TRegistroCadProd registro{contexto, rotinasRegistro};
    TGravacaoCadProd gravacao{contexto, registro, rotinas};
    TConfirmacaoCadProd confirmacao{contexto, gravacao, registro, rotinas};
};

// Gives the tests a pinned clock, a logged user and branch, and a workstation built on first use.
// Helpers insert branches and products straight into the database, so that the save under test
// meets known rows.
class GravacaoCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        // The same day as the pinned clock, in the screen's format. The tests look for it in the
        // database as 10.03.2026.
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        // The hour matters as well: a changed promotion is stored with 09:30:00 as its starting
        // hour.
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        // The clock, the two singletons and the logged values outlive a test, so they are reset
        // here to keep one test's branch or date out of the next.
        relogio::fixar({});
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }
    // The station is created at the first call and then kept, so controls, state and fake answers
    // last from one loop round to the next. Tests that need an untouched screen build their own
    // Estacao instead.
    Estacao& estacao()
    {
        if (!a_)
            a_ = std::make_unique<Estacao>(conexao());
        return *a_;
    }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Branch 01 is already in the fresh database, so adding 02 and 03 makes the three branches
    // that the tests count.
    void filiais(const QStringList& Codigos) const
    {
        for (const QString& c : Codigos)
            banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('%1', 'FILIAL %1')"_s.arg(c));
    }
    // The registration date is set to 05.01.2026 because the description history uses it as the
    // start of the first period. A Grade of 0 is a product without grade.
    void produto(const QString& Codigo, const QString& Descricao = u"CANETA"_s, int Grade = 0) const
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, DT_CADASTRO) "
                       "VALUES ('%1', '%2', 'S', %3, '05.01.2026')"_s.arg(Codigo, Descricao).arg(Grade));
    }
    // An alteration of the description of a stored product.
    bool altera(const QString& Codigo, const QString& DescricaoNova)
    {
        // Shows the product again on each call, so it suits alterations of the description alone.
        // Tests that change other controls call mostra and altera separately and fill the controls
        // in between.
        estacao().mostra(Codigo);
        return estacao().altera(DescricaoNova);
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;

private:
    std::unique_ptr<Estacao> a_;
};

TEST_F(GravacaoCadProd, CodigoDoNovoProdutoEmCadaModo)
{
    struct Caso {
        const char* nome;
        // In mode 0 the code comes from the products already stored. Modes 1 and 3 build it from
        // the branch and the NPRODUTOS counter, and mode 2 keeps the typed code.
        int modo;
        QString filial;
        QStringList preparo;
        QString digitado;
        QStringList esperados;  // one inclusion per code
        int contador;           // NPRODUTOS of the branch afterwards (-1: no row)
    };
    // In mode 0 with reuse on, codes 1, 2 and 4 leave 000003 as the first gap. Without reuse,
    // 000123 leads to 000124, and P00999 is passed over because it is not made of digits only. In
    // mode 1 branch 01 and count 1 give 010001. In mode 3 branch 05 contributes its second
    // character, so counter 11 becomes 12 and the code is 500012.
    const QList<Caso> casos{
        {"reaproveita a primeira lacuna", 0, u"01"_s,
         {u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('REAPROVEITACODPROD', 'I', 1)"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'A')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'B')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000004', 'C')"_s},
         {}, {u"000003"_s}, -1},
        {"reaproveita sem codigo so de digitos", 0, u"01"_s,
         {u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('REAPROVEITACODPROD', 'I', 1)"_s},
         {}, {u"000001"_s}, -1},
        {"maior codigo mais um", 0, u"01"_s,
         {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'A')"_s,
          u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('P00999', 'GENERICO')"_s},
         {}, {u"000124"_s}, -1},
        {"sem codigo so de digitos", 0, u"01"_s,
         {u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('AB0007', 'A')"_s}, {}, {u"000001"_s}, -1},
        {"filial primeiro, sem contador", 1, u"01"_s, {}, {}, {u"010001"_s, u"010002"_s}, 2},
        {"segundo caractere da filial", 3, u"05"_s,
         {u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('05', 'CINCO')"_s,
          u"INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES ('05', 11)"_s},
         {}, {u"500012"_s}, 12},
        {"digitado", 2, u"01"_s, {}, u"XY0001"_s, {u"XY0001"_s}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has a database of its own, because the stored codes and the counter decide the
        // next code and would carry over from one case to another.
        BancoDeTeste novo;
        for (const QString& sql : c.preparo)
            novo.executar(sql);
        auto cn = novo.novaConexao();
        ValoresLogin().FilialLogada = c.filial;
        for (const QString& esperado : c.esperados) {
            // A new station for each code, so the second inclusion starts from a blank screen and
            // its code cannot come from what the first one left there.
            Estacao e(cn.get());
            // The mode and the typed code have to be set before inclui, which draws the code
            // during the confirmation.
            e.estado.ModoCodigoProduto = c.modo;
            e.v.DefinirTexto(u"CodProd"_s, c.digitado);
            ASSERT_TRUE(e.inclui(u"LAPIS"_s)) << dialogos.textos().join(u" | "_s).toStdString();
            EXPECT_EQ(novo.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(esperado)).toString(),
                      u"LAPIS"_s)
                << esperado.toStdString();
        }
        const QVariant contador =
            novo.valor(u"SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = '%1'"_s.arg(c.filial));
        // An invalid value stands for no counter row and is turned into -1. Modes 0 and 2 must not
        // create a row, while the two inclusions in mode 1 start one and leave it at 2.
        EXPECT_EQ(contador.isValid() ? contador.toInt() : -1, c.contador);
    }
}

TEST_F(GravacaoCadProd, DuasEstacoesIncluindoAoMesmoTempoGravamAsDuas)
{
    {
        BancoDeTeste novo;
        novo.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'A')"_s);
        // Two connections keep the stations apart, so B can finish its save while A is still in
        // the middle of its own.
        auto cnA = novo.novaConexao();
        auto cnB = novo.novaConexao();
        Estacao a(cnA.get());
        Estacao b(cnB.get());
        // The other station saves while this one has drawn its code and
        // not yet written it.
        bool bGravou = false;
        a.rotinas.aoGravarFoto = [&](const QString&) { bGravou = b.inclui(u"DA ESTACAO B"_s); };
        ASSERT_TRUE(a.inclui(u"DA ESTACAO A"_s)) << dialogos.textos().join(u" | "_s).toStdString();
        // Without this check a failed save of B would go unnoticed: A would simply keep its code
        // and there would have been no collision to resolve.
        ASSERT_TRUE(bGravou);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM PRODUTO WHERE DESCRICAO STARTING 'DA ESTACAO'"_s).toInt(), 2);
        // With 000123 as the highest code, both stations draw 000124. B writes it first and keeps
        // it, so A has to move on to 000125 and neither product is lost.
        EXPECT_EQ(b.gravacao.CodigoGravado(), u"000124"_s);
        EXPECT_EQ(a.gravacao.CodigoGravado(), u"000125"_s);
    }
}

TEST_F(GravacaoCadProd, PropagarGravaOPrecoEmCadaFilial)
{
    filiais({u"02"_s, u"03"_s});
    // Prices are kept per branch only with this switch on, so it is set before the first save.
    banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    for (const bool propagar : {true, false}) {
        SCOPED_TRACE(propagar);
        banco.executar(u"DELETE FROM PRECOFILIAL"_s);
        Estacao& e = estacao();
        e.v.DefinirTexto(u"cbxPropagar"_s, propagar ? u"S"_s : u"N"_s);
        e.v.DefinirTexto(u"Preco"_s, u"15,90"_s);
        e.v.DefinirTexto(u"DescricaoPreco"_s, u"VAREJO"_s);
        ASSERT_TRUE(e.inclui(u"CADERNO"_s));
        const QString cod = e.gravacao.CodigoGravado();
        // With 01, 02 and 03 registered, a ticked box gives three rows and an unticked one gives a
        // single row. The next check shows that this single row belongs to the logged branch.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRECOFILIAL WHERE CODPROD = '%1' AND PRECO = 15.9 "
                        "AND DESCRICAOPRECO = 'VAREJO'"_s.arg(cod)),
                  propagar ? 3 : 1);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRECOFILIAL WHERE CODPROD = '%1' AND CODEMPRESA = '01'"_s.arg(cod)), 1);
    }
}

TEST_F(GravacaoCadProd, PrecoPorMarkupDoGrupo)
{
    struct Caso {
        double markup;
        double preco;
    };
    // The markup is a share of the sale price and not an addition to the cost: 10 / (1 - 0.20) =
    // 12.5, where adding 20% would give 12. At 100 the divisor would be zero, and the price is
    // stored as 0.
    for (const Caso& c : {Caso{20, 12.5}, Caso{100, 0}}) {
        SCOPED_TRACE(c.markup);
        Estacao& e = estacao();
        e.rotinas.modoMarkup = true;
        e.rotinas.markups = {c.markup, 0, 0, 0};
        e.v.DefinirTexto(u"PrecoCusto"_s, u"10,00"_s);
        // A profit of 35 is typed to show that it is not used: the price follows the group's
        // markup, and MARKUPPRECO1 is stored as 0.
        e.v.DefinirTexto(u"Lucro"_s, u"35"_s);
        ASSERT_TRUE(e.inclui(u"REGUA"_s));
        const QString cod = e.gravacao.CodigoGravado();
        EXPECT_DOUBLE_EQ(banco.valor(u"SELECT PRECO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(cod)).toDouble(), c.preco);
        EXPECT_DOUBLE_EQ(banco.valor(u"SELECT MARKUPPRECO1 FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(cod)).toDouble(),
                         0);
    }
}

TEST_F(GravacaoCadProd, InclusaoSemGradeCriaOEstoqueDeCadaFilialComLimitesSoNaLogada)
{
    filiais({u"02"_s, u"03"_s});
    Estacao& e = estacao();
    e.v.DefinirTexto(u"PrecoCusto"_s, u"7,50"_s);
    // The minimum stock is typed once but belongs to the logged branch. The checks below expect
    // the 4 in a single row, that of branch 01.
    e.v.DefinirTexto(u"EstMinimo"_s, u"4"_s);
    ASSERT_TRUE(e.inclui(u"BORRACHA"_s));
    const QString cod = e.gravacao.CodigoGravado();
    // A product without grade gets its stock rows under grade 0000, one per branch, with zero
    // stock. On inclusion the cost of 7.5 goes to all three rows, unlike the minimum stock.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND CODGRADE = '0000' AND ESTOQUE = 0 "
                    "AND PRECOCUSTO = 7.5"_s.arg(cod)),
              3);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND ESTMINIMO = 4"_s.arg(cod)), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND ESTMINIMO = 4 "
                    "AND CODEMPRESA = '01'"_s.arg(cod)),
              1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM TIPOSERVICOPRODUTO WHERE CODPROD = '%1' "
                    "AND CODTIPOSERVICO = '-1'"_s.arg(cod)),
              1);
}

TEST_F(GravacaoCadProd, CustoIntegradoComDuasGradesETresFiliais)
{
    filiais({u"02"_s, u"03"_s});
    // With the integrated cost on, the new cost has to reach every branch. Without it the cost
    // would stay in the logged one, as EstoquePorGradeCriaSoOQueFaltaComOCustoPendente shows.
    banco.executar(u"UPDATE PARAFAT SET PRECOCUSTOINT = 'S'"_s);
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S'"_s);
    produto(u"000050"_s, u"CAMISA"_s, 1);
    for (const QString g : {u"0001"_s, u"0002"_s}) {
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000050', '%1', 'S')"_s.arg(g));
        // Stock rows exist only in branch 01, one per grade. The save has to create the rows of
        // branches 02 and 03 as well as update these two.
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOMEDIO, PRECOCUSTO) "
                       "VALUES ('000050', '01', '%1', 3, 8, 8)"_s.arg(g));
    }
    Estacao& e = estacao();
    e.mostra(u"000050"_s);
    // Filled after mostra, because the silent register fake does not pass the stored grades on to
    // the save.
    e.rotinas.grades = {{u"0001"_s, {}, 0, {}, u"S"_s, false}, {u"0002"_s, {}, 0, {}, u"S"_s, false}};
    e.v.DefinirTexto(u"PrecoCusto"_s, u"11,00"_s);
    ASSERT_TRUE(e.altera(u"CAMISA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    // Two grades in three branches make six rows, each with the new cost and the day of the pinned
    // clock.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000050' AND PRECOCUSTO = 11 "
                    "AND DATACUSTOCALC = '10.03.2026'"_s),
              6);
    // The two rows that already existed keep their stock of 3, so the cost was updated in place
    // and the rows were not created again.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000050' AND ESTOQUE = 3"_s), 2);
    // The key is 01 followed by the product code 000050. At least six audit rows are expected
    // under it, as many as there are stock rows.
    EXPECT_GE(conta(u"SELECT COUNT(*) FROM MOVLOG WHERE CHAVE = '01000050'"_s), 6);
}

TEST_F(GravacaoCadProd, GradeRetiradaPerdeSoAsLinhasDeEstoqueSemMovimento)
{
    // A database without the store's variants: a retired grid's rows go.
    banco.executar(u"DROP TABLE ECOM_PRODUTO_FILHO"_s);
    filiais({u"02"_s});
    produto(u"000060"_s, u"BERMUDA"_s, 1);
    for (const QString g : {u"0001"_s, u"0002"_s, u"0003"_s}) {
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000060', '%1', 'S')"_s.arg(g));
        for (const QString f : {u"01"_s, u"02"_s})
            banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                           "VALUES ('000060', '%1', '%2', 0)"_s.arg(f, g));
    }
    // Grade 0003 moved in branch 02 only.
    banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                   "TIPOMOV, DOCUMENTO, QUANTIDADE, SEQUENCIA) VALUES ('02', '000060', '0003', '2026-03-01', 'C', "
                   "'00000001', '09', '2600000001', 1, 1)"_s);
    Estacao& e = estacao();
    e.mostra(u"000060"_s);
    // Grades 0002 and 0003 are missing from the list, which is how the save learns that they were
    // retired.
    e.rotinas.grades = {{u"0001"_s, {}, 0, {}, u"S"_s, false}};
    ASSERT_TRUE(e.altera(u"BERMUDA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    // Six rows existed, three grades in two branches. Both rows of 0001 stay, both of 0002 go, and
    // 0003 loses branch 01 but keeps branch 02, where it moved: 2 + 0 + 1 = 3.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000060'"_s), 3);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000060' AND CODGRADE = '0001'"_s), 2);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '000060' AND CODGRADE = '0003' "
                    "AND CODEMPRESA = '02'"_s),
              1);
}

TEST_F(GravacaoCadProd, HistoricoDaDescricaoUmaLinhaPorMes)
{
    produto(u"000070"_s, u"LIVRO AZUL"_s);
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO VERDE"_s));
    // Still in March, so the second change falls in the month that already has a history row.
    relogio::fixar(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO ROXO"_s));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM REGISTRO_0205 WHERE CODPROD = '000070'"_s), 1);
    // The row keeps the description from before the month's first change, LIVRO AZUL, and not the
    // LIVRO VERDE in between. It starts at the registration date, and its end moves from 10 to 20
    // March.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM REGISTRO_0205 WHERE CODPROD = '000070' AND DESCR_ANT_ITEM = 'LIVRO AZUL' "
                    "AND DT_INI = '05.01.2026' AND DT_FIM = '20.03.2026'"_s),
              1);
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000070'"_s).toString(), u"LIVRO ROXO"_s);

    // On the month's last day the description stays and nothing is written.
    relogio::fixar(QDateTime(QDate(2026, 3, 31), QTime(9, 0)));
    // The save still succeeds on the last day of the month. Only the new description is left out,
    // and the user is told so.
    ASSERT_TRUE(altera(u"000070"_s, u"LIVRO PRETO"_s));
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000070'"_s).toString(), u"LIVRO ROXO"_s);
    EXPECT_EQ(banco.valor(u"SELECT DT_FIM FROM REGISTRO_0205 WHERE CODPROD = '000070'"_s).toDate(), QDate(2026, 3, 20));
    EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(u"A descrição do produto não será alterada."_s));
}

// With the grade joined to the item's description, the old description is
// kept once per grade, with each grade's text.
TEST_F(GravacaoCadProd, HistoricoDaDescricaoPorGradeQuandoAGradeCompoeODescritivo)
{
    // The UPDATE that follows would change nothing in an empty table, so a row is inserted first
    // when there is none.
    if (conta(u"SELECT COUNT(*) FROM PARATLM"_s) == 0)
        banco.executar(u"INSERT INTO PARATLM (CONCATENAR_PRODUTO_GRADE) VALUES (1)"_s);
    banco.executar(u"UPDATE PARATLM SET CONCATENAR_PRODUTO_GRADE = 1"_s);
    produto(u"000080"_s, u"CAMISETA"_s, 1);
    for (const auto& [g, d] : {std::pair{u"0001"_s, u"P"_s}, std::pair{u"0002"_s, u"M"_s}}) {
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('%1', '%2')"_s.arg(g, d));
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000080', '%1', 'S')"_s.arg(g));
    }
    Estacao& e = estacao();
    e.mostra(u"000080"_s);
    e.rotinas.grades = {{u"0001"_s, {}, 0, {}, u"S"_s, false}, {u"0002"_s, {}, 0, {}, u"S"_s, false}};
    ASSERT_TRUE(e.altera(u"CAMISETA GOLA V"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    // Each row holds the old description followed by the grade's own text, as in CAMISETA - P. The
    // inner ORDER BY puts the grades in a known order before LIST joins them, so the whole text
    // can be compared.
    EXPECT_EQ(banco.valor(u"SELECT LIST(L, ';') FROM (SELECT CODGRADE || '=' || DESCR_ANT_ITEM AS L "
                          "FROM REGISTRO_0205 WHERE CODPROD = '000080' ORDER BY CODGRADE)"_s)
                  .toString(),
              u"0001=CAMISETA - P;0002=CAMISETA - M"_s);
}

TEST_F(GravacaoCadProd, AuditoriaEIntegracaoSoComSuasChaves)
{
    struct Caso {
        bool log;
        bool integ;
    };
    for (const Caso& c : {Caso{false, false}, Caso{true, false}, Caso{false, true}, Caso{true, true}}) {
        // The label joins both switches into one number: 10 is audit only, 1 is integration only
        // and 11 is both.
        SCOPED_TRACE(c.log * 10 + c.integ);
        banco.executar(u"UPDATE PARACAD SET USARLOG = '%1', USARINTEG = '%2'"_s.arg(c.log ? u"S"_s : u"N"_s,
                                                                                   c.integ ? u"S"_s : u"N"_s));
        // Both tables are emptied in each round, so that any row counted afterwards was written by
        // this inclusion.
        banco.executar(u"DELETE FROM MOVLOG"_s);
        banco.executar(u"DELETE FROM MVINTEG"_s);
        Estacao e(conexao());
        ASSERT_TRUE(e.inclui(u"GIZ"_s));
        // Only the presence of rows is compared with the switch. How many rows an inclusion writes
        // may change without breaking this test.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG"_s) > 0, c.log);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MVINTEG"_s) > 0, c.integ);
    }
}

TEST_F(GravacaoCadProd, FalhaNaGravacaoNaoDeixaNada)
{
    struct Caso {
        const char* nome;
        QStringList preparo;  // makes the save fail
        bool falhaPrecosGrade;
        bool falhaSTPorUF;
        int tipoGrade;
        QString mensagem;
    };
    // The failures come from different places: a trigger in the database itself, the grade prices,
    // the tax by state, and a rule of the cost step. The failing step puts its message after the
    // general one, so the expected text is the end of a longer dialog.
    const QList<Caso> casos{
        {"no estoque da filial",
         {u"CREATE EXCEPTION E_FALHA 'estoque recusado'"_s,
          u"CREATE TRIGGER T_FALHA FOR COMPPROD BEFORE UPDATE AS BEGIN EXCEPTION E_FALHA; END"_s},
         false, false, 0, u"Ocorreu um erro durante a atualização do preço custo:\r"_s},
        {"nos precos da grade, depois de tudo", {}, true, false, 0, u"falha nos preços da grade de 000090"_s},
        {"no ST por estado", {}, false, true, 0, u"Falha ao salvar a Subst. Tributária!"_s},
        {"produto de grade sem grades", {}, false, false, 1,
         u"Impossível lançar o preço de custo para esse produto, pois o mesmo usa grade \re não existem "
         "relações definidas entre produto e grade."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BancoDeTeste novo;
        novo.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, DT_CADASTRO) VALUES ('000090', 'MESA', %1, "
                      "'05.01.2026')"_s.arg(c.tipoGrade));
        novo.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, PRECO) VALUES ('000090', 'CX', '01', 9)"_s);
        // The product of kind 1 gets neither stock rows nor grades, which is what makes its cost
        // impossible to store in the last case.
        if (c.tipoGrade == 0)
            novo.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                          "VALUES ('000090', '01', '0000', 0, 5)"_s);
        for (const QString& sql : c.preparo)
            novo.executar(sql);
        auto cn = novo.novaConexao();
        Estacao e(cn.get());
        e.mostra(u"000090"_s);
        e.rotinas.falhaPrecosGrade = c.falhaPrecosGrade;
        e.rotinas.falhaSTPorUF = c.falhaSTPorUF;
        // The database holds the unit CX and the screen brings DZ. If the exchange of units were
        // not undone with the rest, the check below would find DZ instead of CX.
        auto* unidade = new TProdunid;
        unidade->SetUnidade(u"DZ"_s);
        unidade->SetCodempresa(u"01"_s);
        e.rotinas.unidades.Adicionar(unidade);
        // The cost changes from 5 to 6, so the save has a new cost to store and reaches the
        // COMPPROD update that the trigger refuses.
        e.v.DefinirTexto(u"PrecoCusto"_s, u"6"_s);
        // Texts shown while the product was loading are dropped, so that only those of the save
        // are examined.
        dialogos.limpar();
        EXPECT_FALSE(e.altera(u"MESA REDONDA"_s));
        EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(
            u"Ocorreu um erro durante a atualização do produto:\r"_s + c.mensagem))
            << dialogos.textos().join(u" | "_s).toStdString();
        // The description, the units, the history and the detail row belong to the same save, so
        // all of them have to be as before.
        EXPECT_EQ(novo.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000090'"_s).toString(), u"MESA"_s);
        EXPECT_EQ(novo.valor(u"SELECT LIST(UNIDADE) FROM PRODUNID WHERE CODPROD = '000090'"_s).toString(), u"CX"_s);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM REGISTRO_0205"_s).toInt(), 0);
        EXPECT_EQ(novo.valor(u"SELECT COUNT(*) FROM PRODUTODETALHE"_s).toInt(), 0);
        // The copy to the other database must not happen for a save that was undone, because
        // undoing this save would not reach it.
        EXPECT_TRUE(e.rotinas.copiados.isEmpty());
    }
}

TEST_F(GravacaoCadProd, ErroDepoisDaGravacaoDizQueOProdutoFoiGravado)
{
    Estacao& e = estacao();
    e.rotinas.falhaCopia = true;
    // The confirmation answers true although the copy failed: by then the product is stored and
    // cannot be reported as refused.
    ASSERT_TRUE(e.inclui(u"PINCEL"_s));
    const QString cod = e.gravacao.CodigoGravado();
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(cod)).toString(), u"PINCEL"_s);
    // The order counts. The warning about the later error comes first, and the usual message with
    // the new code still follows it.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{u"O produto %1 foi gravado, mas ocorreu um erro depois da gravação:\r"
                           "base secundária fora do ar"_s
                               .arg(cod),
                           u"Código do produto PINCEL é %1."_s.arg(cod)}));
    // The screen goes on to its next step once, as after a save without errors.
    EXPECT_EQ(e.rotinas.opcoes, 1);
}

TEST_F(GravacaoCadProd, ServicoGeraOProdutoRelacionadoNumaSegundaGravacao)
{
    banco.executar(u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('OFERECEPRODUTORELACIONADO', 'I', 1)"_s);
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        // The products are deleted in each round so that the codes start again at 000001 for the
        // service and 000002 for its related product.
        banco.executar(u"DELETE FROM PRODUTO"_s);
        banco.executar(u"DELETE FROM PRODUTODETALHE"_s);
        Estacao& e = estacao();
        e.rotinas.chamadas.clear();
        e.v.DefinirTexto(u"TipoProd"_s, u"S"_s);
        e.v.DefinirTexto(u"CodGrupo"_s, u"050"_s);
        e.v.DefinirTexto(u"AliqISS"_s, u"5"_s);
        // The answer is scripted before the inclusion, because the question about the related
        // product appears while Confirma is running.
        dialogos.responder(sim);
        ASSERT_TRUE(e.inclui(u"INSTALACAO"_s));
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), sim ? 2 : 1);
        EXPECT_EQ(banco.valor(u"SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = '000001'"_s).toString(), u"S"_s);
        // After a yes, the related product is stored with type R and the service points to it
        // through CODPRODRELACIONADO, so its code has to be known before the service's detail is
        // completed.
        if (sim) {
            EXPECT_EQ(banco.valor(u"SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = '000002'"_s).toString(), u"R"_s);
            EXPECT_EQ(banco.valor(u"SELECT CODPRODRELACIONADO FROM PRODUTODETALHE "
                                  "WHERE CODPROD = '000001'"_s).toString(),
                      u"000002"_s);
        }
        // inclui calls Confirma directly, without validation, so the one recorded call comes from
        // the second save. After a no there is none.
        EXPECT_EQ(e.rotinas.chamadas.count(u"FValidaCampos"_s), sim ? 1 : 0);
        // The mark has to be cleared again, or the next inclusion would be treated as the related
        // product of a service.
        EXPECT_FALSE(e.confirmacao.GeraProdutoRelacionado());
        // No answer left over proves that the question was asked in both rounds, also where the
        // reply was no.
        EXPECT_EQ(dialogos.respostasPendentes(), 0);
    }
}

TEST_F(GravacaoCadProd, IntegracaoDasGradesExclusaoSoDoQueSaiDaTabela)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    // With the table of the store's variants present, the grade rows are edited in place. Without
    // it they are deleted and inserted again, which changes both the integration actions and the
    // prices.
    for (const bool tabelaFilhos : {false, true}) {
        SCOPED_TRACE(tabelaFilhos);
        BancoDeTeste novo;
        if (!tabelaFilhos)
            novo.executar(u"DROP TABLE ECOM_PRODUTO_FILHO"_s);
        novo.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
        novo.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000060', 'BLUSA', 1)"_s);
        for (const QString g : {u"0001"_s, u"0009"_s})
            novo.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) "
                          "VALUES ('000060', '%1', 'S', 3)"_s.arg(g));
        auto cn = novo.novaConexao();
        Estacao e(cn.get());
        e.mostra(u"000060"_s);
        // Grade 0001 has 4 as its list price and 6.0 as its grid price, and 0002 has only the list
        // price. The stored 0009 is no longer in the list, while 0002 is not stored yet.
        e.rotinas.grades = {{u"0001"_s, u"789"_s, 4, 6.0, u"S"_s, true}, {u"0002"_s, {}, 4, {}, u"S"_s, false}};
        ASSERT_TRUE(e.altera(u"BLUSA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
        const auto acoes = [&](const QString& Acao) {
            return novo.valor(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'PRODGRADE' AND ACAO = '%1'"_s.arg(Acao))
                .toInt();
        };
        // Reinserted rows take the grid's price; edited rows the list's.
        if (tabelaFilhos) {
            // Nothing is excluded: 0001 and 0002 are both sent as A, even though 0002 is new.
            // Grade 0009 keeps its row and its price of 3, and 0001 takes the list's 4.
            EXPECT_EQ(acoes(u"E"_s), 0);
            EXPECT_EQ(acoes(u"A"_s), 2);
            EXPECT_EQ(novo.valor(u"SELECT LIST(CODGRADE || ':' || CAST(PRECOGRADE AS INTEGER)) FROM "
                                 "(SELECT * FROM PRODGRADE WHERE CODPROD = '000060' ORDER BY CODGRADE)"_s)
                          .toString(),
                      u"0001:4,0002:4,0009:3"_s);
        } else {
            // The stored 0001 and 0009 are both sent as excluded, then 0001 and 0002 as included.
            // Grade 0001 comes back with the grid's 6, while 0002, without a grid price, falls
            // back to the list's 4.
            EXPECT_EQ(acoes(u"E"_s), 2);
            EXPECT_EQ(acoes(u"I"_s), 2);
            EXPECT_EQ(novo.valor(u"SELECT LIST(CODGRADE || ':' || CAST(PRECOGRADE AS INTEGER)) FROM "
                                 "(SELECT * FROM PRODGRADE WHERE CODPROD = '000060' ORDER BY CODGRADE)"_s)
                          .toString(),
                      u"0001:6,0002:4"_s);
        }
        // The store mark of grade 0001, the last value given in its list entry, is kept whichever
        // way the rows were written.
        EXPECT_EQ(novo.valor(u"SELECT ECOMMERCE FROM PRODGRADE "
                             "WHERE CODPROD = '000060' AND CODGRADE = '0001'"_s).toInt(),
                  1);
    }
}

TEST_F(GravacaoCadProd, ColunasQueNaoSaoOValorDoControle)
{
    struct Caso {
        QString tipo;
        QString gravado;
    };
    for (const Caso& c : {Caso{u"T"_s, u"R"_s}, Caso{u"P"_s, u"V"_s}, Caso{u"I"_s, u"I"_s}, Caso{u"S"_s, u"S"_s}}) {
        SCOPED_TRACE(c.tipo.toStdString());
        Estacao& e = estacao();
        e.v.DefinirTexto(u"TipoProd"_s, c.tipo);
        // Ticked on purpose, to show that an inclusion does not take the deactivated mark from the
        // screen.
        e.v.DefinirTexto(u"Desativado"_s, u"S"_s);
        e.v.DefinirTexto(u"ChbEPP"_s, u"S"_s);
        e.v.DefinirTexto(u"ChbCredPresumido"_s, u"S"_s);
        ASSERT_TRUE(e.inclui(u"TESOURA"_s));
        const QString cod = e.gravacao.CodigoGravado();
        const auto coluna = [&](const QString& Nome) {
            return banco.valor(u"SELECT %1 FROM PRODUTO WHERE CODPROD = '%2'"_s.arg(Nome, cod)).toString();
        };
        EXPECT_EQ(coluna(u"TIPOPROD"_s), c.gravado);
        EXPECT_EQ(coluna(u"ATIVO"_s), u"S"_s);  // a new product is always active
        EXPECT_EQ(coluna(u"TIPODIVERSOS"_s), u"26"_s);
    }
}

// Series and lots are stored only where the installation controls them, the
// way the product leaves the shop as ticked, and the popular pharmacy mark
// only where the installation keeps it.
TEST_F(GravacaoCadProd, SerieLoteEntregaEFarmaciaPopularSeguemOsParametros)
{
    struct Caso {
        const char* nome;
        const char* serie;
        const char* lote;
        const char* esperado;  // CONTROLESERIE|ACEITAPRECOZERO|CONTROLELOTE|TIPOENTREGA|FARMACIAPOPULAR, untouched ones empty
    };
    // In the case with lots only, ACEITAPRECOZERO stays empty along with CONTROLESERIE, so it
    // follows the series switch and not the lot switch. FARMACIAPOPULAR is N in each case,
    // although its box is ticked, because the switch is off.
    const Caso casos[] = {
        {"ambos controlados", "S", "S", "S|S|S|E|N"},
        {"nenhum controlado", "N", "N", "|||E|N"},
        {"so lotes", "N", "S", "||S|E|N"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar(u"UPDATE PARAFAT SET CONTROLESERIE = '%1', CONTROLELOTE = '%2'"_s.arg(
            QLatin1String(c.serie), QLatin1String(c.lote)));
        banco.executar(u"UPDATE PARACAD SET CONTROLAFARMACIAPOPULAR = 'N'"_s);
        // The parameters have to be dropped after the UPDATE, or the save might still use the
        // switches read in the previous round.
        TParametrosBO::destruirInstancia();
        Estacao& e = estacao();
        e.v.DefinirTexto(u"chkControleSerie"_s, u"S"_s);
        e.v.DefinirTexto(u"AceitaPrecoZero"_s, u"S"_s);
        e.v.DefinirTexto(u"chkControleLote"_s, u"S"_s);
        e.v.DefinirTexto(u"rdbEntrega"_s, u"S"_s);
        e.v.DefinirTexto(u"UsaFarmaciaPopular"_s, u"S"_s);
        ASSERT_TRUE(e.inclui(u"ALICATE"_s));
        // In Firebird a null makes the whole joined text null. COALESCE avoids that and shows a
        // null as a dash, so the empty places in the expected text mean an empty string and not a
        // missing value.
        EXPECT_EQ(banco.valor(u"SELECT COALESCE(CONTROLESERIE, '-') || '|' || COALESCE(ACEITAPRECOZERO, '-') || '|' "
                              "|| COALESCE(CONTROLELOTE, '-') || '|' || COALESCE(TIPOENTREGA, '-') || '|' || "
                              "COALESCE(FARMACIAPOPULAR, '-') FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(
                                  e.gravacao.CodigoGravado()))
                      .toString()
                      .toStdString(),
                  c.esperado);
    }
}

TEST_F(GravacaoCadProd, HoraDaPromocaoSoMudaComAPromocao)
{
    produto(u"000080"_s, u"COLA"_s);
    banco.executar(u"UPDATE PRODUTO SET PRECOPROMO = 2.5, DATAINIPROMO = '01.03.2026', DATAFIMPROMO = '31.03.2026', "
                   "HORAINICPROMOCAO = '08:00:00' WHERE CODPROD = '000080'"_s);
    struct Caso {
        QString fim;
        QString hora;
    };
    // The first round confirms the same price and dates, so the stored 08:00:00 stays. The second
    // ends the promotion a day earlier, which counts as a change and takes 09:30:00 from the
    // pinned clock.
    for (const Caso& c : {Caso{u"31/03/2026"_s, u"08:00:00"_s}, Caso{u"30/03/2026"_s, u"09:30:00"_s}}) {
        SCOPED_TRACE(c.fim.toStdString());
        Estacao& e = estacao();
        e.mostra(u"000080"_s);
        e.v.DefinirTexto(u"PrecoPromocional"_s, u"2,50"_s);
        e.v.DefinirTexto(u"DataIniPromocao"_s, u"01/03/2026"_s);
        e.v.DefinirTexto(u"DataFimPromocao"_s, c.fim);
        ASSERT_TRUE(e.altera(u"COLA"_s));
        EXPECT_EQ(banco.valor(u"SELECT HORAINICPROMOCAO FROM PRODUTO WHERE CODPROD = '000080'"_s).toString(), c.hora);
    }
    // Without both dates there is no promotion.
    Estacao& e = estacao();
    e.mostra(u"000080"_s);
    // This is the text of an empty date mask. Only the end date is cleared, yet the price, the
    // start date and the hour have to go too.
    e.v.DefinirTexto(u"DataFimPromocao"_s, u"  /  /    "_s);
    ASSERT_TRUE(e.altera(u"COLA"_s));
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT PRECOPROMO FROM PRODUTO WHERE CODPROD = '000080'"_s).toDouble(), 0);
    // 30.12.1899 is day zero of the Delphi date type, so this is how an empty date ends up in the
    // column.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO WHERE CODPROD = '000080' AND DATAINIPROMO = '30.12.1899' "
                    "AND COALESCE(HORAINICPROMOCAO, '') = ''"_s),
              1);
}

TEST_F(GravacaoCadProd, FornecedorPrincipal)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    produto(u"000030"_s, u"TINTA"_s);
    banco.executar(u"INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000030', '000007', "
                   "'N', 'T-77')"_s);
    // LIST over no rows gives null, which becomes an empty text. Two principal suppliers would
    // appear joined by a comma and fail the comparison.
    const auto principais = [&] {
        return banco.valor(u"SELECT LIST(CODFORNEC) FROM RELPRFO WHERE CODPROD = '000030' AND PRINCIPAL = 'S'"_s)
            .toString();
    };
    struct Caso {
        QString fornecedor;
        QString principais;
        int linhas;
        int integracoes;  // new MVINTEG rows of the relation
    };
    // The rounds build on each other. First 000005 is added beside 000007, one integration row.
    // Repeating it writes nothing. Then 000007 becomes principal and the row of 000005 is removed,
    // two integration rows. At last no supplier is given and the row of 000007 goes, one more.
    for (const Caso& c : {Caso{u"000005"_s, u"000005"_s, 2, 1}, Caso{u"000005"_s, u"000005"_s, 2, 0},
                          Caso{u"000007"_s, u"000007"_s, 1, 2}, Caso{{}, {}, 0, 1}}) {
        SCOPED_TRACE(c.fornecedor.toStdString());
        // MVINTEG is not emptied between rounds, so the new rows are counted as a difference.
        const int antes = conta(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'RELPRFO'"_s);
        estacao().rotinas.fornecedor = c.fornecedor;
        ASSERT_TRUE(altera(u"000030"_s, u"TINTA"_s));
        EXPECT_EQ(principais(), c.principais);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM RELPRFO WHERE CODPROD = '000030'"_s), c.linhas);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'RELPRFO'"_s) - antes, c.integracoes);
    }
}

TEST_F(GravacaoCadProd, CustoNovoChegaAosProdutosQueBaixamNeste)
{
    banco.executar(u"UPDATE PARAFAT SET CONTROLEACOUGUE = 'S'"_s);
    produto(u"000100"_s, u"BOI INTEIRO"_s);
    // CODPRODBAIXA ties this product to 000100, and through it the new cost of the whole animal
    // reaches the cut.
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000101', 'PICANHA', '000100')"_s);
    for (const QString& p : {u"000100"_s, u"000101"_s})
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                       "VALUES ('%1', '01', '0000', 0, 5)"_s.arg(p));
    struct Caso {
        QString custo;
        double derivado;
        int listas;
    };
    // Confirming the same cost of 5 passes nothing on and does not update the list. A cost of 9
    // reaches the derived product and calls AtualizaCustoLista once.
    for (const Caso& c : {Caso{u"5,00"_s, 5, 0}, Caso{u"9,00"_s, 9, 1}}) {
        SCOPED_TRACE(c.custo.toStdString());
        Estacao& e = estacao();
        // The station is shared by both rounds, so the recorded calls are cleared before the
        // count.
        e.rotinas.chamadas.clear();
        e.mostra(u"000100"_s);
        e.v.DefinirTexto(u"PrecoCusto"_s, c.custo);
        ASSERT_TRUE(e.altera(u"BOI INTEIRO"_s)) << dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_DOUBLE_EQ(banco.valor(u"SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '000101'"_s).toDouble(),
                         c.derivado);
        EXPECT_EQ(e.rotinas.chamadas.count(u"AtualizaCustoLista 000100"_s), c.listas);
    }
}

TEST_F(GravacaoCadProd, LojaVirtualRecusaAInclusaoOuAbreOsDadosDepois)
{
    for (const bool recusa : {true, false}) {
        SCOPED_TRACE(recusa);
        banco.executar(u"DELETE FROM PRODUTO"_s);
        dialogos.limpar();
        Estacao e(conexao());
        // The visible button is what makes the store take part in the save. The constructor of
        // Estacao hides it for the other tests.
        e.v.Mostrar(u"btDadosECommerce"_s, true);
        e.rotinas.recusaEcommerce = recusa;
        // The question about the store's data comes only after a successful inclusion, so an
        // answer is scripted only for that round.
        if (!recusa)
            dialogos.responder(true);
        // A refusal by the store's data has to leave no product at all, while the other round
        // stores it and then opens those data, with S marking that it was just included.
        EXPECT_EQ(e.inclui(u"BOLA"_s), !recusa);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), recusa ? 0 : 1);
        if (recusa)
            EXPECT_EQ(dialogos.textos(),
                      QStringList{u"Não é possível integrar produto com grade especial para loja virtual."_s});
        else
            EXPECT_TRUE(e.rotinas.chamadas.contains(u"PAbreDadosEcommerce S"_s));
    }
}

TEST_F(GravacaoCadProd, AlteracaoLimpaSkusInativosAvisaDoSTEGravaOServico)
{
    banco.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, SKUATIVA) VALUES ('000110', 0)"_s);
    banco.executar(u"INSERT INTO ECOM_PRODUTO_FILHO (CODPROD_KXE, SKUATIVA) VALUES ('000110', 1)"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000110', 'CONSERTO', 'S')"_s);
    banco.executar(u"INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, OPERACAO, TIPOPESSOA, PADRAO) "
                   "VALUES ('0500', '000110', 0, 0, 1)"_s);
    Estacao& e = estacao();
    // Reports the grades as redefined, the situation in which the variants of the store are
    // revised during the alteration.
    e.rotinas.gradeRedefinida = true;
    e.mostra(u"000110"_s);
    e.v.DefinirTexto(u"SubsTrib"_s, u"S"_s);
    e.v.DefinirTexto(u"SubsTribSaidaReg1"_s, u"S"_s);
    ASSERT_TRUE(e.altera(u"CONSERTO"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    // Of the two variants only the active one may remain. The next line uses conta to read its
    // SKUATIVA value, not to count rows.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = '000110'"_s), 1);
    EXPECT_EQ(conta(u"SELECT SKUATIVA FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = '000110'"_s), 1);
    // Tax substitution on both entry and exit brings a warning only. The alteration has already
    // succeeded above.
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Não é aconselhável cadastrar um produto informando substituição tributária "
                          "na entrada e na saída."_s});
    EXPECT_TRUE(e.rotinas.chamadas.contains(u"GravaServicoAtividade 000110"_s));
    // The detail row takes the code from the product's default CSOSN_PROD row, although the test
    // types no such code on the screen.
    EXPECT_EQ(banco.valor(u"SELECT CODCSOSN FROM PRODUTODETALHE WHERE CODPROD = '000110'"_s).toString(), u"0500"_s);
}

TEST_F(GravacaoCadProd, EstoquePorGradeCriaSoOQueFaltaComOCustoPendente)
{
    filiais({u"02"_s});
    Estacao& e = estacao();
    e.v.DefinirTexto(u"Grade"_s, u"SNN"_s);
    e.rotinas.grades = {{u"0001"_s, {}, 0, {}, u"S"_s, false}, {u"0002"_s, {}, 0, {}, u"S"_s, false}};
    // The pending cost comes from the cost topic and not from a control, so it is given through
    // the fake. It has to reach the rows of both branches.
    e.rotinas.custo.PrecoNF = 3;
    e.rotinas.custo.Condicoes = u"30 DIAS"_s;
    e.v.DefinirTexto(u"PrecoCusto"_s, u"4,00"_s);
    ASSERT_TRUE(e.inclui(u"MEIA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    const QString cod = e.gravacao.CodigoGravado();
    const auto linhas = [&](const QString& Condicao) {
        return conta(u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND %2"_s.arg(cod, Condicao));
    };
    // Two grades in two branches make four rows, all with the pending price, the conditions and
    // the date of the pinned clock.
    EXPECT_EQ(linhas(u"PRECONF = 3 AND CONDICOES = '30 DIAS' AND DATACUSTOCALC = '10.03.2026'"_s), 4);
    // Without the integrated cost only the logged branch gets the cost.
    EXPECT_EQ(linhas(u"PRECOCUSTO = 4"_s), 2);
    EXPECT_EQ(linhas(u"PRECOCUSTO = 4 AND CODEMPRESA = '01'"_s), 2);
    // The pending cost came without a date, and the save hands back the day it used.
    EXPECT_EQ(e.rotinas.custo.DataCustoCalc, QDate(2026, 3, 10));

    // A grade added later gets its rows in both branches; the others stay.
    banco.executar(u"UPDATE COMPPROD SET ESTOQUE = 7 WHERE CODPROD = '%1'"_s.arg(cod));
    e.mostra(cod);
    // The two earlier grades are still in the list, so only 0003 is new to the save.
    e.rotinas.grades << TGradeGravacaoCadProd{u"0003"_s, {}, 0, {}, u"S"_s, false};
    ASSERT_TRUE(e.altera(u"MEIA"_s)) << dialogos.textos().join(u" | "_s).toStdString();
    // Four rows plus two for grade 0003 make six. The stock of 7 set beforehand would be lost if
    // the older rows were written again, so finding it four times shows that they were left alone.
    EXPECT_EQ(linhas(u"1 = 1"_s), 6);
    EXPECT_EQ(linhas(u"ESTOQUE = 7"_s), 4);
    EXPECT_EQ(linhas(u"CODGRADE = '0003' AND ESTOQUE = 0"_s), 2);
}

TEST_F(GravacaoCadProd, FalhaNaInclusaoDesfazTudoEAbandonaAOperacao)
{
    Estacao& e = estacao();
    e.rotinas.falhaPrecosGrade = true;
    EXPECT_FALSE(e.inclui(u"APONTADOR"_s));
    // The message already names code 000001, so the code had been drawn when the failure came.
    // Even so, neither the product nor its stock rows may remain.
    EXPECT_EQ(dialogos.textos(), QStringList{u"Ocorreu um erro durante a inclusão no cadastro de produtos:\r"
                                             "falha nos preços da grade de 000001"_s});
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPPROD"_s), 0);
    // A failed inclusion is abandoned: the operation is cancelled once and the next step of the
    // screen is not run.
    EXPECT_EQ(e.rotinas.cancelamentos, 1);
    EXPECT_EQ(e.rotinas.opcoes, 0);
    // The drawn code is removed from the screen, since no product was stored under it.
    EXPECT_TRUE(e.v.Texto(u"CodProd"_s).isEmpty());
    EXPECT_FALSE(e.v.Habilitado(u"BbEstLocal"_s));
    EXPECT_FALSE(e.v.Habilitado(u"CodLocalizacao"_s));
}

}  // namespace

}  // namespace teste_registers_products_gravacao_cad_prod_test
