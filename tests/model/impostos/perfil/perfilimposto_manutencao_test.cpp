// The tax-profile register: saving and deleting whole profiles and product
// links, in the caller's transaction when there is one, with their audit
// trail.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "core/db/condicao_sql.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/fiscal/cst_ipi.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_perfil_perfilimposto_manutencao_test {

namespace {

// Builds a tax profile in memory, saves it through TPerfilImpostoController and checks the stored
// rows and the MOVLOG audit text with plain SQL. Each test starts from SetUp, which logs in branch
// 01 and user ADMIN; most then call montar to fill the branch, operation and taxation lists that
// GravarPerfilImposto receives with the profile. The controller works on the connection of
// TConexao, while the checks go through banco, so they see committed data only.
class ManutencaoDePerfis : public TesteComBanco {
protected:
    void SetUp() override
    {
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        cn = TConexao::getInstancia()->GetConexao();
    }
    // Lets go of the parameters first, then the session and the connection, so that the next SetUp
    // starts with new instances. The pointer in cn is fetched again there.
    void TearDown() override
    {
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // A profile for branch 01 and operation 001 with taxation rows of the
    // classifications given ("" for the default one), each with UFs
    // per-state rows.
    void montar(const QStringList& Classificacoes, int UFs = 1)
    {
        // Each call starts new lists, so nothing is carried over from an earlier montar. They stay
        // in the fixture because a test may save the same lists more than once.
        filiais = std::make_unique<TColPerfilimposto_filial>();
        operacoes = std::make_unique<TColPerfilimposto_operacao>();
        tributacoes = std::make_unique<TColPerfilimposto_tributacao>();
        auto* f = new TPerfilimposto_filial;
        f->SetCodempresa(QStringLiteral("01"));
        filiais->Adiciona(f);
        auto* o = new TPerfilimposto_operacao;
        o->SetCodoper(QStringLiteral("001"));
        operacoes->Adiciona(o);
        for (const QString& c : Classificacoes)
            tributacoes->Adiciona(tributacao(c, UFs));
    }
    // An empty classification makes the row the default one. The COFINS fields are left unset on
    // purpose of contrast with PIS: the audit text then shows both a filled and an empty tax.
    static TPerfilimposto_tributacao* tributacao(const QString& Clasf, int UFs)
    {
        auto* t = new TPerfilimposto_tributacao;
        t->SetPadrao(Clasf.isEmpty());
        t->SetCodClassificacaoFiscal(Clasf);
        t->SetAliqipi(5);
        t->SetCstpis(QStringLiteral("01"));
        t->SetAliqpis(1.65);
        t->SetStpis(1);
        auto ufs = std::make_unique<TColPerfilimposto_tributacao_uf>();
        // The rows are all alike, SP included, so UFs changes only how many there are.
        for (int i = 0; i < UFs; ++i) {
            auto* u = new TPerfilimposto_tributacao_uf;
            u->SetUf(QStringLiteral("SP"));
            u->SetCst(QStringLiteral("000"));
            u->SetCfop(QStringLiteral("5102"));
            u->SetAliqicms(18);
            ufs->Adiciona(u);
        }
        t->SetTributacoesUF(std::move(ufs));
        return t;
    }
    // Turns the first value of the query into an int, so it also serves to read a single column,
    // as with ALIQIPI below. What cn has written in an open transaction does not show here.
    int contar(const QString& Sql) { return banco.valor(Sql).toInt(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    // Borrowed from TConexao and used only to ask whether a transaction is open.
    TSQLConnection* cn = nullptr;
    std::unique_ptr<TColPerfilimposto_filial> filiais;
    std::unique_ptr<TColPerfilimposto_operacao> operacoes;
    std::unique_ptr<TColPerfilimposto_tributacao> tributacoes;
};

}  // namespace

TEST_F(ManutencaoDePerfis, GravaPerfilNovoEDepoisAlterado)
{
    auto* c = TPerfilImpostoController::getInstancia();
    TPerfilimposto perfil;
    perfil.SetDescricao(QStringLiteral("REVENDA"));
    perfil.SetAtivo(true);
    // Three classifications with one state row each: three taxation rows and three state rows,
    // which the counts below confirm.
    montar({QString(), QStringLiteral("0001"), QStringLiteral("0002")});
    ASSERT_TRUE(c->GravarPerfilImposto(perfil, *filiais, *operacoes, *tributacoes));
    // The save writes the new key into perfil, and the second save and the deletion rely on it to
    // reach the same profile.
    const int id = perfil.GetId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID_PERFILIMPOSTO = %1").arg(id)), 3);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = %1").arg(id)), 3);
    // Five audit rows per taxation row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB STARTING WITH 'PERFILIMPOSTO'"), 15);
    EXPECT_EQ(banco.valor("SELECT FIRST 1 OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO'").toString(),
              QStringLiteral("Descrição: REVENDA | Ativo: Sim"));
    // FIRST 1 has no order, but the three taxation rows carry the same rates, so any of them gives
    // this text. The rate 1.65 is written with a decimal comma, and codes left unset come out
    // blank.
    EXPECT_EQ(banco.valor("SELECT FIRST 1 OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO_TRIBUTACAO'").toString(),
              QStringLiteral("Blq Alt NF.: Não|Aliq IPI: 5|CST IPI:  | ST PIS: Sim|CST PIS: 01 | Aliq PIS: 1,65 | "
                             "ST COFINS: Não|CST COFINS: |Aliq COFINS: 0"));
    // Each branch is quoted and followed by a comma, the last one too.
    EXPECT_EQ(banco.valor("SELECT FIRST 1 OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO_FILIAL'").toString(),
              QStringLiteral("Filiais: '01',"));

    // Read back, one taxation row removed: the other two keep their keys.
    auto guardadas = c->RetornaTributacoes(id);
    ASSERT_TRUE(guardadas);
    ASSERT_EQ(guardadas->Count(), 3);
    // The keys are read before the removal, since Remover shifts the positions of the rows after
    // it.
    const int mantida0 = guardadas->GetItem(0)->GetId();
    const int removida = guardadas->GetItem(1)->GetId();
    const int mantida2 = guardadas->GetItem(2)->GetId();
    guardadas->Remover(1);
    // Position 1 now holds what was the third row, so the rate of 10 goes to mantida2, not to the
    // row removed.
    guardadas->GetItem(1)->SetAliqipi(10);
    auto guardadasFiliais = c->RetornaFiliais(id);
    // The lists passed to a save stand for the whole profile: an empty one deletes the stored
    // operations instead of leaving them as they were.
    auto guardadasOperacoes = std::make_unique<TColPerfilimposto_operacao>();  // none any more
    perfil.SetDescricao(QStringLiteral("REVENDA 2"));
    ASSERT_TRUE(c->GravarPerfilImposto(perfil, *guardadasFiliais, *guardadasOperacoes, *guardadas));
    // The inner query sorts by key so that LIST gives a fixed order. Finding the old keys shows
    // that the kept rows were not deleted and inserted anew.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID_PERFILIMPOSTO = %1 ORDER BY ID)").arg(id)).toString(),
              QStringLiteral("%1,%2").arg(mantida0).arg(mantida2));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID = %1").arg(removida)), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT ALIQIPI FROM PERFILIMPOSTO_TRIBUTACAO WHERE ID = %1").arg(mantida2)), 10);
    // The state row of the removed taxation row went with it, so three became two.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = %1").arg(id)), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_FILIAL WHERE ID_PERFILIMPOSTO = %1").arg(id)), 1);
    // Without operations the choice never finds it.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_OPERACAO WHERE ID_PERFILIMPOSTO = %1").arg(id)), 0);
    EXPECT_EQ(c->RetornaPerfil(id)->GetDescricao(), QStringLiteral("REVENDA 2"));

    ASSERT_TRUE(c->ExcluirPerfilImposto(perfil));
    // Counts whole tables, which works because this is the only profile in them.
    // PERFILIMPOSTO_OPERACAO is not in the list, as the second save had already emptied it for
    // this profile.
    for (const char* tabela : {"PERFILIMPOSTO", "PERFILIMPOSTO_FILIAL", "PERFILIMPOSTO_TRIBUTACAO", "PERFILIMPOSTO_TRIBUTACAO_UF"})
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))), 0) << tabela;
    // Five entries in all, although the profile still had two taxation rows; the first save wrote
    // five for each taxation row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG WHERE ACAO = 'Exclusão' AND NOMETAB STARTING WITH 'PERFILIMPOSTO'"), 5);
    // A profile that was never saved has no key to delete by, and the answer is false rather than
    // an error.
    EXPECT_FALSE(c->ExcluirPerfilImposto(TPerfilimposto()));
}

TEST_F(ManutencaoDePerfis, TextoDosEstadosParaEm249Caracteres)
{
    TPerfilimposto perfil;
    perfil.SetDescricao(QStringLiteral("MUITOS ESTADOS"));
    // One row in the text takes 62 characters before any further fields, so 40 of them need at
    // least 2480 and are sure to pass the limit of 249. With a single taxation row there is one
    // audit entry for the states, so the query below needs no FIRST.
    montar({QString()}, 40);
    ASSERT_TRUE(TPerfilImpostoController::getInstancia()->GravarPerfilImposto(perfil, *filiais, *operacoes, *tributacoes));
    const QString texto =
        banco.valor("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO_TRIBUTACAO_UF'").toString();
    EXPECT_EQ(texto.size(), 249);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("UF: SP|CST: 000|CSOSN: |CFOP: 5102|Aliq ICMS: 18|Base ICMS: 0|")));
}

TEST_F(ManutencaoDePerfis, NaoEncerraATransacaoDeQuemChamou)
{
    TPerfilimposto perfil;
    perfil.SetDescricao(QStringLiteral("NA TRANSACAO"));
    montar({QString()});
    // Opened before the save, so the controller finds a transaction already running and must
    // neither commit it nor roll it back.
    TConexao::getInstancia()->IniciarTransacao();
    ASSERT_TRUE(TPerfilImpostoController::getInstancia()->GravarPerfilImposto(perfil, *filiais, *operacoes, *tributacoes));
    // Still the caller's: nothing is visible to another connection yet.
    EXPECT_TRUE(cn->InTransaction());
    // Read through banco, which is outside the transaction, so the uncommitted profile does not
    // count.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PERFILIMPOSTO"), 0);
    TConexao::getInstancia()->CancelarTransacao();
    // Still zero after the rollback, which would not hold if the save had committed on its own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PERFILIMPOSTO"), 0);

    // A failure inside it raises, and leaves the rollback to the caller.
    TConexao::getInstancia()->IniciarTransacao();
    TPerfilimposto outro;
    outro.SetDescricao(QString(101, QLatin1Char('X')));  // longer than the column
    // falha runs the lambda and gives back the text of the error it raised. The controller's
    // sentence comes first and the DAO's follows it directly, with no blank between them.
    const QString texto = falha([&] {
        TPerfilImpostoController::getInstancia()->GravarPerfilImposto(outro, *filiais, *operacoes, *tributacoes);
    });
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Falha ao gravar os dados do Perfil de Imposto.Ocorreu um erro ao "
                                                "tentar inserir os dados da TPerfilimpostoDAO.")))
        << texto.toStdString();
    // The failed save leaves the transaction open, so the caller has to end it before starting
    // anything else.
    EXPECT_TRUE(cn->InTransaction());
    TConexao::getInstancia()->CancelarTransacao();

    // On its own, a failure leaves nothing behind.
    EXPECT_FALSE(cn->InTransaction());
    // The same failure with no transaction open: the save has to end the one it works in, or
    // InTransaction would stay true. The text was checked above and is ignored here.
    falha([&] {
        TPerfilImpostoController::getInstancia()->GravarPerfilImposto(outro, *filiais, *operacoes, *tributacoes);
    });
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PERFILIMPOSTO"), 0);
}

TEST_F(ManutencaoDePerfis, VinculosDoProduto)
{
    auto* c = TPerfilImpostoController::getInstancia();
    // Builds one link to product 000001 for each profile number. The temporary list lives until
    // the end of the full statement, which covers the call that receives it.
    auto itens = [](std::initializer_list<int> Perfis) {
        auto lista = std::make_unique<TColPerfilimposto_itens>();
        for (int p : Perfis) {
            auto* i = new TPerfilimposto_itens;
            i->SetId_perfilimposto(p);
            i->SetCodprod(QStringLiteral("000001"));
            lista->Adiciona(i);
        }
        return lista;
    };
    // The last argument tells whether the old links are replaced. With false, saving 1 and then 2
    // and 3 leaves three links; with true, saving 4 leaves only that one.
    ASSERT_TRUE(c->GravarItensProduto(QStringLiteral("000001"), *itens({1}), false));
    ASSERT_TRUE(c->GravarItensProduto(QStringLiteral("000001"), *itens({2, 3}), false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS WHERE CODPROD = '000001'"), 3);
    ASSERT_TRUE(c->GravarItensProduto(QStringLiteral("000001"), *itens({4}), true));
    EXPECT_EQ(banco.valor("SELECT LIST(ID_PERFILIMPOSTO) FROM PERFILIMPOSTO_ITENS").toString(), QStringLiteral("4"));
    // There is one audit entry for each save, not for each link: three saves give one inclusion
    // and two changes. The second save only added links, yet it is logged as a change, with both
    // keys in a single text.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO_ITENS' AND ACAO = 'Inclusão'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PERFILIMPOSTO_ITENS' AND ACAO = 'Alteração'"), 2);
    // Trimmed after each key: the separator's blank goes.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MOVLOG WHERE CHAVE = '000001' AND OBSERVACAO = 'ID_PerfilImposto: 2;3;'"), 1);
    EXPECT_TRUE(c->ProdutoTemPerfil(QStringLiteral("000001")));
    // An empty product code is refused with false, and the links stay for the next call to delete.
    EXPECT_FALSE(c->ExcluirItensProduto({}));
    ASSERT_TRUE(c->ExcluirItensProduto(QStringLiteral("000001")));
    EXPECT_FALSE(c->ProdutoTemPerfil(QStringLiteral("000001")));
}

TEST_F(ManutencaoDePerfis, ChecagemDeCodigosEPesquisa)
{
    auto* c = TPerfilImpostoController::getInstancia();
    banco.executar("DELETE FROM CST");  // the test's own CSTs only
    banco.executar("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')");
    banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
    // These checks answer true when the code is not found, so a false here means the code was
    // accepted.
    EXPECT_FALSE(c->CSTInvalido(QStringLiteral("000")));
    EXPECT_TRUE(c->CSTInvalido(QStringLiteral("090")));
    // The code is compared in its four-digit form: 0102 is accepted, while 102 without the leading
    // zero is not.
    EXPECT_FALSE(c->CSOSNInvalido(QStringLiteral("0102")));
    EXPECT_TRUE(c->CSOSNInvalido(QStringLiteral("102")));
    // The pair is looked up in CST_CFOP, so CST 000, valid by itself, still fails together with
    // 6102.
    EXPECT_FALSE(c->CSTCFOPInvalido(QStringLiteral("000"), QStringLiteral("5102")));
    EXPECT_TRUE(c->CSTCFOPInvalido(QStringLiteral("000"), QStringLiteral("6102")));
    banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')");
    EXPECT_FALSE(c->CFOPInvalido(QStringLiteral("5102")));
    EXPECT_TRUE(c->CFOPInvalido(QStringLiteral("6102")));

    TPerfilimposto perfil;
    perfil.SetDescricao(QStringLiteral("Revenda SP"));
    montar({QString(), QStringLiteral("0001")});
    c->GravarPerfilImposto(perfil, *filiais, *operacoes, *tributacoes);
    // The search text is put in capitals but the stored description is not, so REVENDA does not
    // match "Revenda SP".
    EXPECT_FALSE(c->Pesquisar(QStringLiteral("revenda"), {}, {}, {}, {}, {}));  // stored as typed
    // With the description in capitals, "venda" becomes VENDA and matches in the middle of REVENDA
    // SP.
    banco.executar("UPDATE PERFILIMPOSTO SET DESCRICAO = 'REVENDA SP'");
    // The filters given must all hold: part of the description, branch 01, operation 001 and
    // classification 0001. The profile is listed once although it has two taxation rows.
    auto achados = c->Pesquisar(QStringLiteral("venda"), QStringLiteral("01"), QStringLiteral("001"), {},
                                QStringLiteral("0001"), {});
    ASSERT_TRUE(achados);
    EXPECT_EQ(achados->Count(), 1);
    // A value with a quote is a value, not SQL.
    EXPECT_FALSE(c->Pesquisar(QStringLiteral("' OR 1=1 --"), {}, {}, {}, {}, {}));
    // No profile has branch 02, so the result is null, not an empty list.
    EXPECT_FALSE(c->Pesquisar({}, QStringLiteral("02"), {}, {}, {}, {}));
    // Empty filters are left out of the search, so with all of them empty the saved profile is
    // found.
    EXPECT_TRUE(c->Pesquisar({}, {}, {}, {}, {}, {}));
}

TEST_F(ManutencaoDePerfis, ListasEDescricoesDosCadastros)
{
    auto* c = TPerfilImpostoController::getInstancia();
    banco.executar("DELETE FROM CDOPERC");
    // Code, kind, active.
    for (const char* linha : {"'010', '3', 'S'", "'002', 'B', 'S'", "'003', '2', 'S'", "'004', '2', 'N'",
                              "'005', '1', 'S'", "'006', '5', 'S'", "'007', 'A', 'S'"})
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO) VALUES (%1)").arg(QLatin1String(linha)));
    // A search without results may give a null list; the test on Lista turns that into an empty
    // list of codes.
    auto codigos = [](const std::unique_ptr<TListaDe<TCdoperc>>& Lista) {
        QStringList r;
        for (int i = 0; Lista && i < Lista->Count(); ++i)
            r << Lista->GetItem(i)->GetCodoper();
        return r;
    };
    // The active types a profile may list, by kind and code.
    EXPECT_EQ(codigos(c->RetornaTiposOperacao({})), QStringList({"003", "010", "007", "002"}));
    // A condition from the caller takes the place of the default filter, so the inactive 004
    // appears as well.
    EXPECT_EQ(codigos(c->RetornaTiposOperacao(
                  TCondicaoSQL(QStringLiteral("TPOPERACAO = :TIPO"), {{QStringLiteral("TIPO"), QStringLiteral("2")}}))),
              QStringList({"003", "004"}) );
    // An unknown column makes the query fail, and the error is raised with the controller's own
    // sentence in front.
    EXPECT_TRUE(falha([&] { c->RetornaTiposOperacao(TCondicaoSQL(QStringLiteral("NAOEXISTE = 1"))); })
                    .startsWith(QStringLiteral("Falha ao retornar dados do Tipo de Operação do Perfil de Imposto. ")));

    banco.executar("DELETE FROM CST_IPI");
    banco.executar("DELETE FROM CST_IPI");  // the test's own codes only
    banco.executar("INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('50', 'SAIDA TRIBUTADA')");
    auto csts = c->RetornaCSTsIPI();
    ASSERT_TRUE(csts);
    ASSERT_EQ(csts->Count(), 1);
    EXPECT_EQ(csts->GetItem(0)->GetCodcstipi(), QStringLiteral("50"));

    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'FERRAGENS')");
    banco.executar("DELETE FROM TIPODEPRODUTO");  // the test's own types only
    banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('01', 'REVENDA')");
    // Starts with a text of its own, to show that the call overwrites it.
    QString descricao = QStringLiteral("anterior");
    c->RetornaDescricaoGrupo(QStringLiteral("001"), descricao);
    EXPECT_EQ(descricao, QStringLiteral("FERRAGENS"));
    // An unknown code empties the description, so a caller does not go on showing the one from the
    // code before.
    c->RetornaDescricaoGrupo(QStringLiteral("999"), descricao);
    EXPECT_EQ(descricao, QString());
    c->RetornaDescricaoTipoProduto(QStringLiteral("01"), descricao);
    EXPECT_EQ(descricao, QStringLiteral("REVENDA"));
    c->RetornaDescricaoTipoProduto(QStringLiteral("99"), descricao);
    EXPECT_EQ(descricao, QString());
}

// A profile is changed only where the offline integration would not bring
// the server's copy back over it.
TEST_F(ManutencaoDePerfis, PermiteAlterarForaDasMaquinasIntegradas)
{
    // Changing is refused only when three things meet: this machine, 01 in the test, has an
    // IGFMAQUINA row, its role is CLIENTE and the web service is not used. The second case is that
    // one, and each of the others differs from it in a single value.
    struct Caso {
        const char* caso;
        const char* integrada;       // IGFMAQUINA row, or nullptr
        const char* papel;           // PARAWEB.CLIENTESERVIDOR
        const char* webservice;      // PARAWEB.UTILIZAINTEGWEBSERVICE
        bool permite;
    } casos[] = {
        {"máquina não integrada", nullptr, "CLIENTE", "N", true},
        {"máquina integrada", "01", "CLIENTE", "N", false},
        {"outra máquina integrada", "02", "CLIENTE", "N", true},
        {"servidor da integração", "01", "SERVIDOR", "N", true},
        {"integração por web service", "01", "CLIENTE", "S", true},
    };
    auto* c = TPerfilImpostoController::getInstancia();
    for (const Caso& caso : casos) {
        // Adds the name of the case to a failure message, since all the cases share one check.
        SCOPED_TRACE(caso.caso);
        // Both tables are emptied for each case; otherwise the row for machine 01 would still be
        // there in the case for machine 02.
        banco.executar("DELETE FROM IGFMAQUINA");
        banco.executar("DELETE FROM PARAWEB");
        if (caso.integrada)
            banco.executar(QStringLiteral("INSERT INTO IGFMAQUINA (MAQUINA) VALUES ('%1')").arg(QLatin1String(caso.integrada)));
        banco.executar(QStringLiteral("INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE) VALUES ('%1', '%2')")
                           .arg(QLatin1String(caso.papel), QLatin1String(caso.webservice)));
        EXPECT_EQ(c->PermiteAlterar(), caso.permite);
    }
}

}  // namespace teste_model_impostos_perfil_perfilimposto_manutencao_test
