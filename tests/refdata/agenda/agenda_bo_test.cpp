/*
 * Checks how agenda notes are saved, against a test database, and how they are printed, against a
 * recording output. Grava receives the notes as read and as edited, both keyed by hour, and writes
 * them in one transaction. Imprime turns a list of rows into text calls on ISaidaListaTexto, which
 * SaidaGravada collects as plain lines for comparison. The reminder travels with the notes as hour
 * 99.
 */
#include "refdata/agenda/agenda_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/relatorios/lista_texto.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_refdata_agenda_agenda_bo_test {

using ::testing::ElementsAre;

namespace {

class AgendaBO : public TesteComBanco {
protected:
    // Reads the whole table as "day hour text" in date and hour order, for example "10 9 REUNIAO",
    // so one comparison also catches unwanted rows.
    QStringList notas()
    {
        return consultaTeste::coluna(TConexao::getInstancia()->GetConexao(),
                                     QStringLiteral("SELECT EXTRACT(DAY FROM DATAAGEN) || ' ' || HORA || ' ' || "
                                                    "OBRIGACAO FROM AGENDA ORDER BY DATAAGEN, HORA"));
    }
    // Takes the connection when the fixture object is built, which is before SetUp() runs.
    TAgendaBO bo{TConexao::getInstancia()->GetConexao()};
    const QDate dia{2026, 3, 10};
};

TEST_F(AgendaBO, GravaODiaInteiroOuNada)
{
    banco.executar(QStringLiteral("INSERT INTO AGENDA (USUARIO, DATAAGEN, HORA, OBRIGACAO) "
                                  "VALUES ('JOAO', '2026-03-10', 9, 'REUNIAO')"));
    QMap<int, QString> gravadas = bo.Le(QStringLiteral("JOAO"), dia);
    ASSERT_EQ(gravadas.value(9), QStringLiteral("REUNIAO"));

    // 09:00 changed first, then a note too long for its column: the change
    // of 09:00 is undone with it.
    QMap<int, QString> notas{{9, QStringLiteral("MUDOU")}, {20, QString(251, QLatin1Char('X'))}};
    EXPECT_ANY_THROW(bo.Grava(QStringLiteral("JOAO"), dia, gravadas, notas));
    // A transaction left open after the exception would swallow later work on this shared
    // connection.
    EXPECT_FALSE(TConexao::getInstancia()->GetConexao()->InTransaction());
    // The qualifier is needed because the local map hides the method of the same name.
    EXPECT_THAT(this->notas(), ElementsAre(QStringLiteral("10 9 REUNIAO")));

    // The undone save left the table as it was, so gravadas still describes it and can be passed
    // again.
    notas[20] = QStringLiteral("JANTAR");
    // Stored as hour 99, which places the reminder after the real hours in the query.
    notas[TAgendaDao::HoraLembrete] = QStringLiteral("LEVAR DOCUMENTOS");
    bo.Grava(QStringLiteral("JOAO"), dia, gravadas, notas);
    EXPECT_THAT(this->notas(), ElementsAre(QStringLiteral("10 9 MUDOU"), QStringLiteral("10 20 JANTAR"),
                                           QStringLiteral("10 99 LEVAR DOCUMENTOS")));
}

// The printed lines, a page break as "<página>".
class SaidaGravada : public ISaidaListaTexto {
public:
    void ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        // Collects the pieces of a line until one ends it. A column above 0 is written as a mark,
        // so column 8 with "DENTISTA" gives "@8DENTISTA"; column 0 adds nothing.
        linha_ += Codigo + (Coluna > 0 ? QStringLiteral("@%1").arg(Coluna) : QString()) + Texto;
        if (NovaLinha)
            Linhas << std::exchange(linha_, QString());
    }
    void NovaPagina() override { Linhas << QStringLiteral("<página>"); }
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool Ligado) const override
    {
        // Only on or off is recorded; the tests do not check which style was asked for.
        return Ligado ? QStringLiteral("[E]") : QStringLiteral("[e]");
    }
    QStringList Linhas;

private:
    QString linha_;
};

TEST_F(AgendaBO, AgendaImpressaPorDiaComOsLembretes)
{
    // Flags 0 and 2 give hours 6 and 8, that is 6 plus the position. Hour 99 comes first without a
    // flag of its own.
    EXPECT_THAT(TAgendaBO::HorasImpressas({true, false, true}), ElementsAre(99, 6, 8));

    // These 250 characters must break into pieces of 100, 100 and 50, and the letters show where
    // each begins.
    const QString longa = QString(100, QLatin1Char('A')) + QString(100, QLatin1Char('B')) + QString(50, QLatin1Char('C'));
    const QList<TAgendaDao::TLinha> linhas{{QDate(2026, 3, 9), 8, longa},
                                           {QDate(2026, 3, 9), 9, QString()},
                                           {QDate(2026, 3, 9), 99, QStringLiteral("LEVAR DOCUMENTOS")},
                                           {QDate(2026, 3, 10), 14, QStringLiteral("DENTISTA")}};
    SaidaGravada saida;
    // The empty note at 9 prints no line, and the reminder closes its day. The page break comes
    // between the two days, not after the last.
    TAgendaBO::Imprime(saida, QStringLiteral("JOAO"), linhas, true);
    EXPECT_THAT(saida.Linhas,
                ElementsAre(QStringLiteral("[E]AGENDA"), QStringLiteral("USUARIO.: JOAO"), QStringLiteral("[e]"),
                            QStringLiteral("SEGUNDA-FEIRA, 09 DE MARCO DE 2026"), QString(),
                            QStringLiteral("08:00 - @8") + QString(100, QLatin1Char('A')),
                            QStringLiteral("@8") + QString(100, QLatin1Char('B')),
                            QStringLiteral("@8") + QString(50, QLatin1Char('C')),
                            QStringLiteral("LEMBRETES.: LEVAR DOCUMENTOS"), QString(), QStringLiteral("<página>"),
                            QStringLiteral("TERÇA-FEIRA, 10 DE MARCO DE 2026"), QString(),
                            QStringLiteral("14:00 - @8DENTISTA")));
}

}  // namespace

}  // namespace teste_refdata_agenda_agenda_bo_test
