/*
 * Runs the invoice numbering object against a real test database and a fake form, and checks what
 * it hands out and what it leaves behind. A test writes parameter, branch or counter rows with
 * SQL, sets form fields in visao, calls a method of the numbering object, then reads the result
 * from the return value, the form, the recorded dialogs or the tables. The engine, the form and
 * the database are shared by the steps of a test, so a later step starts from what earlier ones
 * wrote. Requests for the manager's release go through a global registry, where the fixture puts a
 * fake that records them.
 */
#include "core/funcoes/registro.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "support/pasta_temporaria.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_setup_numeracao_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The manager's release of a numbering jump, answered by the test.
class SenhaGerenteFalsa : public IDialogosFatura {
public:
    // Refuses unless a test says otherwise, so a jump that slips past unnoticed cannot be mistaken
    // for a released one.
    bool libera = false;
    // Descriptions in the order asked. An empty list proves that nobody was asked, which the
    // return value alone cannot show.
    QStringList pedidos;
    bool FSenhaGerenteSaltoNumeracao(const QString& Descricao) override
    {
        pedidos << Descricao;
        return libera;
    }
};

// Puts the fake release in place around the engine fixture and gives the tests short ways to draw
// a number, read a counter and plant an existing invoice.
class NumeracaoFatura : public MotorFaturaTeste {
protected:
    SenhaGerenteFalsa senha;

    void SetUp() override
    {
        // The base goes first, because the order and the engine made below are built on what it
        // prepares.
        MotorFaturaTeste::SetUp();
        Registro<IDialogosFatura>::registrar(&senha);
        pedido();
        criaMotor();
        visao.textos[u"NumOrdem"_s] = u"00000001"_s;
        // "S" stands for an order that is invoiced; tests that need an order without invoice
        // switch it to "N".
        visao.textos[u"CheckImprimir"_s] = u"S"_s;
    }
    void TearDown() override
    {
        // The registry holds a bare pointer to a member of this fixture, so it is cleared before
        // the fixture dies and the pointer would dangle.
        Registro<IDialogosFatura>::registrar(nullptr);
        MotorFaturaTeste::TearDown();
    }
    TNumeracaoFatura& numeracao() { return motor->Numeracao(); }
    // Draws a number and hands back the output parameter, which stays empty when no number is
    // given. This is not a plain read: a successful draw moves a counter or the generator, so
    // calling it twice gives two numbers.
    QString proximo()
    {
        QString n;
        numeracao().FProximoNumeroNF(n);
        return n;
    }
    // Reads the table directly, so a test sees what was really written and not a value kept by the
    // engine. The column name is spliced into the SQL and must be a literal from the test.
    QVariant contador(const QString& Coluna)
    {
        return banco.valor(u"SELECT %1 FROM NUMERNF WHERE CODEMPRESA = '01'"_s.arg(Coluna));
    }
    // Plants an issued invoice under a fixed order, 00000009. Cancelado goes into the SQL without
    // quotes so that the default is a real NULL; a text value has to bring its own quotes.
    void nota(const QString& Numero, const QString& Serie, const QString& Cancelado = u"NULL"_s)
    {
        banco.executar(
            u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO) "
            "VALUES ('01', '%1', '%2', '00000009', '51', '00000001', %3)"_s.arg(Numero, Serie, Cancelado));
    }
};

TEST_F(NumeracaoFatura, TheBranchsFirstNumberCreatesItsCountersAtOne)
{
    // A single draw is enough to create the three counters, including the two that did not supply
    // the number.
    EXPECT_EQ(proximo(), u"00000001"_s);
    EXPECT_EQ(contador(u"NUMNF"_s).toInt(), 1);
    EXPECT_EQ(contador(u"NUMNFD"_s).toInt(), 1);
    EXPECT_EQ(contador(u"NUMNFA"_s).toInt(), 1);
}

TEST_F(NumeracaoFatura, EachLayoutMovesItsOwnCounter)
{
    // An empty coluna means that no counter may move. The second row shows that the case of the
    // layout name does not matter, and the fourth that the service flag wins over the layout:
    // TABULANF then draws from NUMNFA instead of NUMNF.
    struct Caso {
        QString layout;
        bool servico;
        QString numero, coluna;
    } casos[] = {
        {u"TABULANF"_s, false, u"00001234"_s, u"NUMNF"_s},   {u"tabulanfemp"_s, false, u"00001234"_s, u"NUMNF"_s},
        {u"TABULANFD"_s, false, u"00000123"_s, u"NUMNFD"_s}, {u"TABULANF"_s, true, u"00001234"_s, u"NUMNFA"_s},
        {u"TABULAXX"_s, false, QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout.toStdString() + (c.servico ? " service" : ""));
        // The row is put back on every pass, otherwise a case would start from the counter moved
        // by the one before.
        banco.executar(
            u"UPDATE OR INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 1233, 122, "
            "1233) MATCHING (CODEMPRESA)"_s);
        motor->Numeracao().DefinirLayoutNotaFiscal(c.layout);
        definirUsaNFSe(*motor, c.servico);
        EXPECT_EQ(proximo(), c.numero);
        for (const QString& col : {u"NUMNF"_s, u"NUMNFD"_s, u"NUMNFA"_s}) {
            // NUMNF and NUMNFA both start at 1233 and give the same 00001234, so only this look at
            // the columns tells which one was used. For TABULANFD, NUMNFD must read 123 while the
            // others stay at 1233.
            const int antes = col == u"NUMNFD"_s ? 122 : 1233;
            EXPECT_EQ(contador(col).toInt(), col == c.coluna ? antes + 1 : antes) << col.toStdString();
        }
    }
}

TEST_F(NumeracaoFatura, TheGeneratorHandsOutADifferentNumberAtEachDraw)
{
    parametros(u"PARATLM"_s, u"USARGENERATORNUMNF = 'S'"_s);
    // The first draw is expected one above this value, at 42.
    banco.executar(u"ALTER SEQUENCE G_NUMNF RESTART WITH 41"_s);
    const QString primeiro = proximo();
    const QString segundo = proximo();
    EXPECT_EQ(primeiro, u"00000042"_s);
    EXPECT_EQ(segundo, u"00000043"_s);
    // GEN_ID with a step of 0 reads the generator without advancing it.
    EXPECT_EQ(banco.valor(u"SELECT GEN_ID(G_NUMNF, 0) FROM RDB$DATABASE"_s).toInt(), 43);

    // A service invoice keeps to its branch's counter.
    definirUsaNFSe(*motor, true);
    // Number 1 also shows that the generator draws left the branch's counters alone: had they
    // created the row at one, this draw would give 2.
    EXPECT_EQ(proximo(), u"00000001"_s);
    EXPECT_EQ(banco.valor(u"SELECT GEN_ID(G_NUMNF, 0) FROM RDB$DATABASE"_s).toInt(), 43);
}

TEST_F(NumeracaoFatura, ServiceSeriesAAndItsDocumentCode)
{
    banco.executar(u"UPDATE FILIAIS SET SERIEFILIAISSERVICO = NULL WHERE CODEMPRESA = '01'"_s);
    // Only NUMNFA holds 1233, so the 00001234 drawn below can come from no other counter.
    banco.executar(u"INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 7, 7, 1233)"_s);
    parametros(u"PARAFAT"_s, u"TIPONUMREC = 'N', TIPODOCTONF = 'NF', TIPODOCTOPED = 'PD'"_s);
    parametros(u"PARANF"_s, u"TIPODOCTONFS = 'NS'"_s);
    definirUsaNFSe(*motor, true);

    numeracao().PConfiguraSerieNota();
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"A"_s);
    EXPECT_FALSE(visao.Habilitado(u"rgTipoNota"_s));
    EXPECT_EQ(visao.Texto(u"lblDescNota"_s), u"Nº NF Serviço"_s);

    const QString numero = proximo();
    EXPECT_EQ(numero, u"00001234"_s);
    // The document code is built from the number shown on the form, so the drawn number has to be
    // put there first.
    visao.textos[u"NumNotaFiscal"_s] = numero;
    numeracao().PConfiguraCodDocto();
    EXPECT_EQ(visao.Texto(u"CodDocto"_s), u"NF/00001234"_s);

    // A service operation takes the service invoices' document type; an
    // order without invoice takes the orders' one and the order number.
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = '1'"_s);
    // The operation is read again after the UPDATE and handed to the engine, which would otherwise
    // go on with the one it was given before.
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    TParametrosBO::destruirInstancia();
    numeracao().PConfiguraCodDocto();
    EXPECT_EQ(visao.Texto(u"CodDocto"_s), u"NS/00001234"_s);
    visao.textos[u"CheckImprimir"_s] = u"N"_s;
    // The order number is padded to eight digits, 17 becoming 00000017. The invoice number is
    // still on the form but is no longer used.
    visao.textos[u"NumOrdem"_s] = u"17"_s;
    numeracao().PConfiguraCodDocto();
    EXPECT_EQ(visao.Texto(u"CodDocto"_s), u"PD/00000017"_s);
}

TEST_F(NumeracaoFatura, TheBranchsSeriesAndSeriesDLetter)
{
    // With no series set for the branch, the note type chosen on the form decides, and index 1
    // gives "D". The letter comes from its own column.
    banco.executar(u"UPDATE FILIAIS SET SERIEFILIAIS = NULL, SERIESINTEGRAD = 'E' WHERE CODEMPRESA = '01'"_s);
    visao.indices[u"rgTipoNota"_s] = 1;
    numeracao().PConfiguraSerieNota();
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"D"_s);
    EXPECT_EQ(motor->Numeracao().LetraSerieD(), QLatin1Char('E'));

    // The form still has index 1, yet the branch's series now wins. An empty letter column falls
    // back to "D".
    banco.executar(u"UPDATE FILIAIS SET SERIEFILIAIS = '1', SERIESINTEGRAD = NULL WHERE CODEMPRESA = '01'"_s);
    numeracao().PConfiguraSerieNota();
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"1"_s);
    EXPECT_EQ(motor->Numeracao().LetraSerieD(), QLatin1Char('D'));
}

TEST_F(NumeracaoFatura, ATypedSeriesDNumberIsCheckedAndNothingIsWritten)
{
    // Three different counters, so that the 00000041 proposed below can only be NUMNFD plus one.
    banco.executar(u"INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 50, 40, 30)"_s);
    parametros(u"PARAFAT"_s, u"TIPODOCTONF = 'NF'"_s);
    visao.indices[u"rgTipoNota"_s] = 1;
    numeracao().rgTipoNotaClick();
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"D"_s);
    EXPECT_TRUE(visao.Habilitado(u"NumNotaFiscal"_s));
    EXPECT_EQ(visao.Texto(u"NumNotaFiscal"_s), u"00000041"_s);
    EXPECT_FALSE(visao.Visivel(u"btnInfRetImpostos"_s));

    visao.textos[u"NumNotaFiscal"_s] = u"123"_s;
    // NumNotaFiscalExit2 checks whatever key was pressed, pads the typed 123 to eight digits and
    // refreshes the document code.
    EXPECT_TRUE(numeracao().NumNotaFiscalExit2());
    EXPECT_EQ(visao.Texto(u"NumNotaFiscal"_s), u"00000123"_s);
    EXPECT_EQ(visao.Texto(u"CodDocto"_s), u"NF/00000123"_s);
    // The counter moves with the billing run, not on leaving the field.
    EXPECT_EQ(contador(u"NUMNFD"_s).toInt(), 40);

    // The same number is now taken in series D, so the entry that was accepted a moment ago must
    // be refused and the focus sent back to the field.
    nota(u"00000123"_s, u"D"_s);
    visao.textos[u"NumNotaFiscal"_s] = u"123"_s;
    EXPECT_FALSE(numeracao().NumNotaFiscalExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nota Fiscal já existente."_s));
    EXPECT_EQ(visao.Focado(), u"NumNotaFiscal"_s);
    // Leaving the field checks the number only when it is left with Enter.
    dialogos.limpar();
    numeracao().NumNotaFiscalExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // 13 is the Enter key. The last key stays set in the engine until it is changed, hence the
    // reset to 0 afterwards.
    motor->Preparacao().DefinirUltimaTecla(13);
    numeracao().NumNotaFiscalExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nota Fiscal já existente."_s));
    motor->Preparacao().DefinirUltimaTecla(0);

    // Back to the single series: the number edit is emptied and locked.
    visao.indices[u"rgTipoNota"_s] = 0;
    numeracao().rgTipoNotaClick();
    EXPECT_FALSE(visao.Habilitado(u"NumNotaFiscal"_s));
    EXPECT_TRUE(visao.Texto(u"NumNotaFiscal"_s).isEmpty());
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"U"_s);
    EXPECT_EQ(contador(u"NUMNFD"_s).toInt(), 40);
}

// FSaltoNumeracaoNF answers true when the invoice must stop, and false when there is no jump or
// the jump was released.
TEST_F(NumeracaoFatura, AJumpInTheNumberingNeedsTheManagersRelease)
{
    // Number 1 and a number whose predecessor exists (in its series or in
    // "U") pass without asking.
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000001"_s, u"1"_s));
    // The predecessor 00000009 sits in "U" while series "1" is asked about; the next pair has it
    // in series "1" itself.
    nota(u"00000009"_s, u"U"_s);
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000010"_s, u"1"_s));
    nota(u"00000019"_s, u"1"_s);
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000020"_s, u"1"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(senha.pedidos, IsEmpty());

    // A jump refused by the manager stops the invoice; released, it goes on
    // and leaves its trace in the audit journal.
    EXPECT_TRUE(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Houve salto na numeração da nota fiscal.\rInforme a senha de gerente."_s));
    EXPECT_THAT(senha.pedidos, ElementsAre(u"FFatura"_s));
    // A refusal writes nothing to the journal, so the query without a filter further down finds
    // exactly one row.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM MOVLOG"_s).toInt(), 0);

    senha.libera = true;
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s));
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM MOVLOG"_s).toString(),
              u"Salto na numeração da nota fiscal: NF 00000031"_s);

    // An order of services only is not checked.
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
    // The fake still releases at this point, so a false answer would also come from a released
    // jump. Only the emptied list, still empty after the call, proves that the check was skipped.
    senha.pedidos.clear();
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000051"_s, u"1"_s));
    EXPECT_THAT(senha.pedidos, IsEmpty());
}

// The issuing form's own dialogs ask the release of the access subsystem's
// "Senha de Alçada" dialog, named after the form and not recorded.
TEST_F(NumeracaoFatura, TheJumpsReleaseIsTheManagersPasswordDialog)
{
    struct LiberacaoFalsa : ILiberacaoParametro {
        bool libera = false;
        QStringList pedidos;
        bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
        {
            // The flag is folded into the text so that one list shows both the description and
            // whether recording was asked for.
            pedidos << Descricao + (Registrar ? u"|registrada"_s : u"|sem registro"_s);
            return libera;
        }
    } liberacao;
    // The plain base class, not the fixture's fake: its own implementation is what passes the
    // request on to the access dialog.
    IDialogosFatura daTela;
    // Both replacements are declared after the objects they point to, so they are destroyed before
    // them.
    const Registro<IDialogosFatura>::Substituicao telas(&daTela);
    const Registro<ILiberacaoParametro>::Substituicao senhaAlcada(&liberacao);

    EXPECT_TRUE(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s));
    liberacao.libera = true;
    EXPECT_FALSE(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s));
    EXPECT_THAT(liberacao.pedidos, ElementsAre(u"FFatura|sem registro"_s, u"FFatura|sem registro"_s));
    EXPECT_THAT(senha.pedidos, IsEmpty());
}

TEST_F(NumeracaoFatura, TheJumpIsIgnoredInHomologationOnlyWithTheOption)
{
    banco.executar(u"UPDATE PARANFE SET TIPOAMBIENTE = '2' WHERE CODEMPRESA = '01'"_s);
    PastaProgramaTemporaria pasta;
    // The fake refuses throughout, so a false answer can only come from the option. Off, the jump
    // is stopped after one request; on, it passes with none.
    for (const bool opcao : {false, true}) {
        SCOPED_TRACE(opcao ? "option on" : "option off");
        pasta.escrever(u"MovantaInstalacao.ini"_s,
                       u"[Instalacao]\nIgnoraSaltoEmHomologacao=%1\n"_s.arg(opcao ? u"S"_s : u"N"_s));
        senha.pedidos.clear();
        EXPECT_EQ(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s), !opcao);
        EXPECT_EQ(senha.pedidos.size(), opcao ? 0 : 1);
    }
    // In production the option changes nothing.
    banco.executar(u"UPDATE PARANFE SET TIPOAMBIENTE = '1' WHERE CODEMPRESA = '01'"_s);
    // Drops the shared parameters so that the next call builds them after the UPDATE. The ini file
    // still says "S" from the last pass, which leaves the environment as the only difference.
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(numeracao().FSaltoNumeracaoNF(u"00000031"_s, u"1"_s));
}

TEST_F(NumeracaoFatura, TheServiceSeriesBox)
{
    banco.executar(
        u"UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
        "MATCHING (CODEMPRESA)"_s);
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = '1'"_s);
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));

    // A branch without service series: an empty box, nothing chosen.
    numeracao().PConfiguraSerieNFSe();
    EXPECT_THAT(visao.itens.value(u"CbSerieNFse"_s), IsEmpty());
    EXPECT_EQ(visao.Indice(u"CbSerieNFse"_s), -1);
    EXPECT_FALSE(visao.Habilitado(u"CbSerieNFse"_s));

    banco.executar(u"INSERT INTO FILIAISSERIESERVICO (CODEMPRESA, SERIE) VALUES ('01', 'A')"_s);
    banco.executar(u"INSERT INTO FILIAISSERIESERVICO (CODEMPRESA, SERIE) VALUES ('01', 'B')"_s);
    // The branch's service series picks the entry: "B" is second in the list, hence index 1.
    banco.executar(u"UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'B' WHERE CODEMPRESA = '01'"_s);
    numeracao().PConfiguraSerieNFSe();
    EXPECT_EQ(visao.itens.value(u"CbSerieNFse"_s), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(visao.Indice(u"CbSerieNFse"_s), 1);
    EXPECT_TRUE(visao.Habilitado(u"CbSerieNFse"_s));

    // An order without invoice chooses no series.
    visao.textos[u"CheckImprimir"_s] = u"N"_s;
    // The index must go back from 1 to -1, so the earlier choice is really undone.
    numeracao().PConfiguraSerieNFSe();
    EXPECT_EQ(visao.Indice(u"CbSerieNFse"_s), -1);
    EXPECT_FALSE(visao.Habilitado(u"CbSerieNFse"_s));
}

TEST_F(NumeracaoFatura, TheLayoutOfTheNote)
{
    numeracao().FSelecionaLayoutNota();
    EXPECT_EQ(motor->Numeracao().LayoutNotaFiscal(), u"TABULANF"_s);

    // Series D without its layout prints on the single one, keeping a
    // series-D note.
    banco.executar(u"UPDATE FILIAIS SET SERIEFILIAIS = NULL WHERE CODEMPRESA = '01'"_s);
    // With the branch's series cleared, this index is what makes it a series D note.
    visao.indices[u"rgTipoNota"_s] = 1;
    numeracao().FSelecionaLayoutNota();
    EXPECT_EQ(motor->Numeracao().LayoutNotaFiscal(), u"TABULANF"_s);
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"D"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existe registro na tabela de nota fiscal série D.\rO sistema "
                                               "irá imprimir como nota fiscal única."_s));

    // One row in the table is enough for the series D layout to count as present.
    banco.executar(u"INSERT INTO TABULANFD (POSICAO, NOME) VALUES (1, 'LINHA')"_s);
    numeracao().FSelecionaLayoutNota();
    EXPECT_EQ(motor->Numeracao().LayoutNotaFiscal(), u"TABULANFD"_s);

    // The branch's own layout, when one is selected for printing.
    banco.executar(
        u"INSERT INTO TABULANFEMP (POSICAO, CODEMPRESA, SERIE, FIXO, SELECIONADO_IMPRESSO) VALUES (1, '01', '1', 'N', 'S')"_s);
    // TABULANFD keeps its row, so the note type goes back to 0 to leave series D before the
    // branch's layout is expected.
    visao.indices[u"rgTipoNota"_s] = 0;
    numeracao().FSelecionaLayoutNota();
    EXPECT_EQ(motor->Numeracao().LayoutNotaFiscal(), u"TABULANFEMP"_s);
}

}  // namespace

}  // namespace teste_invoicing_issuing_setup_numeracao_fatura_test
