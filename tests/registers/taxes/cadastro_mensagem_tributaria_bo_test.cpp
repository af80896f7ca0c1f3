// The tax messages register without its window: the code proposed for a
// new message, the typed code made whole and checked, the period checks and
// the writes with their integration rows, a message some product names
// kept from deletion.
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/taxes/cadastro_mensagem_tributaria_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cadastro_mensagem_tributaria_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using BO = TCadastroMensagemTributariaBO;

// ValoresLogin and ValoresSistema are shared session records reached through global accessors, so
// what one test writes there is still there for the next. SetUp gives them a known movement date,
// and TearDown replaces both with default-built values. Without that, a test that turns
// UsaIntegracao on would make later tests write integration rows as well.
class CadastroMensagemTributaria : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    }
    void TearDown() override
    {
        ValoresSistema() = TValoresSistema{};
        ValoresLogin() = TValoresLogin{};
    }
    // Inserts straight into TABMENS, past the BO, so the rows exist without any check or
    // integration row. The single arg call fills both %1 marks: "009" is stored with the
    // description MENSAGEM 009.
    void mensagens(std::initializer_list<const char*> Codigos)
    {
        for (const char* c : Codigos)
            banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('%1', 'MENSAGEM %1')")
                               .arg(QLatin1String(c)));
    }
    QStringList integracoes() const
    {
        // TRIM takes off column padding so each row reads like "TABMENS 001 I". The rows are
        // sorted by that text and not by the time they were written, so expectations must be
        // listed alphabetically.
        const QString lista = banco.valor("SELECT LIST(L, ';') FROM (SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' "
                                          "|| TRIM(ACAO) AS L FROM MVINTEG ORDER BY 1)")
                                  .toString();
        // LIST over no rows gives NULL, read here as an empty string. Splitting an empty string
        // would return a list with one empty item, and the IsEmpty check would fail.
        return lista.isEmpty() ? QStringList() : lista.split(QLatin1Char(';'));
    }
    TSQLConnection* conexao = nullptr;
};

}  // namespace

TEST_F(CadastroMensagemTributaria, ProximoCodigoDepoisDoMaior)
{
    BO bo(conexao);
    EXPECT_EQ(bo.ProximoCod().Codigo, QStringLiteral("001"));
    mensagens({"001", "009"});
    // The next code is the highest one plus one. The gap between 001 and 009 is not filled.
    EXPECT_EQ(bo.ProximoCod().Codigo, QStringLiteral("010"));
    // Past the widest code the rightmost three digits are kept.
    mensagens({"999"});
    EXPECT_EQ(bo.ProximoCod().Codigo, QStringLiteral("000"));
}

TEST_F(CadastroMensagemTributaria, CodigoDigitadoCompletadoEConferido)
{
    mensagens({"007"});
    BO bo(conexao);
    // Completing pads with zeros on the left to three characters, the form in which the codes are
    // stored.
    EXPECT_EQ(BO::CodigoCompleto(QStringLiteral("7")), QStringLiteral("007"));
    // Inclusao turns the existence rule round: a new message needs a free code, any other use
    // needs a stored one. An empty Recusa means the code is accepted.
    struct Caso {
        const char* Digitado;
        bool Inclusao;
        const char* Recusa;
    };
    // Only 007 is stored. "7" becomes 007 and is refused for a new message, while "07" becomes the
    // same 007 and is accepted for an existing one. "8" becomes 008, which is free for a new
    // message and unknown otherwise.
    for (const Caso& c : {Caso{"", true, "O campo do Código não pode ficar em branco."},
                          Caso{"A1", true, "Código inválido!"},
                          Caso{"7", true, "Código já cadastrado."},
                          Caso{"8", true, ""},
                          Caso{"8", false, "Código não cadastrado!"},
                          Caso{"07", false, ""}})
        EXPECT_EQ(bo.ConfereCodigo(QLatin1String(c.Digitado), c.Inclusao).Recusa, QString::fromUtf8(c.Recusa))
            << c.Digitado << " " << c.Inclusao;
}

TEST_F(CadastroMensagemTributaria, PeriodoDeVigencia)
{
    // The clock is pinned to a day in 2026 so that the year filled in at the end of the test does
    // not depend on when it runs.
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    const QString vazia = QStringLiteral("//");
    // PelaInicial chooses which of the two checks runs, and NaFinal says whether the refusal
    // belongs to the end date's field.
    struct Caso {
        QString Inicial, Final;
        bool PelaInicial;
        const char* Aviso;
        bool NaFinal;
    };
    // Equal dates make a valid period. With 06/03 to 05/03 both checks refuse, but each words it
    // from its own field. In the last case the start's check also finds the bad end date and
    // points to that field, with a text that ends in two blanks.
    for (const Caso& c : {
             Caso{vazia, vazia, true, "", false},
             // A start alone is left to the end's check, which focuses the end.
             Caso{QStringLiteral("01/03/2026"), vazia, true, "", false},
             Caso{QStringLiteral("01/03/2026"), vazia, false, "Data final não pode ficar em branco.", true},
             Caso{vazia, QStringLiteral("01/03/2026"), true, "Data inicial não pode ficar em branco.", false},
             Caso{vazia, QStringLiteral("01/03/2026"), false, "Data inicial não pode ficar em branco.", false},
             Caso{QStringLiteral("05/03/2026"), QStringLiteral("05/03/2026"), true, "", false},
             Caso{QStringLiteral("06/03/2026"), QStringLiteral("05/03/2026"), true,
                  "Data inicial não pode ser maior que data final.", false},
             Caso{QStringLiteral("06/03/2026"), QStringLiteral("05/03/2026"), false,
                  "Data final não pode ser menor que data inicial.", true},
             Caso{QStringLiteral("31/02/2026"), vazia, true, "Data inicial inválida.", false},
             Caso{QStringLiteral("01/03/2026"), QStringLiteral("31/02/2026"), false, "Data final inválida.", true},
             Caso{QStringLiteral("01/03/2026"), QStringLiteral("99/99/2026"), true, "Data final inválida.  ", true},
         }) {
        // The checks take the texts by reference and may rewrite them, so they get copies and the
        // case stays as written for the failure output.
        QString ini = c.Inicial, fim = c.Final;
        const auto r = c.PelaInicial ? BO::ConfereDataInicial(ini, fim) : BO::ConfereDataFinal(ini, fim);
        EXPECT_EQ(r.Aviso, QString::fromUtf8(c.Aviso)) << c.Inicial.toStdString() << " " << c.Final.toStdString();
        if (!r.Aceito()) {
            EXPECT_EQ(r.NaFinal, c.NaFinal) << c.Aviso;
        }
    }
    // Day and month alone take the current year.
    QString ini = QStringLiteral("05/03/    ");
    // The year is still blank in the start's text. The check accepts it and writes the completed
    // date back into ini, with 2026 taken from the pinned clock.
    QString fim = QStringLiteral("//");
    EXPECT_TRUE(BO::ConfereDataInicial(ini, fim).Aceito());
    EXPECT_EQ(ini, QStringLiteral("05/03/2026"));
    relogio::fixar({});
}

TEST_F(CadastroMensagemTributaria, GravacoesComIntegracaoEExclusaoRecusadaEmUso)
{
    ValoresSistema().UsaIntegracao = true;
    BO bo(conexao);
    bo.Inclui({QStringLiteral("001"), QStringLiteral("ISENTO CONFORME ART. 5"), QDate(2026, 1, 1), QDate(2026, 12, 31)});
    bo.Inclui({QStringLiteral("002"), QStringLiteral("SEM PRAZO"), {}, {}});
    bo.Altera({QStringLiteral("002"), QStringLiteral("SEM PRAZO ALTERADA"), {}, {}});
    const auto m = bo.Retorna(QStringLiteral("001"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->DataFinal, QDate(2026, 12, 31));
    EXPECT_EQ(bo.Retorna(QStringLiteral("002"))->Descricao, QStringLiteral("SEM PRAZO ALTERADA"));
    // An empty QDate must reach the column as NULL, which is how a message without a period is
    // stored.
    EXPECT_TRUE(banco.valor("SELECT DATAINICIAL FROM TABMENS WHERE CODMENSAGEM = '002'").isNull());

    // A product naming it in any of its four columns keeps it.
    for (const char* coluna : {"MENSAGEM00", "MENSAGEM01", "MENSAGEM02", "MENSAGEM03"}) {
        // The product is deleted at the end of each pass, so each column has to keep the message
        // by itself.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, %1) VALUES ('000001', 'X', '001')")
                           .arg(QLatin1String(coluna)));
        EXPECT_TRUE(bo.EmUso(QStringLiteral("001"))) << coluna;
        EXPECT_FALSE(bo.EmUso(QStringLiteral("002"))) << coluna;
        banco.executar("DELETE FROM PRODUTO");
    }
    bo.Exclui(QStringLiteral("002"));
    EXPECT_EQ(bo.Codigos(), QStringList{QStringLiteral("001")});
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TABMENS 001 I"), QStringLiteral("TABMENS 002 A"),
                                           QStringLiteral("TABMENS 002 E"), QStringLiteral("TABMENS 002 I")));

    // Integration off: no journal rows.
    banco.executar("DELETE FROM MVINTEG");
    // The same BO goes on being used, so the setting has to be read at each write and not kept
    // from construction.
    ValoresSistema().UsaIntegracao = false;
    bo.Inclui({QStringLiteral("003"), QStringLiteral("OUTRA"), {}, {}});
    bo.Altera({QStringLiteral("003"), QStringLiteral("OUTRA 2"), {}, {}});
    bo.Exclui(QStringLiteral("003"));
    EXPECT_THAT(integracoes(), IsEmpty());
}

}  // namespace teste_registers_taxes_cadastro_mensagem_tributaria_bo_test
