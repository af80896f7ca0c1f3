// The pump controller's stand-in writes open dispensings with the nozzle's
// totaliser carried on; the invoice then ties the chosen ones to itself.
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "support/banco_teste.h"

#include <QProcess>
#include <initializer_list>

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_transport_bomba_simulada_test {

namespace {

// Runs the pump program as a separate process on the test's own database file, then reads back
// through SQL what it wrote. The program's path comes from the macro MOVANTA_BOMBA_SIMULADA, which
// the build must define.
class BombaSimulada : public TesteComBanco {
protected:
    // Gives the program's exit code, 0 on success, or -1 when it does not start or does not end
    // within 30 seconds. The database path goes first, before the arguments given here.
    int bomba(std::initializer_list<const char*> Argumentos)
    {
        QStringList argumentos{banco.caminho()};
        for (const char* a : Argumentos)
            argumentos << QString::fromLatin1(a);
        QProcess p;
        p.start(QStringLiteral(MOVANTA_BOMBA_SIMULADA), argumentos);
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -1;
        }
        // Kept so that a failed assertion can print what the program complained about; a timeout
        // returns earlier and leaves the previous text.
        erro = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }
    QString erro;
};

TEST_F(BombaSimulada, AbastecimentosAbertosComEncerranteEVinculadosANota)
{
    ASSERT_EQ(bomba({"01", "30.5", "000001", "0000", "19/12/2026", "10:00:00"}), 0) << erro.toStdString();
    // The same nozzle carries on from its last total: the first sale runs from 0 to 30.5, this one
    // from 30.5 to 42.5, read below as 305 and 425.
    ASSERT_EQ(bomba({"01", "12", "000001", "0000", "19/12/2026", "10:05:00"}), 0) << erro.toStdString();
    // Another nozzle has a total of its own, so this sale starts from 0 and not from 42.5.
    ASSERT_EQ(bomba({"02", "8", "000002", "0000", "19/12/2026", "10:06:00"}), 0) << erro.toStdString();
    // A quantity that is not a number ends with code 1 and writes no row; the list below still
    // holds three.
    EXPECT_EQ(bomba({"01", "zero", "000001"}), 1);
    // In tenths of a litre.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODBICO || ':' || CAST(LITRAGEM * 10 AS INTEGER) || ':' || "
                                         "CAST(ENCERRANTEINICIAL * 10 AS INTEGER) || ':' || "
                                         "CAST(ENCERRANTEFINAL * 10 AS INTEGER) || ':' || EMITIDO, ' ') FROM "
                                         "(SELECT * FROM MVABAST ORDER BY HORA)"))
                  .toString(),
              QStringLiteral("01:305:0:305:N 01:120:305:425:N 02:80:0:80:N"));

    // The invoice takes the open dispensings of its fuel and ties the
    // chosen one to its number and series.
    auto cn = banco.novaConexao();
    TSelecaoAbastecimentos selecao(cn.get(), QStringLiteral("00000007"), QStringLiteral("U"));
    // Product 000001 with grade 0000 matches the two sales of nozzle 01; the sale of 000002 is
    // left out.
    selecao.Carrega({QStringLiteral("000001")}, {QStringLiteral("0000")});
    ASSERT_EQ(selecao.Abastecimentos().size(), 2);
    // Position 1 is the sale of 10:05, so the one of 10:00 has to stay open although it was
    // listed.
    selecao.PGravaAbastecimentos(selecao.FAbastecimentosSelecionados({1}));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(HORA || ':' || EMITIDO || ':' || COALESCE(NUMNF, '') || "
                                         "COALESCE(SERIE, ''), ' ') FROM (SELECT * FROM MVABAST ORDER BY HORA)"))
                  .toString(),
              QStringLiteral("10:00:00:N: 10:05:00:F:00000007U 10:06:00:N:"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_bomba_simulada_test
