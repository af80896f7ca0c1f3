// A quote billed with its proposal prints its invoices in the proposal's own
// layout: the header, the quote's item descriptions, the filling of the
// item area and the footer, each at its fixed column.
#include "core/sessao/valores_impressao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/printing/proposta_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "support/impressao_texto_teste.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_printing_proposta_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct DestinoProposta : IDialogosFatura {
    QString DestinoImpressao(const QString&) override { return u"I"_s; }
};

class PropostaFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        banco.executar(u"UPDATE PEDIDOC SET CODORC = '000123'"_s);
        banco.executar(u"UPDATE CLIENTE SET NOME = 'CLIENTE DE TESTE', CGCCPF = '11222333000181', "
                       "ENDERECO = 'RUA A, 10', BAIRRO = 'JARDIM DAS FLORES DO CAMPO', CEP = '01000000', "
                       "CODCIDADE = '00001', FONE = '1133334444', FAX = '', INSCEST = '123456', "
                       "ENDERECOENT = 'RUA DA ENTREGA, 5'"_s);
        banco.executar(u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', "
                       "'SP') MATCHING (CODCIDADE)"_s);
        banco.executar(u"UPDATE FILIAIS SET INSCEST = '999888' WHERE CODEMPRESA = '01'"_s);
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, CGCCPF, ENDERECO, CODCIDADE, INSCEST) "
                       "VALUES ('0001', 'TRANSPORTES RAPIDO', 'MG', '44555666000177', 'AV B', '99999', 'ISENTO')"_s);
        // The quote's own descriptions: one with its unit price text, one
        // without (nothing of it is printed).
        banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                       "('01', '99', '000123', '000001', 1, 'PAINEL SOLAR DE 500 W COM SUPORTE DE ALUMINIO E CABOS "
                       "DE LIGACAO PARA TELHADO UNITARIO R$ 10,00')"_s);
        banco.executar(u"INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                       "('01', '99', '000123', '000002', 2, 'INVERSOR SEM PRECO')"_s);
        nota(u"00000006"_s, u"U"_s, QString());
        nota(u"00000007"_s, u"U"_s, QString(200, u'A') + u"\r\n"_s);
        nota(u"00000008"_s, u"U"_s, u"SEGUNDA"_s);
        nota(u"00000009"_s, u"D"_s, QString());
        item(u"00000007"_s, 1, u"000001"_s, 2, 10);
        item(u"00000007"_s, 2, u"000002"_s, 1, 10);
        item(u"00000008"_s, 1, u"000002"_s, 3, 5);
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, "
                       "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('01', 'NF', '00000007-1', '00000001', "
                       "'5100000001', '2027-01-18', 15, 0)"_s);
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, NUMDOCORIG, "
                       "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('01', 'NF', '00000007-2', '00000001', "
                       "'5100000001', '2027-02-17', 15, 0)"_s);
        TIniFile(banco.pasta().arquivo(u"Impressoras.ini"_s))
            .WriteString(u"Portas"_s, u"LPT1"_s, u"arquivo:"_s + banco.pasta().arquivo(u"saida.prn"_s));
        configurarImpressaoDoMenu(banco, u"FFatura"_s, banco.pasta().arquivo(u"paginas.txt"_s));
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        visao.DefinirTexto(u"NumOrdem"_s, u"00000001"_s);
        visao.DefinirTexto(u"NumNotaFiscal"_s, u"00000007"_s);
        visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
        Registro<IDialogosFatura>::registrar(&destino);
    }
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        ValoresImpressao() = TValoresImpressao{};
        MotorFaturaTeste::TearDown();
    }
    void nota(const QString& NumNF, const QString& Serie, const QString& DadosAdic)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                       "CODVENDEDOR, CODTRANSPT, DT_EMISSAO, BASEICM, TOTALICM, TOTALNF, TOTALIPI, SEGURO, "
                       "OUTRASDESPESAS, FRETE, TIPOFRETE, QTDVOLUMES, ESPECIE, PESOBRUTO, PESOLIQ, DADOSADIC) VALUES "
                       "('01', '%1', '%2', '51', '00000001', '00000001', '%3', '007', '0001', '2026-12-19', 30, 5.4, "
                       "33, 1, 0.5, 0.25, 1.25, '1', 2, 'CAIXA', 12.5, 11, '%4')"_s.arg(NumNF, Serie, cenario.codoper,
                                                                                    DadosAdic));
    }
    void item(const QString& NumNF, int Id, const QString& CodProd, double Quantidade, double Preco)
    {
        banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, QUANTIDADE, "
                       "PRECOUNIT, UNIDADESAIDA, CODTRIBUT, ALIQICM) VALUES ('01', '%1', 'U', '%2', %3, '0000', %4, "
                       "%5, 'PCT', '000', 18)"_s.arg(NumNF, CodProd)
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(Preco));
    }
    QStringList impresso()
    {
        QFile f(banco.pasta().arquivo(u"paginas.txt"_s));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The page file keeps each line as "[PagN,LinM]=text".
        QStringList linhas;
        for (const QString& l : QString::fromUtf8(f.readAll()).remove(u'\r').split(u'\n')) {
            const qsizetype fim = l.indexOf(u"]="_s);
            if (l.startsWith(u"[Pag"_s) && fim > 0)
                linhas << l.mid(fim + 2);
        }
        return linhas;
    }
    // The text printed at a column of a line (the column is the blanks before it).
    static QString em(const QString& Linha, int Coluna, int Tamanho) { return Linha.mid(Coluna, Tamanho); }
    // A money value, printed in its mask's 14 characters.
    static QString valor(const QString& Linha, int Coluna) { return Linha.mid(Coluna, 14).trimmed(); }

    DestinoProposta destino;
};

// In proposal mode the billed invoices of series "U" from the billed number
// on print in the proposal layout, one after the other: header, items with
// the quote's descriptions cut before "UNITARIO", 33 item lines less those
// used, two more, then the footer.
TEST_F(PropostaFatura, NotasDaSerieImpressasNoLeiauteDaProposta)
{
    entrada.modoProposta = true;
    EXPECT_TRUE(TFormulariosFatura(*motor).FImprimeNotaOuPedido());
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();

    const QStringList l = impresso();
    // Header of the first invoice, after 8 empty lines.
    ASSERT_GT(l.size(), 100);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(l[i].trimmed().isEmpty()) << i;
    const int c = 8;  // header line 1
    EXPECT_EQ(em(l[c + 1], 87, 1), u"X"_s);
    EXPECT_EQ(em(l[c + 1], 124, 8), u"00000007"_s);
    EXPECT_EQ(em(l[c + 6], 57, 6), u"999888"_s);
    EXPECT_EQ(em(l[c + 10], 2, 16), u"CLIENTE DE TESTE"_s);
    EXPECT_EQ(em(l[c + 10], 95, 14), u"11222333000181"_s);
    EXPECT_EQ(em(l[c + 10], 122, 10), u"19/12/2026"_s);
    EXPECT_EQ(em(l[c + 12], 75, 21), u"JARDIM DAS FLORES DO "_s);
    EXPECT_EQ(em(l[c + 14], 2, 9), u"SAO PAULO"_s);
    EXPECT_EQ(em(l[c + 14], 83, 2), u"SP"_s);
    EXPECT_EQ(em(l[c + 14], 90, 6), u"123456"_s);
    EXPECT_EQ(em(l[c + 14], 55, 13), u"(11)3333-4444"_s);
    EXPECT_EQ(em(l[c + 14], 122, 8), u"10:00:00"_s);
    // Both installments, each with its document, due date and value.
    EXPECT_EQ(em(l[c + 17], 2, 35), u"00000007-1  18/01/2027 R$     15,00"_s);
    EXPECT_EQ(em(l[c + 17], 44, 10), u"00000007-2"_s);
    EXPECT_EQ(em(l[c + 17], 88, 8), u"00000001"_s);
    EXPECT_EQ(em(l[c + 17], 106, 3), u"007"_s);
    EXPECT_EQ(em(l[c + 17], 124, 8), u"00000001"_s);

    // Items after 4 empty lines: the description up to "UNITARIO" in
    // lines of the proposal memo, the last one shared with the prices.
    const int i = c + 18 + 4;
    EXPECT_EQ(em(l[i], 3, 1), u"2"_s);
    EXPECT_EQ(em(l[i], 9, 3), u"PC "_s);
    EXPECT_EQ(em(l[i], 13, 6), u"000001"_s);
    EXPECT_EQ(l[i].mid(25).trimmed(), u"PAINEL SOLAR DE 500 W COM SUPORTE DE ALUMINIO E CABOS DE LIGACAO"_s);
    EXPECT_EQ(em(l[i + 1], 25, 13), u"PARA TELHADO "_s);
    // The unit price's column comes before the end of the tax code: it
    // follows it directly.
    EXPECT_EQ(l[i + 1].mid(91).simplified(), u"000 10,00 20,00 18"_s);
    // Without "UNITARIO" nothing of the description prints.
    EXPECT_EQ(em(l[i + 2], 13, 6), u"000002"_s);
    EXPECT_TRUE(em(l[i + 2], 25, 60).trimmed().isEmpty());
    // Two description lines and one per item: 4 counted, 29 filling lines
    // and 2 more before the footer.
    const int r = i + 3 + 29 + 2;
    for (int k = i + 3; k < r; ++k)
        EXPECT_TRUE(l[k].trimmed().isEmpty()) << k;
    ASSERT_GT(l.size(), r + 30);
    EXPECT_EQ(valor(l[r], 3), u"30,00"_s);
    EXPECT_EQ(valor(l[r], 27), u"5,40"_s);
    EXPECT_EQ(valor(l[r], 115), u"31,25"_s);  // 33 - 1 - 0,50 - 0,25
    EXPECT_EQ(valor(l[r + 2], 3), u"1,25"_s);
    EXPECT_EQ(valor(l[r + 2], 85), u"1,00"_s);
    EXPECT_EQ(valor(l[r + 2], 115), u"33,00"_s);
    EXPECT_EQ(em(l[r + 5], 3, 17), u"RUA DA ENTREGA, 5"_s);
    EXPECT_EQ(em(l[r + 8], 3, 18), u"TRANSPORTES RAPIDO"_s);
    EXPECT_EQ(em(l[r + 8], 75, 1), u"1"_s);
    EXPECT_EQ(em(l[r + 8], 102, 14), u"44555666000177"_s);
    // The carrier's city is not registered: nothing at its column.
    EXPECT_TRUE(em(l[r + 10], 73, 20).trimmed().isEmpty());
    EXPECT_EQ(em(l[r + 10], 102, 6), u"ISENTO"_s);
    EXPECT_EQ(em(l[r + 12], 18, 5), u"CAIXA"_s);
    EXPECT_EQ(em(l[r + 12], 92, 4), u"12,5"_s);
    // The additional data in four pieces of 43: the rest is not printed.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(l[r + 15 + k].trimmed(), QString(43, u'A')) << k;
    EXPECT_EQ(em(l[r + 25], 120, 8), u"00000007"_s);

    // The next invoice of the series follows; the earlier number and the
    // other series are not printed.
    EXPECT_EQ(em(l[r + 31 + 9], 124, 8), u"00000008"_s);
    const QString todo = l.join(u'\n');
    EXPECT_FALSE(todo.contains(u"00000006"_s));
    EXPECT_FALSE(todo.contains(u"00000009"_s));
}

// Without proposal mode the invoice layout prints them, not this one.
TEST_F(PropostaFatura, ForaDoModoPropostaOLeiauteDaNotaImprime)
{
    EXPECT_TRUE(TFormulariosFatura(*motor).FImprimeNotaOuPedido());
    EXPECT_FALSE(impresso().join(u'\n').contains(u"TRANSPORTES RAPIDO"_s));
}

// The proposal memo's lines: the count the forms take is the lines the
// print shows, a long word broken at the memo's width.
TEST(MemoProposta, QuebraELinhas)
{
    const struct {
        QString texto;
        QStringList linhas;
    } casos[] = {
        {QString(), {QString()}},
        {u"UM DOIS"_s, {u"UM DOIS"_s}},
        {QString(70, u'X'), {QString(65, u'X'), QString(5, u'X')}},
        {u"A\r\rB"_s, {u"A"_s, QString(), u"B"_s}},
        {u"AB "_s + QString(64, u'C'), {u"AB"_s, QString(64, u'C')}},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TLinhasFormularioFatura::FQuebraMemoProposta(caso.texto), caso.linhas) << caso.texto.toStdString();
        EXPECT_EQ(TLinhasFormularioFatura::FLinhasMemoProposta(caso.texto), caso.linhas.size());
    }
    EXPECT_EQ(TLinhasFormularioFatura::FDescricaoProposta(QString(), {u"LINHA UM"_s, u"DOIS UNITARIO"_s, QString()}),
              u"LINHA UM\rDOIS "_s);
    EXPECT_EQ(TLinhasFormularioFatura::FDescricaoProposta(u"SEM PRECO"_s, {}), QString());
}

}  // namespace

}  // namespace teste_invoicing_issuing_printing_proposta_fatura_test
