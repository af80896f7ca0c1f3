// The cash book's rows written and read back on a real database, with the
// lock waits of another station.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QList>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_caixa_movimen_dao_test {

namespace {

// Fixture that replaces the pause between insert attempts with a recorder. A pause asked for by
// the DAO lands in esperas and may trigger aoEsperar, so a test can count the waits and act in the
// middle of one without really sleeping.
class CaixaMovimen : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        Registro<TEsperaDeadlock>::registrar([this](int ms) {
            esperas << ms;
            // Most tests leave aoEsperar empty, and calling an empty std::function throws. The
            // pause is recorded first, so the callback already sees the current one in esperas.
            if (aoEsperar)
                aoEsperar();
        });
    }
    void TearDown() override
    {
        // The registered handler captures this fixture and is held outside it, so it has to be
        // removed before the fixture dies. The fixed clock is likewise cleared so that the date
        // does not reach later tests.
        Registro<TEsperaDeadlock>::registrar({});
        relogio::fixar({});
    }

    // Builds a fresh, fully filled sale on each call, so a test can insert one copy and compare
    // the row with another, or alter its copy freely.
    static TMovimen venda()
    {
        TMovimen m;
        m.SetNumord("000000000042");
        m.SetCodempresa("01");
        m.SetContacx("1010001");
        m.SetDt_movimento(QDateTime(QDate(2026, 3, 10), QTime(16, 20)));
        m.SetHistorico("Venda 55/00000010");
        m.SetValormov(150.25);
        m.SetDc("C");
        m.SetNumdocorig("5500000010");
        m.SetLancavulso("N");
        m.SetCodempresadespesa("02");
        m.SetSimulado("N");
        m.SetCentrocusto("CC1");
        m.SetUsuario("CAIXA1");
        m.SetCodturno("T1");
        m.SetMovfechamentoECF(1);
        m.SetCodoperador(7);
        m.SetIdCaixa(3);
        return m;
    }
    int linhas() { return banco.valor("SELECT COUNT(*) FROM MOVIMEN").toInt(); }

    std::unique_ptr<TSQLConnection> conexao;
    QList<int> esperas;
    std::function<void()> aoEsperar;
};

}  // namespace

TEST_F(CaixaMovimen, GravaELeDeVoltaCadaColuna)
{
    TMovimenDao dao(conexao.get());
    ASSERT_TRUE(dao.Inserir(venda()));
    EXPECT_EQ(banco.valor("SELECT ESTORNADO FROM MOVIMEN").toInt(), 0);
    // Company and document must both match. The second lookup uses "02", which the row does hold,
    // but as its expense company, so that column must not satisfy the search.
    EXPECT_FALSE(dao.RetornarLista("01", "5500000099"));
    EXPECT_FALSE(dao.RetornarLista("02", "5500000010"));

    const auto lista = dao.RetornarLista("01", "5500000010");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    const TMovimen* m = lista->GetItem(0);
    const TMovimen e = venda();
    EXPECT_EQ(m->GetNumord(), e.GetNumord());
    EXPECT_EQ(m->GetContacx(), e.GetContacx());
    EXPECT_EQ(m->GetDt_movimento(), QDateTime(QDate(2026, 3, 10), QTime(0, 0))) << "kept as its day";
    EXPECT_EQ(m->GetHistorico(), e.GetHistorico());
    EXPECT_DOUBLE_EQ(m->GetValormov(), 150.25);
    EXPECT_EQ(m->GetDc(), "C");
    EXPECT_EQ(m->GetLancavulso(), "N");
    EXPECT_EQ(m->GetCodempresadespesa(), "02");
    EXPECT_EQ(m->GetSimulado(), "N");
    EXPECT_EQ(m->GetCentrocusto(), "CC1");
    EXPECT_EQ(m->GetUsuario(), "CAIXA1");
    EXPECT_EQ(m->GetCodturno(), "T1");
    EXPECT_EQ(m->GetMovfechamentoECF(), 1);
    EXPECT_EQ(m->GetCodoperador(), 7);
    EXPECT_EQ(m->GetIdCaixa(), 3);
    // With nobody else holding a lock, the insert goes through at the first attempt and asks for
    // no pause.
    EXPECT_TRUE(esperas.isEmpty());
}

// Attempts one to three meet the lock and are each followed by a pause of 500 ms; the lock goes
// away during the third pause, and attempt four succeeds.
TEST_F(CaixaMovimen, EsperaATravaDeOutraEstacaoEGravaNaQuartaTentativa)
{
    // Lock waits of one second, so that each conflict comes back quickly.
    banco.pasta().escrever("MovantaInstalacao.ini", "[Instalacao]\nTempoEsperaBloqueio=1\n");
    // Another cash of the branch posts on the same day and holds the day's
    // balance until it ends.
    banco.executar("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, DT_MOVIMENTO, VALORMOV, DC) "
                   "VALUES ('000000000001', '01', '10.03.2026', 10, 'C')");
    auto outra = banco.novaConexao();
    // The explicit transaction keeps the insert below uncommitted, and with it the lock, until the
    // Rollback in aoEsperar.
    outra->StartTransaction({});
    TSQLQuery trava(outra.get());
    trava.SQL() << "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, DT_MOVIMENTO, VALORMOV, DC) "
                   "VALUES ('000000000002', '01', '10.03.2026', 5, 'C')";
    trava.ExecSQL();
    // The other station gives up its row while the third pause runs.
    aoEsperar = [&] {
        // The size is 3 during the third pause because the handler appends before calling back.
        // Rolling back earlier would shorten the list of waits expected below.
        if (esperas.size() == 3)
            outra->Rollback({});
    };

    // Opened after the one-second wait was written to the settings file, unlike the fixture's
    // conexao, which SetUp had opened before.
    auto propria = banco.novaConexao();
    TMovimenDao dao(propria.get());
    ASSERT_TRUE(dao.Inserir(venda(), 0));
    EXPECT_EQ(esperas, QList<int>({500, 500, 500}));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIMEN").toInt(), 2);
    // The balance is the committed 10 plus the sale's 150.25, which makes 160.25. The other
    // station's 5 was rolled back and must not count.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT SALDO FROM SALDOST WHERE CODEMPRESA = '01'").toDouble(), 160.25);
}

TEST_F(CaixaMovimen, TentativasEsgotadasEOutrasFalhas)
{
    TMovimenDao dao(conexao.get());
    // The second argument is the count of attempts already made: the test above starts at 0, while
    // 21 is past the limit, so the call gives up with the final message and writes no row.
    EXPECT_EQ(falha([&] { dao.Inserir(venda(), 21); }),
              "Foram feitas diversas tentativas de gravação do movimento de caixa, \r"
              "mas não foi possível concluir o processo. Por favor, tente novamente.");
    EXPECT_EQ(linhas(), 0);

    // A failure that is no lock is not tried again.
    TMovimen filialInvalida = venda();
    filialInvalida.SetCodempresa("0001");
    const QString erro = falha([&] { dao.Inserir(filialInvalida); });
    EXPECT_TRUE(erro.startsWith("Ocorreu um erro ao tentar inserir os dados da TMovimenDao.\rMotivo: "))
        << erro.toStdString();
    // Covers both failures above: neither the exhausted count nor the refused company code asked
    // for a pause.
    EXPECT_TRUE(esperas.isEmpty());
    EXPECT_EQ(linhas(), 0);
}

// InserirDevolucao takes neither date, user nor order number. The test fixes the clock and the
// logged user beforehand, then checks that the row took its values from them and that a number was
// generated.
TEST_F(CaixaMovimen, DevolucaoDeHojeComNumeroDeOrdemEHistoricoCortado)
{
    relogio::fixar(QDateTime(QDate(2026, 4, 2), QTime(18, 5)));
    ValoresLogin().UsuarioLogado = "MARIA";
    // Ten characters longer than what is kept: the stored text must equal the first 70.
    const QString historico = QString(80, QLatin1Char('h'));
    TMovimenDao dao(conexao.get());
    ASSERT_TRUE(dao.InserirDevolucao("01", "1010001", historico, "0900000005", "D", 30.5));
    ASSERT_TRUE(dao.InserirDevolucao("01", "1010001", "Estorno", "0900000005", "C", 30.5));

    const auto lista = dao.RetornarLista("01", "0900000005");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    // The order of the list is not assumed. The "D" row is picked by its type and the other one is
    // taken as the reversal.
    const TMovimen* m = lista->GetItem(0)->GetDc() == "D" ? lista->GetItem(0) : lista->GetItem(1);
    const TMovimen* estorno = m == lista->GetItem(0) ? lista->GetItem(1) : lista->GetItem(0);
    EXPECT_EQ(m->GetHistorico(), historico.left(70));
    EXPECT_EQ(m->GetNumord().size(), 12);
    // Eleven leading zeros in a text of twelve leave one digit, so the number is a small counter
    // padded to full width. The "D" row was inserted first, so the "C" row must hold the next
    // number.
    EXPECT_TRUE(m->GetNumord().startsWith("00000000000")) << m->GetNumord().toStdString();
    EXPECT_EQ(estorno->GetNumord().toLongLong(), m->GetNumord().toLongLong() + 1);
    EXPECT_EQ(m->GetDt_movimento(), QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    EXPECT_EQ(m->GetUsuario(), "MARIA");
    EXPECT_EQ(m->GetLancavulso(), "N");
    EXPECT_EQ(m->GetSimulado(), "N");
    EXPECT_EQ(m->GetCodempresadespesa(), "");
    EXPECT_EQ(m->GetCentrocusto(), "");
    EXPECT_EQ(m->GetCodturno(), "");
    EXPECT_EQ(m->GetIdCaixa(), 0);
    EXPECT_DOUBLE_EQ(m->GetValormov(), 30.5);

    // The same invalid company code as in the test above, but here the error must start with the
    // text of InserirDevolucao instead of that of Inserir.
    const QString erro = falha([&] { dao.InserirDevolucao("0001", "1010001", "x", "0900000005", "D", 1); });
    EXPECT_TRUE(erro.startsWith("Erro ao inserir movimentação de devolução: ")) << erro.toStdString();
}

}  // namespace teste_model_pagamentos_caixa_movimen_dao_test
