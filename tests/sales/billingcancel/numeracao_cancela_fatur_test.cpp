/*
 * Checks the invoice numbering step of a billing cancellation by seeding tables, calling
 * TNumeracaoCancelaFatur inside a transaction and reading the result back with SQL. The fixture
 * supplies the path used by the counter tests: contador() stores a counter, devolve() gives a
 * number back and numero() reads where the counter ended. A number goes back only while the
 * counter still stands on it. The record of an invalidated range is written from the XML answer
 * together with the arguments, and the tag extraction behind such readings is a static function
 * tested on plain strings.
 */
#include "cancela_fatur_teste.h"

#include "core/funcoes/excecao.h"
#include "sales/billingcancel/numeracao_cancela_fatur.h"

namespace {

class NumeracaoCancelaFatur : public CancelaFaturTeste {
protected:
    TNumeracaoCancelaFatur& numeracao() { return ctx().Numeracao(); }
    // The key is MAX(ID) + 1, with COALESCE giving 1 on an empty table, so counters can be seeded
    // one after another without choosing ids. The branch is fixed at '01', the same one devolve()
    // passes.
    void contador(const char* Serie, int Numero)
    {
        executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (ID, CODEMPRESA, SERIE, NUMERO) VALUES "
                                "((SELECT COALESCE(MAX(ID), 0) + 1 FROM NUMERACAOSERIENFE), '01', '%1', %2)")
                     .arg(QLatin1String(Serie))
                     .arg(Numero));
    }
    // Filters by series without the branch, which is unambiguous as long as a test stores one
    // counter per series.
    int numero(const char* Serie) const
    {
        return valor(QStringLiteral("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '%1'").arg(QLatin1String(Serie)))
            .toInt();
    }
    void devolve(const char* Tipo, const char* Pedido, const char* Nota, const char* Serie)
    {
        comTransacao([&] {
            numeracao().PDevolveNumeroNF(QStringLiteral("01"), QLatin1String(Tipo), QLatin1String(Pedido),
                                         QLatin1String(Nota), QLatin1String(Serie));
        });
    }
};

TEST_F(NumeracaoCancelaFatur, NumeroVoltaSoQuandoOContadorEstaNele)
{
    // The invoice is already marked cancelled ('S'), and the lookup by order must still find it.
    // The second case below gets both number 123 and series 1 from this row.
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '000123', '1', '51', '00000010', 'S')"));
    // The note number is text with leading zeros while the counter is an integer, so "000123" has
    // to match 123. With the counter at 125 nothing moves, because stepping back would hand out
    // 125 a second time.
    const struct {
        const char* tipo;
        const char* pedido;
        const char* nota;
        const char* serie;
        int contador;
        int esperado;
    } casos[] = {
        {"", "", "000123", "1", 123, 122},          // by number and series
        {"51", "00000010", "", "", 123, 122},       // by order: its invoice's series
        {"", "", "000123", "1", 125, 125},          // a later number was issued
        {"", "", "", "1", 123, 123},                // neither number nor order
        {"51", "00000099", "", "1", 123, 123},      // an order without invoice: no number to give back
        {"", "", "000123", "2", 123, 123},          // another series' counter
    };
    for (const auto& c : casos) {
        // The counters are rebuilt for each case, otherwise the 122 left by the first one would
        // spoil the second. Both series start equal and series 1 is the one read, so the last case
        // shows that a return in series 2 leaves it alone.
        executar(QStringLiteral("DELETE FROM NUMERACAOSERIENFE"));
        contador("1", c.contador);
        contador("2", c.contador);
        devolve(c.tipo, c.pedido, c.nota, c.serie);
        EXPECT_EQ(numero("1"), c.esperado) << c.tipo << c.pedido << c.nota << c.serie << c.contador;
    }
}

TEST_F(NumeracaoCancelaFatur, NumeroDadoSemNotaGravadaUsaASerieInformada)
{
    // No invoice is stored here, so number and series can come from nothing but the arguments: 40
    // equals the counter, which drops to 39. Series 4 has no counter row and the call must simply
    // end.
    contador("3", 40);
    devolve("", "", "40", "3");
    EXPECT_EQ(numero("3"), 39);
    EXPECT_NO_THROW(devolve("", "", "40", "4")) << "a series without counter";
}

TEST_F(NumeracaoCancelaFatur, InutilizacaoGravadaUmaVezPorFaixa)
{
    // The stored series and date come from this answer: SERIE becomes 1 although "9" is among the
    // arguments, and dhRecbto gives the day.
    const QString retorno = QStringLiteral(
        "<retInutNFe><infInut><cStat>102</cStat><serie>1</serie><nNFIni>123</nNFIni>"
        "<dhRecbto>2026-05-06T10:11:12-03:00</dhRecbto></infInut></retInutNFe>");
    const QString justificativa = QStringLiteral("NF-E NAO CONSTA NA BASE DE DADOS DA SEFAZ");
    const auto grava = [&](const QString& Retorno, const char* Nota) {
        comTransacao([&] {
            numeracao().PGravaInutilizacao(QStringLiteral("<inutNFe/>"), Retorno, QStringLiteral("A"),
                                           QLatin1String(Nota), QStringLiteral("9"), QStringLiteral("01"),
                                           justificativa);
        });
    };
    // "000123" and "123" convert to the same number, so the second call finds the range 123 to 123
    // already recorded and adds no row.
    grava(retorno, "000123");
    grava(retorno, "123");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM INUTILIZACAONFE")).toInt(), 1) << "the same range";
    // Joining the columns checks the row in one comparison; in SQL a NULL in any of them would
    // make the whole text NULL. EXTRACT yields plain numbers, hence 6/5/2026 without zeros.
    EXPECT_EQ(valor(QStringLiteral("SELECT IDINUTILIZACAONFE || '|' || LIMITEINICIAL || '|' || LIMITEFINAL || '|' || "
                                   "STATUS || '|' || MOTIVO || '|' || SERIE || '|' || CODEMPRESA || '|' || "
                                   "EXTRACT(DAY FROM DATA) || '/' || EXTRACT(MONTH FROM DATA) || '/' || "
                                   "EXTRACT(YEAR FROM DATA) FROM INUTILIZACAONFE"))
                  .toString(),
              QStringLiteral("1|123|123|A|NF-E NAO CONSTA NA BASE DE DADOS DA SEFAZ|1|01|6/5/2026"));
    EXPECT_EQ(valor(QStringLiteral("SELECT XMLRETORNO FROM INUTILIZACAONFE")).toString(), retorno);

    // No date in the answer: the zero date; a number that is none: 0.
    grava(QStringLiteral("<retInutNFe><cStat>102</cStat></retInutNFe>"), "ABC");
    // The filter skips the first record. SERIE needs COALESCE because the answer has no such tag
    // and a NULL would swallow the joined text.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIMITEINICIAL || '|' || COALESCE(SERIE, '') || '|' || "
                                   "EXTRACT(YEAR FROM DATA) FROM INUTILIZACAONFE WHERE IDINUTILIZACAONFE > 1"))
                  .toString(),
              QStringLiteral("0||1899"));
}

TEST_F(NumeracaoCancelaFatur, ValorEntreMarcadores)
{
    // The text after the first opening tag counts, up to its closing tag. Without a closing tag
    // after it the result is empty, not the rest of the text: "<serie>1" gives "" and not "1".
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"<a><serie>12</serie></a>", "12"},
        {"<serie>1</serie><serie>2</serie>", "1"},
        {"<serie>1", ""},
        {"</serie><serie>", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TNumeracaoCancelaFatur::FValorEntreTags(QStringLiteral("<serie>"), QStringLiteral("</serie>"),
                                                          QLatin1String(c.texto)),
                  QLatin1String(c.esperado))
            << c.texto;
}

}  // namespace
