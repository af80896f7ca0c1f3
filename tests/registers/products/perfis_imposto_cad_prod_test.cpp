// The tax profiles linked to a product on the register, on a fresh
// database: adding (twice, overlapping, missing), removing the last link,
// and writing the links on save.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "registers/taxes/natreceita_dao.h"
#include "registers/taxes/parceiro/parceiro_tributario_teste.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_perfis_imposto_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the routines of other topics that the profiles call. It keeps the flag of each tab
// visibility request and counts the loads, and it takes from fields set by the test whether the
// product had links and which profile the search picked. The remaining routines do nothing,
// succeed, or answer that nothing was chosen.
class RotinasPerfisFalsas : public IRotinasPerfisImpostoCadProd {
public:
    void PVisibilidadeAbasICMS(bool Manter) override { visibilidades << Manter; }
    // Counts the call and then yields false through the comma operator. The page test relies on
    // the count to prove that a second show loads nothing.
    bool FCarregaPerfisImposto() override { return ++carregamentos, false; }
    bool PossuiPerfilImposto() override { return possuia; }
    std::optional<std::pair<int, QString>> PesquisarPerfilImposto() override { return escolha; }
    void MostrarPerfilImposto(int) override {}
    void PCursorEspera(bool) override {}
    bool FBuscaCEST(const QString&) override { return true; }
    void PCarregaNaturezaReceita() override {}
    bool FValidaNatReceita() override { return true; }
    std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa&) override { return std::nullopt; }

    QList<bool> visibilidades;
    int carregamentos = 0;
    // Whether the product had links when it was shown, which is apart from the links now on the
    // form. It lets the save test tell a product whose links were all removed from one that never
    // had any.
    bool possuia = false;
    // The id and description picked in the search; no value, the initial state, means that nothing
    // was chosen.
    std::optional<std::pair<int, QString>> escolha;
};

// Puts the topic on a database with branch 01 logged in and product 000123 in alteration. Tests
// link profiles with adiciona, then read the displayed grid through ids and the stored links
// through itensGravados, so the form and the table are checked apart.
class PerfisImpostoCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        // The shared parameters outlive a test, so they are dropped first; otherwise values read
        // by an earlier test could still be in use.
        TParametrosBO::destruirInstancia();
        ValoresLogin().FilialLogada = u"01"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
        // The text 5102 and the description VENDA of this row come back in the operation shown
        // with a linked profile. This setup writes no such row for operation 002, and profile 4,
        // which uses it, is still accepted.
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                       u"VALUES ('001', '5102', 'VENDA', '1', 'N', 'N')"_s);
        // 1 and 2 share operation 001 in branch 01; 3 is inactive and shares
        // it too; 4 sells by 002.
        perfil(1, 1, u"VAREJO"_s, u"001"_s);
        perfil(2, 1, u"ATACADO"_s, u"001"_s);
        perfil(3, 0, u"ANTIGO"_s, u"001"_s);
        perfil(4, 1, u"OUTRA"_s, u"002"_s);
        // In mode "A" a link can be removed after a question; the removal test switches to "C" to
        // show that nothing happens there.
        estado.Opcao = u"A"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
        visao.DefinirTexto(u"Descricao"_s, u"PARAFUSO"_s);
    }
    void TearDown() override
    {
        // Both singletons outlive the fixture, so they are destroyed here to keep the next test
        // from starting with this branch and user.
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    // Writes a profile with one branch and one operation, the pair that decides whether two
    // profiles overlap. The branch is always 01, so among these profiles the overlap depends on
    // the operation and on the active flag. The texts go straight into the SQL, so a description
    // with an apostrophe would break the statement.
    void perfil(int Id, int Ativo, const QString& Descricao, const QString& CodOper)
    {
        banco.executar(u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, %2, '%3')"_s.arg(Id).arg(Ativo).arg(
            Descricao));
        banco.executar(u"INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')"_s.arg(Id));
        banco.executar(
            u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '%2')"_s.arg(Id).arg(CodOper));
    }
    // Goes through the code field as a user would. A successful add empties that field, so it is
    // filled again for each call.
    bool adiciona(const QString& Codigo)
    {
        visao.DefinirTexto(u"edtCodPerfilImposto"_s, Codigo);
        return perfis.FAdicionaPerfilImposto();
    }
    // Reads the rows of the fake screen and not the topic's own list, so it shows what was
    // displayed, in row order.
    QStringList ids() const
    {
        QStringList r;
        for (const TLinhaGradeCadProd& l : visao.Linhas(u"dbgPerfilImposto"_s))
            r << l.value(u"ID_PerfilImposto"_s);
        return r;
    }
    // The inner query sorts the ids so that the joined text has a known order: links 1 and 4 give
    // "1,4", which splits into two entries.
    QStringList itensGravados()
    {
        const QString lista = banco
                                  .valor(u"SELECT LIST(ID_PERFILIMPOSTO, ',') FROM (SELECT ID_PERFILIMPOSTO FROM "
                                         u"PERFILIMPOSTO_ITENS WHERE CODPROD = '000123' ORDER BY ID_PERFILIMPOSTO)"_s)
                                  .toString();
        // LIST over no rows gives null and so an empty text. Splitting that would yield one empty
        // entry, and a product without links would not compare as empty.
        return lista.isEmpty() ? QStringList() : lista.split(u',');
    }

    // Members are constructed in the order of declaration: the context takes the view and the
    // state, and the topic takes the context and the routines, so each must stay below what it
    // uses. The connection is asked for at this point, before SetUp runs.
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    TContextoCadProd contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    RotinasPerfisFalsas rotinas;
    TPerfisImpostoCadProd perfis{contexto, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

// A linked profile has to appear in two places, the grid and the topic's list, where its id and
// description are joined as "1 - VAREJO" and its operation is attached.
TEST_F(PerfisImpostoCadProd, AdicionarMostraOPerfilComSuasOperacoes)
{
    EXPECT_TRUE(adiciona(u"1"_s));
    EXPECT_THAT(ids(), ElementsAre(u"1"_s));
    EXPECT_EQ(visao.Linhas(u"dbgPerfilImposto"_s)[0].value(u"Ativo"_s), u"Sim"_s);
    ASSERT_EQ(perfis.Perfis().size(), 1);
    const TPerfilVinculadoCadProd& p = perfis.Perfis()[0];
    EXPECT_EQ(p.PerfilImposto, u"1 - VAREJO"_s);
    ASSERT_EQ(p.Operacoes.size(), 1);
    EXPECT_EQ(p.Operacoes[0].TipoOperacao, u"VENDA"_s);
    // The row stores 5102 without a slash, so the slash is added on the way to the link; the part
    // after it is empty because the row holds a single code.
    EXPECT_EQ(p.Operacoes[0].CFOPOperacao, u"5102/"_s);
    // After an add the code field is empty and focused, ready for the next code.
    EXPECT_EQ(visao.Texto(u"edtCodPerfilImposto"_s), QString());
    EXPECT_EQ(visao.Focado(), u"edtCodPerfilImposto"_s);
    EXPECT_TRUE(perfis.ListaPerfisAberta());
    EXPECT_EQ(perfis.QuantidadePerfisVinculados(), 1);
}

// Each case starts with profile 1 as the one link, so the count stays 1 after a refusal and
// becomes 2 when profile 4 is accepted. A repeated code is told apart from an overlap: 1 gets the
// already linked message, while 2, another profile with operation 001 in branch 01, gets the text
// that names the operation and the profile holding it.
TEST_F(PerfisImpostoCadProd, AdicionarRecusado)
{
    const QString sobreposto =
        u"O tipo de operação \"001 - VENDA\" já está vinculado a \reste produto através do Perfil de Imposto "
        u"\"1 - VAREJO\".\r\rNão será permitido vincular ao produto mais de um Perfil de Imposto \rque contenha o "
        u"mesmo tipo de operação e filial."_s;
    struct Caso {
        QString codigo;
        bool aceito;
        QString mensagem;
    };
    for (const Caso& c : {Caso{u"1"_s, false, u"Perfil de Imposto já está vinculado a este produto."_s},
                          Caso{u"2"_s, false, sobreposto},
                          Caso{u"99"_s, false, u"Nenhum Perfil de Imposto encontrado para o código informado."_s},
                          Caso{u""_s, false, u"Código do Perfil de Imposto não pode ficar em branco."_s},
                          Caso{u"4"_s, true, {}}}) {
        SCOPED_TRACE(c.codigo.toStdString());
        // Without this the add of profile 1 would be refused as a repeat from the second case on.
        perfis.PLimpaPerfisImposto();
        ASSERT_TRUE(adiciona(u"1"_s));
        // Cleared after the first add, so the texts compared below come from the tried code alone.
        dialogos.limpar();
        EXPECT_EQ(adiciona(c.codigo), c.aceito);
        EXPECT_EQ(perfis.QuantidadePerfisVinculados(), c.aceito ? 2 : 1);
        if (c.aceito)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
}

// Profile 3 has the same operation and branch as profile 1, so the add of 1 would be refused if
// inactive links counted in the overlap. The inactive one stays linked and is shown with "Não" in
// the grid.
TEST_F(PerfisImpostoCadProd, PerfilInativoNaoImpedeOutroDaMesmaOperacao)
{
    ASSERT_TRUE(adiciona(u"3"_s));
    EXPECT_TRUE(adiciona(u"1"_s));
    EXPECT_THAT(ids(), ElementsAre(u"3"_s, u"1"_s));
    EXPECT_EQ(visao.Linhas(u"dbgPerfilImposto"_s)[0].value(u"Ativo"_s), u"Não"_s);
}

// The removal acts on the grid's current row and asks first: a no keeps the link, a yes drops it.
// The visibility list ends with a single true, so neither the add nor the refused attempt touched
// the ICMS tabs; the request came with the loss of the last link.
TEST_F(PerfisImpostoCadProd, RemoverOUltimoVinculoDevolveAsAbasDoIcms)
{
    ASSERT_TRUE(adiciona(u"1"_s));
    visao.DefinirLinhaAtual(u"dbgPerfilImposto"_s, 0);
    dialogos.responder(false);
    perfis.dbgPerfilImpostoExcluir();
    EXPECT_EQ(perfis.QuantidadePerfisVinculados(), 1);

    // Drops the question of the refused attempt, so that the text compared below is the one from
    // the second attempt.
    dialogos.limpar();
    dialogos.responder(true);
    perfis.dbgPerfilImpostoExcluir();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Deseja tirar o vínculo entre a tributação \"1 - VAREJO\" e o \rproduto \"PARAFUSO\"?"_s));
    EXPECT_THAT(ids(), IsEmpty());
    EXPECT_THAT(rotinas.visibilidades, ElementsAre(true));

    // A consultation removes nothing and asks nothing.
    ASSERT_TRUE(adiciona(u"1"_s));
    estado.Opcao = u"C"_s;
    dialogos.limpar();
    perfis.dbgPerfilImpostoExcluir();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(perfis.QuantidadePerfisVinculados(), 1);
}

// The return tells whether links were written, not whether the save succeeded: it is false for a
// product never linked, true after linking 1 and 4, and false again when an empty form clears the
// stored rows.
TEST_F(PerfisImpostoCadProd, GravarSubstituiOsVinculosDoProduto)
{
    // Never linked: nothing written.
    EXPECT_FALSE(perfis.FGravaPerfisImpostoProduto());
    EXPECT_THAT(itensGravados(), IsEmpty());

    ASSERT_TRUE(adiciona(u"1"_s));
    ASSERT_TRUE(adiciona(u"4"_s));
    EXPECT_TRUE(perfis.FGravaPerfisImpostoProduto());
    EXPECT_THAT(itensGravados(), ElementsAre(u"1"_s, u"4"_s));

    // Every link removed from a product that had links when shown.
    perfis.PLimpaPerfisImposto();
    // The form is as empty as in the first save; this answer says that the product came with
    // links, so the emptiness now means that they were removed.
    rotinas.possuia = true;
    EXPECT_FALSE(perfis.FGravaPerfisImpostoProduto());
    EXPECT_THAT(itensGravados(), IsEmpty());
}

// The second show skips the load although the fake loader answered false, so the loaded mark does
// not depend on that answer. Taking the mark away makes the next show load again: the count goes
// 1, 1, 2.
TEST_F(PerfisImpostoCadProd, PaginaCarregaOsVinculosUmaVezPorProduto)
{
    perfis.tabPerfilImpostoShow();
    perfis.tabPerfilImpostoShow();
    EXPECT_EQ(rotinas.carregamentos, 1);
    perfis.DefinirPaginaCarregada(false);
    perfis.tabPerfilImpostoShow();
    EXPECT_EQ(rotinas.carregamentos, 2);
}

// A filled code is looked up directly and brings its description. An empty one goes to the search,
// where no choice ends in the not found message and a choice fills both fields.
TEST_F(PerfisImpostoCadProd, BuscaPeloCodigoOuPelaPesquisa)
{
    visao.DefinirTexto(u"edtCodPerfilImposto"_s, u"2"_s);
    perfis.PBuscaPerfilImposto();
    EXPECT_EQ(visao.Texto(u"edtPerfilImposto"_s), u"ATACADO"_s);

    visao.DefinirTexto(u"edtCodPerfilImposto"_s, QString());
    perfis.PBuscaPerfilImposto();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Perfil de Imposto não encontrado."_s));

    // The code field is still empty, so this call goes to the search again, now with a choice
    // whose number 4 reaches the field as text.
    rotinas.escolha = std::pair{4, u"OUTRA"_s};
    perfis.PBuscaPerfilImposto();
    EXPECT_EQ(visao.Texto(u"edtCodPerfilImposto"_s), u"4"_s);
    EXPECT_EQ(visao.Texto(u"edtPerfilImposto"_s), u"OUTRA"_s);
}

// The CSOSN check passes at once for a product governed by its profiles.
TEST_F(PerfisImpostoCadProd, CsosnDispensadoComPerfilVinculado)
{
    // The checks of the other federal fields pass and the dialogs return no choice, so a refusal
    // by FValidaCSOSN does not come from one of those checks.
    struct SemDialogos : IRotinasFederaisCadProd {
        bool FValidaEnquadramentoIPI() override { return true; }
        bool FValidaCodigoEX() override { return true; }
        bool FValidaCEST() override { return true; }
        bool FValidaCFOPDentroUF() override { return true; }
        bool FValidaCFOPForaUF() override { return true; }
        bool FValidaTipoServico() override { return true; }
        bool FValidaCFPS() override { return true; }
        bool FValidaCodigoTributacao() override { return true; }
        std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(const TColCSOSNPorProduto*,
                                                                                   const QString&, bool) override
        {
            return std::nullopt;
        }
        void PCursorEspera(bool) override {}
        bool DescricaoExit2() override { return true; }
        int IdNatReceita() override { return 0; }
        void DefinirIdNatReceita(int) override {}
        std::optional<TNatReceita> PesquisarNatReceita() override { return std::nullopt; }
        QString ExibirTributacaoServico() override { return {}; }
        void MostrarAtividadeServico(const QString&, const QString&, const QString&, const QString&) override {}
        void MostrarCodigosBeneficio(const TProduto&, TColCodigobeneficio&, const QString&) override {}
        QString ListaAberta() override { return {}; }
        void AbrirLista(const QString&) override {}
    } semDialogos;
    // The federal topic receives the profiles topic itself, so a link added on the form counts at
    // once, before it is saved.
    TFederaisCadProd federais{contexto, perfis, semDialogos};
    estado.UsaNFe = true;
    banco.executar(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '2', '1')"_s);
    // Parameters read earlier would not hold the row just written; dropping them makes the next
    // use read it.
    TParametrosBO::destruirInstancia();
    // The refusal without a link proves that these settings do demand a CSOSN, so the later pass
    // is owed to the profile and not to the check being off.
    EXPECT_FALSE(federais.FValidaCSOSN());
    dialogos.limpar();
    ASSERT_TRUE(adiciona(u"1"_s));
    EXPECT_TRUE(federais.FValidaCSOSN());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(PerfisImpostoCadProd, LinhasPorEstadoDosPerfisVinculados)
{
    banco.executar(u"UPDATE FILIAIS SET ESTADO = 'SP', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"_s);
    // SetUp chose the branch before its state and regime were changed, so it is chosen again for
    // the session to take the new values.
    TSessao::get()->DefineFilial(u"01"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (10, 1, 1)"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, "
                   u"CST, CSOSN) VALUES (20, 1, 10, 'RJ', '060', '0500')"_s);
    ASSERT_TRUE(adiciona(u"1"_s));
    EXPECT_TRUE(perfis.FPerfisComCSOSN(u"0500"_s));
    EXPECT_FALSE(perfis.FPerfisComCSOSN(u"0101"_s));
    // The substitution counts only in the branch's state.
    EXPECT_FALSE(perfis.PerfilComSTNoEstadoDaFilial());
    // The profile stays linked and is not added again: the next check already sees the new state,
    // so the earlier answer was not kept.
    banco.executar(u"UPDATE PERFILIMPOSTO_TRIBUTACAO_UF SET UF = 'SP'"_s);
    EXPECT_TRUE(perfis.PerfilComSTNoEstadoDaFilial());
}

namespace {

// The partner's stand-in answers; the product in alteration on the form.
class ParceiroCadProd : public TesteParceiroTributario {
public:
    void SetUp() override
    {
        TesteParceiroTributario::SetUp();
        ValoresLogin().FilialLogada = u"01"_s;
        estado.Opcao = u"A"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000123"_s);
    }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    std::unique_ptr<TContextoCadProd> contexto;
    RotinasPerfisFalsas rotinas;
    std::unique_ptr<TPerfisImpostoCadProd> perfis;
    DialogosRoteirizados dialogos;

    // Builds the topic at its first use and not with the fixture, so the connection is asked for
    // after SetUp and the rows a test writes beforehand are in place. Later calls return the same
    // topic with its links and its loaded mark. The context is a member declared above the topic,
    // so it is destroyed after it.
    TPerfisImpostoCadProd& topico()
    {
        if (!perfis) {
            contexto = std::make_unique<TContextoCadProd>(
                TContextoCadProd{visao, estado, TConexao::getInstancia()->GetConexao()});
            perfis = std::make_unique<TPerfisImpostoCadProd>(*contexto, rotinas);
        }
        return *perfis;
    }
};

}  // namespace

// Both cases stop before the partner is called: "PARAFU" has 6 letters, one short of the 7
// required, and the second case has neither text. The request list is checked after the loop and
// so covers both.
TEST_F(ParceiroCadProd, ConsultaPedeReferenciaOuDescricaoSuficiente)
{
    struct Caso {
        QString referencia, descricao, mensagem;
    };
    for (const Caso& c :
         {Caso{{}, u"PARAFU"_s, u"Para realizar a consulta por descrição é necessário informar no mínimo 7 caracteres."_s},
          Caso{{}, {},
               u"Atenção. Não foram informadas a referência nem a descrição do produto.\rInforme um dos dois para "
               u"efetuar a integração tributária.\rDê preferência à referência ou utilize descrições parciais para "
               u"pesquisar por elas."_s}}) {
        dialogos.limpar();
        visao.DefinirTexto(u"Referencia"_s, c.referencia);
        visao.DefinirTexto(u"Descricao"_s, c.descricao);
        topico().btnIntegTributClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
    EXPECT_THAT(servidor.requisicoes(), IsEmpty());
}

// "PARAFUSO" has 8 letters and no reference is given, so the search goes by description. The fake
// chooser never picks a product, so the reference can be filled only because a single result is
// taken without asking; its code 000123 loses the leading zeros and becomes 123.
TEST_F(ParceiroCadProd, ProdutoUnicoDoParceiroViraAReferenciaSemZeros)
{
    servidor.responder(200, R"([{"codParceiro":"000123","descricao":"PARAFUSO SEXTAVADO"}])");
    visao.DefinirTexto(u"Descricao"_s, u"PARAFUSO"_s);
    topico().btnIntegTributClick();
    EXPECT_EQ(visao.Texto(u"Referencia"_s), u"123"_s);
    // The branch's tax characteristic is not set: the integration stops
    // there, after the search.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Característica tributária da filial não foi configurada.\rNão será "
                                               u"possível realizar a Integração Tributária."_s));
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    EXPECT_EQ(servidor.requisicoes()[0].alvo, QByteArray("/pesquisa"));

    servidor.responder(200, R"([])");
    dialogos.limpar();
    // The first search filled the reference, so it is emptied to make the second one go by
    // description again.
    visao.DefinirTexto(u"Referencia"_s, QString());
    topico().btnIntegTributClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não foram encontrados produtos no parceiro."_s));
}

// The whole path with a stored profile that matches the partner's data. The two sides write the
// codes differently, CST 000 and 00, CSOSN 0102 and 102, and the form still ends with one link.
TEST_F(ParceiroCadProd, IntegracaoVinculaOPerfilDoParceiroEPreencheOsCodigos)
{
    // Without this characteristic the integration would stop with the message seen in the previous
    // test; the branch is chosen again below so that the session takes it.
    banco.executar(u"UPDATE FILIAIS SET CARACTERISTICA_TRIBUTARIA = 1 WHERE CODEMPRESA = '01'"_s);
    TSessao::get()->DefineFilial(u"01"_s);
    banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, NOP) VALUES ('001', 'VENDA', '5102/6102')"_s);
    // The partner's answer names the product by this code, 000123, and not by the reference 55
    // that the form carries.
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000123', 'PARAFUSO', '55')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'P1')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, '01')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (1, '001')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (10, 1, 1)"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, "
                   u"CSOSN, CFOP) VALUES (1, 10, 'SP', '000', '0102', '5102')"_s);
    servidor.responder(
        200, R"({"perfis":[{"codigo":"1","descricao":"Parafusos","uf":"SP","produtos":[{"codInterno":"S","codProduto":"000123"}],)"
             R"("tributacoes":{"aliqIpi":"0","cstIpi":"50","aliqPis":"1.65","aliqCofins":"7.6","cstCofins":"01","ncm":"12345678",)"
             R"("cest":"0100100","nri":""},"tributacoesUF":[{"uf":"SP","cst":"00","csosn":"102","cfop":"5102","aliqIcms":"18",)"
             R"("baseIcms":"100","aliqIcmsSt":"0","baseIcmsSt":"0","mvaIcmsSt":"0","aliqFcp":"0"}]}],"produtosSemRetorno":[],)"
             R"("cabecalho":{"amb":1,"mensagem":"ok","prodEnv":1,"prodRet":1,"prodNaoRet":0}})");
    visao.DefinirTexto(u"Referencia"_s, u"55"_s);
    visao.DefinirTexto(u"Descricao"_s, u"PARAFUSO"_s);
    // The form was cleared for the alteration: the link comes from the
    // partner.
    topico().PLimpaPerfisImposto();
    topico().btnIntegTributClick();
    // This mark is what lets a cancelled alteration take the link back.
    EXPECT_TRUE(estado.PerfilVinculadoIntegracao);
    // The form has no NCM, so a warning comes first, but it does not stop the integration: the
    // success text follows it.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A identificação da tributação do item sem o NCM pode ser prejudicada "
                                               u"pelo Parceiro Tributário."_s,
                                               u"Integração tributária realizada.\rDados tributários e perfil de "
                                               u"imposto atualizados."_s));
    EXPECT_EQ(topico().QuantidadePerfisVinculados(), 1);
    EXPECT_EQ(visao.Texto(u"CodCEST"_s), u"0100100"_s);
    // The page already counts as loaded, so showing it later does not call the loader after the
    // partner's link is in place.
    EXPECT_TRUE(topico().PaginaCarregada());
}

}  // namespace teste_registers_products_perfis_imposto_cad_prod_test
