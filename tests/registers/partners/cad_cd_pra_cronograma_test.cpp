// The schedule of a payment term, typed into the fields and saved on a real
// database: the days that must grow, the shares that must add up to 100%
// (to the cent), the due day that empties the pairs, and the count and
// interval of the "Parcelas" form.
#include "registers/partners/cad_cd_pra_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_cd_pra_cronograma_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// The two helpers are the ends of a round trip: incluir drives the engine from opening to OK, and
// coluna reads the saved row back. Both count on the cash term 000 being the only row beforehand,
// because only then is 001 the code the inclusion proposes.
class CadCdPraCronograma : public CadCdPraTeste {
protected:
    // An inclusion of term "001" with that schedule, then OK.
    void incluir(const QList<double>& Dias, const QList<QString>& Percentuais)
    {
        TMotorCadCdPra& m = abrir();
        // The code is not typed here: the inclusion proposes the next one, 001 while only 000
        // exists.
        m.BtIncClick();
        visao.DefinirTexto(u"Descricao"_s, u"CRONOGRAMA"_s);
        pares(Dias, Percentuais);
        m.BtOkClick();
    }
    QString coluna(const QString& Expressao) const
    {
        // Expressao goes into the SELECT as it stands, so it may be a column, a sum or a
        // concatenation.
        return valor(u"SELECT "_s + Expressao + u" FROM CONDPAG WHERE CODPRAZO = '001'"_s).toString();
    }
};

// Each case is one inclusion that either writes the row or is stopped by one message and writes
// nothing. Pairs count from 1: in {30, 0, 60} the zero is pair 2, and pair 3 is the one refused
// and emptied.
TEST_F(CadCdPraCronograma, DiasEPercentuaisAoGravar)
{
    struct Caso {
        QList<double> dias;
        // Shares are typed with a decimal comma. 21,35 three times plus 35,95 makes 64,05 + 35,95
        // = 100, a sum that binary fractions need not hit exactly. The last case has days and no
        // shares and is still saved.
        QList<QString> percentuais;
        // The wording varies from pair to pair, so the whole text tells which check answered: the
        // "maior que" message ends in " !" for pair 2 and in a full stop for pairs 3 and 8.
        const char* mensagem;  // nullptr: saved
        // A zero among the earlier days sends the focus back to Prazo1, while a day that does not
        // grow keeps it on its own field.
        const char* focado;
        int esvaziado;  // the pair emptied (0: none)
    } casos[] = {
        {{0, 30, 60}, {u"40"_s, u"30"_s, u"30"_s}, nullptr, nullptr, 0},
        {{30, 60, 90}, {u"33,33"_s, u"33,33"_s, u"33,34"_s}, nullptr, nullptr, 0},
        {{30, 60, 90, 120}, {u"21,35"_s, u"21,35"_s, u"21,35"_s, u"35,95"_s}, nullptr, nullptr, 0},
        {{30, 0, 60}, {u"50"_s, u"0"_s, u"50"_s},
         "Todos os Prazos anteriores a este devem ser diferentes de zero. (Exceto o prazo 1)", "Prazo1", 3},
        {{30, 40, 0, 60}, {u"25"_s, u"25"_s, u"0"_s, u"50"_s},
         "Todos os prazos anteriores a este devem ser diferentes de zero. (Exceto o Prazo 1)", "Prazo1", 4},
        {{30, 30}, {u"50"_s, u"50"_s}, "Este Prazo deve ser maior que todos os prazos anteriores !", "Prazo2", 2},
        {{30, 60, 45}, {u"30"_s, u"30"_s, u"40"_s}, "Este prazo deve ser maior que todos os prazos anteriores.",
         "Prazo3", 3},
        {{10, 20, 30, 40, 50, 60, 70, 65}, {}, "Este Prazo deve ser maior que todos os prazos anteriores.", "Prazo8", 8},
        {{30, 60}, {u"50"_s, u"40"_s}, "Percentuais não totalizam 100%.", "Percent1", 0},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 0},
         {u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s},
         "O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto Percentual 1)", "Prazo1", 0},
        {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         {u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s}, nullptr, nullptr,
         0},
        {{30, 60}, {}, nullptr, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "dias " << c.dias.size() << " " << (c.mensagem ? c.mensagem : "ok"));
        // The recorded messages pile up from case to case, and the checks below compare the whole
        // list.
        dialogos.limpar();
        incluir(c.dias, c.percentuais);
        if (!c.mensagem) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '001'"_s), 1);
            // Columns are numbered from 1 and the list from 0, hence n - 1.
            for (int n = 1; n <= c.dias.size(); ++n)
                EXPECT_EQ(coluna(u"PRAZO%1"_s.arg(n)).toDouble(), c.dias[n - 1]);
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '001'"_s), 0);
            EXPECT_EQ(visao.Focado(), QString::fromLatin1(c.focado));
            // A refusal leaves the inclusion open, so the user can correct the schedule and press
            // OK again.
            EXPECT_EQ(motor->Estado().Opcao, u"I"_s);
            if (c.esvaziado) {
                // The refused pair becomes empty text, not "0", and its share goes along with its
                // day.
                EXPECT_EQ(visao.Texto(u"Prazo%1"_s.arg(c.esvaziado)), QString());
                EXPECT_EQ(visao.Texto(u"Percent%1"_s.arg(c.esvaziado)), QString());
            }
        }
        // Without this the next case would be given 002, and coluna reads only 001. The cash term
        // stays.
        banco.executar(u"DELETE FROM CONDPAG WHERE CODPRAZO <> '000'"_s);
        // All twelve pairs go back to zero, so the ten days of one case cannot linger under the
        // two of the next.
        pares(QList<double>(12, 0), QList<QString>(12, u"0"_s));
    }
}

TEST_F(CadCdPraCronograma, PercentuaisGravadosComoDigitados)
{
    incluir({30, 60, 90, 120}, {u"21,35"_s, u"21,35"_s, u"21,35"_s, u"35,95"_s});
    // The comparison is exact, so a share rounded or rescaled on its way to the row would fail
    // here.
    EXPECT_EQ(coluna(u"PERCENT1"_s).toDouble(), 21.35);
    EXPECT_EQ(coluna(u"PERCENT4"_s).toDouble(), 35.95);
}

TEST_F(CadCdPraCronograma, VencerNoDiaZeraOsPares)
{
    TMotorCadCdPra& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"DIA DEZ"_s);
    // These shares add up to 90% and would be refused by themselves. The save below passes only
    // because the due day empties them first.
    pares({30, 60}, {u"50"_s, u"40"_s});
    visao.DefinirTexto(u"NumDiaVencer"_s, u"10"_s);
    // 13 is Enter. It has to be in place before the exit handler runs, as the handler is being
    // tested as left by that key.
    m.Estado().UltimaTecla = 13;
    m.NumDiaVencerExit();
    EXPECT_FALSE(visao.Habilitado(u"Prazo1"_s));
    EXPECT_FALSE(visao.Habilitado(u"Percent12"_s));
    m.BtOkClick();
    // No question either, although the term has no pairs left: the due day takes their place.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    QStringList soma;
    // Builds PRAZO1 + PERCENT1 + PRAZO2 and so on up to PERCENT12, so one query covers the twelve
    // pairs.
    for (int n = 1; n <= 12; ++n)
        soma << u"PRAZO%1 + PERCENT%1"_s.arg(n);
    EXPECT_EQ(coluna(soma.join(u" + "_s)).toDouble(), 0.0);
    EXPECT_EQ(coluna(u"VENCERNODIA"_s).toInt(), 10);

    // A day past 31 is refused with the label in quotes; so is the grace.
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"DIA ERRADO"_s);
    visao.DefinirTexto(u"NumDiaVencer"_s, u"32"_s);
    m.BtOkClick();
    visao.DefinirTexto(u"NumDiaVencer"_s, u"5"_s);
    visao.DefinirTexto(u"Carencia"_s, u"-1"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"\"Vencer Dia\" não pode ser maior que 31."_s,
                                               u"Carência não pode ser menor que zero."_s));
    EXPECT_EQ(visao.Focado(), u"Carencia"_s);
    // The cash term and "DIA DEZ"; neither refused attempt added a row.
    EXPECT_EQ(contar(u"CONDPAG"_s), 2);
}

TEST_F(CadCdPraCronograma, ParcelasContagemEIntervalo)
{
    struct Caso {
        // An empty count is refused just as "0" is. The accepted case sits on both upper limits,
        // 120 instalments and 90 days.
        const char* parcelas;
        const char* intervalo;
        const char* mensagem;
        const char* focado;
    } casos[] = {
        {"0", "30", "Número de parcelas não pode ser menor que 1 ou maior que 120.", "NumParcelas"},
        {"", "30", "Número de parcelas não pode ser menor que 1 ou maior que 120.", "NumParcelas"},
        {"121", "30", "Número de parcelas não pode ser menor que 1 ou maior que 120.", "NumParcelas"},
        {"3", "0", "Intervalo para o parcelamento não pode ser menor que 1 dia.", "edtInterParcelas"},
        {"3", "91", "Intervalo para o parcelamento não pode ser maior que 90 dias.", "edtInterParcelas"},
        {"120", "90", nullptr, nullptr},
    };
    // One engine serves all the cases, so BtIncClick must start afresh even over an inclusion that
    // was just refused.
    TMotorCadCdPra& m = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parcelas);
        dialogos.limpar();
        m.BtIncClick();
        visao.DefinirTexto(u"Descricao"_s, u"PARCELADO"_s);
        // Index 1 is the "Parcelas" form and 0 is "Prazos". The click handler then proposes the
        // interval of 30 and swaps which fields are open.
        visao.DefinirIndice(u"rgCondicao"_s, 1);
        m.rgCondicaoClick();
        EXPECT_EQ(visao.Texto(u"edtInterParcelas"_s), u"30"_s);
        EXPECT_TRUE(visao.Habilitado(u"NumParcelas"_s));
        EXPECT_FALSE(visao.Habilitado(u"Prazo1"_s));
        visao.DefinirTexto(u"NumParcelas"_s, QString::fromLatin1(c.parcelas));
        visao.DefinirTexto(u"edtInterParcelas"_s, QString::fromLatin1(c.intervalo));
        // On Enter the count is checked as it is left.
        m.Estado().UltimaTecla = 13;
        m.NumParcelasExit();
        // The Enter is cleared so that OK runs without it.
        m.Estado().UltimaTecla = 0;
        m.BtOkClick();
        if (c.mensagem) {
            const QString msg = QString::fromUtf8(c.mensagem);
            // A bad count is reported twice, on leaving the field and again on OK; a bad interval
            // only on OK.
            const bool daContagem = QString::fromLatin1(c.focado) == u"NumParcelas"_s;
            const QStringList esperadas = daContagem ? QStringList{msg, msg} : QStringList{msg};
            EXPECT_EQ(dialogos.textos(), esperadas);
            EXPECT_EQ(visao.Focado(), QString::fromLatin1(c.focado));
            EXPECT_EQ(contar(u"CONDPAG"_s), 1);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(coluna(u"NUMPARCELAS || '/' || INTERVALODIASPARCELAS"_s), u"120/90"_s);
        }
    }
    // Back in "Prazos" the count and interval go and are not checked.
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"VOLTOU"_s);
    visao.DefinirIndice(u"rgCondicao"_s, 1);
    m.rgCondicaoClick();
    visao.DefinirIndice(u"rgCondicao"_s, 0);
    m.rgCondicaoClick();
    EXPECT_FALSE(visao.Habilitado(u"NumParcelas"_s));
    EXPECT_TRUE(visao.Habilitado(u"Prazo1"_s));
    pares({30}, {u"100"_s});
    dialogos.limpar();
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The code is 002 because the accepted case above took 001.
    EXPECT_EQ(valor(u"SELECT NUMPARCELAS || '/' || INTERVALODIASPARCELAS FROM CONDPAG WHERE CODPRAZO = '002'"_s)
                  .toString(),
              u"0/0"_s);
}

TEST_F(CadCdPraCronograma, LinhaMostradaPelaFormaDoCronograma)
{
    // The named columns are added to a row whose first pair is 30 days at 100%, as the checks
    // below show.
    prazo(u"020"_s, u"PARCELAS"_s, u"NUMPARCELAS, INTERVALODIASPARCELAS, PERCENT2, PRAZO2"_s, u"4, 15, 0.5, 0"_s);
    TMotorCadCdPra& m = abrir();
    m.BtConsClick();
    ASSERT_TRUE(digitarCodigo(u"20"_s));
    EXPECT_EQ(visao.Indice(u"rgCondicao"_s), 1);
    EXPECT_EQ(visao.Texto(u"NumParcelas"_s), u"4"_s);
    EXPECT_EQ(visao.Texto(u"edtInterParcelas"_s), u"15"_s);
    EXPECT_EQ(visao.Texto(u"Prazo1"_s), u"30"_s);
    // A stored zero is shown as an empty field.
    EXPECT_EQ(visao.Texto(u"Prazo2"_s), QString());
    EXPECT_EQ(visao.Texto(u"Percent1"_s), u"100"_s);
    // 0.5 is shown with a comma and no leading zero.
    EXPECT_EQ(visao.Texto(u"Percent2"_s), u",5"_s);
    EXPECT_EQ(visao.Texto(u"NumDiaVencer"_s), QString());
}

}  // namespace teste_registers_partners_cad_cd_pra_cronograma_test
