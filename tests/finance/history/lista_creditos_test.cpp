/*
 * Checks the credit listing from its query to its printed page. The fixture's rows go through
 * TListaCreditos, which builds its data with MontaSQLCreditos and then prints into a TPrintFast
 * kept in memory; the resulting text is compared with stored pages. Other tests go below the page,
 * to the rows selected, the balance before the period, the columns of a line and the checks on the
 * two branch codes.
 */
#include "finance/history/lista_creditos.h"

#include "lista_creditos_teste.h"
#include "printing/print_fast.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>

namespace teste_finance_history_lista_creditos_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class ListaCreditos : public CreditosDeTeste {
protected:
    // The range takes branches 01 to 02 in February, which leaves out the fixture's rows of branch
    // 03, of January and of March.
    TFiltroCreditos filtro(TOrdemCredito Ordem, TSituacaoCredito Situacao) const
    {
        TFiltroCreditos f;
        f.CodEmpresa1 = u"01"_s;
        f.CodEmpresa2 = u"02"_s;
        f.DataIni = QDate(2026, 2, 1);
        f.DataFim = QDate(2026, 2, 28);
        f.Ordem = Ordem;
        f.Situacao = Situacao;
        return f;
    }
    // The listing printed in memory, without the date on the header; its
    // lines up to the last one written, without trailing blanks.
    std::string imprimir(const TFiltroCreditos& Filtro, bool Itens = false, bool Sintetico = false)
    {
        // The callbacks and names are set before the query and the printing, and the locals they
        // capture outlive both.
        TListaCreditos lista(cn.get(), Filtro, Itens, Sintetico);
        lista.NomeFilial = u"LOJA CENTRO - SP"_s;
        lista.TituloSistema = u"Movanta - 1.0"_s;
        int ultimo = -1, maximo = -1;
        bool fim = false;
        lista.Progresso = [&](int P, int M) {
            ultimo = P;
            maximo = M;
        };
        lista.FimProgresso = [&] { fim = true; };
        // False means there is nothing to list; the empty text then differs from any stored page.
        if (!lista.MontaSQLCreditos())
            return {};
        TPrintFast motor;
        motor.GerarRelatorioMemoria = true;
        motor.ForcarGuardarConteudo = true;
        // A printed date would change the page from run to run.
        motor.HeaderData().PrintDateTime = false;
        motor.DefineArquivoSaida(QString());
        EXPECT_TRUE(motor.IniciaImpressao());
        lista.PImprime(motor);
        EXPECT_TRUE(fim);
        // The last progress report has to reach its own maximum.
        EXPECT_EQ(ultimo, maximo);
        QStringList linhas;
        for (const QString& l : motor.Conteudo)
            linhas << QString(l).remove(QRegularExpression(u"\\s+$"_s));
        // esperado trims its closing blank lines the same way, so only blank lines inside the page
        // count.
        while (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return linhas.join(u'\n').toStdString();
    }
    // Plain std::string lets GoogleTest show a line by line difference. A file that cannot be
    // opened gives "(sem arquivo)", which fails the comparison.
    static std::string pagina(const char* Arquivo) { return esperado(Arquivo).join(u'\n').toStdString(); }
};

TEST_F(ListaCreditos, AnaliticoPorDocumentoComSaldoAnterior)
{
    EXPECT_EQ(imprimir(filtro(TOrdemCredito::Documento, TSituacaoCredito::Ambos)),
              pagina("creditos_documento_ambos.txt"));
}

// Every change of customer in the date order starts again from that
// customer's balance before the period.
TEST_F(ListaCreditos, OrdemDeDataRecomecaOSaldoACadaCliente)
{
    EXPECT_EQ(imprimir(filtro(TOrdemCredito::DataMovimento, TSituacaoCredito::Ambos)),
              pagina("creditos_data_ambos.txt"));
}

// The open credits with the products of their orders: order 00000100 with
// its exchange, order 00000300 without items and so without a block.
TEST_F(ListaCreditos, ItensDoCreditoComATroca)
{
    EXPECT_EQ(imprimir(filtro(TOrdemCredito::CodigoCliente, TSituacaoCredito::NaoLiquidados), true),
              pagina("creditos_itens_nao_liquidados.txt"));
}

// The summary's write-offs take the used value of the credits when the
// situation is not "Ambos".
TEST_F(ListaCreditos, SinteticoComTotais)
{
    EXPECT_EQ(imprimir(filtro(TOrdemCredito::CodigoCliente, TSituacaoCredito::NaoLiquidados), false, true),
              pagina("creditos_sintetico_nao_liquidados.txt"));
    const QStringList ambos =
        QString::fromStdString(imprimir(filtro(TOrdemCredito::CodigoCliente, TSituacaoCredito::Ambos), false, true))
            .split(u'\n');
    // Credits 100 + 80 + 200 = 380, write-offs 40, and the balance includes ANA's earlier 30: 30 +
    // 380 - 40 = 370.
    EXPECT_EQ(ambos.last(), u"          TOTAIS -->                           380,00        40,00       370,00"_s);
}

// Only the rows whose credit row matches them (in practice the credits
// themselves) pass the two situations; the customer narrows the rows.
TEST_F(ListaCreditos, SituacoesECliente)
{
    // Gives the record kind joined to the document, so "C00000101" is a credit row and a write-off
    // would start with M.
    const auto documentos = [this](TFiltroCreditos F) {
        TConsultasListaCreditos c(cn.get());
        QStringList r;
        for (const TLinhaListaCreditos& l : c.Creditos(F))
            r << l.TipoRegistro + l.Documento;
        return r;
    };
    // Of 00000101 all 80 are used, so it is the settled one.
    EXPECT_EQ(documentos(filtro(TOrdemCredito::Documento, TSituacaoCredito::Liquidados)), QStringList{u"C00000101"_s});
    // 00000100 still has 60 of its 100 open and 00000300 its whole 200.
    EXPECT_EQ(documentos(filtro(TOrdemCredito::Documento, TSituacaoCredito::NaoLiquidados)),
              (QStringList{u"C00000100"_s, u"C00000300"_s}));
    TFiltroCreditos f = filtro(TOrdemCredito::NomeCliente, TSituacaoCredito::Ambos);
    f.CodCliente = u"00000002"_s;
    EXPECT_EQ(documentos(f), QStringList{u"C00000300"_s});
    // The period starts one day after BRUNO's credit of 1 March, so no row is left and the query
    // reports false.
    f.DataIni = QDate(2026, 3, 2);
    f.DataFim = QDate(2026, 3, 31);
    TListaCreditos vazia(cn.get(), f, false, false);
    EXPECT_FALSE(vazia.MontaSQLCreditos());
    TListaCreditos lista(cn.get(), filtro(TOrdemCredito::Documento, TSituacaoCredito::Ambos), false, false);
    // January's credit of 50 less its write-off of 20; BRUNO has no rows before February.
    EXPECT_DOUBLE_EQ(lista.FMontaSaldoAnt(u"00000001"_s), 30);
    EXPECT_DOUBLE_EQ(lista.FMontaSaldoAnt(u"00000002"_s), 0);
}

TEST(ValoresLinhaCredito, ColunasESaldoPorSituacaoLinhaEOrdem)
{
    using listaCreditos::ValoresLinha;
    const auto A = TSituacaoCredito::Ambos, L = TSituacaoCredito::Liquidados, N = TSituacaoCredito::NaoLiquidados;
    const auto D = TOrdemCredito::Documento, C = TOrdemCredito::CodigoCliente;
    // The line has value 100 and used value 40. With both situations the balance moves by the full
    // value, +100 for a credit and -100 for a write-off. With a single situation it is 100 - 40 =
    // 60 for either kind, and only the second column depends on order and kind.
    struct Caso {
        TSituacaoCredito situacao;
        TOrdemCredito ordem;
        bool credito;
        double c1, c2, saldo;
    } casos[] = {
        {A, D, true, 100, 0, 100},  {A, D, false, 0, 100, -100}, {A, C, true, 100, 0, 100},
        {A, C, false, 100, 100, -100}, {L, D, true, 100, 40, 60}, {N, D, false, 100, 40, 60},
        {N, C, true, 100, 40, 60},  {L, C, false, 100, 0, 60},
    };
    for (const Caso& c : casos) {
        const auto v = ValoresLinha(c.situacao, c.ordem, c.credito, 100, 40);
        EXPECT_EQ(v.Coluna1, c.c1);
        EXPECT_EQ(v.Coluna2, c.c2);
        EXPECT_EQ(v.Saldo, c.saldo);
    }
}

TEST_F(ListaCreditos, ChecagensDasFiliais)
{
    TConsultasListaCreditos c(cn.get());
    // primeira picks the function, outro is the branch code in the other field, and resultado is
    // the code after padding to two digits.
    struct Caso {
        bool primeira;
        QString codigo, outro, aviso, resultado;
    } casos[] = {
        {true, u"1"_s, u""_s, u""_s, u"01"_s},
        {true, u"9"_s, u""_s, u"Empresa não Cadastrada !"_s, u"09"_s},
        {true, u"3"_s, u"02"_s, u"A 2ª empresa ou filial não pode ser inferior a primeira !"_s, u"03"_s},
        {true, u""_s, u"02"_s, u""_s, u""_s},
        {false, u"2"_s, u"01"_s, u""_s, u"02"_s},
        // The second code checks the order before the register.
        {false, u"0"_s, u"01"_s, u"A 2ª empresa ou filial não pode ser inferior a primeira !"_s, u"00"_s},
        {false, u"9"_s, u"01"_s, u"Empresa não Cadastrada !"_s, u"09"_s},
    };
    for (Caso& k : casos) {
        // A copy, since the checks rewrite the code in place and the failure message needs the
        // typed one.
        QString codigo = k.codigo;
        const QString aviso = k.primeira ? listaCreditos::ChecaEmpresa1(c, codigo, k.outro)
                                         : listaCreditos::ChecaEmpresa2(c, codigo, k.outro);
        EXPECT_EQ(aviso, k.aviso) << k.codigo.toStdString();
        // The padding happens even when a warning is returned: "9" becomes "09". An empty code
        // stays empty and gives no warning.
        EXPECT_EQ(codigo, k.resultado);
    }
}

}  // namespace

}  // namespace teste_finance_history_lista_creditos_test
