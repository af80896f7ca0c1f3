// The accounts per branch of an operation type on a real database: the
// branch and account checks, the grid's rows, the save's rules (service-only
// branches, the kinds without accounts, numbers drawn from the generator,
// also by two stations at once) and the reload by each branch's own chart.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_operations_contas_filial_tipo_operacao_test {

using Linha = operacoes::TContaFilialGravada;

namespace {

class ContasFilialTipoOperacao : public TesteComConexao {
protected:
    void SetUp() override
    {
        // This override hides the base setup, which would not run unless called here.
        TesteComConexao::SetUp();
        banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
        for (const char* f : {"00", "01", "02", "03"})
            banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) "
                                          "VALUES ('%1', 'FILIAL %1', 'S')")
                               .arg(QLatin1String(f)));
        // Branch 09 also gets account 1.1 below, so its refusal can come only from being inactive.
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) "
                                      "VALUES ('09', 'FECHADA', 'N')"));
        conta("1.1", "01", "CAIXA LOJA");
        conta("1.1", "02", "CAIXA MATRIZ");
        conta("3.1", "01", "SERVICOS LOJA");
        conta("3.1", "03", "SERVICOS");
        conta("1.1", "09", "CAIXA FECHADA");
        // Account 7.7 exists only under branch 00, which is where ConfereContaUnica finds it.
        conta("7.7", "00", "GERAL");
    }
    void conta(const char* Conta, const char* Filial, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT) "
                                      "VALUES ('%1', '%2', '%3', 'A')")
                           .arg(QLatin1String(Conta), QLatin1String(Filial), QLatin1String(Descricao)));
    }
    // Joins the table into one text, ordered by type and branch, such as 005/01/1.1/3.1 for a row
    // with both accounts. An empty table gives an empty string.
    QString gravadas() const
    {
        // The dash stands in for a null service account: concatenating a null would make the whole
        // row null, and LIST would leave it out.
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ',') FROM (SELECT CODOPER || '/' || CODEMPRESA || '/' || "
                                  "CONTACONTABIL || '/' || COALESCE(CONTACONTABILSERVICO, '-') AS L "
                                  "FROM CONTACONTABIL_TPO_FILIAL ORDER BY CODOPER, CODEMPRESA)"))
            .toString();
    }
    // The grid of a typical resale/service type: 01 both, 02 resale, 03 service only.
    void preenche(TContasFilialTipoOperacao& t)
    {
        // Typed without padding on purpose; the branch is kept as 01. The last argument picks the
        // service account when true and the resale account when false.
        ASSERT_TRUE(t.AdicionaConta(QStringLiteral("1"), QStringLiteral("1.1"), false).Aceita());
        ASSERT_TRUE(t.AdicionaConta(QStringLiteral("01"), QStringLiteral("3.1"), true).Aceita());
        ASSERT_TRUE(t.AdicionaConta(QStringLiteral("02"), QStringLiteral("1.1"), false).Aceita());
        ASSERT_TRUE(t.AdicionaConta(QStringLiteral("03"), QStringLiteral("3.1"), true).Aceita());
    }
};

}  // namespace

TEST_F(ContasFilialTipoOperacao, ConferenciasEGrade)
{
    TContasFilialTipoOperacao t(cn.get());
    struct Caso {
        const char* filial;
        const char* conta;
        const char* recusa;
    };
    // Account 3.1 exists in branches 01 and 03 but not in 02, so the fourth case fails on the
    // account, not on the branch.
    for (const Caso& c : {
             Caso{"1", "1.1", ""},
             Caso{"9", "1.1", "Filial não encontrada."},   // inactive
             Caso{"", "1.1", "Filial não encontrada."},
             Caso{"02", "3.1", "Conta não cadastrada para essa empresa."},  // another branch's account
             Caso{"03", "3.1", ""},
         })
        EXPECT_EQ(t.AdicionaConta(QLatin1String(c.filial), QLatin1String(c.conta), false).Recusa,
                  QString::fromUtf8(c.recusa))
            << c.filial << " " << c.conta;
    // Only the first and the last case were accepted, and a refused pair leaves no row behind.
    EXPECT_EQ(t.Linhas().size(), 2);
    // An account typed before any branch is refused with nothing to tell.
    const TContaConferidaFilial semFilial = t.ConfereConta(QString(), QStringLiteral("1.1"));
    // An empty Recusa alone does not mean acceptance: here both the refusal and its missing text
    // have to be checked.
    EXPECT_FALSE(semFilial.Aceita());
    EXPECT_TRUE(semFilial.Recusa.isEmpty());
    EXPECT_EQ(t.Linhas().first().CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(t.Linhas().first().Descricao, QStringLiteral("CAIXA LOJA"));

    // A second resale account of the branch replaces the first one.
    t.AdicionaConta(QStringLiteral("03"), QStringLiteral("3.1"), true);
    conta("3.2", "03", "OUTRA");
    t.AdicionaConta(QStringLiteral("03"), QStringLiteral("3.2"), false);
    // The service row for branch 03 made three rows. Account 3.2 then took the place of the resale
    // 3.1 at position 1, so the count stays at three.
    EXPECT_EQ(t.Linhas().size(), 3);
    EXPECT_EQ(t.Linhas().at(1).Conta, QStringLiteral("3.2"));

    // A blank single account is accepted, while 1.1 below is refused although branches 01, 02 and
    // 09 have it.
    EXPECT_TRUE(t.ConfereContaUnica(QStringLiteral(" ")).Aceita());
    EXPECT_EQ(t.ConfereContaUnica(QStringLiteral("7.7")).Descricao, QStringLiteral("GERAL"));
    EXPECT_EQ(t.ConfereContaUnica(QStringLiteral("1.1")).Recusa, QStringLiteral("Conta contábil não encontrada."));
}

TEST_F(ContasFilialTipoOperacao, GravaSemFilialSoDeServicoERecarregaPelaFilialDeCadaConta)
{
    TContasFilialTipoOperacao t(cn.get());
    EXPECT_FALSE(t.Grava(QStringLiteral("5"), QStringLiteral("I"), QStringLiteral("4")));  // no grid yet
    preenche(t);
    // Code 5 is stored as 005. The four grid rows become two table rows, because both accounts of
    // branch 01 share one.
    ASSERT_TRUE(t.Grava(QStringLiteral("5"), QStringLiteral("I"), QStringLiteral("4")));
    // Branch 03 has only a service account: not written.
    EXPECT_EQ(gravadas(), QStringLiteral("005/01/1.1/3.1,005/02/1.1/-"));
    // The two written rows must carry adjacent numbers; the lowest is kept to show later that the
    // alteration drew new ones.
    const int primeiro = banco.valor(QStringLiteral("SELECT MIN(ID) FROM CONTACONTABIL_TPO_FILIAL")).toInt();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MAX(ID) FROM CONTACONTABIL_TPO_FILIAL")).toInt(), primeiro + 1);

    // One code in two branches: each row shows its own branch's description.
    TContasFilialTipoOperacao lida(cn.get());
    lida.Carrega(QStringLiteral("005"));
    // The reload splits a table row again: 005/01/1.1/3.1 returns as an R row for resale and an S
    // row for service.
    EXPECT_EQ(lida.Linhas(), (QList<Linha>{{QStringLiteral("01"), QStringLiteral("1.1"), QStringLiteral("CAIXA LOJA"),
                                            QStringLiteral("R")},
                                           {QStringLiteral("01"), QStringLiteral("3.1"),
                                            QStringLiteral("SERVICOS LOJA"), QStringLiteral("S")},
                                           {QStringLiteral("02"), QStringLiteral("1.1"),
                                            QStringLiteral("CAIXA MATRIZ"), QStringLiteral("R")}}));

    // An alteration rewrites the type's rows with new numbers; deletion removes them.
    lida.ExcluiLinha(2);
    // Index 2 was the only row of branch 02, so that branch disappears from the table as well.
    ASSERT_TRUE(lida.Grava(QStringLiteral("005"), QStringLiteral("A"), QStringLiteral("4")));
    EXPECT_EQ(gravadas(), QStringLiteral("005/01/1.1/3.1"));
    // Numbers above both earlier ones show that the row was deleted and inserted again, not
    // updated in place.
    EXPECT_GT(banco.valor(QStringLiteral("SELECT MIN(ID) FROM CONTACONTABIL_TPO_FILIAL")).toInt(), primeiro + 1);
    // The deletion ignores the grid, which still holds the two rows of branch 01.
    ASSERT_TRUE(lida.Grava(QStringLiteral("005"), QStringLiteral("E"), QStringLiteral("4")));
    EXPECT_EQ(gravadas(), QString());
}

// For kinds 5 to 8 an alteration clears the type's stored accounts and an inclusion writes none,
// even with a full grid. Grava still returns true in both cases.
TEST_F(ContasFilialTipoOperacao, TiposSemContasApagamTudoNaAlteracao)
{
    for (const char* tipo : {"5", "6", "7", "8"}) {
        TContasFilialTipoOperacao t(cn.get());
        preenche(t);
        ASSERT_TRUE(t.Grava(QStringLiteral("010"), QStringLiteral("I"), QStringLiteral("1")));
        // A row of type 011 that the clearing of 010 must not touch. Its negative ID keeps it
        // apart from the numbers drawn by the save.
        banco.executar(QStringLiteral("INSERT INTO CONTACONTABIL_TPO_FILIAL (ID, CODEMPRESA, CODOPER, CONTACONTABIL) "
                                      "VALUES (-1, '02', '011', '1.1')"));
        ASSERT_TRUE(t.Grava(QStringLiteral("10"), QStringLiteral("A"), QLatin1String(tipo)));
        EXPECT_EQ(gravadas(), QStringLiteral("011/02/1.1/-")) << tipo;  // another type's row stays
        ASSERT_TRUE(t.Grava(QStringLiteral("10"), QStringLiteral("I"), QLatin1String(tipo)));
        EXPECT_EQ(gravadas(), QStringLiteral("011/02/1.1/-")) << tipo;
        // Without this the row of type 011 would remain and appear twice in the next kind's list.
        banco.executar(QStringLiteral("DELETE FROM CONTACONTABIL_TPO_FILIAL"));
    }
}

// Both transactions stay open while the two saves run, so neither station can see the other's
// uncommitted rows. Taking the highest stored ID plus one would give both the same numbers.
TEST_F(ContasFilialTipoOperacao, DuasEstacoesGravandoAoMesmoTempoTomamNumerosDistintos)
{
    auto outra = banco.novaConexao();
    TContasFilialTipoOperacao a(cn.get());
    TContasFilialTipoOperacao b(outra.get());
    preenche(a);
    preenche(b);
    cn->StartTransaction(cn->DescritorTransacao);
    outra->StartTransaction(outra->DescritorTransacao);
    ASSERT_TRUE(a.Grava(QStringLiteral("001"), QStringLiteral("I"), QStringLiteral("4")));
    ASSERT_TRUE(b.Grava(QStringLiteral("002"), QStringLiteral("I"), QStringLiteral("4")));
    cn->Commit(cn->DescritorTransacao);
    outra->Commit(outra->DescritorTransacao);
    // Each save writes two rows, for branches 01 and 02, so four distinct numbers mean that none
    // was repeated.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM CONTACONTABIL_TPO_FILIAL")).toInt(), 4);
}

TEST_F(ContasFilialTipoOperacao, FalhaDoBancoChegaComOTextoDoDao)
{
    // The account is valid in the chart, so AdicionaConta accepts its 23 characters and the
    // failure is left to the insert.
    conta("1.234567890123456789012", "02", "LONGA");
    TContasFilialTipoOperacao t(cn.get());
    ASSERT_TRUE(t.AdicionaConta(QStringLiteral("02"), QStringLiteral("1.234567890123456789012"), false).Aceita());
    try {
        t.Grava(QStringLiteral("001"), QStringLiteral("I"), QStringLiteral("1"));
        FAIL() << "the save should raise";
    } catch (const std::exception& e) {
        // Only the fixed beginning is compared, since the reason after it is the database's own
        // text.
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral(
            "Ocorreu um erro ao tentar inserir os dados da TContacontabil_tpo_filialDao.\rMotivo: ")))
            << e.what();
    }
}

}  // namespace teste_registers_operations_contas_filial_tipo_operacao_test
