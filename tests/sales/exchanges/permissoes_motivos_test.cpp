#include "core/funcoes/excecao.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/troca_motivos_dao.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_permissoes_motivos_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Users of branch "01" and of others, active and not, some with a
// permission row.
class PermissoesTroca : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (const char* u : {"('ANA', 'S', NULL)", "('BETO', 'S', '02')", "('CAIO', 'N', '01')", "('DUDA', 'S', '01')",
                              "('EVA', 'S', '')"})
            banco.executar(u"INSERT INTO CADUSUA (USUARIO, ATIVO, CODEMPRESA) VALUES "_s + QLatin1String(u));
        for (const char* p : {"('ANA', 1, 0, 1, 0, 1)", "('BETO', 1, 1, 1, 1, 1)", "('CAIO', 1, 1, 1, 1, 1)",
                              "('DUDA', 0, 1, 0, 1, 0)"})
            banco.executar(u"INSERT INTO PERMISSAOUSUARIOTROCA (USUARIO, SEMDOCUMENTODEORIGEM, TROCAPRECOPROMOCIONAL, "
                           u"ALTERARCREDITODOITEM, REIMPRIMIRCOMPROVANTE, ALTERARDATADATROCA) VALUES "_s
                           + QLatin1String(p));
    }
    int linhas(const QString& Usuario) const
    {
        return banco.valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA WHERE USUARIO = '"_s + Usuario + u"'"_s)
            .toInt();
    }
};

// Only the active users of no branch or of the branch asked are listed, by
// name; a user without a row reads as one allowed nothing.
TEST_F(PermissoesTroca, LeituraPorFilialEPorUsuario)
{
    TPermissaousuariotrocaDAO dao(cn.get());
    auto lista = dao.RetornaPermissoes(u"01"_s);
    ASSERT_TRUE(lista);
    QStringList nomes;
    for (const TPermissaousuariotroca* p : lista->Itens())
        nomes << p->GetUsuario();
    EXPECT_THAT(nomes, ElementsAre(u"ANA"_s, u"DUDA"_s));
    const TPermissaousuariotroca& duda = *lista->Itens().at(1);
    EXPECT_GT(duda.GetId(), 0);
    EXPECT_EQ(duda.GetTrocaprecopromocional(), 1);
    EXPECT_EQ(duda.GetReimprimircomprovante(), 1);
    EXPECT_EQ(duda.GetAlterardatadatroca(), 0);

    auto ana = dao.RetornaPermissaoUsuario(u"ANA"_s);
    EXPECT_EQ(ana->GetAlterardatadatroca(), 1);
    auto eva = dao.RetornaPermissaoUsuario(u"EVA"_s);
    EXPECT_EQ(eva->GetUsuario(), u"EVA"_s);
    EXPECT_EQ(eva->GetId(), 0);
    EXPECT_EQ(eva->GetSemdocumentodeorigem() + eva->GetTrocaprecopromocional() + eva->GetAlterarcreditodoitem()
                  + eva->GetReimprimircomprovante() + eva->GetAlterardatadatroca(),
              0);

    banco.executar(u"DELETE FROM PERMISSAOUSUARIOTROCA WHERE USUARIO IN ('ANA', 'DUDA')"_s);
    EXPECT_FALSE(TPermissaousuariotrocaDAO(cn.get()).RetornaPermissoes(u"01"_s));
}

// A second write of a user replaces the row; a new user gets a row of its
// own; a failure is worded with the DAO's name.
TEST_F(PermissoesTroca, GravaSubstituiOuAcrescenta)
{
    TPermissaousuariotrocaDAO dao(cn.get());
    const int idAna = banco.valor(u"SELECT ID FROM PERMISSAOUSUARIOTROCA WHERE USUARIO = 'ANA'"_s).toInt();
    TColPermissaousuariotroca lista;
    auto* ana = new TPermissaousuariotroca;
    ana->SetUsuario(u"ANA"_s);
    ana->SetReimprimircomprovante(1);
    lista.Add(ana);
    auto* eva = new TPermissaousuariotroca;
    eva->SetUsuario(u"EVA"_s);
    eva->SetAlterardatadatroca(1);
    lista.Add(eva);
    EXPECT_TRUE(dao.GravaLista(lista));

    EXPECT_EQ(linhas(u"ANA"_s), 1);
    EXPECT_EQ(banco.valor(u"SELECT ID FROM PERMISSAOUSUARIOTROCA WHERE USUARIO = 'ANA'"_s).toInt(), idAna);
    EXPECT_EQ(banco.valor(u"SELECT SEMDOCUMENTODEORIGEM + REIMPRIMIRCOMPROVANTE * 10 FROM PERMISSAOUSUARIOTROCA "
                          u"WHERE USUARIO = 'ANA'"_s)
                  .toInt(),
              10);
    EXPECT_EQ(linhas(u"EVA"_s), 1);
    EXPECT_GT(banco.valor(u"SELECT ID FROM PERMISSAOUSUARIOTROCA WHERE USUARIO = 'EVA'"_s).toInt(), idAna);
    EXPECT_EQ(dao.RetornaPermissaoUsuario(u"EVA"_s)->GetAlterardatadatroca(), 1);

    TPermissaousuariotroca longo;
    longo.SetUsuario(u"NOMEMUITOLONGO"_s);
    try {
        dao.Grava(longo);
        FAIL() << "a name wider than the column was written";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(),
                    StartsWith("Ocorreu um erro ao tentar inserir os dados da TPermissaousuariotrocaDAO.\rMotivo: "));
    }
}

// A database whose table lacks the newer column reads that permission as
// 0 and still writes the others.
TEST_F(PermissoesTroca, SemColunaAlterarData)
{
    banco.executar(u"ALTER TABLE PERMISSAOUSUARIOTROCA DROP ALTERARDATADATROCA"_s);
    auto cn2 = banco.novaConexao();
    TPermissaousuariotrocaDAO dao(cn2.get());
    EXPECT_EQ(dao.RetornaPermissaoUsuario(u"ANA"_s)->GetAlterardatadatroca(), 0);
    EXPECT_EQ(dao.RetornaPermissaoUsuario(u"ANA"_s)->GetAlterarcreditodoitem(), 1);
    TPermissaousuariotroca duda;
    duda.SetUsuario(u"DUDA"_s);
    duda.SetSemdocumentodeorigem(1);
    duda.SetAlterardatadatroca(1);
    EXPECT_TRUE(dao.Grava(duda));
    EXPECT_EQ(dao.RetornaPermissoes(u"01"_s)->Itens().at(1)->GetSemdocumentodeorigem(), 1);
}

// The older lists in PARAMTROCAS: a user counts only as a whole entry of a
// list; the lists are emptied, so the conversion runs once; the other
// settings keep their values.
TEST_F(PermissoesTroca, ConverteListasAntigasUmaVez)
{
    banco.executar(u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('VISOR', 'S')"_s);
    banco.executar(u"INSERT INTO CADUSUA (USUARIO, ATIVO) VALUES ('SUPERVISOR', 'S')"_s);
    banco.executar(u"UPDATE PARAMTROCAS SET USUARIOSPERMISSAOSEMDOCORIG = 'SUPERVISOR\\ANA\\', "
                   u"USUARIOSPERMISSAOPRECOPROMO = 'DUDA\\', USUARIOSPERMISSAOALTCREDITEM = 'XVISOR\\EVA\\', "
                   u"QTDEPADRAODOCUMENTOS = 33"_s);
    TPermissaousuariotrocaDAO dao(cn.get());
    dao.AtualizaPermissoesAntigas();

    const auto permissoes = [&](const QString& u) {
        auto p = dao.RetornaPermissaoUsuario(u);
        return QList<int>{p->GetSemdocumentodeorigem(), p->GetTrocaprecopromocional(), p->GetAlterarcreditodoitem(),
                          p->GetReimprimircomprovante(), p->GetAlterardatadatroca()};
    };
    EXPECT_EQ(permissoes(u"SUPERVISOR"_s), (QList<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(permissoes(u"VISOR"_s), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(linhas(u"VISOR"_s), 1);
    // ANA's row is replaced: her stored permissions without an older form go.
    EXPECT_EQ(permissoes(u"ANA"_s), (QList<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(permissoes(u"DUDA"_s), (QList<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(permissoes(u"EVA"_s), (QList<int>{0, 0, 1, 0, 0}));
    // Not active in the branch: untouched.
    EXPECT_EQ(permissoes(u"BETO"_s), (QList<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(banco.valor(u"SELECT COALESCE(USUARIOSPERMISSAOSEMDOCORIG, '') || COALESCE(USUARIOSPERMISSAOPRECOPROMO, "
                          u"'') || COALESCE(USUARIOSPERMISSAOALTCREDITEM, '') FROM PARAMTROCAS"_s)
                  .toString(),
              QString());
    EXPECT_EQ(banco.valor(u"SELECT QTDEPADRAODOCUMENTOS FROM PARAMTROCAS"_s).toInt(), 33);

    // Once converted, nothing is written again.
    banco.executar(u"UPDATE PERMISSAOUSUARIOTROCA SET REIMPRIMIRCOMPROVANTE = 1 WHERE USUARIO = 'ANA'"_s);
    dao.AtualizaPermissoesAntigas();
    EXPECT_EQ(permissoes(u"ANA"_s), (QList<int>{1, 0, 0, 1, 0}));
}

// No PARAMTROCAS row, or lists all empty: nothing written.
TEST_F(PermissoesTroca, ConversaoSemListasNaoGrava)
{
    TPermissaousuariotrocaDAO dao(cn.get());
    dao.AtualizaPermissoesAntigas();
    banco.executar(u"DELETE FROM PARAMTROCAS"_s);
    dao.AtualizaPermissoesAntigas();
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PERMISSAOUSUARIOTROCA"_s).toInt(), 4);
    EXPECT_EQ(linhas(u"EVA"_s), 0);
}

class MotivosTroca : public TesteComConexao {};

// The number is always the generator's; the description is found only
// exactly; alter and delete answer whether a row changed.
TEST_F(MotivosTroca, IncluiAlteraExcluiEProcura)
{
    TTroca_motivosDao dao(cn.get());
    EXPECT_FALSE(dao.RetornaMotivos());
    TTroca_motivos m;
    m.SetIdmotivo(99);
    m.SetMotivo(u"DEFEITO"_s);
    EXPECT_TRUE(dao.Inserir(m));
    m.SetMotivo(u"TAMANHO"_s);
    EXPECT_TRUE(dao.Inserir(m));
    const int defeito = dao.RetornaIdMotivo(u"DEFEITO"_s);
    const int tamanho = dao.RetornaIdMotivo(u"TAMANHO"_s);
    EXPECT_GT(defeito, 0);
    EXPECT_NE(defeito, 99);
    EXPECT_EQ(tamanho, defeito + 1);
    EXPECT_EQ(dao.RetornaIdMotivo(u"DEFEIT"_s), 0);
    EXPECT_EQ(dao.RetornaIdMotivo(u"defeito"_s), 0);
    EXPECT_EQ(dao.RetornaMotivos()->Count(), 2);

    TTroca_motivos alterado;
    alterado.SetIdmotivo(tamanho);
    alterado.SetMotivo(u"COR ERRADA"_s);
    EXPECT_TRUE(dao.Atualizar(alterado));
    EXPECT_EQ(dao.RetornaMotivo(tamanho)->GetMotivo(), u"COR ERRADA"_s);
    alterado.SetIdmotivo(tamanho + 50);
    EXPECT_FALSE(dao.Atualizar(alterado));

    EXPECT_TRUE(dao.Excluir(defeito));
    EXPECT_FALSE(dao.Excluir(defeito));
    EXPECT_FALSE(dao.RetornaMotivo(defeito));
    EXPECT_EQ(dao.RetornaMotivos()->Count(), 1);
}

// A write the database refuses is worded with the DAO's name.
TEST_F(MotivosTroca, FalhaDeGravacao)
{
    TTroca_motivosDao dao(cn.get());
    TTroca_motivos m;
    m.SetMotivo(QString(120, QLatin1Char('X')));
    try {
        dao.Inserir(m);
        FAIL() << "a text wider than the column was written";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(),
                    StartsWith("Ocorreu um erro ao tentar inserir os dados da TTroca_motivosDao.\rMotivo: "));
    }
}

}  // namespace teste_sales_exchanges_permissoes_motivos_test
